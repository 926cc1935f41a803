/*
 * Draws the book of collected cards: five tabs, thirteen places for the chosen one, and an
 * enlarged view of a held card. A card number holds suit and rank: number / 13 is the tab and
 * number % 13 the rank, with 52 as the joker. Show stores the given record, and Refresh redraws
 * from that record and Selected_Card_Tab_, so a tab change sets the selection and then calls
 * Refresh. Both panels open and close through showWithBackKey, which keeps their entries in
 * HideGameObjectManager in step with their visibility.
 */
#include "events/panel_card_collection.h"

#include <charconv>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "events/card_collection_manager.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "profile/panel_user_info_manager.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr int kJoker = 52;
constexpr int kRanks = 13;
constexpr Color kOtherTab = Color::bytes(58, 58, 58);
// The tabs' suits, in the order of the book's tabs: spades, hearts, diamonds, clubs.
constexpr std::array<std::string_view, 4> kSuitArt{"Spade", "Heart", "Dia", "Clover"};
constexpr std::array<std::string_view, 4> kSuitSymbols{"♠", "♥", "◆", "♣"};

std::string cardName(int card) {
    return card > kJoker - 1 ? tr("ONDRA_CARD_NAME_JOKER") : tr("ONDRA_CARD_NAME_" + std::to_string(card));
}

// Does nothing when the panel is already in the wanted state, so an entry is added once per
// opening and removed once per closing. The close callback goes to the manager on showing and is
// not used when hiding.
void showWithBackKey(Node& panel, bool shown, std::function<void()> close) {
    if (shown == panel.activeSelf()) return;
    panel.setActive(shown);
    if (shown) {
        HideGameObjectManager::Instance().Add_HideGameObject(panel, std::move(close));
    } else {
        HideGameObjectManager::Instance().Delete_HideGameObject(panel);
    }
}

}  // namespace

// Card 27 gives 27 / 13 = 2, the diamond. The joker and numbers outside the deck get an empty
// text, as 52 / 13 = 4 would lie past the four symbols.
std::string_view cardCollectionSuit(int card) {
    return card >= kJoker || card < 0 ? "" : kSuitSymbols[card / kRanks];
}

std::string cardCollectionSprite(int card) {
    if (card >= kJoker || card < 0) return "cards/joker";
    // Ranks start at 1 in the sprite names: card 27 has 27 % 13 = 1 and gives cards/Dia_02.
    return fmt::format("cards/{}_{:02}", kSuitArt[card / kRanks], card % kRanks + 1);
}

void CardCollection_List_Item::awake() {
    const ui::Layout view(node());
    Sprite_Card_ = view.find<ui::Sprite>("Sprite_Card_");
    NumberBg_ = view.find("NumberBg_");
    NewMark_ = view.find("NewMark_");
    Label_Card_Number_ = view.find<ui::Label>("Label_Card_Number_");
    Label_Card_Suit_ = view.find<ui::Label>("Label_Card_Suit_");
    Label_Card_Name_ = view.find<ui::Label>("Label_Card_Name_");
}

void CardCollection_List_Item::Show(int pIndex, bool pIsHave, bool pIsNewMark) {
    node().setActive(true);
    Card_Index_ = pIndex;
    Shape_Index_ = pIndex % kRanks;
    IsHave_ = pIsHave;
    IsNewMark_ = pIsNewMark;
    Refresh();
}

void CardCollection_List_Item::Refresh() {
    Sprite_Card_->node().setActive(IsHave_);
    NumberBg_->setActive(!IsHave_);
    if (IsHave_) {
        Sprite_Card_->setSprite(cardCollectionSprite(Card_Index_));
        NewMark_->setActive(IsNewMark_);
    } else {
        // The joker is tested first because 52 % 13 is 0, which would otherwise read as an ace.
        Label_Card_Number_->setText(Card_Index_ > kJoker - 1 ? "Joker" : CardNumStrings[Shape_Index_]);
        Label_Card_Suit_->setText(cardCollectionSuit(Card_Index_));
        NewMark_->setActive(false);
    }
    Label_Card_Name_->setText(cardName(Card_Index_));
}

