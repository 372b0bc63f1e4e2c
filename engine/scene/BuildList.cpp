/*
 * Maps scene indices to names and builder functions, with a do-nothing builder wherever none is
 * set, so GetBuilder's result can be called without a check.
 */
#include "engine/scene/BuildList.h"

#include <vector>

namespace engine {
namespace {
std::vector<BuildList::Builder>& Builders() {
    // Built on first use, so a SetBuilder call from another file's static initialiser finds it
    // ready; it is never resized.
    static std::vector<BuildList::Builder> builders(BuildList::kSceneCount);
    return builders;
}
const BuildList::Builder& Placeholder() {
    static const BuildList::Builder empty = [](Scene) {};
    return empty;
}
}  // namespace

int BuildList::IndexOf(std::string_view name) {
    for (int i = 0; i < kSceneCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view BuildList::NameOf(int index) {
    if (index < 0 || index >= kSceneCount) return {};
    return kNames[static_cast<std::size_t>(index)];
}

void BuildList::SetBuilder(int index, Builder builder) {
    if (index < 0 || index >= kSceneCount) return;
    Builders()[static_cast<std::size_t>(index)] = std::move(builder);
}

const BuildList::Builder& BuildList::GetBuilder(int index) {
    auto& builders = Builders();
    // A slot holding an empty function counts as unset, which is also how ResetBuilders clears it.
    if (index < 0 || index >= kSceneCount || !builders[static_cast<std::size_t>(index)]) return Placeholder();
    return builders[static_cast<std::size_t>(index)];
}

void BuildList::ResetBuilders() {
    for (auto& b : Builders()) b = nullptr;
}

}  // namespace engine
