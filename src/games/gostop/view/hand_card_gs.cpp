// The own hand: its cards, what a touch plays, and the hints over the cards.

#include "games/gostop/view/hand_card_gs.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/particles.h"
#include "foundation/node_functions.h"
#include "games/gostop/model/const_functions_gs.h"
#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/protocol/limits.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "widgets/grids/axis_grids.h"
#include "widgets/pools/gostop_pools.h"

namespace zelk {
namespace {

using enum HANDCARD_SEAT_STATE;

// About 0.39 as a colour level, used for the darkened form of a hint.
constexpr float kDimmed = 100.0f / 255;
// How long a hand hint rests at its start before its tweens play.
constexpr double kEntrySeconds = 0.3;

Ref<Card_3D_GS> handViewOf(const Ref<Node>& obj) {
    return obj ? Card_3D_GS::of(*obj) : Ref<Card_3D_GS>{};
}

// Alpha stays 1, so a dimmed sprite gets darker and not see-through.
Color grey(float level) {
    return {level, level, level, 1};
}

}  // namespace

// The hint

void HandCardSeatState_GS::awake() {
    // Must run before Show() and KeepUnder(), which use these sprites unchecked. The height of
    // Over_ is read once here, before anything has lowered it, and remains the height KeepUnder()
    // starts from.
    const ui::Layout view(node());
    UISprite_Hand_ = view.find<ui::Sprite>("UISprite_Hand_");
    UISprite_State_ = view.find<ui::Sprite>("UISprite_State_");
    UISprite_GuideBox_ = {view.find<ui::Sprite>("UISprite_GuideBox_0"), view.find<ui::Sprite>("UISprite_GuideBox_1")};
    Over_ = view.find("Over_");
    overHeight_ = Over_->position().y;
}

// Lowers Over_ so that the shown pictogram's top stays at or below worldTop, and never lifts it
// above its first height. With a first height of 1.0, a top of 0.5 and a limit at local 1.2, it
// goes to 0.7; with a limit at 2.0 it stays at 1.0. Call it after Show(), since the active sprite
// decides what is measured.
void HandCardSeatState_GS::KeepUnder(float worldTop) {
    Vec3 at = Over_->position();
    at.y = overHeight_;
    // Back to the first height before anything else, so repeated calls do not add up and a hint
    // without a pictogram leaves Over_ there.
    Over_->setPosition(at);
    const Ref<ui::Sprite> shown = UISprite_Hand_->node().activeSelf()    ? UISprite_Hand_
                                  : UISprite_State_->node().activeSelf() ? UISprite_State_
                                                                         : Ref<ui::Sprite>{};
    if (!shown) return;
    // The pictogram's own place under the node is where its entry ends.
    const float top = shown->rect().max.y;
    at.y = std::min(overHeight_, node().toLocal(Vec3(0, worldTop, 0)).y - top);
    Over_->setPosition(at);
}

// Turns all sprites off first and then on what the state needs, so it can follow any earlier state
// without Hide().
void HandCardSeatState_GS::Show(HANDCARD_SEAT_STATE eState) {
    shown_ = eState;
    UISprite_Hand_->node().setActive(false);
    UISprite_State_->node().setActive(false);
    UISprite_GuideBox_[0]->node().setActive(false);
    node().setActive(true);
    // Puts the tweens back to their start and their nodes to the origin, then plays them after the
    // pause. The reset makes a hint shown again begin its entry anew and not from where the last
    // one stopped.
    const auto entry = [this] {
        for (const Ref<engine::Tween>& tween : node().allInChildren<engine::Tween>()) {
            tween->resetToBeginning();
            tween->node().setPosition(Vec3(0));
        }
        after(kEntrySeconds, [this] {
            for (const Ref<engine::Tween>& tween : node().allInChildren<engine::Tween>()) tween->playForward();
        });
    };
    switch (eState) {
        // One sprite serves both states: full brightness for HAND_GOT, dimmed for HAND_SOLID.
        case HAND_GOT:
        case HAND_SOLID:
            UISprite_Hand_->node().setActive(true);
            UISprite_Hand_->setColor(grey(eState == HAND_GOT ? 1 : kDimmed));
            entry();
            break;
        case GUIDE_SOLID:
            UISprite_GuideBox_[0]->node().setActive(true);
            UISprite_GuideBox_[0]->setColor(grey(kDimmed));
            UISprite_GuideBox_[1]->setColor(grey(kDimmed));
            break;
        // Both states show the bell, and only the brightness tells them apart: full for
        // HAND_SHAKE, dimmed for HAND_CHONGTONG.
        case HAND_SHAKE:
        case HAND_CHONGTONG:
            UISprite_State_->node().setActive(true);
            UISprite_State_->setSprite("Icon_Bell");
            UISprite_State_->setColor(grey(eState == HAND_SHAKE ? 1 : kDimmed));
            break;
        case HAND_BOMB:
            UISprite_State_->node().setActive(true);
            UISprite_State_->setSprite("Icon_Bomb2");
            UISprite_State_->setColor(grey(1));
            break;
        // Nothing is drawn, yet the node stays active; Hide() is what switches it off.
        case NON: break;
    }
}

void HandCardSeatState_GS::Hide() {
    shown_ = NON;
    node().setActive(false);
}

// The hand

int HandCard_GS::SortIdentifier(const Node& a, const Node& b) {
    // The order of the hand on screen, lowest identifier first, with a card without a view
    // counting as 0. The grid's sort and laidOut() both use it, and they have to agree for the
    // hints to sit over the right cards.
    const Ref<Card_3D_GS> first = Card_3D_GS::of(a);
    const Ref<Card_3D_GS> second = Card_3D_GS::of(b);
    const int left = first ? first->Identifier() : 0;
    const int right = second ? second->Identifier() : 0;
    return left < right ? -1 : left == right ? 0 : 1;
}

// Resets the hand for a new round and wires the grid. It must run before cards are added, because
// it returns the held ones to the pool and zeroes the month counts.
void HandCard_GS::Init(std::function<void()> layoutCallBack) {
    for (FLOWER_CARD& slot : ShakeCard_) slot = {};
    if (Particle_HD_) Particle_HD_->stop();
    PushUsingCard();
    Card_2_List_.clear();
    Card_3_List_.clear();
    Card_4_List_.clear();
    LastTouched_ = {};
    RunTime_ = Elapsed_Time_ = 0;
    enabled_ = false;
    layoutCallBack_ = std::move(layoutCallBack);
    // The grid sorts for itself, so CardList_ keeps the order in which cards were added. Code that
    // needs the order on screen goes through laidOut().
    UIGrid_XYZ_->sorting = NodeGrid::Sorting::Custom;
    UIGrid_XYZ_->onCustomSort = [](const Node& a, const Node& b) { return SortIdentifier(a, b) < 0; };
    UIGrid_XYZ_->onReposition = [this] {
        if (layoutCallBack_) layoutCallBack_();
    };
    FLOWER_CARD_NUMBER_COUNT_ = {};
    HandCardSeatState_.fill(NON);
}

// Adds a card at the end of the row; it reaches its sorted place only with Reposition(). A card
// numbered NONE is held like the others but not counted under a month.
void HandCard_GS::AddCard(const Ref<Node>& obj, float duration) {
    const Ref<Card_3D_GS> view = handViewOf(obj);
    if (!view) {
        log::error("============== HandCard_GS === AddCard - NULL");
        return;
    }
    if (view->Get_FlowerCardNumber() != FLOWER_CARD_NUMBER::NONE)
        ++FLOWER_CARD_NUMBER_COUNT_[toInt(view->Get_FlowerCardNumber())];
    obj->setParent(UIGrid_XYZ_->node(), Keep::World);
    obj->setEuler(Vec3(0));
    // The card cannot be touched on its way in. Touches start with attach(true).
    view->Collider_Enable(false);
    // Count() is read before the card joins the list, so it is the new card's index: the first
    // goes to 0, the third to twice the gap.
    const Vec3 target{static_cast<float>(Count()) * ConstValues_GS::HAND_CARD_GAP_X_, 0, 0};
    CardList_.push_back(obj);
    if (duration > 0) {
        engine::tweenScale(*obj, Vec3(1), duration);
        engine::tweenPosition(*obj, target, duration);
    } else {
        obj->setScale(1);
        obj->setPosition(target);
    }
    view->onClick = [this](Node& card) { OnBTN_Click(card); };
}

// Also lowers the month's count, not below zero, so HandCardState_Update() sees the hand without
// the card. Card_2_List_ to Card_4_List_ are not refreshed here.
Ref<Node> HandCard_GS::PopCard(const FLOWER_CARD& pFLOWER_CARD) {
    const auto found = std::ranges::find_if(CardList_, [&](const Ref<Node>& obj) {
        const Ref<Card_3D_GS> view = handViewOf(obj);
        return view && view->Identifier() == pFLOWER_CARD.Identifier_;
    });
    if (found == CardList_.end()) return {};
    const Ref<Node> card = *found;
    CardList_.erase(found);
    if (const Ref<Card_3D_GS> view = handViewOf(card);
        view && view->Get_FlowerCardNumber() != FLOWER_CARD_NUMBER::NONE) {
        int& month = FLOWER_CARD_NUMBER_COUNT_[toInt(view->Get_FlowerCardNumber())];
        month = std::max(month - 1, 0);
    }
    return card;
}

// The touched card when it is a placeholder; else any placeholder, since auto-play's empty play touches nothing and
// an earlier touch may have been a real card.
Ref<Node> HandCard_GS::PopCard_BOMB() {
    const auto isPlaceholder = [](const Ref<Node>& obj) {
        const Ref<Card_3D_GS> view = handViewOf(obj);
        return view && view->isBOMB();
    };
    auto found = CardList_.end();
    // LastTouched_ may have left the hand since the touch. The search then ends without a match
    // and the next line takes any placeholder.
    if (LastTouched_ && isPlaceholder(LastTouched_)) found = std::ranges::find(CardList_, LastTouched_);
    if (found == CardList_.end()) found = std::ranges::find_if(CardList_, isPlaceholder);
    if (found == CardList_.end()) return {};
    const Ref<Node> card = *found;
    CardList_.erase(found);
    return card;
}

bool HandCard_GS::isFind(const FLOWER_CARD& pFLOWER_CARD) const {
    return std::ranges::any_of(CardList_, [&](const Ref<Node>& obj) {
        const Ref<Card_3D_GS> view = handViewOf(obj);
        return view && view->Identifier() == pFLOWER_CARD.Identifier_;
    });
}

void HandCard_GS::PushUsingCard() {
    pushAllToPool(CardList_);
}

bool HandCard_GS::PushUsingCard(const Ref<Node>& obj) {
    return pushToPool(CardList_, obj);
}

bool HandCard_GS::PushUsingCard(const FLOWER_CARD& card) {
    return pushToPool(CardList_, PopCard(card), false);
}

// Switches touch for the whole hand. The handler has to be set again for each turn, because
// OnBTN_Click() clears it on the touched card.
void HandCard_GS::attach(bool enable) {
    enabled_ = enable;
    for (const Ref<Node>& card : CardList_) {
        const Ref<Card_3D_GS> view = handViewOf(card);
        if (!view) continue;
        view->Collider_Enable(enable);
        view->onClick = nullptr;
        if (enable) view->onClick = [this](Node& touched) { OnBTN_Click(touched); };
    }
}

// Opens or closes the hand and restarts the turn's clock. With GiveSec 0 no clock runs, and
// Show_ShakeYesNo() then does not ask.
void HandCard_GS::Collider_Enable(bool bEnable, uint8_t GiveSec) {
    attach(bEnable);
    Elapsed_Time_ = 0;
    RunTime_ = GiveSec;
}

// Runs the turn's clock. With 10 seconds given, RunTime_ drops to 0 once 10 have passed, which
// marks the time as over; no card is played from here.
void HandCard_GS::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += gameClock().delta();
    if (1 - Elapsed_Time_ / RunTime_ <= 0) RunTime_ = 0;
}

