#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace zelk::engine {

// Work that opens libraries of its own, such as the sound device and the network, waits for the window's first
// picture. Until then the graphics driver holds the dynamic loader's lock for tens of milliseconds as it loads, and it
// looks symbols up as it makes the code of the first draws: a library that another thread opens meanwhile waits for the
// driver, and the driver for it.
class LateWork {
public:
    // From now until release().
    static void hold();
    // Lets it begin: once the first picture is shown, when the window goes without one, or for work that is needed at
    // once.
    static void release();
    // Ready at once while no window holds it.
    static std::shared_future<void> released();
};

// Runs work on a thread of its own once late work is released.
template <class Work>
auto afterFirstPicture(Work work) -> std::future<std::invoke_result_t<Work>> {
    return std::async(std::launch::async, [released = LateWork::released(), work = std::move(work)]() mutable {
        released.wait();
        return work();
    });
}

}  // namespace zelk::engine
