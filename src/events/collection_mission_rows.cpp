/*
 * Draws one collection mission as a row and turns its buttons into requests or menus. After
 * awake() has bound the widgets, SetDataLevel() picks the mission by table level and the row's
 * suit, remembers its type and draws it; later redraws and clicks look it up by that type in
 * CollectionMissionManager. The row keeps no copy of the mission, so a redraw shows what the
 * manager holds at that time. Table and lobby rows share the drawing and split by kind_ where
 * sizes, visibility and buttons differ. The countdown runs apart from this, once per frame.
 */
#include "events/collection_mission_rows.h"

#include <optional>

#include "events/collection_mission_effects.h"
#include "events/collection_mission_manager.h"
#include "foundation/const_functions.h"
#include "foundation/enums/card_shape.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

struct SuitLook {
    std::string_view sprite;
    Color tint;
};

// Maps the suit number to picture and tint: 0 spade, 1 diamond, 2 heart, and whatever is left, 3
// included, clover. A shape of 2 thus gives the heart in red.
SuitLook suitLook(uint8_t shape) {
    constexpr Color red = Color::bytes(255, 66, 101);
    constexpr Color grey = Color::bytes(172, 172, 172);
    switch (shape) {
        case 1: return {"events/diamond_i", red};
        case 0: return {"events/spade", grey};
        case 2: return {"events/heart_i", red};
        default: return {"events/clover_i", grey};
    }
}

// Kinds without a picture give nullopt, on which drawRewards() hides both icons instead of leaving
// the previous picture up.
std::optional<std::string_view> rewardSprite(REWARD_TYPE kind) {
    switch (kind) {
        case REWARD_TYPE::CHIP: return "rewards/Icon_Money";
        case REWARD_TYPE::GEM: return "rewards/Icon_Dia";
        case REWARD_TYPE::COUPON_1: return "rewards/icon_coupon";
        case REWARD_TYPE::VAULT_PERIOD: return "rewards/Icon_StrongBox";
        case REWARD_TYPE::ZELKPOINT: return "rewards/zelk_point";
        case REWARD_TYPE::CHIP_2: return "rewards/Icon_Token";
        default: return std::nullopt;
    }
}

// Sizes of the two reward icons, and the place of the second in the lobby's row.
struct RewardSizes {
    Vec2 table1, table2, lobby1, lobby2;
    Vec3 lobby2At;
};

// Sizes differ by kind as well as by place. For gems in the lobby, the first icon is 80 by 80 and
// the second 64 by 78 at (-43, -10, 0). Kinds that have a picture but no case here take the
// default sizes.
RewardSizes rewardSizes(REWARD_TYPE kind) {
    switch (kind) {
        case REWARD_TYPE::CHIP: return {{80, 80}, {86, 86}, {60, 60}, {54, 54}, {-43, -16, 0}};
        case REWARD_TYPE::GEM: return {{80, 80}, {86, 92}, {80, 80}, {64, 78}, {-43, -10, 0}};
        case REWARD_TYPE::COUPON_1: return {{80, 80}, {86, 86}, {60, 60}, {58, 54}, {-43, -20, 0}};
        case REWARD_TYPE::VAULT_PERIOD: return {{80, 80}, {86, 86}, {70, 70}, {68, 60}, {-43, -20, 0}};
        default: return {{80, 80}, {86, 86}, {60, 60}, {54, 50}, {-43, -22, 0}};
    }
}

// Two words of the string table, the second after a space.
std::string wordPair(std::string_view pattern, STRING_NUMBER first, STRING_NUMBER second) {
    return ui::format(pattern, tr(first), " " + tr(second));
}

}  // namespace