// Lays out the row in sorted order, then refreshes the lists of pairs, threes and fours and starts
// the shaking. Call it after cards came or went, as a touch is judged by those lists.
void HandCard_GS::Reposition() {
    if (CardList_.empty()) return;
    UIGrid_XYZ_->Reposition();
    Shake_AniPlay();
}

// Sorts a copy, so CardList_ keeps its order. The stable sort leaves cards with equal identifiers
// in the order they were added.
CardObjects HandCard_GS::laidOut() const {
    CardObjects cards = CardList_;
    std::ranges::stable_sort(cards, [](const Ref<Node>& a, const Ref<Node>& b) { return SortIdentifier(*a, *b) < 0; });
    return cards;
}

// Counts the cards actually held, leaving out NONE and BONUS. Each month goes into one list at
// most: four of a month appear in Card_4_List_ and not among the threes or pairs.
void HandCard_GS::Calculation_2_3_4_Card() {
    Card_2_List_.clear();
    Card_3_List_.clear();
    Card_4_List_.clear();
    std::array<int, toInt(FLOWER_CARD_NUMBER::COUNT)> held{};
    for (const Ref<Node>& card : CardList_) {
        const Ref<Card_3D_GS> view = handViewOf(card);
        if (!view) continue;
        const FLOWER_CARD_NUMBER month = view->Get_FlowerCardNumber();
        if (month == FLOWER_CARD_NUMBER::NONE || month == FLOWER_CARD_NUMBER::BONUS) continue;
        ++held[toInt(month)];
    }
    for (int month = 0; month < static_cast<int>(held.size()); ++month) {
        const auto number = static_cast<FLOWER_CARD_NUMBER>(month);
        if (held[month] == 4) Card_4_List_.push_back(number);
        if (held[month] == 3) Card_3_List_.push_back(number);
        if (held[month] == 2) Card_2_List_.push_back(number);
    }
}

