/*
 * Ties one GL name to the life of a C++ object, generated on construction and deleted on
 * destruction, so a GL context must be current at both.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace zelk::engine {

// One GL name, deleted with its holder.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    // The source keeps name 0, which GL's delete calls ignore.
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    // The swap leaves this holder's old name to the source, whose destructor deletes it.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() { Delete(1, &name_); }

    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;

}  // namespace zelk::engine
