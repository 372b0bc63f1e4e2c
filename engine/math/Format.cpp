// Text forms of the maths types, for logs and test failure messages.
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Numbers follow the precision and flags set on the stream, here and in the float forms below.
std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

// Prints the raw components with w last, not angles: no rotation reads (0, 0, 0, 1).
std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

// One line per row, with a leading space on rows 1 to 3 to line up with the opening bracket. No
// newline follows the last row.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        os << (row == 0 ? "[" : " ") << m(row, 0) << ' ' << m(row, 1) << ' ' << m(row, 2) << ' '
           << m(row, 3) << (row == 3 ? "]" : "\n");
    }
    return os;
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& os, const Color32& c) {
    // std::uint8_t is a character type to a stream: without the int conversion, 65 would print as
    // "A".
    return os << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a}
              << ')';
}

}  // namespace engine
