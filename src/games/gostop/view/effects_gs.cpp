// What a play sets off on the table, and the result of a game.

#include "games/gostop/view/effects_gs.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/gfx/particles.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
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

constexpr double kWordSeconds = 2.5;
constexpr double kClearSeconds = 1.5;
constexpr double kGoSeconds = 1.5;
constexpr double kJokboSeconds = 3;
constexpr double kMadeSeconds = 0.85;
constexpr float kAboveCard = 125;
constexpr float kPopFrom = 0.4f;
constexpr float kPopSeconds = 0.25f;
constexpr Vec2 kCaptionShift{40, 40};
constexpr Vec2 kBrightShift{140, 40};
constexpr Vec2 kPeeShift{280, 40};
constexpr float kAlertAbove = 60;
constexpr float kAlertBelow = 50;

// The three-bright caption stands for both of its kinds, the rain's and the plain.
struct Caption {
    std::string_view view;
    std::string_view key;
};

constexpr std::array<std::string_view, 4> kBrightViews{"PopUp_Effect_Bi_Kwang_GS_", "PopUp_Effect_3_Kwang_GS_",
                                                       "PopUp_Effect_4_Kwang_GS_", "PopUp_Effect_5_Kwang_GS_"};

// A ribbon set's or godori's caption, its warning one card short, the warning's flag and how far right it stands.
struct RibbonSet {
    GOSTOP_SCORE_TYPE type;
    JokboIndex flag;
    std::string_view caption;
    std::string_view alert;
    std::string_view key;
    float shift;
    Panel_PopupEffect_Manager_GS::Pile pile;
};

constexpr std::array kRibbonSets{
    RibbonSet{GOSTOP_SCORE_TYPE::CHUNGDAN, JokboIndex::CHUNGDAN, "PopUp_Effect_Chungdan_GS_",
              "PopUp_Effect_2_Chungdan_GS_", "GS_FX_CHUNGDAN", 50, Panel_PopupEffect_Manager_GS::RibbonPile},
    RibbonSet{GOSTOP_SCORE_TYPE::HONGDAN, JokboIndex::HONGDAN, "PopUp_Effect_Hongdan_GS_", "PopUp_Effect_2_Hongdan_GS_",
              "GS_FX_HONGDAN", 100, Panel_PopupEffect_Manager_GS::RibbonPile},
    RibbonSet{GOSTOP_SCORE_TYPE::CHODAN, JokboIndex::CHODAN, "PopUp_Effect_Chodan_GS_", "PopUp_Effect_2_Chodan_GS_",
              "GS_FX_CHODAN", 0, Panel_PopupEffect_Manager_GS::RibbonPile},
    RibbonSet{GOSTOP_SCORE_TYPE::GODORI, JokboIndex::GODORI, "PopUp_Effect_Godori_GS_", "PopUp_Effect_2_Godori_GS_",
              "GS_FX_GODORI", 0, Panel_PopupEffect_Manager_GS::AnimalPile},
};

const RibbonSet* ribbonSet(GOSTOP_SCORE_TYPE type) {
    const auto found = std::ranges::find(kRibbonSets, type, &RibbonSet::type);
    return found == kRibbonSets.end() ? nullptr : &*found;
}

// A set's name without its exclamation, for the warning "홍단 2/3".
std::string setName(std::string_view key) {
    std::string name = tr(std::string(key));
    if (!name.empty() && name.back() == '!') name.pop_back();
    return name;
}

constexpr std::array<std::string_view, 8> kEffectViews{
    "PopUp_Effect_Looser_GS_", "PopUp_Effect_GoCount_GS_", "PopUp_Effect_First_Fuck_GS_", "PopUp_Effect_Clear_GS_",
    "PopUp_Effect_Jjok_GS_",   "PopUp_Effect_DdaDdak_GS_", "PopUp_Effect_Stop_GS_",       "PopUp_Effect_JaFuck_GS_"};

}  // namespace

void Panel_PopupEffect_Manager_GS::awake() {
    view_ = ui::Layout::load(node(), "gostop/effects");
    Effect_Made_ = view_.node("Effect_Made_").add<Effect_Up_Line_GS>();
    Hide();
}

void Panel_PopupEffect_Manager_GS::Init() {
    node().setActive(true);
    Hide();
}

