/*
 * Places the marker with the player's own rank over the list's rows, and moves it from the old
 * place to the new one when the rank changes. bind comes first, since the other methods use the
 * nodes it stores; SetRankItems then hands in the rows that Reposition_MyRank searches. The row
 * found there is kept in TR_RankItem_My, which EM_ChangeMyRankPos tests again after its waits.
 * While that routine runs, IsAnim is set and the touch blocker is on, until finish or Hide clears
 * both.
 */
#include "profile/rank_my.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/particles.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "platform/decimal.h"
#include "profile/panel_rank.h"
#include "profile/rank_info_manager.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr double kDimmedSeconds = 1.5;
constexpr double kBeforeTravelSeconds = 0.5;
constexpr double kArrivedSeconds = 1;
constexpr float kDimmed = 0.1f;
constexpr std::string_view kPlate = "Rank_My";

// Something over the lobby holds the climb back until it closes.
bool somethingCoversTheBoard() {
    const auto popups = PopupManager::GetInst();
    if (popups->IsShowPopup() || popups->IsShowSubPanel()) return true;
    const auto lobby = LobbyEventReceiver::GetInst();
    return lobby && lobby->IsSubPanelShowing();
}

const std::string& nameOf(const Node& row) {
    return row.find("Label_Name_")->get<ui::Label>()->text();
}

// Clearing removes the particles left from an earlier run. The node is switched on before play
// because bind and finish leave it off.
void restart(engine::Particles& effect) {
    effect.stop();
    effect.clear();
    effect.node().setActive(true);
    effect.play();
}

}  // namespace

void Rank_My::bind(const ui::Layout& view, Node& blocker) {
    Node& row = view.node("RankItem_My");
    RankItem_My = row.add<RankListItem>();
    RankItem_My->bind(ui::Layout(row));
    PS_Effect1_ = view.find<engine::Particles>("PS_Effect1_");
    PS_Effect3_ = view.find<engine::Particles>("PS_Effect3_");
    TouchBlock_For_Anim_ = blocker;
    IsAnim = false;
    TouchBlock_For_Anim_->setActive(false);
    PS_Effect1_->node().setActive(false);
    PS_Effect3_->node().setActive(false);
    node().setActive(false);
}

void Rank_My::SetMyRankItem(const RANK_DATA& record) {
    node().setActive(true);
    RankItem_My->Setting(record, RankType::DAILY_RANK, false);
    // The marker keeps its own plate, whatever the rank.
    RankItem_My->node().get<ui::Sprite>()->setSprite(kPlate);
}

void Rank_My::SetRankItems(std::vector<Ref<Node>> rows) {
    RankListItems = std::move(rows);
    // Ascending y puts the lowest row first, so the search in Reposition_MyRank goes from the
    // bottom of the list upwards.
    std::ranges::sort(RankListItems, {}, [](const Ref<Node>& row) { return row->position().y; });
}

// Looks the own row up afresh, by the name its label shows. If the row is on show, the marker goes
// onto it; otherwise the own rank is compared with the ranks on show. With 11 to 20 on show, rank
// 25 puts the marker at MIN_Y, rank 4 at MAX_Y, and rank 15 leaves it where it is.
void Rank_My::Reposition_MyRank() {
    TR_RankItem_My = {};
    const std::string& nick = UserInfoManager::Instance().UserNick_;
    for (const Ref<Node>& row : RankListItems) {
        if (row && row->activeSelf() && nameOf(*row) == nick) {
            TR_RankItem_My = row;
            break;
        }
    }
    if (TR_RankItem_My) {
        node().setWorldPosition(TR_RankItem_My->worldPosition());
        // The world position was copied from the row, but the limits are local heights, so y is
        // read back locally: a row at 260 leaves the marker at 230.
        const float y = node().position().y;
        if (y > MAX_Y) node().setPosition({0, MAX_Y, 0});
        if (y < MIN_Y) node().setPosition({0, MIN_Y, 0});
        node().setActive(true);
        return;
    }
    int highest = INT_MIN;
    int lowest = INT_MAX;
    for (const Ref<Node>& row : RankListItems) {
        if (!row || !row->activeSelf()) continue;
        const std::string& text = row->find("Label_Rank_")->get<ui::Label>()->text();
        const auto rank = platform::parseDecimal<int>(text);
        if (!rank) {
            log::warning("파싱에러: {}", text);
            // One rank that cannot be read gives up the comparison, and the marker keeps its
            // place.
            return;
        }
        highest = std::max(highest, *rank);
        lowest = std::min(lowest, *rank);
    }
    // Still the starting value, so no row is active and there is nothing to compare with.
    if (highest == INT_MIN) return;
    const int own = RankInfoManager::Instance().MyRealTimeRank;
    // A larger number is a worse rank and lies further down the list.
    if (own > highest) {
        node().setPosition({0, MIN_Y, 0});
    } else if (own < lowest) {
        node().setPosition({0, MAX_Y, 0});
    }
}

