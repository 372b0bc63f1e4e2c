/*
 * Copies a vector's components, then raises a counter whose changed value tells readers that a
 * write happened.
 */
#include "engine/physics/ColliderVector.h"

namespace engine {
namespace {
std::uint64_t gWrites = 0;
}  // namespace

ColliderVector& ColliderVector::operator=(const ColliderVector& v) {
    x = v.x;
    y = v.y;
    z = v.z;
    ++gWrites;
    return *this;
}

std::uint64_t ColliderVector::WriteCount() {
    return gWrites;
}

}  // namespace engine
