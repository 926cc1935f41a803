// What a play sets off on the table, and the result of a game.

#include "games/gostop/view/effects_gs.h"

#include <algorithm>
#include <ranges>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/gfx/particles.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "games/gostop/view/popups_gs.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using JokboIndex = Panel_PopupEffect_Manager_GS::GOSTOP_JOKBO_STATE_INDEX;

// Seconds handed to the sweep's and the stop's popups with their state; each hides itself once
// they have passed.
constexpr double kEffectClearSeconds = 1.5;
constexpr double kStopSeconds = 2.5;
// The rising line's node is switched off after this time, whether or not its clip has run to the
// end.
constexpr double kMadeSeconds = 0.85;
// Added to y by SetPosition: a target at (100, 40) puts the word at (100, 165).
constexpr float kAboveCard = 125;
// Vertical distances handed to a warning's Show, the first for the own side and the second for the
// other. Both are positive; the side goes along as its own argument.
constexpr float kAlertAbove = 60;
constexpr float kAlertBelow = 50;
// Round a warning's words, as its pill hugs them.
constexpr Vec2 kPillPadding{32, 8};

using Jokbo = Ref<PopUp_Effect_Jokbo_GS>;

}  // namespace

// Loads the layout under this node and puts one component on each named node, so the layout has to
// hold a node for every name below. All members must be filled before the last two lines, which go
// through them without a null check.
void Panel_PopupEffect_Manager_GS::awake() {
    view_ = ui::Layout::load(node(), "gostop/effects");
    const auto text = [this](std::string_view name) -> Ref<PopUp_Effect_Text_GS> {
        return view_.node(name).add<PopUp_Effect_Text_GS>();
    };
    const auto jokbo = [this](std::string_view name) -> Ref<PopUp_Effect_Jokbo_GS> {
        return view_.node(name).add<PopUp_Effect_Jokbo_GS>();
    };
    PopUp_Effect_Looser_GS_ = view_.node("PopUp_Effect_Looser_GS_").add<PopUp_Effect_Looser_GS>();
    PopUp_Effect_GoCount_GS_ = view_.node("PopUp_Effect_GoCount_GS_").add<PopUp_Effect_GoCount_GS>();
    PopUp_Effect_First_Fuck_GS_ = view_.node("PopUp_Effect_First_Fuck_GS_").add<PopUp_Effect_First_Fuck_GS>();
    PopUp_Effect_Jjok_GS_ = text("PopUp_Effect_Jjok_GS_");
    PopUp_Effect_DdaDdak_GS_ = text("PopUp_Effect_DdaDdak_GS_");
    PopUp_Effect_JaFuck_GS_ = text("PopUp_Effect_JaFuck_GS_");
    PopUp_Effect_Stop_GS_ = text("PopUp_Effect_Stop_GS_");
    PopUp_Effect_Clear_GS_ = text("PopUp_Effect_Clear_GS_");
    PopUp_Effect_Chodan_GS_ = jokbo("PopUp_Effect_Chodan_GS_");
    PopUp_Effect_Chungdan_GS_ = jokbo("PopUp_Effect_Chungdan_GS_");
    PopUp_Effect_Hongdan_GS_ = jokbo("PopUp_Effect_Hongdan_GS_");
    PopUp_Effect_Godori_GS_ = jokbo("PopUp_Effect_Godori_GS_");
    PopUp_Effect_Bi_Kwang_GS_ = jokbo("PopUp_Effect_Bi_Kwang_GS_");
    PopUp_Effect_3_Kwang_GS_ = jokbo("PopUp_Effect_3_Kwang_GS_");
    PopUp_Effect_4_Kwang_GS_ = jokbo("PopUp_Effect_4_Kwang_GS_");
    PopUp_Effect_5_Kwang_GS_ = jokbo("PopUp_Effect_5_Kwang_GS_");
    // Of the same class as the set captions, but standClear does not count it among the captions
    // to step past.
    PopUp_Effect_PeeCount_GS_ = jokbo("PopUp_Effect_PeeCount_GS_");
    PopUp_Effect_2_Chodan_GS_ = jokbo("PopUp_Effect_2_Chodan_GS_");
    PopUp_Effect_2_Chungdan_GS_ = jokbo("PopUp_Effect_2_Chungdan_GS_");
    PopUp_Effect_2_Hongdan_GS_ = jokbo("PopUp_Effect_2_Hongdan_GS_");
    PopUp_Effect_2_Godori_GS_ = jokbo("PopUp_Effect_2_Godori_GS_");
    Effect_Made_ = view_.node("Effect_Made_").add<Effect_Up_Line_GS>();
    // Each popup starts switched off, whatever the layout says. isShow_Effect_Stop reads the
    // node's own switch, so a stop node left on would count as a stop being shown.
    for (const Ref<PopUp_Effect_GS>& effect : all()) effect->node().setActive(false);
    Hide();
}

