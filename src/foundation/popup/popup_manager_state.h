/*
 * Gathers the layers, popup queue, holds, places and reward queues that PopupManager works on.
 * Nodes are kept as references that turn empty when the node goes, so test them before use.
 */
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "foundation/enums/enum_numbers.h"
#include "foundation/popup/popup_manager.h"

namespace zelk {

class NoticeTicker;
class RewardQueue;
class WaitCircle;

// What the sources of PopupManager share, kept out of the header that every feature includes.
struct PopupManager::State {
    using Popup = std::variant<PopupDataVOID, PopupDataNotice>;

    struct Hold {
        engine::Lifetime owner;
        std::function<bool()> condition;
    };

    std::array<Ref<Node>, toInt(PopupLayer::Count)> layers;
    std::deque<Popup> queue;
    std::optional<Popup> current;
    std::vector<Hold> holds;
    std::vector<Hold> rewardHolds;
    // Newest last. Destroyed nodes may linger until the next call that adds or looks up a place.
    std::vector<Ref<Node>> noticePlaces;
    std::vector<Ref<Node>> toastPlaces;

    Ref<WaitCircle> waitCircle;
    Ref<NoticeTicker> ticker;
    Ref<Node> invisibleBlocker;
    Ref<RewardQueue> rewards;
    Ref<RewardQueue> mailRewards;
    // Set by ShowSlotWin, cleared by Check_IsSlotResultShow.
    bool IsSlotResultShow = false;
};

}  // namespace zelk
