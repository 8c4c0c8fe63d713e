// Menus: the conveyor shows three pop-ups one after another (each close opens the next, then
// its end callback runs), and a tab panel shows one page per tab button.
//
// GUIManager finds menus by type among those listed when it wakes, so each pop-up is a type of
// its own; the conveyor queues them by type.

#include <string>

#include "content/uikit/UiFactory.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/ui/menus/GUIConveyor.h"
#include "src/ui/menus/GUIManager.h"
#include "src/ui/menus/TabPanel.h"
#include "src/ui/menus/UIMenu.h"

namespace {

using engine::Delegate;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};

class PopUp : public Menus::UIMenu {
public:
    void CloseSelf() { Menus::GUIManager::Close(this); }
};
class WelcomePopUp : public PopUp {};
class RewardPopUp : public PopUp {};
class NewsPopUp : public PopUp {};

template <class T>
T& BuildPopUp(engine::Transform& canvas, const char* title) {
    engine::RectTransform& menu = UiFactory::HiddenStretch(title, canvas);
    UiFactory::AddImage(menu, {0.f, 0.f, 0.f, 0.45f}, {}, true);  // dims and blocks what is under
    auto& popUp = menu.GetGameObject().AddComponent<T>();
    engine::RectTransform& box = UiFactory::Element("Box", menu.GetTransform(), kCentre, kCentre,
                                                    {0.f, 0.f}, {480.f, 320.f});
    UiFactory::AddImage(box, UiPalette::Panel, {}, true);
    examples::Label(box.GetTransform(), "Title", {0.f, 70.f}, title, UiPalette::HeadingSize);
    examples::Button(box.GetTransform(), std::string(title) + "Close", {0.f, -80.f}, "Close",
                     UiPalette::Positive, {240.f, 90.f})
        .OnClick() += Delegate<void()>::Bind<&PopUp::CloseSelf>(&popUp);
    return popUp;
}

// Starts the conveyor with the three pop-ups; the label says when the last one closed.
class PopUpQueue : public engine::Component {
public:
    engine::Ref<engine::TextLabel> status;

    void Show() {
        status->SetText("Conveyor: showing");
        Menus::GUIConveyor::Instance()
            ->StartConveyor([label = status] {
                if (label) {
                    label->SetText("Conveyor: done");
                }
            })
            .AddMenu<WelcomePopUp>()
            .AddMenu<RewardPopUp>()
            .AddMenu<NewsPopUp>();
    }

protected:
    void Start() override { Show(); }
};

void BuildTabs(engine::Transform& canvas) {
    engine::RectTransform& panel =
        UiFactory::Element("TabPanel", canvas, kCentre, kCentre, {0.f, 150.f}, {600.f, 300.f});
    UiFactory::AddImage(panel, UiPalette::Panel);
    engine::RectTransform& tabs = UiFactory::Element("Tabs", panel.GetTransform(), {0.5f, 1.f},
                                                     {0.5f, 1.f}, {0.f, -10.f}, {580.f, 80.f});
    engine::RectTransform& pages = UiFactory::Element("Pages", panel.GetTransform(), kCentre,
                                                      kCentre, {0.f, -40.f}, {580.f, 180.f});
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        examples::Button(tabs.GetTransform(), "Tab" + number,
                         {-190.f + 190.f * static_cast<float>(i), 0.f}, "Tab " + number,
                         UiPalette::Neutral, {180.f, 76.f});
        engine::RectTransform& page =
            i == 0 ? UiFactory::Stretch("Page" + number, pages.GetTransform())
                   : UiFactory::HiddenStretch("Page" + number, pages.GetTransform());
        examples::Label(page.GetTransform(), "Text", {0.f, 0.f}, "Page " + number);
    }
    auto& tabPanel = panel.GetGameObject().AddComponent<Menus::TabPanel>();
    tabPanel.SetTabButtonsParent(&tabs.GetTransform());
    tabPanel.SetTabPagesParent(&pages.GetTransform());
}

void Build() {
    engine::Transform& canvas = examples::MakeBackdropCanvas();
    examples::Label(canvas, "Title", {0.f, 500.f}, "Menus", UiPalette::HeadingSize);
    BuildTabs(canvas);
    auto& queue = engine::GameObject::Create("PopUpQueue").AddComponent<PopUpQueue>();
    queue.status = &examples::Label(canvas, "Status", {0.f, -250.f}, "");
    examples::Button(canvas, "Again", {0.f, -380.f}, "Pop-ups again", UiPalette::Accent)
        .OnClick() += Delegate<void()>::Bind<&PopUpQueue::Show>(&queue);

    // The manager lists the pop-ups before it wakes: made inactive, woken once filled.
    engine::GameObject& object = engine::GameObject::Create("GUIManager");
    object.SetActive(false);
    object.AddComponent<Menus::GUIManager>().PrebakeCashedListUI() = {
        &BuildPopUp<WelcomePopUp>(canvas, "Welcome"), &BuildPopUp<RewardPopUp>(canvas, "Reward"),
        &BuildPopUp<NewsPopUp>(canvas, "News")};
    object.AddComponent<Menus::GUIConveyor>();
    object.SetActive(true);
}

}  // namespace

FACESCULPT_EXAMPLE(MenusExample, "menus", Build);