void Panel_PopupEffect_Manager_GS::Hide() {
    cancelDelayedCalls();
    for (const std::string_view name : kEffectViews) hideEffect(name);
    for (const std::string_view name : kBrightViews) hideEffect(name);
    for (const RibbonSet& set : kRibbonSets) {
        hideEffect(set.caption);
        hideEffect(set.alert);
    }
    hideEffect("PopUp_Effect_PeeCount_GS_");
    Effect_Made_->Hide();
    bJokBo_State_ = {};
    bJokBo_2_State_ = {};
}

void Panel_PopupEffect_Manager_GS::hideEffect(std::string_view name) {
    Node& effect = view_.node(name);
    effect.setActive(false);
    effect.setScale(1);
}

void Panel_PopupEffect_Manager_GS::caption(std::string_view name, std::string text) {
    const std::string label = fmt::format("{}/Label_Caption_", name);
    if (!view_.has(label)) return;
    view_.setText(label, readsKorean() ? std::string() : std::move(text));
}

void Panel_PopupEffect_Manager_GS::pop(std::string_view name, std::optional<Vec2> at, double seconds) {
    Node& effect = view_.node(name);
    effect.setActive(true);
    if (at) effect.setPosition(Vec3(*at, 0));
    effect.setScale(kPopFrom);
    engine::tweenScale(effect, Vec3(1), kPopSeconds, Ease::Back);
    const Ref<Node> shown = effect;
    after(seconds, [shown] {
        shown->setActive(false);
        shown->setScale(1);
    });
}

void Panel_PopupEffect_Manager_GS::Show_PopUpEffect_TurnResult(GOSTOP_TURN_RESULT TurnResult, uint8_t Count,
                                                               std::optional<Vec2> Taget) {
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    const std::optional<Vec2> at = Taget ? std::optional(*Taget + Vec2(0, kAboveCard)) : std::nullopt;
    switch (TurnResult) {
        case GOSTOP_TURN_RESULT::JJOK:
            sounds.GS_JJOCK();
            caption("PopUp_Effect_Jjok_GS_", tr("GS_FX_JJOK"));
            pop("PopUp_Effect_Jjok_GS_", at, kWordSeconds);
            break;
        case GOSTOP_TURN_RESULT::DDA_DDAK:
            sounds.GS_DDADACK();
            caption("PopUp_Effect_DdaDdak_GS_", tr("GS_FX_DDADAK"));
            pop("PopUp_Effect_DdaDdak_GS_", at, kWordSeconds);
            break;
        case GOSTOP_TURN_RESULT::FUCK:
            if (Count == 3) sounds.GS_THIRD_BBUCK();
            if (Count == 2) sounds.GS_SECOND_BBUCK();
            if (Count == 1) sounds.GS_BBUCK();
            view_.setSprite("PopUp_Effect_First_Fuck_GS_/Sprite_Fuck_",
                            Count == 1 ? std::string("Icon_BBung") : ui::format("Icon_{0}_BBung", Count));
            view_.node("PopUp_Effect_First_Fuck_GS_/Money_").setActive(false);
            caption("PopUp_Effect_First_Fuck_GS_", Count <= 1 ? tr("GS_FX_BBUCK") : tr("GS_FX_BBUCK_N", Count));
            pop("PopUp_Effect_First_Fuck_GS_", at, kWordSeconds);
            break;
        default: break;
    }
}

