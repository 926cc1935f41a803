/*
 * Chooses the advertisement channel for the next video and keeps the daily counts that the choice
 * depends on. A received record is stored, starts the networks it switches on, and then goes
 * through the day check to the choice. The counts live in the preferences, one key per channel,
 * and are mirrored in ADVERTISEMENT_COUNT_; both callers here renew the mirror before they choose.
 */
#include <fmt/format.h>

#include <numeric>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/const_functions.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/services/ad_networks.h"
#include "lobby/etc/manager_etc.h"
#include "platform/preferences.h"

namespace zelk {
namespace {

using platform::preferences;

constexpr int kChannelsInUse = toInt(ADVERTISEMENT_CHANNEL::COUNT);
// The ad day is Korea's, wherever the device is.
constexpr double kor_time_ = 9 * 60 * 60;
constexpr std::string_view kDayKey = "ADVERTISEMENT_DAY_";

std::string countKey(int channel) {
    return fmt::format("ADVERTISEMENT_COUNT_{0}_", channel);
}

int32_t storedCount(int channel) {
    return preferences().getInt(countKey(channel));
}

// Enough of a key to tell which one it is. One that its two ends would give away is not logged.
void logMasked(std::string_view key) {
    constexpr size_t kShown = 3;
    // A key of 3 to 6 characters logs nothing at all; one of 10 shows its first and last 3 and
    // hides the 4 between.
    if (key.size() < kShown) {
        log::warning("TJ에러: the key is too short");
    } else if (key.size() > 2 * kShown) {
        log::info("{}...{}", key.substr(0, kShown), key.substr(key.size() - kShown));
    }
}

bool showsVideos(ADVERTISEMENT_TYPE use) {
    return use == ADVERTISEMENT_TYPE::VIDEO || use == ADVERTISEMENT_TYPE::BOTH;
}

bool isOn(ADVERTISEMENT_TYPE use) {
    return use != ADVERTISEMENT_TYPE::NONE;
}

}  // namespace

void Manager_ETC::Receive_AdvertisementUse(const SC_RST_ADVERTISEMENT_USE& record) {
    using enum ADVERTISEMENT_CHANNEL;
    // The record must be stored before the day check at the end, because videoChannels() reads
    // this member and not the argument.
    SC_RST_ADVERTISEMENT_USE_ = record;
    if (std::ranges::any_of(std::span(record.Use_).first(kChannelsInUse), isOn)) ShowAd_ = true;

    if (isOn(record.use(TNK))) TNKManager::GetInst()->Init();
    if (isOn(record.use(UNITY_ADS))) {
        UNITADManager::GetInst()->Init(record.keys(UNITY_ADS).Key_Init_, record.keys(UNITY_ADS).Key_Video_);
    }
    if (isOn(record.use(TAPJOY))) {
        logMasked(record.keys(TAPJOY).Key_Init_);
        QvTapjoyManager::GetInst()->ConnectManually(record.keys(TAPJOY).Key_Init_);
    }
    ADVERTISEMENT_DAY_Check();
}

void Manager_ETC::ADVERTISEMENT_DAY_Check() {
    // The shift makes the day turn at 15:00 UTC, which is midnight in Korea.
    const int today = ConstFunctions::UnixTime(gameClock().unixNow() + kor_time_).Day;
    const bool newDay = today != preferences().getInt(kDayKey);
    for (int channel = 0; channel < std::ssize(ADVERTISEMENT_COUNT_); ++channel) {
        if (newDay) preferences().setInt(countKey(channel), 0);
        ADVERTISEMENT_COUNT_[channel] = storedCount(channel);
    }
    // Written after the counts are cleared: a run cut off inside the loop still finds the old day
    // and clears them again.
    preferences().setInt(kDayKey, today);
    Set_ADVERTISEMENT_CHANNEL();
}

void Manager_ETC::Set_ADVERTISEMENT_CHANNEL() {
    std::vector<int> candidates = videoChannels();
    // At least 1, so that a record with no video channel does not divide by zero.
    const int sharers = std::max(static_cast<int>(candidates.size()), 1);
    // If the total were 10 and 3 channels shared it, each would get 3 + 1 = 4. The shares then add
    // up to 12, and the test of the total below still stops at 10.
    MaxCnt_ = ADVERTISEMENT_MaxCnt / sharers + ADVERTISEMENT_MaxCnt % sharers;

    // Channels are dropped after the share is set, so the share does not grow as others fill up.
    std::erase_if(candidates, [this](int channel) { return !isADVERTISEMENT_COUNT(channel); });
    if (candidates.empty() || !IsADVERTISEMENT_TOTAL_COUNT()) {
        ADVERTISEMENT_CHANNEL_ = kNoChannel;
        return;
    }
    ADVERTISEMENT_CHANNEL_ = candidates[gameRandom().range(0, static_cast<int>(candidates.size()))];
}

void Manager_ETC::Add_ADVERTISEMENT_COUNT(int index) {
    // An index outside the array throws here, before the preferences are written.
    ADVERTISEMENT_COUNT_.at(index) = storedCount(index) + 1;
    preferences().setInt(countKey(index), ADVERTISEMENT_COUNT_[index]);
    Set_ADVERTISEMENT_CHANNEL();
    // Called through a copy, so a listener may replace onAdvertisementCount_ while it runs.
    if (const auto listener = onAdvertisementCount_) listener();
}

int Manager_ETC::ADVERTISEMENT_CurCnt() const {
    return std::accumulate(ADVERTISEMENT_COUNT_.begin(), ADVERTISEMENT_COUNT_.end(), 0);
}

bool Manager_ETC::IsADVERTISEMENT_TOTAL_COUNT() const {
    const auto first = ADVERTISEMENT_COUNT_.begin();
    return std::accumulate(first, first + kChannelsInUse, 0) < ADVERTISEMENT_MaxCnt;
}

// Ignores Key_Video_, which videoChannels() also requires.
bool Manager_ETC::IsADVERTISEMENT_USE() const {
    return std::ranges::any_of(std::span(SC_RST_ADVERTISEMENT_USE_.Use_).first(kChannelsInUse), showsVideos);
}

std::vector<int> Manager_ETC::videoChannels() const {
    const SC_RST_ADVERTISEMENT_USE& record = SC_RST_ADVERTISEMENT_USE_;
    std::vector<int> channels;
    for (int channel = 0; channel < kChannelsInUse; ++channel) {
        if (showsVideos(record.Use_[channel]) && !record.Data_[channel].Key_Video_.empty()) channels.push_back(channel);
    }
    return channels;
}

}  // namespace zelk
