// A frame in which nothing that the widgets show has changed is not gathered again; whatever changes is shown.

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/gfx/particles.h"
#include "engine/gfx/renderer.h"
#include "engine/shell/display.h"
#include "engine/shell/gl_window.h"
#include "support/window_corner.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk::ui {
namespace {

constexpr int kSide = 16;

// Draws a square, and tells what it shows as a number that a test sets.
class Told : public engine::Drawable {
public:
    void draw(engine::DrawList& list) const override {
        ++draws;
        list.fill(Rect::centred(Vec2(4000)), {Color::rgb(0x204080 + uint32_t(shows))});
    }
    std::optional<uint64_t> appearance() const override { return shows; }

    uint64_t shows = 1;
    mutable int draws = 0;
};

// Draws nothing and never changes, as it says; counts how often a frame asks it, and how often it is drawn.
class Probe : public engine::Drawable {
public:
    void draw(engine::DrawList&) const override { ++draws; }
    std::optional<uint64_t> appearance() const override {
        ++asked;
        return 0;
    }
    bool marksChanges() const override { return true; }

    mutable int draws = 0;
    mutable int asked = 0;
};

// A test's window is the offscreen one, 16 pixels square at the bottom left corner of the screen.
class FrameAppearance : public testing::Test {
protected:
    FrameAppearance() {
        // The picture makes the context first.
        display_.capture();
        window_.emplace();
        // Until the renderer has seen that the window keeps its pixels, and has given back what it let go of, every
        // frame is drawn.
        Told& changing = scenes().root().createChild().add<Told>();
        for (int frame = 0; frame < 8; ++frame, ++changing.shows) show();
        changing.node().destroy();
        world_.step();
    }
    ~FrameAppearance() override { world_.clear(); }

    bool show() { return window_->drawToWindow(engine::screen(), engine::GlWindow::offscreen()->drawableSize()); }

    // Canvas units at the bottom left corner of the screen.
    static Vec2 corner(Vec2 pixels) { return (pixels - engine::screen().pixels() / 2.0f) / engine::screen().density(); }

    template <class T>
    T& widgetAt(Vec2 pixels, Vec2 size) {
        Node& node = scenes().root().createChild();
        node.setPosition(corner(pixels).x, corner(pixels).y);
        T& widget = node.add<T>();
        widget.setSize(size / engine::screen().density());
        return widget;
    }

    void expectShownAsIfDrawnWhole() { ASSERT_TRUE(test::windowCornerShows(display_.capture(), kSide)); }

