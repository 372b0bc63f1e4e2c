/*
 * Registers the race HUD's gauges, pop-ups, offers, lobby, game-over screen, loading overlay and
 * the UIManager that ties them together. Small helpers do the repeated work: Ref and Refs turn a
 * node, or a list of nodes, into component references, Number binds a ranged float, and TypeNameOf
 * gives the registered name that a node must carry for a member's type. Each register function
 * opens a type under its string name and attaches properties, methods and the required members to
 * the builder. The names in TypeNameOf and in the Type calls have to match.
 */
#include "race/hud/HudScreenBindings.h"

#include <string>
#include <type_traits>
#include <vector>

#include "engine/ui/tween/TweenColor.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/tween/TypewriterEffect.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "race/hud/gauges/AnalogGauge.h"
#include "race/hud/gauges/RPMMeter.h"
#include "race/hud/gauges/RPMMeterCircular.h"
#include "race/hud/gauges/RPMMeterLinear.h"
#include "race/hud/popups/ScoreMultipliedHandler.h"
#include "race/hud/gauges/Speedometer.h"
#include "race/hud/gauges/UnitCaptions.h"
#include "race/hud/controls/TouchControlsStepAside.h"
#include "race/hud/popups/StartTimer.h"
#include "race/hud/offers/UIBuyNitro.h"
#include "race/hud/lobby/UIMultiplayerStartMenu.h"
#include "race/hud/gauges/UICarrierMultiplayerGauge.h"
#include "race/hud/offers/UIExtraLife.h"
#include "race/hud/offers/UIGameOverContinue.h"
#include "race/hud/offers/UIGameOverManager.h"
#include "race/hud/UIManager.h"
#include "race/hud/popups/UIOvertake.h"
#include "race/hud/popups/UIOvertakeCombo.h"
#include "race/startup/UILoadingScene.h"

