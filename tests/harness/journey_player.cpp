// The player's side of a journey: hands and eyes.

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "app/client.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/drawable.h"
#include "engine/input/collider.h"
#include "harness/journey.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/trimmed.h"
#include "ui/touchable.h"

namespace zelk::test {
namespace {

using engine::input;
using engine::PointerEvent;
using engine::PointerPhase;

Ref<Node> findTarget(std::string_view target) {
    return ui::findNameOrText(target).node;
}

// What a touch on the target is for: the node of that name, or the control that shows that text.
Ref<Node> findTouchTarget(std::string_view target) {
    // A text is found as its label, but a touch usually lands on the control round it, which is
    // not within the label. So the search climbs to the nearest Touchable, and keeps the label
    // where there is none.
    const auto [found, byText] = ui::findNameOrText(target);
    if (!found || !byText) return found;
    const Ref<ui::Touchable> control = found->getInParents<ui::Touchable>();
    return control ? &control->node() : found;
}

// A node counts as on the table when a camera draws its layer. Its place must then be projected to
// the screen, whereas interface nodes already have a screen position.
bool isOnTable(const Node& node) {
    return static_cast<bool>(Camera::forLayer(node.layer()));
}

Vec2 touchPoint(const Node& node) {
    if (!isOnTable(node)) return ui::screenPosition(node);
    // Aims at the middle of the collider where there is one, as the node's own origin may lie
    // outside the area that takes touches.
    const auto collider = node.getInChildren<engine::BoxCollider>();
    return collider ? engine::screenPointOf(collider->node(), collider->centre) : engine::screenPointOf(node);
}

// What a touch there lands on: the interface takes it first.
Ref<Node> touchedAt(Vec2 point) {
    if (const Ref<Node> widget = ui::nodeAt(point)) return widget;
    const Ref<BoxCollider> collider = engine::pickCollider(point);
    return collider ? &collider->node() : nullptr;
}

bool isReachable(const Node& node, Vec2 point) {
    const Vec2 size = screen().pixels();
    if (point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y || node.worldAlpha() <= 0) return false;
    // The target itself, or a part of it; not a panel or a row round it that happens to take touches too.
    const Ref<Node> touched = touchedAt(point);
    return touched && touched->isWithin(node);
}

}  // namespace

// Each check compares the target's point with that of the check before. It starts at -1, -1, so a
// target at 300, 200 fails the first check and passes on the next frame if it has moved less than
// 2 pixels and can be touched. A target that vanishes sets the point back to -1, and the
// comparison starts over.
Vec2 Journey::reach(const std::function<Ref<Node>()>& find, std::string_view what) {
    constexpr float kStillPixels = 2;
    Vec2 point{-1};
    const auto standsFree = [&] {
        const Ref<Node> node = find();
        const Vec2 before = std::exchange(point, node ? touchPoint(*node) : Vec2(-1));
        return node && glm::distance(before, point) < kStillPixels && isReachable(*node, point);
    };
    try {
        waitUntil(standsFree, fmt::format("\"{}\" to be there for a touch", what));
    } catch (const JourneyFailure&) {
        // When the target is missing, the first message already says enough. When it is there, the
        // new one names what the touch would have hit instead.
        if (!find()) throw;
        const Ref<Node> cover = touchedAt(point);
        fail(fmt::format("a touch on \"{}\" at {:.0f}, {:.0f} lands on {}", what, point.x, point.y,
                         cover ? cover->path() : "nothing"));
    }
    return point;
}

Vec2 Journey::pointOf(std::string_view target) {
    return reach([target] { return findTouchTarget(target); }, target);
}

// Each finger event gets a frame of its own, so the client sees the press before any move or
// release.
void Journey::press(Vec2 point) {
    finger_ = point;
    input().post(PointerEvent{PointerPhase::Down, finger_});
    step();
}

void Journey::moveTo(Vec2 point, double seconds) {
    const Vec2 from = finger_;
    // At least one frame, so a move of 0 seconds jumps to its end in a single step. The last
    // frame's share is 1, which puts the finger on the point itself.
    const long frames = std::max(1L, std::lround(seconds / engine::kFrameSeconds));
    for (long frame = 1; frame <= frames; ++frame) {
        finger_ = glm::mix(from, point, static_cast<float>(frame) / frames);
        input().post(PointerEvent{PointerPhase::Move, finger_});
        step();
    }
}

void Journey::release() {
    input().post(PointerEvent{PointerPhase::Up, finger_});
    step();
}

void Journey::tapAt(Vec2 point) {
    press(point);
    release();
}

void Journey::tap(std::string_view target) {
    tapAt(pointOf(target));
}

void Journey::tap(const Node& target) {
    const Ref<Node> node = const_cast<Node&>(target);
    // The node is checked anew on each frame, and one that is gone or inactive counts as not
    // there, so the wait goes on until the patience runs out.
    tapAt(reach([&] { return node && node->activeInHierarchy() ? node : nullptr; }, target.path()));
}

bool Journey::tapIfFree(std::string_view name) {
    const Ref<Node> node = ui::findVisible(name);
    // Reads the present frame only, so unlike `reach` it does not ask whether the target stands
    // still.
    if (!node || !isReachable(*node, touchPoint(*node))) return false;
    tapAt(touchPoint(*node));
    return true;
}

void Journey::longPress(std::string_view target, double seconds) {
    press(pointOf(target));
    wait(seconds);
    release();
}

void Journey::drag(std::string_view target, Vec2 offset, double seconds) {
    press(pointOf(target));
    // finger_ is where the press has just landed. The density turns canvas units into pixels: at
    // 1.5, an offset of 100 moves the finger by 150.
    moveTo(finger_ + offset * screen().density(), seconds);
    release();
}

void Journey::type(std::string_view target, std::string_view text) {
    tap(target);
    // The old text is selected and deleted first, as the new one would otherwise be added to it.
    // The events wait in a queue, so frames run until it is empty or the client has quit.
    input().post(engine::KeyEvent{engine::Key::SelectAll});
    input().post(engine::KeyEvent{engine::Key::Backspace});
    input().post(engine::TextEvent{std::string(text)});
    while (!input().idle() && !hasQuit()) step();
}

void Journey::back() {
    input().post(engine::KeyEvent{engine::Key::Back});
    step();
}

bool Journey::sees(std::string_view target) const {
    return static_cast<bool>(findTarget(target));
}

Node& Journey::expect(std::string_view target, double patience) {
    waitUntil([&] { return sees(target); }, fmt::format("\"{}\"", target), patience);
    // No frame runs between the last check and this second search, so the target is still there.
    // If it never came, waitUntil has thrown before this line.
    return *findTarget(target);
}

std::vector<std::string> Journey::emptyHeadings() const {
    std::vector<std::string> empty;
    // A heading between two flourishes is met once from each side, and the set keeps it from being
    // listed twice.
    std::set<const Node*> seen;
    for (const engine::PlacedNode& placed : engine::drawOrder()) {
        const Ref<ui::Sprite> flourish = placed.node->get<ui::Sprite>();
        if (!flourish || !flourish->sprite().ends_with("kit/flourish") || !placed.node->parent()) continue;
        for (const std::unique_ptr<Node>& beside : placed.node->parent()->children()) {
            const Ref<ui::Label> heading = beside->get<ui::Label>();
            if (!heading || !beside->activeInHierarchy() || !seen.insert(beside.get()).second) continue;
            if (ui::trimmed(heading->text()).empty()) empty.push_back(beside->name());
        }
    }
    return empty;
}

void Journey::expectGone(std::string_view target, double patience) {
    // A target that was never there passes at once, so a caller who means to see it leave must
    // have seen it first.
    waitUntil([&] { return !sees(target); }, fmt::format("\"{}\" to go", target), patience);
}

std::string Journey::text(std::string_view name) {
    return ui::shownText(expect(name));
}

std::string Journey::tree() const {
    return ui::describeTree(client_->world().root());
}

void Journey::resize(engine::Screen screen) {
    // Kept in the options too, because a restarted client takes its screen from them and `shot`
    // reads its shape there.
    options_.screen = screen;
    engine::display().resize(screen);
    step();
}

void Journey::savePicture(const std::filesystem::path& file) {
    engine::display().savePng(file);
}

void Journey::shot(std::string_view name, double settleSeconds) {
    // Waits even when no pictures are wanted, so a journey runs through the same frames with and
    // without them.
    wait(settleSeconds);
    const char* folder = std::getenv("ZELK_SHOTS");
    if (!folder) return;
    const char* language = options_.language == LANGUAGE_TYPE::KOREAN ? "ko" : "en";
    // The shape is compared in whole numbers: 1024 x 768 gives 3,072 on both sides and counts as
    // 4:3, while 1280 x 720 gives 3,840 against 2,880.
    if (!picturesAtFourByThree()) {
        savePicture(std::filesystem::path(folder) / fmt::format("{}_{}.png", name, language));
    } else if (options_.screen.width * 3 == options_.screen.height * 4 && name.find("4x3") == std::string_view::npos) {
        savePicture(std::filesystem::path(folder) / fmt::format("{}_{}_4x3.png", name, language));
    }
}

}  // namespace zelk::test
