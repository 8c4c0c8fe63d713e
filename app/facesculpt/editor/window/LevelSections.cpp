/*
 * Draws the list of levels and the form of the level shown. Each call reads the model afresh,
 * draws widgets from those values, and passes a changed widget's value to EditorSession::Apply as
 * an edit. Faults are looked up by file path and field name and drawn under the widget they belong
 * to, so the field names built here must match those the faults carry.
 */
#include <string>

#include "app/facesculpt/editor/model/LevelEdits.h"
#include "app/facesculpt/editor/window/EditorSections.h"
#include "app/facesculpt/editor/window/EditorSession.h"
#include "engine/gui/Gui.h"

namespace app {
namespace {

const engine::Color kHeading{1.f, 0.82f, 0.4f, 1.f};

// Builds the name a fault of one weight is looked up by: part 2 and "width" give
// "blendShapes[2].width".
std::string PartField(int part, const char* key) {
    return "blendShapes[" + std::to_string(part) + "]." + key;
}

// Where a part of a level that is not standard starts, at random, for this target.
const char* StartRange(float target) {
    // Both ranges keep clear of the target: for 100 the nearest start is 70, for 0 it is 75.
    return target >= 100.f ? "50-70" : "75-100";
}

// A standard level gets a slider for each weight, any other level an on/off toggle, since its
// targets are 0 or 100.
void DrawPart(EditorSession& session, int level, const std::string& path, int part,
              const DesignerJson& entry, bool standard) {
    engine::Gui::Text(FacePartName(part));
    for (const WeightAxis axis : {WeightAxis::Width, WeightAxis::Height}) {
        const char* key = axis == WeightAxis::Width ? "width" : "height";
        float target = entry.value(key, 0.f);
        // The part number tells equal labels apart: "width##3" is another widget than "width##4".
        const std::string id = "##" + std::to_string(part);
        if (standard) {
            bool released = false;
            if (engine::Gui::Slider(key + id, target, 0.f, 100.f, "%.1f", &released)) {
                session.Apply(
                    [&](EditorModel& model) { SetTargetWeight(model, level, part, axis, target); });
            }
            // Comes after the Apply above, so the value of the drag's last frame still belongs to
            // the step being closed.
            if (released) {
                session.Model().EndMerge();  // the next drag is an undo step of its own
            }
        } else {
            // A stored target of 40 shows as off here; the file keeps the 40 until a press writes
            // 100 or 0.
            bool full = target >= 100.f;
            if (engine::Gui::Toggle(std::string(key) + " 100, starts " + StartRange(target) + id,
                                    full)) {
                session.Apply([&](EditorModel& model) {
                    SetTargetWeight(model, level, part, axis, full ? 100.f : 0.f);
                });
            }
        }
        FaultLine(session, path, PartField(part, key));
    }
}

}  // namespace

void Heading(const std::string& text) {
    engine::Gui::Label(text, kHeading);
}

void FaultLine(const EditorSession& session, const std::string& path, const std::string& field) {
    const std::string& fault = session.FaultOf(path, field);
    if (!fault.empty()) {
        engine::Gui::Label("  " + fault, kFaultColor);
    }
}

void DrawLevelList(EditorSession& session) {
    Heading("Levels (levels.json, in play order)");
    const std::vector<std::string> paths = LevelPaths(session.Model());
    engine::Gui::BeginFlow();
    for (int index = 0; index < static_cast<int>(paths.size()); ++index) {
        // A path ending in "07.json" is listed as "07"; the index added to the label keeps two
        // entries with the same stem apart.
        const std::string name = std::filesystem::path(paths[static_cast<size_t>(index)]).stem();
        const bool shown = index == session.Level();
        if (engine::Gui::Button((shown ? "[" + name + "]" : name) + "##level" +
                                std::to_string(index))) {
            session.SelectLevel(index);
        }
    }
    engine::Gui::EndFlow();
    FaultLine(session, kLevelListPath, "levels");
    // Read after the list, so a level picked in this very frame is the one the buttons below act
    // on.
    const int level = session.Level();
    engine::Gui::BeginFlow();
    if (engine::Gui::Button("Add", "a new standard level at the end")) {
        // AddLevel returns the index of the new level, and selecting it inside the edit makes the
        // new level the one shown.
        session.Apply([&](EditorModel& model) { session.SelectLevel(AddLevel(model)); });
    }
    if (engine::Gui::Button("Duplicate", "a copy of this level right after it")) {
        session.Apply(
            [&](EditorModel& model) { session.SelectLevel(DuplicateLevel(model, level)); });
    }
    if (engine::Gui::Button("Remove", "out of the list; its file stays")) {
        session.Apply([&](EditorModel& model) { RemoveLevel(model, level); });
    }
    // Drawn only when there is a level before this one. The selection moves along with the level:
    // 3 moved to place 2 is still the level shown.
    if (level > 0 && engine::Gui::Button("Earlier")) {
        session.Apply([&](EditorModel& model) {
            MoveLevel(model, level, level - 1);
            session.SelectLevel(level - 1);
        });
    }
    // With 5 levels the last index is 4, and 4 + 1 < 5 fails, so the last level has no such
    // button.
    if (level + 1 < static_cast<int>(paths.size()) && engine::Gui::Button("Later")) {
        session.Apply([&](EditorModel& model) {
            MoveLevel(model, level, level + 1);
            session.SelectLevel(level + 1);
        });
    }
    engine::Gui::EndFlow();
}

void DrawLevel(EditorSession& session) {
    const std::vector<std::string> paths = LevelPaths(session.Model());
    // With no levels there is no path to index below.
    if (paths.empty()) {
        return;
    }
    const int level = session.Level();
    const std::string path = paths[static_cast<size_t>(level)];
    // A listed level can lack its file; it is caught here, before File is asked for it, and the
    // rest of the form is left out.
    if (!session.Model().Files().contains(path)) {
        Heading("Level " + std::to_string(level + 1) + ": " + path);
        engine::Gui::Label("  there is no such file in the levels folder", kFaultColor);
        return;
    }
    // A copy: an edit below replaces the model's files while this frame still reads them.
    const DesignerJson file = session.Model().File(path);
    Heading("Level " + std::to_string(level + 1) + ": " + path);
    bool standard = file.value("standartBlendShapes", false);
    engine::Gui::Text("Faces at the top right: start, then target.");

    engine::Gui::Text("Character:");
    const std::string character = file.value("character", std::string());
    engine::Gui::BeginFlow();
    for (const std::string& name : session.Characters()) {
        bool chosen = name == character;
        // A press on the character already chosen turns the toggle off and is ignored, so it
        // cannot leave the level without a character.
        if (engine::Gui::Toggle(name, chosen) && chosen) {
            session.Apply([&](EditorModel& model) { SetCharacter(model, level, name); });
        }
    }
    engine::Gui::EndFlow();
    FaultLine(session, path, "character");

    // The toggle changes `standard` in place, so the parts below are drawn in the new mode in the
    // same frame, though `file` still holds the old values.
    if (engine::Gui::Toggle("standard: every part starts at 0, targets 0-100", standard)) {
        session.Apply([&](EditorModel& model) { SetStandard(model, level, standard); });
    }
    FaultLine(session, path, "standartBlendShapes");
    engine::Gui::Text(standard ? "Target weights of each face part:"
                               : "Targets 0 or 100; each picks the part's start range:");
    const DesignerJson parts = file.value("blendShapes", DesignerJson::array());
    for (int part = 0; part < static_cast<int>(parts.size()); ++part) {
        DrawPart(session, level, path, part, parts[static_cast<size_t>(part)], standard);
    }
    // A fault of the list as a whole; those of single weights are drawn by DrawPart.
    FaultLine(session, path, "blendShapes");
}

}  // namespace app
