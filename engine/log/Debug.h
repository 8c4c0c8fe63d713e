#pragma once
// The log: five levels, an optional context object, and handlers that may run on any thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

class Object;

enum class LogType : uint8_t { Log, Warning, Error, Assert, Exception };

// Name of a level as the desktop host prints it ("Log", "Warning", ...).
std::string_view LogTypeName(LogType type);

// One log line as handlers see it; the views live only for the duration of the call.
struct LogEntry {
    LogType type = LogType::Log;
    std::string_view message;
    std::string_view stackTrace;      // may be empty
    const Object* context = nullptr;  // identity only: never kept past the call
};

using LogHandler = std::function<void(const LogEntry&)>;

class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    // Logs `error.what()`, prefixed with `where` (e.g. the component that threw) when given;
    // `where` is also the entry's stack trace, the engine's own account of where it happened.
    static void LogException(const std::exception& error, const Object* context = nullptr,
                             std::string_view where = {});
    // Logs the exception being handled, whatever its type ("unknown exception" when it is not
    // a std::exception). Call it only inside a catch block.
    static void LogCurrentException(const Object* context = nullptr, std::string_view where = {});
    // Calls every handler present when the call began, once each, also when a handler adds
    // or removes handlers (itself too) while it runs.
    static void Write(const LogEntry& entry);

    // Handlers are called in the thread that logs, one call at a time, in the order added.
    // Returns an id for RemoveHandler. Safe from any thread.
    static int AddHandler(LogHandler handler);
    // Once it returns, the handler runs on no other thread (it waits for a running call); only
    // a handler removing itself finishes its own call.
    static void RemoveHandler(int id);
};

// The threaded log hook as an owned registration: the handler hears every message from
// whatever thread logs it, from construction until Reset or destruction. Put it last among
// the members it touches, so it is unregistered before any of them is destroyed.
class ThreadedLogListener {
public:
    ThreadedLogListener() = default;
    explicit ThreadedLogListener(LogHandler handler) : id_(Debug::AddHandler(std::move(handler))) {}
    ~ThreadedLogListener() { Reset(); }
    ThreadedLogListener(const ThreadedLogListener&) = delete;
    ThreadedLogListener& operator=(const ThreadedLogListener&) = delete;
    ThreadedLogListener(ThreadedLogListener&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    ThreadedLogListener& operator=(ThreadedLogListener&& other) noexcept;

    bool Registered() const { return id_ != 0; }
    void Reset();  // unregisters; waits for a call running on another thread

private:
    int id_ = 0;
};

}  // namespace engine
