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

    // Beside one that cannot tell, every frame is gathered.
    class Untold : public engine::Drawable {
    public:
        void draw(engine::DrawList&) const override {}
    };
    scenes().root().createChild().add<Untold>();
    show();
    const int before = told.draws;
    EXPECT_FALSE(show());
    EXPECT_GT(told.draws, before);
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
    picture.setTexture(Texture::fromImage(halves));
    picture.fit = Picture::Fit::Stretch;
    Sprite& sprite = widgetAt<Sprite>({12, 8}, {8, 16});
    sprite.setSprite("kit/white");
    sprite.setColor(Color::rgb(0x808080).withAlpha(0.5f));
    Label& label = widgetAt<Label>({8, 13}, {16, 6});
    label.setFontSize(8 / engine::screen().density());
    label.setText("W");
    engine::Particles& motes = scenes().root().createChild().add<engine::Particles>();
    motes.node().setPosition(corner({8, 8}).x, corner({8, 8}).y);
    motes.settings.sprites = {Texture::white()};
    motes.settings.colors = {Color::rgb(0xFFD040)};
    motes.settings.size = {6 / engine::screen().density(), 6 / engine::screen().density()};
    motes.settings.speed = {10, 20};
    motes.settings.life = {5, 5};
    motes.settings.fadeOut = 0;
    motes.settings.burst = 1;
    motes.settings.loop = false;
    motes.settings.autoplay = false;

    label.effects.outlineColor = Color::rgb(0xFF00FF);
    label.effects.shadowColor = Color::rgb(0x00FF00);
    // Off screen: how often it is drawn tells when a frame is gathered.
    Told& probe = scenes().root().createChild().add<Told>();
    probe.node().setPosition(2000, 2000);
    const auto settle = [&] {
        for (int frame = 0; frame < 8; ++frame) {
            const int draws = probe.draws;
            if (!show() && probe.draws == draws) return true;
        }
        return false;
    };
    EXPECT_TRUE(show());
    expectShownAsIfDrawnWhole();

    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"a picture's part", [&] { picture.uv = {{0, 0}, {0.5f, 1}}; }},
        {"a picture's corners", [&] { picture.cornerRadius = 3 / engine::screen().density(); }},
        {"a picture's fit", [&] { picture.fit = Picture::Fit::Contain, picture.setWidth(16); }},
        {"a picture's pixels", [&] { picture.setTexture(Texture::white()); }},
        {"a sprite's colour", [&] { sprite.setColor(Color::rgb(0x20C0C0).withAlpha(0.5f)); }},
        {"a sprite's blend", [&] { sprite.additive = true; }},
        {"a sprite's fill", [&] { sprite.fill = Fill::Up, sprite.setFillAmount(0.5f); }},
        {"a sprite's shape", [&] { sprite.keepAspect = true; }},
        {"a sprite's size", [&] { sprite.setSize(Vec2(4) / engine::screen().density()); }},
        {"a sprite's look", [&] { sprite.setLook({.brightness = 0.5f}); }},
        {"a label's text", [&] { label.setText("M"); }},
        {"a label's outline", [&] { label.effects.outlineWidth = 1 / engine::screen().density(); }},
        {"a label's shadow", [&] { label.effects.shadowOffset = Vec2(3, -3) / engine::screen().density(); }},
        {"a node's place", [&] { sprite.node().setPosition(corner({4, 8}).x, corner({4, 8}).y); }},
        {"a node's opacity", [&] { picture.node().setAlpha(0.5f); }},
        {"a node's turn", [&] { sprite.node().setEuler({0, 0, 30}); }},
        {"the order", [&] { picture.node().moveToFront(); }},
        {"a grey", [&] { setGrey(label.node(), true); }},
        {"a node that goes", [&] { sprite.node().setActive(false); }},
        {"particles born", [&] { motes.play(), world_.step(); }},
        {"particles flying", [&] { world_.step(), world_.step(); }},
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
