/*
 * Detects a save by comparing the store file's inode and modification time with those of the
 * previous check, and on a difference calls the hook the page may have put on Module.
 */
#include "app/host/web/WebStoreSync.h"

#include <emscripten.h>

namespace app {

WebStoreSync::WebStoreSync(std::string path) : path_(std::move(path)) {
    // Records the file as it stands, so a store already there is no change at the first
    // AfterFrame.
    Changed();
}

bool WebStoreSync::Changed() {
    struct stat info {};
    if (path_.empty() || stat(path_.c_str(), &info) != 0) {
        // The recorded values stay, so a file that appears later still counts as changed.
        return false;
    }
    const bool changed = info.st_ino != inode_ || info.st_mtim.tv_sec != modified_.tv_sec ||
                         info.st_mtim.tv_nsec != modified_.tv_nsec;
    inode_ = info.st_ino;
    modified_ = info.st_mtim;
    return changed;
}

void WebStoreSync::AfterFrame() {
    if (Changed()) {
        Persist();
    }
}

void WebStoreSync::Persist() {
    EM_ASM({
        if (Module.facesculptPersist)
            Module.facesculptPersist();
    });
}

bool WebStoreSync::CopyFailing() {
    const int failing = EM_ASM_INT({
        var failed = Module.facesculptStoreCopyFailed;
        return failed && failed() ? 1 : 0;
    });
    return failing != 0;
}

}  // namespace app