Routine Rank_My::EM_ChangeMyRankPos(int pRankChangeValue) {
    IsAnim = true;
    TouchBlock_For_Anim_->setActive(true);
    co_await nextFrame();

    Reposition_MyRank();
    // Without an own row on show there is no travel; the marker stays where Reposition_MyRank left
    // it.
    if (!TR_RankItem_My) co_return finish();
    TR_RankItem_My->setAlpha(kDimmed);
    RankItem_My->node().setAlpha(kDimmed);
    co_await seconds(kDimmedSeconds);

    Reposition_MyRank();
    co_await until([] { return !somethingCoversTheBoard(); });
    co_await seconds(kBeforeTravelSeconds);
    // The rows may have been rebuilt or scrolled away meanwhile.
    if (!TR_RankItem_My) {
        restoreAlphas();
        co_return finish();
    }

    // The old place lies one row height below the row for each rank gained. With the row at 100, a
    // gain of 3 starts at -140; a loss of 2 would start at 260 and is held at 230.
    const float start =
        std::clamp(TR_RankItem_My->position().y - kRowHeight * static_cast<float>(pRankChangeValue), MIN_Y, MAX_Y);
    node().setPosition({0, start, 0});
    RankItem_My->node().setAlpha(1);

    float distance = TR_RankItem_My->worldPosition().y - node().worldPosition().y;
    const bool up = distance >= 0;
    const float speed = up ? kSpeed : -kSpeed;
    PS_Effect1_->editSettings().direction = up ? -90.0f : 90.0f;
    playSound(up ? SOUND_NUMBER::Snd_Rank_Up : SOUND_NUMBER::Snd_Rank_Down);
    restart(*PS_Effect1_);

    bool hitLimit = false;
    // Stops when the rest is no more than this frame's step, so the marker does not overshoot: at
    // 0.02 s a frame a step is 6.4. The distance is measured again on each pass, because the row
    // itself can move.
    while (!hitLimit && TR_RankItem_My && std::abs(distance) > std::abs(speed * gameClock().delta())) {
        Vec3 place = node().worldPosition();
        place.y += speed * gameClock().delta();
        node().setWorldPosition(place);
        const float y = node().position().y;
        if (y > MAX_Y || y < MIN_Y) {
            node().setPosition({0, y > MAX_Y ? MAX_Y : MIN_Y, 0});
            hitLimit = true;
        }
        if (TR_RankItem_My) distance = TR_RankItem_My->worldPosition().y - node().worldPosition().y;
        co_await nextFrame();
    }
    // Closes the last gap of less than a step. A marker stopped by a limit stays at the edge.
    if (!hitLimit && TR_RankItem_My) {
        Vec3 place = node().worldPosition();
        place.y = TR_RankItem_My->worldPosition().y;
        node().setWorldPosition(place);
    }
    restart(*PS_Effect3_);
    restoreAlphas();
    co_await seconds(kArrivedSeconds);
    finish();
}

// Goes over every row and not just the own one, since the lookup after the dimming may have found
// a different row.
void Rank_My::restoreAlphas() {
    for (const Ref<Node>& row : RankListItems) {
        if (row) row->setAlpha(1);
    }
    RankItem_My->node().setAlpha(1);
}

// Leaves the marker on show, whereas Hide takes it off the board as well.
void Rank_My::finish() {
    IsAnim = false;
    TouchBlock_For_Anim_->setActive(false);
    PS_Effect1_->node().setActive(false);
    PS_Effect3_->node().setActive(false);
}

void Rank_My::Hide() {
    IsAnim = false;
    TouchBlock_For_Anim_->setActive(false);
    node().setActive(false);
}

}  // namespace zelk