namespace vd {

namespace {

using engine::GameObject;
using engine::ui::BindingRegistry;
using Objects = std::vector<GameObject*>;

// The registered name a referenced object must carry for a member of type W.
template <typename W>
const char* TypeNameOf();
// The general template has no body, so binding a member whose type is missing from this list fails
// the build instead of passing a wrong name. A new component type used through Ref or Refs needs a
// line here, above the functions that use it.
template <> const char* TypeNameOf<engine::ui::UIWidget>() { return "UIWidget"; }
template <> const char* TypeNameOf<engine::ui::UILabel>() { return "UILabel"; }
template <> const char* TypeNameOf<engine::ui::UISprite>() { return "UISprite"; }
// The name asked for and the type fetched may differ: a UIBasicSprite member asks for a node
// registered as UISprite, while Find still looks the component up by the member's own type.
template <> const char* TypeNameOf<engine::ui::UIBasicSprite>() { return "UISprite"; }
template <> const char* TypeNameOf<engine::ui::UIButton>() { return "UIButton"; }
// Must equal the name that RegisterWidgets uses; the game-over screen's typewriter reference
// depends on it.
template <> const char* TypeNameOf<engine::ui::TypewriterEffect>() { return "TypewriterEffect"; }
template <> const char* TypeNameOf<RPMMeterCircular>() { return "RPMMeterCircular"; }
// This type is registered by RegisterRaceHudBindings, not by a function below.
template <> const char* TypeNameOf<UIControllerManager>() { return "UIControllerManager"; }
template <> const char* TypeNameOf<StartTimer>() { return "StartTimer"; }
template <> const char* TypeNameOf<UIGameOverManager>() { return "UIGameOverManager"; }
template <> const char* TypeNameOf<UIGameOverContinue>() { return "UIGameOverContinue"; }
template <> const char* TypeNameOf<UIExtraLife>() { return "UIExtraLife"; }
template <> const char* TypeNameOf<UIBuyNitro>() { return "UIBuyNitro"; }
template <> const char* TypeNameOf<UIOvertake>() { return "UIOvertake"; }
template <> const char* TypeNameOf<UIOvertakeCombo>() { return "UIOvertakeCombo"; }
// The two gauges are separate registered types, so a reference to one does not name the other.
template <> const char* TypeNameOf<UICarrierMultiplayerGauge>() { return "UICarrierMultiplayerGauge"; }
template <> const char* TypeNameOf<UICarrierMultiplayerGauge2>() { return "UICarrierMultiplayerGauge2"; }
// UIRect has no name of its own here; a member of that type is given a UIWidget node.
template <> const char* TypeNameOf<engine::ui::UIRect>() { return "UIWidget"; }
template <> const char* TypeNameOf<UILoadingScene>() { return "UILoadingScene"; }

// Turns the node from a layout into the component that a member of type W holds.
template <typename W>
W* Find(GameObject* go) {
    // A null node becomes a null reference, so a cleared property also clears the member.
    if (!go) return nullptr;
    if constexpr (std::is_same_v<W, engine::ui::UITweener>) return go->GetComponent<engine::ui::UITweener>();
    else return go->GetComponent<W>();
}

// A reference member of C, set from a node path.
template <typename C, typename W>
void Ref(BindingRegistry::TypeBuilder<C>& b, const std::string& name, engine::Ref<W> C::*member) {
    // The member pointer is captured by value because the setter is kept by the registry after
    // this call has returned. W comes from the member's declared type, so changing that type also
    // changes the name asked for.
    b.template Property<GameObject*>(name, TypeNameOf<W>(),
                                     [member](C& c, GameObject* go) { c.*member = Find<W>(go); });
}
// Overload for members that hold the node itself. It is more specialized than the one above, so
// the compiler picks it for Ref<GameObject>; the general one would need a TypeNameOf<GameObject>,
// which does not exist.
template <typename C>
void Ref(BindingRegistry::TypeBuilder<C>& b, const std::string& name, engine::Ref<GameObject> C::*member) {
    // No type name is passed, so the node may carry whatever components it likes.
    b.template Property<GameObject*>(name, [member](C& c, GameObject* go) { c.*member = go; });
}
// List form of Ref, for members that are vectors of component references.
template <typename C, typename W>
void Refs(BindingRegistry::TypeBuilder<C>& b, const std::string& name, std::vector<engine::Ref<W>> C::*member) {
    // The old entries go first, so that setting the list again replaces it.
    b.template Property<Objects>(name, TypeNameOf<W>(), [member](C& c, const Objects& list) {
        (c.*member).clear();
        // Adds one entry per node in the given order, a null one for a null node, so an index in
        // the layout's list is the same index in the member.
        for (GameObject* go : list) (c.*member).emplace_back(Find<W>(go));
    });
}
// Lists of bare nodes are copied as they are, with no component lookup and no type name.
template <typename C>
void Refs(BindingRegistry::TypeBuilder<C>& b, const std::string& name,
          std::vector<engine::Ref<GameObject>> C::*member) {
    b.template Property<Objects>(name, [member](C& c, const Objects& list) {
        (c.*member).assign(list.begin(), list.end());
    });
}
// Binds a plain float field. The range goes to the registry; the setter itself stores what it
// receives.
template <typename C>
void Number(BindingRegistry::TypeBuilder<C>& b, const std::string& name, float C::*member, float min, float max) {
    b.template Property<float>(name, min, max, [member](C& c, float v) { c.*member = v; });
}

// The gauges' live readings go through SetValue or SetSpeed, so the class's own handling runs on a
// new reading, while the limits and angles are plain fields written directly. Each block has its
// own builder, so the short name b can be used again.
void RegisterGauges(BindingRegistry& registry) {
    {
        auto b = registry.Type<RPMMeterCircular>("RPMMeterCircular");
        // The one property of this gauge that changes through a method; the rest below describe
        // its dial.
        b.Property<float>("Value", [](RPMMeterCircular& g, float v) { g.SetValue(v); });
        Ref(b, "needle", &RPMMeterCircular::needle);
        Refs(b, "FilledSprites", &RPMMeterCircular::FilledSprites);
        Ref(b, "RedLineSprite", &RPMMeterCircular::RedLineSprite);
        Refs(b, "MaxRPMSprites", &RPMMeterCircular::MaxRPMSprites);
        Ref(b, "NumberSprite", &RPMMeterCircular::NumberSprite);
        // std::pair turns the string literal into a const char*, so names of different lengths
        // still give one pair type, as a braced list in a range-for needs. The members in one list
        // must share a type for the same reason. The angles may run two full turns either way.
        for (auto [name, m] : {std::pair{"minAngle", &RPMMeterCircular::minAngle},
                               std::pair{"maxAngle", &RPMMeterCircular::maxAngle},
                               std::pair{"midAngle", &RPMMeterCircular::midAngle}})
            Number(b, name, m, -720, 720);
        // The minimum, middle and maximum are bound independently; nothing here enforces that they
        // are in rising order.
        for (auto [name, m] : {std::pair{"minValue", &RPMMeterCircular::minValue},
                               std::pair{"maxValue", &RPMMeterCircular::maxValue},
                               std::pair{"midValue", &RPMMeterCircular::midValue}})
            Number(b, name, m, 0, 100000);
        // The fill limits have a range of their own, apart from the angles and values above.
        for (auto [name, m] : {std::pair{"minFill", &RPMMeterCircular::minFill},
                               std::pair{"maxFill", &RPMMeterCircular::maxFill},
                               std::pair{"midFill", &RPMMeterCircular::midFill}})
            Number(b, name, m, 0, 500);
        Number(b, "MaxSpeed", &RPMMeterCircular::MaxSpeed, 0, 1e6f);
    }
    {
        // The speedometer's reading is bound as Speed, not as Value like the other gauges; a
        // binding written for one does not fit the other.
        auto b = registry.Type<Speedometer>("Speedometer");
        b.Property<float>("Speed", [](Speedometer& g, float v) { g.SetSpeed(v); });
        Ref(b, "gross", &Speedometer::gross);
        // Angles may be negative, speeds may not.
        Number(b, "minAngle", &Speedometer::minAngle, -720, 720);
        Number(b, "maxAngle", &Speedometer::maxAngle, -720, 720);
        Number(b, "minSpeed", &Speedometer::minSpeed, 0, 1000);
        Number(b, "maxSpeed", &Speedometer::maxSpeed, 0, 1000);
    }
    {
        // A linear meter has no angles, just the needle and the two ends of its scale.
        auto b = registry.Type<RPMMeterLinear>("RPMMeterLinear");
        b.Property<float>("Value", [](RPMMeterLinear& g, float v) { g.SetValue(v); });
        Ref(b, "needle", &RPMMeterLinear::needle);
        Number(b, "minValue", &RPMMeterLinear::minValue, 0, 100000);
        Number(b, "maxValue", &RPMMeterLinear::maxValue, 0, 100000);
    }
    {
        // Besides the scale, this meter has two colour thresholds, given in the same 0 to 100000
        // range as the values they are compared with in a layout.
        auto b = registry.Type<RPMMeter>("RPMMeter");
        b.Property<float>("Value", [](RPMMeter& g, float v) { g.SetValue(v); });
        Ref(b, "needle", &RPMMeter::needle);
        Ref(b, "Effect", &RPMMeter::Effect);
        Number(b, "minValue", &RPMMeter::minValue, 0, 100000);
        Number(b, "maxValue", &RPMMeter::maxValue, 0, 100000);
        Number(b, "color1Threshold", &RPMMeter::color1Threshold, 0, 100000);
        Number(b, "color2Threshold", &RPMMeter::color2Threshold, 0, 100000);
        // The blink time's range starts at 0.01, so zero lies outside it, unlike the thresholds.
        Number(b, "color3BlinkTime", &RPMMeter::color3BlinkTime, 0.01f, 10);
    }
    {
        // Only the upper end of the scale can be set; no minimum is bound.
        auto b = registry.Type<AnalogGauge>("AnalogGauge");
        b.Property<float>("Value", [](AnalogGauge& g, float v) { g.SetValue(v); });
        Ref(b, "needle", &AnalogGauge::needle);
        Number(b, "maxValue", &AnalogGauge::maxValue, 0, 100000);
    }
    {
        // A type of its own, with no scale limits to bind.
        auto b = registry.Type<AnalogGaugeThree>("AnalogGaugeThree");
        b.Property<float>("Value", [](AnalogGaugeThree& g, float v) { g.SetValue(v); });
        Ref(b, "needle", &AnalogGaugeThree::needle);
    }
}

// charsPerSecond is an int, which Number cannot bind, so it gets its own setter with a range from
// 1 to 1000.
void RegisterWidgets(BindingRegistry& registry) {
    registry.Type<engine::ui::TypewriterEffect>("TypewriterEffect")
        .Property<int>("charsPerSecond", 1, 1000,
                       [](engine::ui::TypewriterEffect& t, int v) { t.charsPerSecond = v; });
    {
        // UIManager refers to this component by the same type name and lists it as required, since
        // the count-down starts the race.
        auto b = registry.Type<StartTimer>("StartTimer");
        Ref(b, "Widget", &StartTimer::Widget);
        Ref(b, "timeLabel", &StartTimer::timeLabel);
        Ref(b, "RedLight", &StartTimer::RedLight);
        Ref(b, "GreenLight", &StartTimer::GreenLight);
        // The range starts at 0.1, so an interval of zero is outside it.
        Number(b, "Interval", &StartTimer::Interval, 0.1f, 60);
    }
    {
        // The controls are a list, so a layout may name as many as it has; a fade time of 0 is
        // within the range.
        auto b = registry.Type<TouchControlsStepAside>("TouchControlsStepAside");
        Refs(b, "Controls", &TouchControlsStepAside::Controls);
        Number(b, "FadeTime", &TouchControlsStepAside::FadeTime, 0, 5);
    }
    {
        auto b = registry.Type<UnitCaptions>("UnitCaptions");
        Ref(b, "SpeedUnit", &UnitCaptions::SpeedUnit);
        Ref(b, "DistanceUnit", &UnitCaptions::DistanceUnit);
    }
    {
        // Two lists set by separate properties, each keeping the order it is given in.
        auto b = registry.Type<UIOvertake>("UIOvertake");
        Refs(b, "Containers", &UIOvertake::Containers);
        Refs(b, "OvertakeLabels", &UIOvertake::OvertakeLabels);
    }
    {
        auto b = registry.Type<UIOvertakeCombo>("UIOvertakeCombo");
        Ref(b, "ComboWidget", &UIOvertakeCombo::ComboWidget);
        Ref(b, "AnimationRoot", &UIOvertakeCombo::AnimationRoot);
        Ref(b, "ComboLabel", &UIOvertakeCombo::ComboLabel);
        Ref(b, "ComboSprite", &UIOvertakeCombo::ComboSprite);
    }
    {
        auto b = registry.Type<ScoreMultipliedHandler>("ScoreMultipliedHandler");
        // MethodWith is used because this handler takes an argument: the caller supplies the
        // multiplier as an int.
        b.MethodWith<int>("SetMultiplier", [](ScoreMultipliedHandler& h, int m) { h.SetMultiplier(m); });
        Ref(b, "MultiplierWidget1", &ScoreMultipliedHandler::MultiplierWidget1);
        Ref(b, "MultiplierWidget2", &ScoreMultipliedHandler::MultiplierWidget2);
        // A badge node carries its move and its scale tween: each is taken by its kind.
        using H = ScoreMultipliedHandler;
        // The third argument serves only to carry a type: type_identity<TweenScale> makes K the
        // TweenScale class, and its value is never read. Ref cannot do this job, because the
        // members are declared as the base UITweener, which would not tell a node's two tweens
        // apart and has no TypeNameOf entry.
        auto tween = [&b](const char* name, engine::Ref<engine::ui::UITweener> H::*member, auto kind) {
            using K = typename decltype(kind)::type;
            // The inner setter copies the member pointer, since it outlives this block; the
            // builder is captured by reference because the outer lambda is called only here.
            b.Property<GameObject*>(name, [member](H& h, GameObject* go) {
                // The lookup uses the exact tween class and the result is stored through the base.
                // Without a node the reference becomes null.
                h.*member = go ? static_cast<engine::ui::UITweener*>(go->GetComponent<K>()) : nullptr;
            });
        };
        // The position and scale tweens of the first badge can be given the same node; the type
        // argument decides which one each property takes.
        tween("Widget1PositionTween", &H::Widget1PositionTween, std::type_identity<engine::ui::TweenPosition>{});
        tween("Widget1ScaleTween", &H::Widget1ScaleTween, std::type_identity<engine::ui::TweenScale>{});
        tween("Widget2ScaleTween", &H::Widget2ScaleTween, std::type_identity<engine::ui::TweenScale>{});
        // Asks for the base class, so the kind of tween on the node does not matter.
        tween("LabelTweenColor", &H::LabelTweenColor, std::type_identity<engine::ui::UITweener>{});
    }
}

// Binds the members that both progress gauges have in common, so that the two layouts use the same
// property names. G is the gauge being registered.
template <typename G>
void RegisterGaugeLayout(BindingRegistry::TypeBuilder<G>& b) {
    using B = UICarrierMultiplayerGauge2;
    // The cast turns the member pointer into one of G. Ref deduces its class from both the builder
    // and the member, and the two would disagree for UICarrierMultiplayerGauge otherwise.
    Ref(b, "RaceProgressWidget", static_cast<engine::Ref<engine::ui::UIWidget> G::*>(&B::RaceProgressWidget));
    // One widget for each kind of race, followed by the marks and sprites of the progress bar. A
    // member of another type cannot join this list; it would break the single pair type.
    for (auto [name, m] : {std::pair{"CheckPointRace", &B::CheckPointRace}, std::pair{"TimeRace", &B::TimeRace},
                           std::pair{"OvertakeRace", &B::OvertakeRace}, std::pair{"PointBasedRace", &B::PointBasedRace},
                           std::pair{"MultiplayerRace", &B::MultiplayerRace}, std::pair{"TimeAdded", &B::TimeAdded},
                           std::pair{"PlayerVehicle", &B::PlayerVehicle}, std::pair{"OpponentVehicle", &B::OpponentVehicle},
                           std::pair{"DistanceSprite", &B::DistanceSprite},
                           std::pair{"PlayerCarSprite", &B::PlayerCarSprite}})
        Ref(b, name, static_cast<engine::Ref<engine::ui::UIWidget> G::*>(m));
    // The same cast as above, on the whole vector type, because a list member goes through Refs.
    Refs(b, "MarkSprites", static_cast<std::vector<engine::Ref<engine::ui::UIWidget>> G::*>(&B::MarkSprites));
    // The labels need a loop of their own, since their type differs from the widgets'.
    for (auto [name, m] : {std::pair{"TimeAddedLabel", &B::TimeAddedLabel},
                           std::pair{"TimeRaceRemainingDistance", &B::TimeRaceRemainingDistance},
                           std::pair{"TimeRaceRemainingTime", &B::TimeRaceRemainingTime},
                           std::pair{"OvertakeRaceRemainingOvertake", &B::OvertakeRaceRemainingOvertake},
                           std::pair{"OvertakeRaceRemainingTime", &B::OvertakeRaceRemainingTime},
                           std::pair{"PointBasedRaceRemainingPoint", &B::PointBasedRaceRemainingPoint},
                           std::pair{"PointBasedRaceRemainingTime", &B::PointBasedRaceRemainingTime}})
        Ref(b, name, static_cast<engine::Ref<engine::ui::UILabel> G::*>(m));
}

// UICarrierMultiplayerGauge2 gets the shared layout and nothing more; the other gauge adds its own
// references afterwards. A property added to the shared function appears on both.
void RegisterProgressGauges(BindingRegistry& registry) {
    auto twin = registry.Type<UICarrierMultiplayerGauge2>("UICarrierMultiplayerGauge2");
    RegisterGaugeLayout(twin);
    auto centre = registry.Type<UICarrierMultiplayerGauge>("UICarrierMultiplayerGauge");
    RegisterGaugeLayout(centre);
    // These belong to UICarrierMultiplayerGauge alone, so they stay out of RegisterGaugeLayout,
    // which would not compile for the other gauge with them.
    Ref(centre, "RightGauges", &UICarrierMultiplayerGauge::RightGauges);
    Ref(centre, "CenterGaugesParent", &UICarrierMultiplayerGauge::CenterGaugesParent);
    Ref(centre, "RightGaugesParent", &UICarrierMultiplayerGauge::RightGaugesParent);
    Ref(centre, "RaceInfoWidget", &UICarrierMultiplayerGauge::RaceInfoWidget);
    Ref(centre, "RaceInfoLabel", &UICarrierMultiplayerGauge::RaceInfoLabel);
}

// The three offers follow one pattern: a root widget marked as required, a sprite for the running
// time, and the button handlers.
void RegisterOffers(BindingRegistry& registry) {
    {
        using C = UIGameOverContinue;
        auto b = registry.Type<C>("UIGameOverContinue");
        // This offer has two forms, with coins and with a video, and each has its own widget and
        // time-out sprite.
        Ref(b, "GameOverContinueWidget", &C::GameOverContinueWidget);
        Ref(b, "GameOverContinueVideoWidget", &C::GameOverContinueVideoWidget);
        Ref(b, "TimeOutAnimationSprite", &C::TimeOutAnimationSprite);
        Ref(b, "TimeOutAnimationSpriteWatchVideo", &C::TimeOutAnimationSpriteWatchVideo);
        Ref(b, "CoinPriceLabel", &C::CoinPriceLabel);
        // Accepting, rejecting and watching the video are separate handlers, so each button names
        // its own.
        b.Method("OnAcceptButtonClicked", &C::OnAcceptButtonClicked)
            .Method("OnRejectButtonClicked", &C::OnRejectButtonClicked)
            .Method("OnWatchVideoButtonClicked", &C::OnWatchVideoButtonClicked);
        // Only the coin form's widget is required; the video form is not listed.
        b.Required({"GameOverContinueWidget"});
    }
    {
        auto b = registry.Type<UIExtraLife>("UIExtraLife");
        Ref(b, "ExtraLifeWidget", &UIExtraLife::ExtraLifeWidget);
        Ref(b, "TimeOutAnimationSprite", &UIExtraLife::TimeOutAnimationSprite);
        // The handler names are the same as in the other offers. They do not clash, because each
        // is attached to its own type.
        b.Method("OnAcceptButtonClicked", &UIExtraLife::OnAcceptButtonClicked)
            .Method("OnRejectButtonClicked", &UIExtraLife::OnRejectButtonClicked);
        b.Required({"ExtraLifeWidget"});
    }
    {
        auto b = registry.Type<UIBuyNitro>("UIBuyNitro");
        Ref(b, "BuyNitroWidget", &UIBuyNitro::BuyNitroWidget);
        Ref(b, "TimeOutAnimationSprite", &UIBuyNitro::TimeOutAnimationSprite);
        // This offer has no reject handler, unlike the other two.
        b.Method("OnAcceptButtonClicked", &UIBuyNitro::OnAcceptButtonClicked);
        b.Required({"BuyNitroWidget"});
    }
}

// The loops are split by member type, because one braced list can hold only one pair type. A new
// member goes into the list whose type it shares.
void RegisterLobby(BindingRegistry& registry) {
    using L = UIMultiplayerStartMenu;
    auto b = registry.Type<L>("UIMultiplayerStartMenu");
    Ref(b, "MainWidget", &L::MainWidget);
    for (auto [name, m] : {std::pair{"ReadyTimeOutSprite", &L::ReadyTimeOutSprite},
                           std::pair{"QuitTimeOutSprite", &L::QuitTimeOutSprite}})
        Ref(b, name, m);
    // The buttons are in one list with the widgets because their members have the same type; they
    // are shown or hidden as widgets, and their clicks arrive through the methods below.
    for (auto [name, m] : {std::pair{"FreeToQuitWidget", &L::FreeToQuitWidget},
                           std::pair{"PenaltyQuitWidget", &L::PenaltyQuitWidget},
                           std::pair{"ReadyButton", &L::ReadyButton}, std::pair{"BuyNitroButton", &L::BuyNitroButton}})
        Ref(b, name, m);
    for (auto [name, m] : {std::pair{"PlayerNitroSprite", &L::PlayerNitroSprite},
                           std::pair{"OpponentNitroSprite", &L::OpponentNitroSprite}})
        Ref(b, name, m);
    // Player and opponent have matching labels under matching names; the starting label is the
    // only one without a counterpart.
    for (auto [name, m] :
         {std::pair{"PlayerReadyLabel", &L::PlayerReadyLabel}, std::pair{"OpponentReadyLabel", &L::OpponentReadyLabel},
          std::pair{"PlayerLabel", &L::PlayerLabel}, std::pair{"OpponentLabel", &L::OpponentLabel},
          std::pair{"PlayerPerformanceRating", &L::PlayerPerformanceRating},
          std::pair{"OpponentPerformanceRating", &L::OpponentPerformanceRating},
          std::pair{"PlayerMultiplayerRaceWins", &L::PlayerMultiplayerRaceWins},
          std::pair{"OpponentMultiplayerRaceWins", &L::OpponentMultiplayerRaceWins},
          std::pair{"PlayerDriverScore", &L::PlayerDriverScore}, std::pair{"OpponentDriverScore", &L::OpponentDriverScore},
          std::pair{"StartingLabel", &L::StartingLabel}})
        Ref(b, name, m);
    for (auto [name, m] : {std::pair{"PlayerVehicleSprite", &L::PlayerVehicleSprite},
                           std::pair{"OpponentVehicleSprite", &L::OpponentVehicleSprite}})
        Ref(b, name, m);
    // No member of the lobby is marked as required, so its bindings name no essential nodes.
    b.Method("OnReadyButtonClicked", &L::OnReadyButtonClicked);
    b.Method("OnQuitButtonClicked", &L::OnQuitButtonClicked);
    b.Method("OnBuyNitroButtonClicked", &L::OnBuyNitroButtonClicked);
}

// UIManager's LoadingScene reference asks for the type name registered here. Without its root
// there is no overlay to show, so that one member is required.
void RegisterLoadingOverlay(BindingRegistry& registry) {
    auto b = registry.Type<UILoadingScene>("UILoadingScene");
    Ref(b, "RootWidget", &UILoadingScene::RootWidget);
    b.Required({"RootWidget"});
}

// The results screen. The groups, buttons and glow sprites share a member type and are bound in
// one loop, the text labels in a second, and the remaining members one by one.
void RegisterGameOver(BindingRegistry& registry) {
    using G = UIGameOverManager;
    auto b = registry.Type<G>("UIGameOverManager");
    for (auto [name, m] : {std::pair{"MoneyGroup", &G::MoneyGroup}, std::pair{"MainButtonGroup", &G::MainButtonGroup},
                           std::pair{"ScoreLevelGroup", &G::ScoreLevelGroup},
                           std::pair{"GameOverWatchVideoButton", &G::GameOverWatchVideoButton},
                           std::pair{"HomeButton", &G::HomeButton},
                           std::pair{"CarrierContinueButton", &G::CarrierContinueButton},
                           std::pair{"RestartButton", &G::RestartButton}, std::pair{"ShareButton", &G::ShareButton},
                           std::pair{"MultiplayerWidget", &G::MultiplayerWidget},
                           std::pair{"PlayerGlowSprite", &G::PlayerGlowSprite},
                           std::pair{"OpponentGlowSprite", &G::OpponentGlowSprite}})
        Ref(b, name, m);
    // The results come as pairs of labels, the measured amount and the money for it, such as
    // DistanceMeterLabel and DistanceMeterMoneyLabel. They are separate properties, so a layout
    // sets each by its own name.
    for (auto [name, m] :
         {std::pair{"GameOverLabel", &G::GameOverLabel}, std::pair{"CarrierModeBonusLabel", &G::CarrierModeBonusLabel},
          std::pair{"PlayerNameLabel", &G::PlayerNameLabel}, std::pair{"PlayerWinnerLabel", &G::PlayerWinnerLabel},
          std::pair{"PlayerStatus", &G::PlayerStatus}, std::pair{"OpponentNameLabel", &G::OpponentNameLabel},
          std::pair{"OpponentWinnerLabel", &G::OpponentWinnerLabel}, std::pair{"OpponentStatus", &G::OpponentStatus},
          std::pair{"DistanceMeterLabel", &G::DistanceMeterLabel}, std::pair{"SpeedingMeterLabel", &G::SpeedingMeterLabel},
          std::pair{"CloseOvertakeLabel", &G::CloseOvertakeLabel}, std::pair{"OppositeLineLabel", &G::OppositeLineLabel},
          std::pair{"OppositeLineLabelPF", &G::OppositeLineLabelPF},
          std::pair{"MissionCompletedLabel", &G::MissionCompletedLabel},
          std::pair{"MissionCompletedLabelText", &G::MissionCompletedLabelText},
          std::pair{"DistanceMeterMoneyLabel", &G::DistanceMeterMoneyLabel},
          std::pair{"SpeedingMeterMoneyLabel", &G::SpeedingMeterMoneyLabel},
          std::pair{"CloseOvertakeMoneyLabel", &G::CloseOvertakeMoneyLabel},
          std::pair{"OppositeLineMoneyLabel", &G::OppositeLineMoneyLabel},
          std::pair{"MissionCompletedMoneyLabel", &G::MissionCompletedMoneyLabel},
          std::pair{"TotalMoneyEarnedLabel", &G::TotalMoneyEarnedLabel}, std::pair{"BonusLabel1", &G::BonusLabel1},
          std::pair{"BonusLabel2", &G::BonusLabel2}, std::pair{"CashDoublerLabel", &G::CashDoublerLabel},
          std::pair{"ResultsNotSavedLabel", &G::ResultsNotSavedLabel}})
        Ref(b, name, m);
    // Bound outside the lists, where Ref works out the component type from each member by itself.
    Ref(b, "RaceAgainButton", &G::RaceAgainButton);
    // Asks for a node registered as TypewriterEffect, the type from RegisterWidgets.
    Ref(b, "GameOverTypeWriterEffect", &G::GameOverTypeWriterEffect);
    Ref(b, "PlayerVehicleSprite", &G::PlayerVehicleSprite);
    Ref(b, "OpponentVehicleSprite", &G::OpponentVehicleSprite);
    // The way out (the buttons) and the title the entry effect waits for.
    b.Required({"MainButtonGroup", "GameOverLabel"});
}

// Binds the object that holds the HUD together. Its references point at the components registered
// by the other functions, so their type names have to stay in step with TypeNameOf.
void RegisterFacade(BindingRegistry& registry) {
    using U = UIManager;
    auto b = registry.Type<U>("UIManager");
    Ref(b, "SoundControllerObject", &U::SoundControllerObject);
    // The strings repeat the members' spelling exactly, including the doubled r. Correcting one
    // means changing the layouts that use it as well.
    Ref(b, "ExterriorGauges", &U::ExterriorGauges);
    Ref(b, "InterriorGauges", &U::InterriorGauges);
    Ref(b, "AbandonRaceButton", &U::AbandonRaceButton);
    Ref(b, "MultiplayerStartMenu", &U::MultiplayerStartMenu);
    Ref(b, "ExterriorRPMMeter", &U::ExterriorRPMMeter);
    Ref(b, "InterriorRPMMeter", &U::InterriorRPMMeter);
    Ref(b, "ControllerManager", &U::ControllerManager);
    // Screen parts that share one member type; PauseMenu and BGSprite are also on the required
    // list below.
    for (auto [name, m] :
         {std::pair{"LeftGauges", &U::LeftGauges}, std::pair{"RightGauges", &U::RightGauges},
          std::pair{"DownButtonsWidget", &U::DownButtonsWidget}, std::pair{"SelectorButtonWidget", &U::SelectorButtonWidget},
          std::pair{"N2OButtonWidget", &U::N2OButtonWidget}, std::pair{"FPSMeterWidget", &U::FPSMeterWidget},
          std::pair{"TimeWidget", &U::TimeWidget}, std::pair{"DistanceWidget", &U::DistanceWidget},
          std::pair{"ScoreWidget", &U::ScoreWidget}, std::pair{"PauseMenu", &U::PauseMenu},
          std::pair{"BGSprite", &U::BGSprite}, std::pair{"CrackedTexture", &U::CrackedTexture},
          std::pair{"BloodScreenTexture", &U::BloodScreenTexture}})
        Ref(b, name, m);
    // Lists, set as a whole: a new value replaces the former entries.
    Refs(b, "AcceleratedUIs1", &U::AcceleratedUIs1);
    Refs(b, "AcceleratedUIs2", &U::AcceleratedUIs2);
    // Here StartTimer is the member of UIManager, not the class; Ref takes the class from the
    // member's type.
    Ref(b, "StartTimer", &U::StartTimer);
    // The m prefix is part of the bound name, so a layout has to write it too.
    Ref(b, "mGameOverManager", &U::mGameOverManager);
    Ref(b, "mGameOverContinue", &U::mGameOverContinue);
    Ref(b, "mExtraLifeMenu", &U::mExtraLifeMenu);
    Ref(b, "mButNitroMenu", &U::mButNitroMenu);
    Ref(b, "mOvertake", &U::mOvertake);
    Ref(b, "mOvertakeCombo", &U::mOvertakeCombo);
    Ref(b, "CarrierMultiGauge", &U::CarrierMultiGauge);
    Ref(b, "LoadingScene", &U::LoadingScene);
    Ref(b, "TimeLabel", &U::TimeLabel);
    Ref(b, "TimeLabelPF", &U::TimeLabelPF);
    // Several of these names also exist on UIEventForwarder. A method belongs to the type it is
    // registered on, so the layout's target component decides which one runs.
    b.Method("OnPauseButtonClicked", &U::OnPauseButtonClicked)
        .Method("OnPauseResumeButtonCliced", &U::OnPauseResumeButtonCliced)
        .Method("OnPauseMainMenuButtonClicked", &U::OnPauseMainMenuButtonClicked)
        .Method("OnPauseSettingsButtonClicked", &U::OnPauseSettingsButtonClicked)
        .Method("OnGameOverMainMenuButtonClicked", &U::OnGameOverMainMenuButtonClicked)
        .Method("OnGameOverRestartButtonClicked", &U::OnGameOverRestartButtonClicked)
        .Method("OnGameOverWatchVideoButtonClicked", &U::OnGameOverWatchVideoButtonClicked)
        .Method("HideGameOverWatchVideoButton", &U::HideGameOverWatchVideoButton);
    // Without these a race cannot start, pause, offer a continue or end: the dialogs and screens
    // wait for the background's fade, and the count-down starts the race.
    b.Required({"BGSprite", "PauseMenu", "StartTimer", "ControllerManager", "mGameOverManager",
                "mGameOverContinue", "mExtraLifeMenu"});
}

}  // namespace

// UIManager is registered last, after the screens, pop-ups and gauges it refers to. A new group of
// components needs its call here, or its types stay unknown to the registry.
void RegisterRaceHudScreenBindings(BindingRegistry& registry) {
    RegisterGauges(registry);
    RegisterWidgets(registry);
    RegisterProgressGauges(registry);
    RegisterOffers(registry);
    RegisterLobby(registry);
    RegisterGameOver(registry);
    RegisterLoadingOverlay(registry);
    RegisterFacade(registry);
}

}  // namespace vd
