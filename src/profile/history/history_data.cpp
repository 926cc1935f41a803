/*
 * Turns the records of finished games into lines of text and back. Each kind of entry names its
 * own fields once in parse and once in GetStringData; parseLine and lineOf add the fields that all
 * entries share. Cards are kept as runs of digits and are decoded one at a time by cardAt when a
 * caller asks for them.
 */
#include "profile/history/history_data.h"

#include <fmt/format.h>

#include "foundation/ticks.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "platform/decimal.h"

namespace zelk {
namespace {

using platform::parseDecimal;

constexpr int kBaccaratCardsPerSide = 3;
constexpr size_t kDigitsPerValue = 2;
constexpr size_t kDigitsPerCard = 2 * kDigitsPerValue;
// Stored times depend on this being the single-precision 1e-7.
constexpr double kSecondsPerTick = 1e-7f;

// Card 1 needs a string of at least 8 digits and takes the last four of those. "0312" is read as
// shape 3, number 12. An index outside the count, a short string, unreadable digits and a card
// that is not known all give an empty result.
std::optional<PlayingCard> cardAt(std::string_view cards, int index, int count) {
    if (index < 0 || index >= count || cards.size() < (index + size_t{1}) * kDigitsPerCard) return std::nullopt;
    const std::string_view digits = cards.substr(index * kDigitsPerCard, kDigitsPerCard);
    const auto shape = parseDecimal<uint8_t>(digits.substr(0, kDigitsPerValue));
    const auto number = parseDecimal<uint8_t>(digits.substr(kDigitsPerValue));
    if (!shape || !number) return std::nullopt;
    const PlayingCard card{*shape, *number};
    return card.isKnown() ? std::optional(card) : std::nullopt;
}

bool readValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

template <std::integral Number>
bool readValue(std::string_view text, Number& value) {
    // Text that is not a number sets the value to 0 and reports failure, which makes parseLine
    // drop the whole line.
    const auto number = parseDecimal<Number>(text);
    value = number.value_or(0);
    return number.has_value();
}

bool readField(std::string_view& line, auto& value) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !readValue(line.substr(0, colon), value)) return false;
    // Steps past the colon so that the next call starts at the next field. On failure the line
    // stays where it was.
    line.remove_prefix(colon + 1);
    return true;
}

// Every line begins and ends alike; the game's own fields lie between.
template <class Entry, class... Field>
std::optional<Entry> parseLine(std::string_view line, Field Entry::*... own) {
    Entry entry;
    // && works from left to right and each call uses up part of the line, so this order must match
    // the one in lineOf. The time comes last and has no colon after it, hence readValue instead of
    // readField.
    const bool whole = readField(line, entry.Seq_) && readField(line, entry.BetMoney_) &&
                       readField(line, entry.GetMoney_) && (readField(line, entry.*own) && ...) &&
                       readValue(line, entry.GameTime_);
    return whole ? std::optional(entry) : std::nullopt;
}

// A Blackjack game 7 with bet 100, win 200, hands "20", "0" and "18" and time 5 becomes
// "7:100:200:20:0:18:5". Each own field brings its colon with it. Nothing escapes a colon inside a
// field, so none may contain one.
std::string lineOf(const HistoryEntry& entry, const auto&... own) {
    const std::string middle = (fmt::format("{}:", own) + ...);
    return fmt::format("{}:{}:{}:{}{}", entry.Seq_, entry.BetMoney_, entry.GetMoney_, middle, entry.GameTime_);
}

}  // namespace

// The single-precision factor is too large by about one part in 85 million, which over two
// thousand years of seconds adds some twelve minutes. Times made with the same factor carry nearly
// the same error, so it drops out of their differences.
int64_t HistoryEntry::now() {
    return static_cast<int64_t>(static_cast<double>(utcTicks()) * kSecondsPerTick);
}

std::string HistoryEntry::cardDigits(const PlayingCard& card) {
    // A hidden card's three digits would shift all that follow.
    return card.isKnown() ? fmt::format("{:02}{:02}", card.Shape_, card.Number_) : std::string(kDigitsPerCard, '0');
}

std::optional<HistoryData> HistoryData::parse(std::string_view line) {
    // The members must stand in the same order here as in GetStringData, or saved lines would be
    // read into the wrong fields.
    return parseLine(line, &HistoryData::PlayerCards_, &HistoryData::BankerCards_);
}

std::string HistoryData::GetStringData() const {
    return lineOf(*this, PlayerCards_, BankerCards_);
}

std::optional<PlayingCard> HistoryData::GetCard(BET_AREA area, int cardindex) const {
    // Any area other than BA_PLAYER reads the banker's cards.
    return cardAt(area == BET_AREA::BA_PLAYER ? PlayerCards_ : BankerCards_, cardindex, kBaccaratCardsPerSide);
}

std::optional<HistoryData_BJ> HistoryData_BJ::parse(std::string_view line) {
    return parseLine(line, &HistoryData_BJ::PlayerHand1_, &HistoryData_BJ::PlayerHand2_, &HistoryData_BJ::DealerHand_);
}

std::string HistoryData_BJ::GetStringData() const {
    return lineOf(*this, PlayerHand1_, PlayerHand2_, DealerHand_);
}

std::optional<HistoryData_PK> HistoryData_PK::parse(std::string_view line) {
    return parseLine(line, &HistoryData_PK::CardCnt_, &HistoryData_PK::Cards_);
}

std::string HistoryData_PK::GetStringData() const {
    return lineOf(*this, CardCnt_, Cards_);
}

std::optional<PlayingCard> HistoryData_PK::GetCard(int cardindex) const {
    // The count comes from the stored line and may exceed the cards that follow it; cardAt checks
    // the string's length as well and gives an empty result.
    return cardAt(Cards_, cardindex, CardCnt_);
}

}  // namespace zelk
