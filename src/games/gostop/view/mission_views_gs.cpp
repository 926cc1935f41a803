// The mission of a game, shown in one of five views by its kind.

#include "games/gostop/view/mission_views_gs.h"

#include "engine/anim/tween.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/gostop/view/card_2d_gs.h"
#include "ui/text/format.h"
#include "ui/widget.h"

namespace zelk {
namespace {

// Where a mission is presented, and how large, before it rests beside the table.
constexpr Vec3 kPresentedAt{0, 60, 0};
constexpr float kPresentedScale = 1.6f;
constexpr float kToRestSeconds = 0.4f;
constexpr uint8_t kGreyed = 110;
// Added to the height for direction 0 and subtracted for direction 1.
constexpr float kTakenShift = 30;

// Builds the sprite's name from the number: a factor of 3 gives "Font_X3".
std::string factorSprite(int factor) {
    return ui::format("Font_X{0}", factor);
}

// The card arrays have a fixed size, and the month NONE marks an entry without a card.
bool hasMonth(const FLOWER_CARD& card) {
    return card.Number_ != FLOWER_CARD_NUMBER::NONE;
}

}  // namespace

// A card asked for

void Card_Mission_GS::awake() {
    view_ = ui::Layout(node());
    Card_2D_GS_ = view_.node("Card").getOrAdd<Card_2D_GS>();
    // Read once, before anything moves the card. Every later position is measured from here, so
    // repeated shifts do not add up.
    home_ = Card_2D_GS_->node().position();
}

// Fills the slot for a new mission and undoes the shift that Set_Arrow() left from the last one.
void Card_Mission_GS::SetData(const FLOWER_CARD& card, uint16_t Multiply, int depth) {
    card_ = card;
    node().setActive(true);
    Card_2D_GS_->node().setPosition(home_);
    Card_2D_GS_->Set_Data(card, depth);
    // The mark and the arrows lie over the face.
    ui::setDepth(view_.node("Sprite_Multiply_"), depth + 5);
    // For a card at depth 12 the mark lies at 17 and the arrows at 18 and 19.
    ui::setDepth(view_.node("Arrow_0"), depth + 6);
    ui::setDepth(view_.node("Arrow_1"), depth + 7);
    // A factor below 2 shows no mark. The collecting views pass 0, because they show one factor
    // for the whole mission.
    view_.show("Sprite_Multiply_", Multiply >= 2);
    if (Multiply >= 2) view_.setSprite("Sprite_Multiply_", factorSprite(Multiply));
    Set_Arrow(-1);
}

// Both arrows are hidden first, so a call for the other side replaces the earlier arrow. Any value
// but 0 and 1 stops there and leaves the card's colour and position as they are.
void Card_Mission_GS::Set_Arrow(int direction) {
    view_.hide("Arrow_0");
    view_.hide("Arrow_1");
    if (direction != 0 && direction != 1) return;
    view_.show(fmt::format("Arrow_{}", direction), true);
    Card_2D_GS_->Set_FrontCardColor(kGreyed, kGreyed, kGreyed);
    Card_2D_GS_->node().setPosition(home_ + Vec3(0, direction == 0 ? kTakenShift : -kTakenShift, 0));
}

// Every view

void Mission_GS::awake() {
    view_ = ui::Layout(node());
    Root_ = view_.find("Root_");
    // A view stays hidden until Show() activates it.
    node().setActive(false);
}

// The layout needs one node for each entry of the array, numbered from 0. Views that do not call
// this keep null slots, which markTaken() skips.
void Mission_GS::bindSlots() {
    for (int index = 0; index < static_cast<int>(Card_Mission_GS_.size()); ++index)
        Card_Mission_GS_[index] = view_.node(fmt::format("Card_Mission_GS_{}", index)).add<Card_Mission_GS>();
}

// Fills the view through showContent() and, for a duration above 0, grows it from 0.2 to 1.6 in
// the middle before SetParent() takes it to its place. isAniPlay() is true from here until
// SetParent() runs; without a duration that happens within this call.
void Mission_GS::Show(const GOSTOP_MISSION_DATA& mission, const Ref<Node>& Rootl_Mission, float duration) {
    // A SetParent() still pending from an earlier Show() would otherwise end the new presentation
    // too soon.
    cancelDelayedCalls();
    bAniPlay_ = true;
    node().setActive(true);
    Rootl_Mission_ = Rootl_Mission;
    showContent(mission);
    if (duration > 0) {
        node().setPosition(kPresentedAt);
        node().setScale(0.2f);
        engine::tweenScale(node(), Vec3(kPresentedScale), 0.35f, Ease::Back);
        after(duration, [this] { SetParent(); });
    } else {
        // SetParent() is called here as well, for the flag, Root_ and what the derived views add
        // to it. The position and scale are then set at once to the values its tweens aim for.
        SetParent();
        node().setPosition(Rootl_Mission_ ? Rootl_Mission_->position() : Vec3(0));
        node().setScale(1);
    }
}

void Mission_GS::SetParent() {
    // The flag falls as the move to the resting place begins, so isAniPlay() is already false
    // during those 0.4 seconds.
    bAniPlay_ = false;
    if (Root_) {
        Root_->setPosition(Vec3(0));
        Root_->setScale(1);
    }
    const Vec3 rest = Rootl_Mission_ ? Rootl_Mission_->position() : Vec3(0);
    engine::tweenPosition(node(), rest, kToRestSeconds, Ease::InOut);
    engine::tweenScale(node(), Vec3(1), kToRestSeconds, Ease::InOut);
}

void Mission_GS::Hide() {
    // Keeps a pending SetParent() from running on the hidden view.
    cancelDelayedCalls();
    bAniPlay_ = false;
    node().setActive(false);
}

// Goes through the mission's cards, looks each up by identifier among the cards reported, and
// turns the arrow of the slot that shows it. It reads GOSTOP_MISSION_DATA_, so showContent() must
// have stored the mission first. An update that repeats a card does no harm, since Set_Arrow()
// places it from its home.
void Mission_GS::markTaken(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex) {
    for (const FLOWER_CARD& needed : GOSTOP_MISSION_DATA_.NeedCards_) {
        if (!hasMonth(needed)) continue;
        for (const FLOWER_CARD& have : update.HaveCards_) {
            if (!hasMonth(have) || have.Identifier_ != needed.Identifier_) continue;
            for (const Ref<Card_Mission_GS>& slot : Card_Mission_GS_) {
                if (slot && slot->card().Identifier_ == needed.Identifier_) slot->Set_Arrow(ScreenSeatIndex);
            }
        }
    }
}

// The five views

void Mission_NO_CONDITION_GS::showContent(const GOSTOP_MISSION_DATA& mission) {
    view_.setSprite("Sprite_Multiply_", factorSprite(mission.Multiply_));
}

void Mission_KOONG_ZZAK_GS::awake() {
    // The base fills view_, which the lookup below needs.
    Mission_GS::awake();
    Animator_ = view_.node("Mission_").get<engine::Animator>();
}

void Mission_KOONG_ZZAK_GS::SetParent() {
    Mission_GS::SetParent();
    // The arrow rests with the view; MissionUpdate() switches the animator on again at the next
    // score.
    if (Animator_) Animator_->setEnabled(false);
}

void Mission_KOONG_ZZAK_GS::Hide() {
    Mission_GS::Hide();
    if (Animator_) Animator_->setEnabled(false);
}

// Starts with the explanation alone. The row of each side appears with its first score in
// MissionUpdate().
void Mission_KOONG_ZZAK_GS::showContent(const GOSTOP_MISSION_DATA& /*mission*/) {
    view_.hide("Mission_");
    view_.show("Label_Explain_", true);
    view_.setText("Label_Explain_", tr(STRING_NUMBER::GS_KOONG_ZZAK_EXPLAIN));
    view_.hide("User_0");
    view_.hide("User_1");
}

void Mission_KOONG_ZZAK_GS::MissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex) {
    // A count of 0 leaves the explanation standing.
    if (update.Succeed_Count_ == 0 || (ScreenSeatIndex != 0 && ScreenSeatIndex != 1)) return;
    view_.hide("Label_Explain_");
    view_.show("Mission_", true);
    // The other side's row is left alone, so both stay visible once both have scored.
    view_.show(fmt::format("User_{}", ScreenSeatIndex), true);
    // The factor is one more than the count: one success shows "Font_X2", two show "Font_X3".
    view_.setSprite(fmt::format("Sprite_Multiply_{}", ScreenSeatIndex), factorSprite(update.Succeed_Count_ + 1));
    Node& user = view_.node(fmt::format("User_{}", ScreenSeatIndex));
    user.setScale(1.4f);
    engine::tweenScale(user, Vec3(1), 0.3f, Ease::Back);
    // The arrow beside the side that scored bobs toward its seat.
    if (Animator_) {
        Animator_->setEnabled(true);
        Animator_->play(ScreenSeatIndex == 1 ? "Mission_Arrow_Down" : "Mission_Arrow_Up");
    }
}

