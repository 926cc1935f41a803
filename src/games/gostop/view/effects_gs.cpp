// What a play sets off on the table, and the result of a game.

#include "games/gostop/view/effects_gs.h"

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

namespace zelk {
namespace {

constexpr double kWordSeconds = 2.5;
constexpr double kClearSeconds = 1.5;
constexpr double kGoSeconds = 1.5;
constexpr double kJokboSeconds = 3;
constexpr float kAboveCard = 125;

// The text of a combo's announcement, and of its warning one card short.
std::string_view comboKey(GOSTOP_SCORE_TYPE type, uint8_t count) {
    switch (type) {
        case GOSTOP_SCORE_TYPE::KWANG:
            return count >= 5   ? "GS_FX_5KWANG"
                   : count == 4 ? "GS_FX_4KWANG"
                   : count == 2 ? "GS_FX_BI_3KWANG"
                                : "GS_FX_3KWANG";
        case GOSTOP_SCORE_TYPE::HONGDAN: return "GS_FX_HONGDAN";
        case GOSTOP_SCORE_TYPE::CHUNGDAN: return "GS_FX_CHUNGDAN";
        case GOSTOP_SCORE_TYPE::CHODAN: return "GS_FX_CHODAN";
        case GOSTOP_SCORE_TYPE::GODORI: return "GS_FX_GODORI";
        default: return {};
    }
}

}  // namespace

void Panel_PopupEffect_Manager_GS::awake() {
    view_ = ui::Layout::load(node(), "gostop/effects");
    Hide();
}

void Panel_PopupEffect_Manager_GS::Init() {
    Hide();
}

void Panel_PopupEffect_Manager_GS::Hide() {
    cancelDelayedCalls();
    for (const Ref<Node>& effect : node().childRefs()) effect->setActive(false);
    announced_ = {};
    warned_ = {};
    stopShown_ = false;
}

void Panel_PopupEffect_Manager_GS::word(std::string_view name, std::string text, Vec2 at, double seconds) {
    Node& effect = view_.node(name);
    effect.setActive(true);
    effect.setPosition(Vec3(at, 0));
    if (!text.empty()) view_.setText(fmt::format("{}/Label_Word_", name), text);
    effect.setScale(0.4f);
    engine::tweenScale(effect, Vec3(1), 0.25f, Ease::Back);
    const Ref<Node> shown = effect;
    after(seconds, [shown] {
        shown->setActive(false);
        shown->setScale(1);
    });
}

void Panel_PopupEffect_Manager_GS::Show_PopUpEffect_TurnResult(GOSTOP_TURN_RESULT TurnResult, uint8_t Count,
                                                               Vec2 Taget) {
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    const Vec2 at = Taget + Vec2(0, kAboveCard);
    switch (TurnResult) {
        case GOSTOP_TURN_RESULT::JJOK:
            sounds.GS_JJOCK();
            word("Effect_Word", tr("GS_FX_JJOK"), at, kWordSeconds);
            break;
        case GOSTOP_TURN_RESULT::DDA_DDAK:
            sounds.GS_DDADACK();
            word("Effect_Word", tr("GS_FX_DDADAK"), at, kWordSeconds);
            break;
        case GOSTOP_TURN_RESULT::FUCK:
            if (Count == 1) sounds.GS_BBUCK();
            if (Count == 2) sounds.GS_SECOND_BBUCK();
            if (Count == 3) sounds.GS_THIRD_BBUCK();
            view_.setSprite("Effect_Word/Sprite_Word_",
                            Count == 1 ? "Icon_BBung" : fmt::format("Icon_{}_BBung", Count));
            word("Effect_Word", Count <= 1 ? tr("GS_FX_BBUCK") : tr("GS_FX_BBUCK_N", Count), at, kWordSeconds);
            break;
        default: break;
    }
}

bool Panel_PopupEffect_Manager_GS::Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t Count, bool bMy) {
    const std::string_view key = comboKey(ScoreType, Count);
    const int slot = toInt(ScoreType);
    if (key.empty() || announced_[slot]) return false;
    announced_[slot] = true;
    word("Effect_Jokbo", tr(std::string(key)), PileAt_[bMy ? 1 : 0] + Vec2(0, bMy ? 120 : -120), kJokboSeconds);
    return true;
}