// The list that awake and Hide walk. A new popup has to be added here and the array's size raised
// with it: one left out is not hidden with the rest, and a size without its entry leaves a null
// Ref that both loops would go through.
std::array<Ref<PopUp_Effect_GS>, 21> Panel_PopupEffect_Manager_GS::all() const {
    return {PopUp_Effect_Looser_GS_,     PopUp_Effect_GoCount_GS_,   PopUp_Effect_First_Fuck_GS_,
            PopUp_Effect_Jjok_GS_,       PopUp_Effect_DdaDdak_GS_,   PopUp_Effect_JaFuck_GS_,
            PopUp_Effect_Stop_GS_,       PopUp_Effect_Clear_GS_,     PopUp_Effect_Chodan_GS_,
            PopUp_Effect_Chungdan_GS_,   PopUp_Effect_Hongdan_GS_,   PopUp_Effect_Godori_GS_,
            PopUp_Effect_Bi_Kwang_GS_,   PopUp_Effect_3_Kwang_GS_,   PopUp_Effect_4_Kwang_GS_,
            PopUp_Effect_5_Kwang_GS_,    PopUp_Effect_PeeCount_GS_,  PopUp_Effect_2_Chodan_GS_,
            PopUp_Effect_2_Chungdan_GS_, PopUp_Effect_2_Hongdan_GS_, PopUp_Effect_2_Godori_GS_};
}

// Makes the table ready for a game: turns the manager on, then clears the popups and both sets of
// flags, so that each set can be announced again.
void Panel_PopupEffect_Manager_GS::Init() {
    node().setActive(true);
    Hide();
}

// Does more than hide: it also forgets which sets were announced and which were warned of. Called
// during a game, it lets the same captions and warnings come up a second time.
void Panel_PopupEffect_Manager_GS::Hide() {
    for (const Ref<PopUp_Effect_GS>& effect : all()) effect->Hide();
    // Hidden apart from the others, as it is no PopUp_Effect_GS and so is not in all().
    Effect_Made_->Hide();
    bJokBo_State_ = {};
    bJokBo_2_State_ = {};
}

// Sets the whole position rather than moving the node, so showing a word twice over one card does
// not lift it twice.
void Panel_PopupEffect_Manager_GS::SetPosition(Node& src_trn, Vec2 des_trn) const {
    src_trn.setPosition(Vec3(des_trn + Vec2(0, kAboveCard), 0));
}

// Places the word, starts its sound and shows it. Without a target the popup is not moved and
// keeps the place it had. Results other than these three do nothing.
void Panel_PopupEffect_Manager_GS::Show_PopUpEffect_TurnResult(GOSTOP_TURN_RESULT TurnResult, uint8_t Count,
                                                               std::optional<Vec2> Taget) {
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    switch (TurnResult) {
        case GOSTOP_TURN_RESULT::JJOK:
            if (Taget) SetPosition(PopUp_Effect_Jjok_GS_->node(), *Taget);
            sounds.GS_JJOCK();
            PopUp_Effect_Jjok_GS_->Show();
            break;
        case GOSTOP_TURN_RESULT::DDA_DDAK:
            if (Taget) SetPosition(PopUp_Effect_DdaDdak_GS_->node(), *Taget);
            sounds.GS_DDADACK();
            PopUp_Effect_DdaDdak_GS_->Show();
            break;
        case GOSTOP_TURN_RESULT::FUCK:
            if (Taget) SetPosition(PopUp_Effect_First_Fuck_GS_->node(), *Taget);
            // Counts 1 to 3 each have their sound; with another count the popup is still shown,
            // but silently.
            if (Count == 3) sounds.GS_THIRD_BBUCK();
            if (Count == 2) sounds.GS_SECOND_BBUCK();
            if (Count == 1) sounds.GS_BBUCK();
            PopUp_Effect_First_Fuck_GS_->Show_Fuck(Count);
            break;
        default: break;
    }
}