// Has to run before any drawing, since the draw methods use these widgets without testing them.
// The names must match the nodes of the layout, and both kinds of row need the same set, apart
// from Active_.
void CollectionMissionRow::awake() {
    const ui::Layout view(node());
    Const_Label_Reward_Type1_ = view.find<ui::Label>("Const_Label_Reward_Type1_");
    Const_Label_Reward_Type2_ = view.find<ui::Label>("Const_Label_Reward_Type2_");
    Const_Label_Time_ = view.find<ui::Label>("Const_Label_Time_");
    Const_Label_Cancel_ = view.find<ui::Label>("Const_Label_Cancel_");
    // The cancel caption is written with a colour tag in front, which this label must read as
    // markup.
    Const_Label_Cancel_->setMarkup(true);
    Label_Reward_Value1_ = view.find<ui::Label>("Label_Reward_Value1_");
    Label_Reward_Value2_ = view.find<ui::Label>("Label_Reward_Value2_");
    Label_TimeValue_ = view.find<ui::Label>("Label_TimeValue_");
    Label_FeeType_ = view.find<ui::Label>("Label_FeeType_");
    Label_FeeValue_ = view.find<ui::Label>("Label_FeeValue_");
    Label_ArrayStatus_ = view.find<ui::Label>("Label_ArrayStatus_");
    Sprite_Reward_Type1_ = view.find<ui::Sprite>("Sprite_Reward_Type1_");
    Sprite_Reward_Type2_ = view.find<ui::Sprite>("Sprite_Reward_Type2_");
    Sprite_Shape_ = view.find<ui::Sprite>("Sprite_Shape_");
    Sprite_FeeType_ = view.find<ui::Sprite>("Sprite_FeeType_");
    // The one optional node; RefreshData() tests it before use.
    if (view.has("Active_")) Active_ = view.find("Active_");
    TR_Root = view.find("TR_Root");
    Check_ = view.find("Check_");
    Button_Fee_ = view.find("Button_Fee");
    Button_Reward_ = view.find("Button_Reward");
    Button_Cancel_ = view.find("Button_Cancel");
    view.onClick("Button_Fee", this, &CollectionMissionRow::OnBTN_Fee);
    view.onClick("Button_Reward", this, &CollectionMissionRow::OnBTN_Reward);
    view.onClick("Button_Cancel", this, &CollectionMissionRow::OnBTN_Cancel);
}

// Before a mission was found MissionType_ means nothing, hence the flag. The lookup can still give
// null afterwards, when a new list has dropped that type.
CollectionMissionDataTime* CollectionMissionRow::keptMission() const {
    return found_ ? CollectionMissionManager::Instance().Get_CollectionMission(MissionType_) : nullptr;
}

// Shape_ must be set beforehand, as it is half of the search. If the manager has no such mission,
// the row keeps its earlier type and drawing.
void CollectionMissionRow::SetDataLevel(uint8_t Level) {
    // Read before drawing, because RefreshData() compares it with the mission's game to decide
    // which buttons work.
    StartGameType_ = collectionGameHere();
    CollectionMissionDataTime* kept = CollectionMissionManager::Instance().Get_CollectionMission(Level, Shape_);
    if (!kept) return;
    found_ = true;
    Level_ = kept->Mission_.Level_;
    MissionType_ = kept->Mission_.MissionType_;
    RefreshData(kept->Mission_);
}

// Unlike SetDataLevel(), this leaves StartGameType_ as it was and searches by type. With type 0
// nothing is found and the row stays as drawn.
void CollectionMissionRow::RefreshData() {
    if (CollectionMissionDataTime* kept = CollectionMissionManager::Instance().Get_CollectionMission(MissionType_)) {
        found_ = true;
        RefreshData(kept->Mission_);
    }
}

