/*
 * Slides wilds from their cells in one grid to cells in the next, all driven by one shared angle.
 * For each round Clear_Member_act releases the old placings, FindNewPlace hands out one target
 * cell per call, MoveStart drops the wilds left without one, and MoveProcess advances the rest
 * once a frame. The wilds in use fill the first mi_count slots of ms_WildM.
 */
#include "slots/model/moving_wilds.h"

#include <cmath>
#include <numbers>

namespace zelk::slots {
namespace {

// Degrees a frame by the angle before the step: fast, then slow into place, then a little faster to settle.
float angleStep(float angle, bool quickSpin) {
    // Starting from 0, the normal pace passes 90 in 9 + 9 + 3 = 21 frames, the quick one in 8 + 7
    // + 3 = 18.
    if (angle < 60) return quickSpin ? 8.0f : 7.0f;
    if (angle < 80) return quickSpin ? 2.4f : 2.1f;
    return quickSpin ? 4.0f : 3.5f;
}

}  // namespace

void MovingWilds::AddNewWild(int reel, int row) {
    if (mi_count >= kSlots) return;
    for (int i = 0; i < mi_count; ++i) {
        if (ms_WildM[i].mb_act && ms_WildM[i].mi_reel == reel && ms_WildM[i].mi_row == row) return;
    }
    STR_WildMoving& wild = ms_WildM[mi_count++];
    wild.Clear();
    wild.mb_act = true;
    wild.mb_shown = true;
    wild.position = cellPoint(reel, row);
}

// Has to run before cells are handed out for another grid: until then the placed wilds take no new
// cell and MoveStart returns at once.
void MovingWilds::Clear_Member_act() {
    mb_Started = false;
    for (int i = 0; i < mi_count; ++i) ms_WildM[i].mb_SetAlreadyNewMovement = false;
}

// The cell goes to the first wild, in slot order, that has none yet; when all are placed, the call
// changes nothing.
void MovingWilds::FindNewPlace(int reel, int row) {
    for (int i = 0; i < mi_count; ++i) {
        STR_WildMoving& wild = ms_WildM[i];
        if (wild.mb_SetAlreadyNewMovement) continue;
        wild.mb_SetAlreadyNewMovement = true;
        wild.mb_move = false;
        wild.mi_reel = reel;
        wild.mi_row = row;
        wild.mv_startpos = wild.position;
        wild.mv_endpos = cellPoint(reel, row);
        const float dx = wild.mv_endpos.x - wild.mv_startpos.x;
        // The path is the line y = a × x + b. A vertical path has no slope, so it gets 0 here and
        // MoveProcess moves y alone.
        wild.mf_a = dx == 0 ? 0 : (wild.mv_endpos.y - wild.mv_startpos.y) / dx;
        wild.mf_b = wild.mv_startpos.y - wild.mf_a * wild.mv_startpos.x;
        wild.mf_distance = dx != 0 ? std::abs(dx) : std::abs(wild.mv_endpos.y - wild.mv_startpos.y);
        return;
    }
}

// A wild that got no place in the next grid would only replay its old path: it leaves the screen instead. The wilds
// set out once for each placing: a tap that stops the reels after they left would otherwise send them back.
void MovingWilds::MoveStart() {
    if (mb_Started) return;
    mb_Started = true;
    int kept = 0;
    for (int i = 0; i < mi_count; ++i) {
        if (!ms_WildM[i].mb_act || !ms_WildM[i].mb_SetAlreadyNewMovement) continue;
        // kept never runs ahead of i, so this copy overwrites no wild that is still to be read.
        ms_WildM[kept] = ms_WildM[i];
        ms_WildM[kept].mb_shown = true;
        ms_WildM[kept].mb_move = true;
        ++kept;
    }
    for (int i = kept; i < kSlots; ++i) {
        ms_WildM[i].Clear();
        ms_WildM[i].mb_shown = false;
    }
    mi_count = kept;
    mb_Moving = kept > 0;
    mf_angle = 0;
}

void MovingWilds::MoveProcess(bool quickSpin) {
    if (mi_count == 0 || !mb_Moving || mf_angle >= 90) return;
    // Taken before the angle grows, so the first frame leaves the wilds at their start.
    const float s = std::sin(mf_angle * std::numbers::pi_v<float> / 180);
    mf_angle += angleStep(mf_angle, quickSpin);
    const bool arrived = mf_angle >= 90;
    for (int i = 0; i < mi_count; ++i) {
        STR_WildMoving& wild = ms_WildM[i];
        if (!wild.mb_act || !wild.mb_move) continue;
        const WildPoint& from = wild.mv_startpos;
        const WildPoint& to = wild.mv_endpos;
        const float c = s * wild.mf_distance;
        if (to.x != from.x) {
            const float x = to.x > from.x ? from.x + c : from.x - c;
            // From (100, 60) to (300, 160), a is 0.5, b is 10 and the distance 200; at a sine of
            // 0.5 the wild is at (200, 110), halfway.
            wild.position = {x, wild.mf_a * x + wild.mf_b};
            if ((to.x > from.x && x >= to.x) || (to.x < from.x && x <= to.x)) wild.mb_move = false;
        } else {
            const float y = to.y > from.y ? from.y + c : from.y - c;
            wild.position = {from.x, y};
            // The equal case belongs here so that a wild keeping its cell, with distance 0, stops
            // at once.
            if ((to.y > from.y && y >= to.y) || (to.y <= from.y && y <= to.y)) wild.mb_move = false;
        }
        // The last sine used is still short of 1, so the exact end point is set here.
        if (arrived) {
            wild.position = to;
            wild.mb_move = false;
        }
    }
}

// Only visibility changes; a hidden wild keeps moving.
void MovingWilds::MakeEnable(bool on) {
    for (int i = 0; i < mi_count; ++i) {
        if (ms_WildM[i].mb_act) ms_WildM[i].mb_shown = on;
    }
}

// Resets every slot, not just the counted ones, and lets MoveStart run again.
void MovingWilds::Clear() {
    mi_count = 0;
    for (STR_WildMoving& wild : ms_WildM) {
        wild.Clear();
        wild.mb_shown = false;
    }
    mf_angle = 0;
    mb_Moving = false;
    mb_Started = false;
}

}  // namespace zelk::slots
