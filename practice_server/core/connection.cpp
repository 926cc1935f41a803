/*
 * Runs one socket as two chains of asynchronous steps. The read chain cuts what arrives into
 * frames for onFrame_, and its failure is what reports the end through onClosed_. The write chain
 * sends one batch at a time while later frames gather in waiting_. Each pending step holds a
 * shared pointer to the connection, which keeps it alive until the step's handler has run.
 */
#include "practice_server/core/connection.h"

#include <asio/write.hpp>

#include "engine/core/log.h"

namespace zelk::practice {
namespace {

// A client that has stopped reading is hung up on, not buffered for without end.
constexpr size_t kMostWaitingBytes = 16 << 20;

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket) : socket_(std::move(socket)) {
    std::error_code ignored;
    // Without this, the system could hold back small writes and join the pieces that send was
    // asked to split.
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    traffic_.clientPort = socket_.remote_endpoint(ignored).port();
}

void Connection::start(std::function<void(FrameView)> onFrame, std::function<void()> onClosed) {
    onFrame_ = std::move(onFrame);
    onClosed_ = std::move(onClosed);
    receive();
}

void Connection::receive() {
    const auto space = cutter_.space();
    socket_.async_read_some(asio::buffer(space.data(), space.size()),
                            [self = shared_from_this()](std::error_code error, size_t count) {
                                if (!error) {
                                    self->onReceived(count);
                                    return;
                                }
                                self->closeNow();
                                self->onClosed_();
                            });
}

void Connection::onReceived(size_t count) {
    traffic_.toServer += count;
    cutter_.received(count);
    try {
        for (FrameView frame = cutter_.next(); !frame.empty(); frame = cutter_.next()) {
            // A handler may close the connection halfway through a batch; the frames behind it are
            // then cut but dropped.
            if (!closing_) onFrame_(frame);
        }
    } catch (const wire::Error& failure) {
        log::warning("Practice server: hanging up on {}", failure.what());
        closeNow();
    }
    // Also runs after a hang-up: reading from the closed socket fails, and that failure calls
    // onClosed_.
    receive();
}

void Connection::send(FrameView bytes, size_t piece) {
    if (closing_) return;
    // Counts only what already waits, not these bytes or the batch being written.
    if (waiting_.size() > kMostWaitingBytes) {
        closeNow();
        return;
    }
    traffic_.toClient += bytes.size();
    waiting_.insert(waiting_.end(), bytes.begin(), bytes.end());
    piece_ = piece;
    writeWaiting();
}

void Connection::writeWaiting() {
    // A batch in writing_ means a write is under way, and its buffer must stay untouched until the
    // handler clears it.
    if (!writing_.empty()) return;
    if (waiting_.empty()) {
        if (closing_) closeNow();
        return;
    }
    writing_.swap(waiting_);
    // Returns the most that the next write may carry, or 0 to stop. With a piece of 3, a batch of
    // 8 bytes leaves in writes of at most 3.
    const auto nextPiece = [piece = piece_](std::error_code error, size_t) { return error ? 0 : piece; };
    asio::async_write(socket_, asio::buffer(writing_), nextPiece, [self = shared_from_this()](std::error_code, size_t) {
        self->writing_.clear();
        self->writeWaiting();
    });
}

void Connection::close() {
    closing_ = true;
    traffic_.clientPort = 0;
    writeWaiting();
}

// The pending receive then fails, which reports the end.
void Connection::closeNow() {
    closing_ = true;
    traffic_.clientPort = 0;
    std::error_code ignored;
    socket_.close(ignored);
}

}  // namespace zelk::practice
