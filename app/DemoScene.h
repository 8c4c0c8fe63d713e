#pragma once
// A small scene that shows the hosts at work until the game's level scene takes over: a lit,
// outlined head that breathes through a blend shape under a sky gradient, and a canvas with
// the title, a label with an inline sprite, an image and a slider.

namespace app {

// Builds the scene into the current world (a scene builder).
void BuildDemoScene();

}  // namespace app
