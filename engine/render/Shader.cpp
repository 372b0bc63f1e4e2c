/*
 * Keeps a process-wide table of shaders by name, filled by Register and read by Find, which hands
 * out copies.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

std::map<std::string, Shader, std::less<>>& Registry() {
    static std::map<std::string, Shader, std::less<>> sRegistry;
    return sRegistry;
}

}  // namespace

Shader Shader::Find(std::string_view name) {
    auto& registry = Registry();
    if (auto it = registry.find(name); it != registry.end()) return it->second;
    // The fallback is not stored, so a later Register of the name still takes effect for later
    // calls.
    return Shader(std::string(name));
}

void Shader::Register(Shader shader) {
    // Copied out first, because the shader is moved from in the next statement.
    std::string name = shader.name();
    Registry().insert_or_assign(std::move(name), std::move(shader));
}

void Shader::ClearRegistry() {
    Registry().clear();
}

bool Shader::Declares(std::string_view property) const {
    return std::find(mProperties.begin(), mProperties.end(), property) != mProperties.end();
}

}  // namespace engine
