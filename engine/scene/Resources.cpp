/*
 * Keeps two process-wide tables, template builders by path and data assets by name, and makes
 * objects from templates or from live originals. Resources::Instantiate runs a builder while the
 * engine holds Awakes back, then sets name and pose; the free Instantiate clones through the
 * engine and sets only the pose. Both return null when nothing could be made.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// std::less<> lets find take a string_view without building a string.
std::map<std::string, Resources::Builder, std::less<>>& Templates() {
    static std::map<std::string, Resources::Builder, std::less<>> sTemplates;
    return sTemplates;
}
std::map<std::string, std::any, std::less<>>& DataAssets() {
    static std::map<std::string, std::any, std::less<>> sAssets;
    return sAssets;
}
}  // namespace

// A second builder for the same path replaces the first.
void Resources::Register(std::string path, Builder builder) { Templates()[std::move(path)] = std::move(builder); }

bool Resources::Has(std::string_view path) { return Templates().find(path) != Templates().end(); }

void Resources::Unregister(std::string_view path) {
    auto it = Templates().find(path);
    if (it != Templates().end()) Templates().erase(it);
}

void Resources::Clear() {
    Templates().clear();
    DataAssets().clear();
}

GameObject* Resources::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation) {
    auto it = Templates().find(path);
    if (it == Templates().end() || !it->second) {
        Log::Error("No object template at resource path '" + std::string(path) + "'");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    // Held back until name and pose are set, so that an Awake sees the final values. Each Begin
    // needs its End, also when the builder throws, which is why the catch block ends it before
    // rethrowing.
    engine.BeginDeferredAwake();
    GameObject* root = nullptr;
    try {
        root = it->second();
    } catch (...) {
        engine.EndDeferredAwake();
        throw;
    }
    if (root) {
        auto slash = path.rfind('/');
        // "Cars/bmw_1" becomes "bmw_1"; a path without a slash is used whole.
        root->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
        root->transform()->SetPosition(position);
        root->transform()->SetRotation(rotation);
    } else {
        Log::Error("The object template at '" + std::string(path) + "' built nothing");
    }
    engine.EndDeferredAwake();
    return root;
}

void Resources::RegisterAny(std::string name, std::any data) { DataAssets()[std::move(name)] = std::move(data); }

const std::any* Resources::FindAny(std::string_view name) {
    auto it = DataAssets().find(name);
    return it == DataAssets().end() ? nullptr : &it->second;
}

// --- cloning of live objects ---

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original || original->IsDestroyed()) return nullptr;
    Engine& engine = Engine::Current();
    GameObject* copy = engine.CloneObject(original, parent);
    if (copy) {
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
    }
    return copy;
}

}  // namespace engine
