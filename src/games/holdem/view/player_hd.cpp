/*
 * Takes a seat's pocket cards from the deal through the squeeze to a revealed, shown or folded
 * hand. Dealt cards fly under Transform_Hand_, and OnAnimatorCallBack() moves each into the grid
 * as its deal clip ends; with the full count in hand it also starts the squeeze overlay. The end
 * of the drag, a direct reveal or a fold merges the two cards into one node with both faces, and
 * the later clips play on that node. putRevealed() builds such a node at once from card data. Card
 * nodes come from the InstanceManager_HD pool and go back to it, and stopAllRoutines() cancels the
 * timed steps still waiting.
 */
#include "games/holdem/view/player_hd.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/sounds/sound_manager.h"
#include "games/holdem/view/bend_card_hd.h"
#include "games/holdem/view/holdem_cards.h"
#include "widgets/grids/fan_grids.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

const engine::Quat kUnturned{1, 0, 0, 0};
const Vec3 kGapPos{-10, 0, 0};
constexpr float kAttachShiftX = 0.3f;
constexpr float kAttachLift = 0.16f;
// The target lies flat along the grip.
const Vec3 kTargetTurn{-90, 0, 0};
// The squeeze: first the cards bend up, then the bend line runs along them.
constexpr float kBendingShare = 0.55f;

CardAnimator_Player_HD* viewOf(const Ref<Node>& card) {
    return card ? card->get<CardAnimator_Player_HD>().get() : nullptr;
}

}  // namespace

void DragObject_HD::awake() {
    gestures().drag.connect(this, &DragObject_HD::onDrag);
}

// Puts the grip back at its start, where progress() is 0.
void DragObject_HD::Init() {
    if (!target) return;
    target->setPosition({0, 0, SZ_});
    target->setEuler(kTargetTurn);
}

void DragObject_HD::onDrag(const Gesture& gesture) {
    // Drags that do not lie on this node are ignored.
    if (gesture.isOn(node())) OnDrag(gesture.delta);
}

void DragObject_HD::OnDrag(Vec2 delta) {
    if (!target) return;
    // The grip moves from SZ_ down towards EZ_; the minimum keeps a drag the other way from
    // pulling it behind its start.
    const float z = std::min(target->position().z - speed * delta.y, SZ_);
    target->setPosition({0, 0, z});
    target->setEuler(kTargetTurn);
    if (z < EZ_ && onDragEnd_) onDragEnd_();
}

float DragObject_HD::progress() const {
    if (!target) return 0;
    // 0 at SZ_, 0.5 halfway and 1 at EZ_. The clamp is needed because OnDrag() sets no lower
    // limit, so the grip can lie beyond EZ_.
    return std::clamp((SZ_ - target->position().z) / (SZ_ - EZ_), 0.0f, 1.0f);
}

void OpenCardBend_HD::awake() {
    for (int slot = 0; slot < static_cast<int>(cards_.size()); ++slot) {
        cards_.at(slot) = node().find(fmt::format("Card_{}/Bend", slot))->add<BendCard_HD>();
    }
    DragObject_HD_ = node().find("DragObject_HD")->add<DragObject_HD>();
    DragObject_HD_->target = node().find("DragObject_HD/Target_");
    // The target has to be set by now, as Init() does nothing without one.
    DragObject_HD_->Init();
}

void OpenCardBend_HD::Show() {
    playSound(SOUND_NUMBER::HOLDEM_CARD_OPEN);
    node().setActive(true);
    // Without this the cards would appear as far open as the last squeeze left them, because
    // update() reads the grip's place.
    DragObject_HD_->Init();
    for (const Ref<BendCard_HD>& card : cards_) card->ReadyOpen(true);
}

void OpenCardBend_HD::Hide() {
    node().setActive(false);
}

void OpenCardBend_HD::SetCard(std::span<const HD_GAMECARD> cd) {
    // Keeps two cards at most; a shorter list is taken as it is.
    CardList_.assign(cd.begin(), cd.begin() + std::min<size_t>(cd.size(), 2));
}

void OpenCardBend_HD::ChangeTexture(int index, const Texture& pTex) {
    if (index >= 0 && index < static_cast<int>(cards_.size())) cards_.at(index)->ChangeTexture(pTex);
}

