/*
 * Answers the table's calls from plain fields that a test sets and notes the calls that a test
 * checks, in call order, passing just the finger hand on to the real ETCInfo.
 */
#pragma once

#include <vector>

#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/table_host.h"
#include "support/fake_table.h"

namespace zelk::test {

// Stands in for the controller, and remembers what the table asked of it.
struct RecordingHost : test::FakeTable, TableHost {
    struct Report {
        CARD_STATE state;
        SqueezeVector position;
        SqueezeVector rotation;
    };

    bool IsSubPanelShowing() const override { return covered; }
    // The flag and the card's place are dropped, so reports of two cards in one test can't be told
    // apart.
    void OpenUpCard(bool, CARD_STATE state, CARD_POSITION, const SqueezeVector& pos,
                    const SqueezeVector& rot) override {
        reports.push_back({state, pos, rot});
    }
    void OpenCard(int nWhere) override { openedByButton.push_back(nWhere); }
    void AniClearSame(bool) override {}
    void ShowFingerHand() override { ETCInfo::GetInst()->ShowFingerHand(); }
    // Empty, so a bet that a test sees after a tap was not made here.
    void BettingFromUI(BET_AREA, int64_t) override {}
    void Cancel_BetAmount(BET_AREA area) override { cancelled.push_back(area); }

    PlayManager& play() override { return model; }
    const PlayManager& play() const override { return model; }

    PlayManager model;
    bool covered = false;
    std::vector<Report> reports;
    std::vector<int> openedByButton;
    std::vector<BET_AREA> cancelled;
};

}  // namespace zelk::test
