#include "app/StartupScenes.h"

#include <string>

#include "content/sounds/InterfaceSounds.h"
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
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/events/UIEventListener.h"
#include "engine/scene/Resources.h"
#include "localization/LocalizedTexts.h"
#include "localization/SceneTextTable.h"
#include "profile/PlayerData.h"
#include "menus/DailyBonusController.h"
#include "menus/MenuManager.h"
#include "menus/MenuManagerConnector.h"
#include "menus/MenuPurchaseManager.h"
#include "menus/SettingsMenuManager.h"
#include "menus/garage/UIGarage.h"
#include "menus/dialogs/ExitGameManager.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/gameservices/LeaderboardUI.h"
#include "menus/dialogs/RateUsMenuManager.h"
#include "menus/dialogs/SaveTroubleNotice.h"
#include "menus/dialogs/UIMessageBox.h"
#include "race/controller/GameScenario.h"
#include "race/hud/output/OutputNode.h"
#include "race/startup/Entrence.h"
#include "race/startup/GameLoader.h"
#include "race/startup/LoadingScreen.h"
#include "race/startup/SceneManagerInterceptor.h"
#include "race/startup/UILoadingScene.h"
#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationManager.h"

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
    // After the screen, whose start-up creates the services the overlays listen to; the
    // overlays and the notifications live on for the whole run.
    if (LayoutLoader::Result overlays = ScreenLayouts::Load(ScreenLayouts::kAdOverlays); overlays.ok())
        engine::DontDestroyOnLoad(overlays.root);
    auto* notifications = GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    notifications->notificationData = NotificationData::Registered();
}

// A row of the menu's text table in the player's language ("" when the table is not loaded).
std::string MenuText(int row) {
    auto table = engine::Resources::LoadData<SceneTextTable>(SceneTextTable::kMenuAsset);
    const std::string* text = table ? table->Find(row, PlayerData::Instance().Language()) : nullptr;
    return text ? *text : std::string();
}

// A labelled button that calls `onClick` when tapped.
void MakeButton(GameObject* parent, const std::string& name, const std::string& text, float x, float y,
                std::function<void()> onClick) {
    auto* button = GameObject::Create(name, parent->transform())->AddComponent<ui::UISprite>();
    button->transform()->SetLocalPosition({x, y, 0});
    button->SetDimensions(220, 60);
    button->SetDepth(2);
    button->SetColor(Color(1, 185.0f / 255.0f, 0));
    button->gameObject()->AddComponent<ui::UIBoxCollider>();
    button->autoResizeBoxCollider = true;
    button->ResizeCollider();
    ui::UIEventListener::Get(button->gameObject())->onClick = std::move(onClick);
    MakeLabel(button->gameObject(), "Label", text, 0, 24)->SetDepth(3);
}

// The splash's consent dialog: present, hidden, answering the back key while open (no flow of
// the game opens it).
PrivacyDialog* MakePrivacyDialog(GameObject* root) {
    auto* panel = GameObject::Create("PrivacyDialog", root->transform())->AddComponent<ui::UIPanel>();
    panel->SetDepth(50);
    auto* filter = GameObject::Create("Filter", panel->transform())->AddComponent<ui::UISprite>();
    filter->SetDimensions(4096, 4096);
    filter->SetColor(Color(0, 0, 0, 0.7f));
    filter->gameObject()->AddComponent<ui::UIBoxCollider>();
    filter->autoResizeBoxCollider = true;
    filter->ResizeCollider();
    auto* box = GameObject::Create("Box", panel->transform())->AddComponent<ui::UISprite>();
    box->SetDimensions(900, 480);
    box->SetDepth(1);
    box->SetColor(Color(0.12f, 0.14f, 0.18f));
    MakeLabel(box->gameObject(), "Title", MenuText(130), 180, 36)->SetDepth(2);
    MakeLabel(box->gameObject(), "Text", MenuText(133), 30, 20)->SetDepth(2);
    auto* dialog = panel->gameObject()->AddComponent<PrivacyDialog>();
    dialog->MenuRoot = box;
    dialog->FilterSprite = filter;
    engine::Ref<PrivacyDialog> ref(dialog);
    MakeButton(box->gameObject(), "Accept", LocalizedTexts::Accept(PlayerData::Instance().Language()), -270, -170,
               [ref] { if (auto* d = ref.get()) d->OnAcceptButtonClicked(); });
    MakeButton(box->gameObject(), "Read", MenuText(131), 0, -170,
               [ref] { if (auto* d = ref.get()) d->OnPrivacyPolicyButtonClicked(); });
    MakeButton(box->gameObject(), "Quit", MenuText(126), 270, -170,
               [ref] { if (auto* d = ref.get()) d->OnQuitButtonClicked(); });
    box->gameObject()->SetActive(false);
    filter->gameObject()->SetActive(false);
    return dialog;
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
    splash->mPrivacyDialog = MakePrivacyDialog(root);
    if (UIMessageBox* box = engine::FindObjectOfType<UIMessageBox>()) splash->MessageBox = box;
}

// The menu scene: its camera, the sound player and the menu's layout, whose components are then
// handed the scene objects the file cannot name.
void BuildMenu(engine::Scene) {
    MakeCamera(Color(0.05f, 0.08f, 0.12f));
    auto* camera = GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    GameScenario::Instance();
    GameObject* soundObject = InterfaceSounds::Build();
    const GarageScreens::Built garage = GarageScreens::Build(soundObject);
    LayoutLoader::Result menu = ScreenLayouts::LoadMenu();
    if (!menu.ok()) return;  // the faults are logged; the start-up check has named them already
    // The app-open overlay and the connectivity popup.
    ScreenLayouts::Load(ScreenLayouts::kMenuOverlays);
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
            for (const auto& [name, widget] : garage.viewWidgets) m->Widgets[name] = widget;
            if (garage.garage) garage.garage->SetMenuManager(m);
            if (garage.showroom) garage.showroom->SetMenuManager(m);
            engine::Ref<UISaveLoad> cloud(garage.cloudSave);
            // The screens over the menu's panels close first: the cloud save and the leaderboards.
            m->BackKeyOverride = [cloud] {
                if (UISaveLoad* dialog = cloud.get(); dialog && dialog->IsOpen()) {
                    dialog->OnCloseButtonClicked();
                    return true;
                }
                if (auto* boards = engine::FindObjectOfType<LeaderboardUI>(); boards && boards->IsOpen()) {
                    boards->OnCloseButtonClicked();
                    return true;
                }
                return false;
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
        if (auto* c = go->GetComponent<UIMessageBox>()) {
            c->SoundController = soundObject;
            go->AddComponent<SaveTroubleNotice>();
        }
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