void Panel_PopupEffect_Manager_GS::Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t /*Count*/, bool bMy) {
    if (ScoreType != GOSTOP_SCORE_TYPE::CHUNGDAN && ScoreType != GOSTOP_SCORE_TYPE::HONGDAN &&
        ScoreType != GOSTOP_SCORE_TYPE::CHODAN && ScoreType != GOSTOP_SCORE_TYPE::GODORI)
        return;
    if (warned_[toInt(ScoreType)]) return;
    warned_[toInt(ScoreType)] = true;
    PlaySoundManager_GS::Instance().GS_BISANG();
    const std::string name = fmt::format("Effect_Bisang_{}", bMy ? 1 : 0);
    view_.node(name).setActive(true);
    std::string combo = tr(std::string(comboKey(ScoreType, 0)));
    if (!combo.empty() && combo.back() == '!') combo.pop_back();
    view_.setText(name + "/Label_Word_", tr("GS_FX_BISANG", combo));
}

void Panel_PopupEffect_Manager_GS::Hide_PopUpEffect_2_Jokbo() {
    view_.node("Effect_Bisang_0").setActive(false);
    view_.node("Effect_Bisang_1").setActive(false);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_PeeCount(int Count, bool bMy) {
    view_.setSprite("Effect_PeeCount/Sprite_Word_", fmt::format("Font_{}_Get", Count));
    if (Count <= 0) return;
    word("Effect_PeeCount", tr("GS_FX_PEE_GET", Count), PileAt_[bMy ? 1 : 0] + Vec2(280, bMy ? 40 : -40),
         kJokboSeconds);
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
        default: sounds.GS_7_GO(); break;
    }
    if (!bMy && GoCount == 3) sounds.GS_3_GO_FX();
    if (!bMy && GoCount == 5) sounds.GS_5_GO_FX();
    view_.setSprite("Effect_Go/Sprite_Word_", fmt::format("Icon_GO_Number_0{}", GoCount));
    word("Effect_Go", tr("GS_GO_BADGE", GoCount), Vec2(0, bMy ? -120 : 160), kGoSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_First_Fuck(int64_t Chip, Vec2 Taget) {
    PlaySoundManager_GS::Instance().GS_FIRST_BBUCK();
    const std::string money = Chip > 0 ? fmt::format("+{}", shopUnits(Chip)) : fmt::format("-{}", shopUnits(-Chip));
    word("Effect_Word", tr("GS_FX_FIRST_BBUCK", money), Taget + Vec2(0, kAboveCard), kWordSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_JaFuck(Vec2 Taget) {
    PlaySoundManager_GS::Instance().GS_SELF_BBUCK();
    word("Effect_Word", tr("GS_FX_SELF_BBUCK"), Taget + Vec2(0, kAboveCard), kWordSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_PanClear() {
    PlaySoundManager_GS::Instance().GS_CLEAR_ALL();
    view_.setSprite("Effect_Center/Sprite_Word_", "Font_Clear");
    word("Effect_Center", tr("GS_FX_CLEAR"), Vec2(0, 20), kClearSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Stop() {
    PlaySoundManager_GS::Instance().GS_STOP();
    view_.setSprite("Effect_Stop/Sprite_Word_", "Font_Stop");
    stopShown_ = true;
    word("Effect_Stop", tr("GS_FX_STOP"), Vec2(0, 20), kWordSeconds);
    after(kWordSeconds, [this] { stopShown_ = false; });
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Bomb(Vec2 Taget, int BombCount) {
    if (BombCount == 2) PlaySoundManager_GS::Instance().GS_2_BOMB();
    if (BombCount > 2) PlaySoundManager_GS::Instance().GS_3_BOMB();
    if (BombCount >= 2) word("Effect_Word", tr("GS_FX_BOMB"), Taget + Vec2(0, kAboveCard), kWordSeconds);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Looser(uint8_t GoCount) {
    view_.node("Effect_Looser").setActive(true);
    view_.setText("Effect_Looser/Label_Word_", tr(GoCount < 5 ? "GS_FX_LOOSER_3" : "GS_FX_LOOSER_5"));
}

void Panel_PopupEffect_Manager_GS::Hide_Effect_Looser() {
    view_.node("Effect_Looser").setActive(false);
}

void Panel_PopupEffect_Manager_GS::Show_Effect_Made() {
    Node& made = view_.node("Effect_Made");
    made.setActive(true);
    made.setAlpha(1);
    engine::tweenAlpha(made, 0, 1.0f, Ease::In);
    const Ref<Node> shown = made;
    after(1.0, [shown] { shown->setActive(false); });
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
