/*
 * Draws the editor's forms for looks, installer overrides and the list of faults. The look form
 * picks the level's scene pattern, steps that pattern's materials through the library and mixes
 * the library's colours. Widgets are filled from values read out of the session's files, and a
 * change goes back through EditorSession::Apply. Sliders send an edit for each change during a
 * drag, and EndMerge on release closes the undo step.
 */
#include <string>

#include "app/facesculpt/editor/model/InstallerEdits.h"
#include "app/facesculpt/editor/model/MaterialEdits.h"
#include "app/facesculpt/editor/window/EditorSections.h"
#include "app/facesculpt/editor/window/EditorSession.h"
#include "engine/gui/Gui.h"

namespace app {
namespace {

// Calls nest to name a deep field: Indexed(Indexed("allProps", 2) + "._materialsScheme", 1) gives
// "allProps[2]._materialsScheme[1]".
std::string Indexed(const std::string& field, int index) {
    return field + "[" + std::to_string(index) + "]";
}

// Each slot of each property for `pattern`, stepped through the library's materials.
void DrawPatternMaterials(EditorSession& session, int pattern,
                          const std::vector<std::string>& materials) {
    // Held by value: an Apply inside the loops changes the model's files, while `entry` goes on
    // referring into this copy.
    const DesignerJson properties =
        session.Model().File(kRegistryPath).value("allProps", DesignerJson::array());
    for (int property = 0; property < static_cast<int>(properties.size()); ++property) {
        const DesignerJson& entry = properties[static_cast<size_t>(property)];
        const DesignerJson schemes = entry.value("_materialsScheme", DesignerJson::array());
        // A property may have fewer schemes than there are patterns: with 2 schemes, pattern 2 has
        // nothing to draw.
        if (pattern >= static_cast<int>(schemes.size())) {
            continue;
        }
        engine::Gui::Text(entry.value("_objectFullName", std::string()));
        const DesignerJson slots = schemes[static_cast<size_t>(pattern)].value(
            "_assignedMaterials", DesignerJson::array());
        engine::Gui::BeginFlow();
        for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
            const std::string current = slots[static_cast<size_t>(slot)].get<std::string>();
            if (engine::Gui::Button(
                    current + "##" + std::to_string(property) + "." + std::to_string(slot),
                    "the next material of the library")) {
                // Steps round the library: with A, B, C a press on A gives B, and on C gives A
                // again. A name the library does not have also goes to A. front() needs a library
                // that is not empty, which DrawLooks checks before calling.
                const auto at = std::find(materials.begin(), materials.end(), current);
                const std::string next = at == materials.end() || at + 1 == materials.end()
                                             ? materials.front()
                                             : *(at + 1);
                session.Apply([&](EditorModel& model) {
                    SetPatternMaterial(model, property, pattern, slot, next);
                });
            }
        }
        engine::Gui::EndFlow();
        const std::string field =
            Indexed(Indexed("allProps", property) + "._materialsScheme", pattern);
        // A second pass, after the flow has ended, so the faults come below the row of buttons and
        // not between them.
        for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
            FaultLine(session, kRegistryPath, Indexed(field + "._assignedMaterials", slot));
        }
    }
}

// The library's colours of the materials `pattern` uses.
void DrawColours(EditorSession& session) {
    // Goes through the whole library; neither the level nor its pattern narrows the list. As
    // above, the loops read a copy that an Apply cannot change under them.
    const DesignerJson library =
        session.Model().File(kLibraryPath).value("materials", DesignerJson::array());
    for (int material = 0; material < static_cast<int>(library.size()); ++material) {
        const DesignerJson& entry = library[static_cast<size_t>(material)];
        const DesignerJson colours = entry.value("colors", DesignerJson::array());
        for (int colour = 0; colour < static_cast<int>(colours.size()); ++colour) {
            const DesignerJson value =
                colours[static_cast<size_t>(colour)].value("value", DesignerJson::array());
            // Three numbers are needed for the sliders. A shorter value is passed over, its fault
            // line included; numbers after the third are not shown.
            if (value.size() < 3) {
                continue;
            }
            std::array<float, 3> rgb{value[0].get<float>(), value[1].get<float>(),
                                     value[2].get<float>()};
            const std::string name =
                entry.value("name", std::string()) + " " +
                colours[static_cast<size_t>(colour)].value("name", std::string());
            engine::Gui::Text(name);
            bool changed = false;
            bool released = false;
            const char* channels[] = {"r", "g", "b"};
            for (int channel = 0; channel < 3; ++channel) {
                bool ended = false;
                // Collected with |= so that the three sliders are drawn each frame, whichever of
                // them moved. The material and colour names in the label tell one colour's "r"
                // from another's.
                changed |= engine::Gui::Slider(std::string(channels[channel]) + "##" + name,
                                               rgb[static_cast<size_t>(channel)], 0.f, 1.f, "%.3f",
                                               &ended);
                released |= ended;
            }
            // One edit carries all three channels, so the two that did not move are written back
            // with the values just read.
            if (changed) {
                session.Apply(
                    [&](EditorModel& model) { SetMaterialColor(model, material, colour, rgb); });
            }
            // Letting go of any one channel closes the step, so dragging r and then g makes two
            // undo steps.
            if (released) {
                session.Model().EndMerge();
            }
            FaultLine(session, kLibraryPath,
                      Indexed(Indexed("materials", material) + ".colors", colour));
        }
    }
}

}  // namespace