    engine::World world_;
    engine::Display display_{{480, 270}};
    std::optional<engine::Renderer> window_;
};

TEST_F(FrameAppearance, AFrameThatShowsWhatTheWindowShowsIsNotGathered) {
    Told& told = scenes().root().createChild().add<Told>();
    EXPECT_TRUE(show());
    const int draws = told.draws;
    EXPECT_FALSE(show());
    EXPECT_FALSE(show());
    EXPECT_EQ(told.draws, draws);

    told.shows = 2;
    show();
    EXPECT_GT(told.draws, draws);

    // Beside one that cannot tell, every frame is gathered, and what cannot tell is painted again.
    class Untold : public engine::Drawable {
    public:
        void draw(engine::DrawList&) const override { ++draws; }
        mutable int draws = 0;
    };
    const Untold& untold = scenes().root().createChild().add<Untold>();
    show();
    const int before = untold.draws;
    EXPECT_FALSE(show());
    EXPECT_GT(untold.draws, before);
}

TEST_F(FrameAppearance, WhileNothingIsMarkedTheTreeIsNotWalkedAgain) {
    Probe& probe = scenes().root().createChild().add<Probe>();
    Sprite& sprite = widgetAt<Sprite>({8, 8}, {8, 8});
    sprite.setSprite("kit/white");
    EXPECT_TRUE(show());
    EXPECT_FALSE(show());
    const int asked = probe.asked;
    EXPECT_FALSE(show());
    EXPECT_FALSE(show());
    EXPECT_EQ(probe.asked, asked);

    sprite.setColor(Color::rgb(0x20C0C0));
    EXPECT_TRUE(show());
    EXPECT_EQ(probe.asked, asked + 1);
    expectShownAsIfDrawnWhole();

    // Setting what is already set marks nothing.
    sprite.setColor(Color::rgb(0x20C0C0));
    sprite.node().setAlpha(1);
    sprite.node().setEuler({0, 0, 0});
    sprite.setFlipX(false);
    EXPECT_FALSE(show());
    EXPECT_EQ(probe.asked, asked + 1);

    // Beside a drawable that does not mark its changes, such as a mesh set in its fields, only that one is asked while
    // nothing is marked, and what it changes is shown.
    Told& told = widgetAt<Widget>({4, 4}, {4, 4}).node().add<Told>();
    EXPECT_TRUE(show());
    const int walked = probe.asked;
    EXPECT_FALSE(show());
    EXPECT_FALSE(show());
    EXPECT_EQ(probe.asked, walked);
    told.shows = 2;
    EXPECT_TRUE(show());
    EXPECT_EQ(probe.asked, walked + 1);
    expectShownAsIfDrawnWhole();
    EXPECT_FALSE(show());
    told.shows = 1;
    EXPECT_TRUE(show());
    expectShownAsIfDrawnWhole();

    // One that goes is not asked again.
    told.node().destroy();
    world_.step();
    EXPECT_TRUE(show());
    EXPECT_FALSE(show());
}

// Holds what the allocator hands out of that size until it hands out the address given, where an object was freed, and
// gives that back: the next object of the size is made there, as may happen to a label made as another goes. False
// where freed memory is held back.
class MadeAt {
public:
    MadeAt(const void* at, size_t size) {
        held_.reserve(kTries);
        while (!found_ && held_.size() < kTries) {
            void* const given = ::operator new(size);
            found_ = given == at;
            if (found_) {
                ::operator delete(given);
            } else {
                held_.push_back(given);
            }
        }
    }
    ~MadeAt() {
        for (void* each : held_) ::operator delete(each);
    }
    MadeAt(const MadeAt&) = delete;
    MadeAt& operator=(const MadeAt&) = delete;
    explicit operator bool() const { return found_; }

private:
    static constexpr size_t kTries = 64;
    std::vector<void*> held_;
    bool found_ = false;
};

// Where a label is made as another goes, at the same address, and reads the same in another font, its own glyphs
// show: on a screen at rest, and beside something that changes on every frame, where what the old one painted was kept.
TEST_F(FrameAppearance, ALabelMadeWhereAnotherWentShowsItsOwnFont) {
    const float unit = 1 / engine::screen().density();
    Node& node = widgetAt<Widget>({8, 8}, {16, 16}).node();
    const auto make = [&](engine::Font font) -> Label& {
        Label& label = node.add<Label>();
        label.setSize(Vec2(16 * unit));
        Label::Style style;
        style.text = {.font = font, .size = 12 * unit, .align = engine::TextAlign::Left};
        style.verticalAlign = 1;
        label.setStyle(style);
        label.setText("W");
        return label;
    };
    Sprite& ticking = widgetAt<Sprite>({1, 1}, {2, 2});
    ticking.setSprite("kit/white");
    Label* label = &make(engine::Font::Sans);
    for (const bool beside : {false, true}) {
        SCOPED_TRACE(beside ? "beside a change" : "at rest");
        ticking.setEnabled(beside);
        for (const engine::Font font : {engine::Font::Serif, engine::Font::SansBold, engine::Font::Sans}) {
            show();
            show();
            const void* const was = label;
            label->destroy();
            world_.step();
            const MadeAt there(was, sizeof(Label));
            if (!there) GTEST_SKIP() << "freed memory is held back, as under the sanitizers";
            label = &make(font);
            ASSERT_EQ(static_cast<const void*>(label), was);
            ticking.setColor(Color::rgb(font == engine::Font::SansBold ? 0x20C0C0 : 0xC02020));
            show();
            expectShownAsIfDrawnWhole();
        }
    }
}

TEST_F(FrameAppearance, WhatChangesInAWidgetIsShown) {
    engine::Image halves(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            const std::array<uint8_t, 4> rgba{uint8_t(x ? 0 : 255), uint8_t(x ? 255 : 0), uint8_t(y ? 255 : 0), 255};
            std::ranges::copy(rgba, halves.pixel(x, y));
        }
    }
    Picture& picture = widgetAt<Picture>({4, 4}, {8, 8});
    Texture painted = Texture::fromImage(halves);
    picture.setTexture(painted);
    picture.setFit(Picture::Fit::Stretch);
    Sprite& sprite = widgetAt<Sprite>({12, 8}, {8, 16});
    sprite.setSprite("kit/white");
    sprite.setColor(Color::rgb(0x808080).withAlpha(0.5f));
    Label& label = widgetAt<Label>({8, 13}, {16, 6});
    label.setFontSize(8 / engine::screen().density());
    label.setText("W");
    engine::Particles& motes = scenes().root().createChild().add<engine::Particles>();
    motes.node().setPosition(corner({8, 8}).x, corner({8, 8}).y);
    engine::ParticleSettings& settings = motes.editSettings();
    settings.sprites = {Texture::white()};
    settings.colors = {Color::rgb(0xFFD040)};
    settings.size = {6 / engine::screen().density(), 6 / engine::screen().density()};
    settings.speed = {10, 20};
    settings.life = {5, 5};
    settings.fadeOut = 0;
    settings.burst = 1;
    settings.loop = false;
    settings.autoplay = false;
    // What a clip holds, and what it leaves out.
    Panel& panel = widgetAt<Panel>({12, 12}, {6, 6});
    Sprite& clipped = panel.node().createChild().add<Sprite>();
    clipped.setSprite("kit/white");
    clipped.setSize(Vec2(10) / engine::screen().density());
    clipped.setColor(Color::rgb(0xC04020));

