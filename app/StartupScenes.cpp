#include "app/StartupScenes.h"

#include <string>

#include "content/ui/GarageScreens.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/RTSCam.h"
#include "menus/garage/MenuCarrierManager.h"
#include "content/ui/ScreenLayouts.h"
#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuildList.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "menus/DailyBonusController.h"
#include "menus/MenuManager.h"
#include "menus/MenuManagerConnector.h"
#include "menus/MenuPurchaseManager.h"
#include "menus/SettingsMenuManager.h"
#include "menus/garage/UIGarage.h"
#include "menus/dialogs/ExitGameManager.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/dialogs/RateUsMenuManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "race/controller/GameScenario.h"
#include "race/hud/output/OutputNode.h"
#include "race/startup/Entrence.h"
#include "race/startup/GameLoader.h"
#include "race/startup/LoadingScreen.h"
#include "race/startup/SceneManagerInterceptor.h"
#include "race/startup/UILoadingScene.h"

namespace vd::app {
namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

void MakeCamera(const Color& background) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
}

GameObject* MakeRoot() {
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<ui::UIRoot>();
    return root;
}

ui::UILabel* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, float y, int size) {
    auto* label = GameObject::Create(name, parent->transform())->AddComponent<ui::UILabel>();
    label->transform()->SetLocalPosition({0, y, 0});
    label->SetDimensions(600, size + 10);
    label->fontSize = size;
    label->SetText(text);
    return label;
}

// A bar of the given width: a dark back and a filled front.
ui::UIProgressBar* MakeBar(GameObject* parent, float y, int width) {
    GameObject* barObject = GameObject::Create("Progress Bar", parent->transform());
    barObject->transform()->SetLocalPosition({0, y, 0});
    auto* back = GameObject::Create("Background", barObject->transform())->AddComponent<ui::UISprite>();
    back->SetDimensions(width, 24);
    back->SetColor(Color(0.15f, 0.15f, 0.18f));
    auto* front = GameObject::Create("Foreground", barObject->transform())->AddComponent<ui::UISprite>();
    front->SetDimensions(width, 24);
    front->SetDepth(1);
    front->SetColor(Color(1, 185.0f / 255.0f, 0));
    front->type = ui::SpriteType::Filled;
    front->fillDirection = ui::FillDirection::Horizontal;
    auto* bar = barObject->AddComponent<ui::UIProgressBar>();
    bar->foregroundWidget = front;
    bar->backgroundWidget = back;
    bar->SetValue(0, false);
    return bar;
}

// Scene 0: the loading screen with its bar and percentage.
void BuildLoading(engine::Scene) {
    MakeCamera(Color(0.02f, 0.02f, 0.05f));
    GameObject* root = MakeRoot();
    MakeLabel(root, "Title", "VANTOR DASH", 120, 64);
    auto* screen = GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>();
    screen->progressBar = MakeBar(root, -160, 640);
    screen->progressText = MakeLabel(root, "Progress Text", "0%", -210, 28);
}

// Scene 1: the maker's logo, the loader that lives on, and the overlay of the menu's load.
void BuildSplash(engine::Scene) {
    MakeCamera(Color(0, 0, 0));
    GameObject* root = MakeRoot();
    auto* logo = GameObject::Create("ZorvGames", root->transform())->AddComponent<ui::UISprite>();
    logo->SetDimensions(360, 200);
    logo->SetColor(Color(0.9f, 0.2f, 0.1f));
    MakeLabel(logo->gameObject(), "Maker", "ZORV GAMES", 0, 48)->SetDepth(1);

    GameObject::Create("GameLoader")->AddComponent<GameLoader>();

    auto* overlayPanel = GameObject::Create("Loading Overlay", root->transform())->AddComponent<ui::UIPanel>();
    auto* overlay = overlayPanel->gameObject()->AddComponent<UILoadingScene>();
    overlay->RootWidget = overlayPanel;
    auto* percent = MakeLabel(overlayPanel->gameObject(), "Percent", "0%", -260, 28);
    auto* node = percent->gameObject()->AddComponent<OutputNode>();
    node->channel = UILoadingScene::kPercentChannel;
    node->componentName = "UILabel";
    node->PropertyName = "text";
    node->stringFormat = "0";
    node->prefix = "%";

    auto* splash = GameObject::Create("Entrence")->AddComponent<Entrence>();
    splash->ZorvGames = logo;
    splash->LoadingScene = overlay;
}

