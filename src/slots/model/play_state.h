#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "slots/model/slot_grid.h"
#include "slots/protocol/slot_service_records.h"

// The DedaRid machine's one play state: who plays, the current spin record of the slot service, the flags that pace a
// spin, and the bet units with their conversions.
namespace zelk::slots {

enum class MYSLOT_JACKPOTRESULT : uint8_t { MINOR = 0, MAJOR = 1, GRAND = 2 };

// Credentials and the current spin record.
struct PersonalData {
    bool mb_updateUserIndex = false;
    std::string ms_UserID;
    // In memory only: never logged or stored.
    std::string ms_UserPW;
    std::string ms_UserNickName;
    MyJSon_SpinRequest mc_AllI;
};

// A shuffled bag: every entry comes out once a pass, in random order.
struct STR_BYTERandomArray {
    std::vector<uint8_t> array;
    uint8_t indexcount = 0;

    void Locate(size_t n, const std::vector<uint8_t>* source, std::mt19937& random);
    void RandomMix(std::mt19937& random);
    uint8_t GetCurrentIndex(std::mt19937& random);
};

// The menu's auto-play settings.
struct GameMainData_AutoPlay {
    bool mb_sound = true;
    bool mb_quickSpin = false;
    bool mb_tuboSpin = true;
    int mi_Autospincount = 0;
    int mi_TempPorary_Autospincount = 100;

    void init() { *this = {}; }
    bool Get_SoundState() const { return mb_sound; }
    void Set_SoundState(bool on) { mb_sound = on; }
    bool Get_QuickSpinState() const { return mb_quickSpin; }
    void Set_QuickSpinState(bool on) { mb_quickSpin = on; }
    bool Get_TurboSpinState() const { return mb_tuboSpin; }
    void Set_TurboSpinState(bool on) { mb_tuboSpin = on; }
    int Get_AutoSpinCount() const { return mi_Autospincount; }
    void Set_AutoSpinCount(int count) { mi_Autospincount = count; }
    int Get_Temp_AutoSpinCount() const { return mi_TempPorary_Autospincount; }
    void Set_Temp_AutoSpinCount(int count) { mi_TempPorary_Autospincount = count; }
    int LessAutoSpinCount();
};

class singletonUser {
public:
    static singletonUser& GetInstance();
    // A fresh state, as the run starts with.
    void reset() { *this = singletonUser(); }

    void SetUserInfomation(std::string tmpID, std::string tmpPW, std::string tmpNickName);
    const std::string& GetUserID() const { return mc_UserData.ms_UserID; }
    const std::string& GetUserPW() const { return mc_UserData.ms_UserPW; }
    const std::string& GetUserNickName() const { return mc_UserData.ms_UserNickName; }
    bool IsServerAccess() const { return mb_ServerAccess; }
    // Each entry waits for the service's answer to its own user info request.
    void ClearServerAccess() { mb_ServerAccess = false; }
    void Update_UserIndex(int32_t n);

    void Set_RequestState(bool waiting, bool received) {
        mb_waitingRequest = waiting;
        mb_ReceivedRequest = received;
    }
    bool waitingRequest() const { return mb_waitingRequest; }
    bool ReceivedRequest() const { return mb_ReceivedRequest; }
    uint8_t updateCurchip_display() const { return mb_updateCurchip_display; }
    void set_updateCurchip_display(uint8_t state) { mb_updateCurchip_display = state; }

    // Whether the reply may be played: success, a spin, of this machine.
    static bool IsAcceptedSpin(const MyJSon_SpinRequest& reply);
    // A refused reply is kept aside and the record, with its balance, stays as it was.
    void UpdateSpinRQAll(const MyJSon_SpinRequest& reply);
    // Only a reply of result 0 is applied; a finish always counts as received, so that the reels can stop.
    void UpdateUserInfoAll(const MyJSon_UserInfoRequest& reply, bool finish, bool hasData = true);
    const MyJSon_SpinRequest& Get_SpinRequest() const { return mc_UserData.mc_AllI; }
    // Whether the last spin reply was refused, and what it said.
    bool LastSpinRefused() const { return mb_lastSpinRefused; }
    N_SLOT_REQ_RESULT LastSpinResult() const { return me_lastSpinResult; }
    // A transfer failed, or the service refused: the machine stops and may be left.
    void Set_ServiceFailed(bool failed) { mb_ServiceFailed = failed; }
    bool IsServiceFailed() const { return mb_ServiceFailed; }

