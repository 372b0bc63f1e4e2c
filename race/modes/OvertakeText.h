#pragma once

#include <string>

namespace vd {

// The overtake popup's texts: numbers in the player's culture without fixed digits ("100",
// "0.1", "1.2").
class OvertakeText {
public:
    static std::string Number(float value);
    // The seconds an overtake adds to the clock, "0.1s.".
    static std::string Seconds(float value) { return Number(value) + "s."; }
    // The nitro an overtake adds in a duel, "1.2% NOS".
    static std::string Nitro(float value) { return Number(value) + "% NOS"; }
};

}  // namespace vd
