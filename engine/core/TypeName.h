#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Type names as the game sees them: the short name is the class name alone ("GameManager");
// the full name keeps any namespace below the game's own, dotted ("Recording.CarRecorder").
// The game's and the engine's root namespaces are ours, not part of the name.
struct TypeNames {
    std::string shortName;
    std::string fullName;
};

const TypeNames& TypeNamesOf(const std::type_info& type);

template <typename T>
const std::string& ShortTypeName() {
    return TypeNamesOf(typeid(T)).shortName;
}
template <typename T>
const std::string& FullTypeName() {
    return TypeNamesOf(typeid(T)).fullName;
}

}  // namespace engine
