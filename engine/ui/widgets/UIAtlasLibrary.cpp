/*
 * Keeps one process-wide list of atlases and a stamp that is renewed when the list changes.
 * Lookups go through the list in order, so the order of adding decides which atlas wins when two
 * hold the same sprite name.
 */
#include "engine/ui/widgets/UIAtlasLibrary.h"

#include <algorithm>

#include "engine/ui/widgets/Tracked.h"

namespace engine::ui {

namespace {

struct Library {
    std::vector<UIAtlasPtr> atlases;
    std::uint64_t version = 0;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

void UIAtlasLibrary::Add(UIAtlasPtr atlas) {
    if (!atlas) return;
    Library& lib = TheLibrary();
    auto same = std::find_if(lib.atlases.begin(), lib.atlases.end(),
                             [&](const UIAtlasPtr& a) { return a->name() == atlas->name(); });
    // A replacement keeps the old one's position, so the lookup order does not change.
    if (same != lib.atlases.end()) *same = std::move(atlas);
    else lib.atlases.push_back(std::move(atlas));
    lib.version = NextWidgetStamp();
}

void UIAtlasLibrary::Remove(const std::string& name) {
    Library& lib = TheLibrary();
    // Removing an unknown name leaves the version alone, so nothing looks stale without cause.
    if (std::erase_if(lib.atlases, [&](const UIAtlasPtr& a) { return a->name() == name; }) > 0)
        lib.version = NextWidgetStamp();
}

void UIAtlasLibrary::Clear() {
    Library& lib = TheLibrary();
    if (lib.atlases.empty()) return;
    lib.atlases.clear();
    lib.version = NextWidgetStamp();
}

const UIAtlasPtr* UIAtlasLibrary::Holding(const std::string& sprite) {
    // The result points into the list itself: use it before the next Add, Remove or Clear.
    for (const UIAtlasPtr& atlas : TheLibrary().atlases)
        if (atlas->GetSprite(sprite)) return &atlas;
    return nullptr;
}

const std::vector<UIAtlasPtr>& UIAtlasLibrary::atlases() { return TheLibrary().atlases; }

std::uint64_t UIAtlasLibrary::version() { return TheLibrary().version; }

}  // namespace engine::ui
