#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A value handle to a loaded (or once loaded) scene. An invalid handle has id 0.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : mHandle(handle) {}

    int handle() const { return mHandle; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene&) const = default;

private:
    int mHandle = 0;
};

enum class LoadSceneMode { Single, Additive };

}  // namespace engine
