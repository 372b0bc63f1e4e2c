/*
 * Gives the garage one view pointer for either kind of component: a garage view used directly, or
 * an IMenuManager wrapped in an adapter that forwards the calls. Set, SetMenu and Find fill the
 * state, and Get picks from it on each call, the direct view first.
 */
#include "menus/garage/GarageMenuView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "menus/IMenuManager.h"

namespace vd {

namespace {

class MenuManagerAdapter final : public IGarageMenuView {
public:
    explicit MenuManagerAdapter(IMenuManager* menu) : mMenu(menu) {}
    void SetCash(int cash, bool withEffect, bool withSound, float time) override {
        if (IMenuManager* m = mMenu.get()) m->SetCash(cash, withEffect, withSound, time);
    }
    void SetLoadedVehicleInfo(std::string_view name, bool owned, std::function<void()> onHide) override {
        if (IMenuManager* m = mMenu.get()) m->SetLoadedVehicleInfo(std::string(name), owned, std::move(onHide));
    }
    void OnNotEnoughCashDialog(std::string_view text, bool isGold) override {
        if (IMenuManager* m = mMenu.get()) m->OnNotEnoughCashDialog(std::string(text), isGold);
    }
    bool IsGarageEnabled() const override {
        IMenuManager* m = mMenu.get();
        return m && m->IsGarageEnabled();
    }
    void SetNextPrevChangeVehicleButtonsState(bool prev, bool next) override {
        if (IMenuManager* m = mMenu.get()) m->SetNextPrevChangeVehicleButtonsState(prev, next);
    }
    // Lets Get return null for a menu that has gone, so that Find searches again instead of
    // keeping an adapter that ignores its calls.
    bool Alive() const { return static_cast<bool>(mMenu); }

private:
    engine::Ref<IMenuManager> mMenu;
};

}  // namespace

struct GarageMenuView::State {
    engine::Ref<IGarageMenuView> view;
    std::unique_ptr<MenuManagerAdapter> adapter;
};

GarageMenuView::GarageMenuView() : mState(std::make_unique<State>()) {}
// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
GarageMenuView::~GarageMenuView() = default;

void GarageMenuView::Set(IGarageMenuView* view) {
    mState->adapter.reset();
    mState->view = engine::Ref<IGarageMenuView>(view);
}

// A live view is kept, so one given through SetMenu wins over components on the object.
void GarageMenuView::Find(engine::GameObject& object) {
    if (Get()) return;
    if (auto* view = object.GetComponent<IGarageMenuView>()) {
        Set(view);
        return;
    }
    if (auto* menu = object.GetComponent<IMenuManager>()) mState->adapter = std::make_unique<MenuManagerAdapter>(menu);
}

// Null empties both slots, and the next Find starts afresh.
void GarageMenuView::SetMenu(IMenuManager* menu) {
    mState->view = engine::Ref<IGarageMenuView>();
    mState->adapter = menu ? std::make_unique<MenuManagerAdapter>(menu) : nullptr;
}

// The adapter belongs to the state and is destroyed by the next Set or SetMenu, so callers should
// fetch the pointer anew and not store it.
IGarageMenuView* GarageMenuView::Get() const {
    if (IGarageMenuView* v = mState->view.get()) return v;
    if (mState->adapter && mState->adapter->Alive()) return mState->adapter.get();
    return nullptr;
}

}  // namespace vd
