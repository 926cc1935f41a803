#pragma once

#include <array>

#include "foundation/scene_singleton.h"
#include "games/common/view/table_widgets_pk.h"
#include "games/gostop/view/player_cards_gs.h"
#include "games/gostop/view/popups_gs.h"
#include "games/gostop/view/seat_info_gs.h"
#include "games/gostop/view/table_card_gs.h"
#include "ui/layout.h"

namespace zelk {

namespace engine {
class Camera;
}
using engine::Camera;
class CameraShake;
namespace ui {
class Label;
}
class Panel_PopupEffect_Manager_GS;
class Panel_GameResult_GS;
class Panel_DealerChooseCard_GS;
class Panel_Mission_Manager_GS;
class Panel_Character_GS;

// A countdown in whole seconds, which hides itself at its end; the other tables' timer, silent. The table keeps one
// that no step of play starts.
class OpenTimer_GS : public OpenTimer_PK {
public:
    OpenTimer_GS() { ticksAloud_ = false; }
};

// The table's display over the cards: the lead marker, the counts under the piles, the bak warnings, the hints over
// the hand, the auto-play notice, and the popup and effect services.
class InGameUI_GS : public Component {
public:
    Ref<Panel_PopupManager_GS> Panel_PopupManager_GS_;
    Ref<Panel_PopupEffect_Manager_GS> Panel_PopupEffect_Manager_GS_;
    Ref<Node> Panel_HandCardSeatState_GS_;
    std::array<Ref<HandCardSeatState_GS>, HandCard_GS::kSlots> HandCardSeatState_;
    Ref<Node> Panel_AutoPlayStop_GS_;
    Ref<Node> Zelk_;
    Ref<Node> Nagaro_Bonus_X2_;
    Ref<OpenTimer_GS> OpenTimer_GS_;

    void bind(const ui::Layout& view, Node& effects);
    void Init();
    void Clear();
    void Clear_Result();
    // Onto the marker's anchor of a seat, gliding when the duration is positive; none hides it.
    void Set_Zelk(const Ref<Node>& anchor, float duration);
    // Between the two seats, while the first player is drawn for.
    void Set_Zelk_DealerChoose();
    void SetSequence(int64_t GameSeq);
    void SetTableJumMoney(int64_t Jum);
    void SetTableName(int tableNumber);
    void Nagaro_Bonus_X2(bool bShow);
    void HandCardState_Show(const HandCard_GS& hand);
    void HandCardState_Hide();
    // The counts under one side's piles, by screen position.
    void SetPileCounts(int ScreenSeatIndex, const GotCard& piles);
    void SetPeeCount(int ScreenSeatIndex, int Count);
    // The bak warnings beside the side that would pay them, from the scores by seat and both sides' piles.
    void Set_ShowBak(const std::array<int, 2>& Score, int MySeatIndex, const GotCard& own, const GotCard& other);
    void Show_Bak(GOSTOP_MULTIPLY_TYPE kind, bool bMy);
    void Hide_Bak(GOSTOP_MULTIPLY_TYPE kind, bool bMy);
    // Whether the side is warned that it would pay that bak.
    bool isBak(GOSTOP_MULTIPLY_TYPE kind, bool bMy) const;
    // The pin over the kukssang card kept as an animal.
    void Set_IconPin(bool bActive, bool bMy, const Ref<Node>& taget);
    void IconPin_Update();
    void SetDeckCount(int cards);
    void ShowAutoPlay(bool shown);

private:
    ui::Layout view_;
    Ref<Node> IconPin_;
    Ref<Node> pinned_;
    bool bMy_IconPin_ = false;
};

// The Go-Stop table scene's pieces, from its layout: the camera, the floor, both sides' cards, the seats and the HUD.
class TableView_GS : public SceneSingleton<TableView_GS> {
public:
    Ref<Camera> TableCamera_;
    // The jolt of a bomb, round the table's camera.
    Ref<CameraShake> CameraShake_;
    Ref<TableCard_GS> TableCard_GS_;
    Ref<PlayerCard_GS> PlayerCard_GS_;
    Ref<AnotherCard_GS> AnotherCard_GS_;
    // By screen position: 0 the other player at the top, 1 the own seat at the bottom.
    std::array<Ref<SeatInfo_GS>, 2> SeatInfo_;
    Ref<InGameUI_GS> InGameUI_GS_;
    Ref<Panel_GameResult_GS> Panel_GameResult_GS_;
    Ref<Panel_DealerChooseCard_GS> Panel_DealerChooseCard_GS_;
    Ref<Panel_Mission_Manager_GS> Panel_Mission_Manager_GS_;
    Ref<Panel_Character_GS> Panel_Character_GS_;
    Ref<Node> Panel_WaiCollider_GS_;

    const ui::Layout& layout() const { return view_; }
    // Where a node of the table appears on the canvas.
    Vec2 canvasPointOf(const Node& node) const;
    void OnOffWaitCircle(bool bOn);
    // Tells the effects where each side's piles stand on the canvas.
    void placeEffectAnchors();

private:
    void awake() override;

    ui::Layout view_;
};

}  // namespace zelk
