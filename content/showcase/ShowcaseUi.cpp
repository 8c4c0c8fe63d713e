// The showcase's canvas (720 x 1280 reference units): the report line and the frame rate at
// the top, the tool buttons down the right, the tab panel at the left, the joystick at the
// bottom left, the aim and turn pads at the bottom right, the pop-ups in the middle and the
// screen-edge arrows under everything.

#include <string>

#include "content/showcase/ShowcaseActions.h"
#include "content/showcase/ShowcaseParts.h"
#include "content/showcase/ShowcasePopUp.h"
#include "content/showcase/ShowcaseStatus.h"
#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/console/Console.h"
#include "src/extras/FrameRateCounter.h"
#include "src/input/Arrow.h"
#include "src/input/EnemyArrow.h"
#include "src/input/RaycastAimInput.h"
#include "src/input/Trajectory.h"
#include "src/input/ViewportDragInput.h"
#include "src/ragdoll/RigidbodyCharacterMover.h"
#include "src/ui/menus/GUIConveyor.h"
#include "src/ui/menus/GUIManager.h"
#include "src/ui/menus/TabPanel.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

// Anchors as fractions of the parent, with y pointing up. Offsets into the screen are therefore
// negative from the top and right edges and positive from the bottom and left ones.
constexpr Vector2 kTopLeft{0.f, 1.f};
constexpr Vector2 kTopRight{1.f, 1.f};
constexpr Vector2 kTop{0.5f, 1.f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottomLeft{0.f, 0.f};
constexpr Vector2 kBottomRight{1.f, 0.f};
constexpr Vector2 kButtonSize{170.f, 64.f};

engine::FontRef Font() {
    return UiPalette::DefaultFont();
}

// Puts the label on a stretched child named "Caption", so the image, button or pad component stays
// alone on the object of `rect`. The label is returned for callers that change its text later.
engine::TextLabel& Caption(RectTransform& rect, std::string_view text, float size,
                           Color color = UiPalette::LightText) {
    return UiFactory::AddLabel(UiFactory::Stretch("Caption", rect.GetTransform()), text, Font(),
                               size, color);
}

// Makes a pressable image with a caption and returns the button without any listener; the caller
// adds its own to OnClick or hands the button on, as BuildConsole does. `anchor` is passed to
// Element twice, so `position` is measured from that point of the parent to the same point of the
// button.
engine::Button& AddButton(Transform& parent, std::string name, std::string_view caption,
                          Vector2 anchor, Vector2 position, Vector2 size, Color color) {
    RectTransform& rect =
        UiFactory::Element(std::move(name), parent, anchor, anchor, position, size);
    UiFactory::AddImage(rect, color, {}, true);
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    Caption(rect, caption, UiPalette::SmallSize);
    return button;
}

// A flat panel that takes presses (the pads of the guns).
RectTransform& Pad(Transform& parent, const char* name, std::string_view caption, Vector2 position,
                   Color color) {
    RectTransform& rect =
        UiFactory::Element(name, parent, kBottomRight, kBottomRight, position, {210.f, 150.f});
    UiFactory::AddImage(rect, color, {}, true);
    Caption(rect, caption, UiPalette::SmallSize);
    return rect;
}

// Builds the two labels at the top with empty text: ShowcaseStatus writes the first in its Update,
// FrameRateCounter owns the second. The report line ends 20 + 56 = 76 units below the top edge,
// and the frame rate starts at 86, which leaves a gap of 10.
void BuildReportLine(Transform& canvas, ShowcaseStatus& status) {
    RectTransform& line =
        UiFactory::Element("Report", canvas, kTop, kTop, {0.f, -20.f}, {680.f, 56.f});
    UiFactory::AddImage(line, UiPalette::Panel);
    status.SetLabel(&Caption(line, "", UiPalette::SmallSize, UiPalette::Text));
    RectTransform& fps =
        UiFactory::Element("FrameRate", canvas, kTopLeft, kTopLeft, {20.f, -86.f}, {150.f, 44.f});
    UiFactory::AddImage(fps, {0.f, 0.f, 0.f, 0.45f});
    fps.GetGameObject().AddComponent<FrameRateCounter>().SetLabel(
        &Caption(fps, "", UiPalette::SmallSize));
}

// Adds ShowcaseActions to the canvas object and connects the four buttons to it. The delegates
// hold the address of that component, which lives as long as the canvas they are on. `tools` must
// already carry the arc and the thrown object, because they are read out here once.
void BuildToolButtons(Transform& canvas, const ShowcaseTools& tools, ShowcaseStatus& status) {
    auto& actions = canvas.GetGameObject().AddComponent<ShowcaseActions>();
    actions.SetStatus(&status);
    actions.SetArc(tools.arc.Get(), tools.thrown.Get());
    struct Entry {
        const char* name;
        const char* caption;
        engine::Delegate<void()> click;
        Color color;
    };
    using Click = engine::Delegate<void()>;
    // One row per button, from top to bottom. BuildConsole counts on there being four rows when it
    // places its own button below them.
    const Entry entries[] = {
        {"PatternButton", "Pattern", Click::Bind<&ShowcaseActions::NextPattern>(&actions),
         UiPalette::Accent},
        {"SpreadButton", "Spread", Click::Bind<&ShowcaseActions::NextPatternSpread>(&actions),
         UiPalette::Accent},
        {"ThrowButton", "Throw", Click::Bind<&ShowcaseActions::Throw>(&actions),
         UiPalette::Positive},
        {"PopUpsButton", "Pop-ups", Click::Bind<&ShowcaseActions::QueuePopUps>(&actions),
         UiPalette::Positive},
    };
    float y = -96.f;
    for (const Entry& entry : entries) {
        AddButton(canvas, entry.name, entry.caption, kTopRight, {-20.f, y}, kButtonSize,
                  entry.color)
            .OnClick() += entry.click;
        // One button height plus a gap of 12, a step of 76: the buttons start at -96, -172, -248
        // and -324.
        y -= kButtonSize.y + 12.f;
    }
}

void BuildConsole(Transform& canvas) {
    // Takes the fifth slot of the column made by BuildToolButtons: -96 - 4 * (64 + 12) = -400. The
    // 4 is the number of entries there, so adding or removing one means changing it here too.
    engine::Button& button =
        AddButton(canvas, "ConsoleButton", "Console", kTopRight,
                  {-20.f, -96.f - 4.f * (kButtonSize.y + 12.f)}, kButtonSize, UiPalette::Neutral);
    auto& console = engine::GameObject::Create("Console").AddComponent<Console>();
    console.SetUiButton(&button);
    console.SetShakeToOpen(false);
}

// Builds a strip of tab buttons above an area of pages that lie on top of each other, then hands
// both parents to TabPanel. The panel starts at -150, 20 units below the frame rate box, which
// ends at -86 - 44 = -130.
void BuildTabPanel(Transform& canvas) {
    RectTransform& panel =
        UiFactory::Element("TabPanel", canvas, kTopLeft, kTopLeft, {20.f, -150.f}, {300.f, 200.f});
    UiFactory::AddImage(panel, UiPalette::Panel);
    RectTransform& tabs =
        UiFactory::Element("Tabs", panel.GetTransform(), kTop, kTop, {0.f, -10.f}, {280.f, 56.f});
    RectTransform& pages = UiFactory::Element("Pages", panel.GetTransform(), {0.5f, 0.f},
                                              {0.5f, 0.f}, {0.f, 10.f}, {280.f, 120.f});
    const char* texts[] = {"Bots walk the nav mesh", "Drag boxes and things",
                           "Aim, turn and throw"};
    for (int i = 0; i < 3; ++i) {
        AddButton(tabs.GetTransform(), "Tab" + std::to_string(i + 1), std::to_string(i + 1),
                  {0.f, 0.5f}, {46.f + 94.f * static_cast<float>(i), 0.f}, {86.f, 52.f},
                  UiPalette::Neutral);
        const std::string name = "Page" + std::to_string(i + 1);
        // The pages share the same area, so just the first starts visible; otherwise the three
        // captions would be drawn over each other.
        RectTransform& page = i == 0 ? UiFactory::Stretch(name, pages.GetTransform())
                                     : UiFactory::HiddenStretch(name, pages.GetTransform());
        Caption(page, texts[i], UiPalette::SmallSize * 0.8f, UiPalette::Text);
    }
    // TabPanel is given the two parents and no pairs of button and page. The loop above therefore
    // adds the tab and the page of one number together, which keeps both lists of children in the
    // same order.
    auto& tabPanel = panel.GetGameObject().AddComponent<Menus::TabPanel>();
    tabPanel.SetTabButtonsParent(&tabs.GetTransform());
    tabPanel.SetTabPagesParent(&pages.GetTransform());
}

// Builds one hidden pop-up with a title and a close button. Each N makes ShowcasePopUp a distinct
// component type, and the number also goes into the object names, so "CloseButton2" can be found
// on its own. The caption says "of 3", which has to match the number of pop-ups BuildMenus
// creates.
template <int N>
ShowcasePopUp<N>& BuildPopUp(Transform& canvas) {
    RectTransform& menu = UiFactory::HiddenStretch("PopUp" + std::to_string(N), canvas);
    auto& popUp = menu.GetGameObject().AddComponent<ShowcasePopUp<N>>();
    RectTransform& box = UiFactory::Element("Box", menu.GetTransform(), kCentre, kCentre,
                                            {0.f, 0.f}, {440.f, 280.f});
    UiFactory::AddImage(box, UiPalette::Panel, {}, true);
    UiFactory::AddLabel(
        UiFactory::Element("Title", box.GetTransform(), kTop, kTop, {0.f, -30.f}, {400.f, 70.f}),
        "Pop-up " + std::to_string(N) + " of 3", Font(), UiPalette::HeadingSize, UiPalette::Text);
    // Bound to the pop-up of the same N, so each button closes the one it sits in.
    AddButton(box.GetTransform(), "CloseButton" + std::to_string(N), "Close", {0.5f, 0.f},
              {0.f, 60.f}, {200.f, 70.f}, UiPalette::Accent)
        .OnClick() += engine::Delegate<void()>::Bind<&ShowcasePopUp<N>::CloseSelf>(&popUp);
    return popUp;
}

// Builds the pop-ups first, because the manager's list needs their addresses, and then the manager
// and conveyor that show them.
void BuildMenus(Transform& canvas, ShowcaseStatus& status) {
    auto& first = BuildPopUp<1>(canvas);
    auto& second = BuildPopUp<2>(canvas);
    auto& third = BuildPopUp<3>(canvas);
    engine::GameObject& object = engine::GameObject::Create("GUIManager");
    // Switched off before the components are added, so that they do not wake yet. Switching the
    // object on below wakes the manager when its list is already filled; adding it to an active
    // object would wake it with an empty list.
    object.SetActive(false);
    auto& manager = object.AddComponent<Menus::GUIManager>();
    manager.PrebakeCashedListUI() = {&first, &second, &third};
    object.AddComponent<Menus::GUIConveyor>();
    object.SetActive(true);
    Menus::GUIManager::OnOpenMenuHandler() +=
        engine::Delegate<void(Menus::IUIMenu*)>::Bind<&ShowcaseStatus::OnMenuOpened>(&status);
}

// The arrow: a bar with a round head at its +x end (Arrow turns it from +x).
engine::Template ArrowTemplate() {
    // The lambda captures nothing, so the template can make arrows long after this function has
    // returned.
    return engine::Template("Arrow", []() -> engine::GameObject& {
        RectTransform& arrow = RectTransform::CreateObject("Arrow");
        arrow.SetSizeDelta({56.f, 16.f});
        engine::Image& image = UiFactory::AddImage(arrow, Color::White());
        // Anchored at the middle of the bar's right edge and centred there, so half of the 30 unit
        // circle reaches past the end of the 56 unit bar.
        RectTransform& head = UiFactory::Element("Head", arrow.GetTransform(), {1.f, 0.5f}, kCentre,
                                                 {0.f, 0.f}, {30.f, 30.f});
        UiFactory::AddImage(head, Color::White(), UiPalette::CircleOnSprite());
        arrow.GetGameObject().AddComponent<Arrow>().image = &image;
        return arrow.GetGameObject();
    });
}

// Builds the joystick and the two gun pads and connects them. tools.mover is used directly, so
// BuildPlayer must have run before.
void BuildControls(Transform& canvas, const ShowcaseTools& tools, ShowcaseStatus& status,
                   ShowcaseUi& ui) {
    engine::FixedJoystick& joystick =
        engine::FixedJoystick::CreateObject("Joystick", &canvas, {220.f, 220.f});
    joystick.GetGameObject().SetTag("Joystick");
    auto& rect = *joystick.GetGameObject().GetComponent<RectTransform>();
    rect.SetAnchors(kBottomLeft, kBottomLeft);
    rect.SetAnchoredPosition({150.f, 150.f});
    joystick.GetGameObject().GetComponent<engine::Image>()->SetColor({0.f, 0.f, 0.f, 0.3f});
    ui.joystick = &joystick;
    // The mover gets a delegate to the joystick's Direction instead of a value, so it can ask for
    // the current direction whenever it needs it.
    tools.mover->SetDirectionSource(
        engine::Delegate<Vector2()>::Bind<&engine::FixedJoystick::Direction>(&joystick));

    // The pad has the colour of the AimGun barrel, as the turn pad below has that of the TurnGun,
    // which shows the user what belongs together. The pads stack from the bottom: turn covers 20
    // to 170, and aim starts at 190.
    auto& aim = Pad(canvas, "AimPad", "Aim", {-20.f, 190.f}, {0.9f, 0.25f, 0.45f, 0.55f})
                    .GetGameObject()
                    .AddComponent<RaycastAimInput>();
    // A mask has one bit per layer, so the layer number is shifted into place: layer 3, for
    // example, would give 8. With just the ground's bit set, aiming ignores the boxes and things
    // on other layers.
    aim.aimLayerMask = 1 << ShowcaseLayers::Ground;
    aim.OnAim +=
        engine::Delegate<void(engine::Quaternion, engine::Vector3)>::Bind<&ShowcaseStatus::OnAim>(
            &status);
    auto& turn = Pad(canvas, "TurnPad", "Turn", {-20.f, 20.f}, {0.25f, 0.55f, 0.9f, 0.55f})
                     .GetGameObject()
                     .AddComponent<ViewportDragInput>();
    turn.OnDragPointer +=
        engine::Delegate<void(Vector2, Vector2)>::Bind<&ShowcaseStatus::OnTurn>(&status);
}

}  // namespace

