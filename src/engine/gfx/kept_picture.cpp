#include "engine/gfx/kept_picture.h"

#include <GLES2/gl2ext.h>
#include <GLES3/gl31.h>

#include <stdexcept>

namespace zelk::engine {

// It is copied into the window by drawing it, as everything else is: a copy between framebuffers would have the
// software driver compile programs of its own, some 9 MB that stay for the run. The software driver draws a window
// upside down, so its triangles meet other pixels at their edges, and its varyings round otherwise, than in a
// framebuffer of our own, by a step of a colour here and there: the picture is drawn upside down too.
KeptPicture::KeptPicture(Screen screen, bool rowsDown) : screen(screen), rowsDown(rowsDown) {
    glBindTexture(GL_TEXTURE_2D, color.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, screen.width, screen.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    if (rowsDown) glFramebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
    }
    // The driver heeds which way the rows run as the framebuffer is next bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace zelk::engine