bool Panel_PopupEffect_Manager_GS::Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t Count, bool bMy) {
    const auto flag = [this](JokboIndex index) -> bool& { return bJokBo_State_[toInt(index)]; };
    if (ScoreType == GOSTOP_SCORE_TYPE::KWANG) {
        if (Count < 2 || Count > 5) return false;
        const JokboIndex index = Count <= 3   ? JokboIndex::KWANG_3
                                 : Count == 4 ? JokboIndex::KWANG_4
                                              : JokboIndex::KWANG_5;
        if (flag(index)) return false;
        flag(index) = true;
        // A larger count of brights takes the place of the smaller ones.
        for (int shown = 0; shown < static_cast<int>(kBrightViews.size()); ++shown) hideEffect(kBrightViews[shown]);
        const int view = Count == 2 ? 0 : Count - 2;
        constexpr std::array<std::string_view, 4> kKeys{"GS_FX_BI_3KWANG", "GS_FX_3KWANG", "GS_FX_4KWANG",
                                                        "GS_FX_5KWANG"};
        caption(kBrightViews[view], tr(std::string(kKeys[view])));
        const Vec2 shift(kBrightShift.x, bMy ? kBrightShift.y : -kBrightShift.y);
        pop(kBrightViews[view], pileAt(bMy, BrightPile) + shift, kJokboSeconds);
        return true;
    }
    const RibbonSet* set = ribbonSet(ScoreType);
    if (!set || flag(set->flag)) return false;
    flag(set->flag) = true;
    caption(set->caption, tr(std::string(set->key)));
    const Vec2 shift(kCaptionShift.x, bMy ? kCaptionShift.y : -kCaptionShift.y);
    pop(set->caption, pileAt(bMy, set->pile) + shift, kJokboSeconds);
    hideEffect(set->alert);
    return true;
}

void Panel_PopupEffect_Manager_GS::Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t /*Count*/, bool bMy) {
    const RibbonSet* set = ribbonSet(ScoreType);
    if (!set || bJokBo_2_State_[toInt(set->flag)]) return;
    bJokBo_2_State_[toInt(set->flag)] = true;
    view_.setText(fmt::format("{}/Label_Word_", set->alert), tr("GS_FX_BISANG", setName(set->key)));
    Node& alert = view_.node(set->alert);
    alert.setActive(true);
    alert.setPosition(Vec3(pileAt(bMy, set->pile) + Vec2(set->shift, bMy ? kAlertAbove : -kAlertBelow), 0));
    PlaySoundManager_GS::Instance().GS_BISANG();
}

