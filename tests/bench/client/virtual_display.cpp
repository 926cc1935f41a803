/*
 * Runs Xvfb as a child process, owned by one static object inside virtualDisplay(). The
 * constructor returns only after the server has reported its display number over its standard
 * output, so a name is never given out for a server that did not start, and the destructor kills
 * the process and waits for its end.
 */
#include "bench/client/virtual_display.h"

#include <gio/gio.h>

#include <stdexcept>

#include "engine/gfx/owned.h"

namespace zelk::bench {
namespace {

class XServer {
public:
    XServer() {
        GError* error = nullptr;
        // It picks a free display and writes its number to the descriptor named.
        server_.reset(g_subprocess_new(G_SUBPROCESS_FLAGS_STDOUT_PIPE, &error, "Xvfb", "-displayfd", "1", "-screen",
                                       "0", "1280x720x24", "-nolisten", "tcp", nullptr));
        if (!server_) throw std::runtime_error(std::string("cannot start Xvfb: ") + error->message);
        const engine::Owned<GDataInputStream, g_object_unref> lines(
            g_data_input_stream_new(g_subprocess_get_stdout_pipe(server_.get())));
        // Blocks until the server writes a line. If it exits without one, the stream ends and the
        // result is null.
        const engine::Owned<char, g_free> number(g_data_input_stream_read_line(lines.get(), nullptr, nullptr, nullptr));
        if (!number) throw std::runtime_error("Xvfb did not start");
        name_ = std::string(":") + number.get();
    }

    ~XServer() {
        g_subprocess_force_exit(server_.get());
        g_subprocess_wait(server_.get(), nullptr, nullptr);
    }

    const std::string& name() const { return name_; }

private:
    engine::Owned<GSubprocess, g_object_unref> server_;
    std::string name_;
};

}  // namespace

const std::string& virtualDisplay() {
    static const XServer server;
    return server.name();
}

}  // namespace zelk::bench
