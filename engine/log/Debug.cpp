/*
 * Hands each log entry to the registered handlers while holding one process-wide recursive lock.
 * The Log functions each fill in a LogEntry and pass it to Write, which walks a list kept in
 * ascending id order. AddHandler keeps that order by appending under a growing id.
 * ThreadedLogListener owns one such id and gives it up when it is reset or assigned over.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct HandlerSlot {
    int id;
    std::shared_ptr<const LogHandler> handler;  // shared: a running handler outlives its removal
};

int nextHandlerId = 1;  // guarded by Lock(); the handlers are sorted by id

// One lock serialises logging, so a handler never runs twice at once.
std::recursive_mutex& Lock() {
    // Recursive because a handler may itself log, add or remove handlers on the same thread, which
    // would deadlock a plain mutex.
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
    const auto& handlers = Handlers();
    // By id rather than by index: a handler may add or remove handlers while it runs.
    const int last = nextHandlerId - 1;
    // Ids start at 1, so 0 comes before all of them.
    int previous = 0;
    for (;;) {
        // With ids 1, 2 and 4 and previous at 2, this finds 4, even if 3 was removed a moment ago.
        auto next = std::upper_bound(handlers.begin(), handlers.end(), previous,
                                     [](int id, const HandlerSlot& slot) { return id < slot.id; });
        if (next == handlers.end() || next->id > last) {
            return;
        }
        previous = next->id;
        // Nothing may be read through next after the call: a handler that changes the list can
        // invalidate it.
        const std::shared_ptr<const LogHandler> handler = next->handler;
        (*handler)(entry);
    }
}

void Debug::LogCurrentException(const Object* context, std::string_view where) {
    try {
        // Rethrows to recover the type; with no exception in flight this would end the program
        // through std::terminate.
        throw;
    } catch (const std::exception& error) {
        LogException(error, context, where);
    } catch (...) {
        LogException(std::runtime_error("unknown exception"), context, where);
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
    // The entry only views this string, so it has to live until Write returns.
    std::string message(where);
    message += ": ";
    message += error.what();
    Write({LogType::Exception, message, where, context});
}

int Debug::AddHandler(LogHandler handler) {
    std::lock_guard guard(Lock());
    // The counter only goes up, so an old id cannot remove a later handler.
    int id = nextHandlerId++;
    Handlers().push_back({id, std::make_shared<const LogHandler>(std::move(handler))});
    return id;
}

void Debug::RemoveHandler(int id) {
    std::lock_guard guard(Lock());
    auto& handlers = Handlers();
    std::erase_if(handlers, [id](const HandlerSlot& slot) { return slot.id == id; });
}

ThreadedLogListener& ThreadedLogListener::operator=(ThreadedLogListener&& other) noexcept {
    if (this != &other) {
        // Without this the old handler would stay registered with nobody holding its id.
        Reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void ThreadedLogListener::Reset() {
    if (id_ != 0) {
        // The id is cleared before the removal, so a second Reset does nothing.
        Debug::RemoveHandler(std::exchange(id_, 0));
    }
}

}  // namespace engine