void Mission_PER_ONE_CARD_GS::awake() {
    Mission_GS::awake();
    bindSlots();
}

void Mission_PER_ONE_CARD_GS::showContent(const GOSTOP_MISSION_DATA& mission) {
    // Kept for markTaken(), which compares later updates with these cards.
    GOSTOP_MISSION_DATA_ = mission;
    for (int index = 0; index < static_cast<int>(Card_Mission_GS_.size()); ++index) {
        const FLOWER_CARD& needed = mission.NeedCards_[index];
        if (hasMonth(needed)) {
            // Each card carries the mission's factor as its own mark. The depths rise by one from
            // slot to slot, starting at 10.
            Card_Mission_GS_[index]->SetData(needed, mission.Multiply_, 10 + index);
        } else {
            Card_Mission_GS_[index]->Hide();
        }
    }
}

void Mission_PER_ONE_CARD_GS::MissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex) {
    markTaken(update, ScreenSeatIndex);
}

void Mission_PER_ONE_CARD_GS::Hide() {
    Mission_GS::Hide();
    GOSTOP_MISSION_DATA_ = {};
}

void Mission_COLLECT_GS::awake() {
    Mission_GS::awake();
    bindSlots();
}

void Mission_COLLECT_GS::hideMarks() {
    for (const char* mark : {"Result_0", "Result_1", "Sprite_Arrow_0", "Sprite_Arrow_1"}) view_.hide(mark);
}

