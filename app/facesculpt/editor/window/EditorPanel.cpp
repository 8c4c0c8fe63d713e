/*
 * Draws the editor's window in immediate mode: each GUI call reads the session afresh, and a click
 * acts on it at once. OnEnable hooks OnGui to the GUI event, and OnGui picks the editor or the
 * play-test window by the session's state. The panel itself keeps only the window's place, the
 * scroll position and the language codes.
 */
#include "app/facesculpt/editor/window/EditorPanel.h"

#include "app/facesculpt/editor/model/InstallerEdits.h"
#include "app/facesculpt/editor/window/EditorSections.h"
#include "app/facesculpt/editor/window/EditorSession.h"
#include "engine/core/Engine.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"

namespace app {
namespace {

constexpr float kTitleHeight = 28.f;
constexpr int kEditorWindow = 0xED17;
constexpr int kPlayTestWindow = 0xED18;

}  // namespace

void EditorPanel::OnEnable() {
    engine::ImmediateGui::OnGui().Add(engine::Delegate<void()>::Bind<&EditorPanel::OnGui>(this));
}

// Removes the same binding that OnEnable added, so the event does not go on calling a panel that
// is disabled or gone.
void EditorPanel::OnDisable() {
    engine::ImmediateGui::OnGui().Remove(engine::Delegate<void()>::Bind<&EditorPanel::OnGui>(this));
}

void EditorPanel::OnGui() {
    // The session is set separately from enabling, so the event may arrive before there is one.
    if (!session_) {
        return;
    }
    const float height = static_cast<float>(engine::World::Current().GetInput().ScreenHeight());
    // Leaves the same margin below the window as above it: with y_ at 8 and a screen 1080 high,
    // the window is 1064 high.
    session_->PlayTesting() ? DrawPlayTest() : DrawEditor(height - 2.f * y_);
}

void EditorPanel::DrawPlayTest() {
    float x = 8.f;
    float y = 8.f;
    engine::Gui::BeginWindow(kPlayTestWindow, "Play-test", x, y, 220.f, 70.f, kTitleHeight, 1.f);
    if (engine::Gui::Button("Back to the editor")) {
        session_->EndPlayTest();
    }
    engine::Gui::EndWindow();
}

void EditorPanel::DrawEditor(float height) {
    EditorSession& session = *session_;
    engine::Gui::BeginWindow(kEditorWindow, "facesculpt edit", x_, y_, Width, height, kTitleHeight,
                             1.f);
    engine::Gui::BeginFlow();
    if (engine::Gui::Button("Save", "check every file and write the changed ones")) {
        session.Save();
    }
    // The button is drawn only when there is something to undo, because the left side is tested
    // first.
    if (session.Model().CanUndo() && engine::Gui::Button("Undo")) {
        session.Undo();
    }
    if (session.Model().CanRedo() && engine::Gui::Button("Redo")) {
        session.Redo();
    }
    if (engine::Gui::Button("Play-test", "play this level from its start screen")) {
        session.StartPlayTest();
    }
    engine::Gui::EndFlow();
    // Counted after the buttons, so a save or undo clicked in this pass already shows in the
    // number.
    const size_t unsaved = session.Model().Unsaved().size();
    engine::Gui::Text(unsaved == 0 ? "all saved" : std::to_string(unsaved) + " unsaved file(s)");
    if (!session.Status().empty()) {
        engine::Gui::Text(session.Status());
    }
    engine::Gui::BeginScrollView(scroll_, 0.f);
    DrawLevelList(session);
    DrawLevel(session);
    DrawLooks(session);
    // Read from disk once and not on every draw: LanguageCodes gives at least "system", so the
    // list is not empty afterwards. Language files added later are not picked up by this panel.
    if (languages_.empty()) {
        languages_ = LanguageCodes(session.Model().Root());
    }
    DrawOverrides(session, languages_);
    DrawFaults(session);
    engine::Gui::EndScrollView(scroll_);
    engine::Gui::EndWindow();
}

}  // namespace app