Texture OpenCardBend_HD::GetTexture(int index) const {
    if (index < 0 || index >= static_cast<int>(cards_.size())) return {};
    return cards_.at(index)->face();
}

void OpenCardBend_HD::ChangeTexture(int CardIndex, int shape, int number) {
    ChangeTexture(CardIndex, holdemFace(shape, number));
}

void OpenCardBend_HD::ChangeBackTexture(const Texture& pTex) {
    for (const Ref<BendCard_HD>& card : cards_) card->ChangeBackTexture(pTex);
}

// The grip's way bends the cards up to the most, then runs the bend line along them until they lie open.
void OpenCardBend_HD::update() {
    // At 0.275 of the way the cards are half bent, at 0.55 fully bent with the line still at its
    // start, and at 0.775 the line has run half its way.
    const float pushed = DragObject_HD_->progress();
    const float bent = std::min(pushed / kBendingShare, 1.0f);
    const float slid = std::max(pushed - kBendingShare, 0.0f) / (1 - kBendingShare);
    // The squeeze is given in whole hundredths, hence the factor of 100 before each cast.
    const BendCard_HD::Squeeze squeeze{
        static_cast<int32_t>(bent * BendCard_HD::kMaxAngle * 100),
        static_cast<int32_t>(
            (BendCard_HD::kFlatGizPosX + slid * (BendCard_HD::kOpenGizPosX - BendCard_HD::kFlatGizPosX)) * 100),
        static_cast<int32_t>(BendCard_HD::kRestGizRotY * 100)};
    for (const Ref<BendCard_HD>& card : cards_) card->CardSqueeze(squeeze, {});
}

void Player_HD::awake() {
    Transform_Hand_ = node().find("Transform_Hand_");
    UIGrid_HD_ = node().find("UIGrid_HD_")->add<UIGrid_HD>();
    UIGrid_HD_->animateSmoothly = true;
    Grid_Gap_Empty_ = node().find("UIGrid_HD_/Grid_Gap_Empty_");
}

void Player_HD::bind(Table table, Ref<OpenCardBend_HD> overlay) {
    table_ = std::move(table);
    OpenCardBend_HD_ = std::move(overlay);
}

void Player_HD::Clear() {
    bOpen_ = false;
    bFolded_ = false;
    stopAllRoutines();
    // The list is emptied before the overlay is hidden, so OpenHandAni_Hide() finds no cards to
    // switch back on.
    CardList_.clear();
    Transform_Hand_->setPosition(Vec3(0));
    OpenHandAni_Hide();
    // A folded hand lies hidden in the grid, and goes back too.
    const std::vector<Ref<Node>> laidOut = UIGrid_HD_->node().childRefs();
    for (const Ref<Node>& card : laidOut) {
        // The gap is a fixed child of the grid and not a pooled card, so it stays.
        if (card != Grid_Gap_Empty_) InstanceManager_HD::GetInst()->PushPlayerCard_HD(card);
    }
}

void Player_HD::PushUsingCard() {
    stopAllRoutines();
    // Returns the listed cards wherever they hang, including those still in flight under
    // Transform_Hand_; Clear() by itself looks only into the grid.
    for (const Ref<Node>& card : CardList_) {
        if (card) InstanceManager_HD::GetInst()->PushPlayerCard_HD(card);
    }
    Clear();
    UIGrid_HD_->Reposition();
}

void Player_HD::AddCard(Node& obj) {
    obj.setScale(Vec3(1));
    obj.setParent(*Transform_Hand_);
    CardList_.emplace_back(obj);
}

void Player_HD::PushUsingCard(const Ref<Node>& obj) {
    if (!obj) return;
    InstanceManager_HD::GetInst()->PushPlayerCard_HD(obj);
    std::erase(CardList_, obj);
}

// Resets the card's view and hands the node to the pool without touching CardList_, so a listed
// card needs PushUsingCard() instead.
void Player_HD::PushUsingCard_Empty(Node& obj) {
    obj.setActive(true);
    if (CardAnimator_Player_HD* view = obj.get<CardAnimator_Player_HD>().get()) {
        view->setAnimatorEnabled(false);
        view->Init();
    }
    InstanceManager_HD::GetInst()->PushPlayerCard_HD(obj);
}

