/*
 * Gives each scene object a unique id and its own control block, which is cleared on destruction
 * so that weak handles become empty.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Object::Object() : mId(NextId()), mControl(std::make_shared<ObjectControl>()) {
    mControl->object = this;
}

Object::Object(std::string name) : Object() { mName = std::move(name); }

// Delegating first gives the copy its own id and control block; only the name carries over.
Object::Object(const Object& other) : Object() { mName = other.mName; }

Object::~Object() {
    mControl->object = nullptr;
    ++sDeaths;
}

}  // namespace engine
