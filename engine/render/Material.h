#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader with its named values. Materials are shared assets (std::shared_ptr): editing a
// shared material changes every renderer that uses it; Renderer::material() gives a renderer its
// own copy. Copying makes a new material with every value of the original.
class Material : public Object {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";

    explicit Material(Shader shader = Shader("Standard"));
    explicit Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}
    Material(const Material& other) = default;

    template <typename... Args>
    static std::shared_ptr<Material> Create(Args&&... args) {
        return std::make_shared<Material>(std::forward<Args>(args)...);
    }

    const Shader& shader() const { return mShader; }
    // The values set so far are kept.
    void SetShader(Shader shader) { mShader = std::move(shader); }

    // The shader's queue unless one was set (-1 goes back to the shader's).
    int renderQueue() const { return mRenderQueue >= 0 ? mRenderQueue : mShader.renderQueue(); }
    void SetRenderQueue(int queue) { mRenderQueue = queue < 0 ? -1 : queue; }

    // The main colour ("_Color") and texture ("_MainTex").
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& color) { SetColor(kColor, color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(kMainTex, std::move(texture));
    }

    // Unset values read as 0, white, the zero vector, the identity matrix and no texture.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    // Any texture, cube maps included.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    // The shader declares the property, or a value was set under the name.
    bool HasProperty(std::string_view name) const;

    void EnableKeyword(std::string_view keyword) { mKeywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return mKeywords.count(keyword) != 0; }

    // Takes every value (and the keywords) of the other material; shader and queue stay.
    void CopyPropertiesFromMaterial(const Material& other);

private:
    template <typename T>
    using Table = std::map<std::string, T, std::less<>>;

    Shader mShader;
    int mRenderQueue = -1;
    Table<float> mFloats;
    Table<Color> mColors;
    Table<Vector4> mVectors;
    Table<Matrix4x4> mMatrices;
    Table<std::shared_ptr<Texture>> mTextures;
    std::set<std::string, std::less<>> mKeywords;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
