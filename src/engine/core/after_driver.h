#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace zelk::engine {

// While a window opens, the graphics driver holds the dynamic loader's lock for tens of milliseconds, and every
// library that another thread opens meanwhile waits for it and then delays it.
class DriverLoading {
public:
    // Until the returned promise is kept, or destroyed.
    static std::promise<void> begin();
    // Ready at once while no window opens.
    static std::shared_future<void> done();
};

// Runs work on a thread of its own once the graphics driver has loaded, for work that opens libraries of its own.
template <class Work>
auto afterDriverLoads(Work work) -> std::future<std::invoke_result_t<Work>> {
    return std::async(std::launch::async, [loaded = DriverLoading::done(), work = std::move(work)]() mutable {
        loaded.wait();
        return work();
    });
}

}  // namespace zelk::engine
