#pragma once

#include <vector>

#include "engine/core/node.h"
#include "games/holdem/protocol/holdem_types.h"

namespace zelk {

class CardAnimator_Community_HD;

// The board of the hand: the one pooled object of five cards, fetched when the flop comes, and the board cards in the
// order they came. It plays the flop, the turn and the river, or their ends when a table is synchronised.
class CommunityCard_HD : public Component {
public:
    // Where the board's root stands before a clip plays.
    static constexpr Vec3 RootPos_{0.8f, 0, 0.3f};

    void Init();
    void PushUsingCard();
    void AddCard(HD_GAMECARD card) { GameCards_.push_back(card); }
    void CommunityCardMake_HD(Vec3 pos);
    void ChangeTexture(int CardIndex, HD_GAMECARD card);
    void PlayAni_Flop(float fSpeed, bool isEnd);
    void PlayAni_Turn(float fSpeed, bool isEnd);
    void PlayAni_River(float fSpeed, bool isEnd);
    int GetCardCount() const { return static_cast<int>(GameCards_.size()); }
    const std::vector<HD_GAMECARD>& GetCardList() const { return GameCards_; }
    CardAnimator_Community_HD* board() const;

private:
    void awake() override;

    Ref<Node> Transform_Hand_;
    Ref<Node> CommunityCard_;
    std::vector<HD_GAMECARD> GameCards_;
};

}  // namespace zelk
