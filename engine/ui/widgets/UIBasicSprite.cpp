/*
 * Turns a widget's rectangle into coloured triangles with image coordinates. FillSprite asks for
 * the whole image; FillShape takes any part of one, picks the fill and ends in a radial fan, a
 * single quad or, through FillSliced, up to nine patches. Corners are appended to the shape and
 * nothing here clears it. Flipping changes image coordinates and not positions, so triangles keep
 * their clockwise order.
 */
#include "engine/ui/widgets/UIBasicSprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine::ui {

void UIBasicSprite::SetFillAmount(float amount) {
    // NaN and infinity count as 0, so the stored share stays within 0..1 and the comparison below
    // works; NaN would never equal itself.
    float v = Mathf::IsFinite(amount) ? Mathf::Clamp01(amount) : 0.0f;
    if (v == mFillAmount) return;
    mFillAmount = v;
    MarkAsChanged();
}

std::uint64_t UIBasicSprite::drawVersion() const {
    // The fill amount has no stamp of its own, which is why SetFillAmount calls MarkAsChanged. A
    // new tracked setting that affects the shape has to join this list.
    return std::max({UIWidget::drawVersion(), type.stamp(), fillDirection.stamp(), invert.stamp(), flip.stamp()});
}

void UIBasicSprite::FillSprite(SpriteShape& out) const { FillShape(out, {0, 0, 1, 1}); }

