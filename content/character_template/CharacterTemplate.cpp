/*
 * Assembles a character's object tree from a loaded model and wires its components to each other.
 * Both Make overloads only wrap Build in a template, so the work runs at each instantiation; they
 * differ in when the model is obtained. Build puts the controllers on the root, then adds the
 * body, the face and what hangs from it, and last the reference face, because the controllers are
 * wired with objects created further down. Along the way the references gather in one
 * CharacterRigParts, which feeds the controllers and is finally moved into the CharacterRig.
 * Meshes and most materials are shared with the model; only the outline material is copied for
 * each instance.
 */
#include "content/character_template/CharacterTemplate.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/character/CharacterLayout.h"
#include "content/character/CharacterModel.h"
#include "content/character/LazyCharacterModel.h"
#include "content/character_template/BlendShapeMirror.h"
#include "content/character_template/CharacterRig.h"
#include "content/character_template/CharacterSprites.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/math/Gradient.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Render.h"
#include "src/framework/EventManager.h"
#include "src/sculpting/BlendInteraction.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/sculpting/BlendShapeFaceAnimator.h"
#include "src/sculpting/EdgesController.h"
#include "src/sculpting/ExampleBlendShapeController.h"
#include "src/sculpting/FacePartSlots.h"
#include "src/sculpting/InputController.h"
#include "src/sculpting/OutlineBlandeShapeChanger.h"
#include "src/staging/PreviewMaker.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

constexpr int kPreviewSize = 256;
constexpr float kPreviewFieldOfView = 40.f;
// At a 40 degree angle and 0.6 units away, the view spans about 0.44 units (2 * 0.6 * tan 20°), so
// this distance and the field of view have to be changed together to keep the framing.
constexpr float kPreviewDistance = 0.6f;  // in front of the face, as the preview camera sees it
// Far below the stage, where no other camera looks.
constexpr engine::Vector3 kReferenceFacePosition{0.f, -20.f, 0.f};
constexpr engine::Color kPreviewBackground{0.93f, 0.9f, 0.86f, 1.f};

// Applies position and rotation but leaves out placement.scale, since its meaning depends on the
// caller: BuildZone takes it as the collider's size, BuildFaceLine as the frame's scale. Children
// of a zone therefore live in unscaled space, those of a face line in scaled space.
GameObject& Place(const NamedPlacement& placement, Transform* parent) {
    GameObject& object = GameObject::Create(placement.name, parent);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(placement.position);
    transform.SetLocalRotation(placement.rotation);
    return object;
}

// The list holds pointers, so the caller decides whether materials are shared: the face and the
// reference face pass the model's own. The mesh reader yields one material per sub-mesh, and the
// list should keep that length and order.
engine::SkinnedMeshRenderer& AddSkinnedMesh(GameObject& object, const CharacterMesh& mesh,
                                            MaterialList materials) {
    auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.SetSharedMesh(mesh.mesh);
    renderer.SetMaterials(std::move(materials));
    return renderer;
}

// Gives an instance its own material, so recolouring it leaves the model's material and other
// characters alone. The pointer is dereferenced unchecked; BuildOutline rules out null before
// calling.
std::shared_ptr<engine::Material> Copy(const std::shared_ptr<engine::Material>& material) {
    return std::make_shared<engine::Material>(*material);
}

// The slider's colour by match: red far off, yellow halfway, green when nearly done.
engine::Gradient MatchColors() {
    return engine::Gradient({{engine::Color{0.9f, 0.25f, 0.2f, 1.f}, 0.f},
                             {engine::Color{0.98f, 0.8f, 0.2f, 1.f}, 0.6f},
                             {engine::Color{0.3f, 0.85f, 0.35f, 1.f}, 0.9f}},
                            {});
}

