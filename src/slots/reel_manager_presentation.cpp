/*
 * Presents a win as a small step machine whose step is kept in layout_.winLines().allAni: lines
 * one by one (0 and 1), all symbols together (2 and 3), then the choice of what follows (4).
 * WinSymbolDisplay_Process has to be called repeatedly, since it polls the cell animations and the
 * clock and never waits. Register_WinSymbolAnimation_All must have run before, because the
 * animations are started on the sprites it notes. The line, the frames and the dimming are drawn
 * from the same win list, and the dimming is kept in the colours of the reels' own sprites. The
 * bonus symbols' overlays and extra-spin marks are handled here too.
 */
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "slots/reel_manager.h"
#include "slots/view/audio_manager.h"
#include "slots/view/bonus_moving_wild.h"
#include "slots/view/each_reel.h"
#include "slots/view/sprite_frames.h"
#include "slots/view/ui_menu.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

// How a win is shown once the reels have stopped: each line on its own, then all winning symbols together.
namespace zelk {

using slots::EachReel;
using slots::MYSLOT_RESULTTYPE;

namespace {

constexpr double kLineGap = 0.2;
constexpr double kSingleLineBlink = 0.5;
// Where the reels' space stands on the canvas, and how it is squeezed.
constexpr Vec2 kReelOrigin{0, -44};
constexpr Vec2 kReelScale{0.8609f, 0.7526f};
constexpr float kLineEnd = 520;
constexpr Color kDimmed{0.42f, 0.42f, 0.46f, 1};
constexpr double kPlusSpinSeconds = 0.8;
constexpr float kPlusSpinAbove = 60;

bool longAnimation(int symbol) {
    return symbol == slots::Constants::Symbol_Tiger || symbol == slots::Constants::Symbol_Lion ||
           symbol == slots::Constants::Symbol_Bonus;
}

// The frame at which stillRunning calls the animation over. With the rates below, a tiger or lion
// runs 20 / 16 = 1.25 seconds, a bonus symbol 20 / 15 = 1.33 and the others 14 / 15 = 0.93.
int endFrame(int symbol) {
    return longAnimation(symbol) ? 20 : 14;
}

float framesPerSecond(int symbol) {
    return symbol == slots::Constants::Symbol_Tiger || symbol == slots::Constants::Symbol_Lion ? 16 : 15;
}

Vec2 canvasPoint(float x, float y) {
    return {kReelOrigin.x + x * kReelScale.x, kReelOrigin.y + y * kReelScale.y};
}

// Lays a sprite from one point to the other by centring, turning and stretching it. From (0, 0) to
// (30, 40) at thickness 16 it stands at (15, 20), turned by 53.1 degrees and 50 + 8 = 58 long. The
// extra half thickness makes neighbouring segments overlap at the bends.
void placeSegment(Node& segment, Vec2 from, Vec2 to, float thickness) {
    const Vec2 middle = (from + to) * 0.5f;
    const Vec2 along = to - from;
    segment.setPosition(middle.x, middle.y);
    segment.setEuler({0, 0, std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>});
    segment.get<ui::Sprite>()->setSize({glm::length(along) + thickness * 0.5f, thickness});
}

}  // namespace

void ReelManager::InitWinLine() {
    layout_.winLines().Clear();
}

int ReelManager::lineOnShow() const {
    const slots::STR_WinDisply& lines = layout_.winLines();
    // With an empty list the entry at currentcount would mean nothing, hence the test of count.
    if (!view_.node("WinLine").activeSelf() || lines.count == 0) return -1;
    // Gives the pay line's own number, not its place in the list.
    return lines.M[lines.currentcount].line;
}

void ReelManager::Register_WinSymbolAnimation_All() {
    slots::STR_WinDisply& lines = layout_.winLines();
    for (int i = 0; i < lines.count; ++i) {
        slots::STR_WinDisplyDetail& line = lines.M[i];
        // A negative symbol ends the winning run: with 3, 3, 3, -1, -1 the first three reels are
        // noted. The other loops over a line stop by the same rule.
        for (int reel = 0; reel < slots::kReels && line.symbol[reel] >= 0; ++reel) {
            const int row = singleton_PointManager.Getrow_FromWinLine(line.line, reel);
            line.saveRowSpr[reel] = layout_.grid().at(reel, row).spr;
        }
    }
}

void ReelManager::animateCell(int reel, int sprite, int symbol) {
    m_Reel[reel]->frames(sprite)->play(std::string(singleton.Get_SpriteAniPreFixName(symbol)), framesPerSecond(symbol));
}

// A finished cell shows its still picture again.
bool ReelManager::stillRunning(int reel, int sprite) {
    // More than a question: when the end frame is reached, this is what stops the cell and puts
    // its picture back. A cell that nobody polls would play on.
    const auto frames = m_Reel[reel]->frames(sprite);
    if (!frames->playing()) return false;
    int symbol = 0;
    for (int row = 0; row < slots::kRows; ++row) {
        // The grid tells which symbol the sprite carries; a sprite that stands in no row counts as
        // symbol 0.
        if (layout_.grid().at(reel, row).spr == sprite) symbol = layout_.grid().at(reel, row).symbol;
    }
    if (frames->frame() < endFrame(symbol)) return true;
    frames->stopAtStart();
    m_Reel[reel]->sprite(sprite)->setSprite(singleton.Get_SpriteName(symbol));
    return false;
}

void ReelManager::Activate_WinSymbolAnimation_ByWinLine() {
    slots::STR_WinDisply& lines = layout_.winLines();
    if (lines.currentcount >= slots::kLines) return;
    const slots::STR_WinDisplyDetail& line = lines.M[lines.currentcount];
    // A line whose first symbol is outside 0 to 11 starts nothing. CheckEndAnimtaion_ByWinLine
    // then finds no cell running, and the process moves on to the next line.
    if (line.symbol[0] < 0 || line.symbol[0] > 11) return;
    m_AudioM->PlaySymbol(line.symbol[0]);
    for (int reel = 0; reel < slots::kReels && line.symbol[reel] >= 0; ++reel) {
        const int row = singleton_PointManager.Getrow_FromWinLine(line.line, reel);
        animateCell(reel, line.saveRowSpr[reel], layout_.grid().at(reel, row).symbol);
    }
    // Takes the place in the list, while the menu below gets the pay line's number.
    showLine(lines.currentcount);
    // The amount is points times 10 times the saved bet: 5 points at 3 make 150. The points are
    // widened to 64 bits before the product, so it cannot overflow an int.
    if (mc_UIMenu->mb_ChangedBet != 2)
        mc_UIMenu->WinDisplay_UpdateWinLine(line.point, line.line, line.symbol,
                                            int64_t{line.point} * 10 * mi_saveTotalBetTimes);
}

void ReelManager::Activate_WinSymbolAnimation_All(bool sound) {
    slots::STR_WinDisply& lines = layout_.winLines();
    if (sound) {
        int highest = -1;
        for (int i = 0; i < lines.count; ++i) highest = std::max(highest, lines.M[i].symbol[0]);
        // The highest first symbol among the lines picks the sound: with lines of 2 and 7 it is
        // that of 7. Up to 4, or with no lines at all, the common sound plays.
        if (highest > 4) {
            m_AudioM->PlaySymbol(highest);
        } else {
            m_AudioM->PlayCommon(0);
        }
    }
    for (int i = 0; i < lines.count; ++i) {
        const slots::STR_WinDisplyDetail& line = lines.M[i];
        for (int reel = 0; reel < slots::kReels && line.symbol[reel] >= 0; ++reel) {
            const int row = singleton_PointManager.Getrow_FromWinLine(line.line, reel);
            animateCell(reel, line.saveRowSpr[reel], layout_.grid().at(reel, row).symbol);
        }
    }
    // Back to the first entry, which is also the one lineOnShow() reads while a single line stays
    // drawn.
    lines.currentcount = 0;
    // A win of one line keeps that line drawn while its symbols blink.
    if (lines.count == 1) {
        showLine(0);
    } else {
        // Hiding comes first, since it puts out the frames too; the call after it lights those of
        // all lines.
        hideLine();
        showWinFrames(true);
    }
}

bool ReelManager::CheckEndAnimtaion_ByWinLine() {
    const slots::STR_WinDisply& lines = layout_.winLines();
    const slots::STR_WinDisplyDetail& line = lines.M[lines.currentcount];
    bool running = false;
    // The sum is built with |= and not ||, so that each cell is asked even when an earlier one
    // still runs; otherwise some would miss their stop.
    for (int reel = 0; reel < slots::kReels && line.symbol[reel] >= 0; ++reel)
        running |= stillRunning(reel, line.saveRowSpr[reel]);
    return !running;
}

bool ReelManager::CheckEndAnimtaion_All() {
    bool running = false;
    for (int reel = 0; reel < slots::kReels; ++reel) {
        // Goes over the whole grid and not the lines, so a cell shared by several lines is asked
        // once, and cells at rest count as finished.
        for (int row = 0; row < slots::kRows; ++row) running |= stillRunning(reel, layout_.grid().at(reel, row).spr);
    }
    return !running;
}

// With rename the still pictures come back and a drawn line stays; without it the cells are merely
// stopped and the line is hidden.
void ReelManager::EndAnimtaion_All(bool rename) {
    layout_.winLines().currentcount = 0;
    for (int reel = 0; reel < slots::kReels; ++reel) {
        for (int row = 0; row < slots::kRows; ++row) {
            const slots::ms_WinDeatil& cell = layout_.grid().at(reel, row);
            // A negative symbol marks a cell with nothing to stop and no picture to name.
            if (cell.symbol < 0) continue;
            m_Reel[reel]->frames(cell.spr)->stopAtStart();
            if (rename) m_Reel[reel]->sprite(cell.spr)->setSprite(singleton.Get_SpriteName(cell.symbol));
        }
    }
    if (!rename) hideLine();
}

void ReelManager::WinSymbolDisplay_Process(int kind) {
    const double now = gameClock().now();
    slots::STR_WinDisply& lines = layout_.winLines();
    const MYSLOT_RESULTTYPE type = mc_SlotCtrl.Get_SlotResultType();
    const bool autoOrTurbo = mc_UIMenu->mb_autospinOn() || mc_UIMenu->IsTurboSpin();
    // After one full round of a normal win, auto play cuts short whichever step is running and
    // goes to step 4, which ends the presentation unless kind is 20.
    if (type == MYSLOT_RESULTTYPE::NORMAL && lines.doneAllani && mc_UIMenu->mb_autospinOn()) lines.allAni = 4;
    switch (lines.allAni) {
        case 0:
            if (now - mf_timer < kLineGap) return;
            m_AudioM->PlayBGMusic();
            // Auto play with turbo skips the single lines and goes straight to all symbols
            // together.
            if (mc_UIMenu->mb_autospinOn() && mc_UIMenu->IsTurboSpin()) {
                lines.allAni = 2;
                mc_UIMenu->WinDisplay_SetState(2);
                return;
            }
            if (mc_UIMenu->mb_ChangedBet != 2) mc_UIMenu->WinDisplay_SetState(0);
            Activate_WinSymbolAnimation_ByWinLine();
            lines.allAni = 1;
            return;
        case 1:
            // This poll also puts each finished cell back to its still picture.
            if (!CheckEndAnimtaion_ByWinLine()) return;
            ++lines.currentcount;
            mf_timer = now;
            // With three lines, counts 1 and 2 lead back to step 0 for the next line, and 3 leads
            // on to the symbols all together.
            if (lines.currentcount < lines.count) {
                lines.allAni = 0;
                return;
            }
            lines.currentcount = 0;
            lines.allAni = 2;
            hideLine();
            if (mc_UIMenu->mb_ChangedBet != 2) mc_UIMenu->WinDisplay_SetState(2);
            return;
        case 2:
            if (now - mf_timer < mf_TimeLimit) return;
            // The sound is left out when kind 20 repeats: its first blink is heard, and later ones
            // find mb_allanicount at 1.
            Activate_WinSymbolAnimation_All(!(kind == 20 && mb_allanicount != 0));
            lines.allAni = 3;
            return;
        case 3:
            if (CheckEndAnimtaion_All()) lines.allAni = 4;
            return;
        case 4:
            // Kind 20 goes round from here to step 2 for as long as the caller passes it, and none
            // of the endings below is reached.
            if (kind == 20) {
                lines.allAni = 2;
                mf_timer = now;
                mb_allanicount = 1;
                return;
            }
            if (type == MYSLOT_RESULTTYPE::BONUS) {
                // Starting from mb_allanicount 0, a limit of 1 gives one repeat, so the symbols
                // blink twice; at the end of the bonus the limit of 2 makes it three times. Both
                // values are set back before leaving, for the next spin.
                if (layout_.bonus().Endgame()) mb_MaxAllani = 2;
                if (mb_allanicount < mb_MaxAllani) {
                    mf_timer = now;
                    ++mb_allanicount;
                    lines.allAni = 2;
                    return;
                }
                mb_allanicount = 0;
                mb_MaxAllani = 1;
                mc_BonusWildEvent->MakeEnable(true);
                hideLine();
                // The check also places the marks and starts the first pop, so it must run once
                // for a spin. State 18 follows when there are marks, 19 when there are none.
                m_Gamestate = CheckBonusSymbo_ForPlusSpin() ? 18 : 19;
                return;
            }
            EndAnimtaion_All(true);
            lines.doneAllani = true;
            lines.currentcount = 0;
            // Auto play does not linger: the full amount is shown at once and the game goes back
            // to state 0, ready for the next spin.
            if (autoOrTurbo && mc_UIMenu->mb_autospinOn()) {
                mc_UIMenu->WinDisplay_UpdateMoney_Instant();
                hideLine();
                mf_timer = now;
                m_Gamestate = 0;
                return;
            }
            if (lines.count > 1) {
                // The timer is set ahead of the clock, so step 0 waits 0.2 + 0.2 = 0.4 seconds
                // before the lines start over, against 0.2 between two lines.
                mf_timer = now + kLineGap;
                lines.allAni = 0;
            } else {
                // A single line has no round of lines to repeat; its symbols blink again every
                // half second after they end, through steps 2 to 4.
                mf_TimeLimit = kSingleLineBlink;
                mf_timer = now;
                lines.allAni = 2;
            }
            return;
        default: return;
    }
}

bool ReelManager::CheckBonusSymbo_ForPlusSpin() {
    int found = 0;
    for (int reel = 0; reel < slots::kReels; ++reel) {
        int onReel = 0;
        // At most three marks a reel and fifteen in all, matching the nodes PlusSpin_0 to
        // PlusSpin_14.
        for (int row = 0; row < slots::kRows && onReel < 3 && found < 15; ++row) {
            if (layout_.grid().at(reel, row).symbol != slots::Constants::Symbol_Bonus) continue;
            SetPlusSpin(singleton.GetFixPosX(reel), singleton.GetFixPosY(row), found++);
            ++onReel;
        }
    }
    if (found == 0) return false;
    // Starts the first pop of the counter; FreeSpinDisplay_AnimatorProcess starts the others as
    // each one ends.
    if (layout_.bonus().popsLeft() > 0) FreeSpinDisplay_Update_Add();
    return true;
}

// An extra free spin's mark over a bonus symbol.
void ReelManager::SetPlusSpin(float x, float y, int index) {
    Node& mark = view_.node(fmt::format("PlusSpin_{}", index));
    mark.setActive(true);
    mark.setPosition(x, y + kPlusSpinAbove);
    // All marks of a spin are placed in one pass, so they share practically the same deadline,
    // which FinishPlusSpinAni waits for.
    plusSpinsUntil_ = gameClock().now() + kPlusSpinSeconds;
}

void ReelManager::BonusSprAnimation_Update(int frame) {
    for (const auto& reel : m_Reel) {
        // The picture names have two digits: frame 7 gives Bonus_07 and frame 12 gives Bonus_12. A
        // reel without an overlay is passed over.
        if (const Ref<ui::Sprite> overlay = reel->bonusOverlay())
            overlay->setSprite(frame < 10 ? ui::format("Bonus_0{0}", frame) : ui::format("Bonus_{0}", frame));
    }
}

void ReelManager::OnOff_3BonusAnimation(bool on, bool spriteAnimation, bool spinOff) {
    for (int i = 0; i < slots::kReels; ++i) {
        const Ref<ui::Sprite> overlay = m_Reel[i]->bonusOverlay();
        if (!overlay) continue;
        const auto animator = overlay->node().get<engine::Animator>();
        if (on) {
            // Over every bonus symbol of the column, as the three light up.
            for (int row = 0; row < slots::kRows; ++row) {
                const slots::ms_WinDeatil& cell = layout_.grid().at(i, row);
                if (cell.symbol != slots::Constants::Symbol_Bonus) continue;
                overlay->node().setActive(true);
                overlay->node().setPosition(0, m_Reel[i]->spriteY(cell.spr));
            }
            // StartProcess hides the overlays before it lights them, so an active one here means
            // that the column holds a bonus symbol.
            if (animator && overlay->node().activeSelf()) animator->play("bonus_3Confirm");
            if (spriteAnimation) overlay->setSprite(singleton.Get_SpriteName(slots::Constants::Symbol_Bonus));
        } else {
            if (animator) animator->stop();
            if (spriteAnimation) overlay->setSprite(singleton.Get_SpriteName(slots::Constants::Symbol_Bonus));
            overlay->node().setActive(false);
        }
    }
    if (spinOff) mc_UIMenu->SetSpinButton(2);
}

void ReelManager::showLine(int index) {
    const slots::STR_WinDisplyDetail& detail = layout_.winLines().M[index];
    Node& line = view_.node("WinLine");
    line.setActive(true);
    // One point for each reel and one beyond either side, seven in all, joined by six segments.
    std::array<Vec2, slots::kReels + 2> points{};
    for (int reel = 0; reel < slots::kReels; ++reel) {
        const int row = singleton_PointManager.Getrow_FromWinLine(detail.line, reel);
        points[reel + 1] = canvasPoint(singleton.GetFixPosX(reel), singleton.GetFixPosY(row));
    }
    // The ends take the height of the outermost reels, so the line leaves the reels level on both
    // sides.
    points[0] = {-kLineEnd, points[1].y};
    points[6] = {kLineEnd, points[5].y};
    for (int g = 0; g < 6; ++g) {
        placeSegment(view_.node(fmt::format("Glow_{}", g)), points[g], points[g + 1], 16);
        placeSegment(view_.node(fmt::format("Core_{}", g)), points[g], points[g + 1], 5);
    }
    for (const auto& [name, at] : {std::pair{"Disc_L", points[0]}, std::pair{"Disc_R", points[6]}}) {
        Node& disc = view_.node(name);
        disc.setPosition(at.x, at.y);
        disc.getInChildren<ui::Label>()->setText(std::to_string(detail.line + 1));
    }
    Node& pill = view_.node("AmountPill");
    // Below the line's point on the middle reel.
    pill.setPosition(points[3].x, points[3].y - 58);
    view_.find<ui::Label>("Label_LineAmount")
        ->setText(slots::longMoney_Omit(int64_t{detail.point} * 10 * mi_saveTotalBetTimes));
    // Puts out the frames of the line before and whitens the sprites; done later, it would wipe
    // the frames lit next.
    showWinFrames(false);
    // The line is drawn across all reels but the frames cover just the winning run: three of a
    // kind lights three cells.
    for (int reel = 0; reel < slots::kReels && detail.symbol[reel] >= 0; ++reel) {
        const int row = singleton_PointManager.Getrow_FromWinLine(detail.line, reel);
        view_.node(fmt::format("WinFrame_{}", slots::cellIndex(reel, row))).setActive(true);
    }
    for (int reel = 0; reel < slots::kReels; ++reel) {
        for (int row = 0; row < slots::kRows; ++row) {
            // The frames switched on above serve as the record of which cells win; the rest are
            // dimmed.
            const bool lit = view_.node(fmt::format("WinFrame_{}", slots::cellIndex(reel, row))).activeSelf();
            m_Reel[reel]->sprite(layout_.grid().at(reel, row).spr)->setColor(lit ? Color::white() : kDimmed);
        }
    }
}

// The sprites get their full colour back as well, through showWinFrames.
void ReelManager::hideLine() {
    view_.node("WinLine").setActive(false);
    showWinFrames(false);
}

// Frames round every cell of a winning run, or none.
void ReelManager::showWinFrames(bool allLines) {
    // Gathered by cell first, so that a cell in several lines is handled once and is not dimmed on
    // account of a line it is not in.
    std::array<bool, slots::kCells> lit{};
    if (allLines) {
        const slots::STR_WinDisply& lines = layout_.winLines();
        for (int i = 0; i < lines.count; ++i) {
            for (int reel = 0; reel < slots::kReels && lines.M[i].symbol[reel] >= 0; ++reel)
                lit[slots::cellIndex(reel, singleton_PointManager.Getrow_FromWinLine(lines.M[i].line, reel))] = true;
        }
    }
    // With nothing lit the dimming is skipped, so the call without lines leaves the reels bright.
    const bool any = std::ranges::any_of(lit, [](bool on) { return on; });
    for (const auto& reel : m_Reel) {
        // All five sprites of a reel are whitened, not just those the grid names, so none keeps
        // the dimmed colour of an earlier line.
        for (int sprite = 0; sprite < 5; ++sprite) reel->sprite(sprite)->setColor(Color::white());
    }
    for (int cell = 0; cell < slots::kCells; ++cell) {
        view_.node(fmt::format("WinFrame_{}", cell)).setActive(lit[cell]);
        // Cells run along the rows: with five reels, cell 7 is reel 2 in row 1.
        const int reel = cell % slots::kReels;
        if (any && !lit[cell])
            m_Reel[reel]->sprite(layout_.grid().at(reel, cell / slots::kReels).spr)->setColor(kDimmed);
    }
}

}  // namespace zelk
