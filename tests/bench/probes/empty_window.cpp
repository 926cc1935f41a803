// The least that a program does to show a picture with SDL and OpenGL ES 3. With --rest it then waits for events, as a
// program with nothing to draw would, and prints what that costs.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "../meters.h"

namespace {

void waitFor(double seconds) {
    const double until = zelk::bench::wallMilliseconds() + seconds * 1e3;
    for (double now = zelk::bench::wallMilliseconds(); now < until; now = zelk::bench::wallMilliseconds()) {
        SDL_Event event;
        SDL_WaitEventTimeout(&event, static_cast<int>(until - now) + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* const window = SDL_CreateWindow("Empty", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (argc > 1 && std::string_view(argv[1]) == "--rest") {
        waitFor(zelk::bench::kRestSettleSeconds);
        const zelk::bench::RestMeter meter;
        waitFor(zelk::bench::kRestMeasuredSeconds);
        std::printf("rest %f\n", meter.percentOfACore());
    }
    SDL_Quit();
}
