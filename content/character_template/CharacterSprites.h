#pragma once
// The character's two flat sprites, drawn on the CPU once and shared: the frame of a face
// line and the done mark of a finished part. Each is one world unit square.

#include <memory>

namespace engine {
class Sprite;
}

class CharacterSprites {
public:
    CharacterSprites() = delete;

    static std::shared_ptr<engine::Sprite> FaceLineFrame();
    static std::shared_ptr<engine::Sprite> DoneMark();
};
