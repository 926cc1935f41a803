#pragma once

// What the dart and day-night views share: composing and sending a bet, the open bet, the result and its payout,
// the countdown, the shares of the two outcomes and the history tabs. Each game gives its records and its animation.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "foundation/enums/declarations.h"
#include "minigames/game_center/gc_widgets.h"
#include "minigames/protocol/game_center_records.h"
#include "ui/layout.h"

namespace zelk {

// The pieces that tell the games apart, gathered by each game's traits.
// A view's callback for the manager: false, as for a hidden view, once the view is gone.
template <class Callback>
auto answeringWhileAlive(const engine::Object& owner, Callback callback) {
    return [lifetime = owner.lifetime(), callback = std::move(callback)](const auto&... args) {
        return lifetime.alive() && callback(args...);
    };
}

struct GcGameParts {
    GC_GAME_TYPE type;
    // The texts of the two sides' buttons, the buttons and the labels of their shares.
    std::array<std::string_view, 2> sideNames;
    std::array<std::string_view, 2> sideButtons;
    std::array<std::string_view, 2> rateLabels;
    // The pictures of the two sides in the game list, the own-bet list and the badge.
    std::array<std::string_view, 2> gameSides;
    std::array<std::string_view, 2> betSides;
    std::array<std::string_view, 2> badgeSides;
    std::function<std::vector<GcHistoryRow>()> gameRows;
    std::function<std::vector<GcHistoryRow>()> betRows;
};

class GcGameView : public Component {
public:
    static constexpr std::array<int32_t, 7> BetAmount_{10000, 50000, 100000, 500000, 1000000, 5000000, 10000000};
    // Seconds left to bet below which, or at which, no bet is sent.
    static constexpr int32_t kLastSeconds = 2;

    bool isShown() const { return node().activeSelf(); }

    void Show();
    void Hide();
    void Refresh();
    void StopSpin();
    void ResultEnd();

    void OnBTN_SetMoney();
    void OnBTN_Plus();
    void OnBTN_Minus();
    void OnBTN_Deal();
    void OnBTN_History();
    void OnBTN_MyHistory();

    bool Recieve_GameHistory();
    bool Recieve_BetHistory();

    bool Betting_ = false;
    int64_t BetMoney_ = 0;
    int32_t BetAmountIndex_ = 0;
    // The side chosen: 1 or 2, 0 for none.
    uint8_t BetWhere_ = 0;
    float fStartSec_ = 0;
    float fEndSec_ = 0;
    float fDuration_ = 0;
    float fPassSec_ = 0;
    // The game that the open bet was placed on.
    int32_t betGameSeq_ = 0;

    Ref<Turning> Rot_;
    Ref<GC_TimeUpdate> PopupTime_;
    Ref<GC_Result> badge_;
    Ref<GcHistoryList> History_;
    Ref<GcHistoryList> BetHistory_;

protected:
    // The stored state of the game, whatever its records.
    struct InfoView {
        int32_t GameSeq_;
        int64_t UnixBetEnd_;
        int32_t ADDTIME_;
        int64_t MinBet_;
        int64_t MaxBet_;
        int32_t betSeq;
        int64_t betValue;
        uint8_t betType;
    };
    // The last result, whatever its records.
    struct ResultView {
        int32_t GameSeq_;
        int32_t SpinSec_;
        uint8_t GameResult_;
        int64_t NextUnixBetEnd_;
        REWARD_TYPE RewardType_;
        int64_t BetValue_;
        int64_t GetValue_;
        int64_t ResultValue_;
    };

    GcGameView(const ui::Layout& view, GcGameParts parts);

    void awake() override;
    void onPause(bool paused) override;
    // A throw or spin cut short, by hiding the view or closing the window, still pays: only the show is lost.
    void onDisable() override;

    virtual InfoView info() const = 0;
    virtual void sendBet(uint8_t side, REWARD_TYPE kind, int64_t amount) = 0;
    virtual Routine Spin() = 0;
    // What a view adds when it is hidden or a game ends on it.
    virtual void resetThrow() {}
    // The back from the background: the dart drops its side too.
    virtual bool dropsSideOnResume() const { return true; }
    // Whether hiding the view forgets the open bet and the side (the day-night view keeps them to its next result).
    virtual bool hideForgetsBet() const { return true; }

    void OnBTN_Side(uint8_t side);
    // A bet's answer: the notice, the badge and the balance. Booked whether or not the view is shown.
    template <class Record>
    bool takeBetResult(const Record& record);
    // A game's result: booked whether or not the view is shown, animated only while it is.
    bool takeGameResult(const ResultView& result);
    // Seconds since the app started, on the real clock.
    static float realNow();
    // The stored info and a result of either game, read alike.
    template <class Info>
    static InfoView viewOf(const Info& held) {
        const auto& bet = held.BetData_[0];
        return {held.GameSeq_, held.UnixBetEnd_, held.ADDTIME_, held.MinBet_,
                held.MaxBet_,  bet.GameSeq_,     bet.BetValue_, static_cast<uint8_t>(bet.BetType_)};
    }
    template <class Result>
    static ResultView resultOf(const Result& record) {
        const auto& bet = record.BetData_[0];
        return {record.GameSeq_,        record.SpinSec_, static_cast<uint8_t>(record.GameResult_),
                record.NextUnixBetEnd_, bet.RewardType_, bet.BetValue_,
                bet.GetValue_,          bet.ResultValue_};
    }
    // Hands the manager the view's four answers to one game's replies.
    template <class View, class GameResult, class BetResult>
    void listen(std::function<bool(const GameResult&)>& onResult, std::function<bool()>& onHistory,
                std::function<bool(const BetResult&)>& onBet, std::function<bool()>& onBetHistory) {
        View& view = static_cast<View&>(*this);
        onResult = answeringWhileAlive(*this, [&view](const GameResult& r) { return view.Receive_GameResult(r); });
        onHistory = answeringWhileAlive(*this, [&view] { return view.Recieve_GameHistory(); });
        onBet = answeringWhileAlive(*this, [&view](const BetResult& r) { return view.Receive_BetResult(r); });
        onBetHistory = answeringWhileAlive(*this, [&view] { return view.Recieve_BetHistory(); });
    }

    ui::Layout view_;
    GcGameParts parts_;
    ResultView Result_{};
    RoutineHandle pCoroutine_;

private:
    void notice(std::string text, float seconds) const;
    void bookResult(const ResultView& result) const;
    void bookBet(REWARD_TYPE kind, int64_t after) const;
    void betRefused(GC_BET_RESULT result) const;
    void betTaken(int32_t GameSeq, int64_t BetValue, uint8_t side);
};

template <class Record>
bool GcGameView::takeBetResult(const Record& record) {
    bookBet(record.BetRewardType_, record.AfterValue_);
    if (!isShown()) return false;
    if (record.Result_ == GC_BET_RESULT::SUCCEED) {
        betTaken(record.GameSeq_, record.BetValue_, static_cast<uint8_t>(record.BetWhere_));
    } else {
        betRefused(record.Result_);
    }
    return true;
}

}  // namespace zelk
