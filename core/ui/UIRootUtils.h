#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/widgets/UIRoot.h"

namespace vd {

// Measures the UI root's virtual screen once per process and converts world points into the
// root's space, so screens can park their panels just off screen. Sits on the UI root's object;
// its data is class-wide and the newest root wins.
class UIRootUtils : public engine::Behaviour {
public:
    // The virtual screen in UI units (measured on first use).
    static float Width();
    static float Height();
    // A world point in the registered root's local space; the point itself without a root.
    static engine::Vector3 RootCoordinates(const engine::Vector3& worldPoint);

    // Forgets the measurement and the root (a new process, as far as this class knows).
    static void ResetMeasurement();

    void Awake() override;
    void Start() override;

private:
    static void Measure();

    static inline engine::Ref<engine::ui::UIRoot> mUIRoot;
    static inline float mWidth = 0;
    static inline float mHeight = 0;
    static inline bool mCalculated = false;
};

}  // namespace vd
