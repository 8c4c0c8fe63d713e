#pragma once
// Copies the preference store's file into the browser's persistent storage after each save
// (Emscripten builds only). A save replaces the file by renaming a new one over it, so a new
// inode or modification time on the file means a save happened; the copy is then asked of the
// page (web/facesculpt-pre.js), which runs one at a time and catches up with later saves.

#include <string>

#include <sys/stat.h>

namespace app {

class WebStoreSync {
public:
    explicit WebStoreSync(std::string path);

    // After every frame: asks for a copy when the file changed since the last call.
    void AfterFrame();
    // Asks for a copy now (the page is hidden or the run ends).
    static void Persist();
    // Whether the last finished copy failed: the browser keeps an older store.
    static bool CopyFailing();

private:
    bool Changed();

    std::string path_;
    ino_t inode_ = 0;
    timespec modified_{};
};

}  // namespace app
