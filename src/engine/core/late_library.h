#pragma once

#include <stdexcept>
#include <string>

// A shared library that opens at its first use. The start waits for every library that a program is linked with, and
// for all that each of them pulls in; sound, pictures from the web and the network are not needed before the first
// picture. The library's header declares its functions as usual, and the build does not link it:
//
//   ZELK_LATE(kMixer, Mix_PlayChannel)(channel, chunk, 0);
//
// Throws LateLibrary::Missing when the library or the function is not there.
#define ZELK_LATE(library, function)                                                                  \
    ([]() -> decltype(&function) {                                                                    \
        static const auto found = reinterpret_cast<decltype(&function)>((library).symbol(#function)); \
        return found;                                                                                 \
    }())

// The type of a std::unique_ptr's deleter that frees with the library's function.
#define ZELK_LATE_DELETER(library, function) decltype([](auto* handle) { ZELK_LATE(library, function)(handle); })

namespace zelk::engine {

class LateLibrary {
public:
    struct Missing : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The name is the library's soname, as its package installs it.
    explicit constexpr LateLibrary(const char* name) : name_(name) {}

    // Opens the library at the first call.
    void* symbol(const char* function) const;

private:
    const char* name_;
};

}  // namespace zelk::engine
