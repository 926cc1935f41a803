#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/user_info_manager.h"

namespace zelk::ConstFunctions {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// A server's figure may be anything; the calendar covers the years 1 to 9999.
constexpr double kEarliestTime = -62'135'596'800;
constexpr double kLatestTime = 253'402'300'799;

DateTime toDateTime(double unixTime, std::tm* (*split)(const std::time_t*, std::tm*)) {
    const auto time = static_cast<std::time_t>(std::clamp(unixTime, kEarliestTime, kLatestTime));
    std::tm parts{};
    split(&time, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace

uint32_t UnixTimeNow() {
    return static_cast<uint32_t>(gameClock().unixSeconds());
}

DateTime UnixTime(double unixTimeStamp) {
    return toDateTime(unixTimeStamp, gmtime_r);
}

DateTime UnixTimeStampToDateTime(double unixTimeStamp) {
    return toDateTime(unixTimeStamp, localtime_r);
}

std::string GetDateStringFromUnixTime(uint32_t unixtime) {
    const DateTime date = UnixTime(unixtime);
    return fmt::format("{}/{}/{}", date.Year, date.Month, date.Day);
}

std::string GetStringTime_Second(int64_t seconds, int maxUnits) {
    std::string text;
    const auto write = [&](bool reached, int64_t count, std::string_view unit) {
        if (reached && maxUnits-- > 0) text += fmt::format("{}{} ", count, unit);
    };
    write(seconds >= kDay, seconds / kDay, "day");
    write(seconds >= kHour, seconds % kDay / kHour, "h");
    write(seconds >= kMinute, seconds % kHour / kMinute, "m");
    write(true, seconds % kMinute, "s");
    return text;
}

std::string GetStringTime_Second_DD(int64_t seconds) {
    if (seconds >= kDay) return fmt::format("{}day ", seconds / kDay);
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string GetLeftTimeString(int64_t seconds) {
    const int64_t hours = seconds % kDay / kHour;
    const int64_t minutes = seconds % kHour / kMinute;
    if (seconds >= kDay) return fmt::format("{}day {}h {}m", seconds / kDay, hours, minutes);
    if (seconds >= kHour) return fmt::format("{}h {}m", hours, minutes);
    if (seconds >= kMinute) return fmt::format("{}m", minutes);
    return {};
}

bool IsAuthOK(int Day) {
    const int64_t verified = UserInfoManager::Instance().AuthUnixTime_;
    return verified > 0 && gameClock().unixSeconds() - verified <= Day * kDay;
}

}  // namespace zelk::ConstFunctions
