/*
 * Keeps the cars in one constant array and answers look-ups by name from it, so they work before
 * any record exists. Find scans the array, and both the known-vehicle test and the garage position
 * build on its result. Build joins the array to the saved side: it fills the caller's name list in
 * array order and writes the figures into the VehicleInfo records.
 */
#include "profile/CarCatalogue.h"

#include <array>

#include "engine/core/Log.h"
#include "profile/VehicleInfo.h"

namespace vd {
namespace {

// Row order is garage order, while the second figure is the persistent index, and the two differ:
// VWAmarok sits in row 4 but keeps index 19. A row can therefore move freely, but its index must
// stay with it and stay unique. The first row is special, because Build grants that car to the
// player.
constexpr std::array<CarCatalogueEntry, 21> kCars{{
    {"MiniCooper", 0, 0, 50, {-210.0f, -18.42f}, {-41.0f, -134.5f}},
    {"FordFiesta", 1, 5000, 60, {-210.0f, -18.42f}, {-41.0f, -134.5f}},
    {"VWScirocco", 2, 18000, 200, {126.11f, 55.81f}, {-41.0f, -134.5f}},
    {"smart_fortwo", 3, 29000, 300, {-119.93f, 11.92f}, {-41.0f, -134.5f}},
    {"VWAmarok", 19, 31000, 300, {100.71f, 3.07f}, {-2.2f, -126.3f}},
    {"SeatLeonFR", 4, 55000, 600, {3.05f, -133.66f}, {-41.0f, -134.5f}},
    {"BMW_e39", 15, 64000, 600, {26.49f, -121.93f}, {7.857f, -128.761f}},
    {"ToyotaGT86", 12, 73000, 800, {207.39f, 0.24f}, {65.53f, -141.64f}},
    {"bmw_1", 5, 90000, 1000, {20.17f, -131.78f}, {-41.0f, -134.5f}},
    {"RangeRoverAuto", 20, 120000, 1200, {-199.1f, -38.1f}, {-41.1f, -136.5f}},
    {"AudiA4", 17, 150000, 2000, {98.09f, -26.81f}, {28.4f, -127.0f}},
    {"RenaultMeganeCoupe", 6, 155000, 2000, {-112.7f, -5.61f}, {-41.0f, -134.5f}},
    {"ChevroletCamaro", 7, 215000, 2500, {-210.0f, -36.6f}, {-41.0f, -134.5f}},
    {"MitsubishiLancerEvoX", 8, 240000, 3000, {-210.0f, -36.6f}, {-41.0f, -134.5f}},
    {"VWGolfR", 18, 275000, 3300, {-132.7f, -5.7f}, {-18.6f, -134.1f}},
    {"FordFocusRS", 9, 320000, 3500, {81.7f, -10.71f}, {-41.0f, -134.5f}},
    {"AudiTTRS", 13, 350000, 4000, {-141.07f, -5.17f}, {62.8f, -147.0f}},
    {"BMW_M4", 10, 500000, 6000, {89.32f, -4.76f}, {-41.0f, -134.5f}},
    {"Porche911", 11, 650000, 8000, {-178.95f, 12.15f}, {-41.0f, -134.5f}},
    {"Giulia", 14, 750000, 10000, {14.76f, -124.2f}, {-41.0f, -134.5f}},
    {"Ferrari488", 16, 1000000, 10000, {-210.0f, -36.6f}, {-41.0f, -134.5f}},
}};

}  // namespace

std::span<const CarCatalogueEntry> CarCatalogue::Entries() {
    return kCars;
}

const CarCatalogueEntry* CarCatalogue::Find(std::string_view name) {
    for (const CarCatalogueEntry& car : kCars)
        if (car.name == name) return &car;
    return nullptr;
}

bool CarCatalogue::IsKnownVehicle(std::string_view name) {
    return Find(name) != nullptr;
}

int CarCatalogue::ListIndexOf(std::string_view name) {
    const CarCatalogueEntry* car = Find(name);
    // Find returns a pointer into kCars itself, so the subtraction gives the row number: 4 for
    // VWAmarok, not its persistent index 19.
    return car ? static_cast<int>(car - kCars.data()) : -1;
}

void CarCatalogue::Build(std::vector<std::string>& vehicleList) {
    vehicleList.clear();
    for (const CarCatalogueEntry& car : kCars) {
        // The name goes in before the record is requested, so a failed record still leaves it in
        // the list and positions keep matching ListIndexOf.
        vehicleList.emplace_back(car.name);
        VehicleInfo* info = VehicleInfo::CreateVehicleInfoInstance(car.name, car.persistentIndex);
        if (!info) {
            engine::Log::Error("CarCatalogue: no record for " + std::string(car.name));
            continue;
        }
        // The catalogue's figures win over whatever an older version or an import stored.
        info->SetPrice(car.price);
        info->SetUpgradeCost(car.upgradeCost);
        // The rim handle is placed together with the body handle, so the body alone tells
        // whether the player ever moved them.
        const engine::Vector2 body = info->BodyColorThumbPos();
        // Both coordinates must hold the marker. If only one does, the handle counts as placed and
        // the player's choice is kept.
        if (body.x == VehicleInfo::kThumbNeverPlaced && body.y == VehicleInfo::kThumbNeverPlaced) {
            info->SetBodyColorThumbPos(car.bodyColorThumbPos);
            info->SetRimColorThumbPos(car.rimColorThumbPos);
        }
        // The starting car is owned at every start, whatever was stored.
        if (&car == &kCars.front()) info->SetOwned(true);
    }
}

}  // namespace vd
