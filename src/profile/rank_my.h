#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "profile/protocol/rank_records.h"

namespace zelk {

namespace ui {
class Layout;
}  // namespace ui
namespace engine {
class Particles;
}  // namespace engine
class RankListItem;

// The own row on the lobby's board, drawn over the list: on the player's row where it shows, at the list's edge
// where the own rank lies above or below what shows, and travelling from the old place to the new when the rank
// has changed since the run's first.
class Rank_My : public Component {
public:
    // The marker's heights within the list, and the travel of one rank.
    static constexpr float MAX_Y = 230;
    static constexpr float MIN_Y = -291;
    static constexpr float kRowHeight = 80;
    // How fast it travels: a rank in about a quarter of a second.
    static constexpr float kSpeed = 320;

    void bind(const ui::Layout& view, Node& blocker);
    void SetMyRankItem(const RANK_DATA& record);
    void SetRankItems(std::vector<Ref<Node>> rows);
    void Reposition_MyRank();
    // Ranks gained, negative for ranks lost.
    Routine EM_ChangeMyRankPos(int pRankChangeValue);
    void Hide();

    bool IsAnim = false;
    const Node* ownRow() const { return TR_RankItem_My.get(); }

private:
    void finish();
    void restoreAlphas();

    std::vector<Ref<Node>> RankListItems;
    Ref<Node> TR_RankItem_My;
    Ref<RankListItem> RankItem_My;
    Ref<Node> TouchBlock_For_Anim_;
    Ref<engine::Particles> PS_Effect1_, PS_Effect3_;
};

}  // namespace zelk
