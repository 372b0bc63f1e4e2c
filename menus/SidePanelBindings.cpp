/*
 * Tells the binding registry which names can be set or called on the side panels' components, and
 * how. Each registration ties a type name to setters and methods; most object properties also name
 * the component the object should carry, and the setter turns the object into a typed Ref.
 * RegisterSidePanelBindings is the entry and passes one registry through the groups for general
 * controls, settings, achievements and gifts. The setters only fill fields, and the behaviour
 * stays in the components.
 */
#include "menus/SidePanelBindings.h"

#include <string>
#include <vector>

#include "core/ui/toggles/UITabControlType2.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UIGrid.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UIPopupList.h"
#include "engine/ui/controls/UISlider.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/controls/UIToggle.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "localization/SceneTextTable.h"
#include "localization/UILocalizationElement.h"
#include "menus/SettingsMenuManager.h"
#include "menus/UIKMtoMIL.h"
#include "core/ui/toggles/ToggleOnOff.h"
#include "menus/GiftsController.h"
#include "menus/achievements/AchievementUI.h"
#include "menus/achievements/ZorvAchievementManager.h"

namespace vd {

namespace {

using engine::GameObject;
using Objects = std::vector<GameObject*>;
namespace ui = engine::ui;

// The object is dereferenced unchecked, so setters need a real object. The component asked for
// here is the field's type, which can differ from the name given to the registry.
template <typename C>
engine::Ref<C> On(GameObject* go) {
    return engine::Ref<C>(go->GetComponent<C>());
}

// Controls shared by several panels. The numbers beside a numeric property are its lower and upper
// bounds, as with the row ID, which ends at the last row of the menu table.
void RegisterKit(ui::BindingRegistry& registry) {
    registry.Type<ui::UIToggle>("UIToggle")
        .Property<int>("group", 0, 100, [](ui::UIToggle& t, int g) { t.group = g; })
        .Property<bool>("startsActive", [](ui::UIToggle& t, bool on) { t.startsActive = on; })
        .Property<GameObject*>("activeSprite", "UIWidget",
                               [](ui::UIToggle& t, GameObject* go) { t.activeSprite = On<ui::UIWidget>(go); });
    // Touch steps to the next item: the list itself is not drawn.
    registry.Type<ui::UIPopupList>("UIPopupList")
        .Property<GameObject*>("textLabel", "UILabel",
                               [](ui::UIPopupList& p, GameObject* go) { p.textLabel = On<ui::UILabel>(go); })
        .Method("SelectNext", [](ui::UIPopupList& p) {
            // Without items the remainder below would divide by zero.
            if (p.items.empty()) return;
            // Wraps at the end: with three items, index 2 gives 3 % 3 = 0.
            const int next = (p.selectedIndex() + 1) % static_cast<int>(p.items.size());
            // Leaves out the second argument, which SettingsMenuManager::ShowItem passes as false
            // when it only shows a stored item.
            p.SelectIndex(next);
        });
    registry.Type<ui::UIGrid>("UIGrid")
        .Property<float>("cellWidth", 0, 4096, [](ui::UIGrid& g, float w) { g.cellWidth = w; })
        .Property<float>("cellHeight", 0, 4096, [](ui::UIGrid& g, float h) { g.cellHeight = h; })
        .Property<int>("maxPerLine", 0, 100, [](ui::UIGrid& g, int n) { g.maxPerLine = n; })
        .Property<bool>("vertical", [](ui::UIGrid& g, bool v) {
            // One bool stands for the two arrangements: true is vertical, false is horizontal.
            g.arrangement = v ? ui::UIGrid::Arrangement::Vertical : ui::UIGrid::Arrangement::Horizontal;
        });
    // Tabs that show one panel at a time (the garage's upgrades, tuning and paint).
    using Tabs = UITabControlType2;
    registry.Type<Tabs>("UITabControlType2")
        .Property<Objects>("Widgets", "UIWidget",
                           [](Tabs& t, const Objects& v) {
                               // Emptied first, so setting the property again replaces the list
                               // and does not add to it.
                               t.Widgets.clear();
                               // The order of the objects is kept, so a widget's position in the
                               // property is its index in the list.
                               for (GameObject* go : v) t.Widgets.push_back(On<ui::UIWidget>(go));
                           })
        .Property<Objects>("Buttons", "UIButton",
                           [](Tabs& t, const Objects& v) {
                               // Replaced as a whole in the same way as Widgets.
                               t.Buttons.clear();
                               for (GameObject* go : v) t.Buttons.push_back(On<ui::UIButton>(go));
                           })
        .Method("OnButton1Clicked", [](Tabs& t) { t.OnButton1Clicked(); })
        .Method("OnButton2Clicked", [](Tabs& t) { t.OnButton2Clicked(); })
        .Method("OnButton3Clicked", [](Tabs& t) { t.OnButton3Clicked(); })
        .Method("OnButton4Clicked", [](Tabs& t) { t.OnButton4Clicked(); });
    // A popup's items from a row of the menu table ("A;B;C"); labels take their row by textRow.
    registry.Type<UILocalizationElement>("UILocalizationElement")
        .Property<int>("ID", 0, SceneTextTable::kMenuRowCount - 1, [](UILocalizationElement& e, int row) { e.ID = row; })
        .Property<GameObject*>("PopUpList", "UIPopupList",
                               [](UILocalizationElement& e, GameObject* go) { e.PopUpList = On<ui::UIPopupList>(go); });
}

// Fills the controls that SettingsMenuManager::HookControls later connects. Hooking skips a
// control that is still unset, so these properties must be set before the panel's Start runs, or
// that control reports no changes.
void RegisterSettings(ui::BindingRegistry& registry) {
    using S = SettingsMenuManager;
    auto b = registry.Type<S>("SettingsMenuManager");
    // Each row pairs a property name with a pointer to the field it fills, so one setter serves
    // them all. The member pointer is captured by value because the table lasts only as long as
    // the loop. The property names UISlider while the field is a UIProgressBar, so the component
    // is looked up by the latter type.
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, engine::Ref<ui::UIProgressBar> S::*>>{
             {"SoundFxLevelSlider", &S::SoundFxLevelSlider},
             {"MusicLevelSlider", &S::MusicLevelSlider},
             {"ControllerSensitivity", &S::ControllerSensitivity}})
        b.Property<GameObject*>(name, "UISlider",
                                [member](S& s, GameObject* go) { s.*member = On<ui::UIProgressBar>(go); });
    // A new toggle needs its field, a row here and a hook in HookControls; without the row its
    // field is not filled from a binding.
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, engine::Ref<ui::UIToggle> S::*>>{
             {"AutomaticTransmission", &S::AutomaticTransmission},
             {"AutomaticThrottle", &S::AutomaticThrottle},
             {"ShowBlood", &S::ShowBlood},
             {"ShowFPS", &S::ShowFPS},
             {"LeftSideTraffic", &S::LeftSideTraffic},
             {"MirrorsEnabled", &S::MirrorsEnabled},
             {"FloatingDashboardEnabled", &S::FloatingDashboardEnabled}})
        b.Property<GameObject*>(name, "UIToggle", [member](S& s, GameObject* go) { s.*member = On<ui::UIToggle>(go); });
    // These two popups are read by item number, so the order of their items must match what the
    // panel expects. The two methods at the end of the chain are the versions without arguments,
    // which take the item from the current popup.
    b.Property<GameObject*>("Units", "UIPopupList", [](S& s, GameObject* go) { s.Units = On<ui::UIPopupList>(go); })
        .Property<GameObject*>("ControllerMode", "UIPopupList",
                               [](S& s, GameObject* go) { s.ControllerMode = On<ui::UIPopupList>(go); })
        .Property<GameObject*>("LanguageSprite", "UISprite",
                               [](S& s, GameObject* go) { s.LanguageSprite = On<ui::UISprite>(go); })
        .Property<Objects>("ManualGearButtons", [](S& s, const Objects& v) {
            // Held as plain objects with no component lookup, because the panel only switches them
            // on and off. For Controllers, filled the same way, the order matters: position 0 to 5
            // is the controller mode that the preview stands for.
            s.ManualGearButtons.assign(v.begin(), v.end());
        })
        .Property<Objects>("Controllers", [](S& s, const Objects& v) { s.Controllers.assign(v.begin(), v.end()); })
        .Method("OnControllerTypeChanged", [](S& s) { s.OnControllerTypeChanged(); })
        .Method("OnUnitTypeChanged", [](S& s) { s.OnUnitTypeChanged(); });

