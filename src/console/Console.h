#pragma once
// The in-game log console: captures every message logged, from any thread, while it is
// enabled, keeps them in memory, and shows them in a draggable window of the immediate GUI.
// The back-quote key, a shake of the device or an on-screen button toggle the window.
//
// Capture runs on the logging thread and only enqueues; the main thread drains the queue in
// Update, merging a message identical to the last entry into it. Everything but the queue
// belongs to the main thread.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/platform/KeyCode.h"
#include "engine/ui/Button.h"
#include "src/console/ConcurrentQueue.h"
#include "src/console/ConsoleRows.h"
#include "src/console/Log.h"

class Console : public engine::Component {
public:
    struct LabelAndTooltip {
        std::string_view text;
        std::string_view tooltip;
    };

    static constexpr int margin = 20;
    static constexpr int windowId = 123456;
    static constexpr std::string_view windowTitle = "Console";
    static constexpr LabelAndTooltip clearLabel{"Clear", "Clear the contents of the console."};
    static constexpr LabelAndTooltip onlyOne{"Show Only Last Message", "Show only last messages."};
    static constexpr LabelAndTooltip collapseLabel{"Collapse", "Hide repeated messages."};
    // The toolbar's filters, left to right.
    static constexpr std::array<engine::LogType, 5> toolbarKinds{
        engine::LogType::Error, engine::LogType::Assert, engine::LogType::Warning,
        engine::LogType::Log, engine::LogType::Exception};
    // The text colour of each kind (logTypeColors).
    static engine::Color LogTypeColor(engine::LogType type);

    // ---- designer settings
    engine::KeyCode ToggleKey() const { return toggleKey_; }
    void SetToggleKey(engine::KeyCode key) { toggleKey_ = key; }
    void SetUiButton(engine::Button* button) { uiButton_ = button; }
    void SetOpenOnStart(bool open) { openOnStart_ = open; }
    bool ShakeToOpen() const { return shakeToOpen_; }
    void SetShakeToOpen(bool shake) { shakeToOpen_ = shake; }
    void SetShakeRequiresTouch(bool touch) { shakeRequiresTouch_ = touch; }
    bool RestrictLogCount() const { return restrictLogCount_; }
    void SetRestrictLogCount(bool capped) { restrictLogCount_ = capped; }
    float ScaleFactor() const { return scaleFactor_; }
    // Throws std::invalid_argument unless positive and finite.
    void SetScaleFactor(float scale);
    float ShakeAcceleration() const { return shakeAcceleration_; }
    void SetShakeAcceleration(float threshold) { shakeAcceleration_ = threshold; }
    float ToggleThresholdSeconds() const { return toggleThresholdSeconds_; }
    void SetToggleThresholdSeconds(float seconds) { toggleThresholdSeconds_ = seconds; }
    int MaxLogCount() const { return maxLogCount_; }
    // Throws std::invalid_argument for a negative count.
    void SetMaxLogCount(int count);
    int LogFontSize() const { return logFontSize_; }
    void SetLogFontSize(int size) { logFontSize_ = size; }

    // ---- run-time state
    bool OnlyLastMessage() const { return onlyLastMessage_; }
    void SetOnlyLastMessage(bool only) { onlyLastMessage_ = only; }
    bool IsCollapsed() const { return isCollapsed_; }
    void SetCollapsed(bool collapsed) { isCollapsed_ = collapsed; }
    bool IsVisible() const { return isVisible_; }
    float LastToggleTime() const { return lastToggleTime_; }
    const std::vector<Log>& Logs() const { return logs_; }
    bool LogTypeFilter(engine::LogType type) const { return logTypeFilters_[Index(type)]; }
    void SetLogTypeFilter(engine::LogType type, bool shown) {
        logTypeFilters_[Index(type)] = shown;
    }
    engine::Vector2 ScrollPosition() const { return scrollPosition_; }
    const engine::Rect& TitleBarRect() const { return titleBarRect_; }
    float WindowX() const { return windowX_; }
    float WindowY() const { return windowY_; }

    // The threaded log hook, registered while enabled: enqueues and does nothing else.
    // Safe from any thread.
    void HandleLogThreaded(std::string_view message, std::string_view stackTrace,
                           engine::LogType type);
    // Toggles the window; wired to the on-screen button.
    void OpenConsoleOnButtonUI();

    // The entries the list shows, oldest first: those of a shown kind, or only the last of
    // them with OnlyLastMessage.
    template <class Visit>
    void ForEachShownEntry(Visit&& visit) const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    static size_t Index(engine::LogType type) { return static_cast<size_t>(type); }
    void DrainQueuedLogs();
    void Add(Log& log);
    bool Shaken(float now) const;
    void OnGUI();
    void DrawLogsList();
    void DrawRow(int row);
    const ConsoleRows& SyncedRows() const;
    void DrawToolbar();
    bool IsScrolledToBottom(float contentHeight, float viewHeight, float innerMargins) const;

    engine::KeyCode toggleKey_ = engine::KeyCode::BackQuote;
    engine::Ref<engine::Button> uiButton_;
    bool openOnStart_ = false;
    bool shakeToOpen_ = true;
    bool onlyLastMessage_ = false;
    bool shakeRequiresTouch_ = false;
    bool restrictLogCount_ = false;
    float scaleFactor_ = 1.f;
    float shakeAcceleration_ = 3.f;
    float toggleThresholdSeconds_ = 0.5f;
    float lastToggleTime_ = 0.f;
    int maxLogCount_ = 1000;
    int logFontSize_ = 12;
    bool isCollapsed_ = false;
    bool isVisible_ = false;
    std::vector<Log> logs_;
    uint64_t logsCut_ = 0;         // times entries were removed: the rows are rebuilt
    mutable ConsoleRows rows_;     // follows logs_ and the settings when asked
    bool rowColorPushed_ = false;  // while the list is drawn: a run's colour is pushed
    engine::Color rowColor_;
    ConcurrentQueue<Log> queuedLogs_;
    engine::Vector2 scrollPosition_{0.f, 0.f};
    engine::Rect titleBarRect_{0.f, 0.f, 10000.f, 20.f};
    float windowX_ = 20.f;
    float windowY_ = 20.f;
    float toolbarHeight_ = 0.f;  // GUI pixels, as the toolbar was laid out last frame
    std::array<bool, 5> logTypeFilters_{true, true, true, true, true};  // by LogType
    // Last: unregistered (waiting for a capture running on another thread) before the queue
    // it fills is destroyed, also when the console is freed without being disabled.
    engine::ThreadedLogListener logHook_;
};

template <class Visit>
void Console::ForEachShownEntry(Visit&& visit) const {
    for (size_t entry : SyncedRows().Entries()) {
        visit(logs_[entry]);
    }
}
