/*
 * Keeps one OpenGL texture per asset, found by the asset's address and made or refreshed when
 * asked for. Texture2D and Cube share one map of entries, and both leave the entry they return
 * bound on the active texture unit. The constructor also makes two 1x1 white textures for use
 * where there is no image. Construction, lookups, Collect and destruction all need the GL context
 * current.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <cstdint>

#include "engine/render/Cubemap.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

namespace {

// Acts on the texture now bound to target. Cube maps clamp whatever their wrapMode says. Only
// level 0 is uploaded, so the minifying filter must not use mipmaps: GL's default does, and would
// leave the texture incomplete.
void Parameters(GLenum target, const Texture& texture) {
    const GLint wrap = target == GL_TEXTURE_CUBE_MAP || texture.wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE
                       : texture.wrapMode == TextureWrapMode::Mirror                               ? GL_MIRRORED_REPEAT
                                                                                                   : GL_REPEAT;
    const bool point = texture.filterMode == FilterMode::Point;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_R, wrap);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
}

void UploadCube(const Cubemap& cube) {
    const int size = cube.width();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Color32 c = cube.GetPixel32(static_cast<CubemapFace>(face), x, y);
                std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        // face counts both CubemapFace and GL's targets, so both must run +X, -X, +Y, -Y, +Z, -Z.
        // GL copies the pixels during the call, so one buffer serves all six.
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, GL_RGBA8, size, size, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
    }
}

}  // namespace

GlTextureCache::GlTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &mWhite);
    glBindTexture(GL_TEXTURE_2D, mWhite);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenTextures(1, &mWhiteCube);
    glBindTexture(GL_TEXTURE_CUBE_MAP, mWhiteCube);
    for (int face = 0; face < 6; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, GL_RGBA8, 1, 1, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : mEntries) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &mWhite);
    glDeleteTextures(1, &mWhiteCube);
}

unsigned GlTextureCache::Texture2D(const std::shared_ptr<Texture>& texture) {
    auto* image = dynamic_cast<const engine::Texture2D*>(texture.get());
    // Null ends here too. The white texture is returned without being bound.
    if (!image) return mWhite;
    Entry& entry = mEntries[texture.get()];
    // A new asset can get the address of one that died, so the weak pointer is checked as well as
    // the key; a fresh entry fails the check too. The old name must be deleted before the entry is
    // overwritten, or it would leak.
    if (entry.asset.lock() != texture) {
        if (entry.name) glDeleteTextures(1, &entry.name);
        entry = Entry{texture, 0, -1};
    }
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (entry.version != image->applyCount()) {
        entry.version = image->applyCount();
        const auto bytes = image->GetRawTextureData();
        // Rows are bottom first, as OpenGL wants them.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bytes.data());
        // Wrap and filter are read only with an upload, so a change to them shows after applyCount
        // next changes.
        Parameters(GL_TEXTURE_2D, *image);
    }
    return entry.name;
}

unsigned GlTextureCache::Cube(const std::shared_ptr<Texture>& texture) {
    auto* cube = dynamic_cast<const Cubemap*>(texture.get());
    if (!cube) return 0;
    Entry& entry = mEntries[texture.get()];
    if (entry.asset.lock() != texture) {
        if (entry.name) glDeleteTextures(1, &entry.name);
        entry = Entry{texture, 0, -1};
    }
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_CUBE_MAP, entry.name);
    // A cube map is uploaded once per entry: version goes from -1 to 0 and stays there.
    if (entry.version < 0) {
        entry.version = 0;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        UploadCube(*cube);
        Parameters(GL_TEXTURE_CUBE_MAP, *cube);
    }
    return entry.name;
}

// Until this runs, a dead asset's GL texture stays allocated, unless a new asset at the same
// address replaces it.
void GlTextureCache::Collect() {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (it->second.asset.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
