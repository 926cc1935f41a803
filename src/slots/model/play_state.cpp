/*
 * Keeps the spin record, the balance and the pacing flags in step with the slot service's replies,
 * and deals out shuffled bytes and the auto-play countdown. An accepted spin reply replaces the
 * record; the user info reply that finishes the spin then reads that record's bonus type and win
 * to choose how the balance display changes, so the spin reply has to be applied first. Both mark
 * the request as received before they look at the result, so a refusal ends the wait too.
 */
#include "slots/model/play_state.h"

#include <utility>

#include "engine/core/log.h"

namespace zelk::slots {

// A source of another length than n is ignored, which leaves n zeros.
void STR_BYTERandomArray::Locate(size_t n, const std::vector<uint8_t>* source, std::mt19937& random) {
    array.assign(n, 0);
    indexcount = 0;
    if (source && source->size() == n) {
        array = *source;
        RandomMix(random);
    }
}

void STR_BYTERandomArray::RandomMix(std::mt19937& random) {
    indexcount = 0;
    const size_t n = array.size();
    for (size_t i = 0; i < n; ++i) {
        // The range shrinks from the end and includes the last open place, so an entry may stay
        // where it is.
        const size_t j = std::uniform_int_distribution<size_t>(0, n - 1 - i)(random);
        std::swap(array[n - 1 - i], array[j]);
    }
}

uint8_t STR_BYTERandomArray::GetCurrentIndex(std::mt19937& random) {
    if (array.empty()) return 0;
    const uint8_t value = array[indexcount++];
    // Shuffling as soon as the last entry is out keeps indexcount on a valid entry for the next
    // call.
    if (indexcount >= array.size()) RandomMix(random);
    return value;
}

int GameMainData_AutoPlay::LessAutoSpinCount() {
    // Stays at 0 when nothing is left; a count of 1 becomes 0 and returns 0.
    if (mi_Autospincount < 1) return 0;
    return --mi_Autospincount;
}

singletonUser& singletonUser::GetInstance() {
    static singletonUser instance;
    return instance;
}

void singletonUser::SetUserInfomation(std::string tmpID, std::string tmpPW, std::string tmpNickName) {
    mc_UserData.ms_UserID = std::move(tmpID);
    mc_UserData.ms_UserPW = std::move(tmpPW);
    mc_UserData.ms_UserNickName = std::move(tmpNickName);
}

void singletonUser::Update_UserIndex(int32_t n) {
    mc_UserData.mc_AllI.Data_.UserInfo_.UserIndex_ = n;
    mc_UserData.mb_updateUserIndex = true;
}

bool singletonUser::IsAcceptedSpin(const MyJSon_SpinRequest& reply) {
    return reply.Result_ == N_SLOT_REQ_RESULT::SSR_SUCCEES && reply.ReqType_ == N_SLOT_REQ_TYPE::SRT_SPIN &&
           reply.Data_.SlotKind_ == N_SLOT_KIND::SK_WILD_CAT;
}

void singletonUser::UpdateSpinRQAll(const MyJSon_SpinRequest& reply) {
    mb_ReceivedRequest = true;
    mb_lastSpinRefused = !IsAcceptedSpin(reply);
    me_lastSpinResult = reply.Result_;
    if (mb_lastSpinRefused) {
        log::warning("The slot service refused a spin: result {}", static_cast<int>(reply.Result_));
        return;
    }
    // The reply overwrites the whole record, so the player's own bet is carried across it.
    const int64_t bet = mc_UserData.mc_AllI.Data_.BetAmount_;
    mc_UserData.mc_AllI = reply;
    mc_UserData.mc_AllI.Data_.BetAmount_ = bet;
}

void singletonUser::UpdateUserInfoAll(const MyJSon_UserInfoRequest& reply, bool finish, bool hasData) {
    if (finish) mb_ReceivedRequest = true;
    if (reply.Result_ != N_SLOT_REQ_RESULT::SSR_SUCCEES) {
        log::warning("The slot service refused a request: result {}", static_cast<int>(reply.Result_));
        mb_ServiceFailed = true;
        return;
    }
    if (!finish) {
        mb_ServerAccess = true;
        Update_UserIndex(reply.Data_.UserIndex_);
        Update_CurChip(reply.Data_.CurChip_);
        mb_updateCurchip_display = Constants::CurChipState_InstantChange;
        return;
    }
    const MyJSon_SpinInfo& game = mc_UserData.mc_AllI.Data_;
    if (game.SpinBonusType_ == N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL) {
        mb_updateCurchip_display = Constants::CurChipState_None;
        // Without a win the balance in the reply is not taken over.
        if (game.WinAmount_ == 0) return;
        mb_updateCurchip_display = Constants::CurChipState_InCreasingChange;
        if (!hasData) {
            log::debug("JsonUserInfoRQ.Data_ = null");
            return;
        }
        if (reply.Data_.CurChip_ > 0) {
            Update_CurChip(reply.Data_.CurChip_);
        } else {
            log::debug("JsonUserInfoRQ.Data_.curchip = 0");
        }
        return;
    }
    mb_updateCurchip_display = Constants::CurChipState_InCreasingChange;
    const int64_t reported = reply.Data_.CurChip_;
    // After a bonus the balance must cover one more bet: with a bet of 3 that is 300. A lower one
    // is set aside and the old balance stays.
    if (reported >= Get_TotlaBetTimes() * basicbet100 && reported >= 2) {
        Update_CurChip(reported);
    } else {
        ml_receivedwrongchip = reported;
        mb_updateCurchip_display = Constants::CurChipState_Wrong;
    }
}

void singletonUser::SetJPotPrize(MYSLOT_JACKPOTRESULT result) {
    switch (result) {
        // The factor 10 is the one that bet10_to_betOneHundred applies, 100 / 10.
        case MYSLOT_JACKPOTRESULT::MINOR: ml_JPotPrize100 = 10 * Constants::JP_MinorPrize10; break;
        case MYSLOT_JACKPOTRESULT::MAJOR: ml_JPotPrize100 = 10 * Constants::JP_MajorPrize10; break;
        default: ml_JPotPrize100 = 10 * Constants::JP_GrandPrize10; break;
    }
}

}  // namespace zelk::slots