// Brights are chosen by their count; the three ribbon sets and godori by their type alone, with
// the count ignored. The flag is set before anything is shown and stays set until Hide() clears
// it.
bool Panel_PopupEffect_Manager_GS::Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t Count, bool bMy) {
    // Returns a reference, so the same helper both tests and sets a flag. Without the written
    // return type it would hand back a copy, which could not be assigned to.
    const auto flag = [this](JokboIndex index) -> bool& { return bJokBo_State_[toInt(index)]; };
    if (ScoreType == GOSTOP_SCORE_TYPE::KWANG) {
        // Also keeps the index into the four brights below within 0 to 3.
        if (Count < 2 || Count > 5) return false;
        // Counts 2 and 3 share a flag, so once either is shown the other is refused. Counts 4 and
        // 5 have their own and can still follow.
        const JokboIndex index = Count <= 3   ? JokboIndex::KWANG_3
                                 : Count == 4 ? JokboIndex::KWANG_4
                                              : JokboIndex::KWANG_5;
        if (flag(index)) return false;
        flag(index) = true;
        // A larger count of brights takes the place of the smaller ones.
        const std::array<Jokbo, 4> brights{PopUp_Effect_Bi_Kwang_GS_, PopUp_Effect_3_Kwang_GS_,
                                           PopUp_Effect_4_Kwang_GS_, PopUp_Effect_5_Kwang_GS_};
        // Counts 2, 3, 4 and 5 give slots 0, 1, 2 and 3. With four brights, slot 2 is shown and
        // slots 0 and 1 are hidden first.
        const int shown = Count == 2 ? 0 : Count - 2;
        for (int smaller = 0; smaller < shown; ++smaller) brights[smaller]->Hide();
        // A count of 2 is raised to 3 because the popup's kind 2 means a ribbon set; both captions
        // of three brights are thus shown as THREE_BRIGHTS.
        brights[shown]->Show(std::max<uint8_t>(Count, 3), pileAt(bMy, BrightPile), bMy, 0, 0);
        // Comes after Show, since the steps start from the place that Show gives the caption
        // beside its pile.
        standClear(*brights[shown], bMy);
        return true;
    }
    // One row for each set: the type it is found by, its flag, the caption to show, the one-short
    // warning to take away and the pile it belongs to.
    struct RibbonSet {
        GOSTOP_SCORE_TYPE type;
        JokboIndex flag;
        Jokbo caption;
        Jokbo alert;
        Pile pile;
    };
    const std::array<RibbonSet, 4> sets{{
        {GOSTOP_SCORE_TYPE::CHUNGDAN, JokboIndex::CHUNGDAN, PopUp_Effect_Chungdan_GS_, PopUp_Effect_2_Chungdan_GS_,
         RibbonPile},
        {GOSTOP_SCORE_TYPE::HONGDAN, JokboIndex::HONGDAN, PopUp_Effect_Hongdan_GS_, PopUp_Effect_2_Hongdan_GS_,
         RibbonPile},
        {GOSTOP_SCORE_TYPE::CHODAN, JokboIndex::CHODAN, PopUp_Effect_Chodan_GS_, PopUp_Effect_2_Chodan_GS_, RibbonPile},
        {GOSTOP_SCORE_TYPE::GODORI, JokboIndex::GODORI, PopUp_Effect_Godori_GS_, PopUp_Effect_2_Godori_GS_, AnimalPile},
    }};
    const auto set = std::ranges::find(sets, ScoreType, &RibbonSet::type);
    // The end test has to come first, as the flag is read through the found row. A type that is in
    // no row returns false here.
    if (set == sets.end() || flag(set->flag)) return false;
    flag(set->flag) = true;
    set->caption->Show(PopUp_Effect_Jokbo_GS::RIBBONS, pileAt(bMy, set->pile), bMy, 0, 0);
    standClear(*set->caption, bMy);
    // The set is whole, so its one-short warning goes. The warning's own flag is left as it was.
    set->alert->Hide();
    return true;
}

namespace {

// Where a set's caption stands once it has landed: its picture at its own scale, round the caption's place.
engine::Rect restingBox(const PopUp_Effect_Jokbo_GS& caption) {
    // The first child of "Art" is taken as the picture, so the order of children in the layout
    // matters. A picture of 200 by 80 at scale 0.5 gives a box of 100 by 40.
    const Vec2 at = Vec2(caption.node().position());
    const Ref<Node> art = caption.node().find("Art");
    const Ref<ui::Sprite> picture =
        art && !art->children().empty() ? art->children().front()->get<ui::Sprite>() : nullptr;
    // Without a picture the caption counts as a box of no size at its own place.
    if (!picture) return engine::Rect::centred(Vec2(0), at);
    const Node& placed = picture->node();
    return engine::Rect::centred(picture->size() * Vec2(placed.scale()), at + Vec2(placed.position()));
}

}  // namespace

