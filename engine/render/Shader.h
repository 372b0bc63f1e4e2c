#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A shader by name. Headless there is no program, only the name the game compares against and
// the properties it declares (for Material::HasProperty). Shaders are small values.
class Shader {
public:
    static constexpr int kGeometryQueue = 2000;

    Shader() = default;
    explicit Shader(std::string name, std::vector<std::string> properties = {},
                    int renderQueue = kGeometryQueue)
        : mName(std::move(name)), mProperties(std::move(properties)), mRenderQueue(renderQueue) {}

    // The registered shader of that name, else a plain shader with the name and no declared
    // properties.
    static Shader Find(std::string_view name);
    // Makes a shader known to Find (replacing one of the same name).
    static void Register(Shader shader);
    static void ClearRegistry();

    const std::string& name() const { return mName; }
    const std::vector<std::string>& properties() const { return mProperties; }
    bool Declares(std::string_view property) const;
    int renderQueue() const { return mRenderQueue; }

    friend bool operator==(const Shader& a, const Shader& b) { return a.mName == b.mName; }

private:
    std::string mName;
    std::vector<std::string> mProperties;
    int mRenderQueue = kGeometryQueue;
};

}  // namespace engine