// Redraws everything except the live countdown. The time is set to its idle text here, and
// LeftTime() replaces it on its next call if the mission is running.
void CollectionMissionRow::RefreshData(const COLLECTION_MISSION_DATA& mission) {
    const bool table = kind_ == MissionRowKind::Table;
    const std::string reward = ui::format("[454545]{0}", tr(STRING_NUMBER::WORD_REWARD));
    Const_Label_Reward_Type1_->setText(reward);
    Const_Label_Reward_Type2_->setText(reward);
    Const_Label_Cancel_->setText(wordPair("[ffffff]{0}{1}", STRING_NUMBER::WORD_MISSION, STRING_NUMBER::WORD_CANCEL));
    Const_Label_Time_->setText(tr(STRING_NUMBER::WORD_LEFT));
    Label_TimeValue_->setText(noCountdown(kind_));

    const bool open = isRowOpen(CollectionMissionManager::Instance(), mission, Shape_, kind_);
    // The node has opposite meanings in the two places: a table row shows it while the mission is
    // closed, a lobby row while it is open.
    if (Active_) Active_->setActive(table ? !open : open);
    // Lobby rows move their content to 20 when open and back to 0 when closed, so a reused row
    // does not keep the shift.
    if (!table) TR_Root->setPosition(Vec3(0, open ? 20 : 0, 0));

    const std::string amount = ConstFunctions::GetStringWith3Dot(mission.Reward_Value_);
    Label_Reward_Value1_->setText(amount);
    Label_Reward_Value2_->setText(amount);
    const SuitLook suit = suitLook(mission.Shape_);
    Sprite_Shape_->setSprite(suit.sprite);
    Sprite_Shape_->setColor(suit.tint);
    drawRewards(mission.Reward_Type_);

    // The first test rules out the "no table" value, which would otherwise match a mission
    // carrying the same number. This must be set before the buttons are drawn, as
    // drawTableButtons() reads it.
    bGameTypeOK_ = StartGameType_ < kNoMissionTable && StartGameType_ == mission.StartGameType_;
    if (table) {
        drawTableButtons(mission, open);
    } else {
        drawLobbyButtons(mission);
    }
    Label_ArrayStatus_->setText(rankLine(mission.ArrayStatus_, kind_));
}

// Two icons show the same reward. The lobby also moves the second one for each kind, while a table
// row leaves it where the layout put it.
void CollectionMissionRow::drawRewards(REWARD_TYPE kind) {
    const auto sprite = rewardSprite(kind);
    Sprite_Reward_Type1_->node().setActive(sprite.has_value());
    Sprite_Reward_Type2_->node().setActive(sprite.has_value());
    if (!sprite) return;
    Sprite_Reward_Type1_->setSprite(*sprite);
    Sprite_Reward_Type2_->setSprite(*sprite);
    const RewardSizes sizes = rewardSizes(kind);
    if (kind_ == MissionRowKind::Table) {
        Sprite_Reward_Type1_->setSize(sizes.table1);
        Sprite_Reward_Type2_->setSize(sizes.table2);
    } else {
        Sprite_Reward_Type1_->setSize(sizes.lobby1);
        Sprite_Reward_Type2_->setSize(sizes.lobby2);
        Sprite_Reward_Type2_->node().setPosition(sizes.lobby2At);
    }
}

// Caption and amount are written for any kind of fee, but only chips and gems have an icon; for
// others it is hidden and shrunk to nothing.
void CollectionMissionRow::drawFee(REWARD_TYPE kind, int64_t value, std::string_view caption) {
    Label_FeeType_->setText(caption);
    Label_FeeValue_->setText(ConstFunctions::GetStringWith3Dot(value));
    const bool chips = kind == REWARD_TYPE::CHIP;
    const bool gems = kind == REWARD_TYPE::GEM;
    Sprite_FeeType_->node().setActive(chips || gems);
    if (chips) {
        Sprite_FeeType_->setSprite("rewards/Icon_Money");
        Sprite_FeeType_->setSize({60, 60});
    } else if (gems) {
        Sprite_FeeType_->setSprite("rewards/Icon_Dia");
        Sprite_FeeType_->setSize({80, 80});
    } else {
        Sprite_FeeType_->setSize({0, 0});
    }
}

// Visibility belongs to the node and clicking to its button component, so a node without that
// component is still shown or hidden.
void CollectionMissionRow::showButton(const Ref<Node>& button, bool shown, bool enabled) {
    button->setActive(shown);
    if (const auto control = button->get<ui::Button>()) control->setEnabled(enabled);
}

