#include <memory>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    return *store;
}

// Replacing the store frees the old one: nobody may keep a reference from Store() across this.
void PlayerPrefs::SetStore(std::unique_ptr<PreferenceStore> store) {
    Current() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

}  // namespace engine