// The menu scene: its camera, the sound player and the menu's layout, whose components are then
// handed the scene objects the file cannot name.
void BuildMenu(engine::Scene) {
    MakeCamera(Color(0.05f, 0.08f, 0.12f));
    auto* camera = GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    GameScenario::Instance();
    GameObject* soundObject = GameObject::Create("SoundController");
    soundObject->AddComponent<SoundController>();
    const GarageScreens::Built garage = GarageScreens::Build(soundObject);
    LayoutLoader::Result menu = ScreenLayouts::LoadMenu();
    if (!menu.ok()) return;  // the faults are logged; the start-up check has named them already
    auto find = [&](const char* path) -> GameObject* {
        auto* t = menu.root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (GameObject* view = find("Menu")) {
        if (auto* m = view->GetComponent<MenuManager>()) {
            m->SoundController = soundObject;
            // The garage screen is one panel that slides in from the top when the garage opens.
            // The career list lives on the career panel, so it shows and hides with it.
            auto carrierPanel = m->Widgets.find("CarrierSelectionMenu");
            if (garage.careerList && carrierPanel != m->Widgets.end() && carrierPanel->second.get()) {
                engine::Transform* screen = garage.careerList->transform()->root();
                screen->SetParent(carrierPanel->second.get()->transform(), false);
                // Inside the menu it is drawn and touched in the menu's space, at its own size:
                // its root and camera would scale it to a screen of its own.
                if (auto* own = screen->gameObject()->GetComponent<engine::ui::UIRoot>()) engine::Destroy(own);
                if (engine::Transform* cam = screen->Find("Camera")) engine::Destroy(cam->gameObject());
                screen->gameObject()->SetActive(true);
            }
            // The garage and the showroom report the shown car, purchases and shortfalls to the view.
            if (garage.garage) {
                m->Widgets["GarageUpMenu"] = garage.garage->gameObject()->GetComponent<engine::ui::UIWidget>();
                garage.garage->SetMenuManager(m);
            }
            if (garage.showroom) garage.showroom->SetMenuManager(m);
            engine::Ref<UISaveLoad> cloud(garage.cloudSave);
            m->BackKeyOverride = [cloud] {
                UISaveLoad* dialog = cloud.get();
                if (!dialog || !dialog->IsOpen()) return false;
                dialog->OnCloseButtonClicked();
                return true;
            };
            if (auto* settings = view->GetComponent<SettingsMenuManager>())
                settings->OpenSaveLoad = [cloud] {
                    if (UISaveLoad* dialog = cloud.get()) dialog->Show();
                };
        }
        if (auto* p = view->GetComponent<MenuManagerConnector>()) {
            p->SoundController = soundObject;
            // The 3D camera is the showroom's, on its rig; the scene camera behind only clears.
            if (RTSCam* rig = garage.camera) {
                p->mRTSCam = rig;
                p->MainCamera = rig->gameObject()->GetComponent<engine::Camera>();
            } else {
                p->MainCamera = camera;
            }
        }
        if (auto* u = view->GetComponent<MenuPurchaseManager>()) u->SoundController = soundObject;
    }
    for (const char* path : {"MessageBox", "ExitDialog", "RateUs", "DailyBonus"}) {
        GameObject* go = find(path);
        if (!go) continue;
        if (auto* c = go->GetComponent<UIMessageBox>()) c->SoundController = soundObject;
        if (auto* c = go->GetComponent<ExitGameManager>()) c->SoundController = soundObject;
        if (auto* c = go->GetComponent<RateUsMenuManager>()) c->SoundController = soundObject;
        if (auto* c = go->GetComponent<DailyBonusController>()) c->SoundController = soundObject;
    }
}

}  // namespace

void RegisterStartupScenes() {
    engine::BuildList::SetBuilder(0, BuildLoading);
    engine::BuildList::SetBuilder(1, BuildSplash);
    engine::BuildList::SetBuilder(engine::BuildList::IndexOf("Menu"), BuildMenu);
}

void RegisterStartupHooks() { Quillworks::SceneManagerInterceptor::RegisterStartupHook(); }

}  // namespace vd::app
