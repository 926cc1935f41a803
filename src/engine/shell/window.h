#pragma once

#include <memory>
#include <string>

namespace zelk::engine {

// The game's window, over the running World and Display. It opens at the Display's size, or as near as fits.
class Window {
public:
    // Throws as the constructor would when there is no display, for a program that has much to start before it.
    static void requireDisplay();

    // Throws std::runtime_error, with a line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);
    ~Window();

    // Steps the world 60 times a second and draws it, until it quits or the window is closed.
    void run();
    // Shows the world as it stands, for an owner that steps it.
    void present();

private:
    class Loop;

    std::unique_ptr<Loop> loop_;
};

}  // namespace zelk::engine
