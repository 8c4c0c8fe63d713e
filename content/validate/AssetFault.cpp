#include "content/validate/AssetFault.h"

#include <algorithm>

AssetFault FaultFromError(const std::string& path, const std::string& error) {
    std::string rest = error;
    std::string file = path;
    // The loaders begin their errors with the file they read, which may be another than the
    // one being checked (a level's character).
    if (const size_t colon = error.find(": ");
        colon != std::string::npos && colon > 0 && error.compare(0, colon, path) == 0) {
        rest = error.substr(colon + 2);
    } else if (colon != std::string::npos && error.find('/') < colon) {
        file = error.substr(0, colon);
        rest = error.substr(colon + 2);
    }
    // A field path has no spaces ("blendShapes[2].width"), or is "(top level)".
    const size_t colon = rest.find(": ");
    if (colon != std::string::npos &&
        (rest[0] == '(' || rest.substr(0, colon).find(' ') == std::string::npos)) {
        return {file, rest.substr(0, colon), rest.substr(colon + 2)};
    }
    return {file, "(file)", rest};
}

void AssetFaultList::Add(AssetFault fault) {
    if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end()) {
        faults_.push_back(std::move(fault));
    }
}
