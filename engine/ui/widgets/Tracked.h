#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine::ui {

// A fresh stamp for a widget's version; stamps never repeat, across widgets too.
std::uint64_t NextWidgetStamp();

// Exact equality (the maths types compare approximately): any change a drawing could show counts.
template <typename T>
bool SameSetting(const T& a, const T& b) {
    return a == b;
}
inline bool SameSetting(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
inline bool SameSetting(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
inline bool SameSetting(const Vector4& a, const Vector4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// A widget setting that code reads and assigns as a plain field ("label->fontSize = 30"). An
// assignment that changes the value takes a new stamp, and the widget's version is the newest
// stamp of its settings, so whatever was drawn from the old value is known to be stale.
template <typename T>
class Tracked {
public:
    Tracked(const T& value = T{}) : mValue(value) {}  // NOLINT: reads as the plain value it stands for
    Tracked(const Tracked&) = default;
    Tracked& operator=(const Tracked& other) { return *this = other.mValue; }
    Tracked& operator=(const T& value) {
        if (!SameSetting(mValue, value)) {
            mValue = value;
            mStamp = NextWidgetStamp();
        }
        return *this;
    }

    operator const T&() const { return mValue; }  // NOLINT
    const T& get() const { return mValue; }
    std::uint64_t stamp() const { return mStamp; }

private:
    T mValue;
    std::uint64_t mStamp = 0;
};

}  // namespace engine::ui