// One play can make two or three sets, whose captions would stand over each other by the piles: a caption shown while
// others still are steps past them, away from its piles and over the floor, until it stands clear of every one.
void Panel_PopupEffect_Manager_GS::standClear(PopUp_Effect_Jokbo_GS& caption, bool bMy) const {
    constexpr float kGap = 6;
    const std::array<Jokbo, 8> captions{PopUp_Effect_Chodan_GS_,  PopUp_Effect_Chungdan_GS_, PopUp_Effect_Hongdan_GS_,
                                        PopUp_Effect_Godori_GS_,  PopUp_Effect_Bi_Kwang_GS_, PopUp_Effect_3_Kwang_GS_,
                                        PopUp_Effect_4_Kwang_GS_, PopUp_Effect_5_Kwang_GS_};
    // Every move goes the same way, so a caption once passed cannot block again. At most seven
    // others can block, which leaves the eighth round to find the way clear; the bound also ends
    // the loop in any case.
    for (size_t step = 0; step < captions.size(); ++step) {
        const engine::Rect mine = restingBox(caption);
        // Compared by pointer, so that the caption does not block itself. Captions that are not
        // showing take up no room.
        const auto blocking = std::ranges::find_if(captions, [&](const Jokbo& other) {
            return other.get() != &caption && other->isShow() && !restingBox(*other).intersection(mine).empty();
        });
        if (blocking == captions.end()) return;
        const engine::Rect theirs = restingBox(**blocking);
        // Own side: with mine at y 100 to 140 and theirs at 120 to 160, the shift is 160 - 100 + 6
        // = 66, and mine stands at 166 to 206. Other side, with the same boxes: 120 - 140 - 6 =
        // -26, and mine stands at 74 to 114.
        const float shift = bMy ? theirs.max.y - mine.min.y + kGap : theirs.min.y - mine.max.y - kGap;
        caption.node().setPosition(caption.node().position() + Vec3(0, shift, 0));
    }
}

namespace {

// A set's name without its exclamation, for the warning "홍단 2/3".
std::string setName(std::string_view key) {
    std::string name = tr(std::string(key));
    // The empty test comes first, as back() on an empty string is undefined. Just one mark is
    // dropped, and in UTF-8 the byte for '!' never occurs inside a longer character, so Korean
    // text is not cut.
    if (!name.empty() && name.back() == '!') name.pop_back();
    return name;
}

}  // namespace

// Shows the warning once until Hide() clears its flag; a repeated call or a type that is in no row
// returns without a sound. The order matters: words first, then Show, then standApart, which
// measures both the words and the place.
void Panel_PopupEffect_Manager_GS::Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t /*Count*/, bool bMy) {
    struct Alert {
        GOSTOP_SCORE_TYPE type;
        JokboIndex flag;
        Jokbo view;
        std::string_view key;
        Pile pile;
        float shift;
    };
    // The last number is the sideways distance handed to Show. The three ribbon warnings hang on
    // one pile and are spread by 0, 50 and 100; godori has the animal pile to itself.
    const std::array<Alert, 4> alerts{{
        {GOSTOP_SCORE_TYPE::CHUNGDAN, JokboIndex::CHUNGDAN, PopUp_Effect_2_Chungdan_GS_, "GS_FX_CHUNGDAN", RibbonPile,
         50},
        {GOSTOP_SCORE_TYPE::HONGDAN, JokboIndex::HONGDAN, PopUp_Effect_2_Hongdan_GS_, "GS_FX_HONGDAN", RibbonPile, 100},
        {GOSTOP_SCORE_TYPE::CHODAN, JokboIndex::CHODAN, PopUp_Effect_2_Chodan_GS_, "GS_FX_CHODAN", RibbonPile, 0},
        {GOSTOP_SCORE_TYPE::GODORI, JokboIndex::GODORI, PopUp_Effect_2_Godori_GS_, "GS_FX_GODORI", AnimalPile, 0},
    }};
    const auto alert = std::ranges::find(alerts, ScoreType, &Alert::type);
    if (alert == alerts.end() || bJokBo_2_State_[toInt(alert->flag)]) return;
    // Hide_PopUpEffect_2_Jokbo reads this flag too, to tell whether there is a warning to hide.
    bJokBo_2_State_[toInt(alert->flag)] = true;
    // The word's node may be absent, but if it is there it must carry a label.
    if (const Ref<Node> word = alert->view->node().find("Label_Word_"))
        word->get<ui::Label>()->setText(tr("GS_FX_BISANG", setName(alert->key)));
    alert->view->Show(PopUp_Effect_Jokbo_GS::ONE_SHORT, pileAt(bMy, alert->pile), bMy, alert->shift,
                      bMy ? kAlertAbove : kAlertBelow);
    // Room for exactly the four warnings less this one. The copy does not check bounds, so another
    // row in the table needs another place here.
    std::array<Jokbo, 3> others;
    std::ranges::copy(alerts | std::views::transform(&Alert::view) |
                          std::views::filter([&](const Jokbo& view) { return view != alert->view; }),
                      others.begin());
    standApart(*alert->view, others);
    PlaySoundManager_GS::Instance().GS_BISANG();
}

