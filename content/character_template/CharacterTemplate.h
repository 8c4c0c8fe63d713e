#pragma once
// The built-in character template "Character": the face-sculpting character of every shipped
// level, assembled from a glTF character model (content/character/CharacterModel.h):
//
//   Character             Animator, InputController, BlendShapeFaceAnimator, EdgesController,
//                         PreviewMaker, BlendShapeController, CharacterRig
//     Body                the body's mesh; the transform the staging moves
//       Face              the face's skinned mesh (22 blend shapes) and its materials
//         FaceOutline     the outline shell: OutlineBlandeShapeChanger, BlendShapeMirror
//         Zone_*          touch zones: BoxCollider, BlendInteraction, a done mark (hidden)
//         FaceLine_*      frames around the parts; line 0 shown
//         PreviewCamera   films the face for the previews 0 and 1 (switched off)
//     ReferenceFace       the target face on its own layer, ExampleBlendShapeController,
//                         PreviewMaker
//       ReferenceCamera   renders it into the reference texture (switched off)

#include <filesystem>
#include <memory>

#include "engine/core/Template.h"

struct CharacterModel;

class CharacterTemplate {
public:
    CharacterTemplate() = delete;

    static constexpr const char* Name = "Character";
    // Only the reference face and its camera use it, so no other camera sees the face twice.
    static constexpr int ReferenceLayer = 8;
    // The screen the play screen's preview shows the reference face from.
    static constexpr const char* ReferenceTextureName = "ReferenceFace";
    // A full change of a part's weight (0 to 100) takes a drag of this share of the screen's
    // width, which a thumb covers without leaving the phone.
    static constexpr float FullDragScreenShare = 1.f / 3.f;
    static constexpr int ReferenceWidth = 720;  // assumed while the screen has no size yet

    // A template that builds the character from `model`; every instance shares its meshes
    // and owns copies of the materials it recolours.
    static engine::Template Make(std::shared_ptr<const CharacterModel> model);
    // Reads the model (AssetError naming the file when it is damaged) and registers the
    // template under Name in the template library.
    static void Register(const std::filesystem::path& modelFile);
    // Weight units per pixel so that a drag of FullDragScreenShare of `screenWidth` pixels
    // (ReferenceWidth when 0) moves a weight from 0 to 100.
    static float Sensitivity(int screenWidth);
};
