#pragma once

#include <map>
#include <memory>

namespace engine {
class Texture;
}

namespace engine::gl {

// GPU copies of the game's textures and cube maps, made on first use and again after each
// Texture2D::Apply; dropped when the asset is gone.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // A 2-D texture's name; white when there is none (or it is a cube map).
    unsigned Texture2D(const std::shared_ptr<Texture>& texture);
    // A cube map's name, or 0 when the texture is not one.
    unsigned Cube(const std::shared_ptr<Texture>& texture);
    unsigned white() const { return mWhite; }
    unsigned whiteCube() const { return mWhiteCube; }
    // Forgets the copies of assets that no longer exist.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Texture> asset;
        unsigned name = 0;
        int version = -1;
    };

    std::map<const Texture*, Entry> mEntries;
    unsigned mWhite = 0;
    unsigned mWhiteCube = 0;
};

}  // namespace engine::gl