void HandCard_GS::Shake_AniPlay() {
    Calculation_2_3_4_Card();
    const auto shake = [this](FLOWER_CARD_NUMBER month) {
        for (const Ref<Node>& card : CardList_) {
            const Ref<Card_3D_GS> view = handViewOf(card);
            // Cards that already shake are left alone, so another Reposition() does not restart
            // them.
            if (view && view->Get_FlowerCardNumber() == month && !view->isShake()) view->Ani_Shake();
        }
    };
    for (const FLOWER_CARD_NUMBER month : Card_4_List_) shake(month);
    for (const FLOWER_CARD_NUMBER month : Card_3_List_) shake(month);
}

void HandCard_GS::Shake_AniStop(FLOWER_CARD_NUMBER month) {
    for (const Ref<Node>& card : CardList_) {
        const Ref<Card_3D_GS> view = handViewOf(card);
        if (view && view->Get_FlowerCardNumber() == month && view->isShake()) view->Ani_FrontCard();
    }
}

// This and the next two answer from the lists as they were at the last Calculation_2_3_4_Card(),
// not from the cards held at this moment.
bool HandCard_GS::isCard_2(FLOWER_CARD_NUMBER month) const {
    return std::ranges::find(Card_2_List_, month) != Card_2_List_.end();
}

