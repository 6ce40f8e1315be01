#pragma once

#include <map>
#include <string>

#include <glm/glm.hpp>

#include "platform/frontend/render/ShaderSources.h"

namespace platform {

// A linked GL program. Needs a current GL context.
class Shader {
public:
    // Throws RenderError with the compiler's log, naming the shader and the stage.
    explicit Shader(const ShaderSource& source);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void use() const;
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, glm::vec2 value);
    void set(const char* name, glm::vec3 value);
    void set(const char* name, glm::vec4 value);
    void set(const char* name, const glm::mat3& value);
    void set(const char* name, const glm::mat4& value);

private:
    int location(const char* name);
    template <class T>
    bool recorded(const char* name, const T& value) const;

    unsigned program_ = 0;
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace platform
