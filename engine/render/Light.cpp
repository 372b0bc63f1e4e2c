/*
 * Registers the light with the render server on entry and unregisters it on exit, if an engine is
 * still current.
 */
#include "engine/render/Light.h"

#include "engine/app/Engine.h"
#include "engine/render/RenderServer.h"

namespace engine {

void Light::OnEnterWorld() { Engine::Current().render().Register(this); }

void Light::OnExitWorld() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->render().Unregister(this);
}

}  // namespace engine