bool HandCard_GS::isCard_3(FLOWER_CARD_NUMBER month) const {
    return std::ranges::find(Card_3_List_, month) != Card_3_List_.end();
}

bool HandCard_GS::isCard_4(FLOWER_CARD_NUMBER month) const {
    return std::ranges::find(Card_4_List_, month) != Card_4_List_.end();
}

// Turns a touch into a play. It locks the hand, sorts the play into EMPTY, BOMB or NORMAL by the
// cards held and the table, and then either sends it or first asks about shaking.
void HandCard_GS::OnBTN_Click(Node& obj) {
    const Ref<Card_3D_GS> touched = Card_3D_GS::of(obj);
    if (!touched) {
        log::error("------------- OnBTN_Click 에러 !!! pCard_3D_GS =  NULL");
        return;
    }
    touched->onClick = nullptr;
    // The colliders of all cards go off, so a second touch cannot start another play before
    // attach(true).
    for (const Ref<Node>& card : CardList_) {
        if (const Ref<Card_3D_GS> view = handViewOf(card)) view->Collider_Enable(false);
    }
    enabled_ = false;
    if (Particle_HD_) Particle_HD_->stop();
    // Kept for PopCard_BOMB(), which prefers the placeholder the player touched.
    LastTouched_ = obj;

    std::array<FLOWER_CARD, DEFINE_VAL::GOSTOP_DRAW_CARD_MAX> DrawCard{};
    const FLOWER_CARD_NUMBER m = touched->Get_FlowerCardNumber();
    Shake_AniStop(m);
    // Cleared for each touch, since a smaller set would otherwise leave old cards behind: a pair
    // after a four fills only the first two slots.
    for (FLOWER_CARD& slot : ShakeCard_) slot = {};
    const TableCard_GS* floor = table.floor ? table.floor() : nullptr;
    const int onFloor = floor ? floor->Count(m) : 0;

    GOSTOP_DRAW_TYPE DrawType = GOSTOP_DRAW_TYPE::NORMAL;
    int upTo = 0;
    // The order matters: a placeholder is settled before any month is looked at. Three or four of
    // a month are a BOMB whatever lies on the table, but a pair is one only with exactly two on
    // the table. A pair with one card there is a NORMAL play of the touched card, and an EMPTY
    // play leaves DrawCard blank.
    if (m == FLOWER_CARD_NUMBER::NONE || touched->isBOMB()) {
        DrawType = GOSTOP_DRAW_TYPE::EMPTY;
    } else if (isCard_4(m)) {
        DrawType = GOSTOP_DRAW_TYPE::BOMB;
        upTo = 4;
    } else if (isCard_3(m)) {
        DrawType = GOSTOP_DRAW_TYPE::BOMB;
        upTo = 3;
    } else if (isCard_2(m) && onFloor == 2) {
        DrawType = GOSTOP_DRAW_TYPE::BOMB;
        upTo = 2;
    } else {
        DrawCard[0] = touched->FLOWER_CARD_;
    }
    if (DrawType == GOSTOP_DRAW_TYPE::BOMB) {
        int filled = 0;
        for (const Ref<Node>& card : CardList_) {
            const Ref<Card_3D_GS> view = handViewOf(card);
            // Stops filling at upTo, which is 4 at most and so stays within the four slots of
            // ShakeCard_.
            if (!view || view->Get_FlowerCardNumber() != m || filled == upTo) continue;
            ShakeCard_[filled++] = view->FLOWER_CARD_;
        }
    }

    if (DrawType == GOSTOP_DRAW_TYPE::EMPTY) {
        // Over the touched card, wherever the hand stands on this screen, at the burst's own height above the table.
        if (Particle_HD_) {
            Node& burst = Particle_HD_->node();
            // setPosition() works in the parent's space, so the card's world place is converted
            // first when the burst has a parent.
            Vec3 over = burst.parent() ? burst.parent()->toLocal(obj.worldPosition()) : obj.worldPosition();
            over.y = burst.position().y;
            burst.setPosition(over);
        }
        PlaySoundManager_GS::Instance().GS_HAND_CARD_BOMB();
    }
    // A set whose month is not on the table, or a hand without a table, goes to the player as a
    // question. Nothing is sent and table.wait is not called on this path.
    if (DrawType == GOSTOP_DRAW_TYPE::BOMB && !(floor && floor->isFind(m))) {
        Show_ShakeYesNo(touched->FLOWER_CARD_, ShakeCard_);
        return;
    }
    // The wait comes before the send, so whatever it sets up is in place when the play goes out.
    if (table.wait) table.wait();
    if (!table.send) return;
    if (DrawType == GOSTOP_DRAW_TYPE::BOMB) {
        table.send(DrawType, ShakeCard_);
    } else {
        table.send(DrawType, DrawCard);
    }
}

