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

// Which way a message goes: requests go to the server, replies and notices come from it.
enum class Direction : uint8_t { ToServer, ToClient };

// One message number of a domain that several features share. Each feature declares the numbers that it sends and
// hears beside its records, in the domain's namespace below, so that a new number recompiles only that feature:
//     namespace LOBBY_MSG_C2S {
//     inline constexpr Number REQ_REFILL_INFO{10};
//     }  // namespace LOBBY_MSG_C2S
// tests/net/wire/message_numbers_test.cpp sees that no two share a number.
template <Domain InDomain, Direction Way>
struct MessageNumber {
    static constexpr Domain kDomain = InDomain;
    static constexpr Direction kDirection = Way;

    uint8_t value;

    explicit constexpr operator uint8_t() const { return value; }
};

// clang-format off
namespace LOGIN_MSG_C2S { using Number = MessageNumber<Domain::Login, Direction::ToServer>; }
namespace LOGIN_MSG_S2C { using Number = MessageNumber<Domain::Login, Direction::ToClient>; }
namespace LOBBY_MSG_C2S { using Number = MessageNumber<Domain::Lobby, Direction::ToServer>; }
namespace LOBBY_MSG_S2C { using Number = MessageNumber<Domain::Lobby, Direction::ToClient>; }
namespace ETC_MSG_C2S { using Number = MessageNumber<Domain::Etc, Direction::ToServer>; }
namespace ETC_MSG_S2C { using Number = MessageNumber<Domain::Etc, Direction::ToClient>; }
namespace ETC2_MSG_C2S { using Number = MessageNumber<Domain::Etc2, Direction::ToServer>; }
namespace ETC2_MSG_S2C { using Number = MessageNumber<Domain::Etc2, Direction::ToClient>; }
namespace FAMILY_MSG_C2S { using Number = MessageNumber<Domain::Family, Direction::ToServer>; }
namespace FAMILY_MSG_S2C { using Number = MessageNumber<Domain::Family, Direction::ToClient>; }
namespace STORE_MSG_C2S { using Number = MessageNumber<Domain::Shop, Direction::ToServer>; }
namespace STORE_MSG_S2C { using Number = MessageNumber<Domain::Shop, Direction::ToClient>; }
// clang-format on

// Names one data message. Requests and replies are numbered separately.
struct MessageId {
    Domain domain{};
    uint8_t number{};

    constexpr MessageId() = default;

    // The number is an integer, a member of the domain's message enumeration, or a `MessageNumber` of that domain.
    template <class Number>
    constexpr MessageId(Domain inDomain, Number inNumber) : domain(inDomain), number(static_cast<uint8_t>(inNumber)) {}

    // Unique among the messages of one direction.
    constexpr uint16_t key() const { return static_cast<uint16_t>(static_cast<unsigned>(domain) << 8U | number); }

    friend constexpr bool operator==(MessageId, MessageId) = default;
};

// "7/82", for the log.
std::string toString(MessageId id);

}  // namespace zelk
