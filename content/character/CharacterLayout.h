#pragma once
// What a character's glTF file must hold for the face-sculpting game: the face's blend-shape
// layout and sub-mesh counts, and the touch zones and face lines.

#include <array>

struct CharacterLayout {
    // Face part k owns blend shapes 2k (width) and 2k+1 (height) for the eight parts; 16 is
    // the win expression; 17 to 21 are the face animator's smile, eyes right, eyes left, blink
    // and sad shapes.
    static constexpr int BlendShapeCount = 22;
    static constexpr int WinBlendShape = 16;
    // The reference face's outline switcher puts outlines into face slots 1 to 5.
    static constexpr int MinFaceSubMeshes = 6;
    // The character's outline switcher uses outline slots up to 9.
    static constexpr int MinOutlineSubMeshes = 10;
    // The single parts and the heads of pairs, each with one touch zone; face line n belongs
    // to ZoneParts[n].
    static constexpr std::array<int, 5> ZoneParts = {0, 1, 3, 5, 7};
    static constexpr int FaceLineCount = 5;
    // Parts 1, 3 and 5 head the pairs (1 and 2, 3 and 4, 5 and 6); a pair's face line frames
    // its first feature, and its twin, mirrored across the face's centre (x = 0), gets the same.
    static constexpr bool HeadsPair(int part) { return part == 1 || part == 3 || part == 5; }
};
