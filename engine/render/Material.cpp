/*
 * Keeps a shader's named values in one table per type, which the typed getters and setters reach
 * through Lookup and Store. The tables are independent: a name set as a float is not seen by
 * GetColor, and the same name may hold a value in several tables at once.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {

// Returns a copy, or the fallback for a missing name. The tables compare with std::less<>, so find
// takes the string_view without building a std::string.
template <typename Map, typename T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

template <typename Map, typename T>
void Store(Map& map, std::string_view name, T value) {
    // Searching first means a std::string key is built just for names that are new to the table.
    if (auto it = map.find(name); it != map.end())
        it->second = std::move(value);
    else
        map.emplace(std::string(name), std::move(value));
}

}  // namespace

// The Object base is initialised before mShader, so the name is read before the shader is moved
// from.
Material::Material(Shader shader) : Object(shader.name()), mShader(std::move(shader)) {}

void Material::SetFloat(std::string_view name, float value) {
    Store(mFloats, name, value);
}
float Material::GetFloat(std::string_view name) const {
    return Lookup(mFloats, name, 0.0f);
}
// SetInt stores into the float table, which holds whole numbers exactly up to 16,777,216.
int Material::GetInt(std::string_view name) const {
    return Mathf::TruncToInt(GetFloat(name));
}
void Material::SetColor(std::string_view name, const Color& value) {
    Store(mColors, name, value);
}
Color Material::GetColor(std::string_view name) const {
    return Lookup(mColors, name, Color::white());
}
void Material::SetVector(std::string_view name, const Vector4& value) {
    Store(mVectors, name, value);
}
Vector4 Material::GetVector(std::string_view name) const {
    return Lookup(mVectors, name, Vector4::zero());
}
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    Store(mMatrices, name, value);
}
Matrix4x4 Material::GetMatrix(std::string_view name) const {
    return Lookup(mMatrices, name, Matrix4x4::identity());
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Store(mTextures, name, std::move(value));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return Lookup(mTextures, name, std::shared_ptr<Texture>());
}

// A texture set to null still counts, because Store keeps its entry.
bool Material::HasProperty(std::string_view name) const {
    return mShader.Declares(name) || mFloats.count(name) || mColors.count(name) ||
           mVectors.count(name) || mMatrices.count(name) || mTextures.count(name);
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = mKeywords.find(keyword); it != mKeywords.end()) mKeywords.erase(it);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    mFloats = other.mFloats;
    mColors = other.mColors;
    mVectors = other.mVectors;
    mMatrices = other.mMatrices;
    mTextures = other.mTextures;
    mKeywords = other.mKeywords;
}

}  // namespace engine