// A camera that films `subject` from kPreviewDistance in front (the face looks along -z),
// switched off until a preview is made.
engine::Camera& AddPreviewCamera(const char* name, Transform& subject, int cullingMask) {
    GameObject& object = GameObject::Create(name, &subject);
    object.GetTransform().SetLocalPosition({0.f, 0.f, -kPreviewDistance});
    // The camera takes its subject's layer at this moment, so a subject that needs a special layer
    // must have it set before this function is called.
    object.SetLayer(subject.GetGameObject().Layer());
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(kPreviewFieldOfView);
    camera.SetNearClipPlane(0.05f);
    // The reference face stands 20 units below the root, well beyond this 5 unit range, so
    // distance separates the two faces in addition to the culling masks.
    camera.SetFarClipPlane(5.f);
    camera.SetBackgroundColor(kPreviewBackground);
    camera.SetCullingMask(cullingMask);
    object.SetActive(false);
    return camera;
}

engine::SpriteRenderer& AddSprite(GameObject& object, std::shared_ptr<engine::Sprite> sprite) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    return renderer;
}

Ref<BlendInteraction> BuildZone(const NamedPlacement& placement, Transform& face) {
    GameObject& zone = Place(placement, &face);
    zone.AddComponent<engine::BoxCollider>().SetSize(placement.scale);
    auto& interaction = zone.AddComponent<BlendInteraction>();
    interaction.SetIndex(placement.index);
    // The done mark sits on the front of the zone's box, half as large as its smaller side,
    // so the finished part stays in sight.
    GameObject& mark = GameObject::Create("DoneMark", &zone.GetTransform());
    // For a zone of 0.2 x 0.1 x 0.1 the mark is 0.05 wide and high and sits at z = -0.05, on the
    // box's front face. These are plain face units because the zone itself has no scale.
    const float side = 0.5f * std::min(placement.scale.x, placement.scale.y);
    mark.GetTransform().SetLocalPosition({0.f, 0.f, -placement.scale.z * 0.5f});
    mark.GetTransform().SetLocalScale({side, side, 1.f});
    interaction.SetImage(&AddSprite(mark, CharacterSprites::DoneMark()));
    mark.SetActive(false);
    return &interaction;
}

Ref<GameObject> BuildFaceLine(const NamedPlacement& placement, Transform& face) {
    GameObject& line = Place(placement, &face);
    line.GetTransform().SetLocalScale({placement.scale.x, placement.scale.y, 1.f});
    AddSprite(line, CharacterSprites::FaceLineFrame());
    if (CharacterLayout::HeadsPair(CharacterLayout::ZoneParts.at(placement.index))) {
        // The twin's frame, at the mirrored x, in the line's scaled space.
        GameObject& twin = GameObject::Create("Twin", &line.GetTransform());
        // The offset is divided by the line's x scale because that scale multiplies it again. With
        // x = 0.1 and a scale of 0.05 it is -4 in local space, hence -0.2 in the face's space,
        // which takes the twin from 0.1 to -0.1. This needs a non-zero x scale and a line that is
        // not turned away from the face's x axis.
        twin.GetTransform().SetLocalPosition(
            {-2.f * placement.position.x / placement.scale.x, 0.f, 0.f});
        AddSprite(twin, CharacterSprites::FaceLineFrame());
    }
    // The first part is selected without a tap: its line shows from the start.
    line.SetActive(placement.index == 0);
    return &line;
}

