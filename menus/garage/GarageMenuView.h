#pragma once

#include <memory>

#include "menus/garage/IGarageMenuView.h"

namespace engine {
class GameObject;
}

namespace vd {

class IMenuManager;

// Finds the menu's view for the garage on a scene object: a component that is a garage view
// itself, else the main menu's view (IMenuManager) seen through the garage's face. Holds the
// view weakly: once it is gone every call does nothing.
class GarageMenuView {
public:
    void Find(engine::GameObject& object);
    void Set(IGarageMenuView* view);
    // The main menu's view when it sits on another scene object than the garage.
    void SetMenu(IMenuManager* menu);
    IGarageMenuView* Get() const;
    ~GarageMenuView();
    GarageMenuView();
    GarageMenuView(const GarageMenuView&) = delete;
    GarageMenuView& operator=(const GarageMenuView&) = delete;

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace vd