// Builds the whole canvas under one root and returns the joystick and the arrows for the caller to
// connect. BuildShowcaseTools must have run, since the buttons and controls use the arc, the
// thrown object and the mover from `tools`. The order of the calls is also the draw order, as
// later children are drawn over earlier ones.
ShowcaseUi BuildShowcaseUi(ShowcaseStatus& status, const ShowcaseTools& tools) {
    RectTransform& root = RectTransform::CreateObject("ShowcaseCanvas");
    root.GetGameObject().AddComponent<engine::CanvasScaler>().SetReferenceResolution(
        UiPalette::ReferenceResolution);
    root.GetGameObject().AddComponent<engine::Canvas>();
    Transform& canvas = root.GetTransform();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();

    ShowcaseUi ui;
    // The first child of the canvas, so the arrows stay under every other element.
    RectTransform& arrows = UiFactory::Stretch("Arrows", canvas);
    auto& enemyArrows = arrows.GetGameObject().AddComponent<EnemyArrow>();
    enemyArrows.arrowTemplate = ArrowTemplate();
    // Makes room up front for one arrow per bot, 12 in all.
    arrows.GetTransform().ReserveChildren(ShowcaseScene::BotCount);
    ui.arrows = &enemyArrows;

    BuildReportLine(canvas, status);
    BuildToolButtons(canvas, tools, status);
    BuildConsole(canvas);
    BuildTabPanel(canvas);
    BuildControls(canvas, tools, status, ui);
    // Last, so that an open pop-up covers the buttons, the pads and the joystick.
    BuildMenus(canvas, status);
    return ui;
}
