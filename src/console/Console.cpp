/*
 * Shows log messages in an in-game window. Logging threads hand entries to queuedLogs_, Update
 * moves them into logs_, and OnGUI draws from there, so logs_ itself needs no lock. Draining goes
 * on while the window is hidden, so earlier messages are there when a key, a shake or the button
 * opens it. Filters and collapsing change the rows derived from logs_, not the entries.
 */
#include "src/console/Console.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"

namespace {

// Where the scroll view goes to follow new entries: past any end, so the view clamps it.
constexpr engine::Vector2 kFollowBottom{0.f, 2147483648.f};
// Gap after each kind's toggle in the toolbar.
constexpr float kToolbarGap = 20.f;
// Content and view heights closer than this count as the same.
constexpr float kBottomTolerance = 1.f;

}  // namespace

engine::Color Console::LogTypeColor(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception:
            return engine::Color::Red();
        case engine::LogType::Warning:
            return {1.f, 0.92f, 0.016f, 1.f};  // yellow
        case engine::LogType::Assert:
        case engine::LogType::Log:
            return engine::Color::White();
    }
    return engine::Color::White();
}

void Console::SetScaleFactor(float scale) {
    // isfinite is needed beside the sign test: NaN <= 0 is false, so NaN would pass and spoil the
    // divisions in OnGUI.
    if (!std::isfinite(scale) || scale <= 0.f) {
        throw std::invalid_argument("Console scaleFactor must be positive, not " +
                                    std::to_string(scale));
    }
    scaleFactor_ = scale;
}

void Console::SetMaxLogCount(int count) {
    if (count < 0) {
        throw std::invalid_argument("Console maxLogCount must not be negative, not " +
                                    std::to_string(count));
    }
    // A lower limit trims nothing yet; where the count is restricted, Add applies it when the next
    // new entry arrives. With 0 that entry is dropped at once.
    maxLogCount_ = count;
}

// May run on the thread that logs, so it touches nothing but the locked queue. The views are
// copied into strings because the queued entry has to outlive this call.
void Console::HandleLogThreaded(std::string_view message, std::string_view stackTrace,
                                engine::LogType type) {
    queuedLogs_.Enqueue(Log{1, std::string(message), std::string(stackTrace), type});
}

void Console::OpenConsoleOnButtonUI() {
    isVisible_ = !isVisible_;
}

void Console::OnEnable() {
    logHook_ = engine::ThreadedLogListener([this](const engine::LogEntry& entry) {
        HandleLogThreaded(entry.message, entry.stackTrace, entry.type);
    });
    engine::ImmediateGui::OnGui().Add(engine::Delegate<void()>::Bind<&Console::OnGUI>(this));
}

void Console::OnDisable() {
    logHook_.Reset();
    engine::ImmediateGui::OnGui().Remove(engine::Delegate<void()>::Bind<&Console::OnGUI>(this));
}

void Console::Start() {
    if (openOnStart_) {
        isVisible_ = true;
    }
    if (uiButton_) {
        uiButton_->OnClick().Add(
            engine::Delegate<void()>::Bind<&Console::OpenConsoleOnButtonUI>(this));
    }
}

void Console::Update() {
    DrainQueuedLogs();
    const float now = engine::Time::RealtimeSinceStartup();
    if (engine::GetInput().GetKeyDown(toggleKey_)) {
        isVisible_ = !isVisible_;
    }
    if (shakeToOpen_ && Shaken(now)) {
        // Stamped for a shake and not for a key press, so one shake does not toggle the window
        // again until toggleThresholdSeconds_ have passed.
        lastToggleTime_ = now;
        isVisible_ = !isVisible_;
    }
}

void Console::DrainQueuedLogs() {
    Log log;
    while (queuedLogs_.TryDequeue(log)) {
        Add(log);
    }
}

void Console::Add(Log& log) {
    // Identical consecutive messages share one entry, whether or not the list is collapsed.
    if (!logs_.empty() && logs_.back().Equals(log)) {
        ++logs_.back().count;
        return;
    }
    logs_.push_back(std::move(log));
    if (restrictLogCount_ && logs_.size() > static_cast<size_t>(maxLogCount_)) {
        // Keeps the newest maxLogCount_ entries: with a limit of 100, the 101st removes one and
        // the size is 100 again. As the size alone would not show that, logsCut_ is raised for
        // SyncedRows to pass on.
        logs_.erase(logs_.begin(), logs_.end() - maxLogCount_);
        ++logsCut_;
    }
}

bool Console::Shaken(float now) const {
    const engine::Input& input = engine::GetInput();
    const glm::vec3 acceleration = input.Acceleration();
    // The length stays squared, so shakeAcceleration_ is a squared value too: a threshold of 9 is
    // passed by an acceleration longer than 3.
    const float squared = acceleration.x * acceleration.x + acceleration.y * acceleration.y +
                          acceleration.z * acceleration.z;
    // Fingers resting on the console's own window count too, though the GUI holds them.
    return squared > shakeAcceleration_ && now - lastToggleTime_ >= toggleThresholdSeconds_ &&
           (!shakeRequiresTouch_ || input.RawTouchCount() > 2);
}

