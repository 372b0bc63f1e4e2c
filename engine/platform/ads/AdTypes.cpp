/*
 * Names an application state; anything but Foreground reads as "Background".
 */
#include "engine/platform/ads/AdTypes.h"

namespace engine {

const char* ApplicationStateName(ApplicationState state) { return state == ApplicationState::Foreground ? "Foreground" : "Background"; }

}  // namespace engine