namespace {

// Where a warning stands: its pill grows with its words, and the words may have changed since its last frame.
engine::Rect pillBox(const PopUp_Effect_Jokbo_GS& alert) {
    const Vec2 at = Vec2(alert.node().position());
    const Ref<Node> art = alert.node().find("Art");
    const Ref<ui::Sprite> pill = art && !art->children().empty() ? art->children().front()->get<ui::Sprite>() : nullptr;
    if (!pill) return engine::Rect::centred(Vec2(0), at);
    Vec2 size = pill->size();
    // The larger of the two is taken for width and height separately. A pill of 80 by 40 round
    // words of 100 by 24 needs 132 by 32, and so counts as 132 by 40.
    if (const Ref<ui::Label> word = pill->node().getInChildren<ui::Label>())
        size = glm::max(size, word->textSize() + kPillPadding);
    const Node& placed = pill->node();
    // Popup, art and pill each add their own offset; the pill's scale applies to its size alone.
    return engine::Rect::centred(size * Vec2(placed.scale()), at + Vec2(art->position()) + Vec2(placed.position()));
}

}  // namespace

// Both ribbon sets, or the birds beside them, can be one card short at once, and their warnings would lie over each
// other above the piles: a warning shown while others are steps left of them, towards the lower piles, until it
// stands clear of every one.
void Panel_PopupEffect_Manager_GS::standApart(PopUp_Effect_Jokbo_GS& alert, std::span<const Jokbo> others) const {
    // Room for both neighbours' pulse, which swells each by a twentieth.
    constexpr float kGap = 16;
    // One round for each neighbour is enough: every move goes left, so a warning once passed does
    // not block again.
    for (size_t step = 0; step < others.size(); ++step) {
        const engine::Rect mine = pillBox(alert);
        const auto blocking = std::ranges::find_if(others, [&](const Jokbo& other) {
            return other && other->isShow() && !pillBox(*other).intersection(mine).empty();
        });
        if (blocking == others.end()) return;
        // With their left edge at 300 and my right edge at 340, the shift is 300 - 340 - 16 = -56,
        // which leaves my right edge at 284, a gap short of theirs.
        const float shift = pillBox(**blocking).min.x - mine.max.x - kGap;
        alert.node().setPosition(alert.node().position() + Vec3(shift, 0, 0));
    }
}

// Acts only on a warning that has been shown. The flag stays set, and that is what keeps the
// warning from coming back before Hide() clears it.
void Panel_PopupEffect_Manager_GS::Hide_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE ScoreType) {
    using enum GOSTOP_SCORE_TYPE;
    const auto hide = [this](JokboIndex index, const Jokbo& view) {
        if (bJokBo_2_State_[toInt(index)]) view->Hide();
    };
    if (ScoreType == CHUNGDAN) hide(JokboIndex::CHUNGDAN, PopUp_Effect_2_Chungdan_GS_);
    if (ScoreType == HONGDAN) hide(JokboIndex::HONGDAN, PopUp_Effect_2_Hongdan_GS_);
    if (ScoreType == CHODAN) hide(JokboIndex::CHODAN, PopUp_Effect_2_Chodan_GS_);
    if (ScoreType == GODORI) hide(JokboIndex::GODORI, PopUp_Effect_2_Godori_GS_);
}

