// The Go-Stop table's scene pieces and its display over the cards.

#include "games/gostop/view/table_view_gs.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/particles.h"
#include "foundation/const_functions.h"
#include "foundation/node_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/character_gs.h"
#include "games/gostop/view/effects_gs.h"
#include "games/gostop/view/in_game_controls_gs.h"
#include "games/gostop/view/open_timer_gs.h"
#include "games/gostop/view/panel_auto_play_stop_gs.h"
#include "games/gostop/view/panel_bak_state_gs.h"
#include "games/gostop/view/panel_hand_card_seat_state_gs.h"
#include "games/gostop/view/panel_pee_count_gs.h"
#include "games/gostop/view/panel_wai_collider_gs.h"
#include "games/gostop/view/panels_gs.h"
#include "ui/label.h"
#include "widgets/effects/camera_shake.h"
#include "widgets/grids/axis_grids.h"

namespace zelk {
namespace {

constexpr std::array kPileKinds{FLOWER_CARD_ATTRI::PEE, FLOWER_CARD_ATTRI::DDI, FLOWER_CARD_ATTRI::GURIM,
                                FLOWER_CARD_ATTRI::KWANG};
// The layout of each pile, in the units of the piles' node: how far a card moves on, and the room the pile keeps to.
// The junk pile closes up short enough that its count, beside its last card, stays clear of the score panel.
constexpr std::array kPileWidths{1.1f, 0.72f, 0.72f, 0.72f};
constexpr float kPileStep = 0.136f;
// How far apart the face-down cards of the other hand lie.
constexpr float kAnotherHandStep = 0.16f;
constexpr std::array<std::string_view, 4> kPileKeys{"GS_PILE_PEE", "GS_PILE_DDI", "GS_PILE_GURIM", "GS_PILE_KWANG"};

void bindPiles(GotCard& piles, Node& root) {
    for (int index = 0; index < 4; ++index) {
        Node& place = *root.find(fmt::format("Pile_{}", index));
        CardList_GS& pile = place.getOrAdd<CardList_GS>();
        pile.FLOWER_CARD_ATTRI_ = kPileKinds[index];
        pile.width = kPileWidths[index];
        pile.cell_X = kPileStep;
        piles.CardList_GS_[index] = pile;
    }
}

}  // namespace

// The scene's pieces

void TableView_GS::awake() {
    view_ = ui::Layout::load(node(), "gostop/table");
    TableCamera_ = view_.find<Camera>("TableCamera");
    CameraShake_ = view_.node("CameraShake_").add<CameraShake>();

    Node& table = view_.node("Table3D");
    TableCard_GS_ = table.add<TableCard_GS>();
    TableCard_GS_->bind(*table.find("Floor"), *table.find("Deck"), table.find("PileUp"));

    Node& hand = *table.find("Hand");
    PlayerCard_GS_ = table.find("PlayerPiles")->add<PlayerCard_GS>();
    PlayerCard_GS_->HandCard_GS_ = hand.add<HandCard_GS>();
    UIGrid_XYZ& grid = hand.find("Grid")->add<UIGrid_XYZ>();
    grid.arrangement = UIGrid_XYZ::Arrangement::X;
    grid.cell_X = ConstValues_GS::HAND_CARD_GAP_X_;
    PlayerCard_GS_->HandCard_GS_->UIGrid_XYZ_ = grid;
    PlayerCard_GS_->HandCard_GS_->Particle_HD_ = view_.find<Particles>("HandParticle");
    bindPiles(PlayerCard_GS_->GotCard_, *table.find("PlayerPiles"));

    Node& another = *table.find("AnotherHand");
    AnotherCard_GS_ = table.find("AnotherPiles")->add<AnotherCard_GS>();
    AnotherCard_GS_->AnotherHandCard_GS_ = another.add<AnotherHandCard_GS>();
    UIGrid_XZ& backs = another.find("Grid")->add<UIGrid_XZ>();
    backs.arrangement = UIGrid_XZ::Arrangement::Horizontal;
    backs.pivot = NodeGrid::Pivot::Center;
    backs.cellWidth = kAnotherHandStep;
    backs.cellHeight = 0;
    AnotherCard_GS_->AnotherHandCard_GS_->UIGrid_XZ_ = backs;
    bindPiles(AnotherCard_GS_->GotCard_, *table.find("AnotherPiles"));

    for (int place = 0; place < 2; ++place)
        SeatInfo_[place] = view_.node(fmt::format("SeatInfo_GS_{}", place)).add<SeatInfo_GS>();

    Node& effects = node().createChild("Effects");
    Panel_Mission_Manager_GS_ = node().createChild("Panel_Mission_Manager_GS").add<Panel_Mission_Manager_GS>();
    InGameUI_GS_ = node().add<InGameUI_GS>();
    InGameUI_GS_->bind(view_, effects, Panel_Mission_Manager_GS_);
    InGameControls_GS_ = node().add<InGameControls_GS>();
    Node& character = node().createChild("Panel_Character_GS");
    character.setPosition({-800, 30, 0});
    Panel_Character_GS_ = character.add<Panel_Character_GS>();
    Panel_DealerChooseCard_GS_ = node().createChild("Panel_DealerChooseCard_GS").add<Panel_DealerChooseCard_GS>();
    Panel_GameResult_GS_ = node().createChild("Panel_GameResult_GS").add<Panel_GameResult_GS>();
    Panel_GameResult_GS_->Panel_Character_GS_ = Panel_Character_GS_;
    Panel_WaiCollider_GS_ = view_.node("Panel_WaiCollider_GS").add<Panel_WaiCollider_GS>();
    PopupManager::GetInst()->placeNoticesAt(view_.node("NoticesAt"));
    PopupManager::GetInst()->placeToastsAt(view_.node("ToastsAt"));
    fieldOfView_ = TableCamera_->fieldOfView;
    hands_[0] = table.find("AnotherHand");
    hands_[1] = table.find("Hand");
    for (int side = 0; side < 2; ++side) handDepths_[side] = hands_[side]->position().z;
    handScale_ = hands_[1]->scale();
    handParticle_ = table.find("HandParticle");
    particleDepth_ = handParticle_->position().z;
    handBar_ = view_.find<ui::Sprite>("HandBar_");
    handBarHeight_ = handBar_->size().y;
    paintedTable_ = view_.find<ui::Sprite>("Table_0");
    paintedTableHeight_ = paintedTable_->size().y;
    tableRing_ = view_.find("TableRing_");
    for (const char* form : {"Nagaro_Bonus_X2_/Long_", "Nagaro_Bonus_X2_/Upright_"})
        nagariForms_.push_back(view_.find(form));
    cameraDepth_ = TableCamera_->node().position().z;
    for (const Ref<Node>& lifted :
         {view_.find("PaintedTable_"), view_.find("OnTable_"), view_.find("OverTable_"), view_.find("Popups"),
          Ref<Node>(effects), Ref<Node>(Panel_Mission_Manager_GS_->node()), Ref<Node>(character),
          Ref<Node>(Panel_DealerChooseCard_GS_->node())})
        lifted_.push_back({lifted, lifted->position().y});
    // Each side's band: its seat with the score panel, and the tags under its piles with its junk count in their row;
    // then its piles on the table.
    for (int side = 0; side < 2; ++side) {
        for (const Ref<Node>& piece :
             {view_.find(fmt::format("SeatInfo_GS_{}", side)), view_.find(fmt::format("PileTags_{}", side)),
              Ref<Node>(view_.find(fmt::format("Label_PeeCount_{}", side))->parent())})
            bands_[side].push_back({piece, piece->position().y});
    }
    for (const char* name : {"AnotherPiles", "PlayerPiles"}) piles_.push_back({table.find(name), 0});
    for (auto& [pile, depth] : piles_) depth = pile->position().z;
    fitToScreen();
}

void TableView_GS::fitToScreen() {
    fittedTo_ = screen();
    const float grown = fittedTo_.canvas().y / engine::kDesignCanvas.y;
    const float halfAngle = std::atan(std::tan(glm::radians(fieldOfView_ / 2)) * grown);
    TableCamera_->fieldOfView = glm::degrees(2 * halfAngle);
    // A table unit is 100 on the canvas. Of what the canvas grew, two thirds go to the table, which grows taller
    // between its two sides' bands, and a third to the own hand's bar under it. The table keeps its top under the top
    // row: its middle, with the floor, is lifted by half of what the bar took, the other side's band by half of all
    // that the canvas grew, as far as the top edge moved, and the own band by as much less as the table grew. The
    // camera moves down with the floor, and the pieces drawn over the table up with it.
    const float extra = std::max(0.f, fittedTo_.canvas().y - engine::kDesignCanvas.y);
    const float tableGrowth = extra * 2 / 3;
    const float barGrowth = extra - tableGrowth;
    lift_ = barGrowth / 2;
    Vec3 eye = TableCamera_->node().position();
    eye.z = cameraDepth_ - lift_ / 100;
    TableCamera_->node().setPosition(eye);
    for (const auto& [lifted, y] : lifted_) {
        Vec3 at = lifted->position();
        at.y = y + lift_;
        lifted->setPosition(at);
    }
    const std::array<float, 2> bandShifts{tableGrowth / 2, -tableGrowth / 2};
    for (int side = 0; side < 2; ++side) {
        for (const auto& [piece, y] : bands_[side]) {
            Vec3 at = piece->position();
            at.y = y + bandShifts[side];
            piece->setPosition(at);
        }
        Vec3 at = piles_[side].first->position();
        at.z = piles_[side].second + bandShifts[side] / 100;
        piles_[side].first->setPosition(at);
    }
    const bool tall = tableGrowth > 0;
    paintedTable_->setSprite(tall ? "gostop/table_tall" : "gostop/table");
    paintedTable_->setSize({paintedTable_->size().x, paintedTableHeight_ + tableGrowth});
    tableRing_->setActive(tall);
    // Where a hand's depth puts it that far above its 16:9 place on the canvas, the camera moved: a card lying higher
    // than the table moves on the canvas a little more than the table, as the eye is that much nearer to it.
    const auto placeHand = [&](int side, float canvasShift) {
        const float height = hands_[side]->worldPosition().y;
        Vec3 at = hands_[side]->position();
        at.z = handDepths_[side] - lift_ / 100 + canvasShift / 100 * (eye.y - height) / eye.y;
        hands_[side]->setPosition(at);
    };
    // The other's hand stays at the top edge, with its band.
    placeHand(0, lift_ + bandShifts[0]);
    // The own hand grows with the bar, up to 1.15 times, and stands in it as low as at 16:9 and a quarter of what the
    // bar grew higher, beside the corners' buttons: the upright nagari badge leaves its right end clear. The hints over
    // its cards grow with it.
    constexpr float kMostHandGrowth = 0.15f;
    constexpr float kExtraAt4By3 = 1440 - engine::kDesignCanvas.y;
    const float handGrowth = 1 + kMostHandGrowth * std::clamp(extra / kExtraAt4By3, 0.f, 1.f);
    hands_[1]->setScale(handScale_ * handGrowth);
    InGameUI_GS_->Panel_HandCardSeatState_GS_->node().setScale(handGrowth);
    // The hints over its cards keep off the table's lower rail: where the bar has no room above the cards, they come
    // down over the cards' top edges to the foot of the rail's leather, 184 above the painted table's foot.
    constexpr float kLeatherAboveFoot = 184;
    const float railFoot = paintedTable_->rect().min.y + kLeatherAboveFoot;
    InGameUI_GS_->Panel_HandCardSeatState_GS_->SetCeiling(paintedTable_->node().toWorld(Vec3(0, railFoot, 0)).y);
    constexpr float kHalfCard = CardBase_GS::kSize.y / 2;
    const float handShift = -extra / 2 + (handGrowth - 1) * kHalfCard * handScale_.z * 100 + barGrowth / 4;
    placeHand(1, handShift);
    // The badge stands up only where the bar is tall enough to hold it, else it lies long as at 16:9.
    const float barHeight = handBarHeight_ + barGrowth;
    const Ref<ui::Sprite> upright = nagariForms_[1]->get<ui::Sprite>();
    const bool standUp = upright->node().position().y + upright->size().y / 2 <= barHeight;
    for (size_t form = 0; form < nagariForms_.size(); ++form) nagariForms_[form]->setActive((form == 1) == standUp);
    // The own hand's burst waits over the hand, for a placeholder that auto-play plays without a touch.
    Vec3 burst = handParticle_->position();
    burst.z = particleDepth_ + hands_[1]->position().z - handDepths_[1];
    handParticle_->setPosition(burst);
    handBar_->setSize({handBar_->size().x, barHeight});
    placeEffectAnchors();
}

void TableView_GS::lateUpdate() {
    if (screen() != fittedTo_) fitToScreen();
}

// The piles stand as the layout lays them: brights, animals, ribbons, junk are the places 3, 2, 1 and 0. The effects
// rise from the own side's piles and fall from the other's, so the other's anchors lie above its piles: its warnings
// stand over its cards, as the own side's do, and clear of the counts under them.
void TableView_GS::placeEffectAnchors() {
    constexpr Vec2 kAboveAnotherPiles{0, 110};
    Panel_PopupEffect_Manager_GS& effects = *InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
    const std::array<const GotCard*, 2> sides{&AnotherCard_GS_->GotCard_, &PlayerCard_GS_->GotCard_};
    for (int pile = 0; pile < 4; ++pile) {
        effects.Another_Jokbo_[pile] = canvasPointOf(sides[0]->CardList_GS_[3 - pile]->node()) + kAboveAnotherPiles;
        effects.Player_Jokbo_[pile] = canvasPointOf(sides[1]->CardList_GS_[3 - pile]->node());
    }
    Panel_Bak_State_GS& marks = *InGameUI_GS_->Panel_Bak_State_GS_;
    for (int pile = 0; pile < 4; ++pile) {
        marks.Another_Jokbo_[pile] = AnotherCard_GS_->GotCard_.CardList_GS_[3 - pile]->node();
        marks.Player_Jokbo_[pile] = PlayerCard_GS_->GotCard_.CardList_GS_[3 - pile]->node();
    }
    marks.lastPeeCard = [this](bool bMy) {
        return (bMy ? PlayerCard_GS_->GotCard_ : AnotherCard_GS_->GotCard_).CardList_GS_[0]->Get_EndCard();
    };
}

// In the frame of the pieces drawn over the table, which are lifted with it on a taller screen.
Vec2 TableView_GS::canvasPointOf(const Node& node) const {
    return TableCamera_ ? TableCamera_->worldToCanvas(node.worldPosition()) - Vec2(0, lift_) : Vec2(0);
}

void TableView_GS::OnOffWaitCircle(bool bOn) {
    Panel_WaiCollider_GS_->OnOffWaitCircle(bOn);
}

// The display

void InGameUI_GS::bind(const ui::Layout& view, Node& effects, Ref<Panel_Mission_Manager_GS> missions) {
    view_ = view;
    Label_JumMoney_ = view.find<ui::Label>("Label_TableJum_");
    Label_Sequence_Text_ = view.find<ui::Label>("Label_Sequence_");
    Panel_PopupManager_GS_ = view.node("Popups").add<Panel_PopupManager_GS>();
    Panel_PopupEffect_Manager_GS_ = effects.add<Panel_PopupEffect_Manager_GS>();
    Panel_Mission_Manager_GS_ = std::move(missions);
    Panel_HandCardSeatState_GS_ = view.node("Panel_HandCardSeatState_GS").add<Panel_HandCardSeatState_GS>();
    Panel_AutoPlayStop_GS_ = view.node("Panel_AutoPlayStop_GS").add<Panel_AutoPlayStop_GS>();
    Panel_PeeCount_GS_ = view.node("Panel_PeeCount_GS").add<Panel_PeeCount_GS>();
    Panel_Bak_State_GS_ = view.node("Panel_Bak_State_GS").add<Panel_Bak_State_GS>();
    Root_Zelk_ = view.find("Root_Zelk_");
    Zelk_ = view.find("Zelk_");
    Nagaro_Bonus_X2_ = view.find("Nagaro_Bonus_X2_");
    OpenTimer_GS_ = view.node("OpenTimer_GS_").add<OpenTimer_GS>();
    OpenTimer_GS_->node().setActive(false);
    IconPin_ = view.find("IconPin_");
    Table_ = view.findAll("Table_");
}

void InGameUI_GS::Init() {
    Panel_PopupManager_GS_->Init();
    Panel_PopupEffect_Manager_GS_->Init();
    Panel_Mission_Manager_GS_->Init();
    Panel_Bak_State_GS_->Init();
    Set_Zelk({}, 0);
    SetSequence(0);
    Clear();
}

void InGameUI_GS::Clear() {
    Panel_PeeCount_GS_->Hide();
    for (int side = 0; side < 2; ++side) {
        for (int pile = 1; pile < 4; ++pile) {
            const std::string tag = fmt::format("PileTags_{}/Label_Pile_{}", side, pile);
            view_.setText(tag, "");
            view_.node(tag).parent()->setActive(false);
        }
    }
    Panel_Mission_Manager_GS_->Hide();
    Panel_Bak_State_GS_->Hide(GOSTOP_MULTIPLY_TYPE::NONE, false);
    Clear_Result();
}

void InGameUI_GS::Clear_Result() {
    Panel_AutoPlayStop_GS_->Hide();
    HandCardState_Hide();
    Panel_PopupEffect_Manager_GS_->Hide();
    Panel_PopupManager_GS_->Hide_All();
    Nagaro_Bonus_X2(false);
    Set_IconPin(false, false, {});
}

void InGameUI_GS::Set_Zelk(const Ref<Node>& anchor, float duration) {
    if (!anchor) {
        Zelk_->setActive(false);
        Zelk_->setPosition(Vec3(0));
        return;
    }
    const bool wasShown = Zelk_->activeSelf();
    Zelk_->setActive(true);
    const Vec3 target = anchor->worldPosition();
    if (duration > 0 && wasShown) {
        engine::tweenPosition(*Zelk_, target, duration, Ease::InOut);
    } else {
        Zelk_->setWorldPosition(target);
    }
}

void InGameUI_GS::Set_Zelk_DealerChoose() {
    Zelk_->setActive(true);
    Zelk_->setWorldPosition(Root_Zelk_->worldPosition());
}

void InGameUI_GS::SetSequence(int64_t value) {
    GameSeq_ = value;
    // A game on this device has no number of the server's, and shows none, nor the well it sits in.
    Label_Sequence_Text_->setText(value == 0 ? std::string{}
                                             : tr("GS_SEQUENCE", ConstFunctions::GetStringWith3Dot(value)));
    if (Node* well = Label_Sequence_Text_->node().parent()) well->setActive(value != 0);
}

void InGameUI_GS::SetTableJumMoney(int64_t JumMoney) {
    Label_JumMoney_->setText(tr("GS_TABLE_JUM", JumMoney));
}

void InGameUI_GS::SetTableName(int tableNumber) {
    view_.setText("Label_TableName_", tr("GS_TABLE_NAME", tableNumber));
}

void InGameUI_GS::SetTableTexture(int index) {
    if (Table_.empty()) return;
    for (const Ref<Node>& felt : Table_) felt->setActive(false);
    const int shown = std::clamp(index - 1, 0, static_cast<int>(Table_.size()) - 1);
    Table_[shown]->setActive(true);
}

void InGameUI_GS::Nagaro_Bonus_X2(bool bActive) {
    Nagaro_Bonus_X2_->setActive(bActive);
}

void InGameUI_GS::HandCardState_Show(const HandCard_GS& hand) {
    Panel_HandCardSeatState_GS_->Show(hand.HandCardSeatState_, hand.laidOut());
}

void InGameUI_GS::HandCardState_Hide() {
    Panel_HandCardSeatState_GS_->Hide();
}

void InGameUI_GS::SetPileCounts(int ScreenSeatIndex, const GotCard& piles) {
    if (ScreenSeatIndex < 0 || ScreenSeatIndex > 1) return;
    for (int pile = 1; pile < 4; ++pile) {
        const CardList_GS& each = *piles.CardList_GS_[pile];
        const std::string tag = fmt::format("PileTags_{}/Label_Pile_{}", ScreenSeatIndex, pile);
        view_.setText(tag, each.Count() == 0 ? std::string{} : tr(std::string(kPileKeys[pile]), each.Count()));
        view_.node(tag).parent()->setActive(each.Count() > 0);
    }
}

void InGameUI_GS::SetPeeCount(int SeatIndex, int Count) {
    Panel_PeeCount_GS_->SetCount(SeatIndex, Count);
}

void InGameUI_GS::SetPeePosition(int SeatIndex, const Ref<Node>& target) {
    Panel_PeeCount_GS_->SetPosition(SeatIndex, target);
}

// A side whose opponent has scored seven is warned of each bak it would pay; below seven, a warning goes once the
// side holds what saves it.
void InGameUI_GS::Set_ShowBak(const std::array<int, 2>& Score, int MySeatIndex, const GotCard& own,
                              const GotCard& other) {
    if (MySeatIndex < 0 || MySeatIndex > 1) return;
    Panel_Bak_State_GS& marks = *Panel_Bak_State_GS_;
    const auto warn = [&marks](bool bMy, int scorer, const GotCard& winner, const GotCard& payer) {
        using enum GOSTOP_MULTIPLY_TYPE;
        const auto showIf = [&](GOSTOP_MULTIPLY_TYPE kind, bool shown) {
            shown ? marks.Show_Bak(kind, bMy) : marks.Hide(kind, bMy);
        };
        if (scorer >= 7) {
            showIf(KWANG_BAK, winner.KWANG_Count() >= 3 && payer.KWANG_Count() == 0);
            showIf(MUNG_BAK, winner.GURIM_Count() >= 7);
            showIf(PEE_BAK, winner.PEE_Count() >= 10 && payer.PEE_Count() >= 1 && payer.PEE_Count() <= 7);
            return;
        }
        if (payer.KWANG_Count() > 0) marks.Hide(KWANG_BAK, bMy);
        if (payer.PEE_Count() >= 8) marks.Hide(PEE_BAK, bMy);
    };
    const int other_seat = MySeatIndex == 0 ? 1 : 0;
    warn(true, Score[other_seat], other, own);
    warn(false, Score[MySeatIndex], own, other);
}

bool InGameUI_GS::isBak(GOSTOP_MULTIPLY_TYPE kind, bool bMy) const {
    return Panel_Bak_State_GS_->isShow(kind, bMy);
}

void InGameUI_GS::Set_IconPin(bool bActive, bool bMy, const Ref<Node>& taget) {
    IconPin_->setActive(bActive);
    bMy_IconPin_ = bMy;
    Kukssang_ = taget;
    IconPin_->setScale(bMy ? Vec3(1) : Vec3(-1, -1, 1));
    IconPin_Update();
}

void InGameUI_GS::IconPin_Update() {
    if (!IconPin_->activeSelf() || !Kukssang_) return;
    IconPin_->setPosition(ConstFunctions::OverlayPosition(*IconPin_, *Kukssang_, true) +
                          Vec3(0, bMy_IconPin_ ? 50 : -50, 0));
}

void InGameUI_GS::SetDeckCount(int cards) {
    view_.setText("Label_DeckCount_", std::to_string(cards));
    view_.node("Label_DeckCount_").parent()->setActive(cards > 0);
}

}  // namespace zelk
