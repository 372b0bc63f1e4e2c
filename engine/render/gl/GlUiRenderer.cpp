#include "engine/render/gl/GlUiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/gl/GlFlatBatch.h"
#include "engine/render/gl/GlFontAtlas.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UITexture.h"

namespace engine::gl {

namespace {

using V = GlFlatBatch::Vertex;

// The points of a radial fill inside the unit square, as a fan from `centre`, into `pts`.
void RadialFan(Vector2 centre, float startDeg, float sweepDeg, int steps, std::vector<Vector2>& pts) {
    pts.clear();
    pts.push_back(centre);
    for (int i = 0; i <= steps; ++i) {
        const float a = (startDeg - sweepDeg * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        const Vector2 dir{std::cos(a), std::sin(a)};
        // Walk from the centre to the square's edge.
        float t = 1e9f;
        if (dir.x > 1e-6f) t = std::min(t, (1.0f - centre.x) / dir.x);
        if (dir.x < -1e-6f) t = std::min(t, -centre.x / dir.x);
        if (dir.y > 1e-6f) t = std::min(t, (1.0f - centre.y) / dir.y);
        if (dir.y < -1e-6f) t = std::min(t, -centre.y / dir.y);
        pts.push_back({centre.x + dir.x * t, centre.y + dir.y * t});
    }
}

}  // namespace

GlUiRenderer::GlUiRenderer(GlTextureCache& textures, GlFlatBatch& flat, GlFontAtlas& font)
    : mTextures(textures), mFlat(flat), mFont(font), mLabels(font) {}

Vector2 GlUiRenderer::ToClip::operator()(const Vector3& local) const {
    const Vector3 world = own->TransformPoint(local);
    const Vector3 p = root ? root->InverseTransformPoint(world) : world;
    return Vector2{p.x / halfSize.x, p.y / halfSize.y};
}

void GlUiRenderer::LayOut(const std::vector<ui::UIWidget*>& widgets, int width, int height) {
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
    mVisible.clear();
    for (const ui::UIWidget* w : widgets)
        if (w && w->isVisible()) mVisible.push_back({w->raycastDepth(), static_cast<int>(mVisible.size()), w});
    // std::sort with the order found as the last key: stable without std::stable_sort's buffer.
    std::sort(mVisible.begin(), mVisible.end(), [](const Visible& a, const Visible& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    // New glyphs are written into the atlas texture, and a software driver first finishes every
    // queued draw up to the last one that read it. Laid out before the frame draws anything, a
    // new digit of the count-down waits for the last frame only, not for this frame's world too.
    for (int pass = 0; pass < 2; ++pass) {
        const unsigned before = mFont.generation();
        for (const Visible& v : mVisible)
            if (auto* label = dynamic_cast<const ui::UILabel*>(v.widget))
                mLabels.Quads(*label, PixelsPerUnit(VirtualSize(*label)));
        // Had the atlas filled up and started again, the labels laid out before that are stale.
        if (mFont.generation() == before) break;
    }
    mLaidOut = true;
}

void GlUiRenderer::Draw(const std::vector<ui::UIWidget*>& widgets, int width, int height) {
    if (!mLaidOut) LayOut(widgets, width, height);
    mLaidOut = false;
    glViewport(0, 0, mWidth, mHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    mScissor = false;
    glDisable(GL_SCISSOR_TEST);
    for (const Visible& v : mVisible) {
        const ui::UIWidget* w = v.widget;
        const ui::UIRoot* root = w->root();
        const Vector2 virtualSize = VirtualSize(*w);
        const ToClip toClip{w->transform(), root ? root->transform() : nullptr,
                            {virtualSize.x * 0.5f, virtualSize.y * 0.5f}};
        Scissor(*w);
        if (auto* label = dynamic_cast<const ui::UILabel*>(w)) {
            DrawLabel(*label, toClip, PixelsPerUnit(virtualSize));
        } else if (auto* sprite = dynamic_cast<const ui::UIBasicSprite*>(w)) {
            DrawSprite(*sprite, toClip);
        }
    }
    mFlat.Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    mLabels.EndFrame();
}

Vector2 GlUiRenderer::VirtualSize(const ui::UIWidget& widget) const {
    const ui::UIRoot* root = widget.root();
    return root ? root->virtualSize() : Vector2{static_cast<float>(mWidth), static_cast<float>(mHeight)};
}

float GlUiRenderer::PixelsPerUnit(Vector2 virtualSize) const {
    return static_cast<float>(mHeight) / std::max(virtualSize.y, 1.0f);
}

void GlUiRenderer::Scissor(const ui::UIWidget& widget) {
    // The window of every clipping panel above the widget, intersected.
    int box[4] = {0, 0, mWidth, mHeight};
    bool clip = false;
    for (const Transform* t = widget.transform(); t; t = t->parent()) {
        const auto* panel = t->gameObject()->GetComponent<ui::UIPanel>();
        if (!panel || !panel->hasClipping()) continue;
        const ui::UIRoot* root = panel->root();
        if (!root) continue;
        const Vector2 size = root->virtualSize();
        float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
        for (const Vector3& c : panel->worldCorners()) {
            const Vector3 p = root->transform()->InverseTransformPoint(c);
            const float px = (p.x / size.x + 0.5f) * static_cast<float>(mWidth);
            const float py = (p.y / size.y + 0.5f) * static_cast<float>(mHeight);
            lo[0] = std::min(lo[0], px), lo[1] = std::min(lo[1], py);
            hi[0] = std::max(hi[0], px), hi[1] = std::max(hi[1], py);
        }
        box[0] = std::max(box[0], static_cast<int>(std::floor(lo[0])));
        box[1] = std::max(box[1], static_cast<int>(std::floor(lo[1])));
        box[2] = std::min(box[2], static_cast<int>(std::ceil(hi[0])));
        box[3] = std::min(box[3], static_cast<int>(std::ceil(hi[1])));
        clip = true;
    }
    const int w = std::max(box[2] - box[0], 0), h = std::max(box[3] - box[1], 0);
    if (clip == mScissor && (!clip || (box[0] == mScissorBox[0] && box[1] == mScissorBox[1] &&
                                       w == mScissorBox[2] && h == mScissorBox[3])))
        return;
    mFlat.Flush();
    mScissor = clip;
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], w, h);
        mScissorBox[0] = box[0], mScissorBox[1] = box[1], mScissorBox[2] = w, mScissorBox[3] = h;
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlUiRenderer::DrawSprite(const ui::UIBasicSprite& sprite, const ToClip& toClip) {
    const auto corners = sprite.localCorners();  // bottom-left, top-left, top-right, bottom-right
    const Vector4 region = sprite.drawRegion();
    const float x0 = corners[0].x, y0 = corners[0].y;
    const float w = corners[2].x - x0, h = corners[2].y - y0;
    // Fractions of the rectangle -> local points.
    auto at = [&](Vector2 f) { return Vector3{x0 + w * f.x, y0 + h * f.y, 0.0f}; };

    unsigned texture = mTextures.white();
    Vector4 uv{0, 0, 1, 1};
    if (auto* t = dynamic_cast<const ui::UITexture*>(&sprite)) {
        texture = mTextures.Texture2D(t->mainTexture());
        uv = t->uvRect;
    }
    const bool flipX = sprite.flip == ui::Flip::Horizontally || sprite.flip == ui::Flip::Both;
    const bool flipY = sprite.flip == ui::Flip::Vertically || sprite.flip == ui::Flip::Both;
    auto uvAt = [&](Vector2 f) {
        const float fx = flipX ? 1.0f - f.x : f.x, fy = flipY ? 1.0f - f.y : f.y;
        return Vector2{uv.x + uv.z * fx, uv.y + uv.w * fy};
    };
    const Color color = sprite.finalColor();
    mFlat.SetState(texture, FlatMode::Textured);
    auto vertex = [&](Vector2 f) { return V{toClip(at(f)), uvAt(f), color}; };

    float l = region.x, b = region.y, r = region.z, t = region.w;
    const float fill = sprite.fillAmount();
    if (sprite.type == ui::SpriteType::Filled) {
        if (fill <= 0.001f) return;
        switch (sprite.fillDirection) {
            case ui::FillDirection::Horizontal:
                if (sprite.invert) l = r - (r - l) * fill;
                else r = l + (r - l) * fill;
                break;
            case ui::FillDirection::Vertical:
                if (sprite.invert) b = t - (t - b) * fill;
                else t = b + (t - b) * fill;
                break;
            default: {
                // Radial fills sweep clockwise from the top (360), from the left (180, about the
                // bottom centre) or from the top edge (90, about the bottom-left corner).
                Vector2 centre{0.5f, 0.5f};
                float start = 90, sweep = 360 * fill;
                if (sprite.fillDirection == ui::FillDirection::Radial180) centre = {0.5f, 0.0f}, start = 180, sweep = 180 * fill;
                if (sprite.fillDirection == ui::FillDirection::Radial90) centre = {0.0f, 0.0f}, start = 90, sweep = 90 * fill;
                if (sprite.invert) start = start - (sprite.fillDirection == ui::FillDirection::Radial360 ? 360.0f : sprite.fillDirection == ui::FillDirection::Radial180 ? 180.0f : 90.0f) + sweep;
                RadialFan(centre, start, sweep, std::max(2, static_cast<int>(sweep / 6.0f)), mFan);
                const auto& fan = mFan;
                auto inRegion = [&](Vector2 f) { return Vector2{l + (r - l) * f.x, b + (t - b) * f.y}; };
                for (std::size_t i = 1; i + 1 < fan.size(); ++i)
                    mFlat.Triangle(vertex(inRegion(fan[0])), vertex(inRegion(fan[i])), vertex(inRegion(fan[i + 1])));
                return;
            }
        }
    }
    if (r <= l || t <= b) return;
    mFlat.Quad(vertex({l, b}), vertex({l, t}), vertex({r, t}), vertex({r, b}));
}

void GlUiRenderer::DrawLabel(const ui::UILabel& label, const ToClip& toClip, float pixelsPerUnit) {
    const float own = label.color().a;
    const float parentAlpha = own > 1e-4f ? label.finalAlpha() / own : 0.0f;
    // Laid out first: the glyphs going into the atlas may bind its texture (only when the atlas
    // started again since the frame's layout).
    const auto& quads = mLabels.Quads(label, pixelsPerUnit);
    mFlat.SetState(mFont.texture(), FlatMode::Coverage);
    for (const GlLabelPainter::Quad& q : quads) {
        Color c = q.color;
        c.a *= parentAlpha;
        mFlat.Quad(V{toClip({q.min.x, q.min.y, 0}), {q.uvMin.x, q.uvMax.y}, c},
                   V{toClip({q.min.x, q.max.y, 0}), {q.uvMin.x, q.uvMin.y}, c},
                   V{toClip({q.max.x, q.max.y, 0}), {q.uvMax.x, q.uvMin.y}, c},
                   V{toClip({q.max.x, q.min.y, 0}), {q.uvMax.x, q.uvMax.y}, c});
    }
}

}  // namespace engine::gl
