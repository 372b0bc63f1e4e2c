#pragma once

#include <map>
#include <string>

namespace engine::gl {

// A linked GLSL program with its uniform locations looked up once.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure the error names the program and holds the driver's log.
    bool Build(const std::string& name, const std::string& vertex, const std::string& fragment,
               std::string& error);
    void Use() const;
    // -1 for a uniform the program does not have (the driver dropped it or it was never there).
    int Uniform(const char* name);
    unsigned id() const { return mId; }

private:
    unsigned mId = 0;
    std::map<std::string, int, std::less<>> mUniforms;
};

}  // namespace engine::gl