Routine Player_HD::EM_PushUsingCard_Empty(Ref<Node> obj, double fTime) {
    co_await seconds(fTime);
    // The node may have gone during the wait, so the reference is tested only now.
    if (obj) PushUsingCard_Empty(*obj);
}

void Player_HD::Grid_Gap_Empty_SetActive(bool bValue) {
    if (!Grid_Gap_Empty_) return;
    Grid_Gap_Empty_->setActive(bValue);
    // Switching the gap off does not lay out the grid again; the caller does that, as
    // OnAnimatorCallBack() does.
    if (!bValue) return;
    Grid_Gap_Empty_->setPosition(kGapPos);
    Reposition();
}

void Player_HD::Reposition() {
    playSound(SOUND_NUMBER::PK_CARD_SWITCH);
    UIGrid_HD_->Reposition();
}

Ref<Node> Player_HD::GetCard(int CardIndex) const {
    if (CardIndex < 0 || CardIndex >= GetCardCount()) return {};
    return CardList_.at(CardIndex);
}

// Once the cards are merged this is the view of the whole hand. It is null for an empty list or a
// node without the view.
CardAnimator_Player_HD* Player_HD::first() const {
    return CardList_.empty() ? nullptr : viewOf(CardList_.front());
}

Routine Player_HD::after(double seconds, std::function<void()> step) {
    // The parameter hides the function of the same name, so the call has to be qualified.
    co_await zelk::seconds(seconds);
    step();
}

// The card keeps the pose its deal reached: its card root's pose moves up to the root, which then lies in the grid.
void Player_HD::OnAnimatorCallBack(Node& obj) {
    CardAnimator_Player_HD* view = obj.get<CardAnimator_Player_HD>().get();
    // The end of any other clip is ignored; only a finished deal moves a card into the grid.
    if (!view || view->currentState() != CardAnimator_Player_HD::kDeal) return;
    view->setAnimatorEnabled(false);
    Node& root = view->cardRoot();
    // The root's pose has to be read before it is zeroed below, or the card would jump back to
    // where its node was.
    obj.setPosition(root.position() + kDealRoot);
    obj.setRotation(root.rotation());
    root.setPosition(Vec3(0));
    root.setRotation(kUnturned);
    // Keeping the world pose leaves the card where it landed while its parent changes.
    obj.setParent(UIGrid_HD_->node(), engine::Keep::World);
    const Vec3 at = obj.position();
    obj.setPosition({at.x - kAttachShiftX, kAttachLift, at.z});
    // The gap gives up its place before the grid is laid out, so the new card can take it.
    Grid_Gap_Empty_SetActive(false);
    Reposition();
    if (bFolded_) {
        // Folded while this card flew: it joins the folded hand.
        Card_Fold();
        return;
    }
    // With a card still to come the hand just waits; the squeeze needs both.
    if (GetCardCount() != DEFINE_VAL::HD_POCKET_CARD_COUNT) return;
    // Both steps can be cancelled: a reveal, a fold or a Clear() before they fire stops them, so
    // the overlay does not open over a hand that has moved on.
    startRoutine(after(kHiddenBackOff, [this] { Card_Hidden_Clear(); }));
    startRoutine(after(kSqueezeAfter, [this] { OpenHandAni_Show(); }));
}

void Player_HD::Card_Hidden_Clear() {
    if (CardAnimator_Player_HD* view = first()) view->Back_Hidden_SetActive(false);
}

void Player_HD::OpenHandAni_Show() {
    OpenCardBend_HD& overlay = *OpenCardBend_HD_;
    overlay.Show();
    // Set on every showing, because OpenHandAni_Hide() drops the callback.
    overlay.drag().onDragEnd_ = [this] { OnDragEnd(); };
    if (table_.cardBack) overlay.ChangeBackTexture(table_.cardBack());
    for (int slot = 0; slot < std::min(GetCardCount(), 2); ++slot) {
        if (CardAnimator_Player_HD* view = viewOf(CardList_.at(slot))) overlay.ChangeTexture(slot, view->GetTexture(0));
    }
    // The squeeze holds the hand up: the cards lying on the table would show between the two held ones.
    for (const Ref<Node>& card : CardList_) {
        if (card) card->setActive(false);
    }
    // Records that the cards were switched off for the squeeze, so that hiding the overlay knows
    // to bring them back.
    bHeldUp_ = true;
}