// The count is not checked: a count that the art lacks draws nothing.
void Panel_PopupEffect_Manager_GS::Show_Effect_PeeCount(int Count, bool bMy) {
    // Sets the scale outright on each call, so it does not grow from one showing to the next.
    PopUp_Effect_PeeCount_GS_->node().setScale(2);
    PopUp_Effect_PeeCount_GS_->Show_PeeCount(Count, pileAt(bMy, JunkPile), bMy);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_GoCount(uint8_t GoCount, bool bMy) {
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    // Has to come before the go's own sound is started, or it would stop that one as well.
    if (bMy) sounds.Stop_FX();
    switch (GoCount) {
        case 1: sounds.GS_1_GO(); break;
        case 2: sounds.GS_2_GO(); break;
        case 3: sounds.GS_3_GO(); break;
        case 4: sounds.GS_4_GO(); break;
        case 5: sounds.GS_5_GO(); break;
        case 6: sounds.GS_6_GO(); break;
        case 7: sounds.GS_7_GO(); break;
        // With no go or more than seven there is no call of the count, but the popup is still
        // placed and shown.
        default: break;
    }
    // The other side's third and fifth go get a further sound on top of the count's.
    if (!bMy && GoCount == 3) sounds.GS_3_GO_FX();
    if (!bMy && GoCount == 5) sounds.GS_5_GO_FX();
    PopUp_Effect_GoCount_GS_->node().setPosition(Vec3(0, bMy ? -120 : 160, 0));
    PopUp_Effect_GoCount_GS_->Show(GoCount, bMy);
}

// Uses the same popup as the FUCK turn result, so the later of the two calls decides what it shows
// and where it stands.
void Panel_PopupEffect_Manager_GS::Show_Effect_First_Fuck(int64_t Chip, std::optional<Vec2> Taget) {
    if (Taget) SetPosition(PopUp_Effect_First_Fuck_GS_->node(), *Taget);
    PlaySoundManager_GS::Instance().GS_FIRST_BBUCK();
    PopUp_Effect_First_Fuck_GS_->Show_First_Fuck(Chip);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_JaFuck(std::optional<Vec2> Taget) {
    if (Taget) SetPosition(PopUp_Effect_JaFuck_GS_->node(), *Taget);
    PlaySoundManager_GS::Instance().GS_SELF_BBUCK();
    PopUp_Effect_JaFuck_GS_->Show();
}

void Panel_PopupEffect_Manager_GS::Show_Effect_PanClear() {
    PlaySoundManager_GS::Instance().GS_CLEAR_ALL();
    PopUp_Effect_Clear_GS_->Show("Font_Clear", kEffectClearSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Stop() {
    PlaySoundManager_GS::Instance().GS_STOP();
    PopUp_Effect_Stop_GS_->Show("Font_Stop", kStopSeconds);
}

bool Panel_PopupEffect_Manager_GS::isShow_Effect_Stop() const {
    // Asks the node's own switch rather than isShow(), so the answer turns false when the node is
    // switched off, by whatever means.
    return PopUp_Effect_Stop_GS_->node().activeSelf();
}

// Only heard: the camera's shake shows it.
void Panel_PopupEffect_Manager_GS::Show_Effect_Bomb(std::optional<Vec2> /*Taget*/, int BombCount) {
    // Two gives one sound and three or more the other; a count below two is silent.
    if (BombCount == 2) PlaySoundManager_GS::Instance().GS_2_BOMB();
    if (BombCount > 2) PlaySoundManager_GS::Instance().GS_3_BOMB();
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Looser(uint8_t GoCount) {
    // The picture is exchanged before the popup is shown: a count up to 4 takes the first one, 5
    // and above the second.
    view_.setSprite("PopUp_Effect_Looser_GS_/Sprite_Looser_", GoCount < 5 ? "Font_3GO_Looser" : "Font_5GO_Looser");
    PopUp_Effect_Looser_GS_->Show(GoCount);
}

void Panel_PopupEffect_Manager_GS::Hide_Effect_Looser() {
    PopUp_Effect_Looser_GS_->Hide();
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Made() {
    Effect_Made_->Show();
}

void Effect_Up_Line_GS::awake() {
    // May be null when the node has no animator; Show then just switches the node on and off
    // again.
    Animator_ = node().get<engine::Animator>();
}

void Effect_Up_Line_GS::Show() {
    // Drops the hide still waiting from an earlier Show. Otherwise a line shown again after 0.5
    // seconds would vanish 0.35 seconds later, at the first one's time.
    cancelDelayedCalls();
    node().setActive(true);
    if (Animator_) {
        Animator_->setEnabled(true);
        Animator_->play("Effect_Made");
    }
    after(kMadeSeconds, [this] { Hide(); });
}

void Effect_Up_Line_GS::Hide() {
    // The delayed hide is not cancelled here: if it fires after an early Hide it finds the node
    // off and does nothing, and a new Show cancels it anyway.
    if (node().activeSelf()) node().setActive(false);
}

// The result

namespace {

// The colours of a detail row: this one when its value is not zero, the grey below when it is.
constexpr Color kCounted{33 / 255.0f, 174 / 255.0f, 1, 1};
constexpr Color kUncounted{163 / 255.0f, 163 / 255.0f, 163 / 255.0f, 1};

std::string pointsText(const SC_GOSTOP_GAME_RESULT& record) {
    // A record's factor of 0 is read as 1, so a score of 7 still totals 7 and not 0; with a factor
    // of 4 it totals 28.
    const int factor = record.Multiply_ == 0 ? 1 : record.Multiply_;
    // The product of any score and factor that a record holds fits in 64 bits.
    return tr(STRING_NUMBER::GS_SCORE_TOTAL, record.TotalScore_, factor, int64_t{record.TotalScore_} * factor);
}

}  // namespace

void Panel_GameResult_Detail_GS::awake() {
    // Wraps the node without loading anything, since the detail panel is part of the result's
    // layout.
    view_ = ui::Layout(node());
}

void Panel_GameResult_Detail_GS::Show(const SC_GOSTOP_GAME_RESULT& record) {
    // Fills one row and colours its value and caption alike. A value of zero shows the unit alone
    // in grey; any other value stands before the unit. Both labels must be in the layout, as they
    // are used without a check.
    const auto row = [this](std::string_view kind, int index, int value, STRING_NUMBER unit) {
        const std::string label = fmt::format("Label_{}_{}", kind, index);
        view_.setText(label, value != 0 ? fmt::format("{}{}", value, tr(unit)) : tr(unit));
        const Color colour = value != 0 ? kCounted : kUncounted;
        view_.find<ui::Label>(label)->setColor(colour);
        view_.find<ui::Label>(fmt::format("Caption_{}_{}", kind, index))->setColor(colour);
    };
    // Rows 0 to 8 show entries 1 to 9: entry 0 of each list is skipped, so both lists need at
    // least ten entries. The label with index 9 is no row but the total below.
    for (int index = 0; index < 9; ++index) {
        row("Score", index, record.ScoreList_[index + 1], STRING_NUMBER::GS_WORD_SCORE);
        row("Multiply", index, record.Multiply_List_[index + 1], STRING_NUMBER::GS_WORD_MULTIPLY);
    }
    view_.setText("Label_Score_9", pointsText(record));
    node().setActive(true);
}

// Loads the result's layout, joins the buttons to their handlers and leaves the panel off until
// Show. The two confirm buttons share one handler, so a drawn game closes the same way as any
// other.
void Panel_GameResult_GS::awake() {
    view_ = ui::Layout::load(node(), "gostop/result");
    Panel_GameResult_Detail_GS_ = view_.node("Panel_GameResult_Detail_GS_").add<Panel_GameResult_Detail_GS>();
    CharacterAnimaion_GS_ = view_.node("CharacterAnimaion_GS_").add<CharacterAnimaion_GS>();
    view_.onClick("BTN_Exit", this, &Panel_GameResult_GS::OnBTN_Exit);
    view_.onClick("BTN_Confirm", this, &Panel_GameResult_GS::OnBTN_Confirm);
    view_.onClick("BTN_Confirm_Tie", this, &Panel_GameResult_GS::OnBTN_Confirm);
    view_.onClick("BTN_Detail", this, &Panel_GameResult_GS::OnBTN_Detail);
    view_.onClick("BTN_SuperDeal", this, &Panel_GameResult_GS::OnBTN_SuperDeal);
    node().setActive(false);
}

// First undoes what an earlier result may have left (background, win and lose art, particles,
// detail, title), then fills in the labels by the kind of result. A label that a kind does not
// write keeps its earlier text.
void Panel_GameResult_GS::Show(const SC_GOSTOP_GAME_RESULT& record, int MySeatIndex, std::string_view Name) {
    isShow = true;
    // A Hide from less than 0.3 seconds ago still has its switch-off waiting, which would take
    // this new result away. Late particles and the all-in sound of the last game are dropped with
    // it.
    cancelDelayedCalls();
    node().setActive(true);
    view_.node("BG_").setActive(true);
    view_.node("BG_Tie_").setActive(false);
    node().setAlpha(0);
    engine::tweenAlpha(node(), 1, 0.3f);
    view_.node("Win_").setActive(false);
    view_.node("Lose_").setActive(false);
    view_.find<Particles>("WinParticle_")->stop();
    Panel_GameResult_Detail_GS_->Hide();
    // Keeps a copy for the detail button, which can be pressed long after this call has returned.
    SC_GOSTOP_GAME_RESULT_ = record;
    view_.setText("Label_Exit_", tr(STRING_NUMBER::GS_WORD_GAME_OUT));
    view_.setText("Label_Confirm_", tr("WORD_CONFIRM"));
    view_.setText("Label_Detail_", tr(STRING_NUMBER::GS_WORD_DETAIL_VIEW));
    view_.setText("Label_SuperDeal_", tr(STRING_NUMBER::GS_WORD_SUPERDEAL));
    view_.node("BTN_SuperDeal").setActive(false);
    view_.setText("Label_Title_", "");
    switch (record.GameResult_) {
        case GOSTOP_GAME_RESULT::NORMAL:
        case GOSTOP_GAME_RESULT::FUCK3_WIN:
            view_.setText("Label_Name_", Name);
            view_.node("BTN_Detail").setActive(true);
            // When neither seat won chips there is nothing to call a win or a loss: the three
            // labels are emptied and WinLose is not run. The break leaves the switch, so the
            // all-in check at the end still applies.
            if (record.WinChip_[0] == 0 && record.WinChip_[1] == 0) {
                for (const char* label : {"Label_Chip_", "Label_Score_", "Label_AccumRate_"}) view_.setText(label, "");
                break;
            }
            fillWinLose(record, MySeatIndex, true);
            break;
        case GOSTOP_GAME_RESULT::NAGARI:
            view_.node("BG_").setActive(false);
            view_.node("BG_Tie_").setActive(true);
            CharacterAnimaion_GS_->Show(GS_CHARACTER_ANI_TYPE::Char_SSADA);
            break;
        case GOSTOP_GAME_RESULT::CHONGTONG_WIN:
            view_.setText("Label_Name_", Name);
            view_.node("BTN_Detail").setActive(false);
            // Without points, as the score label gets the chongtong word instead.
            fillWinLose(record, MySeatIndex, false);
            view_.setText("Label_Score_", tr(STRING_NUMBER::GS_WORD_CHONGTONG));
            break;
        case GOSTOP_GAME_RESULT::CHONGTONG_NAGARI:
            view_.setText("Label_Name_", Name);
            view_.node("BTN_Detail").setActive(false);
            view_.setText("Label_Chip_", "0");
            view_.setText("Label_Score_", tr(STRING_NUMBER::GS_WORD_CHONGTONG));
            view_.setText("Label_AccumRate_", "");
            break;
    }
    // Sounds three seconds later if either seat's chips are exactly 0. Hide or another Show before
    // then cancels it.
    if (record.CurChip_[0] == 0 || record.CurChip_[1] == 0) after(3, [this] { AllIn(); });
}

void Panel_GameResult_GS::fillWinLose(const SC_GOSTOP_GAME_RESULT& record, int MySeatIndex, bool withPoints) {
    const bool won = record.WinnerIndex_ == MySeatIndex;
    WinLose(won);
    // A seat other than 0 or 1 gets 0 chips rather than reading outside the pair. A loss is held
    // as a negative number and turned round for display, so -500 is written as a minus before the
    // text for 500; the saturating subtraction covers the lowest 64-bit value, which has no
    // positive counterpart.
    const int64_t chips = MySeatIndex == 0 || MySeatIndex == 1 ? record.WinChip_[MySeatIndex] : 0;
    // In the table's one wording of money, as its seats and popups write it in the edition
    view_.setText("Label_Chip_",
                  won ? fmt::format("+{}", shopUnits(chips)) : fmt::format("-{}", shopUnits(saturatingSub(0, chips))));
    view_.find<ui::Label>("Label_Chip_")->setColor(ui::color(won ? "gold" : "banker"));
    view_.setText("Label_Title_", tr(won ? "GS_RESULT_WIN" : "GS_RESULT_LOSE"));
    if (withPoints) view_.setText("Label_Score_", pointsText(record));
    view_.setText("Label_AccumRate_", tr(STRING_NUMBER::GS_ACCUMRATE, record.AccumRate_ / 100));
}

void Panel_GameResult_GS::WinLose(bool bWin) {
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    view_.node("Win_").setActive(bWin);
    view_.node("Lose_").setActive(!bWin);
    // The table's character is not created by this panel and may be absent; the art and the sounds
    // do not depend on it.
    if (Panel_Character_GS_)
        Panel_Character_GS_->Show(bWin ? GS_CHARACTER_ANI_TYPE::Char_WIN : GS_CHARACTER_ANI_TYPE::Char_Defeat);
    if (bWin) {
        sounds.GS_VICTORY_FANFARE();
        // Held back half a second as a delayed call, so closing the window before then also keeps
        // the particles from starting.
        after(0.5, [this] { WinParticle(); });
    } else {
        sounds.GS_DEFEAT();
        sounds.GS_DEFEAT_FX();
        view_.find<Particles>("WinParticle_")->stop();
    }
}

void Panel_GameResult_GS::WinParticle() {
    view_.find<Particles>("WinParticle_")->play();
}

void Panel_GameResult_GS::AllIn() {
    PlaySoundManager_GS::Instance().GS_ALL_IN();
}

// Fades out over 0.3 seconds and switches the node off only afterwards. The buttons go dead at
// once through isShow, so a second press during the fade does not run the callbacks again.
void Panel_GameResult_GS::Hide() {
    if (!node().activeSelf()) return;
    isShow = false;
    // Must come before the new delayed call below, which it would otherwise cancel, leaving an
    // invisible panel switched on.
    cancelDelayedCalls();
    node().setAlpha(1);
    engine::tweenAlpha(node(), 0, 0.3f);
    after(0.3, [this] { node().setActive(false); });
}

// Closes the window first, then reports the close and after it the wish to leave. Either callback
// may be unset; calling an empty std::function would throw, hence the tests.
void Panel_GameResult_GS::OnBTN_Exit() {
    if (!isShow) return;
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    if (onClose) onClose();
    if (onExit) onExit();
}

void Panel_GameResult_GS::OnBTN_Confirm() {
    if (!isShow) return;
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    if (onClose) onClose();
}

void Panel_GameResult_GS::OnBTN_Detail() {
    // Without a stored record there is nothing to detail, so the press is ignored without even a
    // click.
    if (!isShow || !SC_GOSTOP_GAME_RESULT_) return;
    playSound(SOUND_NUMBER::CLICK);
    // The same button opens and closes the detail; opening fills it anew from the stored record.
    if (Panel_GameResult_Detail_GS_->node().activeSelf()) {
        Panel_GameResult_Detail_GS_->Hide();
    } else {
        Panel_GameResult_Detail_GS_->Show(*SC_GOSTOP_GAME_RESULT_);
    }
}

void Panel_GameResult_GS::OnBTN_SuperDeal() {
    if (isShow) playSound(SOUND_NUMBER::CLICK);
}

}  // namespace zelk
