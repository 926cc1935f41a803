#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "foundation/enums/declarations.h"
#include "foundation/enums/scene_index.h"
#include "games/common/model/entered_table.h"
#include "games/common/protocol/poker_family_records.h"
#include "games/common/protocol/table_chat_records.h"
#include "games/common/protocol/table_reward_records.h"
#include "lobby/etc/etc_records.h"
#include "net/active_table.h"
#include "widgets/table/seat_info.h"

namespace zelk {

namespace ui {
class Layout;
}

class KeyGauge;
class Panel_BuddyAllowDeny;
class Panel_Chat;
class Panel_CollectionMission;
class Panel_Emoticon;
class Panel_InGameMenu;
class Panel_ScoutAllowDeny;
struct SC_RST_USER_INFO;

// What tells one game's table from another's.
struct TableTraits {
    GAME_TYPE game;
    SCENE_INDEX scene;
    std::string_view analyticsEvent;
    int seatCount;
    // The screen position at which the player sits.
    int ownPlace;
    // Whether the chat log shows the player's name in pink and the others' in grey, or the other way round.
    bool highlightsOwnChat = true;
    // What floats over another player whose new level brings no prize.
    std::string_view plainLevelUp = "Level UP!!";
    // Whether the game's players may write to each other; emoticons they always have.
    bool hasChat = true;
    // Whether a line relayed for a seat that nobody holds leaves an empty line in the chat log.
    bool logsEmptySeatChat = false;
};

// A seat's level after a game, and the prize that came with it.
struct SeatProgress {
    int level = 0;
    int32_t exp = 0;
    int32_t maxExp = 0;
    REWARD_TYPE rewardType{};  // NONE
    int64_t reward = 0;
};

// The base of every table's controller: all that happens at a table besides the game. See docs/tables.md.
// A "seat" is the server's number, a "place" a screen position.
class CardTable : public ActiveTable {
public:
    GAME_TYPE game() const { return traits_.game; }
    // The sync gate: until it opens, a GatedCommand drops its record.
    virtual bool isSynced() const = 0;
    // Whether a window lies over the table, so that cards and chips must ignore touches.
    virtual bool IsSubPanelShowing() const;
    void ShowHideMenu(bool bShow);
    // The exit button and the back key: the table menu comes up, and the slot machine beside the table goes.
    void OnBTN_Exit();
    void PlayBMG();

    // People. A seat that the table does not have is ignored.
    void Receive_Chat(const SC_RST_CHAT& chat);
    void Receive_Emoticon(const SC_RST_EMOTICON& emoticon);
    void Make(const SC_USER_MARK_INGAME& record) override;
    void ShowUserInfo(int seat) override;
    void BuddyChat(std::string_view message);
    void BuddyCountOnOff(bool on);
    void ScoutCountOn(bool on);
    void OnBTN_Chat();
    void OnBTN_Emot();
    void OnBTN_BudyAllowDeny();
    void OnBTN_ScoutCount();

    // Money and rewards from outside the game. They show at once, unless a table holds them back for its result.
    virtual void Bonus(const BONUS_DATA& bonus);
    void takeBonus(const SC_RECEIVE_BONUS& record) override;
    // The Blackjack tables and seven-card poker show the new balance at the own seat. At the other tables the seat
    // holds what was brought to it, and keeps it.
    void takeBoughtChips(int64_t bought) override;
    virtual void Chance_Item_Game_Result(const SC_RST_CHANCE_ITEM_GAME_RESULT& result);
    void Chance_Item_Use(bool bUse);
    void Receive_Mission_Reward(const SC_MISSION_REWARD& reward);
    // A prize for a mission that the own hand has just made rises from the middle of the table a moment later.
    Routine EM_Mission_Reward(REWARD_TYPE type, int64_t value);
    void Refresh_CollectionMission_User_Chip(int64_t CurChip, int64_t CurGem);
    void OnOffBlockMask_CollectionMission(bool on);
    void Refresh_KeyInfo();

    Ref<Panel_InGameMenu> Panel_InGameMenu_;
    // Empty at a table without chat.
    Ref<Panel_Chat> Panel_Chat_;
    Ref<Panel_Emoticon> Panel_Emoticon_;
    Ref<Panel_BuddyAllowDeny> Panel_BuddyAllowDeny_;
    Ref<Panel_ScoutAllowDeny> Panel_ScoutAllowDeny_;
    Ref<Panel_CollectionMission> Panel_CollectionMission_;

protected:
    explicit CardTable(TableTraits traits) : traits_(traits) {}

