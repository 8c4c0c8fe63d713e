#include "engine/log/Debug.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct HandlerSlot {
    int id;
    LogHandler handler;
};

// One lock serialises logging, so a handler never runs twice at once.
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}

std::vector<HandlerSlot>& Handlers() {
    static std::vector<HandlerSlot> handlers;
    return handlers;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Debug::Write(const LogEntry& entry) {
    std::lock_guard guard(Lock());
    auto& handlers = Handlers();
    // A handler may remove itself; index and re-read the size at every step.
    for (size_t i = 0; i < handlers.size(); ++i) {
        handlers[i].handler(entry);
    }
}

void Debug::Log(std::string_view message, const Object* context) {
    Write({LogType::Log, message, {}, context});
}

void Debug::LogWarning(std::string_view message, const Object* context) {
    Write({LogType::Warning, message, {}, context});
}

void Debug::LogError(std::string_view message, const Object* context) {
    Write({LogType::Error, message, {}, context});
}

void Debug::LogAssertion(std::string_view message, const Object* context) {
    Write({LogType::Assert, message, {}, context});
}

void Debug::LogException(const std::exception& error, const Object* context,
                         std::string_view where) {
    if (where.empty()) {
        Write({LogType::Exception, error.what(), {}, context});
        return;
    }
    std::string message(where);
    message += ": ";
    message += error.what();
    Write({LogType::Exception, message, {}, context});
}

int Debug::AddHandler(LogHandler handler) {
    static int nextId = 1;
    std::lock_guard guard(Lock());
    int id = nextId++;
    Handlers().push_back({id, std::move(handler)});
    return id;
}

void Debug::RemoveHandler(int id) {
    std::lock_guard guard(Lock());
    auto& handlers = Handlers();
    std::erase_if(handlers, [id](const HandlerSlot& slot) { return slot.id == id; });
}

}  // namespace engine