    using K = UIKMtoMIL;
    // Only the label needs a component lookup; the two flags are copied as they are.
    registry.Type<K>("UIKMtoMIL")
        .Property<GameObject*>("label", "UILabel", [](K& k, GameObject* go) { k.label = On<ui::UILabel>(go); })
        .Property<bool>("isSpeed", [](K& k, bool v) { k.isSpeed = v; })
        .Property<bool>("changeOnEnable", [](K& k, bool v) { k.changeOnEnable = v; });
}

void RegisterAchievements(ui::BindingRegistry& registry) {
    using M = ZorvAchievementManager;
    // The plain and the doubled claim are separate methods, because a bound method here takes
    // nothing but the component.
    registry.Type<M>("ZorvAchievementManager")
        .Method("ClaimReward", [](M& m) { m.ClaimReward(); })
        .Method("ClaimRewardx2", [](M& m) { m.ClaimRewardx2(); });

    using U = AchievementUI;
    // The prefab and the ads item are kept as whole objects, while the grid is stored as its
    // component. The prefab's property names AchievementLayout, the row type registered below.
    registry.Type<U>("AchievementUI")
        .Property<GameObject*>("itemPrefab", "AchievementLayout", [](U& u, GameObject* go) { u.itemPrefab = go; })
        .Property<GameObject*>("iGrid", "UIGrid", [](U& u, GameObject* go) { u.iGrid = On<ui::UIGrid>(go); })
        .Property<GameObject*>("adsItem", [](U& u, GameObject* go) { u.adsItem = go; });

    using L = AchievementLayout;
    // The registration is kept in a variable so that the loops below can go on adding properties
    // to the same type.
    auto row = registry.Type<L>("AchievementLayout");
    // The string is the property's key and the pointer its target; the key "name" belongs to the
    // row's label, not to the loop variable of that name.
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, engine::Ref<ui::UILabel> L::*>>{
             {"name", &L::name}, {"description", &L::description}, {"reward", &L::reward}})
        row.Property<GameObject*>(name, "UILabel", [member](L& l, GameObject* go) { l.*member = On<ui::UILabel>(go); });
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, engine::Ref<ui::UISprite> L::*>>{
             {"iconSprite", &L::iconSprite}, {"bg", &L::bg}})
        row.Property<GameObject*>(name, "UISprite", [member](L& l, GameObject* go) { l.*member = On<ui::UISprite>(go); });
    // Bound as a general widget and not as a UIButton, to match the field's type.
    row.Property<GameObject*>("button", "UIWidget", [](L& l, GameObject* go) { l.button = On<ui::UIWidget>(go); });
}

