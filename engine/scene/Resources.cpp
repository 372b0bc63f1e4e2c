#include "engine/scene/Resources.h"

#include <map>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, Resources::Builder, std::less<>>& Templates() {
    static std::map<std::string, Resources::Builder, std::less<>> sTemplates;
    return sTemplates;
}
std::map<std::string, std::any, std::less<>>& DataAssets() {
    static std::map<std::string, std::any, std::less<>> sAssets;
    return sAssets;
}
}  // namespace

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

GameObject* Engine::CloneObject(const GameObject* original, Transform* parent) {
    BeginDeferredAwake();
    CloneMap map;
    std::vector<std::pair<const GameObject*, GameObject*>> made;

    std::function<GameObject*(const GameObject*, Transform*, bool)> copyTree =
        [&](const GameObject* src, Transform* into, bool isRoot) -> GameObject* {
        GameObject* dst = GameObject::Create(isRoot ? src->name() + "(Clone)" : src->name(), nullptr);
        dst->mLayer = src->mLayer;
        dst->mTag = src->mTag;
        dst->mActiveSelf = src->mActiveSelf;
        Transform* t = dst->transform();
        t->mLocalPosition = src->transform()->mLocalPosition;
        t->mLocalRotation = src->transform()->mLocalRotation;
        t->mLocalScale = src->transform()->mLocalScale;
        if (into) {
            if (into->gameObject()->mScene != dst->mScene) MoveToScene(dst, *into->gameObject()->mScene);
            t->mParent = into;
            into->mChildren.push_back(t);
        }
        t->MarkPoseStale();
        const bool parentActive = into ? into->gameObject()->activeInHierarchy() : true;
        dst->mActiveInHierarchy = parentActive && dst->mActiveSelf;
        t->RefreshWorld();
        map.Add(src, dst);
        map.Add(src->transform(), t);
        made.emplace_back(src, dst);
        for (auto& c : src->mComponents) {
            if (c.get() == src->mTransform || c->mRemovePending) continue;
            if (!c->mCloner) {
                Log::Warning("Component " + c->TypeName() + " on '" + src->name() + "' cannot be copied");
                continue;
            }
            Component* cc = c->mCloner(*c, *dst);
            map.Add(c.get(), cc);
            OnComponentAttached(cc);
        }
        for (auto* child : src->transform()->Children()) copyTree(child->gameObject(), t, false);
        return dst;
    };

    GameObject* root = copyTree(original, parent, true);
    for (auto& [src, dst] : made)
        for (auto& c : dst->mComponents) c->OnCloned(map);
    EndDeferredAwake();
    return root;
}

}  // namespace engine
