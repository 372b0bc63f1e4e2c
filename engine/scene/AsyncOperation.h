#pragma once

#include "engine/core/Event.h"

namespace engine {

// A scene load in progress. Progress rises over at least two frames to exactly 0.9 and holds
// there while activation is held back; after activation it is 1 and isDone is true.
class AsyncOperation {
public:
    float progress() const { return mProgress; }
    bool isDone() const { return mDone; }
    bool allowSceneActivation() const { return mAllowActivation; }
    void SetAllowSceneActivation(bool allow) { mAllowActivation = allow; }

    Event<AsyncOperation&> completed;

private:
    friend class SceneManagerState;
    float mProgress = 0;
    bool mDone = false;
    bool mAllowActivation = true;
    int mFramesAtHold = 0;
};

}  // namespace engine