// Resets the counts and marks of the last game, then counts the entries that hold a card. That
// number is the target a side has to reach.
void Mission_COLLECT_GS::showContent(const GOSTOP_MISSION_DATA& mission) {
    Succeed_Count_ = {};
    Succeed_TagetCount_ = 0;
    hideMarks();
    GOSTOP_MISSION_DATA_ = mission;
    for (int index = 0; index < static_cast<int>(Card_Mission_GS_.size()); ++index) {
        const FLOWER_CARD& needed = mission.NeedCards_[index];
        if (hasMonth(needed)) {
            ++Succeed_TagetCount_;
            Card_Mission_GS_[index]->SetData(needed, 0, 10 + index);
        } else {
            Card_Mission_GS_[index]->Hide();
        }
    }
    view_.setSprite("Sprite_Multiply_", factorSprite(mission.Multiply_));
}

void Mission_COLLECT_GS::SetParent() {
    // Result marks from an update during the presentation are cleared as the view comes to rest; a
    // later MissionUpdate() decides them anew.
    Mission_GS::SetParent();
    hideMarks();
}

void Mission_COLLECT_GS::MissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex) {
    if (ScreenSeatIndex != 0 && ScreenSeatIndex != 1) return;
    markTaken(update, ScreenSeatIndex);
    // The count replaces the stored one instead of adding to it, so an update has to carry the
    // side's total.
    Succeed_Count_[ScreenSeatIndex] = update.Succeed_Count_;
    // With a target of 3, counts of 3 and 0 show Result_0, 1 and 1 show Result_1, and 2 and 0
    // change neither. Without the check for a target above 0, a mission with no cards would count
    // as collected at once.
    if (Succeed_TagetCount_ > 0 &&
        (Succeed_Count_[0] >= Succeed_TagetCount_ || Succeed_Count_[1] >= Succeed_TagetCount_)) {
        view_.show("Result_0", true);
        view_.hide("Result_1");
        view_.show("Sprite_Arrow_0", ScreenSeatIndex == 0);
        view_.show("Sprite_Arrow_1", ScreenSeatIndex == 1);
    } else if (Succeed_Count_[0] >= 1 && Succeed_Count_[1] >= 1) {
        // Both sides hold some of the cards, so nobody can have them all.
        view_.hide("Result_0");
        view_.show("Result_1", true);
        view_.hide("Sprite_Arrow_0");
        view_.hide("Sprite_Arrow_1");
    }
}