// All four flags begin as false and are applied together at the end, so whatever an earlier status
// had shown is taken away.
void CollectionMissionRow::drawTableButtons(const COLLECTION_MISSION_DATA& mission, bool open) {
    bool check = false, fee = false, reward = false, cancel = false;
    switch (mission.Status_) {
        case COLLECTION_MISSION_STATUS::NONE:
            // A start is offered only when no mission blocks it, and a failed one elsewhere blocks
            // just like a running one.
            fee = open && !CollectionMissionManager::Instance().isRunning();
            if (fee) {
                drawFee(mission.StartFee_Type_, mission.StartFee_Value_,
                        wordPair("[ffffff]{0}{1}", STRING_NUMBER::WORD_MISSION, STRING_NUMBER::WORD_START));
            }
            break;
        case COLLECTION_MISSION_STATUS::RUNNING: check = cancel = bGameTypeOK_; break;
        case COLLECTION_MISSION_STATUS::FAILED: {
            check = true;
            const int extended = mission.ExtendCount_;
            // An extension needs a time limit of at least 1, a try left and the right game. The
            // count check also has to come before the fee arrays are read, because the count is
            // their index.
            const bool extendable =
                mission.Extend_Limit_Sec_ >= 1 && extended < DEFINE_VAL::COLLECTION_MISSION_EXTEND_MAX && bGameTypeOK_;
            cancel = fee = extendable;
            if (extendable) {
                // With ExtendCount_ 1 and Extend_Sec_ 1800 this shows the fee at index 1, 30
                // minutes, and the maximum less 1 as the tries left.
                drawFee(mission.ExtendFee_Type_[extended], mission.ExtendFee_Value_[extended],
                        tr(STRING_NUMBER::CM_EXTEND_MIN, mission.Extend_Sec_ / 60,
                           DEFINE_VAL::COLLECTION_MISSION_EXTEND_MAX - extended));
            }
            break;
        }
        case COLLECTION_MISSION_STATUS::SUCCEED: check = reward = true; break;
    }
    Check_->setActive(check);
    showButton(Button_Fee_, fee, true);
    showButton(Button_Reward_, reward, true);
    showButton(Button_Cancel_, cancel, true);
}

// The lobby neither starts nor extends missions, so the fee button is hidden. Cancel and reward
// stay in view and are merely disabled when the status does not allow them, unlike at the table,
// where they vanish.
void CollectionMissionRow::drawLobbyButtons(const COLLECTION_MISSION_DATA& mission) {
    const COLLECTION_MISSION_STATUS status = mission.Status_;
    Check_->setActive(status != COLLECTION_MISSION_STATUS::NONE);
    showButton(Button_Fee_, false, true);
    showButton(Button_Cancel_, true, status == COLLECTION_MISSION_STATUS::RUNNING);
    showButton(Button_Reward_, true, status == COLLECTION_MISSION_STATUS::SUCCEED);
}

// Counts only for a running mission, and only in the lobby or at the mission's own game; in other
// cases the idle text is written.
void CollectionMissionRow::LeftTime() {
    const bool here = bGameTypeOK_ || UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
    CollectionMissionDataTime* kept = here ? keptMission() : nullptr;
    if (kept && kept->Mission_.Status_ == COLLECTION_MISSION_STATUS::RUNNING) {
        // 0 still counts as time left: 0.4 seconds are floored to 0 and shown, while a deadline
        // passed by 0.2 gives -1 and falls through to the idle text.
        if (const double left = kept->secondsLeft(); left >= 0) {
            const MissionCountdown countdown = countdownOf(left, kind_);
            // Written into the manager's entry, so other readers see the same remainder. The
            // deadline is a separate field and is not disturbed.
            kept->Mission_.LeftTime_ = countdown.leftTime;
            Label_TimeValue_->setText(countdown.text);
            return;
        }
    }
    Label_TimeValue_->setText(noCountdown(kind_));
}

// Looks the mission up again at the click, since its status may have changed after the last draw.
// One button serves start and extend; other statuses do nothing.
void CollectionMissionRow::OnBTN_Fee() {
    CollectionMissionDataTime* kept = CollectionMissionManager::Instance().Get_CollectionMission(MissionType_);
    if (!kept) return;
    if (kept->Mission_.Status_ == COLLECTION_MISSION_STATUS::NONE) return extendMenu().Show_Start(&kept->Mission_);
    if (kept->Mission_.Status_ == COLLECTION_MISSION_STATUS::FAILED) extendMenu().Show_Extend(&kept->Mission_);
}

// Sends the request at once, whereas cancelling goes through a menu first. Type 0 means that the
// row never found a mission.
void CollectionMissionRow::OnBTN_Reward() {
    if (MissionType_ != 0) SendFunctions::ETC_Send_CollectionMissionReward(MissionType_);
}

void CollectionMissionRow::OnBTN_Cancel() {
    if (MissionType_ != 0) extendMenu().Show_Cancel(MissionType_);
}

}  // namespace zelk
