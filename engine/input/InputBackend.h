#pragma once

namespace engine {

class InputState;

// The input devices under the input state: the window's keyboard, mouse and controllers, or
// nothing. Poll writes what happened since the last frame through InputState's setters.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Poll(InputState&) = 0;
};

// Headless: input is injected into the state directly, so there is nothing to poll.
class NullInputBackend final : public InputBackend {
public:
    void Poll(InputState&) override {}
};

}  // namespace engine
