#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

// The log, usable from any thread. An error is a fault of ours and fails the test it happens in; what the outside
// world does wrong (a bad record, a refused connection) is a warning.
namespace zelk::engine::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> pattern, Args&&... args) {
    write(Level::Debug, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> pattern, Args&&... args) {
    write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> pattern, Args&&... args) {
    write(Level::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> pattern, Args&&... args) {
    write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

// Lines below this level stay off the console. Listeners get them all.
void setConsoleLevel(Level level);

// Receives every line for as long as it lives. The callback must not log.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback_;
};

}  // namespace zelk::engine::log

namespace zelk {
namespace log = engine::log;
}
