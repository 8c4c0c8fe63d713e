#pragma once
// One fault in a designer file, printed as "path:field: message" so that an editor or a shell
// jumps to it.

#include <string>
#include <vector>

struct AssetFault {
    std::string path;
    std::string field;  // "(file)" when the fault concerns the whole file
    std::string message;

    std::string Line() const { return path + ":" + field + ": " + message; }
    bool operator==(const AssetFault&) const = default;
};

// A loader's error text ("path: field: message", or "path: message" for a whole file) as a
// fault; `path` is the file the error is about, named in the text or else taken as given.
AssetFault FaultFromError(const std::string& path, const std::string& error);

// The faults of a run, each once, in the order met.
class AssetFaultList {
public:
    void Add(AssetFault fault);
    void AddError(const std::string& path, const std::string& error) {
        Add(FaultFromError(path, error));
    }
    const std::vector<AssetFault>& Faults() const { return faults_; }

private:
    std::vector<AssetFault> faults_;
};
