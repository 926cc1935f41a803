#pragma once

#include "games/common/card_table.h"
#include "games/common/protocol/banked_table_records.h"

namespace zelk {

namespace ui {
class Label;
class Widget;
}  // namespace ui

// How a banner comes up.
struct BannerStyle {
    Vec3 position{0};
    // How long it stays in its place, counted from when it starts to grow.
    float fWaitinCenter = 2;
    // From when it starts to leave, before whoever waits for the banner goes on.
    float fWaitTime = 1;
    // One of the palette's.
    std::string_view colour = "banner";
    // Of the plate, where it must end short of the layout's; the text keeps to the plate's middle.
    float width = 0;
};

// What Baccarat and the two Blackjack tables, which are played against the house, add to a CardTable.
class BankedTable : public CardTable {
public:
    // For the control bars.
    static constexpr float kSlideSeconds = 0.7f;

    void Receive_LeaveTable(const LeaveTableReply& reply);
    // Clears the table and shuts the door; the menu sends the request.
    void beginLeaving() override;

protected:
    using CardTable::CardTable;

    // As CardTable's. The layout also has a <table-banner>.
    void bindTable(const ui::Layout& view);

    // The banner: it grows in its place, waits, and leaves to the right, off the screen.
    Routine ShowCurTest(std::string text, BannerStyle style = {});
    void parkBanner();

    // Maintenance and the daily loss limit end the betting, and are the only refusals that are explained.
    static bool endsBetting(BET_RESULT result);
    static void explainRefusal(BET_RESULT result);
    static void announceShuffle(RESULT_SHUFFLE_TYPE result, SHUFFLE_TYPE type);
    // Counts a game that the player has dealt, for the invite and game-count events.
    void GamePlayCount() const;

private:
    // From where the banner stands to where it leaves for and is parked, in its frame.
    Vec3 exitOffset() const;

    Ref<ui::Label> CurState_;
    Ref<Node> banner_;
    Ref<ui::Widget> plate_;
    // As the layout has them.
    float plateWidth_ = 0;
    float textWidth_ = 0;
    RoutineHandle exit_;
    bool leaving_ = false;
};

}  // namespace zelk
