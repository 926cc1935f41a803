/*
 * Defines GL calls under their own names, so that the renderer's calls land here first and are
 * passed on to the next definition that the dynamic loader finds. On the way the thread's CPU time
 * goes into one of two totals, for uploads or for drawing. The totals are never reset: a reader
 * such as measureFrame takes them before and after a stretch and subtracts.
 */
#include "bench/client/driver.h"

#include <GLES3/gl32.h>
#include <dlfcn.h>

#include "bench/meters.h"

namespace zelk::bench::driver {
namespace {

double uploading = 0;
double drawing = 0;
bool filling = true;
bool timed = true;

template <auto Function, class... Arguments>
void callDriver(const char* name, double& total, Arguments... arguments) {
    // Looked up once for each wrapped function, at its first call. RTLD_NEXT skips the definition
    // in this program, which would otherwise call itself without end.
    static const auto real = reinterpret_cast<decltype(Function)>(dlsym(RTLD_NEXT, name));
    if (!timed) return real(arguments...);
    const double start = threadMilliseconds();
    real(arguments...);
    total += threadMilliseconds() - start;
}

template <auto Function, class... Arguments>
void upload(const char* name, Arguments... arguments) {
    callDriver<Function>(name, uploading, arguments...);
}

template <auto Function, class... Arguments>
void draw(const char* name, Arguments... arguments) {
    // With filling off the call is dropped, not just left untimed, so the target keeps its old
    // pixels and the total stands still.
    if (filling) callDriver<Function>(name, drawing, arguments...);
}

}  // namespace

double uploadMilliseconds() {
    return uploading;
}

double drawMilliseconds() {
    return drawing;
}

void setFilling(bool on) {
    filling = on;
}

void setTimed(bool on) {
    timed = on;
}

}  // namespace zelk::bench::driver

using zelk::bench::driver::draw;
using zelk::bench::driver::upload;

// The calls that take the driver any time. The few others count as the game's.
extern "C" {

// The name from __func__ is what dlsym looks up, so each wrapper must be called exactly as the GL
// function it passes on to.
void glTexStorage2D(GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height) {
    upload<glTexStorage2D>(__func__, target, levels, format, width, height);
}

void glTexStorage3D(GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height, GLsizei depth) {
    upload<glTexStorage3D>(__func__, target, levels, format, width, height, depth);
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels) {
    upload<glTexSubImage2D>(__func__, target, level, x, y, width, height, format, type, pixels);
}

void glTexSubImage3D(GLenum target, GLint level, GLint x, GLint y, GLint z, GLsizei width, GLsizei height,
                     GLsizei depth, GLenum format, GLenum type, const void* pixels) {
    upload<glTexSubImage3D>(__func__, target, level, x, y, z, width, height, depth, format, type, pixels);
}

void glClear(GLbitfield mask) {
    draw<glClear>(__func__, mask);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    draw<glDrawElements>(__func__, mode, count, type, indices);
}

// Counted with the uploads, so it also runs while filling is off: a later frame that is drawn may
// need the copied pixels.
void glCopyImageSubData(GLuint from, GLenum fromTarget, GLint fromLevel, GLint fromX, GLint fromY, GLint fromZ,
                        GLuint to, GLenum toTarget, GLint toLevel, GLint toX, GLint toY, GLint toZ, GLsizei width,
                        GLsizei height, GLsizei depth) {
    upload<glCopyImageSubData>(__func__, from, fromTarget, fromLevel, fromX, fromY, fromZ, to, toTarget, toLevel, toX,
                               toY, toZ, width, height, depth);
}

void glBlitFramebuffer(GLint fromLeft, GLint fromBottom, GLint fromRight, GLint fromTop, GLint left, GLint bottom,
                       GLint right, GLint top, GLbitfield mask, GLenum filter) {
    draw<glBlitFramebuffer>(__func__, fromLeft, fromBottom, fromRight, fromTop, left, bottom, right, top, mask, filter);
}
}
