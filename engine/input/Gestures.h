#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace engine {

// One step of a drag as a gesture: where the finger is (0..1 of the screen each way), how far
// it moved since the last step (screen pixels), which finger.
struct DragGesture {
    Vector2 position;
    Vector2 delta;
    int fingerCount = 1;
    int fingerIndex = 0;
    bool isMouse = false;
};

// The process's gesture events; widgets that detect gestures raise them, screens that orbit a
// camera or scroll subscribe.
class Gestures {
public:
    static Event<const DragGesture&>& OnSingleFingerDrag() {
        static Event<const DragGesture&> event;
        return event;
    }
};

}  // namespace engine
