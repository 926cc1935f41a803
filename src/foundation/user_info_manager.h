#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "foundation/base_singleton.h"
#include "foundation/enums/declarations.h"
#include "foundation/enums/enum_numbers.h"

namespace zelk {

// Declared only, so that a new enumerator recompiles what uses it and not every user of the player's state.
enum class FUNCTION_METHOD_TYPE : uint8_t;
enum class LOGINSTATE : uint8_t;
enum class LOGIN_TYPE : uint8_t;
enum class MEMBERSHIP_TYPE : uint8_t;
enum class NODE_E_SHOW_TABLE_TYPE : uint8_t;
enum class SCENE_INDEX : uint8_t;

struct SC_RST_COMMISSION_DISCOUNT_INFO;
struct SC_RST_TUTORIAL_INFO;
struct SC_RST_USER_DATA_DETAIL;
struct SC_TOKEN_TABLE_INFO;

// What belongs to one account. Logging out puts all of it back to these values.
struct AccountState {
    static constexpr int64_t kNeverShown = -1;

    AccountState();

    std::string UserID_;
    std::string UserPW_;
    std::string UserNick_;
    LOGIN_TYPE LoginType_{1};  // GUEST
    LOGINSTATE LoginState_{};  // LS_LOGOUT
    // The route that has made the account since the last login, for the login reply to report; else LS_LOGOUT.
    LOGINSTATE CreatedBy_{};  // LS_LOGOUT
    bool LoginSucceed_ = false;
    int32_t AdminLevel_ = 0;
    int64_t AuthUnixTime_ = 0;  // the last identity verification; 0 for none

    // Handed from the e-mail form or a social sign-in to the request that creates the account.
    std::string C_Email_;
    std::string C_PW_;
    std::string C_Nick_;
    std::string C_Recommand_;

    int32_t NationCode_ = 0;
    int32_t Level_ = 1;
    int32_t Exp_ = 0;
    int32_t MaxExp_ = 0;
    int32_t PhotoUpload_ = 0;  // 0 none, 1 a photo, 2 blocked, 21 to 42 a built-in avatar
    int32_t FolderName_ = 0;
    int32_t UsingCardBackIndex_ = 0;
    std::array<uint8_t, 10> Marks_{};
    MEMBERSHIP_TYPE MemberShip_{};  // NONE
    int32_t MemberShip_Left_Sec_ = 0;

    int64_t Chip_ = 0;
    int64_t Chip2_ = 0;  // tokens
    int64_t Gem_ = 0;
    int64_t ZelkPoint_ = 0;
    int32_t CouponCount_ = 0;
    int32_t Free_Spin_Count_ = 0;

    // What the top bar shows, which trails the balances while money flies in.
    int64_t REM_Chip_ = kNeverShown;
    int64_t REM_Chip2_ = kNeverShown;
    int64_t REM_Gem_ = kNeverShown;
    int64_t REM_ZelkPoint_ = kNeverShown;
    bool IsRewardReceiveAll = false;  // holds the top bar back while all mail is being collected

    int64_t WinCount_ = 0;
    int64_t LoseCount_ = 0;
    int64_t WinChip_Daily_ = 0;
    int64_t MaxLoseChip_Daily_ = 0;
    int64_t LevelUPBonus_ = 0;
    int32_t RankPoint_Season_ = 0;
    int32_t Rank_FromNode_ = -1;
    int32_t BuyCount_ = 0;
    uint8_t DailyBonus_ = 0;
    int32_t GetRivewBonus_ = 0;
    bool IsClickReviewButton_ = false;

    int64_t RefillAmount_ = 0;
    int32_t LeftRefillCount_ = 0;
    int32_t TotalRefillCount_ = 0;
    int64_t RefillAmount_Token_ = 0;
    int32_t LeftRefillCount_Token_ = 0;
    int32_t TotalRefillCount_Token_ = 0;

    // The REWARD_TYPE that each GAME_TYPE is played for.
    std::array<uint8_t, 20> BetTypes_{};
    // The money of the poker, Badugi, Hold'em and Go-Stop tables.
    REWARD_TYPE REWARD_TYPE_PHBG_;  // CHIP
    int32_t SelectTableType_ = 1;
    bool IsGameScene_ = false;  // the lobby was entered from a table or a slot machine

