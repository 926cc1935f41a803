#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "profile/protocol/hall_of_fame_records.h"

namespace zelk {

namespace ui {
class Label;
class Layout;
class Sprite;
}  // namespace ui
class QvDownLoadTexture;

// A winner's row: the title, the picture, the name and the prizes.
class HallOfFrameListItem : public Component {
public:
    void bind(const ui::Layout& row);
    void Set(const HOF_WINNER_DATA& winner);

private:
    Ref<ui::Label> Label_Name_, Label_Trophy_Type_, Label_Trophy_Explain_, Label_Reward_Explain_, Label_Reward_;
    Ref<ui::Sprite> SP_UserPhoto_, Sprite_Trophy_;
    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    Ref<Node> Fire_;
};

// The period that a hall-of-fame window shows, paged from the latest back to the first.
struct HallOfFamePeriods {
    // On the latest period known.
    void open();
    // Where an arrow goes; none where it stays.
    std::optional<int> OnBTN_Left();
    std::optional<int> OnBTN_Right();
    // The period asked for does not exist: back to the one shown before.
    void OnSetWhere() { Where_ = OldWhere_; }

    int Where_ = 0;
    int NewWhere_ = 0;
    int OldWhere_ = 0;
};

// Shows a period that is held at once; asks for any other, with the wait circle, and the reply shows it.
void moveToPeriod(int target, const std::function<void()>& refresh);
// Draws a winner's picture: a photo where there is one, else the avatar of its code, or the default for an unknown
// code, so that a card or row that is used again never keeps the last winner's.
void showWinnerPicture(const HOF_WINNER_DATA& winner, ui::Sprite& avatar, QvDownLoadTexture& photo);

// The ranking window's hall-of-fame tab: the winners of one period, paged from the latest back to the first.
class Panel_HallOfFrame : public Component {
public:
    void bind(const ui::Layout& view);
    void Show();
    void Hide();
    void Refresh();
    void OnBTN_Left();
    void OnBTN_Right();
    void OnSetWhere() { periods_.OnSetWhere(); }

    int shownPeriod() const { return periods_.Where_; }

private:
    void _BuildList(int Where);

    const ui::Layout* view_ = nullptr;
    HallOfFamePeriods periods_;
};

// The title and the line that says what it is for; a type past the last has the last title and no line.
std::string winnerTitle(uint8_t WinnerType);
std::string winnerExplanation(uint8_t WinnerType);
// "[ff7800]Chips 1,000[-] + [fd44ff]Gems 5[-] ": only the prizes above 0.
std::string prizeText(const HOF_WINNER_DATA& winner);

}  // namespace zelk
