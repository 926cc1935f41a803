/*
 * Plays the game with random gestures and keeps a short record of them for failure messages. Each
 * act() draws one deed by weight, types if a text field is then active, and sometimes waits. Deeds
 * that touch the screen get their points from pickSpot(), which prefers controls that a finger
 * could reach now. Each deed is remembered before it is carried out, so story() also names the one
 * during which an error arose.
 */
#include "stress/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ranges>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/drawable.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "foundation/hide_game_object_manager.h"
#include "net/active_table.h"
#include "stress/way_home.h"
#include "ui/inspect.h"
#include "ui/touchable.h"

namespace zelk::test {
namespace {

using engine::input;
using engine::PointerEvent;
using engine::PointerPhase;

constexpr size_t kDeedsRemembered = 25;

constexpr std::array kTypings{"a",        "0",      "-1",   "99999999999999999999", "1,000",       "pass1234",
                              "a@b.test", "홍길동", "😀🇰🇷", "[b]{0}%s<i>&",         "'\"\\/../ \n"};

// An inactive child is skipped with its whole subtree. The starting node's own state is not
// checked.
void collectColliders(const Node& node, std::vector<const Node*>& into) {
    if (node.get<BoxCollider>()) into.push_back(&node);
    for (const auto& child : node.children()) {
        if (child->activeSelf()) collectColliders(*child, into);
    }
}

// From the front back to the first that covers the screen; without such a one, the table's things too.
std::vector<const Node*> controlsInReach() {
    std::vector<const Node*> controls;
    const auto order = engine::canvasDrawOrder();
    for (const engine::PlacedNode& placed : order | std::views::reverse) {
        const auto control = placed.node->get<ui::Touchable>();
        if (!control || !control->catchesTouches() || placed.alpha <= 0) continue;
        controls.push_back(placed.node);
        // The area times the density gives pixels, to compare with the screen's. The covering
        // control is already in the list, so it can be picked itself; what lies behind it cannot.
        const Vec2 size = control->area().size() * screen().density();
        if (size.x >= screen().pixels().x && size.y >= screen().pixels().y) return controls;
    }
    collectColliders(scenes().root(), controls);
    return controls;
}

Vec2 middleOf(const Node& control) {
    const auto collider = control.get<BoxCollider>();
    return collider ? engine::screenPointOf(control, collider->centre) : ui::screenPosition(control);
}

}  // namespace

void Monkey::act() {
    struct Habit {
        void (Monkey::*deed)();
        int percent;
    };
    // The shares must add up to 100: with less, a high roll would match no habit and the end
    // iterator would be dereferenced.
    constexpr std::array<Habit, 6> kHabits{{{&Monkey::tap, 72},
                                            {&Monkey::drag, 12},
                                            {&Monkey::back, 8},
                                            {&Monkey::tapWithTwoFingers, 4},
                                            {&Monkey::pause, 3},
                                            {&Monkey::hold, 1}}};
    int roll = random_.range(0, 100);
    // Each share is taken off the roll until it falls below zero. A roll of 85 goes to 13, then 1,
    // then -7, which picks back.
    const auto habit = std::ranges::find_if(kHabits, [&](const Habit& one) { return (roll -= one.percent) < 0; });
    (this->*habit->deed)();
    // Asked after the deed, because a tap may have just opened the field.
    if (input().textField()) type();
    linger();
}

std::string Monkey::story() const {
    return fmt::format("\n  {}", fmt::join(deeds_, "\n  "));
}

void Monkey::tap() {
    const Spot spot = pickSpot();
    remember("tap " + spot.name);
    // About one tap in eight is repeated at the same point, with no wait between. The story shows
    // the run as a single tap.
    do {
        game_.press(spot.point);
        game_.release();
    } while (oneIn(8));
}

// Now and then the back key or a pause comes while the finger is down.
void Monkey::drag() {
    const Spot from = pickSpot();
    const Spot to = pickSpot();
    remember(fmt::format("drag {} to {}", from.name, to.name));
    game_.press(from.point);
    game_.moveTo(to.point, random_.range(0.f, 0.12f));
    if (oneIn(10)) back();
    if (oneIn(20)) pause();
    // Comes last on every path, so the finger is never left down for the next deed.
    game_.release();
}

void Monkey::hold() {
    const Spot spot = pickSpot();
    remember("hold " + spot.name);
    game_.press(spot.point);
    game_.wait(0.6);
    game_.release();
}

void Monkey::tapWithTwoFingers() {
    const Spot first = pickSpot();
    const Spot second = pickSpot();
    remember(fmt::format("tap {} and {} at once", first.name, second.name));
    // The second finger has pointer id 1. It goes down before the first and up before the first is
    // released, so the two touches overlap.
    input().post(PointerEvent{PointerPhase::Down, second.point, 1});
    game_.press(first.point);
    input().post(PointerEvent{PointerPhase::Up, second.point, 1});
    game_.release();
}

void Monkey::back() {
    // With nothing to close, two in a row quit the game, which would cut most outings short.
    const bool leadsOut = !openTable() && !HideGameObjectManager::Instance().IsShowSubPanel_Android_BackButton();
    // The pause records itself, so the story names what was done, not the back key that was drawn.
    if (leadsOut && !oneIn(6)) {
        pause();
        return;
    }
    remember("back");
    game_.back();
}

void Monkey::pause() {
    const float seconds = oneIn(10) ? random_.range(10.f, 90.f) : random_.range(0.f, 3.f);
    remember(fmt::format("pause {:.1f} s", seconds));
    // The back key may have quit the game earlier in the same drag. The pause is then in the story
    // though it was not played.
    if (!game_.hasQuit()) game_.pause(seconds);
}

void Monkey::type() {
    const char* text = kTypings.at(random_() % kTypings.size());
    remember(fmt::format("type {}", text));
    input().post(engine::TextEvent{text});
    if (oneIn(3)) input().post(engine::KeyEvent{engine::Key::Enter});
    game_.step();
}

void Monkey::linger() {
    if (oneIn(6)) game_.wait(random_.range(0.f, 0.3f));
    // Drawn apart from the wait above, so both can happen. About four times in five neither does,
    // and the next deed follows at once.
    if (oneIn(60)) game_.wait(random_.range(0.f, 3.f));
}

Monkey::Spot Monkey::pickSpot() {
    if (!oneIn(10)) {
        auto controls = controlsInReach();
        // After the shuffle the first control with its middle on the screen wins. If none
        // qualifies, the spot falls back to a random point, named by its coordinates.
        std::ranges::shuffle(controls, random_);
        for (const Node* control : controls) {
            // Or it would seldom stay at a table for a whole round.
            if (control->name() == "BTN_Lobby" && !oneIn(10)) continue;
            if (const Vec2 point = middleOf(*control); isOnScreen(point)) return {point, control->path()};
        }
    }
    const Vec2 point = anywhere();
    return {point, fmt::format("{:.0f}, {:.0f}", point.x, point.y)};
}

Vec2 Monkey::anywhere() {
    // Braces fix the order of the two draws, x before y, so the same random sequence gives the
    // same point.
    return screen().pixels() * Vec2{random_.unit(), random_.unit()};
}

void Monkey::remember(std::string deed) {
    // Logged before the move, which leaves deed without a dependable value.
    log::debug("The monkey: {}", deed);
    deeds_.push_back(std::move(deed));
    if (deeds_.size() > kDeedsRemembered) deeds_.pop_front();
}

}  // namespace zelk::test
