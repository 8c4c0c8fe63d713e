#pragma once
// Draws the live debug lines (DebugDraw::Lines) over the frame, as the main camera sees
// them, through the immediate GUI's overlay. A line with an end behind the camera is left out.

#include "engine/core/Engine.h"

class DebugLinesOverlay : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();
};
