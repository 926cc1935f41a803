#pragma once

#include <optional>

#include "ui/slider.h"
#include "ui/touchable.h"

namespace zelk::ui {

enum class Movement { Vertical, Horizontal, Both };

// Scrolls its child "Content" inside its node's Panel, by finger, wheel or bar.
class ScrollView : public Touchable {
public:
    static constexpr float kSpringStrength = 8;

    // The parent for rows. At offset zero its origin is the centre of the view.
    Node& content() const { return *content_; }
    Vec2 viewSize() const { return view_->size(); }

    // The point of the content that is at the centre of the view: y falls as a list scrolls down.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    void springTo(Vec2 offset, float strength = kSpringStrength);
    // Springs until the node is as near the centre as the content's ends allow.
    void centerOn(const Node& target, float strength = kSpringStrength);
    // Ends momentum and springs.
    void stop();
    // As the wheel does: positive goes towards the start.
    void scroll(float notches);

    // From 0 at the left or top to 1 at the right or bottom.
    Vec2 amount() const;
    void setAmount(Vec2 amount);
    void resetPosition() { setAmount(Vec2(0)); }
    void scrollToEnd() { setAmount(Vec2(1)); }

    // Measured from the active widgets, unless a recycling list says how long it would be.
    Rect contentBounds() const;
    void setContentBounds(std::optional<Rect> bounds) {
        givenBounds_ = bounds;
        settled_.reset();
    }

    bool isDragging() const { return dragging_; }
    bool isSpringing() const { return spring_.has_value(); }
    bool isMoving() const;
    // Of the offset, in units a second.
    Vec2 velocity() const { return velocity_; }
    // Kept in step both ways.
    void setBar(Ref<ProgressBar> bar);

    Movement movement = Movement::Vertical;
    bool draggable = true;
    // Off for a strip without end: it is then never pulled back.
    bool bounded = true;
    // Room beyond the far end of the content.
    float padding = 0;

    // After every change of the offset.
    Signal<> moved;
    Signal<> momentumMoved;
    // At each turn of the wheel.
    Signal<> scrolled;
    // When momentum or a spring has run out.
    Signal<> stopped;

protected:
    void awake() override;
    void onDisable() override;
    void onCloned(const engine::CloneMap& copies) override {
        Touchable::onCloned(copies);
        copies.redirect(bar_);
    }
    void onPress(bool down) override;
    void onDragStart() override;
    void onDrag(Vec2 delta) override;
    void onDragEnd() override { dragging_ = false; }
    bool onWheel(Vec2 notches) override;
    bool takesDrag(Vec2 direction) const override;

private:
    struct Spring {
        Vec2 target;
        float strength;
    };

    void lateUpdate() override;

    Vec2 axes() const;
    Rect offsetRange() const;
    Vec2 heldInRange(Vec2 offset) const;
    void moveTo(Vec2 offset);
    void coast(float seconds);
    void followSpring(float seconds);
    void showOnBar();
    Vec2 amountWithin(const Rect& range) const;

    Ref<Node> content_;
    Ref<Widget> view_;
    Ref<ProgressBar> bar_;
    std::optional<Rect> givenBounds_;
    std::optional<Spring> spring_;
    Vec2 offset_{0};
    Vec2 velocity_{0};
    Vec2 draggedThisFrame_{0};
    bool dragging_ = false;
    // What a frame at rest last found the view held in its range with: until something shown changes, or the range's
    // settings, the content's bounds are the same.
    struct Settled {
        uint64_t shownChanges = 0;
        float padding = 0;
        bool bounded = false;
        Vec2 offset{0};

        bool operator==(const Settled&) const = default;
    };
    std::optional<Settled> settled_;
};

// On the parent of a scroll view's items: once a drag has slowed, springs the nearest item to the middle.
class CenterOnChild : public Component {
public:
    static constexpr bool kCloneable = true;

    Ref<Node> centered() const { return centered_; }
    // Centres the child that is nearest the middle. During a drag it only notes which that is.
    void recenter();
    void centerOn(Node& child);

    float springStrength = ScrollView::kSpringStrength;

    Signal<Node&> centeredChanged;
    Signal<> finished;

protected:
    void start() override;
    void onCloned(const engine::CloneMap& copies) override { copies.redirect(centered_); }

private:
    void update() override;

    ScrollView& view() const { return *node().getInParents<ScrollView>(); }

    Ref<Node> centered_;
    bool due_ = false;
};

}  // namespace zelk::ui
