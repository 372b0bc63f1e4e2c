/*
 * Ties the names used in menu layouts to setters and member functions, one registry type for each
 * component. A property setter receives a GameObject, or a list of them, and stores the component
 * it finds there in the target's field; a method entry maps a name to a handler.
 * RegisterMenuBindings runs four helpers that share nothing but the registry. Long runs of similar
 * entries are tables walked by a loop, so adding a handler usually means adding one row. The
 * strings are the contract with the layouts, odd spellings included: renaming a C++ member leaves
 * its string as it is.
 */
#include "menus/MenuBindings.h"

#include "engine/ui/controls/UIProgressBar.h"

#include <string>

#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/ui/controls/UIToggle.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "menus/DailyBonusController.h"
#include "menus/GiftsController.h"
#include "menus/SettingsMenuManager.h"
#include "menus/MenuManager.h"
#include "menus/MenuManagerConnector.h"
#include "menus/MenuPurchaseManager.h"
#include "menus/StatsMenuManager.h"
#include "menus/dialogs/ExitGameManager.h"
#include "menus/dialogs/RateUsMenuManager.h"
#include "menus/dialogs/UIMessageBox.h"

namespace vd {

namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UIToggle;
using engine::ui::UIWidget;

template <typename T>
UIWidget* AsWidget(GameObject* go) {
    // A null object gives a null widget, so setters built on this accept an absent reference. The
    // setters that call GetComponent on go directly need a real object.
    return go ? go->GetComponent<UIWidget>() : nullptr;
}

// Widget references a dialog shares: its panel, its filter and the sound player's object.
template <typename T, typename Builder>
void DialogRefs(Builder& b) {
    // The template keyword is needed because b's type depends on Builder; without it the compiler
    // would read the following angle bracket as a comparison. MenuRoot is the one reference marked
    // as required, while the filter and the sound object stay optional. The calls chain on the
    // builder passed by reference, so the caller can go on adding its own entries to the same
    // type.
    b.template Property<GameObject*>("MenuRoot", "UIWidget", [](T& t, GameObject* go) { t.MenuRoot = AsWidget<T>(go); })
        .template Property<GameObject*>("FilterSprite", "UIWidget",
                                        [](T& t, GameObject* go) { t.FilterSprite = AsWidget<T>(go); })
        .template Property<GameObject*>("SoundController", [](T& t, GameObject* go) { t.SoundController = go; })
        .Required({"MenuRoot"});
}

// The view's entries come in three kinds: direct references to other components, the toggle
// groups, and the widgets kept by name in M::Widgets. Only the last kind grows by itself, because
// its names come from MenuManager::KnownWidgetNames.
void RegisterView(engine::ui::BindingRegistry& registry) {
    using M = MenuManager;
    auto b = registry.Type<M>("MenuManager");
    // The object itself is stored here, not a component; MenuManager::Start looks up the sound
    // interface on it later.
    b.Property<GameObject*>("SoundController", [](M& m, GameObject* go) { m.SoundController = go; })
        .Property<GameObject*>("mExitGameMenu", "ExitGameManager",
                               [](M& m, GameObject* go) { m.mExitGameMenu = go->GetComponent<ExitGameManager>(); })
        .Property<GameObject*>("mRateUsMenu", "RateUsMenuManager",
                               [](M& m, GameObject* go) { m.mRateUsMenu = go->GetComponent<RateUsMenuManager>(); })
        .Property<GameObject*>("mDailyBonusController", "DailyBonusController", [](M& m, GameObject* go) {
            // The presenter has a property of the same name in RegisterPresenter. Each type stores
            // its own reference, so a layout has to set both.
            m.mDailyBonusController = go->GetComponent<DailyBonusController>();
        });
    // The five choice groups, each toggle in the order of its group's values.
    for (auto [name, group] : std::initializer_list<std::pair<const char*, std::vector<engine::Ref<UIToggle>> M::*>>{
             {"TimeOfDays", &M::TimeOfDays},
             {"WayTypes", &M::WayTypes},
             {"RaceModes", &M::RaceModes},
             {"Levels", &M::Levels},
             {"MultiplayerRaceTypes", &M::MultiplayerRaceTypes}}) {
        // group is a pointer to member, so one lambda serves all five vectors. It is captured by
        // value because the setter runs after the loop has moved on. Clearing first means that
        // setting the property again replaces the group and does not append to it.
        b.Property<std::vector<GameObject*>>(name, "UIToggle", [group](M& m, const std::vector<GameObject*>& v) {
            (m.*group).clear();
            // Each object adds one entry, so the position in the layout's list becomes the
            // toggle's index. MenuManager relies on that index: in Levels, 1 is the desert and 2
            // the city, and in TimeOfDays, 1 is the evening and 2 the midnight.
            for (auto* go : v) (m.*group).emplace_back(go->GetComponent<UIToggle>());
        });
    }
    // Every widget the view knows, under its own name.
    for (const std::string& key : MenuManager::KnownWidgetNames())
        b.Property<GameObject*>(key, "UIWidget",
                                [key](M& m, GameObject* go) { m.Widgets[key] = go->GetComponent<UIWidget>(); });
    // All of these take no argument and return nothing, which lets them share one pointer type. A
    // handler with a parameter does not fit this table and needs MethodWith, as SetTraffic does
    // below.
    for (auto [name, handler] : std::initializer_list<std::pair<const char*, void (M::*)()>>{
             {"OnNextButtonClicked", &M::OnNextButtonClicked},
             {"OnBackButtonClicked", &M::OnBackButtonClicked},
             {"OnGarageButtonClicked", &M::OnGarageButtonClicked},
             {"OnCarrierModeClicked", &M::OnCarrierModeClicked},
             {"OnInfiniteModeClicked", &M::OnInfiniteModeClicked},
             {"OnAgainstTimeModeClicked", &M::OnAgainstTimeModeClicked},
             {"OnFreeDriveModeClicked", &M::OnFreeDriveModeClicked},
             {"OnMultiplayerModeClicked", &M::OnMultiplayerModeClicked},
             {"OnHighwayClicked", &M::OnHighwayClicked},
             {"OnDesertClicked", &M::OnDesertClicked},
             {"OnCityClicked", &M::OnCityClicked},
             {"OnMorningClicked", &M::OnMorningClicked},
             {"OnEveningClicked", &M::OnEveningClicked},
             {"OnMidnightClicked", &M::OnMidnightClicked},
             {"OnOneWayClicked", &M::OnOneWayClicked},
             {"OnTwoWayClicked", &M::OnTwoWayClicked},
             {"OnRandomMultiplayerRaceClicked", &M::OnRandomMultiplayerRaceClicked},
             {"OnInviteMultiplayerRaceClicked", &M::OnInviteMultiplayerRaceClicked},
             {"OnSettingsButtonClicked", &M::OnSettingsButtonClicked},
             {"OnCloseSettingsButtonClicked", &M::OnCloseSettingsButtonClicked},
             {"OnGameServicesButtonClicked", &M::OnGameServicesButtonClicked},
             {"OnCloseGameServicesButtonClicked", &M::OnCloseGameServicesButtonClicked},
             {"OnStatsButtonClicked", &M::OnStatsButtonClicked},
             {"OnCloseStatsButtonClicked", &M::OnCloseStatsButtonClicked},
             {"OnGiftsButtonClicked", &M::OnGiftsButtonClicked},
             {"OnCloseGiftsButtonClicked", &M::OnCloseGiftsButtonClicked},
             {"OnCloseNotEnoughCashButtonClicked", &M::OnCloseNotEnoughCashButtonClicked},
             {"OnClaimButtonClicked", &M::OnClaimButtonClicked},
             {"OnCloseClaimButtonClicked", &M::OnCloseClaimButtonClicked},
             {"OnDailyBonusButtonCliced", &M::OnDailyBonusButtonCliced},
             {"OnRateUsButtonClicked", &M::OnRateUsButtonClicked},
             {"OnShareButtonClicked", &M::OnShareButtonClicked},
             {"OnMoreGamesButtonClicked", &M::OnMoreGamesButtonClicked}})
        b.Method(name, handler);
}

// The presenter's handlers stand beside the view's for the same choices: OnDesertClicked on
// MenuManager and SelectDesert on this type are separate entries, told apart by the type name they
// are registered under.
void RegisterPresenter(engine::ui::BindingRegistry& registry) {
    using P = MenuManagerConnector;
    auto b = registry.Type<P>("MenuManagerConnector");
    b.Property<GameObject*>("SoundController", [](P& p, GameObject* go) { p.SoundController = go; })
        .Property<GameObject*>("mDailyBonusController", "DailyBonusController", [](P& p, GameObject* go) {
            p.mDailyBonusController = go->GetComponent<DailyBonusController>();
        })
        .Property<GameObject*>("TrafficDensitySlider", "UISlider", [](P& p, GameObject* go) {
            // The layout string says UISlider, but the component looked up is UIProgressBar. Keep
            // the pair together when either one changes.
            p.TrafficDensitySlider = go->GetComponent<engine::ui::UIProgressBar>();
        });
    // SelectHiwghay and SelectMidnightg are spelled the same in the string and in the member.
    // Correcting the string alone would break the layouts that use it.
    for (auto [name, handler] : std::initializer_list<std::pair<const char*, void (P::*)()>>{
             {"SelectCarrierMode", &P::SelectCarrierMode}, {"SelectInfiniteMode", &P::SelectInfiniteMode},
             {"SelectTimeMode", &P::SelectTimeMode},       {"SelectFreeMode", &P::SelectFreeMode},
             {"SelectMultiplayerMode", &P::SelectMultiplayerMode}, {"SelectOneWay", &P::SelectOneWay},
             {"SelectTwoWay", &P::SelectTwoWay},           {"SelectHiwghay", &P::SelectHiwghay},
             {"SelectDesert", &P::SelectDesert},           {"SelectCity", &P::SelectCity},
             {"SelectMorning", &P::SelectMorning},         {"SelectEvening", &P::SelectEvening},
             {"SelectMidnightg", &P::SelectMidnightg},     {"SelectRandomRace", &P::SelectRandomRace},
             {"SelectFriendRace", &P::SelectFriendRace},   {"SetNitro", &P::SetNitro}})
        b.Method(name, handler);
    // The slider hands over its value, so this entry is typed with float and goes through a
    // lambda, not through the table above.
    b.MethodWith<float>("SetTraffic", [](P& p, float v) { p.SetTraffic(v); });
}

// Covers the settings panel and the gifts panel. Neither uses DialogRefs, which is for dialogs
// with a MenuRoot and a FilterSprite.
void RegisterPanels(engine::ui::BindingRegistry& registry) {
    using Se = SettingsMenuManager;
    auto settings = registry.Type<Se>("SettingsMenuManager");
    settings.Property<GameObject*>("SoundController", [](Se& s, GameObject* go) { s.SoundController = go; });
    for (auto [name, handler] : std::initializer_list<std::pair<const char*, void (Se::*)()>>{
             {"OnMusicLevelChanged", &Se::OnMusicLevelChanged}, {"OnSoundFXLevelChanged", &Se::OnSoundFXLevelChanged},
             {"OnSensitivityChanged", &Se::OnSensitivityChanged}, {"OnAutomaticGearClicked", &Se::OnAutomaticGearClicked},
             {"OnAutomaticThrottleClicked", &Se::OnAutomaticThrottleClicked}, {"OnShowBloodClicked", &Se::OnShowBloodClicked},
             {"OnShowFPSCounterClicked", &Se::OnShowFPSCounterClicked},
             {"OnLeftSideTrafficClicked", &Se::OnLeftSideTrafficClicked},
             {"OnMirrorsEnabledClicked", &Se::OnMirrorsEnabledClicked},
             {"OnFloatingDahsboardClicked", &Se::OnFloatingDahsboardClicked}, {"OnLanguageChanged", &Se::OnLanguageChanged},
             {"OnCalibrateButtonClicked", &Se::OnCalibrateButtonClicked},
             {"OnSaveLoadButtonClicled", &Se::OnSaveLoadButtonClicled}, {"OnReadPrivacyClicked", &Se::OnReadPrivacyClicked},
             {"OnRejectPrivacyClicked", &Se::OnRejectPrivacyClicked}})
        settings.Method(name, handler);
    // These two receive the chosen index as an int, so they cannot stand in the table of handlers
    // without arguments.
    settings.MethodWith<int>("OnControllerTypeChanged", [](Se& s, int i) { s.OnControllerTypeChanged(i); })
        .MethodWith<int>("OnUnitTypeChanged", [](Se& s, int i) { s.OnUnitTypeChanged(i); });
    // The settings' widget references and the parameterless popup handlers: SidePanelBindings.

    using G = GiftsController;
    // Only the four click handlers are offered to layouts. OnVideoWatched is public as well, but
    // it is reached through the video event that GiftsController::Start subscribes to, not through
    // a button.
    registry.Type<G>("GiftsController")
        .Method("OnFacebookClicked", &G::OnFacebookClicked)
        .Method("OnTwitterClicked", &G::OnTwitterClicked)
        .Method("OnYoutubeClicked", &G::OnYoutubeClicked)
        .Method("OnWatchVideoClicked", &G::OnWatchVideoClicked);
}

// Each dialog gets its own type entry. Those with a MenuRoot take their shared references from
// DialogRefs and then add what is their own; the others list everything themselves.
void RegisterDialogs(engine::ui::BindingRegistry& registry) {
    using B = UIMessageBox;
    // The message box calls its panel RootWidget, not MenuRoot, so it repeats the shared
    // references here and marks RootWidget as required. Buttons are stored as plain widgets and
    // their captions as separate labels, which lets the box show or hide a button apart from
    // setting its text.
    registry.Type<B>("UIMessageBox")
        .Property<GameObject*>("SoundController", [](B& m, GameObject* go) { m.SoundController = go; })
        .Property<GameObject*>("RootWidget", "UIWidget", [](B& m, GameObject* go) { m.RootWidget = AsWidget<B>(go); })
        .Property<GameObject*>("FilterSprite", "UIWidget", [](B& m, GameObject* go) { m.FilterSprite = AsWidget<B>(go); })
        .Property<GameObject*>("DoneButton", "UIWidget", [](B& m, GameObject* go) { m.DoneButton = AsWidget<B>(go); })
        .Property<GameObject*>("OkButton", "UIWidget", [](B& m, GameObject* go) { m.OkButton = AsWidget<B>(go); })
        .Property<GameObject*>("CancelButton", "UIWidget", [](B& m, GameObject* go) { m.CancelButton = AsWidget<B>(go); })
        .Property<GameObject*>("HeadingLabel", "UILabel", [](B& m, GameObject* go) { m.HeadingLabel = go->GetComponent<UILabel>(); })
        .Property<GameObject*>("MessageLabel", "UILabel", [](B& m, GameObject* go) { m.MessageLabel = go->GetComponent<UILabel>(); })
        .Property<GameObject*>("OkButtonLabel", "UILabel", [](B& m, GameObject* go) { m.OkButtonLabel = go->GetComponent<UILabel>(); })
        .Property<GameObject*>("CancelButtonLabel", "UILabel",
                               [](B& m, GameObject* go) { m.CancelButtonLabel = go->GetComponent<UILabel>(); })
        .Property<GameObject*>("DoneButtonLabel", "UILabel",
                               [](B& m, GameObject* go) { m.DoneButtonLabel = go->GetComponent<UILabel>(); })
        .Method("OnCloseButtonClicked", &B::OnCloseButtonClicked)
        .Method("OnDoneButtonClicked", &B::OnDoneButtonClicked)
        .Method("OnOkButtonClicked", &B::OnOkButtonClicked)
        .Method("OnCancelButtonClicked", &B::OnCancelButtonClicked)
        .Required({"RootWidget"});

    using E = ExitGameManager;
    auto exitDialog = registry.Type<E>("ExitGameManager");
    // The template argument is the dialog class whose MenuRoot, FilterSprite and SoundController
    // fields the setters write. A class without these three public fields does not compile here.
    DialogRefs<E>(exitDialog);
    // OtherGameRoot is specific to this dialog and goes through AsWidget, so an absent object is
    // accepted. It is not marked as required.
    exitDialog.Property<GameObject*>("OtherGameRoot", "UIWidget", [](E& e, GameObject* go) { e.OtherGameRoot = AsWidget<E>(go); })
        .Method("OnQuitButtonClicked", &E::OnQuitButtonClicked)
        .Method("OnCancelButtonClicked", &E::OnCancelButtonClicked)
        .Method("OnDownloadButtonClicked", &E::OnDownloadButtonClicked);

    using R = RateUsMenuManager;
    auto rate = registry.Type<R>("RateUsMenuManager");
    // The dialog has no widget references beyond the shared ones, so only its four buttons follow.
    DialogRefs<R>(rate);
    rate.Method("OnRateButtonClicked", &R::OnRateButtonClicked)
        .Method("OnLaterButtonClicked", &R::OnLaterButtonClicked)
        .Method("OnNeverButtonClicked", &R::OnNeverButtonClicked)
        .Method("OnCloseButtonClicked", &R::OnCloseButtonClicked);

    using D = DailyBonusController;
    auto bonus = registry.Type<D>("DailyBonusController");
    DialogRefs<D>(bonus);
    // The five lists of this dialog are filled alike: clear, then one entry for each object in
    // layout order. The lists run side by side, so their order in the layout has to agree.
    bonus.Property<std::vector<GameObject*>>("DoneLabels", [](D& d, const std::vector<GameObject*>& v) {
             d.DoneLabels.clear();
             // DoneLabels and GetButtons hold UIWidget references, whatever the names suggest,
             // while TimeLabels, DayLabels and RewardLabels hold UILabel references whose text can
             // be set.
             for (auto* go : v) d.DoneLabels.emplace_back(go->GetComponent<UIWidget>());
         })
        .Property<std::vector<GameObject*>>("TimeLabels", "UILabel", [](D& d, const std::vector<GameObject*>& v) {
            d.TimeLabels.clear();
            for (auto* go : v) d.TimeLabels.emplace_back(go->GetComponent<UILabel>());
        })
        .Property<std::vector<GameObject*>>("GetButtons", [](D& d, const std::vector<GameObject*>& v) {
            d.GetButtons.clear();
            for (auto* go : v) d.GetButtons.emplace_back(go->GetComponent<UIWidget>());
        })
        .Property<std::vector<GameObject*>>("DayLabels", "UILabel", [](D& d, const std::vector<GameObject*>& v) {
            d.DayLabels.clear();
            for (auto* go : v) d.DayLabels.emplace_back(go->GetComponent<UILabel>());
        })
        .Property<std::vector<GameObject*>>("RewardLabels", "UILabel", [](D& d, const std::vector<GameObject*>& v) {
            d.RewardLabels.clear();
            for (auto* go : v) d.RewardLabels.emplace_back(go->GetComponent<UILabel>());
        })
        .Method("GetDayBonus", &D::GetDayBonus)
        .Method("GetDoubleDayBonus", &D::GetDoubleDayBonus)
        .Method("OnCloseButtonClicked", &D::OnCloseButtonClicked);

    using U = MenuPurchaseManager;
    // Besides the sound object this type binds handlers only. Evening and night have one handler
    // each for all tracks, while desert and city are bought as tracks of their own.
    registry.Type<U>("MenuPurchaseManager")
        .Property<GameObject*>("SoundController", [](U& u, GameObject* go) { u.SoundController = go; })
        .Method("OnPurchaseDesertClicked", &U::OnPurchaseDesertClicked)
        .Method("OnPurchaseCityClicked", &U::OnPurchaseCityClicked)
        .Method("OnPurchaseEvenningClicked", &U::OnPurchaseEvenningClicked)
        .Method("OnPurchaseNightClicked", &U::OnPurchaseNightClicked);

    using N = NotEnoughCashMenu;
    // NotEnoughCashMenu is a component on the panel's object: MenuManager::OnNotEnoughCashDialog
    // finds it there and gives it the text before the panel opens.
    registry.Type<N>("NotEnoughCashMenu")
        .Property<GameObject*>("CashIcons", "UIWidget", [](N& n, GameObject* go) { n.CashIcons = AsWidget<N>(go); })
        .Property<GameObject*>("CoinIcons", "UIWidget", [](N& n, GameObject* go) { n.CoinIcons = AsWidget<N>(go); })
        .Property<GameObject*>("NotEnoughCashRetreivingStoreItemsLabel", "UILabel", [](N& n, GameObject* go) {
            n.NotEnoughCashRetreivingStoreItemsLabel = go->GetComponent<UILabel>();
        });

    using St = StatsMenuManager;
    auto stats = registry.Type<St>("StatsMenuManager");
    // The labels have no fields of their own. Each is stored in St::Labels under exactly the
    // string the layout uses, so a new label needs one more entry here and a lookup by the same
    // string.
    for (const char* name :
         {"StatsTotalDistanceValueLabel", "StatsTotalOvertakesValueLabel", "StatsTotalComboValueLabel",
          "StatsReverseDirTimeValueLabel", "StatsHighSpeedTimeValueLabel", "StatsMultiplayerRaceWinValueLabel",
          "StatsMoneyEarnedValueLabel", "StatsMoneySpendValueLabel", "StatsCoinEarnedValueLabel",
          "StatsNumberOfGamesPlayedValueLabel", "StatsTotalRaceTimeValueLabel", "StatsMaxSpeedValueLabel",
          "StatsAverageSpeedValueLabel", "StatsNumberOfCrashesValueLabel", "StatsNumberOfNitroUsedValueLabel",
          "PointTotalDistanceValueLabel", "PointTotalOvertakesValueLabel", "PointTotalComboValueLabel",
          "PointReverseDirTimeValueLabel", "PointMultiplayerRaceWinValueLabel", "PointMoneyEarnedValueLabel",
          "PointCoinEarnedValueLabel", "PointCarrierLevelValueLabel", "PointTotalDistanceLabel",
          "PointTotalOvertakesLabel", "PointTotalComboLabel", "PointReverseDirTimeLabel", "PointMultiplayerRaceWinLabel",
          "PointMoneyEarnedLabel", "CoinEarnedSpendLabel", "PointCarrierLevelLabel", "PointTotalPointLabel",
          "PlayerNameLabel"}) {
        // A std::string copy is made so that the setter owns its key; the same text is both the
        // property name and the index into Labels.
        const std::string key = name;
        stats.Property<GameObject*>(key, "UILabel",
                                    [key](St& s, GameObject* go) { s.Labels[key] = go->GetComponent<UILabel>(); });
    }
}

}  // namespace

// Has to run before a layout that names these types is loaded. No helper uses a result of another,
// so their order carries no meaning.
void RegisterMenuBindings(engine::ui::BindingRegistry& registry) {
    RegisterView(registry);
    RegisterPresenter(registry);
    RegisterDialogs(registry);
    RegisterPanels(registry);
}

}  // namespace vd
