#pragma once

#include <cstdint>
#include <string>

namespace zelk {

// What a frame is for: the header's `MainNum_`.
enum class Channel : uint8_t { Control = 0, Version = 1, Data = 2, Heartbeat = 5 };

// Whose message a data frame is: the header's `SubNum_`.
enum class Domain : uint8_t {
    Login = 1,
    Lobby = 2,
    Baccarat = 3,
    Blackjack = 4,
    Poker = 5,
    Badugi = 6,
    Etc = 7,
    Holdem = 8,
    BlackjackSolo = 9,
    Family = 10,
    GoStop = 11,
    Shop = 12,
    GameCenter = 13,
    Etc2 = 14,
};

// The card tables' domains travel over the game connection.
constexpr bool isTableDomain(Domain domain) {
    switch (domain) {
        case Domain::Baccarat:
        case Domain::Blackjack:
        case Domain::Poker:
        case Domain::Badugi:
        case Domain::Holdem:
        case Domain::BlackjackSolo:
        case Domain::GoStop: return true;
        default: return false;
    }
}

// Names one data message. Requests and replies are numbered separately.
struct MessageId {
    Domain domain{};
    uint8_t number{};

    constexpr MessageId() = default;

    // The number is an integer or a member of the domain's message enumeration.
    template <class Number>
    constexpr MessageId(Domain inDomain, Number inNumber) : domain(inDomain), number(static_cast<uint8_t>(inNumber)) {}

    // Unique among the messages of one direction.
    constexpr uint16_t key() const { return static_cast<uint16_t>(static_cast<unsigned>(domain) << 8U | number); }

    friend constexpr bool operator==(MessageId, MessageId) = default;
};

// "7/82", for the log.
std::string toString(MessageId id);

}  // namespace zelk
