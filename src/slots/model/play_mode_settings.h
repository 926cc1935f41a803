#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <filesystem>
#include <optional>

// The machine's play-mode settings, kept in "playmodesetting.json" between runs.
namespace zelk::slots {

struct MyscrpitableObject {
    bool mb_sound = true;
    bool mb_quickspin = false;
    bool mb_turbospin = true;
    int32_t mi_autospincount = 100;
    // The bet step, 1 to 18.
    int64_t ml_betamount = 1;
};
BOOST_DESCRIBE_STRUCT(MyscrpitableObject, (), (mb_sound, mb_quickspin, mb_turbospin, mi_autospincount, ml_betamount))

inline constexpr const char* kPlayModeFile = "playmodesetting.json";

// Empty when the file is missing or is not such a record; a key that the file lacks keeps the value of `base`.
std::optional<MyscrpitableObject> loadPlayMode(const std::filesystem::path& file, MyscrpitableObject base = {});
bool savePlayMode(const std::filesystem::path& file, const MyscrpitableObject& settings);
std::filesystem::path playModePath();

}  // namespace zelk::slots
