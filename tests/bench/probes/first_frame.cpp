// Preloaded into a program, it ends that program at its first picture, and prints the time and its memory.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "../meters.h"

extern "C" void SDL_GL_SwapWindow(SDL_Window*) {
    glFinish();
    std::printf("shownAt %f\n", zelk::bench::wallMilliseconds());
    std::printf("memory %f\n", zelk::bench::residentMegabytes());
    std::fflush(stdout);
    std::_Exit(0);
}
