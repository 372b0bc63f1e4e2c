/*
 * Ties the names used in layouts to the members and click handlers of MenuGameServices and
 * LeaderboardUI. Each property setter receives a GameObject and stores either the object itself or
 * the component that On finds on it, while each method entry pairs a name with a member function.
 * No panel is touched here: the setters act only when they are called with one.
 */
#include "menus/gameservices/GameServicesBindings.h"

#include "engine/ui/binding/BindingRegistry.h"
#include "menus/gameservices/LeaderboardUI.h"
#include "menus/gameservices/MenuGameServices.h"

namespace vd {

namespace {
using engine::GameObject;
namespace ui = engine::ui;

// A null object gives a null pointer, so a setter can also clear a reference.
template <typename T>
T* On(GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

void RegisterGameServicesBindings(ui::BindingRegistry& registry) {
    using G = MenuGameServices;
    registry.Type<G>("MenuGameServices")
        .Property<GameObject*>("SoundController", [](G& g, GameObject* go) { g.SoundController = go; })
        .Property<GameObject*>("LogInLabel", "UILabel", [](G& g, GameObject* go) { g.LogInLabel = On<ui::UILabel>(go); })
        .Property<GameObject*>("AchievementsList", [](G& g, GameObject* go) { g.AchievementsList = go; })
        .Method("OnLogInButtonClicked", &G::OnLogInButtonClicked)
        .Method("OnLeaderboardsButtonClicked", &G::OnLeaderboardsButtonClicked)
        .Method("OnAchievementsButtonClicked", &G::OnAchievementsButtonClicked);

    using L = LeaderboardUI;
    auto b = registry.Type<L>("LeaderboardUI");
    b.Property<GameObject*>("SoundController", [](L& l, GameObject* go) { l.SoundController = go; })
        .Property<GameObject*>("RootWidget", "UIWidget", [](L& l, GameObject* go) { l.RootWidget = On<ui::UIWidget>(go); })
        .Method("OnPreviousBoardClicked", &L::OnPreviousBoardClicked)
        .Method("OnNextBoardClicked", &L::OnNextBoardClicked)
        .Method("OnCloseButtonClicked", &L::OnCloseButtonClicked)
        .Required({"RootWidget"});
    // The pair type is spelled out because a nested braced list cannot be deduced. Each lambda
    // copies its member pointer, as the loop variable may be gone when the setter runs.
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, engine::Ref<ui::UILabel> L::*>>{
             {"BoardLabel", &L::BoardLabel},
             {"FirstColumn", &L::FirstColumn},
             {"SecondColumn", &L::SecondColumn},
             {"PlayerRow", &L::PlayerRow},
             {"PreviousLabel", &L::PreviousLabel},
             {"NextLabel", &L::NextLabel}})
        b.Property<GameObject*>(name, "UILabel", [member](L& l, GameObject* go) { l.*member = On<ui::UILabel>(go); });
}

}  // namespace vd
