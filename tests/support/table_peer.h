#pragma once

#include <deque>

#include "foundation/enums/enum_numbers.h"
#include "net/raw_peer.h"
#include "net/traffic.h"
#include "net/wire/connection_records.h"
#include "net/wire/frame_cutter.h"
#include "practice_server/tables/tables.h"

namespace zelk::test {

// A player at a table of the practice server, with a bare socket in place of a client: a process holds only one real
// client, but a table is shared by several.
class TablePeer {
public:
    TablePeer(practice::Server& server, const std::string& name)
        : server_(server), account_(server.accounts().create(name, name)) {
        const size_t before = server.sessions().size();
        socket_.connect({asio::ip::address_v4::loopback(), server.gamePort()});
        socket_.set_option(asio::ip::tcp::no_delay(true));
        write(PacketUtil::Serialize(NET_AuthenticationPacket{}));
        CS_REQ_VERSION_CHECK version{.Version_ = std::string(DEFINE_VAL::VERSION_STRING)};
        version.MainNum_ = Channel::Data;
        version.SubNum_ = toInt(Domain::Login);
        write(PacketUtil::Serialize(version));
        next<SC_RST_VERSION_CHECK>();
        session_ = server.sessions().at(before);
        session_->logIn(account_);
    }

    practice::Account& account() const { return account_; }
    int seat() const { return session_->state<practice::Seating>().seat; }

    EnterResult sit(practice::TableService& tables, const practice::Entry& entry) {
        return tables.seat(*session_, entry);
    }

    // Returns when the server has handled it. Needs Options::keepRequests.
    template <class Request>
    void send(const Request& request) {
        const size_t before = server_.controls().receivedFrames().size();
        write(PacketUtil::Serialize(request));
        await([&] { return server_.controls().receivedFrames().size() > before; });
    }

    // Skips whatever came before it. The server's clock stands still meanwhile.
    template <class Record>
    Record next() {
        std::optional<Record> record;
        await([&] {
            for (FrameView frame = read(); !frame.empty(); frame = read()) {
                if (wire::messageIdOf(frame) != Record::kId) continue;
                record = PacketUtil::Deserialize<Record>(frame);
                return true;
            }
            return false;
        });
        return *record;
    }

    // Every frame that has come so far.
    std::vector<Frame> receivedFrames() {
        server_.poll(server_.timers().now());
        std::vector<Frame> frames;
        for (FrameView frame = read(); !frame.empty(); frame = read()) frames.emplace_back(frame.begin(), frame.end());
        return frames;
    }

    // What has come so far of that kind; the rest is dropped.
    template <class Record>
    std::vector<Record> received() {
        std::vector<Record> records;
        for (const Frame& frame : receivedFrames()) {
            if (wire::messageIdOf(frame) == Record::kId) records.push_back(PacketUtil::Deserialize<Record>(frame));
        }
        return records;
    }

    // Reads what has come without handing it out, and tells what has passed each way, as the server counts it: a
    // journey settles with it while the peer sits at the client's table.
    ConnectionTraffic pump() {
        while (socket_.is_open() && socket_.available() > 0) {
            const auto space = cutter_.space();
            const size_t count = socket_.read_some(asio::buffer(space.data(), space.size()));
            cutter_.received(count);
            read_ += count;
            for (FrameView frame = cutter_.next(); !frame.empty(); frame = cutter_.next())
                pending_.emplace_back(frame.begin(), frame.end());
        }
        const uint16_t port = socket_.is_open() ? socket_.local_endpoint().port() : 0;
        return {.clientPort = port, .toServer = written_, .toClient = read_};
    }

    void dropOut() {
        socket_.close();
        await([this] { return !session_; });
    }

private:
    void write(const Frame& frame) {
        asio::write(socket_, asio::buffer(frame));
        written_ += frame.size();
    }

    FrameView read() {
        if (!pending_.empty()) {
            last_ = std::move(pending_.front());
            pending_.pop_front();
            return last_;
        }
        if (const FrameView frame = cutter_.next(); !frame.empty() || socket_.available() == 0) return frame;
        const auto space = cutter_.space();
        const size_t count = socket_.read_some(asio::buffer(space.data(), space.size()));
        cutter_.received(count);
        read_ += count;
        return cutter_.next();
    }

    void await(const std::function<bool()>& condition) {
        const auto polled = [&] {
            server_.poll(server_.timers().now());
            return condition();
        };
        if (!eventually(polled)) throw std::runtime_error(account_.id + " waited in vain");
    }

    practice::Server& server_;
    practice::Account& account_;
    Ref<practice::Session> session_;
    asio::io_context context_;
    asio::ip::tcp::socket socket_{context_};
    wire::FrameCutter cutter_;
    // What pump read ahead, and the frame handed out last from it.
    std::deque<Frame> pending_;
    Frame last_;
    uint64_t written_ = 0;
    uint64_t read_ = 0;
};

}  // namespace zelk::test
