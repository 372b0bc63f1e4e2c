#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// Object templates registered by resource path ("Cars/bmw_1"), and data assets by name.
class Resources {
public:
    // A template builder creates the root object (and its children) and sets their values.
    using Builder = std::function<GameObject*()>;

    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    static void Unregister(std::string_view path);
    static void Clear();

    // A copy named after the last "/" segment of the path, with the template's active state; its
    // Awakes run at once. A missing template gives nothing and a log line.
    static GameObject* Instantiate(std::string_view path, const Vector3& position = Vector3{0, 0, 0},
                                   const Quaternion& rotation = Quaternion::identity());

    template <typename T>
    static void RegisterData(std::string name, std::shared_ptr<T> data) {
        RegisterAny(std::move(name), std::any(std::shared_ptr<const T>(std::move(data))));
    }
    // Nothing when missing or of another type.
    template <typename T>
    static std::shared_ptr<const T> LoadData(std::string_view name) {
        const std::any* any = FindAny(name);
        if (!any) return nullptr;
        auto* p = std::any_cast<std::shared_ptr<const T>>(any);
        return p ? *p : nullptr;
    }

private:
    static void RegisterAny(std::string name, std::any data);
    static const std::any* FindAny(std::string_view name);
};

}  // namespace engine