void Panel_PopupEffect_Manager_GS::Hide_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE ScoreType) {
    const RibbonSet* set = ribbonSet(ScoreType);
    if (set && bJokBo_2_State_[toInt(set->flag)]) hideEffect(set->alert);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_PeeCount(int Count, bool bMy) {
    // The count is not checked: a count that the art lacks draws nothing.
    Node& effect = view_.node("PopUp_Effect_PeeCount_GS_");
    view_.setSprite("PopUp_Effect_PeeCount_GS_/Sprite_PeeCount_", ui::format("Font_{0}_Get", Count));
    effect.setActive(true);
    effect.setScale(2);
    effect.setPosition(Vec3(pileAt(bMy, JunkPile) + Vec2(kPeeShift.x, bMy ? kPeeShift.y : -kPeeShift.y), 0));
    engine::tweenScale(effect, Vec3(1), kPopSeconds, Ease::Out);
    const Ref<Node> shown = effect;
    after(kJokboSeconds, [shown] { shown->setActive(false); });
}

void Panel_PopupEffect_Manager_GS::Show_Effect_GoCount(uint8_t GoCount, bool bMy) {
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    if (bMy) sounds.Stop_FX();
    switch (GoCount) {
        case 1: sounds.GS_1_GO(); break;
        case 2: sounds.GS_2_GO(); break;
        case 3: sounds.GS_3_GO(); break;
        case 4: sounds.GS_4_GO(); break;
        case 5: sounds.GS_5_GO(); break;
        case 6: sounds.GS_6_GO(); break;
        case 7: sounds.GS_7_GO(); break;
        default: break;
    }
    if (!bMy && GoCount == 3) sounds.GS_3_GO_FX();
    if (!bMy && GoCount == 5) sounds.GS_5_GO_FX();
    view_.setSprite("PopUp_Effect_GoCount_GS_/UISprite_GoCount_", ui::format("Icon_GO_Number_0{0}", GoCount));
    pop("PopUp_Effect_GoCount_GS_", Vec2(0, bMy ? -120 : 160), kGoSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_First_Fuck(int64_t Chip, std::optional<Vec2> Taget) {
    PlaySoundManager_GS::Instance().GS_FIRST_BBUCK();
    view_.setSprite("PopUp_Effect_First_Fuck_GS_/Sprite_Fuck_", "Icon_First_BBung");
    view_.node("PopUp_Effect_First_Fuck_GS_/Money_").setActive(true);
    view_.setText("PopUp_Effect_First_Fuck_GS_/Label_Money_",
                  Chip > 0 ? fmt::format("+{}", shopUnits(Chip)) : fmt::format("-{}", shopUnits(-Chip)));
    caption("PopUp_Effect_First_Fuck_GS_", tr("GS_FX_FIRST_BBUCK"));
    pop("PopUp_Effect_First_Fuck_GS_", Taget ? std::optional(*Taget + Vec2(0, kAboveCard)) : std::nullopt,
        kWordSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_JaFuck(std::optional<Vec2> Taget) {
    PlaySoundManager_GS::Instance().GS_SELF_BBUCK();
    caption("PopUp_Effect_JaFuck_GS_", tr("GS_FX_SELF_BBUCK"));
    pop("PopUp_Effect_JaFuck_GS_", Taget ? std::optional(*Taget + Vec2(0, kAboveCard)) : std::nullopt, kWordSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_PanClear() {
    PlaySoundManager_GS::Instance().GS_CLEAR_ALL();
    caption("PopUp_Effect_Clear_GS_", tr("GS_FX_CLEAR"));
    pop("PopUp_Effect_Clear_GS_", Vec2(0, 20), kClearSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Stop() {
    PlaySoundManager_GS::Instance().GS_STOP();
    caption("PopUp_Effect_Stop_GS_", tr("GS_FX_STOP"));
    pop("PopUp_Effect_Stop_GS_", Vec2(0, 20), kWordSeconds);
}

bool Panel_PopupEffect_Manager_GS::isShow_Effect_Stop() const {
    return view_.node("PopUp_Effect_Stop_GS_").activeSelf();
}

// Only heard: the camera's shake shows it.
void Panel_PopupEffect_Manager_GS::Show_Effect_Bomb(std::optional<Vec2> /*Taget*/, int BombCount) {
    if (BombCount == 2) PlaySoundManager_GS::Instance().GS_2_BOMB();
    if (BombCount > 2) PlaySoundManager_GS::Instance().GS_3_BOMB();
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Looser(uint8_t GoCount) {
    view_.setSprite("PopUp_Effect_Looser_GS_/Sprite_Looser_", GoCount < 5 ? "Font_3GO_Looser" : "Font_5GO_Looser");
    caption("PopUp_Effect_Looser_GS_", tr(GoCount < 5 ? "GS_FX_LOOSER_3" : "GS_FX_LOOSER_5"));
    view_.node("PopUp_Effect_Looser_GS_").setActive(true);
}

void Panel_PopupEffect_Manager_GS::Hide_Effect_Looser() {
    hideEffect("PopUp_Effect_Looser_GS_");
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Made() {
    Effect_Made_->Show();
}

void Effect_Up_Line_GS::Show() {
    cancelDelayedCalls();
    node().setActive(true);
    node().setAlpha(1);
    node().setScale(0.6f);
    engine::tweenScale(node(), Vec3(1.2f), static_cast<float>(kMadeSeconds), Ease::Out);
    engine::tweenAlpha(node(), 0, static_cast<float>(kMadeSeconds), Ease::In);
    after(kMadeSeconds, [this] { Hide(); });
}

void Effect_Up_Line_GS::Hide() {
    if (node().activeSelf()) node().setActive(false);
}

// The result

namespace {

constexpr Color kCounted{33 / 255.0f, 174 / 255.0f, 1, 1};
constexpr Color kUncounted{163 / 255.0f, 163 / 255.0f, 163 / 255.0f, 1};

std::string pointsText(const SC_GOSTOP_GAME_RESULT& record) {
    const int factor = record.Multiply_ == 0 ? 1 : record.Multiply_;
    return tr(STRING_NUMBER::GS_SCORE_TOTAL, record.TotalScore_, factor, record.TotalScore_ * factor);
}

}  // namespace

void Panel_GameResult_Detail_GS::awake() {
    view_ = ui::Layout(node());
}

void Panel_GameResult_Detail_GS::Show(const SC_GOSTOP_GAME_RESULT& record) {
    const auto row = [this](std::string_view kind, int index, int value, STRING_NUMBER unit) {
        const std::string label = fmt::format("Label_{}_{}", kind, index);
        view_.setText(label, value != 0 ? fmt::format("{}{}", value, tr(unit)) : tr(unit));
        const Color colour = value != 0 ? kCounted : kUncounted;
        view_.find<ui::Label>(label)->setColor(colour);
        view_.find<ui::Label>(fmt::format("Caption_{}_{}", kind, index))->setColor(colour);
    };
    for (int index = 0; index < 9; ++index) {
        row("Score", index, record.ScoreList_[index + 1], STRING_NUMBER::GS_WORD_SCORE);
        row("Multiply", index, record.Multiply_List_[index + 1], STRING_NUMBER::GS_WORD_MULTIPLY);
    }
    view_.setText("Label_Score_9", pointsText(record));
    node().setActive(true);
}

void Panel_GameResult_GS::awake() {
    view_ = ui::Layout::load(node(), "gostop/result");
    Panel_GameResult_Detail_GS_ = view_.node("Panel_GameResult_Detail_GS_").add<Panel_GameResult_Detail_GS>();
    view_.onClick("BTN_Exit", this, &Panel_GameResult_GS::OnBTN_Exit);
    view_.onClick("BTN_Confirm", this, &Panel_GameResult_GS::OnBTN_Confirm);
    view_.onClick("BTN_Confirm_Tie", this, &Panel_GameResult_GS::OnBTN_Confirm);
    view_.onClick("BTN_Detail", this, &Panel_GameResult_GS::OnBTN_Detail);
    view_.onClick("BTN_SuperDeal", this, &Panel_GameResult_GS::OnBTN_SuperDeal);
    node().setActive(false);
}

void Panel_GameResult_GS::Show(const SC_GOSTOP_GAME_RESULT& record, int MySeatIndex, std::string_view Name) {
    isShow = true;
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
            if (record.WinChip_[0] == 0 && record.WinChip_[1] == 0) {
                for (const char* label : {"Label_Chip_", "Label_Score_", "Label_AccumRate_"}) view_.setText(label, "");
                break;
            }
            fillWinLose(record, MySeatIndex, true);
            break;
        case GOSTOP_GAME_RESULT::NAGARI:
            view_.node("BG_").setActive(false);
            view_.node("BG_Tie_").setActive(true);
            break;
        case GOSTOP_GAME_RESULT::CHONGTONG_WIN:
            view_.setText("Label_Name_", Name);
            view_.node("BTN_Detail").setActive(false);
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
    if (record.CurChip_[0] == 0 || record.CurChip_[1] == 0) after(3, [this] { AllIn(); });
}

void Panel_GameResult_GS::fillWinLose(const SC_GOSTOP_GAME_RESULT& record, int MySeatIndex, bool withPoints) {
    const bool won = record.WinnerIndex_ == MySeatIndex;
    WinLose(won);
    const int64_t chips = MySeatIndex == 0 || MySeatIndex == 1 ? record.WinChip_[MySeatIndex] : 0;
    view_.setText("Label_Chip_", won ? fmt::format("+{}", ConstFunctions::GetChips_Shop_KR(chips))
                                     : fmt::format("-{}", ConstFunctions::GetChips_Shop_KR(-chips)));
    view_.find<ui::Label>("Label_Chip_")->setColor(ui::color(won ? "gold" : "banker"));
    view_.setText("Label_Title_", tr(won ? "GS_RESULT_WIN" : "GS_RESULT_LOSE"));
    if (withPoints) view_.setText("Label_Score_", pointsText(record));
    view_.setText("Label_AccumRate_", tr(STRING_NUMBER::GS_ACCUMRATE, record.AccumRate_ / 100));
}

void Panel_GameResult_GS::WinLose(bool bWin) {
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    view_.node("Win_").setActive(bWin);
    view_.node("Lose_").setActive(!bWin);
    if (bWin) {
        sounds.GS_VICTORY_FANFARE();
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

void Panel_GameResult_GS::Hide() {
    if (!node().activeSelf()) return;
    isShow = false;
    cancelDelayedCalls();
    node().setAlpha(1);
    engine::tweenAlpha(node(), 0, 0.3f);
    after(0.3, [this] { node().setActive(false); });
}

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
    if (!isShow || !SC_GOSTOP_GAME_RESULT_) return;
    playSound(SOUND_NUMBER::CLICK);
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
