#include "games/poker/view/seat_info_pk.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "foundation/const_functions.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/model/poker_hand.h"
#include "games/common/view/hand_name_style.h"
#include "games/common/view/seat_winner.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// What a hand brought stands at the seat's own name plate: under another seat's plate, flush with the plate's edge
// towards the middle of the table, where it stood clear of every card and of the next seat's hand name; beside the own
// plate, on its left where no button stands, since the screen ends below it.
constexpr float kOwnPlateY = -110;
constexpr float kOwnPlateHalf = 150;
constexpr float kOwnBeside = 14;
constexpr float kOwnLow = 24;
constexpr float kOtherPlateHalf = 110;
constexpr float kOtherUnder = -174;
constexpr float kRise = 10;
constexpr float kRiseSeconds = 2.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLeftAt = 70;

}  // namespace

std::string SeatInfo_PK::GetCardNumberString_PK(uint8_t number) {
    constexpr uint8_t kTen = 10;
    switch (number) {
        case 1:
        case PlayingCard::kHighAce: return "A";
        case 11: return "J";
        case 12: return "Q";
        case PlayingCard::kKing: return "K";
        default: return number >= 2 && number <= kTen ? std::to_string(number) : std::string();
    }
}

void SeatInfo_PK::JokboString(const PokerHandRank& rank, std::string& cpPedigree, std::string& str_First) {
    constexpr uint8_t kFive = 5;
    if (rank.m_major_rank >= HandClass::COUNT) return;
    const std::string first = GetCardNumberString_PK(rank.m_minor_rank1);
    const std::string second = GetCardNumberString_PK(rank.m_minor_rank2);
    const bool aceLeads = rank.m_minor_rank1 == PlayingCard::kHighAce;
    cpPedigree = tr(STRING_NUMBER::WORD_HIGH_CARD + static_cast<int>(rank.m_major_rank));
    switch (rank.m_major_rank) {
        case HandClass::TWO_PAIR:
        case HandClass::FULL_HOUSE: str_First = fmt::format("{},{} ", first, second); break;
        case HandClass::STRAIGHT:
            if (aceLeads && rank.m_minor_rank2 == PlayingCard::kKing) {
                str_First = "A ";
            } else if (aceLeads && rank.m_minor_rank2 == kFive) {
                str_First = tr(STRING_NUMBER::WORD_BACK_PEDIGREE) + " ";
            } else {
                str_First = first + " ";
            }
            break;
        case HandClass::STRAIGHT_FLUSH:
            str_First = aceLeads ? tr(STRING_NUMBER::WORD_BACK_PEDIGREE) + " " : first + " ";
            break;
        case HandClass::ROYAL_STRAIGHT_FLUSH: str_First.clear(); break;
        default: str_First = first + " "; break;
    }
}

void SeatInfo_PK::awake() {
    SeatInfo::awake();
    Node& body = node().find("Body") ? *node().find("Body") : node();
    winner_ = SeatWinner::addTo(body);
}

// The weaker hands read dark on gold; from three of a kind up, the name lights up in its own colour on a dark pill.
void SeatInfo_PK::SetPedigreeText_PK(const PokerHand& hand) {
    std::string name;
    std::string first;
    JokboString(hand.m_high_rank, name, first);
    if (name.empty()) return SetPedigreeText("");
    const HandClass rank = hand.m_high_rank.m_major_rank;
    const std::string text = handNameMarkup(rank, first, name);
    const bool strong = rank >= HandClass::THREE_OF_A_KIND;
    if (Pedigree_) {
        if (const Ref<ui::Sprite> pill = Pedigree_->get<ui::Sprite>())
            pill->setSprite(strong ? "kit/pill_well" : "kit/pill_gold");
    }
    if (Label_Pedigree_) {
        Label_Pedigree_->setMarkup(true);
        paintHandName(Label_Pedigree_->editEffects(), rank);
    }
    SetPedigreeText(text);
}

void SeatInfo_PK::SetResultChipText(int64_t BetChip, int64_t GetChip) {
    if (!Label_ResultChip_) return;
    Node& label = Label_ResultChip_->node();
    engine::stopTweens(label);
    label.setActive(true);
    label.setAlpha(1);
    const bool own = isOwnSeat();
    // The seats on the screen's left face the middle with their plates' right edges.
    const bool rightEdge = !own && node().position().x < 0;
    const Vec3 from = own ? Vec3(-kOwnPlateHalf - kOwnBeside, kOwnPlateY - kOwnLow, 0)
                          : Vec3(rightEdge ? kOtherPlateHalf : -kOtherPlateHalf, kOtherUnder, 0);
    const Vec3 to = from + Vec3(0, kRise, 0);
    Label_ResultChip_->setPivot({own || rightEdge ? 1.f : 0.f, 0.5f});
    label.setPosition(from);
    auto& paint = Label_ResultChip_->editEffects();
    // Each seat shows its own net: a winner's take less his stake, a loser's stake less what came back to him.
    const int64_t net = saturatingSub(GetChip, BetChip);
    if (GetChip >= 1) set_bAllin(false);
    if (net > 0) {
        paint.gradientTop = Color::bytes(255, 132, 0);
        paint.gradientBottom = Color::bytes(251, 255, 0);
        Label_ResultChip_->setText("+ " + ConstFunctions::GetChipsString(net));
    } else if (net < 0) {
        paint.gradientTop = Color::bytes(255, 0, 206);
        paint.gradientBottom = Color::bytes(251, 0, 5);
        Label_ResultChip_->setText("- " + ConstFunctions::GetChipsString(saturatingSub(0, net)));
    } else {
        Label_ResultChip_->setText("");
        return;
    }
    engine::tweenPosition(label, to, kRiseSeconds).then(*this, [this] {
        if (!Label_ResultChip_) return;
        Node& rising = Label_ResultChip_->node();
        engine::tweenAlpha(rising, 0, kFadeSeconds).then(*this, [this] { Label_ResultChip_->node().setActive(false); });
    });
}

// The sparks come with the winner's sound.
void SeatInfo_PK::PlayWinner() {
    winner_->Play([] { playSound(SOUND_NUMBER::LEVEL_UP); });
}

void SeatInfo_PK::WinnerClear() {
    if (winner_) winner_->Clear();
}

void SeatInfo_PK::LeaveSeat_PK() {
    WinnerClear();
    if (Label_ResultChip_) {
        Node& label = Label_ResultChip_->node();
        engine::stopTweens(label);
        Label_ResultChip_->editEffects().gradientTop = Label_ResultChip_->editEffects().gradientBottom = Color{};
        label.setPosition(Vec3(0, kLeftAt, 0));
        label.setActive(false);
    }
    LeaveSeat();
}

}  // namespace zelk
