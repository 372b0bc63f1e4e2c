#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// An emitter's settings and play state. Headless nothing is simulated: the state is what the
// game set, and emitted particles are only counted.
class ParticleSystem : public Behaviour {
public:
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float startLifetime = 5.0f;
    Color startColor = Color::white();
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    EmissionModule emission;

    bool enableEmission() const { return emission.enabled; }
    void SetEnableEmission(bool on) { emission.enabled = on; }

    // With children, every particle system below this object follows too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Drops the particles alive now.
    void Clear(bool withChildren = true);
    // Emits at once, up to maxParticles alive.
    void Emit(int count);

    bool isPlaying() const { return mState == State::Playing; }
    bool isPaused() const { return mState == State::Paused; }
    bool isStopped() const { return mState == State::Stopped; }
    int particleCount() const { return mParticles; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The render server draws it while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <typename F>
    void ForTree(bool withChildren, F&& action);

    State mState = State::Stopped;
    int mParticles = 0;
};

}  // namespace engine
