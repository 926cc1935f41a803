#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "events/protocol/card_collection_records.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One card of the book: its face when held, else its rank on an empty place, and its name.
class CardCollection_List_Item : public Component {
public:
    static constexpr std::array<std::string_view, 13> CardNumStrings{"A", "2", "3",  "4", "5", "6", "7",
                                                                     "8", "9", "10", "J", "Q", "K"};

    void Show(int pIndex, bool pIsHave, bool pIsNewMark);
    void Refresh();

    int32_t Card_Index_ = 0;
    int32_t Shape_Index_ = 0;  // the rank's place, number % 13
    bool IsHave_ = false;
    bool IsNewMark_ = false;

private:
    void awake() override;

    Ref<ui::Sprite> Sprite_Card_;
    Ref<Node> NumberBg_, NewMark_;
    Ref<ui::Label> Label_Card_Number_, Label_Card_Name_, Label_Card_Suit_;
};

// One card large.
class Panel_CardCollectionDetail : public Component {
public:
    void Show(int pCardIdx);
    void Hide();
    void OnBTN_Close() { Hide(); }

private:
    void awake() override;

    Ref<ui::Sprite> Sprite_CardCollectionDetail_;
    Ref<ui::Label> Label_Name_;
};

// The book of the card collection in the profile: five tabs of thirteen places (the fifth holds the joker alone).
class Panel_CardCollection : public Component {
public:
    // The player's own collection, or the shown player's.
    void Show(const SC_RST_CARD_COLLECTION_INFO& pSC_RST_CARD_COLLECTION_INFO);
    void Hide();
    void Refresh();
    bool isShown() const { return node().activeSelf(); }
    // The profile's button that opens and closes the book, whose arrow points the way it will go.
    void setToggleArrow(Ref<ui::Sprite> arrow) { Sprite_Panel_CardCollection_OnOff = std::move(arrow); }

    void OnBTN_Tab_Shape(const Node& pObj);
    void OnBTN_CardSelect(const Node& pObj);
    void OnBTN_Close();

    // The number after the last "_" of a button's name; 0, with an error in the log, when there is none.
    static int numberOf(const Node& pObj);

    SC_RST_CARD_COLLECTION_INFO SC_RST_CARD_COLLECTION_INFO_{};
    int32_t Selected_Card_Tab_ = 0;
    int32_t Selected_Card_Index_ = 0;

    static constexpr int kTabs = 5;
    static constexpr int kSlots = 13;

private:
    void awake() override;
    void setArrowFlipped(bool flipped);
    void refreshGauge();

    std::vector<Ref<CardCollection_List_Item>> CardCollection_List_Items_;
    std::vector<Ref<ui::Sprite>> Sprite_Tab_CardShap_;
    std::vector<Ref<ui::Label>> Label_Tab_Count_;
    std::vector<Ref<ui::Sprite>> Suit_Mark_;
    Ref<ui::Label> Label_Joker_;
    Ref<Node> UIGrid_CardCollection_;
    Ref<Panel_CardCollectionDetail> Panel_CardCollectionDetail_;
    Ref<ui::Sprite> Sprite_Panel_CardCollection_OnOff;
};

// The face of a collection card: the deck's card of that number, or the joker.
std::string_view cardCollectionSuit(int card);
std::string cardCollectionSprite(int card);

}  // namespace zelk
