#pragma once

#include <functional>
#include <map>
#include <vector>

#include "net/wire/codec.h"

namespace zelk::practice {

// How a test makes the game server misbehave, and reads what it was sent. To answer a request in another way, set
// another handler with Server::on.
class Controls {
public:
    // Every frame leaves this many seconds late.
    double delay = 0;
    // Every frame leaves in writes of at most this many bytes.
    size_t splitInto = SIZE_MAX;
    // Sees every data frame on its way out, and may change it.
    std::function<void(MessageId, Frame&)> tamper;
    // The same for the orders of the control channel, such as the one to open the game connection.
    std::function<void(Frame&)> tamperOrders;

    // Edits each such reply or notice on its way out.
    template <wire::Message Record>
    void rewrite(std::function<void(Record&)> edit) {
        filters_[Record::kId.key()] = [edit = std::move(edit)](Frame& frame) {
            auto record = PacketUtil::Deserialize<Record>(frame);
            edit(record);
            frame = PacketUtil::Serialize(record);
        };
    }

    // Each such reply or notice is lost.
    template <wire::Message Record>
    void withhold() {
        filters_[Record::kId.key()] = [](Frame& frame) { frame.clear(); };
    }

    // Undoes both.
    template <wire::Message Record>
    void restore() {
        filters_.erase(Record::kId.key());
    }

    // Every such request that has come, oldest first. Needs Options::keepRequests.
    template <wire::Message Record>
    std::vector<Record> received() const {
        std::vector<Record> records;
        for (const Frame& frame : frames_) {
            if (wire::messageIdOf(frame) == Record::kId) records.push_back(PacketUtil::Deserialize<Record>(frame));
        }
        return records;
    }

    // Of every kind and from every connection.
    const std::vector<Frame>& receivedFrames() const { return frames_; }
    void forgetReceived() { frames_.clear(); }

private:
    friend class GameHost;

    std::map<uint16_t, std::function<void(Frame&)>> filters_;
    std::vector<Frame> frames_;
};

}  // namespace zelk::practice
