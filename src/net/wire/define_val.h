#pragma once

// The protocol's limits that several features share. A feature declares its own beside its records.
namespace zelk::DEFINE_VAL {

inline constexpr char VERSION_STRING[] = "2021.01.13_0000001";
inline constexpr int VERSION_CODE = 249;

inline constexpr int MAX_ID_LENGTH = 64;
inline constexpr int MAX_PASSWORD_LENGTH = 32;
inline constexpr int MAX_UDID_LENGTH = 64;
inline constexpr int MAX_NAME_STRING = 32;
inline constexpr int MAX_IP_STRING_LENGTH = 16;
inline constexpr int MAX_LEN_FAMILY_NAME = 17;
inline constexpr int MAX_DATE_AND_TIME_LENGTH = 25;
inline constexpr int MAX_LENGTH_CHAT = 64;

inline constexpr int TABLE_TYPE_COUNT = 10;
inline constexpr int TABLE_CHIP_KIND_COUNT = 5;

}  // namespace zelk::DEFINE_VAL
