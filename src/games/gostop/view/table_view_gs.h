#pragma once

#include <array>
#include <vector>

#include "engine/gfx/screen.h"
#include "foundation/scene_singleton.h"
#include "games/gostop/view/player_cards_gs.h"
#include "games/gostop/view/popups_gs.h"
#include "games/gostop/view/seat_info_gs.h"
#include "games/gostop/view/table_card_gs.h"
#include "ui/layout.h"
#include "ui/sprite.h"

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
class Panel_Bak_State_GS;
class Panel_PeeCount_GS;
class Panel_AutoPlayStop_GS;
class Panel_HandCardSeatState_GS;
class InGameControls_GS;
class Panel_WaiCollider_GS;
class OpenTimer_GS;

// The table's display over the cards: the lead marker, the game's number, the stake and the felt, the kukssang pin,
// the nagari badge, and the panels of the popups, the effects, the mission, the junk counters, the bak marks, the
// auto-play notice and the hints over the hand.
class InGameUI_GS : public Component {
public:
    Ref<ui::Label> Label_JumMoney_;
    Ref<OpenTimer_GS> OpenTimer_GS_;
    Ref<Panel_AutoPlayStop_GS> Panel_AutoPlayStop_GS_;
    Ref<Panel_HandCardSeatState_GS> Panel_HandCardSeatState_GS_;
    Ref<Panel_PeeCount_GS> Panel_PeeCount_GS_;
    Ref<Panel_PopupManager_GS> Panel_PopupManager_GS_;
    Ref<Panel_PopupEffect_Manager_GS> Panel_PopupEffect_Manager_GS_;
    Ref<Panel_Mission_Manager_GS> Panel_Mission_Manager_GS_;
    Ref<Panel_Bak_State_GS> Panel_Bak_State_GS_;
    Ref<Node> Root_Zelk_;
    Ref<Node> Zelk_;
    Ref<Node> IconPin_;
    std::vector<Ref<Node>> Table_;
    Ref<ui::Label> Label_Sequence_Text_;
    Ref<Node> Nagaro_Bonus_X2_;
    int64_t GameSeq_ = 0;
    Ref<Node> Kukssang_;
    bool bMy_IconPin_ = false;

    void bind(const ui::Layout& view, Node& effects, Ref<Panel_Mission_Manager_GS> missions);
    void Init();
    void Clear();
    void Clear_Result();
    // Onto the marker's anchor of a seat, gliding when the duration is positive; none hides it.
    void Set_Zelk(const Ref<Node>& anchor, float duration);
    // Between the two seats, while the first player is drawn for.
    void Set_Zelk_DealerChoose();
    void SetSequence(int64_t value);
    int64_t GetSequence() const { return GameSeq_; }
    void SetTableJumMoney(int64_t JumMoney);
    void SetTableName(int tableNumber);
    // The felt of the room's kind, from 1; 0 and 1 are the first, and past the last the last.
    void SetTableTexture(int index);
    void Nagaro_Bonus_X2(bool bActive);
    void HandCardState_Show(const HandCard_GS& hand);
    void HandCardState_Hide();
    // The counts under one side's bright, animal and ribbon piles, by screen position.
    void SetPileCounts(int ScreenSeatIndex, const GotCard& piles);
    // The junk counter of a side, by screen position, and the card it stands beside.
    void SetPeeCount(int SeatIndex, int Count);
    void SetPeePosition(int SeatIndex, const Ref<Node>& target);
    // The bak marks beside the side that would pay them, from the scores by seat and both sides' piles.
    void Set_ShowBak(const std::array<int, 2>& Score, int MySeatIndex, const GotCard& own, const GotCard& other);
    // Whether the side is warned that it would pay that bak.
    bool isBak(GOSTOP_MULTIPLY_TYPE kind, bool bMy) const;
    // The pin over the kukssang card kept as an animal.
    void Set_IconPin(bool bActive, bool bMy, const Ref<Node>& taget);
    void IconPin_Update();
    void SetDeckCount(int cards);

private:
    ui::Layout view_;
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
    Ref<InGameControls_GS> InGameControls_GS_;
    Ref<Panel_WaiCollider_GS> Panel_WaiCollider_GS_;

    const ui::Layout& layout() const { return view_; }
    // Where a node of the table appears on the canvas.
    Vec2 canvasPointOf(const Node& node) const;
    void OnOffWaitCircle(bool bOn);
    // Tells the effects where each side's piles stand on the canvas.
    void placeEffectAnchors();

private:
    void awake() override;
    void lateUpdate() override;
    // On a screen narrower than 16:9 the canvas grows above and below the table: the camera sees as much more, so that
    // the cards lie on the places painted for them. The table grows taller between its two sides' bands and stands
    // under the top row, the other's hand keeps to the top edge, and the own hand's bar grows under the table, with a
    // larger hand in it.
    void fitToScreen();

    ui::Layout view_;
    engine::Screen fittedTo_;
    float fieldOfView_ = 0;
    Ref<Node> hands_[2];
    float handDepths_[2] = {};
    // The own hand's at 16:9.
    Vec3 handScale_{1};
    Ref<Node> handParticle_;
    float particleDepth_ = 0;
    Ref<ui::Sprite> handBar_;
    float handBarHeight_ = 0;
    Ref<ui::Sprite> paintedTable_;
    float paintedTableHeight_ = 0;
    Ref<Node> tableRing_;
    // The nagari badge lying long and standing up.
    std::vector<Ref<Node>> nagariForms_;
    float cameraDepth_ = 0;
    // How far the table's middle stands above its 16:9 place, on the canvas; the pieces lifted with it, at their 16:9
    // heights.
    float lift_ = 0;
    std::vector<std::pair<Ref<Node>, float>> lifted_;
    // By screen position, the pieces drawn over each side's band, at their 16:9 heights within the lifted ones; and
    // each side's piles on the table, at their 16:9 depths.
    std::array<std::vector<std::pair<Ref<Node>, float>>, 2> bands_;
    std::vector<std::pair<Ref<Node>, float>> piles_;
};

}  // namespace zelk
