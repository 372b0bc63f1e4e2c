#pragma once

#include "engine/core/Event.h"

namespace vd {

// An event member of a car component. Cars are copied when a template or a live car is cloned;
// the copy starts without subscribers (handlers of the original belong to the original).
template <typename... Args>
class CarEvent : public engine::Event<Args...> {
public:
    CarEvent() = default;
    CarEvent(const CarEvent&) : engine::Event<Args...>() {}
    CarEvent& operator=(const CarEvent&) { return *this; }
};

}  // namespace vd