void RegisterGifts(ui::BindingRegistry& registry) {
    // Builds a fresh list that the setters assign over the old one, so setting a property twice
    // does not pile up entries. It captures nothing and is copied into each setter, which
    // therefore does not depend on this function's locals.
    auto widgets = [](const Objects& v) {
        std::vector<engine::Ref<ui::UIWidget>> out;
        // Adds one entry for each object whatever the lookup finds, so positions in the list match
        // those in the property.
        for (GameObject* go : v) out.emplace_back(go->GetComponent<ui::UIWidget>());
        return out;
    };
    using T = ToggleOnOff;
    registry.Type<T>("ToggleOnOff")
        .Property<GameObject*>("ToggleSprite", "UISprite", [](T& t, GameObject* go) { t.ToggleSprite = On<ui::UISprite>(go); })
        .Property<Objects>("EnableList", "UIWidget", [widgets](T& t, const Objects& v) { t.EnableList = widgets(v); })
        .Property<Objects>("DisableList", "UIWidget", [widgets](T& t, const Objects& v) { t.DisableList = widgets(v); });

    using G = GiftsController;
    auto gifts = registry.Type<G>("GiftsController");
    // The same table pattern as in the settings, with fields of type ToggleOnOff, whose own
    // properties are registered just above.
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, engine::Ref<ToggleOnOff> G::*>>{
             {"FacebookOnOff", &G::FacebookOnOff},
             {"TwitterOnOff", &G::TwitterOnOff},
             {"YoutubeOnOff", &G::YoutubeOnOff},
             {"WatchVideoOnOff", &G::WatchVideoOnOff}})
        gifts.Property<GameObject*>(name, "ToggleOnOff", [member](G& g, GameObject* go) { g.*member = On<ToggleOnOff>(go); });
    // The gold and cash rewards are separate lists, each filled from its own property.
    gifts.Property<Objects>("WatchVideoGoldRewards", "UIWidget",
                            [widgets](G& g, const Objects& v) { g.WatchVideoGoldRewards = widgets(v); })
        .Property<Objects>("WatchVideoCashRewards", "UIWidget",
                           [widgets](G& g, const Objects& v) { g.WatchVideoCashRewards = widgets(v); });
}

}  // namespace

// The group functions are local to this unit, so a new group takes effect only when it is called
// from here.
void RegisterSidePanelBindings(ui::BindingRegistry& registry) {
    RegisterKit(registry);
    RegisterSettings(registry);
    RegisterAchievements(registry);
    RegisterGifts(registry);
}

}  // namespace vd