void Mission_COLLECT_GS::Hide() {
    Mission_GS::Hide();
    GOSTOP_MISSION_DATA_ = {};
    Succeed_Count_ = {};
    Succeed_TagetCount_ = 0;
}

// The panel

void Panel_Mission_Manager_GS::awake() {
    // Loads the panel's layout into this node first; the views are then added to nodes found in
    // it.
    view_ = ui::Layout::load(node(), "gostop/mission");
    Rootl_Mission_ = view_.find("Rootl_Mission_");
    Mission_NO_CONDITION_GS_ = view_.node("Mission_NO_CONDITION_GS_").add<Mission_NO_CONDITION_GS>();
    Mission_KOONG_ZZAK_GS_ = view_.node("Mission_KOONG_ZZAK_GS_").add<Mission_KOONG_ZZAK_GS>();
    Mission_PER_ONE_CARD_GS_ = view_.node("Mission_PER_ONE_CARD_GS_").add<Mission_PER_ONE_CARD_GS>();
    Mission_COLLECT_RANDOM_GS_ = view_.node("Mission_COLLECT_RANDOM_GS_").add<Mission_COLLECT_RANDOM_GS>();
    Mission_COLLECT_SPECIFIC_GS_ = view_.node("Mission_COLLECT_SPECIFIC_GS_").add<Mission_COLLECT_SPECIFIC_GS>();
    node().setActive(false);
}

// Chooses the view by type_ alone. Callers take null as nothing to show or update.
Mission_GS* Panel_Mission_Manager_GS::current() const {
    switch (type_) {
        case GOSTOP_MISSION_TYPE::NO_CONDITION: return Mission_NO_CONDITION_GS_.get();
        case GOSTOP_MISSION_TYPE::KOONG_ZZAK: return Mission_KOONG_ZZAK_GS_.get();
        case GOSTOP_MISSION_TYPE::PER_ONE_CARD: return Mission_PER_ONE_CARD_GS_.get();
        case GOSTOP_MISSION_TYPE::COLLECT_RANDOM: return Mission_COLLECT_RANDOM_GS_.get();
        case GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC: return Mission_COLLECT_SPECIFIC_GS_.get();
        default: return nullptr;
    }
}

// Activates the panel and hides all five views, which also cancels their delayed calls. The views
// are used without a null check, so awake() must have run. The casts give the list a single
// element type.
void Panel_Mission_Manager_GS::Init() {
    node().setActive(true);
    for (Mission_GS* view : {static_cast<Mission_GS*>(Mission_NO_CONDITION_GS_.get()),
                             static_cast<Mission_GS*>(Mission_KOONG_ZZAK_GS_.get()),
                             static_cast<Mission_GS*>(Mission_PER_ONE_CARD_GS_.get()),
                             static_cast<Mission_GS*>(Mission_COLLECT_RANDOM_GS_.get()),
                             static_cast<Mission_GS*>(Mission_COLLECT_SPECIFIC_GS_.get())}) {
        view->Hide();
    }
}

void Panel_Mission_Manager_GS::Show(const SC_GOSTOP_MISSION_START& start, float duration) {
    // Clears the previous view before type_ changes, as current() no longer reaches it afterwards.
    Init();
    type_ = start.Mission_.Type_;
    if (Mission_GS* view = current()) view->Show(start.Mission_, Rootl_Mission_, duration);
}

void Panel_Mission_Manager_GS::MissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex) {
    if (Mission_GS* view = current()) view->MissionUpdate(update, ScreenSeatIndex);
}

bool Panel_Mission_Manager_GS::isAniPlay() const {
    const Mission_GS* view = current();
    return view && view->isAniPlay();
}

void Panel_Mission_Manager_GS::Hide() {
    // Init() activates the panel, so the node is switched off last. With the type at NONE, later
    // updates have no effect.
    Init();
    type_ = GOSTOP_MISSION_TYPE::NONE;
    node().setActive(false);
}

}  // namespace zelk