void Player_HD::OpenHandAni_Hide() {
    if (!OpenCardBend_HD_) return;
    OpenCardBend_HD_->drag().onDragEnd_ = {};
    OpenCardBend_HD_->Hide();
    // A folded hand is also switched off, by PutCard_Fold_Position(). Without this test any later
    // call would make it visible again.
    if (!bHeldUp_) return;
    bHeldUp_ = false;
    for (const Ref<Node>& card : CardList_) {
        // Only cards lying in the grid come back on; one under another parent is left as it is.
        if (card && card->parent() == &UIGrid_HD_->node()) card->setActive(true);
    }
}

void Player_HD::OnDragEnd() {
    OpenHandAni_Hide();
    if (bOpen_) return;
    stopAllRoutines();
    // MUCK ends the run after the reveal, so finishing the squeeze does not also play a show clip.
    PlayAni_Deal_Open(false, HD_SHOW_CARD_OPTION::MUCK);
}

// Leaves one node that carries both faces. The callers check that two cards are present, since the
// second is read without a test here.
void Player_HD::mergeCards() {
    CardAnimator_Player_HD* hand = first();
    // A copy of the reference, because PushUsingCard() erases this entry from CardList_.
    const Ref<Node> other = CardList_.at(1);
    hand->Back_Hidden_SetActive(false);
    // The second face has to be taken over before its card goes back to the pool.
    if (CardAnimator_Player_HD* second = viewOf(other)) hand->ChangeTexture(1, second->GetTexture(0));
    PushUsingCard(other);
}

void Player_HD::PlayAni_Deal_Open(bool bAllIn, HD_SHOW_CARD_OPTION ShowOption) {
    stopAllRoutines();
    OpenHandAni_Hide();
    // A merged hand counts one card, so a hand that is already open ends here and is not merged
    // twice.
    if (GetCardCount() != DEFINE_VAL::HD_POCKET_CARD_COUNT || !first()) return;
    bOpen_ = true;
    mergeCards();
    // The table's callbacks are optional; a missing one counts as not seated or not pre-flop.
    const bool seated = table_.seated && table_.seated();
    const bool preFlop = table_.state && table_.state() == HD_TABLE_STATE::PRE_FLOP;
    CardAnimator_Player_HD& hand = *first();
    // The second reveal clip is kept for a seated player's good hand before the flop with no
    // all-in; every other case plays the first.
    if (seated && preFlop && !bAllIn && isGoodCard()) {
        hand.PlayAni_Deal_02(BasePos_, 1, false);
    } else {
        hand.PlayAni_Deal_01(BasePos_, 1, false);
    }
    if (table_.refreshHandNameLater) table_.refreshHandNameLater();
    if (ShowOption == HD_SHOW_CARD_OPTION::MUCK || ShowOption == HD_SHOW_CARD_OPTION::DONT_SHOW) return;
    startRoutine(after(kShowAfterReveal, [this, ShowOption] { PlayAni_Card_Open(ShowOption); }));
}

void Player_HD::PlayAni_Card_Open(HD_SHOW_CARD_OPTION ShowOption) {
    CardAnimator_Player_HD* hand = first();
    if (!hand) return;
    switch (ShowOption) {
        case HD_SHOW_CARD_OPTION::SHOW_BOTH:
        case HD_SHOW_CARD_OPTION::ALLIN_SHOW: hand->PlayAni_Card_1_2_Open(BasePos_, 1, false); break;
        case HD_SHOW_CARD_OPTION::SHOW_FIRST: hand->PlayAni_Card_1_Open(BasePos_, 1, false); break;
        case HD_SHOW_CARD_OPTION::SHOW_SECOND: hand->PlayAni_Card_2_Open(BasePos_, 1, false); break;
        default: break;
    }
}

