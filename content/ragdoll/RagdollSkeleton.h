#pragma once
// The bones both models of the ragdoll character share: names, places in the parent bone,
// the capsules they look like and the ragdoll's bodies and joints on them. Eleven bodies.

#include <array>

#include "engine/math/Vector.h"

struct RagdollBoneSpec {
    enum class JointKind { None, Character, Hinge };
    const char* name;
    int parent;                 // index in the table, -1 for the hips
    engine::Vector3 position;   // in the parent bone; the hips in the model
    float radius;               // of the capsule, along the bone from the joint
    float length;               // end to end
    engine::Vector3 direction;  // from the joint along the bone: up or down
    float mass;
    JointKind joint;
    engine::Vector3 jointAxis;  // hinge axis, or twist axis of a character joint
    float limitA;               // degrees: a hinge's least angle, a character joint's swing 1
    float limitB;               // a hinge's largest angle, a character joint's swing 2
};

// clang-format off
inline constexpr std::array<RagdollBoneSpec, 11> kRagdollBones = {{
    // name        parent position            radius length  direction   mass  joint                                   joint axis   limits
    {"Hips",       -1,    {0, 1.f, 0},        0.14f, 0.42f,  {1, 0, 0},  3.f,  RagdollBoneSpec::JointKind::None,      {},          0,    0},
    {"Spine",      0,     {0, 0.12f, 0},      0.15f, 0.5f,   {0, 1, 0},  3.f,  RagdollBoneSpec::JointKind::Character, {0, 1, 0},   25,   25},
    {"Head",       1,     {0, 0.55f, 0},      0.12f, 0.3f,   {0, 1, 0},  1.f,  RagdollBoneSpec::JointKind::Character, {0, 1, 0},   30,   30},
    {"UpperArm.L", 1,     {-0.3f, 0.45f, 0},  0.06f, 0.32f,  {0, -1, 0}, 1.f,  RagdollBoneSpec::JointKind::Character, {0, -1, 0},  60,   40},
    {"LowerArm.L", 3,     {0, -0.32f, 0},     0.05f, 0.3f,   {0, -1, 0}, 0.8f, RagdollBoneSpec::JointKind::Hinge,     {1, 0, 0},   -130, 5},
    {"UpperArm.R", 1,     {0.3f, 0.45f, 0},   0.06f, 0.32f,  {0, -1, 0}, 1.f,  RagdollBoneSpec::JointKind::Character, {0, -1, 0},  60,   40},
    {"LowerArm.R", 5,     {0, -0.32f, 0},     0.05f, 0.3f,   {0, -1, 0}, 0.8f, RagdollBoneSpec::JointKind::Hinge,     {1, 0, 0},   -130, 5},
    {"UpperLeg.L", 0,     {-0.1f, -0.06f, 0}, 0.08f, 0.46f,  {0, -1, 0}, 2.f,  RagdollBoneSpec::JointKind::Character, {0, -1, 0},  60,   30},
    {"LowerLeg.L", 7,     {0, -0.46f, 0},     0.07f, 0.46f,  {0, -1, 0}, 1.5f, RagdollBoneSpec::JointKind::Hinge,     {1, 0, 0},   -5,   130},
    {"UpperLeg.R", 0,     {0.1f, -0.06f, 0},  0.08f, 0.46f,  {0, -1, 0}, 2.f,  RagdollBoneSpec::JointKind::Character, {0, -1, 0},  60,   30},
    {"LowerLeg.R", 9,     {0, -0.46f, 0},     0.07f, 0.46f,  {0, -1, 0}, 1.5f, RagdollBoneSpec::JointKind::Hinge,     {1, 0, 0},   -5,   130},
}};
// clang-format on