    label.editEffects().outlineColor = Color::rgb(0xFF00FF);
    label.editEffects().shadowColor = Color::rgb(0x00FF00);
    // Marking its changes as all the others do, so that a frame in which nothing is marked is not walked: how often it
    // is drawn tells when a frame is gathered.
    Probe& probe = scenes().root().createChild().add<Probe>();
    const auto settle = [&] {
        for (int frame = 0; frame < 8; ++frame) {
            const int draws = probe.draws;
            if (!show() && probe.draws == draws) return true;
        }
        return false;
    };
    EXPECT_TRUE(show());
    expectShownAsIfDrawnWhole();

    const float unit = 1 / engine::screen().density();
    engine::Image blue(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) std::ranges::copy(std::array<uint8_t, 4>{0, 0, 255, 255}, blue.pixel(x, y));
    }
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"a picture's part", [&] { picture.setUv({{0, 0}, {0.5f, 1}}); }},
        {"a picture's pixels redrawn", [&] { painted.update(blue); }},
        {"a picture's corners", [&] { picture.setCornerRadius(3 * unit); }},
        {"a picture's fit", [&] { picture.setFit(Picture::Fit::Contain), picture.setWidth(16); }},
        {"a picture's pixels", [&] { picture.setTexture(Texture::white()); }},
        {"a sprite's colour", [&] { sprite.setColor(Color::rgb(0x20C0C0).withAlpha(0.5f)); }},
        {"a sprite's blend", [&] { sprite.setAdditive(true); }},
        {"a sprite's fill", [&] { sprite.setFill(Fill::Up), sprite.setFillAmount(0.5f); }},
        {"a sprite's fill amount", [&] { sprite.setFillAmount(0.25f); }},
        {"a sprite's shape", [&] { sprite.setKeepAspect(true); }},
        {"a sprite's size", [&] { sprite.setSize(Vec2(4) * unit); }},
        {"a sprite's pivot", [&] { sprite.setPivot({0, 0}); }},
        {"a sprite's flip", [&] { sprite.setFlipY(true); }},
        {"a sprite's look", [&] { sprite.setLook({.brightness = 0.5f}); }},
        {"a sprite's art", [&] { sprite.setSprite("kit/icon_chip"), sprite.setSize(Vec2(8) * unit); }},
        {"a sprite's stand-in", [&] { sprite.setStandIn("kit/white"); }},
        {"a label's text", [&] { label.setText("M"); }},
        {"a label's outline", [&] { label.editEffects().outlineWidth = unit; }},
        {"a label's shadow", [&] { label.editEffects().shadowOffset = Vec2(3, -3) * unit; }},
        {"a label's gradient",
         [&] {
             label.editEffects().gradientTop = Color::rgb(0xFF0000),
             label.editEffects().gradientBottom = Color::rgb(0x0000FF);
         }},
        {"a label's colours", [&] { label.setMarkup(true), label.setText("[00ff00]M"); }},
        {"a label's font size", [&] { label.setFontSize(4 * unit); }},
        {"a node's place", [&] { sprite.node().setPosition(corner({4, 8}).x, corner({4, 8}).y); }},
        {"a node's opacity", [&] { picture.node().setAlpha(0.5f); }},
        {"a node's turn", [&] { sprite.node().setEuler({0, 0, 30}); }},
        {"a node's size", [&] { sprite.node().setScale(1.5f); }},
        {"a clip", [&] { panel.setWidth(3 * unit); }},
        {"a clip's offset", [&] { panel.setClipOffset(Vec2(-2, 1) * unit); }},
        {"a parent's place", [&] { panel.node().setX(corner({10, 0}).x); }},
        {"a parent's opacity", [&] { panel.node().setAlpha(0.4f); }},
        {"the order", [&] { picture.node().moveToFront(); }},
        {"an order among siblings", [&] { setOrder(label.node(), -1); }},
        {"a depth", [&] { setDepth(label.node(), 2); }},
        {"a grey", [&] { setGrey(label.node(), true); }},
        {"a drawable switched off", [&] { clipped.setEnabled(false); }},
        {"a drawable switched on", [&] { clipped.setEnabled(true); }},
        {"a node that comes", [&] { widgetAt<Sprite>({2, 14}, {3, 3}).setSprite("kit/white"); }},
        {"a node that moves to another parent", [&] { sprite.node().setParent(panel.node()); }},
        {"a node that goes", [&] { label.node().setActive(false); }},
        {"particles born", [&] { motes.play(), world_.step(); }},
        {"particles flying", [&] { world_.step(), world_.step(); }},
        {"particles recoloured", [&] { motes.editSettings().endColor = Color::rgb(0x2040FF); }},
        {"a node destroyed", [&] { picture.node().destroy(); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        ASSERT_TRUE(settle()) << "frames are gathered although nothing changes";
        make();
        EXPECT_TRUE(show());
        expectShownAsIfDrawnWhole();
    }
}

}  // namespace
}  // namespace zelk::ui