// The pattern is read once at the top, so after a press the toggles and materials show the old
// choice until the next frame.
void DrawLooks(EditorSession& session) {
    const int level = session.Level();
    const std::vector<std::string> patterns = PatternNames(session.Model());
    Heading("Look: the level's scene pattern");
    const int forced = ScenePattern(session.Model(), level);
    engine::Gui::BeginFlow();
    for (int pattern = 0; pattern < static_cast<int>(patterns.size()); ++pattern) {
        bool chosen = pattern == forced;
        // Pressing the pattern already chosen turns its toggle off and makes no edit, so this row
        // cannot take a level's pattern away.
        if (engine::Gui::Toggle(patterns[static_cast<size_t>(pattern)] + "##pattern", chosen) &&
            chosen) {
            session.Apply([&](EditorModel& model) { SetScenePattern(model, level, pattern); });
        }
    }
    if (engine::Gui::Button("New pattern", "a copy of the first pattern's materials and sky")) {
        session.Apply([&](EditorModel& model) {
            // Numbered by the count of patterns before the edit: with 3 of them the new one is
            // "Pattern3".
            AddPattern(model, "Pattern" + std::to_string(patterns.size()));
        });
    }
    engine::Gui::EndFlow();
    if (forced < 0) {
        engine::Gui::Text("(this level picks among its supported patterns)");
    }
    // The entry is found by the level's place in the list, so level 4 has its fault under
    // "levels[4].forcePatternIndex".
    FaultLine(session, kScenePatternsPath, Indexed("levels", level) + ".forcePatternIndex");
    const std::vector<std::string> materials = MaterialNames(session.Model());
    // A negative index means no pattern is forced, so there is no single one to list; the check
    // for materials keeps front() in DrawPatternMaterials valid.
    if (forced >= 0 && !materials.empty()) {
        Heading("Materials of pattern " + patterns[static_cast<size_t>(forced)]);
        DrawPatternMaterials(session, forced, materials);
    }
    Heading("Material library colours");
    DrawColours(session);
}

void DrawOverrides(EditorSession& session, const std::vector<std::string>& languages) {
    Heading("Overrides (OverridesInstaller.json)");
    // One copy serves the whole form, so an edit made by one widget does not change what the
    // others show in this frame.
    const DesignerJson overrides = session.Model().File(kOverridesPath);
    bool enable = overrides.value("Enable", true);
    if (engine::Gui::Toggle("Enable (the three counts below)", enable)) {
        session.Apply([&](EditorModel& model) {
            SetInstallerField(model, kOverridesPath, "Enable", enable);
        });
        session.Model().EndMerge();  // a press is a step of its own
    }
    for (const char* field : {"Coins", "Improvement0Level", "Improvement1Level"}) {
        // A field missing from the file reads as -1, the slider's lowest value, which its label
        // calls none.
        float value = static_cast<float>(overrides.value(field, -1));
        const float most = std::string(field) == "Coins" ? 10000.f : 50.f;
        bool released = false;
        if (engine::Gui::Slider(std::string(field) + " (-1: none)", value, -1.f, most, "%.0f",
                                &released)) {
            session.Apply([&](EditorModel& model) {
                // The slider works in floats but the file takes a whole number; the cast drops the
                // fraction, so 12.7 is written as 12.
                SetInstallerField(model, kOverridesPath, field, static_cast<int>(value));
            });
        }
        if (released) {
            session.Model().EndMerge();
        }
        FaultLine(session, kOverridesPath, field);
    }
    // A file without a code counts as "system". When the code is not among `languages`, no toggle
    // is on.
    const std::string code = overrides.value("LanguageCode", std::string("system"));
    engine::Gui::Text("LanguageCode:");
    engine::Gui::BeginFlow();
    for (const std::string& language : languages) {
        bool chosen = language == code;
        if (engine::Gui::Toggle(language + "##language", chosen) && chosen) {
            session.Apply([&](EditorModel& model) {
                SetInstallerField(model, kOverridesPath, "LanguageCode", language);
            });
            // Closes the step at once, as for Enable: a toggle has no release to wait for.
            session.Model().EndMerge();
        }
    }
    engine::Gui::EndFlow();
    FaultLine(session, kOverridesPath, "LanguageCode");
}

void DrawFaults(EditorSession& session) {
    // No heading is drawn over an empty list.
    if (session.Faults().empty()) {
        return;
    }
    Heading("Faults");
    for (const AssetFault& fault : session.Faults()) {
        engine::Gui::Label(fault.Line(), kFaultColor);
    }
}

}  // namespace app
