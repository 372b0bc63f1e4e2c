/*
 * Connects the property names used in layouts to the fields of the overlay components. Each setter
 * receives a value or scene object from the registry and stores it, either as the object itself
 * or, through On, as one of its components. The components read these fields from their own
 * lifecycle methods, so the setters do nothing but store.
 */
#include "services/overlays/OverlayBindings.h"

#include <vector>

#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "services/connectivity/NetworkPopupManager.h"
#include "services/overlays/CountdownTimer.h"
#include "services/overlays/DesktopAdPanel.h"
#include "services/overlays/FullScreenNativeAd.h"
#include "services/overlays/PanelLoadAds.h"
#include "services/overlays/PanelOpenAds.h"
#include "services/overlays/RaceBreak.h"

namespace vd {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Looks up the component C on the object and wraps it in a Ref. The object must not be null, as it
// is dereferenced here.
template <typename C>
engine::Ref<C> On(GameObject* go) {
    return engine::Ref<C>(go->GetComponent<C>());
}

}  // namespace

// The quoted names are what layouts refer to, so changing one means changing the layouts too,
// while a C++ field can be renamed freely. Where a second string is given, it names the component
// that the setter fetches with On, and the two must agree.
void RegisterOverlayBindings(ui::BindingRegistry& registry) {
    registry.Type<DesktopAdPanel>("DesktopAdPanel")
        .Property<GameObject*>("fullScreen", [](DesktopAdPanel& p, GameObject* go) { p.fullScreen = go; })
        .Property<GameObject*>("title", "UILabel", [](DesktopAdPanel& p, GameObject* go) { p.title = On<ui::UILabel>(go); })
        .Property<GameObject*>("seconds", "UILabel",
                               [](DesktopAdPanel& p, GameObject* go) { p.seconds = On<ui::UILabel>(go); })
        .Property<GameObject*>("closeButton", "UIButton",
                               [](DesktopAdPanel& p, GameObject* go) { p.closeButton = On<ui::UIButton>(go); })
        .Property<GameObject*>("banner", [](DesktopAdPanel& p, GameObject* go) { p.banner = go; })
        .Property<GameObject*>("mrec", [](DesktopAdPanel& p, GameObject* go) { p.mrec = go; })
        .Property<GameObject*>("nativeOverlay", [](DesktopAdPanel& p, GameObject* go) { p.nativeOverlay = go; })
        .Property<std::vector<GameObject*>>("adLabels", "UILabel", [](DesktopAdPanel& p, const std::vector<GameObject*>& gos) {
            // The setter appends, so labels keep the order of the list, and applying it again
            // would add to them rather than replace them.
            for (GameObject* go : gos) p.adLabels.push_back(On<ui::UILabel>(go));
        });
    registry.Type<FullScreenNativeAd>("FullScreenNativeAd")
        .Property<GameObject*>("panel", [](FullScreenNativeAd& a, GameObject* go) { a.panel = go; })
        .Property<GameObject*>("closeButton", "UIButton",
                               [](FullScreenNativeAd& a, GameObject* go) { a.closeButton = On<ui::UIButton>(go); });
    // btnClose keeps the whole object because the timer switches it on and off, while
    // countdownText needs the label to write to. With a countdownTime of 0 the loop is skipped and
    // the button is revealed without a wait.
    registry.Type<CountdownTimer>("CountdownTimer")
        .Property<float>("countdownTime", 0, 600, [](CountdownTimer& t, float s) { t.countdownTime = s; })
        .Property<GameObject*>("countdownText", "UILabel",
                               [](CountdownTimer& t, GameObject* go) { t.countdownText = On<ui::UILabel>(go); })
        .Property<GameObject*>("btnClose", [](CountdownTimer& t, GameObject* go) { t.btnClose = go; });
    // btnCountDown is kept as a button component, since the panel adds a click handler and enables
    // or disables it without hiding it.
    registry.Type<PanelLoadAds>("PanelLoadAds")
        .Property<GameObject*>("panel", [](PanelLoadAds& p, GameObject* go) { p.panel = go; })
        .Property<GameObject*>("txtCountDown", "UILabel",
                               [](PanelLoadAds& p, GameObject* go) { p.txtCountDown = On<ui::UILabel>(go); })
        .Property<GameObject*>("btnCountDown", "UIButton",
                               [](PanelLoadAds& p, GameObject* go) { p.btnCountDown = On<ui::UIButton>(go); });
    // The panel's Start makes the slider sprite a horizontal filled one, whatever the layout set.
    // Update divides by duration, so it has to stay above 0.
    registry.Type<PanelOpenAds>("PanelOpenAds")
        .Property<GameObject*>("panelContent", [](PanelOpenAds& p, GameObject* go) { p.panelContent = go; })
        .Property<GameObject*>("slider", "UISprite",
                               [](PanelOpenAds& p, GameObject* go) { p.slider = On<ui::UISprite>(go); })
        .Property<float>("duration", 0.1, 60, [](PanelOpenAds& p, float s) { p.duration = s; });
    // No properties: it finds the ad manager and the panel through their Instance() calls.
    registry.Type<RaceBreak>("RaceBreak");
    // popupPanel keeps the object itself; the button, the icon and the two labels are kept as
    // components.
    registry.Type<NetworkPopupManager>("NetworkPopupManager")
        .Property<GameObject*>("popupPanel", [](NetworkPopupManager& n, GameObject* go) { n.popupPanel = go; })
        .Property<GameObject*>("okButton", "UIButton",
                               [](NetworkPopupManager& n, GameObject* go) { n.okButton = On<ui::UIButton>(go); })
        .Property<GameObject*>("wifiIcon", "UISprite",
                               [](NetworkPopupManager& n, GameObject* go) { n.wifiIcon = On<ui::UISprite>(go); })
        .Property<GameObject*>("messageLabel", "UILabel",
                               [](NetworkPopupManager& n, GameObject* go) { n.messageLabel = On<ui::UILabel>(go); })
        .Property<GameObject*>("okLabel", "UILabel",
                               [](NetworkPopupManager& n, GameObject* go) { n.okLabel = On<ui::UILabel>(go); })
        .Property<float>("checkInterval", 0.1, 600, [](NetworkPopupManager& n, float s) { n.checkInterval = s; });
}

}  // namespace vd
