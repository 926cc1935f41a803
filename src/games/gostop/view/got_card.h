#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "foundation/enums/enum_numbers.h"
#include "games/gostop/model/flower_cards.h"
#include "games/gostop/view/table_card_gs.h"

namespace zelk {

// One entry of a side's combo list: the kind (a GOSTOP_SCORE_TYPE) and, for brights, a count.
struct PopupData_GS {
    uint8_t Type = 0;
    uint8_t Count = 0;

    bool operator==(const PopupData_GS&) const = default;
};

// One of a side's four captured piles: its cards fan out along x and close up within the pile's width.
class CardList_GS : public Component {
public:
    using OnRepositionCallBack = std::function<void(CardList_GS&)>;

    FLOWER_CARD_ATTRI FLOWER_CARD_ATTRI_ = FLOWER_CARD_ATTRI::PEE;
    CardObjects CardList_;
    OnRepositionCallBack onRepositionCallBack_;
    uint8_t Score_ = 0;
    // The layout: the most a card moves on from the one before, and the width the pile keeps within.
    float cell_X = 0.14f;
    float width = 1.6f;
    // Each card lies a little above the one before.
    float cell_Y = 0.004f;

    void Init();
    void AddCard(const Ref<Node>& obj, float duration);
    void AddCard(const Ref<Node>& obj, float position_duration, float scale_duration, float rotation_duration);
    void AddCard_Bonus(const Ref<Node>& obj, float duration);
    void AddCard_Bonus(const Ref<Node>& obj, float position_duration, float scale_duration, float delay);
    void AddCard_Another_Bonus(const Ref<Node>& obj, float position_duration, float scale_duration, float delay);
    Ref<Node> PopCard(const FLOWER_CARD& pFLOWER_CARD);
    Ref<Node> PopCard(uint8_t Number, uint8_t InSide_Number);
    Ref<Node> GetCard(uint8_t Number, uint8_t InSide_Number) const;
    bool isFind(const FLOWER_CARD& pFLOWER_CARD) const;
    bool isFind_Number(uint8_t Number) const;
    Ref<Node> Get_EndCard() const { return CardList_.empty() ? Ref<Node>{} : CardList_.back(); }
    void Reposition();
    void OnReposition();
    void Calculation_Score();
    uint8_t Score();
    int Count() const { return static_cast<int>(CardList_.size()); }
    int GetChildList_Count() const { return Count(); }
    int PEE_Count() const;
    int GODORI_Count() const;
    int DDI_TYPE_Count(FLOWER_DDI_TYPE type) const;
    void PushUsingCard();
    bool PushUsingCard(const Ref<Node>& obj);
    bool PushUsingCard(const FLOWER_CARD& card);

    // The step from one card to the next, with room for one more.
    Vec3 step() const;

private:
    bool take(const Ref<Node>& obj);
    void land(const Ref<Node>& obj, float position_duration, float scale_duration, float delay);
    void bonus(const Ref<Node>& obj, float position_duration, float scale_duration, float delay, bool own);
};

// A side's captured piles, by GS_GOT_TYPE_INDEX, with its counts by month and by combo group.
class GotCard {
public:
    std::array<Ref<CardList_GS>, 4> CardList_GS_;
    std::array<int, toInt(FLOWER_CARD_NUMBER::COUNT)> FLOWER_CARD_NUMBER_COUNT_{};
    std::array<int, toInt(GOSTOP_SCORE_TYPE::COUNT)> GOSTOP_SCORE_TYPE_COUNT_{};

    void Init(const CardList_GS::OnRepositionCallBack& callback);
    void AddCard(bool bGot, const Ref<Node>& obj, float duration);
    void AddCard(bool bGot, const Ref<Node>& obj, float position_duration, float scale_duration,
                 float rotation_duration);
    void AddCard_Bonus(const Ref<Node>& obj, float duration);
    void AddCard_Bonus(const Ref<Node>& obj, float position_duration, float scale_duration, float delay);
    void AddCard_Another_Bonus(const Ref<Node>& obj, float position_duration, float scale_duration, float delay);
    Ref<Node> PopCard(const FLOWER_CARD& pFLOWER_CARD);
    void KukssangMove();
    Ref<Node> Get_Kukssang() const;
    void Reposition();
    Ref<Node> Get_EndCard(int pile) const;
    bool isFind(const FLOWER_CARD& pFLOWER_CARD) const;
    uint8_t KWANG_Score() const;
    uint8_t GURIM_Score() const;
    uint8_t DDI_Score() const;
    uint8_t PEE_Score() const;
    int KWANG_Count() const { return pile(GS_GOT_TYPE_INDEX::KWANG).Count(); }
    int GURIM_Count() const { return pile(GS_GOT_TYPE_INDEX::GURIM).Count(); }
    int DDI_Count() const { return pile(GS_GOT_TYPE_INDEX::DDI).Count(); }
    int PEE_Count() const { return pile(GS_GOT_TYPE_INDEX::PEE).PEE_Count(); }
    int GODORI_Count() const { return pile(GS_GOT_TYPE_INDEX::GURIM).GODORI_Count(); }
    int DDI_TYPE_Count(FLOWER_DDI_TYPE type) const { return pile(GS_GOT_TYPE_INDEX::DDI).DDI_TYPE_Count(type); }
    bool is_KWANG_FindNumber(uint8_t month) const { return pile(GS_GOT_TYPE_INDEX::KWANG).isFind_Number(month); }
    std::vector<PopupData_GS> Get_Jokbo_List() const;
    std::vector<PopupData_GS> Get_Jokbo_2_List() const;
    const auto& FLOWER_CARD_NUMBER_COUNT() const { return FLOWER_CARD_NUMBER_COUNT_; }
    const auto& GOSTOP_SCORE_TYPE_COUNT() const { return GOSTOP_SCORE_TYPE_COUNT_; }
    void PushUsingCard();

    CardList_GS& pile(GS_GOT_TYPE_INDEX index) const { return *CardList_GS_[toInt(index)]; }

private:
    bool count(const Ref<Node>& obj, std::string_view operation);
};

// The scores of a pile of cards, as the piles count them.
uint8_t peeScore(int junkValues);
uint8_t ddiScore(std::span<const FLOWER_CARD> ribbons);
uint8_t gurimScore(std::span<const FLOWER_CARD> animals);
uint8_t kwangScore(std::span<const FLOWER_CARD> brights);

}  // namespace zelk