// The outline starts on part 0, takes the slider's colour, follows the selected zone
// and goes away with the final camera move.
void BuildOutline(const CharacterModel& model, GameObject& outlineObject,
                  engine::SkinnedMeshRenderer& face,
                  const std::vector<Ref<BlendInteraction>>& zones, CharacterRigParts& parts) {
    const std::shared_ptr<engine::Material> spriteMask = model.FindMaterial("SpriteMask");
    const std::shared_ptr<engine::Material> outline = model.FindMaterial("Outline");
    if (!spriteMask || !outline) {
        throw std::invalid_argument(model.file +
                                    ": the outline needs the materials 'SpriteMask' and 'Outline'");
    }
    // Every slot starts with the same shared mask material; the outline materials are handed to
    // the changer separately below.
    MaterialList slots(model.faceOutline.materials.size(), spriteMask);
    engine::SkinnedMeshRenderer& mesh = AddSkinnedMesh(outlineObject, model.faceOutline, slots);
    parts.faceOutline = &mesh;

    auto& changer = outlineObject.AddComponent<OutlineBlandeShapeChanger>();
    changer.SetSkinnedMesh(&mesh);
    changer.SetSpriteMaskMaterial(spriteMask);
    MaterialList partOutlines;
    // One copy per face part, so each part's outline can have a colour of its own.
    for (int i = 0; i < FacePartSlots::FacePartCount; ++i) {
        partOutlines.push_back(Copy(outline));
    }
    changer.SetOutlineFacePartsMaterials(std::move(partOutlines));
    changer.ChangeCurrentOutlineBlendShapeOn(0);
    // `zones` is the caller's parts.zones, the same object that `parts` refers to. Nothing in this
    // function may add to or remove from that vector, or this loop would run over invalid
    // elements.
    for (const Ref<BlendInteraction>& zone : zones) {
        zone->OnInteract().Add(
            engine::CallbackList<int>::Callback::Bind<
                &OutlineBlandeShapeChanger::ChangeCurrentOutlineBlendShapeOn>(&changer));
    }
    EventManager::OnSliderValueChange().Add(
        engine::CallbackList<float, engine::Color>::Callback::Bind<
            &OutlineBlandeShapeChanger::ChangeColor>(&changer));
    // This event carries no argument while the changer's method needs a part, so a small function
    // supplies NoOutline instead of the method being bound directly as above.
    EventManager::OnFinalMoveCam().Subscribe(
        GlobalEvent<>::Callback::Owned(changer,
                                       [target = Ref<OutlineBlandeShapeChanger>(&changer)] {
                                           target->ChangeCurrentOutlineBlendShapeOn(
                                               OutlineBlandeShapeChanger::NoOutline);
                                       }),
        0);

    auto& mirror = outlineObject.AddComponent<BlendShapeMirror>();
    mirror.SetSource(&face);
    mirror.SetTarget(&mesh);
}

// The target face: the same mesh on its own layer, filmed into the reference texture.
void BuildReferenceFace(const CharacterModel& model, GameObject& root, CharacterRigParts& parts) {
    GameObject& object = GameObject::Create("ReferenceFace", &root.GetTransform());
    // Must come before AddPreviewCamera, which copies the layer. The camera's mask, 1 << 8, then
    // lets through this layer alone.
    object.SetLayer(CharacterTemplate::ReferenceLayer);
    object.GetTransform().SetLocalPosition(kReferenceFacePosition);
    engine::SkinnedMeshRenderer& mesh = AddSkinnedMesh(object, model.face, model.face.materials);

    engine::Camera& camera = AddPreviewCamera("ReferenceCamera", object.GetTransform(),
                                              1 << CharacterTemplate::ReferenceLayer);
    parts.referenceTexture = std::make_shared<engine::RenderTexture>(
        kPreviewSize, kPreviewSize, 24, CharacterTemplate::ReferenceTextureName);
    // This PreviewMaker is given no textures of its own, unlike the one on the root: the picture's
    // destination is set on the camera, and the rig keeps the same texture for whoever displays
    // it.
    camera.SetTargetTexture(parts.referenceTexture);
    parts.referenceCamera = &camera;

    auto& preview = object.AddComponent<PreviewMaker>();
    preview.SetCamera(&camera);
    auto& example = object.AddComponent<ExampleBlendShapeController>();
    example.SetSkinnedMesh(&mesh);
    example.SetPreviewMaker(&preview);
    parts.referenceFace = &example;
}

