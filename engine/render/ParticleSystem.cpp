/*
 * Keeps the play state and particle count of an emitter, without moving any particles. Play, Stop,
 * Pause and Clear share ForTree, which applies one action to this system or to the systems it
 * finds under its object. Entering and leaving the world registers the system with the render
 * server.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderServer.h"

namespace engine {

// Copies the settings but not mState or mParticles, so a copy starts stopped and empty.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startLifetime(other.startLifetime),
      startColor(other.startColor),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      maxParticles(other.maxParticles),
      emission(other.emission) {}

template <typename F>
void ParticleSystem::ForTree(bool withChildren, F&& action) {
    if (!withChildren || !gameObject()) {
        action(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        action(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.mState = State::Playing; });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.mState = State::Stopped; });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        // A stopped system stays stopped, and the particle count is left alone, so Play carries on
        // with it.
        if (ps.mState == State::Playing) ps.mState = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.mParticles = 0; });
}

void ParticleSystem::Emit(int count) {
    // With maxParticles 1000 and 990 alive, Emit(50) gives min(1000, 990 + 50) = 1000. Capping
    // count first keeps a huge request from swelling the sum.
    if (count > 0) mParticles = std::min(maxParticles, mParticles + std::min(count, maxParticles));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) mState = State::Playing;
}

void ParticleSystem::OnEnterWorld() { Engine::Current().render().Register(this); }

void ParticleSystem::OnExitWorld() {
    // The engine may already be gone when an object leaves the world, so there may be nothing to
    // unregister from.
    if (Engine* engine = Engine::CurrentOrNull()) engine->render().Unregister(this);
}

void ParticleSystem::OnDisable() {
    mState = State::Stopped;
    mParticles = 0;
}

}  // namespace engine
