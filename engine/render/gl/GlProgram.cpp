/*
 * Turns GLSL source into a linked program and hands out its uniform locations. Build sends both
 * stages through Compile, links the results and keeps a nonzero id only on success; Use and
 * Uniform work on that id, so Build has to come first.
 */
#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine::gl {

namespace {

unsigned Compile(GLenum type, const std::string& source, std::string& log) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // Room for at least one zeroed byte, so an empty log still reads as a valid C string.
        std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        log = text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (mId) glDeleteProgram(mId);
}

bool GlProgram::Build(const std::string& name, const std::string& vertex, const std::string& fragment,
                      std::string& error) {
    std::string log;
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, log);
    if (!vs) {
        error = "shader program '" + name + "': vertex stage: " + log;
        return false;
    }
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment, log);
    if (!fs) {
        glDeleteShader(vs);
        error = "shader program '" + name + "': fragment stage: " + log;
        return false;
    }
    mId = glCreateProgram();
    glAttachShader(mId, vs);
    glAttachShader(mId, fs);
    glLinkProgram(mId);
    // GL only marks an attached shader for deletion; it is freed once the program holding it goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(mId, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(mId, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetProgramInfoLog(mId, length, nullptr, text.data());
        error = "shader program '" + name + "': link: " + text.data();
        glDeleteProgram(mId);
        // Zero keeps the destructor from deleting the same program again.
        mId = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const { glUseProgram(mId); }

int GlProgram::Uniform(const char* name) {
    // The map's transparent comparison finds a C string without building a std::string. A location
    // of -1 is stored too, so an absent uniform asks the driver once.
    auto it = mUniforms.find(name);
    if (it != mUniforms.end()) return it->second;
    const int location = glGetUniformLocation(mId, name);
    mUniforms.emplace(name, location);
    return location;
}

}  // namespace engine::gl
