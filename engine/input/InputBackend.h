#pragma once

namespace engine {

class InputState;

// A source of device input; polled once per frame before the frame's view of input is fixed.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Poll(InputState& state) = 0;
};

}  // namespace engine