void Panel_CardCollectionDetail::awake() {
    const ui::Layout view(node());
    Sprite_CardCollectionDetail_ = view.find<ui::Sprite>("Sprite_CardCollectionDetail_");
    Label_Name_ = view.find<ui::Label>("Label_Detail_Name_");
    view.onClick("BTN_Detail_Close", this, &Panel_CardCollectionDetail::OnBTN_Close);
}

void Panel_CardCollectionDetail::Show(int pCardIdx) {
    Sprite_CardCollectionDetail_->setSprite(cardCollectionSprite(pCardIdx));
    Label_Name_->setText(cardName(pCardIdx));
    Node& card = Sprite_CardCollectionDetail_->node();
    // Made transparent before the panel appears, then faded in over 0.3 seconds. A second Show
    // while the panel is open swaps the card and fades again, without a new back-key entry.
    card.setAlpha(0);
    engine::tweenAlpha(card, 1, 0.3f);
    showWithBackKey(node(), true, [this] { Hide(); });
}

void Panel_CardCollectionDetail::Hide() {
    showWithBackKey(node(), false, {});
}

void Panel_CardCollection::awake() {
    const ui::Layout view = ui::Layout::load(node(), "events/panel_card_collection");
    UIGrid_CardCollection_ = view.find("UIGrid_CardCollection_");
    Sprite_Tab_CardShap_ = view.findAll<ui::Sprite>("Sprite_Tab_CardShap_");
    Label_Tab_Count_ = view.findAll<ui::Label>("Label_Tab_Count_");
    Suit_Mark_ = view.findAll<ui::Sprite>("Suit_Mark_");
    Label_Joker_ = view.find<ui::Label>("Label_Joker_");
    Panel_CardCollectionDetail_ = view.node("Panel_CardCollectionDetail_").add<Panel_CardCollectionDetail>();
    Panel_CardCollectionDetail_->node().setActive(false);
    // The handlers get the tapped node and read its number back from its name, so the names of
    // tabs and places must end in an underscore and the number.
    for (int tab = 0; tab < kTabs; ++tab) {
        const std::string name = "Tab_Shape_" + std::to_string(tab);
        view.onClick(name, this, [this, button = view.find(name)] { OnBTN_Tab_Shape(*button); });
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string name = "CardSelect_" + std::to_string(slot);
        CardCollection_List_Items_.emplace_back(view.node(name).add<CardCollection_List_Item>());
        view.onClick(name, this, [this, button = view.find(name)] { OnBTN_CardSelect(*button); });
    }
    view.onClick("BTN_Close", this, &Panel_CardCollection::OnBTN_Close);
    node().setActive(false);
}

// Tab_Shape_3 gives 3. The digits must run to the end of the name: 3b is an error, as is a name
// without an underscore, whose digits are empty. Callers take the 0 of a failure as the first tab
// or place.
int Panel_CardCollection::numberOf(const Node& pObj) {
    const std::string& name = pObj.name();
    const size_t cut = name.rfind('_');
    const std::string_view digits =
        cut == std::string::npos ? std::string_view{} : std::string_view(name).substr(cut + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        // from_chars reports no error when it merely stops early, so that case is logged as
        // invalid_argument.
        log::error("파싱에러.e:{} OBJ:{}",
                   std::make_error_code(error == std::errc{} ? std::errc::invalid_argument : error).message(), name);
        return 0;
    }
    return number;
}

void Panel_CardCollection::setArrowFlipped(bool flipped) {
    if (Sprite_Panel_CardCollection_OnOff) Sprite_Panel_CardCollection_OnOff->setFlipX(flipped);
}

void Panel_CardCollection::Show(const SC_RST_CARD_COLLECTION_INFO& pSC_RST_CARD_COLLECTION_INFO) {
    SC_RST_CARD_COLLECTION_INFO_ = pSC_RST_CARD_COLLECTION_INFO;
    Panel_CardCollectionDetail_->Hide();
    Refresh();
    showWithBackKey(node(), true, [this] { OnBTN_Close(); });
    setArrowFlipped(false);
}

