#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "foundation/window.h"
#include "profile/panel_hall_of_frame.h"
#include "profile/protocol/hall_of_fame_records.h"

namespace zelk {

namespace ui {
class Label;
class Layout;
class ScrollView;
class Sprite;
class Grid;
}  // namespace ui
class QvDownLoadTexture;

// A winner's card on the stage. It fades in and its content rises into place, a little after the card before it.
class HallOfFrameListItem_NEW : public Component {
public:
    // How far below its place the content begins, and how far it rises a frame.
    static constexpr float DIS_MOVE_Y = 500;
    static constexpr float SPEED_MOVE = 15;
    // The cards' backgrounds, taken in turn.
    static constexpr std::array<std::string_view, 4> RTexs{"hof_card_0", "hof_card_1", "hof_card_2", "hof_card_3"};

    void bind(const ui::Layout& card);
    void Set(const HOF_WINNER_DATA& winner, int tMyIndex);
    void OnBTN_Show_RewardDetail();

    const std::optional<HOF_WINNER_DATA>& winner() const { return HOF_WINNER_DATA_; }

private:
    Routine EM_FadeIn();
    Routine EM_Rise();

    int MyIndex = 0;
    Vec3 TragetPos{0};
    Ref<Node> TR_Child;
    Ref<ui::Sprite> uITexture_Bg, SP_UserPhoto_, Sprite_Trophy_;
    Ref<ui::Label> Label_Name_, Label_Trophy_Type_, Label_Trophy_Explain_, Label_Word_ShowReward;
    // The name of the game on a game's trophy.
    Ref<ui::Label> Label_Trophy_Game_;
    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    std::optional<HOF_WINNER_DATA> HOF_WINNER_DATA_;
};

// What one winner won, over the stage.
class Panel_HOF_RewardDetail : public Component {
public:
    void bind(const ui::Layout& view);
    // The card's photo is shown again, not fetched again.
    void Show(const HOF_WINNER_DATA& winner, const QvDownLoadTexture& picture);
    void Hide();

private:
    Ref<ui::Label> Label_RewardDetail_UserName_, Label_Title_RewardDetail, Label_Desc_RewardDetail;
    Ref<ui::Label> LB_RewardDetail_Chip, LB_RewardDetail_Gem, LB_RewardDetail_Token;
    Ref<ui::Sprite> SP_UserPhoto_;
    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    Ref<Node> TS_RewardDetailBg;
};

// The hall of fame's stage, from the lobby's board: the period's winners on cards in a row, under swinging pennants,
// with music of its own, paged by period.
class Panel_HallOfFrame_NEW : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_HallOfFrame_NEW_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_HallOfFrame_NEW();

    void Show();
    void Hide() override;
    void Refresh();
    void OnBTN_Close();
    void OnBTN_Left();
    void OnBTN_Right();
    void OnSetWhere() { periods_.OnSetWhere(); }
    void OnDragFinished();
    void ShakeFlags();
    void ShowRewardDetail(const HOF_WINNER_DATA& winner, const QvDownLoadTexture& picture);

    int shownPeriod() const { return periods_.Where_; }

private:
    void bind(const ui::Layout& view) override;
    void onClosed() override;

    HallOfFamePeriods periods_;
    Ref<ui::ScrollView> ScrollView;
    Ref<ui::Grid> Grid;
    Ref<Node> TR_Item_Clone;
    Ref<Panel_HOF_RewardDetail> Panel_HOF_RewardDetail_;
};

}  // namespace zelk
