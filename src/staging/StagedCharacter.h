#pragma once
// What the staging asks of the character it stages: the game played on its face (the
// sculpting's BlendShapeController is the one), found on the parent of the character's body.
// The staging saves the start preview, hands over the face lines, plays the poses on the
// animator, and starts and ends the game at the ends of its camera flights.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class PreviewMaker;

class StagedCharacter : public engine::Component {
public:
    virtual engine::Ref<::PreviewMaker> PreviewMaker() const = 0;
    virtual engine::Ref<engine::Animator> Animator() const = 0;
    virtual void SetFaceLine(const std::vector<engine::Ref<engine::GameObject>>& faceLine) = 0;
    virtual void StartGame() = 0;  // the flight in has ended: play begins
    virtual void EndGame() = 0;    // the flight out has ended: the level ends
};