    int64_t Get_CurChip() const { return mc_UserData.mc_AllI.Data_.UserInfo_.CurChip_; }
    void Update_CurChip(int64_t chips) { mc_UserData.mc_AllI.Data_.UserInfo_.CurChip_ = chips; }
    int64_t Get_TotlaBetTimes() const { return mc_UserData.mc_AllI.Data_.BetAmount_; }
    void Update_BetTimes(int64_t n) { mc_UserData.mc_AllI.Data_.BetAmount_ = n; }
    bool Check_EnoughChip() const { return Get_CurChip() >= Get_TotlaBetTimes() * basicbet100; }
    int64_t Get_Basicbet100() const { return basicbet100; }
    int64_t Get_BasicSymboldatabet10() const { return basicSymboldatabet10; }
    int64_t Get_basic3BonusPoint10() const { return basic3BonusPoint10; }
    int64_t bet10_to_betOneHundred(int64_t v) const { return v * (basicbet100 / basicSymboldatabet10); }
    int64_t bet100_to_bet10(int64_t v) const { return v / (basicbet100 / basicSymboldatabet10); }
    int64_t Get_GameSeq() const { return mc_UserData.mc_AllI.Data_.GameSeq_; }
    int GetRefValueArry(int i) const { return i >= 0 && i < 6 ? mi_RefMoneyValue[i] : -1; }

    void SetJPotPrize(MYSLOT_JACKPOTRESULT result);
    int64_t GetJPotPrize_100() const { return ml_JPotPrize100; }
    int64_t GetJPotPrize_100_WithBetTimes() const { return ml_JPotPrize100 * Get_TotlaBetTimes(); }
    int64_t receivedWrongChip() const { return ml_receivedwrongchip; }

    float GetFixPosX(int reel) const { return FixPosX[reel]; }
    float GetFixPosY(int row) const { return FixPosY[row]; }
    float GetStartPosY() const { return FixPosY[0] + (FixPosY[0] - FixPosY[1]); }
    uint8_t GetReelUpRef(int i) const { return i >= 0 && i < 20 ? reelUpRef[i] : 0; }
    float GetreelGoUpBacktoPosRef(int i) const { return i >= 0 && i < 13 ? reelGoUpBacktoPosRef[i] : 0; }
    std::string_view Get_SpriteAniPreFixName(int symbol) const { return mst_SpriteAniPreFixName[symbol]; }
    std::string_view Get_SpriteName(int symbol) const { return mst_SpriteName[symbol]; }
    void SetBonusExistOnFirstReel(uint8_t b) { firstrowbonusexist = b; }
    uint8_t GetBonusExistOnFirstReel() const { return firstrowbonusexist; }

private:
    static constexpr int64_t basicSymboldatabet10 = 10;
    static constexpr int64_t basicbet100 = 100;
    static constexpr uint8_t basic3BonusPoint10 = 40;
    static constexpr std::array<float, 5> FixPosX{-460, -230, 0, 230, 460};
    static constexpr std::array<float, 5> FixPosY{290, 96, -98, -292, -486};
    static constexpr std::array<uint8_t, 20> reelUpRef{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1};
    static constexpr std::array<float, 13> reelGoUpBacktoPosRef{6.7f, 5.7f, 5.0f, 4.4f,  4.0f,  3.6f, 3.2f,
                                                                2.4f, 1.5f, 0.2f, -0.9f, -1.6f, -0.2f};
    static constexpr std::array<std::string_view, 11> mst_SpriteAniPreFixName{
        "10_", "J_", "Q_", "K_", "A_", "cougar_", "panther_", "tiger_", "lion_", "wild_", "Bonus_"};
    static constexpr std::array<std::string_view, 11> mst_SpriteName{"10_01",   "J_01",      "Q_01",       "K_01",
                                                                     "A_01",    "cougar_01", "panther_01", "tiger_01",
                                                                     "lion_01", "wild_01",   "Bonus_01"};
    static constexpr std::array<int, 6> mi_RefMoneyValue{1, 2, 3, 5, 10, 20};

    bool mb_ServerAccess = false;
    bool mb_waitingRequest = false;
    bool mb_ReceivedRequest = false;
    bool mb_lastSpinRefused = false;
    bool mb_ServiceFailed = false;
    N_SLOT_REQ_RESULT me_lastSpinResult = N_SLOT_REQ_RESULT::SSR_SUCCEES;
    uint8_t mb_updateCurchip_display = Constants::CurChipState_None;
    PersonalData mc_UserData;
    uint8_t firstrowbonusexist = 0;
    int64_t ml_JPotPrize100 = 0;
    int64_t ml_receivedwrongchip = 0;
};

}  // namespace zelk::slots