// Asks with the whole seconds that remain, rounded down so the question does not outlast the turn:
// 20 given and 7.4 used leave 12.6 and pass on 12. With no clock running or no time left, nothing
// is asked.
void HandCard_GS::Show_ShakeYesNo(const FLOWER_CARD& chosen, const std::array<FLOWER_CARD, 4>& cards) {
    const float left = RunTime_ - Elapsed_Time_;
    if (RunTime_ <= 0 || left <= 0) return;
    if (table.askShake) table.askShake(chosen, cards, static_cast<uint8_t>(std::floor(left)));
}

// Works out each card's hint from three counts of its month: held (h), on the table (f) and
// captured (c). It only fills HandCardSeatState_ and draws nothing.
void HandCard_GS::HandCardState_Update() {
    HandCardSeatState_.fill(NON);
    TableCard_GS* floor = TableCard_GS::GetInst().get();
    // The table's month counts are read further down, so they are brought up to date first.
    if (floor) floor->Set_FlowerCardNumber_Count();
    const auto captured =
        table.capturedByMonth ? table.capturedByMonth() : std::array<int, toInt(FLOWER_CARD_NUMBER::COUNT)>{};
    // Slot i belongs to the i-th card on screen, so the sorted order is needed here and not that
    // of CardList_.
    const CardObjects cards = laidOut();
    for (int i = 0; i < static_cast<int>(cards.size()) && i < kSlots; ++i) {
        const Ref<Card_3D_GS> view = handViewOf(cards[i]);
        if (!view) continue;
        const FLOWER_CARD_NUMBER m = view->Get_FlowerCardNumber();
        // A bonus card gets its hint without a look at the table.
        if (m == FLOWER_CARD_NUMBER::BONUS) {
            HandCardSeatState_[i] = HAND_GOT;
            continue;
        }
        if (m == FLOWER_CARD_NUMBER::NONE) continue;
        const int h = FLOWER_CARD_NUMBER_COUNT_[toInt(m)];
        const int f = floor ? floor->FLOWER_CARD_NUMBER_COUNT()[toInt(m)] : 0;
        const int c = captured[toInt(m)];
        HANDCARD_SEAT_STATE state = NON;
        // Three held give HAND_SHAKE with none on the table and HAND_BOMB otherwise. Two held need
        // two there for HAND_BOMB, and one there gives HAND_GOT. A single card gives HAND_GOT with
        // one or two there and HAND_SOLID with three.
        if (h == 4) {
            state = HAND_CHONGTONG;
        } else if (h == 3) {
            state = f == 0 ? HAND_SHAKE : HAND_BOMB;
        } else if (h == 2) {
            state = f >= 2 ? HAND_BOMB : f == 1 ? HAND_GOT : NON;
        } else if (h == 1) {
            state = f == 3 ? HAND_SOLID : (f == 1 || f == 2) ? HAND_GOT : NON;
        }
        // With two of the month captured, the ones held and on the table are the rest. Two held
        // and none on the table turn NON into GUIDE_SOLID; one held and one on the table turn
        // HAND_GOT into HAND_SOLID.
        if (c == 2) {
            if (state == NON && h >= 2) state = GUIDE_SOLID;
            if (state == HAND_GOT) state = HAND_SOLID;
        }
        HandCardSeatState_[i] = state;
    }
}

void HandCard_GS::Play_Particle() {
    // Plays the burst where it stands. OnBTN_Click() puts it over the touched placeholder
    // beforehand.
    if (Particle_HD_) Particle_HD_->play();
}

}  // namespace zelk
