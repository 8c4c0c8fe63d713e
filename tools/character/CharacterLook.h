#pragma once
// What makes one generated character differ from another: colours of skin, hair, eyes and
// clothing, the head's proportions, the size and spacing of its features and its hair cut. Every
// look has the same 22-shape face layout, nodes and material slots.

#include <array>
#include <span>
#include <string_view>

#include <glm/vec3.hpp>

struct CharacterLook {
    using Rgb = std::array<double, 3>;

    std::string_view file;  // in assets/characters
    Rgb skin;
    Rgb lips;
    Rgb iris;
    Rgb hair;
    Rgb brows;
    Rgb shirt;
    Rgb trousers;
    Rgb shoes;
    glm::dvec3 headScale{1.0};  // the whole head, features included: wide, long or deep faces
    double eyeSpacing = 0.055;  // from the face's middle to an eye's centre
    double eyeRadius = 0.028;
    double noseScale = 1.0;
    double lipsHalfLength = 0.040;
    double browHalfLength = 0.027;
    double browThickness = 0.0055;   // half the brow's height
    double hairReachDegrees = 68.0;  // how far from the crown the hair cap reaches
    double hairTilt = 0.5;           // how far back the crown leans (z per unit of y)
    double hairVolume = 1.045;       // the cap's size over the skull's
};

// Every character the generator makes; the first is the built-in "Character.gltf".
std::span<const CharacterLook> CharacterLooks();