    int32_t ScoreBoardShowAuto_ = 0;
    int32_t ScoreBoardShowAuto_BJ_ = 0;

    // The last of each reply; empty until it arrives.
    std::shared_ptr<SC_RST_COMMISSION_DISCOUNT_INFO> SC_RST_COMMISSION_DISCOUNT_INFO_;
    std::shared_ptr<SC_RST_TUTORIAL_INFO> SC_RST_TUTORIAL_INFO_;
    std::shared_ptr<SC_RST_USER_DATA_DETAIL> SC_RST_USER_DATA_DETAIL_;
};

// The state of the player: the account's, and what this device and the server's switches add to it.
class UserInfoManager : public BaseSingleton<UserInfoManager>, public AccountState {
public:
    UserInfoManager();

    void InitValues();
    // InitValues, and the stored login is deleted.
    void ClearUserInfo();

    // The id and password go to the protected credential storage, the rest to the preferences.
    void SaveUserInfoToPlayerPrefs();
    void LoadUserInfoFromPlayerPrefs();
    void LoadUserGameTypePlayerPrefs();

    // These setters also store the value on the device.
    void Set_LoginCount();
    void Set_Terms_Service(int32_t value);
    void SetUsingCardBackIndex(int32_t index);
    GAME_TYPE GAME_TYPE_() const { return eGAME_TYPE_; }
    void Set_GAME_TYPE(GAME_TYPE game);
    bool isScoreBoardShowAuto() const { return ScoreBoardShowAuto_ > 0; }
    void Set_isScoreBoardShowAuto(bool on);
    bool isScoreBoardShowAuto_BJ() const { return ScoreBoardShowAuto_BJ_ > 0; }
    void Set_isScoreBoardShowAuto_BJ(bool on);

    // Sets the balance of that kind; other kinds are ignored. It redraws nothing.
    void SetProperty(REWARD_TYPE type, int64_t value);
    void SetProperty(uint8_t type, int64_t value) { SetProperty(static_cast<REWARD_TYPE>(type), value); }

    bool playsForTokens(GAME_TYPE game) const;
    bool isBC_Chip2() const;
    bool isBJ_Chip2() const;
    bool isUseChip2() const;

    // The balance that those tables play with, to read or to assign.
    int64_t& BC_Chip_() { return isBC_Chip2() ? Chip2_ : Chip_; }
    int64_t& BJ_Chip_() { return isBJ_Chip2() ? Chip2_ : Chip_; }
    int64_t& PHBG_Chip_();

    bool isSwitchedOn(FUNCTION_METHOD_TYPE method) const { return FunctionMethod_[toInt(method)] == 1; }

    // Looks a player up on the web instead of over the socket. Defined with the profiles.
    Routine Request_UserInfo(std::string pUserID);
    // Asks the web how the lobby lists tables, into NODE_E_SHOW_TABLE_TYPE_.
    Routine Request_TableShowType();

    SCENE_INDEX SCENE_INDEX_{};                        // INTRO
    GAME_TYPE GAME_TYPE_For_NewOrOldTable_;            // COUNT: none
    NODE_E_SHOW_TABLE_TYPE NODE_E_SHOW_TABLE_TYPE_{};  // ESTT_SHOW_CATEGORY_WITH_PLAYERCOUNT
    int32_t LoginCount_ = 0;
    int32_t Terms_Service_ = 0;  // 1 once agreed
    bool bShowWelcomeMessage_ = false;

    std::array<uint8_t, 100> FunctionMethod_{};
    std::array<bool, 15> IsAble_TableChange{};  // by GAME_TYPE
    std::shared_ptr<SC_TOKEN_TABLE_INFO> SC_TOKEN_TABLE_INFO_;
    int32_t RankBonusRate_ = 0;
    int32_t ReviewOn_ = 0;
    int64_t ReviewBonusAmount_ = 0;
    int64_t DirectVideoReward_ = 0;
    uint8_t Direct_Term_Min_ = 0;
    int64_t NeedChipForWrite_ = 0;

private:
    GAME_TYPE eGAME_TYPE_;
};

}  // namespace zelk
