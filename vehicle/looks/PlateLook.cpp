/*
 * Builds a number plate as one mesh and keeps it in step with a label. BuildMesh lays down a
 * backing rectangle, then looks each character up as a dot pattern and adds raised quads for its
 * lit dots. Show reads the label, builds the mesh and hands it to the object's mesh filter. Start
 * calls Show once, and LateUpdate calls it again whenever the label's draw version differs from
 * the one last shown, or while no label has been found yet.
 */
#include "vehicle/looks/PlateLook.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {

namespace {

using engine::Vector3;

// Five columns by seven rows, the top row first, the leftmost column the highest bit.
using Glyph = std::array<std::uint8_t, 7>;

// Returns a pointer into static tables, so nothing is allocated and the caller must not free it.
// Lower case shares the upper case patterns, and null means the character has no pattern.
const Glyph* GlyphOf(char c) {
    static const Glyph kDigits[10] = {
        {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
        {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
        {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
        {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
        {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
    };
    static const Glyph kLetters[26] = {
        {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
        {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},
        {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
        {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
        {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},
        {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
        {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
        {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
        {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
        {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
        {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
        {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
        {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},
    };
    static const Glyph kDash{0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00};
    if (c >= '0' && c <= '9') return &kDigits[c - '0'];
    if (c >= 'A' && c <= 'Z') return &kLetters[c - 'A'];
    if (c >= 'a' && c <= 'z') return &kLetters[c - 'a'];
    if (c == '-') return &kDash;
    return nullptr;
}

// The base index is taken before the four corners are appended, so the two triangles refer to this
// quad's own corners however many came before.
void Quad(std::vector<Vector3>& v, std::vector<int>& t, float x0, float y0, float x1, float y1, float z) {
    const int base = static_cast<int>(v.size());
    v.insert(v.end(), {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
    t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

engine::MeshPtr PlateLook::BuildMesh(std::string_view text, float width, float height) {
    std::vector<Vector3> vertices;
    std::vector<int> plate, letters;
    // The plate must be the first quad: the texture coordinates below tell it from the characters
    // by vertex index.
    Quad(vertices, plate, -width * 0.5f, -height * 0.5f, width * 0.5f, height * 0.5f, 0.0f);
    const std::size_t count = text.size();
    if (count > 0) {
        // Cells six dots wide and nine high, kept inside the plate's margins.
        const float dot = std::min((width - 0.04f) / (6.0f * static_cast<float>(count)), (height - 0.02f) / 9.0f);
        // Centres the row of cells on x = 0. Eight characters on the default 0.52 by 0.12 plate
        // give a dot of min(0.48 / 48, 0.10 / 9) = 0.01, so the row starts at -0.24. With seven
        // characters the height is the tighter limit.
        const float left = -dot * 6.0f * static_cast<float>(count) * 0.5f;
        const float top = dot * 3.5f;
        for (std::size_t i = 0; i < count; ++i) {
            const Glyph* glyph = GlyphOf(text[i]);
            // The index still advances, so an unknown character keeps its empty cell and the
            // others stay in place.
            if (!glyph) continue;
            // A cell is six dots wide and a pattern five, so half a dot of space is left on either
            // side.
            const float x = left + dot * 6.0f * static_cast<float>(i) + dot * 0.5f;
            for (int row = 0; row < 7; ++row) {
                const std::uint8_t bits = (*glyph)[static_cast<std::size_t>(row)];
                // One quad per run of lit dots in the row.
                for (int col = 0; col < 5;) {
                    // 0x10 is the leftmost of the five columns, and shifting it right by col picks
                    // the others.
                    if (!(bits & (0x10 >> col))) {
                        ++col;
                        continue;
                    }
                    // For a row 11011 the first run covers columns 0 to 2 and the second 3 to 5,
                    // which makes two quads instead of four.
                    int end = col;
                    while (end < 5 && (bits & (0x10 >> end))) ++end;
                    const float y = top - dot * static_cast<float>(row);
                    // The characters sit 0.002 in front of the plate at z = 0, so the two surfaces
                    // do not share a plane.
                    Quad(vertices, letters, x + dot * static_cast<float>(col), y - dot, x + dot * static_cast<float>(end), y,
                         0.002f);
                    col = end;
                }
            }
        }
    }
    auto mesh = engine::Mesh::Create("Plate");
    // Normals and texture coordinates are sized from the vertices, so both must be made before the
    // vertices are moved into the mesh.
    std::vector<Vector3> normals(vertices.size(), Vector3::forward());
    std::vector<engine::Vector2> uv;
    uv.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) uv.push_back({i < 4 ? 0.25f : 0.75f, 0.5f});
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    // Plate and characters go into one triangle list, told apart only by where they sample the
    // palette.
    plate.insert(plate.end(), letters.begin(), letters.end());
    mesh->SetTriangles(std::move(plate));
    return mesh;
}

void PlateLook::Start() { Show(); }

void PlateLook::LateUpdate() {
    const engine::ui::UILabel* label = Label.get();
    // mShown covers a label that was missing at Start: drawing is tried again until one is there.
    if (label && (!mShown || label->drawVersion() != mShownVersion)) Show();
}

void PlateLook::Show() {
    const engine::ui::UILabel* label = Label.get();
    if (!label) return;
    mShown = true;
    // The version is stored even when no mesh filter is found below, so the next attempt waits for
    // the label to change.
    mShownVersion = label->drawVersion();
    mMesh = BuildMesh(label->text(), Width, Height);
    if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mMesh);
}

// The copy constructor takes over the original's label, so without this step the copy would go on
// showing the original's text.
void PlateLook::OnCloned(const engine::CloneMap& map) { map.Remap(Label); }

}  // namespace vd