void UIBasicSprite::FillShape(SpriteShape& out, const Vector4& uv, const Borders& borders) const {
    out.color = color();
    const auto corners = localCorners();  // bottom-left, top-left, top-right, bottom-right
    const Vector4 region = drawRegion();
    const float x0 = corners[0].x, y0 = corners[0].y;
    const float w = corners[2].x - x0, h = corners[2].y - y0;
    const bool flipX = flip == Flip::Horizontally || flip == Flip::Both;
    const bool flipY = flip == Flip::Vertically || flip == Flip::Both;
    // Fractions of the rectangle -> a corner in local space and in the image.
    auto corner = [&](Vector2 f) {
        // Only the image fraction is mirrored: with flipX, f.x = 0.25 stays a quarter along the
        // rectangle but reads the image at 0.75.
        const float fx = flipX ? 1.0f - f.x : f.x, fy = flipY ? 1.0f - f.y : f.y;
        return SpriteShape::Corner{Vector3{x0 + w * f.x, y0 + h * f.y, 0.0f}, Vector2{uv.x + uv.z * fx, uv.y + uv.w * fy}};
    };
    auto triangle = [&](Vector2 a, Vector2 b, Vector2 c) {
        out.triangles.push_back(corner(a));
        out.triangles.push_back(corner(b));
        out.triangles.push_back(corner(c));
    };

    float l = region.x, b = region.y, r = region.z, t = region.w;
    const float fill = mFillAmount;
    if (type == SpriteType::Filled) {
        // Practically empty: the shape gets its colour but no triangles.
        if (fill <= 0.001f) return;
        switch (fillDirection.get()) {
            // With l = 0, r = 1 and a fill of 0.25 the strip is 0..0.25, or 0.75..1 when inverted.
            // Image coordinates follow the strip, so the picture is uncovered, not squeezed.
            case FillDirection::Horizontal:
                if (invert) l = r - (r - l) * fill;
                else r = l + (r - l) * fill;
                break;
            case FillDirection::Vertical:
                if (invert) b = t - (t - b) * fill;
                else t = b + (t - b) * fill;
                break;
            default: {
                // Radial fills sweep clockwise from the top (360), from the left (180, about the
                // bottom centre) or from the top edge (90, about the bottom-left corner), as a fan
                // from the centre to the edge of the unit square.
                Vector2 centre{0.5f, 0.5f};
                float start = 90, sweep = 360 * fill;
                if (fillDirection == FillDirection::Radial180) centre = {0.5f, 0.0f}, start = 180, sweep = 180 * fill;
                if (fillDirection == FillDirection::Radial90) centre = {0.0f, 0.0f}, start = 90, sweep = 90 * fill;
                // Inverted, the sweep ends where a full one would and grows backwards from there.
                // Radial360 at 0.25 has sweep 90 and start 90 - 360 + 90 = -180: it runs clockwise
                // from the left to the top.
                if (invert)
                    start = start -
                            (fillDirection == FillDirection::Radial360   ? 360.0f
                             : fillDirection == FillDirection::Radial180 ? 180.0f
                                                                          : 90.0f) +
                            sweep;
                // One triangle per 6 degrees: a sweep of 90 gives 15, a full circle 60, a tiny
                // sweep still 2.
                const int steps = std::max(2, static_cast<int>(sweep / 6.0f));
                // Room for the fullest fan at once, so a dial that fills up does not grow it step by step.
                out.triangles.reserve(3 * 60);
                // Follows the ray at this angle to the nearest side of the unit square: from (0.5,
                // 0.5) pointing right the reach is 0.5, giving (1, 0.5). Near-zero directions are
                // skipped: for a centre lying on a side, a sine or cosine that rounds to just
                // below zero would otherwise make the reach 0 and collapse the point onto the
                // centre.
                auto edge = [&](int i) {
                    const float a = (start - sweep * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
                    const Vector2 dir{std::cos(a), std::sin(a)};
                    float reach = 1e9f;
                    if (dir.x > 1e-6f) reach = std::min(reach, (1.0f - centre.x) / dir.x);
                    if (dir.x < -1e-6f) reach = std::min(reach, -centre.x / dir.x);
                    if (dir.y > 1e-6f) reach = std::min(reach, (1.0f - centre.y) / dir.y);
                    if (dir.y < -1e-6f) reach = std::min(reach, -centre.y / dir.y);
                    return Vector2{centre.x + dir.x * reach, centre.y + dir.y * reach};
                };
                // The fan is worked out in the unit square and then stretched over the draw
                // region, so its angles follow the region's proportions.
                auto inRegion = [&](Vector2 f) { return Vector2{l + (r - l) * f.x, b + (t - b) * f.y}; };
                Vector2 last = edge(0);
                for (int i = 1; i <= steps; ++i) {
                    const Vector2 next = edge(i);
                    triangle(inRegion(centre), inRegion(last), inRegion(next));
                    last = next;
                }
                return;
            }
        }
    }
    // An empty or reversed region draws nothing.
    if (r <= l || t <= b) return;
    const Vector4& bl = borders.local;
    const bool sliced = (type == SpriteType::Simple || type == SpriteType::Sliced) && (bl.x > 0 || bl.y > 0 || bl.z > 0 || bl.w > 0);
    if (sliced) {
        FillSliced(out, uv, borders, x0, y0, w, h, flipX, flipY);
        return;
    }
    out.triangles.reserve(6);
    // Two triangles, bottom-left first.
    triangle({l, b}, {l, t}, {r, t});
    triangle({l, b}, {r, t}, {r, b});
}

void UIBasicSprite::FillSliced(SpriteShape& out, const Vector4& uv, const Borders& borders, float x0, float y0, float w,
                               float h, bool flipX, bool flipY) const {
    // Borders in local space, shrunk alike when the rectangle is smaller than they are; a flipped
    // image brings its other border to this side.
    float left = borders.local.x, right = borders.local.z, bottom = borders.local.y, top = borders.local.w;
    // The widths are swapped here and the image columns further down. Both are needed: the left
    // side then shows the image's right border, mirrored, at that border's own width.
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(bottom, top);
    // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, leaving no middle. The
    // image borders are not scaled, so the corners show their whole picture, only smaller.
    if (left + right > w && left + right > 0) {
        const float s = w / (left + right);
        left *= s, right *= s;
    }
    if (bottom + top > h && bottom + top > 0) {
        const float s = h / (bottom + top);
        bottom *= s, top *= s;
    }
    // Four grid lines each way bound the nine patches; index i in xs and us belongs to the same
    // line, as does j in ys and vs.
    const float xs[4] = {x0, x0 + left, x0 + w - right, x0 + w};
    const float ys[4] = {y0, y0 + bottom, y0 + h - top, y0 + h};
    float us[4] = {uv.x, uv.x + borders.uv.x, uv.x + uv.z - borders.uv.z, uv.x + uv.z};
    float vs[4] = {uv.y, uv.y + borders.uv.y, uv.y + uv.w - borders.uv.w, uv.y + uv.w};
    if (flipX) std::swap(us[0], us[3]), std::swap(us[1], us[2]);
    if (flipY) std::swap(vs[0], vs[3]), std::swap(vs[1], vs[2]);
    out.triangles.reserve(9 * 6);
    auto at = [&](int i, int j) { return SpriteShape::Corner{Vector3{xs[i], ys[j], 0.0f}, Vector2{us[i], vs[j]}}; };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A border of zero width, or a middle used up by the borders, leaves a patch without
            // area.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            out.triangles.push_back(at(i, j));
            out.triangles.push_back(at(i, j + 1));
            out.triangles.push_back(at(i + 1, j + 1));
            out.triangles.push_back(at(i, j));
            out.triangles.push_back(at(i + 1, j + 1));
            out.triangles.push_back(at(i + 1, j));
        }
}

}  // namespace engine::ui
