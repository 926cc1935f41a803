#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/gfx/screen.h"

namespace zelk::engine {

// The game's window, over the running World and Display. It opens at the Display's size, or as near as fits.
class Window {
public:
    // A window that opens on the calling thread, the main one, and whose graphics driver then starts on a thread of its
    // own, so that a program can build its world while the driver starts, which takes longer than anything else before
    // the first picture. The Window takes it over on the same thread.
    class Opening {
    public:
        // Throws as the Window's constructor would when there is no display or no window. The driver's shader programs
        // are kept in `keptPrograms`, if given, for the next start.
        Opening(const std::string& title, Screen size, std::filesystem::path keptPrograms = {});
        Opening(Opening&&) noexcept;
        ~Opening();

    private:
        friend class Window;
        struct Thread;

        std::unique_ptr<Thread> thread_;
    };

    // Throws as the constructor would when there is no display, for a program that has much to start before it.
    static void requireDisplay();

    // Throws std::runtime_error, with a line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);
    explicit Window(Opening opening);
    ~Window();

    // Steps the world 60 times a second and draws it, until it quits or the window is closed.
    void run();
    // Shows the world as it stands, for an owner that steps it.
    void present();

private:
    class Loop;

    std::unique_ptr<Loop> loop_;
};

// Without a GPU the driver fills each picture on threads of its own, by default one for each core, and wakes them all
// for every frame drawn. A frame at rest changes a few hundred thousand pixels, which two threads fill about as soon as
// fifteen, and each thread more costs its waking: the game asks for two, unless the player has said how many. The
// environment is read by every thread, so this comes first, before any other starts.
void tuneSoftwareDriver();

}  // namespace zelk::engine
