#pragma once
// The sections of the editor's window, each drawn inside its scroll view; every change goes
// through the session, and each field's fault shows under it.

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace app {

class EditorSession;

inline constexpr engine::Color kFaultColor{1.f, 0.38f, 0.32f, 1.f};

// The level list: select, add, duplicate, remove and move levels.
void DrawLevelList(EditorSession& session);
// The level shown: its character, its standard flag and each face part's targets.
void DrawLevel(EditorSession& session);
// The level's scene pattern, the registry's patterns and materials, the library's colours.
void DrawLooks(EditorSession& session);
// The overrides installer; `languages` are the codes LanguageCode may take.
void DrawOverrides(EditorSession& session, const std::vector<std::string>& languages);
// Every fault of the last check, as "path:field: message" lines.
void DrawFaults(EditorSession& session);

// The fault of `field` of `path` in the fault colour, when there is one.
void FaultLine(const EditorSession& session, const std::string& path, const std::string& field);
void Heading(const std::string& text);

}  // namespace app
