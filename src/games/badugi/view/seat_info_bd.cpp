/*
 * Shows on a Badugi seat how many cards were changed in each of the three changes, and names the
 * seat's hand in a colour. The count is kept nowhere but in the mark's label, so countShown reads
 * it back from there. The hand is evaluated afresh from the cards at each call, and the colour
 * travels inside the text as a markup tag.
 */
#include "games/badugi/view/seat_info_bd.h"

#include <fmt/format.h>

#include <algorithm>

#include "games/badugi/model/pedigree_bd.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr int kMostCounted = 4;

}  // namespace

void SeatInfo_BD::ChangeCount_BD(int index, int cnt) {
    if (index < 0 || index >= kChanges || !CardChangeCount_.at(index)) return;
    Node& mark = *CardChangeCount_.at(index);
    mark.setActive(cnt >= 0);
    if (cnt < 0) return;
    ui::Layout(mark).setText("Count", fmt::format("{}", std::min(cnt, kMostCounted)));
}

void SeatInfo_BD::ChangeCount_Clear_BD() {
    for (int index = 0; index < kChanges; ++index) ChangeCount_BD(index, -1);
}

int SeatInfo_BD::countShown(int index) const {
    if (index < 0 || index >= kChanges || !CardChangeCount_.at(index) || !CardChangeCount_.at(index)->activeSelf())
        return -1;
    // Relies on the label holding a number, as ChangeCount_BD writes it; std::stoi throws on other
    // text.
    return std::stoi(ui::Layout(*CardChangeCount_.at(index)).find<ui::Label>("Count")->text());
}

std::string pedigreeText_BD(std::vector<BD_GAMECARD> comp_cards) {
    Pedigree_BD evaluator;
    if (!evaluator.EstimateInBaduckyRule(comp_cards)) return {};
    const std::string name = evaluator.GetJokboString();
    if (name.empty()) return {};
    // Short of four cards the name is grey, whatever its pedigree number; the colours below are
    // for four-card hands.
    if (evaluator.m_rank.m_major_rank != BD_RANK::FOUR_BASE) return ui::format("[777777]{0}", name);
    switch (evaluator.GetPedigreeNumber()) {
        case BadugiPedigree::Golf: return ui::format("[91a100]{0}", name);
        case BadugiPedigree::Second: return ui::format("[ff8300]{0}", name);
        case BadugiPedigree::Third: return ui::format("[e600ff]{0}", name);
        default: return ui::format("[00b7db]{0}", name);
    }
}

void SeatInfo_BD::SetPedigreeText_BD(const std::vector<BD_GAMECARD>& comp_cards) {
    // The evaluator works on a copy, so the caller's cards keep their order.
    std::vector<BD_GAMECARD> cards = comp_cards;
    Pedigree_BD evaluator;
    if (!evaluator.EstimateInBaduckyRule(cards)) return;
    // A made hand's name lights up in its colour on a dark plate; the grey of a hand short of four reads on paper.
    if (Pedigree_) {
        const bool made = evaluator.m_rank.m_major_rank == BD_RANK::FOUR_BASE;
        if (const Ref<ui::Sprite> pill = Pedigree_->get<ui::Sprite>())
            pill->setSprite(made ? "kit/pill_well" : "kit/pill_paper");
    }
    // Must be on for the label, or the colour tag would be read as part of the name.
    if (Label_Pedigree_) Label_Pedigree_->setMarkup(true);
    SetPedigreeText(pedigreeText_BD(comp_cards));
}

void SeatInfo_BD::LeaveSeat_BD() {
    ChangeCount_Clear_BD();
    LeaveSeat_PK();
}

}  // namespace zelk
