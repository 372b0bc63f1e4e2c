/*
 * Registers the flare with the render server on entering the world and unregisters it on leaving,
 * if an engine is still current.
 */
#include "engine/render/LensFlare.h"

#include "engine/app/Engine.h"
#include "engine/render/RenderServer.h"

namespace engine {

void LensFlare::OnEnterWorld() { Engine::Current().render().Register(this); }

void LensFlare::OnExitWorld() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->render().Unregister(this);
}

}  // namespace engine
