/*
 * Gathers coloured, textured triangles on the CPU and sends them to OpenGL in one draw for each
 * run of equal texture and mode. Build must succeed first, with a GL context current. Callers then
 * set the state, add triangles and finish with Flush, since vertices still waiting are not drawn
 * by anything but a state change or that call. The vertex array made in Build remembers the
 * attribute layout, so a draw only has to bind it.
 */
#include "engine/render/gl/GlFlatBatch.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "engine/render/gl/GlShaders.h"

namespace engine::gl {

GlFlatBatch::GlFlatBatch() = default;

GlFlatBatch::~GlFlatBatch() {
    if (mVao) glDeleteVertexArrays(1, &mVao);
    if (mBuffer) glDeleteBuffers(1, &mBuffer);
}

bool GlFlatBatch::Build(std::string& error) {
    // The index doubles as the FlatMode value, and Flush picks the program by the same cast, so
    // the array order must follow the enum.
    for (std::size_t mode = 0; mode < mPrograms.size(); ++mode)
        if (!mPrograms[mode].Build("flat " + std::to_string(mode), FlatVertexSource(),
                                   FlatFragmentSource(static_cast<FlatMode>(mode)), error))
            return false;
    glGenVertexArrays(1, &mVao);
    glGenBuffers(1, &mBuffer);
    glBindVertexArray(mVao);
    glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void GlFlatBatch::SetState(unsigned texture, FlatMode mode) {
    if (texture == mTexture && mode == mMode) return;
    // The waiting vertices belong to the old texture and mode, so they must be drawn before either
    // changes.
    Flush();
    mTexture = texture;
    mMode = mode;
}

void GlFlatBatch::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    mVertices.push_back(a);
    mVertices.push_back(b);
    mVertices.push_back(c);
}

void GlFlatBatch::Quad(const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br) {
    // The two triangles share the bl-tr diagonal, so a quad costs six vertices; ten quads in one
    // state make 60 vertices and a single draw.
    Triangle(bl, tl, tr);
    Triangle(bl, tr, br);
}

void GlFlatBatch::Flush() {
    if (mVertices.empty()) return;
    GlProgram& program = mPrograms[static_cast<std::size_t>(mMode)];
    program.Use();
    glUniform1i(program.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glBindVertexArray(mVao);
    glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(Vertex)), mVertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mVertices.size()));
    glBindVertexArray(0);
    ++mDrawCalls;
    mVertices.clear();
}

}  // namespace engine::gl