void Console::OnGUI() {
    if (!isVisible_) {
        return;
    }
    const engine::Input& input = engine::GetInput();
    // The window is laid out in unscaled units: 1920 pixels at scale 2 are 960, less a margin on
    // each side.
    const float width = static_cast<float>(input.ScreenWidth()) / scaleFactor_ - 2.f * margin;
    const float height = static_cast<float>(input.ScreenHeight()) / scaleFactor_ - 2.f * margin;
    engine::Gui::BeginWindow(windowId, windowTitle, windowX_, windowY_, width, height,
                             titleBarRect_.height, scaleFactor_);
    DrawLogsList();
    DrawToolbar();
    engine::Gui::EndWindow();
}

void Console::DrawLogsList() {
    // The toolbar below takes what it took last frame: more rows on a narrow screen.
    engine::Gui::BeginScrollView(scrollPosition_,
                                 toolbarHeight_ > 0.f ? toolbarHeight_ : engine::Gui::RowHeight());
    engine::Gui::SetFontSize(static_cast<float>(logFontSize_));
    const ConsoleRows& rows = SyncedRows();
    // Collapsed rows hold the count's box, which is taller than a line of text. Past the
    // largest count a list can take, the last rows are not drawn.
    const float rowHeight = isCollapsed_ ? engine::Gui::RowHeight() : engine::Gui::TextRowHeight();
    const auto rowCount =
        static_cast<int>(std::min<int64_t>(rows.Count(), std::numeric_limits<int>::max()));
    rowColorPushed_ = false;
    engine::Gui::ClippedRows(rowCount, rowHeight, [this](int row) { DrawRow(row); });
    // DrawRow leaves the last colour pushed; it is popped here, before the view ends, to keep
    // pushes and pops paired.
    if (rowColorPushed_) {
        engine::Gui::PopTextColor();
    }
    const engine::ScrollViewMetrics metrics = engine::Gui::EndScrollView(scrollPosition_);
    // Tested on each drawn frame, so scrolling up by more than the tolerance stops the following
    // and returning to the end resumes it.
    if (IsScrolledToBottom(metrics.contentHeight, metrics.viewHeight, metrics.innerMargins)) {
        scrollPosition_ = kFollowBottom;
    }
}

const ConsoleRows& Console::SyncedRows() const {
    rows_.Sync(logs_, logsCut_, {logTypeFilters_, isCollapsed_, onlyLastMessage_});
    return rows_;
}

void Console::DrawRow(int row) {
    const ConsoleRows::Place place = rows_.At(row);
    const Log& log = logs_[place.entry];
    const engine::Color color = LogTypeColor(log.type);
    // Neighbouring rows of one colour share a push: white, white, red makes two pushes, not three.
    if (!rowColorPushed_ || !(color == rowColor_)) {
        if (rowColorPushed_) {
            engine::Gui::PopTextColor();
        }
        engine::Gui::PushTextColor(color);
        rowColor_ = color;
        rowColorPushed_ = true;
    }
    engine::Gui::Text(ConsoleRows::Line(log.GetTruncatedMessage(), place.line));
    if (isCollapsed_ && place.line == 0) {
        char badge[16];
        const auto end = std::to_chars(badge, badge + sizeof badge, log.count).ptr;
        engine::Gui::Badge(std::string_view(badge, static_cast<size_t>(end - badge)));
    }
}

bool Console::IsScrolledToBottom(float contentHeight, float viewHeight, float innerMargins) const {
    const float outer = viewHeight - innerMargins;
    if (outer > contentHeight) {
        return true;  // everything fits
    }
    // With content 500, view 210 and inner margins 10, outer is 200 and the bottom is at y = 300;
    // 299.5 still counts, 290 does not.
    return std::abs(contentHeight - (outer + scrollPosition_.y)) <= kBottomTolerance;
}

void Console::DrawToolbar() {
    engine::Gui::BeginFlow();
    if (engine::Gui::Button(clearLabel.text, clearLabel.tooltip)) {
        // The rows of this frame are already drawn, so none of them can index a removed entry; the
        // next SyncedRows gets the new logsCut_.
        logs_.clear();
        ++logsCut_;
    }
    for (engine::LogType kind : toolbarKinds) {
        engine::Gui::Toggle(engine::LogTypeName(kind), logTypeFilters_[Index(kind)]);
        engine::Gui::FlowGap(kToolbarGap);
    }
    engine::Gui::Toggle(collapseLabel.text, isCollapsed_, collapseLabel.tooltip);
    engine::Gui::Toggle(onlyOne.text, onlyLastMessage_, onlyOne.tooltip);
    toolbarHeight_ = engine::Gui::EndFlow();
}
