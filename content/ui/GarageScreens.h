#pragma once

#include <map>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class UIWidget;
}
}

namespace vd {

class GarageManager;
class MenuCarrierManager;
class RTSCam;
class UIGarage;
class UISaveLoad;

// The garage side of the menu scene: the showroom (lit turntable, camera rig) and the garage,
// career list and cloud save layouts, wired to the scene's sound player. The career list and
// the cloud save dialog start hidden; the menu's presenter shows them.
class GarageScreens {
public:
    struct Built {
        UIGarage* garage = nullptr;
        GarageManager* showroom = nullptr;
        MenuCarrierManager* careerList = nullptr;
        UISaveLoad* cloudSave = nullptr;
        RTSCam* camera = nullptr;
        // The garage's panels by the names the menu view slides and switches them by (the whole
        // screen, the owned and not-owned car's panels, the change-car buttons, the tabs).
        std::map<std::string, engine::ui::UIWidget*> viewWidgets;
        bool ok() const { return garage && showroom && careerList && cloudSave && camera; }
    };
    // Builds into the current scene; what fails to load is logged and left out.
    static Built Build(engine::GameObject* soundController);
};

}  // namespace vd
