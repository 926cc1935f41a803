#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/scene_singleton.h"
#include "games/gostop/model/flower_cards.h"

namespace zelk {

namespace engine {
class Animator;
}

using CardObjects = std::vector<Ref<Node>>;

// Gives every card of the list back to the card pool, and empties it.
void pushAllToPool(CardObjects& cards);
// Gives the card back when the list holds it, or when it was already taken out of it; false for none.
bool pushToPool(CardObjects& cards, const Ref<Node>& obj, bool mustBeListed = true);

// The face-down card that stands for one of the other player's, whose cards the client never learns.
inline constexpr FLOWER_CARD kFillerCard{.Identifier_ = 2,
                                         .Number_ = FLOWER_CARD_NUMBER::SONGHAK,
                                         .InSide_Number_ = 1,
                                         .Attribution_ = static_cast<int32_t>(FLOWER_CARD_ATTRI::DDI)};

// One place on the floor: a fanned stack of face-up cards, normally of one month, whose bottom card gives the month.
class TableCardPosition_GS : public Component {
public:
    Ref<Node> Empty_;
    CardObjects CardList_;

    void Init();
    void PushUsingCard();
    bool PushUsingCard(const Ref<Node>& obj);
    FLOWER_CARD_NUMBER Get_FlowerCardNumber() const;
    void AddCard(const Ref<Node>& obj, float position_duration, float scale_duration);
    void AddCard(const Ref<Node>& obj, float duration) { add(obj, duration, duration, false); }
    void AddCard_0_Position(const Ref<Node>& obj, float duration) { add(obj, duration, duration, true); }
    bool isFind(const FLOWER_CARD& pFLOWER_CARD) const;
    Ref<Node> GetCard(const FLOWER_CARD& pFLOWER_CARD) const;
    Ref<Node> PopCard(const FLOWER_CARD& pFLOWER_CARD);
    bool Remove(const Ref<Node>& obj);
    const CardObjects& Get_CardList() const { return CardList_; }
    int Count() const { return static_cast<int>(CardList_.size()); }
    int GetChildList_Count() const;
    void Reposition();
    void Debug_Card_Msg() const;
    // Where the card at that index of a stack rests.
    static Vec3 stackedPlace(int index);

private:
    void add(const Ref<Node>& obj, float position_duration, float scale_duration, bool toOrigin);
};

// The face-down pile of the deck.
class TableCardDeck_GS : public Component {
public:
    CardObjects CardList_;

    void Init();
    void PushUsingCard();
    void AddCard();
    void AddCard(Vec3 root_pos);
    // The top card, given that record; for a bomb card a new card, the pile untouched.
    Ref<Node> PopCard(const FLOWER_CARD& pFLOWER_CARD);
    int Count() const { return static_cast<int>(CardList_.size()); }

private:
    // What the pile's cards are until they are taken.
    FLOWER_CARD placeholder_ = flowerCard(4);
};

// The floor of the table: its places, the deck and the pile-up at the start of a deal.
class TableCard_GS : public SceneSingleton<TableCard_GS> {
public:
    Ref<Node> Animator_DeckPileUp_;
    Ref<TableCardDeck_GS> TableCardDeck_GS_;
    std::vector<Ref<TableCardPosition_GS>> TableCardPosition_GS_;
    std::array<int, toInt(FLOWER_CARD_NUMBER::COUNT)> FLOWER_CARD_NUMBER_COUNT_{};

    // The floor's places, in floor order, are the named children of `places`; the deck is `deck`.
    void bind(Node& places, Node& deck, const Ref<Node>& pileUp);

    void Init();
    const auto& FLOWER_CARD_NUMBER_COUNT() const { return FLOWER_CARD_NUMBER_COUNT_; }
    void PushUsingCard();
    void PushUsingCard(const Ref<Node>& obj);
    void Add_FirstCard(const Ref<Node>& obj, float duration);
    void Add_FirstCard(const Ref<Node>& obj);
    void AddCard(FLOWER_CARD_NUMBER Number, const Ref<Node>& obj, float duration);
    void AddCard(const Ref<Node>& obj, float position_duration, float scale_duration);
    void AddCard(const Ref<Node>& obj, float duration);
    void AddCard_0_Position(const Ref<Node>& obj, float duration);
    int Get_AddCard_Index(FLOWER_CARD_NUMBER number) const;
    void JoinTableCard();
    void JoinTableCard2();
    void Reposition();
    Ref<Node> GetCard(const FLOWER_CARD& pFLOWER_CARD) const;
    Ref<Node> PopCard(const FLOWER_CARD& pFLOWER_CARD);
    CardObjects Get_CardList() const;
    FlowerCards Get_FLOWER_CARD_List(uint8_t Number) const;
    void Set_FlowerCardNumber_Count();
    bool isFind(const FLOWER_CARD& pFLOWER_CARD) const;
    bool isFind(FLOWER_CARD_NUMBER number) const;
    int Count(FLOWER_CARD_NUMBER number) const;
    int TotalCount() const;
    void Play_DeckPileUp_Ani();
    void Stop_DeckPileUp_Ani();
    void Create_Deck();
    Ref<Node> First_TurnCard_Deck(const FLOWER_CARD& card);
    Ref<Node> TurnCard_Deck(const FLOWER_CARD& card, int HitNumber);
    Ref<Node> TurnCard_Jokbo_Deck(const FLOWER_CARD& card, uint8_t type);
    Ref<Node> PopCard_Deck_Hand(const FLOWER_CARD& card);
    Ref<Node> PopCard_Deck(const FLOWER_CARD& card);
    void Debug_Card_Msg() const;
    static std::string Debug_Card_Msg(const CardObjects& cards);

    // The number of cards a deal puts on the deck; a start record sets it.
    static inline int TABLE_DECK_CARD_CNT_ = 51;

private:
    Ref<TableCardPosition_GS> firstOfMonth(FLOWER_CARD_NUMBER number) const;
    Ref<TableCardPosition_GS> firstEmpty() const;
    bool placeFirst(const Ref<Node>& obj, float duration, std::string_view which);
};

// The text of a card's identity in a log line.
std::string Debug_Card_Line(int index, const FLOWER_CARD& card);

}  // namespace zelk
