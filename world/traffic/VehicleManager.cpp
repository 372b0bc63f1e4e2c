#include "world/traffic/VehicleManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "profile/CareerTable.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "world/RaceConditions.h"
#include "vehicle/IVehicleControlInterface.h"
#include "world/traffic/AIVehicle.h"

namespace vd {
namespace {

// The player's car, held weakly: the race scene may go before the process does.
engine::Ref<engine::Component>& PlayerInterfaceRef() {
    static engine::Ref<engine::Component> ref;
    return ref;
}

}  // namespace

std::unordered_map<engine::Ref<engine::BoxCollider>, engine::Ref<AIVehicle>>&
VehicleManager::Colliders() {
    static std::unordered_map<engine::Ref<engine::BoxCollider>, engine::Ref<AIVehicle>> map;
    return map;
}

void VehicleManager::Awake() { ClearColliders(); }

float VehicleManager::ClosePlayerVehicleFront_() const {
    switch (mCameraMode) {
        case 2: return ClosePlayerVehicleFront;
        case 3:
        case 4: return ClosePlayerVehicleFrontInCam;
        default: return ClosePlayerVehicleFrontTFCam;
    }
}

float VehicleManager::ClosePlayerVehicleBack_() const {
    switch (mCameraMode) {
        case 2:
        case 4: return ClosePlayerVehicleBack;
        case 3: return ClosePlayerVehicleBackInCam;
        default: return ClosePlayerVehicleBackTFCam;
    }
}

engine::Transform* VehicleManager::PlayerVehicle() const { return mPlayerVehicle.get(); }
void VehicleManager::SetPlayerVehicle(engine::Transform* player) { mPlayerVehicle = player; }

bool VehicleManager::PlayerVehicleCrahsed() const {
    IVehicleControlInterface* player = PlayerVehicleInterface();
    return player && player->Crashed();
}

float VehicleManager::AverageSpeedKmh() {
    const VehiclePerformanceData& perf = Config::Game::PlayerVehiclePerformancedata;
    const float base = perf.TopSpeed + 15.0f - perf.AccTime;
    if (RaceConditions::IsCareer()) {
        const CareerLevelRow* row = CareerTable::FindRow(PlayerData::Instance().SelectedCarrierStage());
        if (row && row->type == CarrierInfo::ECarrierInfoType::eOvertake)
            return std::clamp(base / 3.8f, 57.0f, 90.0f);
    }
    return std::clamp(base / 3.4f, 57.0f, 110.0f);
}

AIVehicle* VehicleManager::GetAIVehicleByCollider(const engine::BoxCollider* collider) {
    if (!collider) return nullptr;
    auto& map = Colliders();
    auto it = map.find(engine::Ref<engine::BoxCollider>(const_cast<engine::BoxCollider*>(collider)));
    if (it == map.end()) return nullptr;
    AIVehicle* car = it->second.get();
    if (!car) map.erase(it);  // the car is gone: the entry reads as absent from now on
    return car;
}

float VehicleManager::GetVehicleSpeedByCollider(const engine::BoxCollider* collider) {
    if (AIVehicle* car = GetAIVehicleByCollider(collider)) return car->mCurrentSpeed;
    if (collider && collider->gameObject() &&
        collider->gameObject()->layer() == Config::Layers::PlayerVehicleLayer()) {
        if (IVehicleControlInterface* player = PlayerVehicleInterface()) return player->GetSpeedMs();
    }
    return 0.0f;
}

engine::Vector3 VehicleManager::GetVehicleVelocityByCollider(const engine::BoxCollider* collider) {
    if (AIVehicle* car = GetAIVehicleByCollider(collider)) return car->mCurrentVelocity;
    return {0.0f, 0.0f, 0.0f};
}

bool VehicleManager::RegisterCollider(engine::BoxCollider* collider, AIVehicle* car) {
    if (!collider || !car) return false;
    auto& map = Colliders();
    engine::Ref<engine::BoxCollider> key(collider);
    auto it = map.find(key);
    if (it != map.end() && it->second && it->second.get() != car) {
        engine::Log::Error("Traffic collider " + collider->gameObject()->name() +
                           " already belongs to another car");
        return false;
    }
    map[key] = engine::Ref<AIVehicle>(car);
    return true;
}

void VehicleManager::ClearColliders() { Colliders().clear(); }

IVehicleControlInterface* VehicleManager::PlayerVehicleInterface() {
    return dynamic_cast<IVehicleControlInterface*>(PlayerInterfaceRef().get());
}

void VehicleManager::SetPlayerVehicleInterface(IVehicleControlInterface* player) {
    PlayerInterfaceRef() = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(player));
}

}  // namespace vd
