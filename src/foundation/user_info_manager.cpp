/*
 * Holds the player's state in memory and moves parts of it to and from the device: id and password
 * through the credentials, the card back, game and other choices through the preferences, and the
 * login state through both. Loading replaces the fields with what is stored, while most setters
 * change a field and store it at once. The bet type of each game decides whether its tables use
 * chips or tokens.
 */
#include "foundation/user_info_manager.h"

#include <algorithm>
#include <charconv>

#include "foundation/app_signals.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/login_state.h"
#include "foundation/enums/reward_type.h"
#include "platform/credentials.h"
#include "platform/preferences.h"

namespace zelk {
namespace {

using platform::credentials;
using platform::preferences;

constexpr std::string_view kUserIdKey = "UserID_";
constexpr std::string_view kPasswordKey = "UserPW_";
constexpr std::string_view kLoginStateKey = "LoginState_";
constexpr std::string_view kCardBackKey = "UsingCardBackIndex_";
constexpr std::string_view kTermsKey = "Terms_Service_";
constexpr std::string_view kLoginCountKey = "LoginCount_";
constexpr std::string_view kGameTypeKey = "GAME_TYPE_";
constexpr std::string_view kScoreBoardKey = "ScoreBoardShowAuto_";
constexpr std::string_view kBlackjackScoreBoardKey = "ScoreBoardShowAuto_BJ_";

// As a plain number, because BetTypes_ holds numbers and not enumerators.
constexpr uint8_t kTokenBet = toInt(REWARD_TYPE::CHIP_2);

GAME_TYPE firstGameOfEdition() {
    const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
    return edition == CLIENT_TYPE::DEZEDI || edition == CLIENT_TYPE::Quindle ? GAME_TYPE::HOLDEM : GAME_TYPE::BACCARAT;
}

// The preferences come first and the copy in the credentials is the fallback. If that copy is
// empty or not a number, from_chars leaves the state at 0.
int32_t storedLoginState() {
    if (preferences().has(kLoginStateKey)) return preferences().getInt(kLoginStateKey);
    int32_t state = 0;
    const std::string kept = credentials().get(kLoginStateKey);
    std::from_chars(kept.data(), kept.data() + kept.size(), state);
    return state;
}

}  // namespace

AccountState::AccountState() : REWARD_TYPE_PHBG_(REWARD_TYPE::CHIP) {
    // Every game starts on chips, so no table counts as a token table until an entry is changed.
    BetTypes_.fill(toInt(REWARD_TYPE::CHIP));
}

bool UserInfoManager::isBC_Chip2() const {
    return playsForTokens(GAME_TYPE::BACCARAT);
}

bool UserInfoManager::isBJ_Chip2() const {
    return playsForTokens(GAME_TYPE::BLACKJACK);
}

int64_t& UserInfoManager::PHBG_Chip_() {
    // Returns the balance itself, so an assignment through it changes Chip2_ or Chip_. The choice
    // is made anew on each call; a kept reference does not follow a later change of
    // REWARD_TYPE_PHBG_.
    return REWARD_TYPE_PHBG_ == REWARD_TYPE::CHIP_2 ? Chip2_ : Chip_;
}

UserInfoManager::UserInfoManager()
    : GAME_TYPE_For_NewOrOldTable_(GAME_TYPE::COUNT), eGAME_TYPE_(firstGameOfEdition()) {}

void UserInfoManager::InitValues() {
    // Assigns only the AccountState part. Fields of UserInfoManager itself, such as LoginCount_
    // and the server's switches, keep their values.
    static_cast<AccountState&>(*this) = {};
    // Changed in memory only; the stored game type stays for LoadUserGameTypePlayerPrefs to read.
    eGAME_TYPE_ = firstGameOfEdition();
}

void UserInfoManager::ClearUserInfo() {
    InitValues();
    credentials().setTogether({{kUserIdKey, ""}, {kPasswordKey, ""}, {kLoginStateKey, ""}});
    // The state has to go from both stores, since storedLoginState would otherwise find the one
    // left behind. The terms, login count and score board settings are not removed.
    preferences().remove(kLoginStateKey);
    preferences().remove(kCardBackKey);
    preferences().save();
}

// The login state goes with the credentials too, so that a damaged preferences file does not log the player out.
void UserInfoManager::SaveUserInfoToPlayerPrefs() {
    const std::string state = std::to_string(toInt(LoginState_));
    credentials().setTogether({{kUserIdKey, UserID_}, {kPasswordKey, UserPW_}, {kLoginStateKey, state}});
    preferences().setInt(kLoginStateKey, toInt(LoginState_));
    preferences().setInt(kCardBackKey, UsingCardBackIndex_);
    preferences().save();
}

void UserInfoManager::LoadUserInfoFromPlayerPrefs() {
    UserID_ = credentials().get(kUserIdKey);
    UserPW_ = credentials().get(kPasswordKey);
    // A stored number outside the known states counts as logged out.
    LoginState_ = enumBetween(storedLoginState(), LOGINSTATE::LS_LOGOUT, LOGINSTATE::LS_LOGIN_FINISHED)
                      .value_or(LOGINSTATE::LS_LOGOUT);
    UsingCardBackIndex_ = preferences().getInt(kCardBackKey);
    Terms_Service_ = preferences().getInt(kTermsKey);
    LoginCount_ = preferences().getInt(kLoginCountKey);
    ScoreBoardShowAuto_ = preferences().getInt(kScoreBoardKey);
    ScoreBoardShowAuto_BJ_ = preferences().getInt(kBlackjackScoreBoardKey);
}

void UserInfoManager::LoadUserGameTypePlayerPrefs() {
    // With nothing stored, -1 falls outside the range and the edition's first game is taken, as
    // for any number that is not a listed game.
    eGAME_TYPE_ = enumBetween(preferences().getInt(kGameTypeKey, -1), GAME_TYPE::BACCARAT, GAME_TYPE::SLOT)
                      .value_or(firstGameOfEdition());
}

void UserInfoManager::Set_LoginCount() {
    // Raised before it is stored, so memory and preferences agree. It counts on from the loaded
    // value, so LoadUserInfoFromPlayerPrefs has to run first.
    preferences().setInt(kLoginCountKey, ++LoginCount_);
}

void UserInfoManager::Set_Terms_Service(int32_t value) {
    Terms_Service_ = value;
    preferences().setInt(kTermsKey, value);
}

void UserInfoManager::SetUsingCardBackIndex(int32_t index) {
    UsingCardBackIndex_ = index;
    preferences().setInt(kCardBackKey, index);
}

void UserInfoManager::Set_GAME_TYPE(GAME_TYPE game) {
    // Memory keeps the solo game while the preferences get BLACKJACK, so the two differ until the
    // next load.
    eGAME_TYPE_ = game;
    // The solo table has no list of its own to come back to.
    preferences().setInt(kGameTypeKey, toInt(game == GAME_TYPE::BLACKJACK_SOLO ? GAME_TYPE::BLACKJACK : game));
}

void UserInfoManager::Set_isScoreBoardShowAuto(bool on) {
    // Stored as 1 or 0; the getter takes any number above 0 as on.
    ScoreBoardShowAuto_ = on;
    preferences().setInt(kScoreBoardKey, on);
}

void UserInfoManager::Set_isScoreBoardShowAuto_BJ(bool on) {
    ScoreBoardShowAuto_BJ_ = on;
    preferences().setInt(kBlackjackScoreBoardKey, on);
}

void UserInfoManager::SetProperty(REWARD_TYPE type, int64_t value) {
    switch (type) {
        case REWARD_TYPE::CHIP: Chip_ = value; break;
        case REWARD_TYPE::GEM: Gem_ = value; break;
        case REWARD_TYPE::ZELKPOINT: ZelkPoint_ = value; break;
        case REWARD_TYPE::CHIP_2: Chip2_ = value; break;
        case REWARD_TYPE::COUPON_1:
            CouponCount_ = static_cast<int32_t>(value);
            // Sent after the field is set, so listeners that read CouponCount_ see the new number.
            // The other balances change without a signal.
            appSignals().couponCountChanged.emit(CouponCount_);
            break;
        default: break;
    }
}

bool UserInfoManager::playsForTokens(GAME_TYPE game) const {
    // The bound comes first, as an enumerator of 20 or more would index past the array; such a
    // game counts as played for chips.
    return toInt(game) < std::ssize(BetTypes_) && BetTypes_[toInt(game)] == kTokenBet;
}

bool UserInfoManager::isUseChip2() const {
    // True as soon as one of the 20 entries is set to tokens, whichever game it belongs to.
    return std::ranges::count(BetTypes_, kTokenBet) > 0;
}

}  // namespace zelk