// The detail goes first, so that its own back-key entry is removed as well and it is not left open
// below a hidden book.
void Panel_CardCollection::Hide() {
    Panel_CardCollectionDetail_->Hide();
    showWithBackKey(node(), false, {});
    setArrowFlipped(true);
}

void Panel_CardCollection::Refresh() {
    for (int tab = 0; tab < kTabs; ++tab) {
        // House tabs: the chosen suit gold, the others dimmed in the well, where the black suits read in mist.
        const bool picked = tab == Selected_Card_Tab_;
        Sprite_Tab_CardShap_[tab]->setColor(picked ? Color::white() : kOtherTab);
        Label_Tab_Count_[tab]->setColor(ui::color(picked ? "on-gold" : "mist"));
        // In the order of the tabs, 0 is spades and 3 clubs. Only these marks are recoloured here;
        // the red ones keep the colour they have.
        const bool blackSuit = tab == 0 || tab == 3;
        if (blackSuit && tab < static_cast<int>(Suit_Mark_.size()))
            Suit_Mark_[tab]->setColor(ui::color(picked ? "ink" : "mist"));
        if (tab == kTabs - 1) Label_Joker_->setColor(ui::color(picked ? "on-gold" : "mist"));
        int held = 0;
        const int first = tab * kRanks;
        const int last = std::min(first + kRanks, DEFINE_VAL::CARD_COLLECTION_CARD_MAX);
        // Counts different cards, not copies: counts of 3, 0 and 1 make 2. The end is capped so
        // that the fifth tab counts the joker alone, out of 1.
        for (int card = first; card < last; ++card) held += SC_RST_CARD_COLLECTION_INFO_.Card_Count_[card] != 0;
        Label_Tab_Count_[tab]->setText(fmt::format("{}/{}", held, last - first));
    }
    const CardCollectionManager& manager = CardCollectionManager::Instance();
    for (int slot = 0; slot < kSlots; ++slot) {
        // Place 5 of tab 2 is card 31. On the joker's tab the places after the first have no card
        // and are hidden; Show switches them on again for another tab.
        const int card = slot + kRanks * Selected_Card_Tab_;
        if (card >= DEFINE_VAL::CARD_COLLECTION_CARD_MAX) {
            CardCollection_List_Items_[slot]->node().setActive(false);
            continue;
        }
        CardCollection_List_Items_[slot]->Show(card, SC_RST_CARD_COLLECTION_INFO_.Card_Count_[card] != 0,
                                               manager.isNewCard(card));
    }
}

void Panel_CardCollection::OnBTN_Tab_Shape(const Node& pObj) {
    playSound(SOUND_NUMBER::CLICK);
    const int tab = numberOf(pObj);
    if (tab == Selected_Card_Tab_ || tab < 0 || tab >= kTabs) return;
    Selected_Card_Tab_ = tab;
    Refresh();
}

void Panel_CardCollection::OnBTN_CardSelect(const Node& pObj) {
    const int slot = numberOf(pObj);
    const int card = slot + kRanks * Selected_Card_Tab_;
    // The order matters: the number is checked before it indexes Card_Count_. Tapping a missing
    // card does nothing, not even a sound.
    if (slot < 0 || card >= DEFINE_VAL::CARD_COLLECTION_CARD_MAX || SC_RST_CARD_COLLECTION_INFO_.Card_Count_[card] == 0)
        return;
    playSound(SOUND_NUMBER::CLICK);
    Selected_Card_Index_ = card;
    Panel_CardCollectionDetail_->Show(card);
}

// Serves the close button and the book's back-key entry alike. When a profile is open and
// showsPlayer() holds, InitNewCardCheck and Hide run before the profile refreshes its collection
// part, so that it sees their result. Calling Hide alone skips the sound and the profile.
void Panel_CardCollection::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    if (const auto profile = ifOpen<Panel_UserInfoManager>(); profile && profile->showsPlayer()) {
        CardCollectionManager::Instance().InitNewCardCheck();
        Hide();
        return profile->Refresh_CardCollection_Info();
    }
    Hide();
}

}  // namespace zelk
