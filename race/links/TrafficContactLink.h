#pragma once

namespace vd {

// Joins the player's car to the traffic: the car finds the traffic car behind a collider through
// the traffic manager's lookup and talks to it through the car's own contact operations, and it
// reads the multiplayer opponent the traffic manager holds. Installed with the race parameters.
class TrafficContactLink {
public:
    static void Install();
};

}  // namespace vd
