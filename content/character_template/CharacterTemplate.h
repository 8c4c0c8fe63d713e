#pragma once
// The character templates: the built-in "Character" of every shipped level, and any other
// glTF character a level names, each assembled from a character model
// (content/character/CharacterModel.h); the root is named after the template:
//
//   Character             Animator, InputController, BlendShapeFaceAnimator, EdgesController,
//                         PreviewMaker, BlendShapeController, CharacterRig
//     Body                the body's mesh; the transform the staging moves
//       Face              the face's skinned mesh (22 blend shapes) and its materials
//         FaceOutline     the outline copies: OutlineBlandeShapeChanger, BlendShapeMirror
//         Zone_*          touch zones: BoxCollider, BlendInteraction, a done mark (hidden)
//         FaceLine_*      frames around the parts; line 0 shown
//         PreviewCamera   films the face for the previews 0 and 1 (switched off)
//     ReferenceFace       the target face on its own layer, ExampleBlendShapeController,
//                         PreviewMaker
//       ReferenceCamera   renders it into the reference texture (switched off)

#include <memory>
#include <string>

#include "engine/core/Template.h"

struct CharacterModel;
class LazyCharacterModel;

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

    // A template `name` that builds the character from `model`; every instance shares its
    // meshes and owns copies of the materials it recolours.
    static engine::Template Make(std::shared_ptr<const CharacterModel> model,
                                 std::string name = Name);
    // The same from a model read on the first instantiation and kept for later ones; that
    // instantiation throws the read's AssetError (and the next one reads again).
    static engine::Template Make(std::shared_ptr<LazyCharacterModel> model,
                                 std::string name = Name);
    // Weight units per pixel so that a drag of FullDragScreenShare of `screenWidth` pixels
    // (ReferenceWidth when 0) moves a weight from 0 to 100.
    static float Sensitivity(int screenWidth);
};
