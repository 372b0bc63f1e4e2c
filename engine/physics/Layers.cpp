/*
 * Translates between layer names and numbers through one table, where a name's position is its
 * layer number.
 */
#include "engine/physics/Layers.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, 32> kLayerNames{
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Road", "RoadBarrier", "Tunnel", "AIVehicle", "PlayerVehicle", "OpponentVehicle", "OvertakeCollider",
    "VehicleFlareCollider", "VehicleWheel", "Cone", "", "", "", "", "", "Gravel", "Asphalt", "Grass", "", "", "", "", "", ""};
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (kLayerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return std::string(kLayerNames[static_cast<std::size_t>(layer)]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Water" (4) and "UI" (5) give 16 | 32 = 48; a repeated name changes nothing.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace engine
