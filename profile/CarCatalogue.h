#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace vd {

// The 21 cars of the game, compiled in, in garage order. A car's name is its key everywhere:
// template, record, garage slot and multiplayer messages. Its persistent index, not its place in
// the list, ties it to its saved record.
struct CarCatalogueEntry {
    std::string_view name;
    int persistentIndex;
    int price;                          // cash; the first car is free
    int upgradeCost;                    // stored in the record at every start
    engine::Vector2 bodyColorThumbPos;  // default colour-picker handles
    engine::Vector2 rimColorThumbPos;
};

class CarCatalogue {
public:
    static std::span<const CarCatalogueEntry> Entries();
    // The catalogue row of a car, or none.
    static const CarCatalogueEntry* Find(std::string_view name);
    // A car of the compiled-in catalogue (needs no record to exist).
    static bool IsKnownVehicle(std::string_view name);
    // Garage position of a car, -1 when it is not in the catalogue.
    static int ListIndexOf(std::string_view name);

    // Refills `vehicleList` with the names in garage order and makes sure every car has its
    // record: price and upgrade cost written at every start, default colour-picker positions only
    // where none was ever placed, and the first car always owned.
    static void Build(std::vector<std::string>& vehicleList);
};

}  // namespace vd