GameObject& Build(const CharacterModel& model, const std::string& name) {
    CharacterRigParts parts;
    GameObject& root = GameObject::Create(name);
    // The references taken here are used again at the end of the function, after many more
    // components and objects were added, so the code relies on components staying at their
    // address.
    auto& animator = root.AddComponent<engine::Animator>();
    root.AddComponent<InputController>();
    auto& faceAnimator = root.AddComponent<BlendShapeFaceAnimator>();
    auto& edges = root.AddComponent<EdgesController>();
    auto& previewMaker = root.AddComponent<PreviewMaker>();
    auto& controller = root.AddComponent<BlendShapeController>();
    parts.controller = &controller;

    GameObject& body = Place(model.body.placement, &root.GetTransform());
    body.AddComponent<engine::MeshFilter>().SetSharedMesh(model.body.mesh);
    body.AddComponent<engine::MeshRenderer>().SetMaterials(model.body.materials);

    GameObject& faceObject = Place(model.face.placement, &body.GetTransform());
    engine::SkinnedMeshRenderer& face =
        AddSkinnedMesh(faceObject, model.face, model.face.materials);
    parts.face = &face;
    Transform& faceTransform = faceObject.GetTransform();
    // Created here but filled only after the zones exist, because BuildOutline subscribes to each
    // zone's OnInteract.
    GameObject& outlineObject = Place(model.faceOutline.placement, &faceTransform);

    for (const NamedPlacement& zone : model.zones) {
        parts.zones.push_back(BuildZone(zone, faceTransform));
    }
    for (const NamedPlacement& line : model.faceLines) {
        parts.faceLines.push_back(BuildFaceLine(line, faceTransform));
    }
    BuildOutline(model, outlineObject, face, parts.zones, parts);

    // The inverted mask shows every layer except the reference layer, the exact opposite of the
    // reference camera's.
    engine::Camera& previewCamera =
        AddPreviewCamera("PreviewCamera", faceTransform, ~(1 << CharacterTemplate::ReferenceLayer));
    previewMaker.SetCamera(&previewCamera);
    previewMaker.SetRenderTextures(
        {std::make_shared<engine::RenderTexture>(kPreviewSize, kPreviewSize, 24, "FacePreview0"),
         std::make_shared<engine::RenderTexture>(kPreviewSize, kPreviewSize, 24, "FacePreview1")});
    BuildReferenceFace(model, root, parts);

    faceAnimator.SetSkinnedMesh(&face);
    edges.SetBlends(parts.zones);
    // The screen width is read once per build, so a later change of screen size does not alter the
    // sensitivity set here.
    controller.SetSensitive(
        CharacterTemplate::Sensitivity(engine::World::Current().GetInput().ScreenWidth()));
    controller.SetOutlineColor(MatchColors());
    controller.SetSkinnedMesh(&face);
    controller.SetEdgesController(&edges);
    controller.SetInteractionZones(parts.zones);
    controller.SetExampleBlendShapeController(parts.referenceFace);
    controller.SetBody(&body.GetTransform());
    controller.SetPreviewMaker(&previewMaker);
    controller.SetAnimator(&animator);
    controller.SetFaceLine(parts.faceLines);

    // Has to stay last: the move empties the zone and face line lists and the references that the
    // setters above still read.
    root.AddComponent<CharacterRig>().SetParts(std::move(parts));
    return root;
}

}  // namespace

engine::Template CharacterTemplate::Make(std::shared_ptr<const CharacterModel> model,
                                         std::string name) {
    // `name` is copied both into the template and into the function, never moved, so the order in
    // which the arguments are evaluated does not matter. The captured pointer keeps the model
    // alive as long as the function exists; it must not be null, since Build receives *model.
    return engine::Template(
        name, [model = std::move(model), name]() -> GameObject& { return Build(*model, name); });
}

engine::Template CharacterTemplate::Make(std::shared_ptr<LazyCharacterModel> model,
                                         std::string name) {
    return engine::Template(name, [model = std::move(model), name]() -> GameObject& {
        // Get runs before any object is created, so a failed read leaves no half-built character
        // behind. The local pointer holds the model for the whole build.
        const std::shared_ptr<const CharacterModel> loaded = model->Get();
        return Build(*loaded, name);
    });
}

float CharacterTemplate::Sensitivity(int screenWidth) {
    const int width = screenWidth > 0 ? screenWidth : ReferenceWidth;
    // A width of 720 makes a full drag 240 pixels, about 0.417 weight units per pixel; at 1080 it
    // is 360 pixels and about 0.278. The fallback above also covers negative widths and keeps the
    // divisor from being zero.
    return 100.f / (FullDragScreenShare * static_cast<float>(width));
}