bool Player_HD::isGoodCard() const {
    if (!table_.seated || !table_.seated() || !table_.ownCards) return false;
    const std::vector<HD_GAMECARD> cards = table_.ownCards();
    if (cards.size() < 2) return false;
    // An ace counts only beside a rank from 11 to the king; without an ace the two ranks must be
    // equal. So ace and 12 pass, as do 9 and 9, while ace and 10 or 12 and 13 do not.
    const auto face = [](uint8_t rank) { return rank >= 11 && rank <= PlayingCard::kKing; };
    const uint8_t r0 = cards[0].Number_;
    const uint8_t r1 = cards[1].Number_;
    if (r0 == PlayingCard::kAce) return face(r1);
    if (r1 == PlayingCard::kAce) return face(r0);
    return r0 == r1;
}

void Player_HD::Card_Fold() {
    // Set before anything else, so a card still in flight is folded by OnAnimatorCallBack() when
    // it lands.
    bFolded_ = true;
    // An unopened hand is merged first, so that a single clip folds both cards. An open hand is
    // one node already and goes straight to the clip.
    if (!bOpen_ && GetCardCount() == DEFINE_VAL::HD_POCKET_CARD_COUNT && first()) {
        stopAllRoutines();
        OpenHandAni_Hide();
        bOpen_ = true;
        mergeCards();
    }
    CardAnimator_Player_HD* hand = first();
    if (!hand) return;
    hand->PlayAni_Card_Fold(BasePos_, 1, false);
    startRoutine(after(kFoldRests, [this] { PutCard_Fold_Position(); }));
}

// Replaces whatever the seat holds with a single node carrying both faces, without deal or
// squeeze. The old steps are stopped first, as they would otherwise act on the new hand.
void Player_HD::putRevealed(std::span<const HD_GAMECARD> cd, std::string_view clip, double rests, bool folded) {
    stopAllRoutines();
    OpenHandAni_Hide();
    bOpen_ = true;
    for (const Ref<Node>& card : CardList_) {
        if (card) InstanceManager_HD::GetInst()->PushPlayerCard_HD(card);
    }
    CardList_.clear();
    Node& obj = InstanceManager_HD::GetInst()->PopPlayerCard_HD();
    CardList_.emplace_back(obj);
    CardAnimator_Player_HD& hand = *obj.get<CardAnimator_Player_HD>();
    hand.Init();
    OpenCardBend_HD_->SetCard(cd);
    // With fewer than two cards no face is set, and the node keeps what Init() gave it.
    if (cd.size() >= 2) {
        hand.ChangeTexture(0, cd[0].Shape_, cd[0].Number_);
        hand.ChangeTexture(1, cd[1].Shape_, cd[1].Number_);
    }
    obj.setParent(UIGrid_HD_->node());
    hand.Back_Hidden_SetActive(false);
    if (clip == CardAnimator_Player_HD::kFold) {
        hand.PlayAni_Card_Fold(BasePos_, 1, true);
    } else {
        hand.PlayAni_Deal_01(BasePos_, 1, true);
    }
    obj.setPosition(BasePos_);
    obj.setRotation(kUnturned);
    // Started after stopAllRoutines() above, which would have cancelled it; it settles the hand
    // once the clip has had its time.
    startRoutine(after(rests, [this, folded] { folded ? PutCard_Fold_Position() : PutCard_Position(); }));
}

void Player_HD::PutCard(std::span<const HD_GAMECARD> cd) {
    putRevealed(cd, CardAnimator_Player_HD::kReveal, kSyncRests, false);
}

void Player_HD::PutCard_Fold(std::span<const HD_GAMECARD> cd) {
    putRevealed(cd, CardAnimator_Player_HD::kFold, kSyncFoldRests, true);
}

void Player_HD::PutCard_Position() {
    // This runs after a delay, when the hand may already have been returned, so the list is
    // checked again.
    if (CardList_.empty() || !CardList_.front()) return;
    CardList_.front()->setPosition(BasePos_);
    CardList_.front()->setRotation(kUnturned);
    if (table_.refreshHandNameLater) table_.refreshHandNameLater();
}

void Player_HD::PutCard_Fold_Position() {
    if (CardList_.empty() || !CardList_.front()) return;
    Node& hand = *CardList_.front();
    hand.setPosition(BasePos_);
    hand.setRotation(kUnturned);
    // The node is only hidden: it stays in the list and the grid until it is returned to the pool,
    // while the table is asked to put the folded cards on the seat.
    hand.setActive(false);
    if (table_.putFoldedCardsOnSeat) table_.putFoldedCardsOnSeat();
}

}  // namespace zelk