    // The poker family holds a bonus and a chance item's reward until the end of its result, which shows them and ends
    // the mark.
    virtual bool holdsChanceItemResult() const { return false; }
    virtual bool holdsBonus() const { return false; }
    void showHeldChanceItemResult();

    // The play model's record of a seat that the table has; null while it is empty.
    virtual const SeatOccupant* playerAt(int seat) const = 0;
    virtual const FAMILY_REGI_INFO& familyAt(int seat) const = 0;
    // Tells the play model what the player has at the table.
    virtual void storeOwnChips(int64_t chips) = 0;
    // Copies the lobby's records of the table into the play model, which the controller owns. Runs once, as the
    // scene starts, before setUpTable.
    virtual void enter(const TableEntry& entry, const TableKeepsake& kept) = 0;
    // What the play model leaves for the next visit, as the player goes back to the lobby.
    virtual void keep(TableKeepsake& /*kept*/) const {}
    // Fills the table from the play model and asks the server for its state. Runs once, as the scene starts.
    virtual void setUpTable() = 0;

    // Call it last in awake, so that the shared windows lie over the game's own. The layout has a <table-seat>
    // "Seat_0", "Seat_1"... for every place, and may have a <key-gauge>. A seat's node may already carry a kind of
    // SeatInfo.
    void bindTable(const ui::Layout& view);

    int seatCount() const { return traits_.seatCount; }
    // Where the own seat stands on the screen.
    int ownPlace() const { return traits_.ownPlace; }
    bool isOwnSeat(int seat) const { return seat == ownSeatIndex(); }
    // The own seat at the own place, the others turned round it.
    virtual int placeOf(int seat) const;
    // As playerAt, for any number.
    const SeatOccupant* occupant(int seat) const;
    SeatOccupant* occupant(int seat) { return const_cast<SeatOccupant*>(std::as_const(*this).occupant(seat)); }
    SeatInfo& seatWidget(int seat) const { return *SeatInfo_.at(placeOf(seat)); }
    SeatInfo& ownWidget() const { return *SeatInfo_.at(traits_.ownPlace); }
    // Where the seat's widget stands on the canvas.
    Vec3 seatPosition(int seat) const { return seatWidget(seat).node().worldPosition(); }
    // Draws the seat as the play model has it, taken or empty.
    void showSeat(int seat);
    void stopSeatTimers();
    int seatLevel(int seat) const override;

    // What this table is played for, and the player's balance of it.
    REWARD_TYPE money() const;
    int64_t& wallet() const;
    // Takes the new level into the seat's record, and celebrates it if it is higher.
    void applyProgress(int seat, const SeatProgress& progress);
    // Its two halves, for a table that leaves time between them.
    void storeProgress(int seat, const SeatProgress& progress);
    void celebrateLevel(int seat, const SeatProgress& progress);
    // Until the player's own level and its prize have been shown. A result waits for it before it reports its end, so
    // that they come before the next betting instead of over it.
    engine::Wait ownCelebration() const;
    // A text that rises over the seat. The colour is one of the palette's.
    void floatOverSeat(int seat, std::string text, std::string_view colour) const;

    // Closes the chat, emoticon, buddy and user-info windows.
    void hideSocialWindows();
    // Closes the question about a buddy request; its badge says whether one still waits.
    void closeBuddyPrompt();
    void hideUserInfo();
    // Stores what the player takes back to the lobby, and ends the music.
    void settleUp(const LeaveTableReply& reply);

    // By place.
    std::vector<Ref<SeatInfo>> SeatInfo_;
    // The scene has started and set the table up; a sync before that belongs to no table of this scene.
    bool bInit_ = false;

private:
    std::optional<SC_RST_CHANCE_ITEM_GAME_RESULT> SC_RST_CHANCE_ITEM_GAME_RESULT_;
    std::optional<SC_RECEIVE_BONUS> SC_RECEIVE_BONUS_;
    void start() final;

    bool hasSeat(int seat) const { return seat >= 0 && seat < seatCount(); }
    bool isHeard(int seat) const { return hasSeat(seat) && isChatOn(seat); }
    void OnUserDataDetail_NEW(const SC_RST_USER_INFO& record);
    void showOwnChips(int64_t chips);
    void celebrateOwnLevel(const SeatProgress& progress);

    TableTraits traits_;
    double celebratedAt_ = 0;
    Ref<KeyGauge> Key_;
    Ref<Node> BlockMask_CollectionMission_;
    // The seat whose details were asked for last.
    int UserDataDetail_SeatIndex_ = 0;
};

}  // namespace zelk
