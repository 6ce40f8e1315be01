/*
 * Compiles and links a vertex and fragment pair into one GL program, then selects it and sets its
 * uniforms by name. Callers select the program before setting anything, because glUniform calls
 * write to whichever program is current. During a frame digest the same calls feed the digest and
 * leave GL alone, so drawing code runs unchanged in both modes.
 */
#include "platform/frontend/render/Shader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/frontend/render/FrameDigest.h"
#include "platform/frontend/render/RenderError.h"

namespace platform {
namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length and reports 0 when there is no log, hence at
    // least one byte. Returning through c_str() cuts the text at that zero: a log of "bad" has
    // length 4 and comes back as 3 characters.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

GLuint compile(GLenum stage, const char* body, const std::string& name) {
    const std::string text = shaders::withVersion(body);
    const char* source = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    // The log belongs to the shader object, so it is read before the object is deleted.
    const std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw RenderError("shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                      "): " + log);
}

}  // namespace

// A constructor that throws gets no destructor call, so each failing path deletes the GL objects
// made so far.
Shader::Shader(const ShaderSource& source) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, source.vertex, source.name);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, source.fragment, source.name);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return;
    const std::string log = infoLog(program_, true);
    glDeleteProgram(program_);
    throw RenderError("shader '" + std::string(source.name) + "' (link): " + log);
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::use() const {
    // The program's id is part of the picture: the same uniforms under another program must give
    // another digest.
    if (FrameDigest* digest = FrameDigest::recording()) return digest->add(program_);
    glUseProgram(program_);
}

// While a frame is digested, a uniform is added to it (the name by its address: always a
// literal) instead of being set.
template <class T>
bool Shader::recorded(const char* name, const T& value) const {
    // True means the value went into the digest and the caller must not touch GL.
    FrameDigest* digest = FrameDigest::recording();
    if (!digest) return false;
    digest->add(static_cast<const void*>(name));
    digest->add(value);
    return true;
}

// Asks GL once per name and remembers the answer, including the -1 for a name the linked program
// does not use; glUniform calls ignore -1. The map's transparent comparison lets the lookup run
// without building a std::string.
int Shader::location(const char* name) {
    auto found = locations_.find(std::string_view(name));
    if (found == locations_.end()) found = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
    return found->second;
}

void Shader::set(const char* name, int value) {
    if (recorded(name, value)) return;
    glUniform1i(location(name), value);
}
void Shader::set(const char* name, float value) {
    if (recorded(name, value)) return;
    glUniform1f(location(name), value);
}
void Shader::set(const char* name, glm::vec2 value) {
    if (recorded(name, value)) return;
    glUniform2fv(location(name), 1, glm::value_ptr(value));
}
void Shader::set(const char* name, glm::vec3 value) {
    if (recorded(name, value)) return;
    glUniform3fv(location(name), 1, glm::value_ptr(value));
}
void Shader::set(const char* name, glm::vec4 value) {
    if (recorded(name, value)) return;
    glUniform4fv(location(name), 1, glm::value_ptr(value));
}
void Shader::set(const char* name, const glm::mat3& value) {
    if (recorded(name, value)) return;
    // No transpose: glm stores matrices column by column, as GL expects.
    glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void Shader::set(const char* name, const glm::mat4& value) {
    if (recorded(name, value)) return;
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace platform
