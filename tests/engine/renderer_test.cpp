#include "engine/gfx/renderer.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>
#include <set>

#include "engine/core/world.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/frame_changes.h"
#include "engine/gfx/ground.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/texture_source.h"
#include "engine/shell/display.h"
#include "engine/shell/gl_window.h"
#include "support/painting.h"
#include "support/resident_fonts.h"
#include "support/window_corner.h"

namespace zelk::engine {
namespace {

using test::addPainting;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kBackdrop = 0x060A18;
constexpr int kTableLayer = 8;

Image filled(int width, int height, uint32_t rgb) {
    const std::array<uint8_t, 4> pixel{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
    Image image(1, 1);
    std::ranges::copy(pixel, image.rgba.begin());
    return image.resized(width, height);
}

Texture plain(uint32_t rgb) {
    return Texture::fromImage(filled(4, 4, rgb));
}

// A soft picture whose pixels tell where its texels were sampled.
Image gradient(int width, int height, int blue) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = image.pixel(x, y);
            pixel[0] = uint8_t(x * 255 / width);
            pixel[1] = uint8_t(y * 255 / height);
            pixel[2] = uint8_t(blue);
            pixel[3] = 255;
        }
    }
    return image;
}

class Rendering : public testing::Test {
protected:
    Node& square(Paint paint, Vec2 at = {}, Node& parent = scenes().root()) {
        return addPainting([=](DrawList& list) { list.fill(Rect::centred(Vec2(200), at), paint); }, parent);
    }

    Node& square(uint32_t rgb, Vec2 at = {}, Node& parent = scenes().root()) {
        return square({Color::rgb(rgb)}, at, parent);
    }

    Camera& cameraAboveTable() {
        Node& eye = scenes().root().createChild();
        eye.setPosition({0, 14, 12});
        eye.setEuler({50, 180, 0});
        Camera& camera = eye.add<Camera>();
        camera.layers = {kTableLayer};
        camera.fieldOfView = 20;
        return camera;
    }

    Mesh& card(uint32_t rgb, Vec3 at) {
        Node& node = scenes().root().createChild();
        node.setLayer(kTableLayer);
        node.setPosition(at);
        Mesh& mesh = node.add<Mesh>(Geometry::quad({1, 1}, Plane::Floor));
        mesh.front = plain(rgb);
        return mesh;
    }

    void draw() { picture_ = display_.capture(); }

    uint32_t at(Vec2 canvasPoint) const {
        const glm::ivec2 point = screen().toScreen(canvasPoint);
        const uint8_t* pixel = picture_.pixel(point.x, picture_.height - 1 - point.y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    World world_;
    Display display_{{480, 270}};
    Image picture_;
};

TEST_F(Rendering, DepthBeatsOrderWhichBeatsTheTree) {
    Node& first = scenes().root().createChild();
    square(kRed, {}, first).add<DrawGroup>().setDepth(1);
    square(kRed, {400, 0}, first).add<DrawGroup>().setOrder(1);
    square(kGreen, {400, 0}, first);
    square(kRed, {-400, 0}, first).add<DrawGroup>().setOrder(9);
    square(kBlue);
    square(kBlue, {-400, 0});
    draw();
    EXPECT_EQ(at({0, 0}), kRed);
    EXPECT_EQ(at({400, 0}), kRed);
    EXPECT_EQ(at({-400, 0}), kBlue);
}

// Lifted subtrees come after all of a lower depth, and keep tree order among those of their own, however many depths
// the frame has: a few, as with a window over the screen, or more than the walk takes one after another.
TEST_F(Rendering, TheDrawOrderKeepsTreeOrderWithinEachDepth) {
    const std::vector<std::vector<std::optional<int>>> cases = {
        {1, {}, -2, 1, 0, {}, 3, -2, 1},
        {9, 2, -7, {}, 11, 4, 6, 0, 5, 3, 1, 10, 8, 2, -7, 12},
    };
    for (const auto& depths : cases) {
        Node& scene = scenes().root().createChild();
        std::vector<std::pair<int, Node*>> expected;
        for (const std::optional<int>& depth : depths) {
            Node& lifted = scene.createChild();
            lifted.add<DrawGroup>().setDepth(depth);
            // Below it, at its depth.
            Node& below = lifted.createChild();
            below.add<DrawGroup>();
            expected.emplace_back(depth.value_or(0), &lifted);
            expected.emplace_back(depth.value_or(0), &below);
        }
        std::ranges::stable_sort(expected, {}, &std::pair<int, Node*>::first);

        std::vector<std::pair<int, Node*>> placed;
        for (const PlacedNode& each : drawOrder()) {
            if (each.node->isWithin(scene) && each.node != &scene) placed.emplace_back(each.depth, each.node);
        }
        EXPECT_EQ(placed, expected) << depths.size() << " nodes";
        scene.destroy();
    }
}

TEST_F(Rendering, ClipsBlendsMasksAndTextShareOneDrawCall) {
    Node& panel = scenes().root().createChild();
    panel.setPosition(-600, 0);
    panel.add<DrawGroup>().setClip(Rect{{0, 0}, {100, 100}});
    square(kRed, {}, panel);
    square(kRed, {-300, 0});
    square({.color = Color::rgb(kGreen), .blend = Blend::Additive}, {-300, 0});
    square({.color = Color::rgb(kBlue), .cornerRadius = 999});
    square(kGreen, {300, 0}).add<DrawGroup>().setGrey(true);
    square(0, {600, 0});
    Node& faded = scenes().root().createChild();
    faded.setAlpha(0.4f);
    square(kRed, {600, 0}, faded).setAlpha(0.5f);
    addPainting([](DrawList& list) { list.text(TextLayout("베팅 Bet", {}), {0, 400}, {.outlineWidth = 2}); });
    draw();

    EXPECT_EQ(at({-550, 50}), kRed);
    EXPECT_EQ(at({-550, -50}), kBackdrop);
    EXPECT_EQ(at({-300, 0}), kRed | kGreen);
    EXPECT_EQ(at({85, 0}), kBlue);
    EXPECT_EQ(at({85, 85}), kBackdrop);
    EXPECT_EQ(at({300, 0}), 0x969696);
    EXPECT_EQ(at({600, 0}), 0x330000);
    EXPECT_EQ(display_.stats().drawCalls, 1);
}

TEST_F(Rendering, ScrollingTextAndAStillSpriteCostNothingAfterTheirFirstPicture) {
    Node& node = addPainting([layout = TextLayout("Jackpot 잭팟", {})](DrawList& list) {
        list.text(layout, {});
        list.quad(Texture::sprite("particles/coin"), Rect::centred(Vec2(64)));
    });
    draw();
    EXPECT_GT(display_.stats().rasterisations, 0);
    node.setPosition(1.3f, 7.7f);
    draw();
    EXPECT_EQ(display_.stats().rasterisations, 0);
    EXPECT_EQ(display_.stats().uploads, 0);
}

// A Korean font spreads its glyphs over megabytes, and each glyph read maps 64 KB of it: a window full of text would
// keep them all until the next calm frame.
TEST_F(Rendering, AFrameWhoseGlyphsReadMuchOfTheFontsLetsGoOfItAsItEnds) {
    std::u32string syllables;
    for (char32_t syllable = U'가'; syllables.size() < 400; syllable += 29) syllables += syllable;
    std::string text;
    for (const char32_t syllable : syllables) {
        text += static_cast<char>(0xE0 | syllable >> 12);
        text += static_cast<char>(0x80 | (syllable >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (syllable & 0x3F));
    }
    addPainting([layout = TextLayout(text, {.size = 12, .wrapWidth = 900})](DrawList& list) { list.text(layout, {}); });
    draw();
    EXPECT_GT(display_.stats().rasterisations, 300);
    EXPECT_LT(test::residentFontKilobytes(), 1 << 10);

    // A few glyphs more read little, and what they read stays until a frame makes none.
    addPainting([layout = TextLayout("베팅", {.size = 30})](DrawList& list) { list.text(layout, {0, 200}); });
    draw();
    EXPECT_GT(display_.stats().rasterisations, 0);
    EXPECT_GT(test::residentFontKilobytes(), 0);
}

TEST_F(Rendering, ATextureIsUprightFollowsUpdatesAndLeavesWithItsScene) {
    for (const int side : {8, 700}) {
        Image image = filled(side, side, kBlue);
        std::ranges::copy(filled(side, side / 2, kRed).rgba, image.rgba.begin());
        Texture texture = Texture::fromImage(image);
        addPainting([texture](DrawList& list) { list.quad(texture, Rect::centred(Vec2(400))); });
        draw();
        EXPECT_EQ(at({0, 150}), kRed);
        EXPECT_EQ(at({0, -150}), kBlue);
        texture.update(filled(side, side, kGreen));
        draw();
        EXPECT_EQ(at({0, 150}), kGreen);

        const size_t held = display_.stats().textureBytes;
        scenes().add("Next", [](Node&) {});
        scenes().load("Next");
        world_.step();
        draw();
        EXPECT_EQ(display_.stats().textureBytes < held, side == 700);
    }
}

// Its file is kept, and its pixels only until the driver holds them.
TEST_F(Rendering, ADecodedPictureLetsGoOfItsPixelsOnceUploadedAndDecodesThemAgainWhenItComesBack) {
    Image image = filled(700, 700, kBlue);
    std::ranges::copy(filled(700, 350, kRed).rgba, image.rgba.begin());
    const Texture texture = Texture::decode(encodePng(image));
    const auto paint = [texture](Node& parent) {
        addPainting([texture](DrawList& list) { list.quad(texture, Rect::centred(Vec2(400))); }, parent);
    };
    paint(scenes().root());
    EXPECT_FALSE(texture.source()->image.rgba.empty()) << "not drawn yet";
    draw();
    EXPECT_TRUE(texture.source()->image.rgba.empty());
    EXPECT_EQ(texture.image().rgba, image.rgba);

    for (const std::string_view scene : {"Without", "With"}) {
        scenes().add(std::string(scene), [&](Node& root) {
            if (scene == "With") paint(root);
        });
        scenes().load(std::string(scene));
        world_.step();
        draw();
        draw();
        if (scene == "Without") EXPECT_LT(display_.stats().textureBytes, image.rgba.size()) << "its texture went";
    }
    EXPECT_EQ(at({0, 150}), kRed);
    EXPECT_EQ(at({0, -150}), kBlue);
}

// Banners that take turns wait hidden between them. Past the budget for unused pictures, the one hidden longest, which
// is due next, would be let go of and read and uploaded again as its turn came: one held ready is uploaded as it is
// asked for and stays while hidden.
TEST_F(Rendering, APictureHeldReadyIsUploadedAheadAndStaysWhileHidden) {
    draw();
    const std::array colours{kRed, kGreen, kBlue};
    std::vector<Node*> banners;
    for (const uint32_t rgb : colours) {
        const Texture banner = Texture::fromImage(filled(600, 600, rgb));
        display_.holdReady(banner);
        banners.push_back(&addPainting([banner](DrawList& list) { list.quad(banner, Rect::centred(Vec2(200))); }));
        banners.back()->setActive(false);
    }
    draw();
    // Drawn smaller than its size, each has its smaller mipmaps from the first, and is not read again for them.
    const size_t held = display_.stats().textureBytes;
    for (size_t turn = 0; turn < 2 * banners.size(); ++turn) {
        for (size_t each = 0; each < banners.size(); ++each) banners[each]->setActive(each == turn % banners.size());
        draw();
        EXPECT_EQ(at({0, 0}), colours[turn % banners.size()]) << "turn " << turn;
        EXPECT_EQ(display_.stats().uploads, 0) << "turn " << turn;
        EXPECT_EQ(display_.stats().textureBytes, held) << "turn " << turn;
    }
}

// The next scene's first frame may still show a picture of the last, such as the title behind the lobby's door.
TEST_F(Rendering, APictureThatTheNextSceneShowsAtOnceStaysAndOneThatItDoesNotLeaves) {
    const Texture kept = Texture::fromImage(filled(700, 700, kBlue));
    const Texture left = Texture::fromImage(filled(700, 700, kRed));
    const auto paint = [](const Texture& texture, Vec2 at, Node& parent) {
        addPainting([texture, at](DrawList& list) { list.quad(texture, Rect::centred(Vec2(200), at)); }, parent);
    };
    paint(kept, {-200, 0}, scenes().root());
    paint(left, {200, 0}, scenes().root());
    draw();
    const size_t both = display_.stats().textureBytes;
    scenes().add("Next", [&](Node& root) { paint(kept, {0, 0}, root); });
    scenes().load("Next");
    world_.step();
    draw();
    EXPECT_EQ(at({0, 0}), kBlue);
    EXPECT_EQ(display_.stats().uploads, 0) << "the picture that stays is not read and uploaded again";
    EXPECT_LT(display_.stats().textureBytes, both) << "the one that went is let go of";
}

// The room that a table's busiest frame took stays no longer than the table, for the lobby after it.
TEST_F(Rendering, TheRoomOfAScenesBusiestFrameLeavesWithIt) {
    const auto crowd = [](int count, Node& parent) {
        addPainting(
            [count](DrawList& list) {
                for (int index = 0; index < count; ++index)
                    list.fill(Rect::centred(Vec2(4), Vec2(index % 100 * 4 - 200, index / 100 * 4 - 100)),
                              {Color::rgb(kRed)});
            },
            parent);
    };
    crowd(5000, scenes().root());
    draw();
    draw();
    const size_t busiest = display_.stats().frameBytes;
    scenes().root().destroyChildren();
    crowd(10, scenes().root());
    draw();
    draw();
    EXPECT_GE(display_.stats().frameBytes, busiest) << "a quieter frame of the same scene keeps the room";

    scenes().add("Next", [&](Node& root) {
        crowd(10, root);
        square(kGreen, {0, 0}, root);
    });
    scenes().load("Next");
    world_.step();
    draw();
    EXPECT_EQ(at({0, 0}), kGreen);
    draw();
    EXPECT_EQ(at({0, 0}), kGreen);
    EXPECT_LT(display_.stats().frameBytes, busiest / 20);
}

TEST_F(Rendering, MoreThanTheAtlasHoldsIsDrawnRightAndThenSettles) {
    constexpr int kCount = 60;
    const auto colorOf = [](int index) { return uint32_t(index * 4) << 8; };
    const auto placeOf = [](int index) { return Vec2(index % 10 * 150 - 800, index / 10 * 150 - 400); };
    for (int index = 0; index < kCount; ++index) {
        addPainting([=, texture = Texture::fromImage(filled(200, 200, colorOf(index)))](DrawList& list) {
            list.quad(texture, Rect::centred(Vec2(100), placeOf(index)));
        });
    }
    for (int frame = 0; frame < 4; ++frame) {
        draw();
        for (int index = 0; index < kCount; ++index) EXPECT_EQ(at(placeOf(index)), colorOf(index));
    }
    EXPECT_EQ(display_.stats().uploads, 0);
}

// An opaque picture over the whole canvas, such as a window's backdrop, hides all that was drawn before it: once its
// pixels are known to be opaque, that is no longer drawn nor placed in the atlas, and the picture stays the same. One
// that lets anything show through, or leaves some of the canvas bare, hides nothing.
TEST_F(Rendering, WhatAPictureOverTheWholeCanvasHidesIsNotDrawn) {
    struct Case {
        const char* what;
        Vec2 size;
        float alpha;
        bool clearCorner;
        bool hides;
    };
    const Vec2 canvas = screen().canvas();
    for (const Case& each :
         {Case{"over all of it", canvas, 1, false, true}, Case{"larger than it", canvas * 1.5f, 1, false, true},
          Case{"translucent", canvas, 0.9f, false, false}, Case{"with a clear corner", canvas, 1, true, false},
          Case{"a little short of its edge", canvas - Vec2(8, 0), 1, false, false}}) {
        SCOPED_TRACE(each.what);
        Image art = filled(600, 400, kBlue);
        if (each.clearCorner) std::fill_n(art.pixel(0, 0), 4, 0);
        const Texture backdrop = Texture::fromImage(art);
        square(kRed, {-300, 0});
        square(kGreen, {300, 0});
        Node& cover = addPainting([&](DrawList& list) { list.quad(backdrop, Rect::centred(each.size)); });
        cover.setAlpha(each.alpha);
        square(kRed, {0, 0});
        draw();
        const Image first = picture_;
        draw();
        EXPECT_TRUE(picture_.rgba == first.rgba);
        EXPECT_EQ(at({0, 0}), kRed);
        // The two squares beneath batch with the one above in the atlas; the backdrop, a picture of its own, parts
        // them.
        EXPECT_EQ(display_.stats().drawCalls, each.hides ? 2 : 3);
        scenes().root().destroyChildren();
    }
}

// An atlas that fills up again soon, with room taken by what the screen drew before and draws no more, as beneath a
// window that came over all of it, starts afresh at its size; one that the screen fills by itself grows.
TEST_F(Rendering, TheAtlasGrowsForWhatTheScreenDrawsNotForWhatWent) {
    constexpr int kSet = 28;
    std::vector<Texture> pictures;
    for (int index = 0; index < 4 * kSet; ++index) pictures.push_back(Texture::fromImage(filled(200, 200, index + 1)));
    int first = 0;
    int count = kSet;
    addPainting([&](DrawList& list) {
        for (int index = first; index < first + count; ++index)
            list.quad(pictures[index], Rect::centred(Vec2(20), Vec2(index % 40 * 30 - 600, index / 40 * 30)));
    });
    // The first screen's atlas is as large as it needs, and the frames that follow are past a burst of overflows.
    for (int frame = 0; frame < 130; ++frame) draw();
    const size_t usual = display_.stats().textureBytes;
    for (const int next : {kSet, 2 * kSet}) {
        first = next;
        draw();
        draw();
        EXPECT_EQ(at(Vec2(first % 40 * 30 - 600, first / 40 * 30)), uint32_t(first + 1));
        EXPECT_EQ(display_.stats().textureBytes, usual) << "the pictures from " << first;
    }
    first = 0;
    count = 2 * kSet;
    draw();
    EXPECT_GT(display_.stats().textureBytes, usual);
}

// A map's cells, each larger than the atlas takes by size, alternate with what each cell shows over it: batched, they
// share its page and all go in one draw; else each cell is a draw of its own, and what lies over it another.
TEST_F(Rendering, ABatchedLargePictureSharesTheAtlasWithWhatIsDrawnBetweenItsCopies) {
    for (const bool batched : {false, true}) {
        SCOPED_TRACE(batched);
        const Texture cell = Texture::fromImage(filled(236, 216, kBlue));
        cell.source()->batched = batched;
        for (int index = 0; index < 3; ++index) {
            const Vec2 place(index * 300 - 300, 0);
            addPainting([=](DrawList& list) {
                list.quad(cell, Rect::centred(Vec2(236, 216), place));
                list.quad(plain(kRed), Rect::centred(Vec2(40), place));
            });
        }
        draw();
        EXPECT_EQ(at({-300, 0}), kRed);
        EXPECT_EQ(at({-200, 0}), kBlue);
        EXPECT_EQ(display_.stats().drawCalls, batched ? 1 : 6);
        scenes().root().destroyChildren();
    }
}

// A large picture that is clear in its middle, such as a vignette, is drawn only round it, and shows the very pixels
// that one quad would, magnified or with its mipmaps. Turned, or small, it is one quad.
TEST_F(Rendering, APictureClearInItsMiddleIsDrawnRoundItAsOneQuadWouldBe) {
    // An eighth of each side is ink.
    const auto frameOf = [](int side) {
        Image art = filled(side, side, kRed);
        for (int y = side / 8; y < side - side / 8; ++y) std::fill_n(art.pixel(side / 8, y), side * 3, 0);
        return Texture::fromImage(art);
    };
    Texture frame;
    bool asOneQuad = false;
    Vec2 side{0};
    square(kBlue, {}).setScale({6, 4, 1});
    Node& node = addPainting([&](DrawList& list) {
        const Rect box = Rect::centred(side);
        if (!asOneQuad) return list.quad(frame, box);
        const auto corner = [&](Vec2 at) { return Vertex{{box.at(at), 0}, at}; };
        list.quad(frame, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    });
    struct Case {
        int texels;
        Vec2 size;
        Vec2 at;
        float turn;
        bool round;
    };
    // The screen is 480 by 270 pixels: the first is magnified, the second shrunk to a mipmap, the last too small.
    for (const Case& each : {Case{64, {1800, 1000}, {0, 0}, 0, true}, Case{1024, {1800, 1000}, {0, 0}, 0, true},
                             Case{256, {1803, 1001}, {1.3f, 2.7f}, 0, true}, Case{256, {1800, 1000}, {0, 0}, 30, false},
                             Case{256, {400, 300}, {0, 0}, 0, false}}) {
        SCOPED_TRACE(testing::Message() << each.texels << " texels, " << each.turn << "° at " << each.size.x << " by "
                                        << each.size.y);
        frame = frameOf(each.texels);
        node.setPosition(each.at.x, each.at.y);
        node.setEuler({0, 0, each.turn});
        side = each.size;
        asOneQuad = false;
        draw();
        const Image round = picture_;
        EXPECT_EQ(display_.stats().triangles, each.round ? 16 + 2 : 2 + 2);
        asOneQuad = true;
        draw();
        EXPECT_EQ(display_.stats().triangles, 2 + 2);
        EXPECT_TRUE(round.rgba == picture_.rgba);
    }
}

// A large piece of plain white, such as a shade over the screen, is drawn in its colour by a program that samples
// nothing: tinted, faded, greyed, added or as a silhouette, magnified or shrunk to a mipmap, its pixels are those of a
// picture that samples as white there, and the small white pieces after it share its draw.
TEST_F(Rendering, APlainWhitePieceShowsWhatSamplingWhiteWould) {
    // White but for its last column, far from the part that is drawn, so that it is sampled as any picture is.
    Image almost = filled(256, 64, 0xFFFFFF);
    for (int y = 0; y < almost.height; ++y) almost.pixel(255, y)[2] = 0;
    const Texture white = Texture::fromImage(filled(64, 64, 0xFFFFFF));
    const Texture sampled = Texture::fromImage(almost);
    const Texture backdrop = Texture::fromImage(gradient(64, 64, 90));
    const Texture red = plain(kRed);
    bool ofWhite = true;
    Paint paint;
    Vec2 size{0};
    addPainting([&](DrawList& list) {
        list.quad(backdrop, Rect::centred({1800, 1000}));
        const Rect box = Rect::centred(size, {70, -40});
        if (ofWhite) {
            list.quad(white, box, paint);
            list.quad(white, Rect::centred({240, 240}, {-500, 300}), paint);
        } else {
            list.quad(sampled, box, paint, Rect{{0, 0}, {0.25f, 1}});
            list.quad(sampled, Rect::centred({240, 240}, {-500, 300}), paint, Rect{{0, 0}, {0.25f, 1}});
        }
        // Small and magnified, as an atlas piece that would join a batch of magnified pieces.
        list.quad(red, Rect::centred({60, 60}, {500, 300}));
    });
    struct Case {
        const char* what;
        Paint paint;
        Vec2 size;
    };
    for (const Case& each : {
             Case{"a shade", {.color = Color::rgb(0x10142A).withAlpha(0.75f)}, {1700, 900}},
             Case{"tinted", {.color = Color::rgb(0xD0A040)}, {900, 700}},
             Case{"greyed", {.color = Color::rgb(0x3070E0).withAlpha(0.6f), .grey = true}, {1200, 600}},
             Case{"added", {.color = Color::rgb(0x406080).withAlpha(0.5f), .blend = Blend::Additive}, {1000, 800}},
             Case{"a silhouette", {.color = Color::rgb(0xFFFFFF).withAlpha(0.3f), .silhouette = true}, {800, 900}},
             Case{"shrunk", {.color = Color::rgb(0x80FF20).withAlpha(0.8f)}, {1800, 160}},
         }) {
        SCOPED_TRACE(each.what);
        paint = each.paint;
        size = each.size;
        ofWhite = false;
        draw();
        const Image fromSamples = picture_;
        ofWhite = true;
        draw();
        EXPECT_TRUE(picture_.rgba == fromSamples.rgba);
        EXPECT_EQ(at({500, 300}), kRed);
        // The backdrop's draw, the white pieces' of their own, which a magnified piece of the atlas would join, and the
        // red piece's, which joins no white piece's.
        EXPECT_EQ(display_.stats().drawCalls, 3);
    }
}

// A picture of its own clear round its ink discards the pixels beyond its ink's reach, which only clear texels would
// blend: at any size, turned or flipped, it shows what the same quad drawn as plain triangles shows.
TEST_F(Rendering, APictureClearRoundItsInkShowsWhatItsWholeQuadWould) {
    // Of an odd size, whose mipmaps leave out a last row; its ink is sharp against a margin too thin to be drawn round.
    constexpr int kTexels = 251;
    Image art(kTexels, kTexels);
    for (int y = 16; y < 235; ++y) {
        for (int x = 12; x < 239; ++x) {
            const uint32_t alpha = (x * 7 + y * 3) % 256 | 0x80;
            *reinterpret_cast<uint32_t*>(art.pixel(x, y)) = alpha << 24 | (alpha * (x % 5) / 4) << 8 | alpha / 2;
        }
    }
    const Texture picture = Texture::fromImage(std::move(art));
    bool asTriangles = false;
    Vec2 side{0};
    Rect uv = Rect::unit();
    square(kBlue, {}).setScale({6, 4, 1});
    Node& node = addPainting([&](DrawList& list) {
        const Rect box = Rect::centred(side);
        if (!asTriangles) return list.quad(picture, box, {}, uv);
        const auto corner = [&](Vec2 at) { return Vertex{{box.at(at), 0}, uv.at(at)}; };
        list.quad(picture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    });
    struct Case {
        Vec2 size;
        Vec2 at;
        float turn;
        Rect uv;
    };
    // The screen is 480 by 270 pixels: magnified, a little shrunk, shrunk to its mipmaps, turned, flipped and cut.
    const Rect flipped{{1, 0}, {0, 1}};
    for (const Case& each :
         {Case{{1500, 1000}, {0.3f, 0.6f}, 0, Rect::unit()}, Case{{700, 690}, {1.3f, 2.7f}, 0, Rect::unit()},
          Case{{130, 110}, {0.5f, 0.2f}, 0, Rect::unit()}, Case{{900, 800}, {0, 0}, 25, Rect::unit()},
          Case{{700, 690}, {0, 0}, 0, flipped}, Case{{800, 600}, {0, 0}, 0, {{0.5f, 0.3f}, {1, 0.9f}}}}) {
        SCOPED_TRACE(testing::Message() << each.turn << "° at " << each.size.x << " by " << each.size.y);
        node.setPosition(each.at.x, each.at.y);
        node.setEuler({0, 0, each.turn});
        side = each.size;
        uv = each.uv;
        asTriangles = true;
        draw();
        const Image whole = picture_;
        asTriangles = false;
        draw();
        EXPECT_TRUE(whole.rgba == picture_.rgba);
    }
}

// Stretches a nine-slice as all nine slices, whatever the painter would leave out.
class AllNineSlices final : public DrawList {
public:
    explicit AllNineSlices(DrawList& to) : to_(to) {}

    using DrawList::quad;
    void quad(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) override {
        to_.quad(texture, box, paint, uv);
    }
    void triangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                   const Paint& paint) override {
        to_.triangles(texture, vertices, indices, paint);
    }
    void text(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint) override {
        to_.text(layout, topLeft, paint);
    }
    void covers(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) override {
        to_.covers(texture, box, paint, uv);
    }
    void coversSliced(const Texture& texture, const SliceLines& x, const SliceLines& y, const Paint& paint) override {
        to_.coversSliced(texture, x, y, paint);
    }
    void clipTo(const Rect& box) override { to_.clipTo(box); }
    void setMatrix(const Mat4& toWorld) override { to_.setMatrix(toWorld); }
    Quat viewRotation() const override { return to_.viewRotation(); }

private:
    DrawList& to_;
};

// A glow's frame, whose middle slice is clear, is drawn as its eight other slices, to the pixels of all nine; a frame
// with ink in its middle, or one too small for its middle to be magnified, is drawn whole.
TEST_F(Rendering, ANineSliceClearInItsMiddleIsDrawnRoundIt) {
    Texture frame;
    Vec2 size{0};
    bool allNine = false;
    square(kBlue, {}).setScale({3, 2, 1});
    addPainting([&](DrawList& list) {
        const Rect box = Rect::centred(size, Vec2(13.5f, -7.25f));
        if (!allNine) return list.sliced(frame, box, {.color = Color::rgb(0xFFFFFF).withAlpha(0.8f)});
        AllNineSlices nine(list);
        nine.sliced(frame, box, {.color = Color::rgb(0xFFFFFF).withAlpha(0.8f)});
    });
    struct Case {
        std::string_view art;
        Vec2 size;
        bool round;
    };
    for (const Case& each : {Case{"kit/glow_frame", {520, 300}, true}, Case{"kit/window", {520, 300}, false},
                             Case{"kit/glow_frame", {130, 120}, false}}) {
        SCOPED_TRACE(testing::Message() << each.art << " at " << each.size.x << " by " << each.size.y);
        frame = Texture::sprite(each.art);
        ASSERT_TRUE(frame.borders().any());
        size = each.size;
        allNine = false;
        draw();
        const Image drawn = picture_;
        EXPECT_EQ(display_.stats().triangles, 2 + (each.round ? 16 : 18));
        allNine = true;
        draw();
        EXPECT_EQ(display_.stats().triangles, 2 + 18);
        EXPECT_TRUE(drawn.rgba == picture_.rgba);
    }
}

// The atlas fills with what the screen drew once and no longer draws; as it makes room, what the last frames drew
// stays where the driver can copy it, and shows as it did, and what went comes back as it is drawn.
TEST_F(Rendering, WhatTheScreenStillDrawsStaysAsTheAtlasMakesRoom) {
    const float density = screen().density();
    // Its mipmaps are drawn too, so that a picture copied to the wrong place or without them shows.
    const std::vector<Texture> still{Texture::fromImage(gradient(64, 64, 40)),
                                     Texture::fromImage(gradient(150, 90, 90)),
                                     Texture::fromImage(gradient(33, 120, 140))};
    const TextLayout words("가나다 Zelk", {.size = 30 / density});
    addPainting([&](DrawList& list) {
        list.quad(still[0], Rect::centred(Vec2(64) / density, Vec2(-150, 40) / density));
        // Shrunk, so that its mipmaps are drawn.
        list.quad(still[1], Rect::centred(Vec2(61, 37) / density, Vec2(0, 40) / density));
        list.quad(still[2], Rect::centred(Vec2(33, 120) / density, Vec2(150, 40) / density));
        list.text(words, Vec2(-200, -40) / density);
    });
    std::vector<Texture> passing;
    for (int index = 0; index < 48; ++index) passing.push_back(Texture::fromImage(filled(200, 200, kRed + index)));
    int shown = 0;
    addPainting([&](DrawList& list) {
        for (int index = shown; index < std::min(shown + 4, int(passing.size())); ++index)
            list.quad(passing[index], Rect::centred(Vec2(8) / density, Vec2(-230 + 9 * index, -120) / density));
    });
    shown = int(passing.size());
    draw();
    const Image before = picture_;
    // A driver that cannot copy between textures reads and uploads again what is drawn after the atlas made room,
    // to the very same pixels.
    const bool copies = Atlas::driverCopies();
    int uploadsAgain = 0;

    // Four more each frame, until the atlas has had to make room more than once.
    for (shown = 0; shown < int(passing.size()); shown += 4) {
        draw();
        const RenderStats stats = display_.stats();
        if (copies) {
            EXPECT_EQ(stats.rasterisations, 0) << "frame " << shown / 4;
            EXPECT_LE(stats.uploads, 4) << "frame " << shown / 4;
        }
        uploadsAgain += std::max(stats.uploads - 4, 0);
    }
    if (!copies) EXPECT_GT(uploadsAgain, 0) << "the atlas made room";
    shown = int(passing.size());
    draw();
    EXPECT_TRUE(picture_.rgba == before.rgba);
    if (copies) {
        EXPECT_EQ(display_.stats().uploads, 0);
        EXPECT_EQ(display_.stats().rasterisations, 0);
    }

    // One that went comes back.
    shown = 0;
    draw();
    EXPECT_EQ(display_.stats().uploads, 4);
    EXPECT_EQ(at(Vec2(-230, -120) / density), kRed);
}

// A screen that draws more than half of the atlas keeps it all as the atlas makes room, unless a picture opaque all
// over and as large as the screen is coming over it, such as a window's backdrop as the window pops in: what the
// frames of its coming still draw round it is read again.
TEST_F(Rendering, WhatAPictureAsLargeAsTheScreenComesOverIsReadAgainWhereTheAtlasMakesRoom) {
    draw();
    if (!Atlas::driverCopies()) GTEST_SKIP() << "the driver cannot copy between textures";
    const Vec2 canvas = screen().canvas();
    const Texture cover = Texture::fromImage(filled(screen().width, screen().height, kGreen));
    for (const bool covered : {false, true}) {
        std::vector<Texture> beneath;
        std::vector<Texture> coming;
        for (int index = 0; index < 28; ++index) beneath.push_back(Texture::fromImage(gradient(200, 200, 8 * index)));
        for (int index = 0; index < 24; ++index) coming.push_back(Texture::fromImage(filled(200, 200, kBlue + index)));
        bool come = false;
        scenes().add(covered ? "Covered" : "Beside", [&](Node& root) {
            addPainting(
                [&](DrawList& list) {
                    for (size_t index = 0; index < beneath.size(); ++index)
                        list.quad(beneath[index], Rect::centred(Vec2(60), canvas * -0.45f + Vec2(61.0f * index, 0)));
                    if (!come) return;
                    for (size_t index = 0; index < coming.size(); ++index)
                        list.quad(coming[index], Rect::centred(Vec2(4), canvas * 0.49f - Vec2(5.0f * index, 0)));
                    if (covered) list.quad(cover, Rect::centred(canvas * 0.8f));
                },
                root);
        });
        scenes().load(covered ? "Covered" : "Beside");
        world_.step();
        // Long enough for the atlas to fill up as it would at any time, not soon after it last did.
        for (int frame = 0; frame < 150; ++frame) draw();
        // The rows of what lies beneath, below the cover, whose mipmaps show a copy to the wrong place.
        const auto rowsBeneath = [this] {
            const auto rows = static_cast<size_t>(picture_.width * 4 * 12);
            return std::vector<uint8_t>(picture_.rgba.end() - static_cast<ptrdiff_t>(rows), picture_.rgba.end());
        };
        const std::vector<uint8_t> before = rowsBeneath();
        come = true;
        draw();
        EXPECT_GE(display_.stats().uploads, int(coming.size()));
        draw();
        EXPECT_EQ(display_.stats().uploads > int(beneath.size()), covered) << display_.stats().uploads;
        EXPECT_TRUE(rowsBeneath() == before);
        EXPECT_EQ(at({0, 0}), covered ? kGreen : kBackdrop);
    }
}

// Where the atlas makes room and keeps nothing aside, as a window comes over the screen, the glyphs that it lets go of
// keep their coverage for the frames of the window's coming: drawn again within them, they are placed anew to the
// very same pixels without being made again; drawn again later, they are made again.
TEST_F(Rendering, GlyphsThatTheAtlasLetsGoOfComeBackWithoutBeingMadeAgain) {
    draw();
    const Vec2 canvas = screen().canvas();
    const Texture cover = Texture::fromImage(filled(screen().width, screen().height, kGreen));
    const TextLayout words("가나다라 Zelk 잭팟", {.size = 48});
    for (const int hiddenFrames : {3, 20}) {
        SCOPED_TRACE(hiddenFrames);
        std::vector<Texture> beneath;
        std::vector<Texture> coming;
        for (int index = 0; index < 28; ++index) beneath.push_back(Texture::fromImage(gradient(200, 200, 8 * index)));
        for (int index = 0; index < 24; ++index) coming.push_back(Texture::fromImage(filled(200, 200, kBlue + index)));
        bool come = false;
        bool shown = true;
        const std::string scene = "Covered" + std::to_string(hiddenFrames);
        scenes().add(scene, [&](Node& root) {
            addPainting(
                [&](DrawList& list) {
                    // Above the cover, so that they show throughout.
                    if (shown) list.text(words, {canvas.x * -0.45f, canvas.y * 0.5f}, {.outlineWidth = 2});
                    for (size_t index = 0; index < beneath.size(); ++index)
                        list.quad(beneath[index], Rect::centred(Vec2(60), canvas * -0.45f + Vec2(61.0f * index, 0)));
                    if (!come) return;
                    for (size_t index = 0; index < coming.size(); ++index)
                        list.quad(coming[index], Rect::centred(Vec2(4), canvas * 0.49f - Vec2(5.0f * index, 0)));
                    list.quad(cover, Rect::centred(canvas * 0.8f));
                },
                root);
        });
        scenes().load(scene);
        world_.step();
        // Long enough for the atlas to fill up as it would at any time, not soon after it last did.
        for (int frame = 0; frame < 150; ++frame) draw();
        // The left of the rows above the cover, where the words are and what comes is not.
        const auto rowsAbove = [this] {
            std::vector<uint8_t> rows;
            for (int row = 0; row < picture_.height / 12; ++row) {
                const auto start = picture_.rgba.begin() + ptrdiff_t(row) * picture_.width * 4;
                rows.insert(rows.end(), start, start + ptrdiff_t(picture_.width / 3) * 4);
            }
            return rows;
        };
        const std::vector<uint8_t> before = rowsAbove();
        size_t lit = 0;
        for (size_t at = 0; at < before.size(); at += 4) lit += before[at] > 0x80;
        ASSERT_GT(lit, 20U) << "the words show";

        come = true;
        shown = false;
        draw();
        EXPECT_GE(display_.stats().uploads, int(coming.size()));
        for (int frame = 1; frame < hiddenFrames; ++frame) draw();
        shown = true;
        draw();
        EXPECT_EQ(display_.stats().rasterisations > 0, hiddenFrames > 16) << display_.stats().rasterisations;
        EXPECT_GT(display_.stats().uploads, hiddenFrames > 16 ? 0 : int(words.glyphs().size()));
        EXPECT_TRUE(rowsAbove() == before);
    }
}

TEST_F(Rendering, MeshesShowTheSideThatFacesTheCameraAndHideWhatIsBehind) {
    const Camera& camera = cameraAboveTable();
    card(kRed, {3, 0, 0}).back = plain(kBlue);
    Mesh& turned = card(kRed, {1.5f, 0, 0});
    turned.back = plain(kBlue);
    turned.node().setEuler({0, 0, 180});
    card(kGreen, {0, 0.05f, 0});
    card(kRed, {0, 0, 0}).solid = false;
    card(kRed, {-2, 0, 0});
    card(kGreen, {-2, 0, 0}).node().setEuler({0, 33, 0});
    draw();

    EXPECT_LT(camera.worldToCanvas({3, 0, 0}).x, 0);
    EXPECT_EQ(at(camera.worldToCanvas({3, 0, 0})), kRed);
    EXPECT_EQ(at(camera.worldToCanvas({1.5f, 0, 0})), kBlue);
    EXPECT_EQ(at(camera.worldToCanvas({0, 0, 0})), kGreen);
    for (const float x : {-2.3f, -2.1f, -1.9f, -1.7f}) EXPECT_EQ(at(camera.worldToCanvas({x, 0, 0})), kGreen);
    EXPECT_EQ(display_.stats().drawCalls, 2);
}

TEST_F(Rendering, ACameraTakesItsPlaceAmongTheDepths) {
    Camera& camera = cameraAboveTable();
    card(kGreen, {0, 0, 0});
    square(kRed);
    draw();
    EXPECT_EQ(at({0, 0}), kRed);
    camera.depth = 1;
    draw();
    EXPECT_EQ(at({0, 0}), kGreen);
}

// The window is drawn only when its picture would change. A test's window is the offscreen one, 16 pixels square at
// the bottom left corner of the screen, and it is read as it stands.
class WindowRendering : public Rendering {
protected:
    // Once the picture has made a context.
    WindowRendering() {
        draw();
        window_.emplace();
    }

    bool show() { return window_->drawToWindow(screen(), GlWindow::offscreen()->drawableSize()); }

    // A frame over the picture kept beneath a moving piece: what changes, and whether a box begins with a copy of the
    // picture, where that matters.
    struct GroundFrame {
        std::string_view change;
        std::function<void()> make;
        std::optional<bool> copied;
        // Whether a kept picture is painted again, a pass of its own, where that matters.
        std::optional<bool> painted{};
    };

    // Shows each frame in turn; the window must show what drawing it whole would.
    void showEachAsDrawnWhole(const std::vector<GroundFrame>& frames, int side, Screen drawable) {
        for (const GroundFrame& frame : frames) {
            SCOPED_TRACE(frame.change);
            frame.make();
            ASSERT_TRUE(show());
            if (frame.copied) EXPECT_EQ(window_->stats().groundCopies > 0, *frame.copied);
            if (frame.painted) EXPECT_EQ(window_->stats().keptPaints > 0, *frame.painted);
            // The screen is higher than the window's drawable, so the kept pictures are drawn the right way up, which
            // may round a step otherwise here and there.
            EXPECT_LE(differenceOf(windowPixels(side), drawnWhole(side, drawable)).steps, 1);
            // The window shows this renderer's frame again.
            window_->redrawWindow();
            ASSERT_TRUE(show());
        }
    }

    uint32_t shown(glm::ivec2 pixel = glm::ivec2(kCorner)) const { return shownAt(pixel); }

    static uint32_t shownAt(glm::ivec2 pixel) {
        std::array<uint8_t, 4> rgba{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(pixel.x, pixel.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }

    static Vec2 canvasAt(glm::ivec2 pixel) {
        return (Vec2(pixel) + 0.5f - screen().pixels() / 2.0f) / screen().density();
    }

    // The window of these tests is 16 pixels square, at the bottom left of the picture.
    void expectShownAsIfDrawnWhole() {
        draw();
        ASSERT_TRUE(test::windowCornerShows(picture_, 16));
    }

    using Frames = std::vector<std::pair<std::string_view, std::function<void()>>>;

    // Makes each change in turn, and after each compares the window with a whole redraw.
    void expectEachShownAsIfDrawnWhole(const Frames& frames) {
        for (const auto& [change, make] : frames) {
            SCOPED_TRACE(change);
            make();
            show();
            ASSERT_NO_FATAL_FAILURE(expectShownAsIfDrawnWhole());
        }
    }

    static Rect square(glm::ivec2 centre, int side) {
        return Rect::centred(Vec2(side) / screen().density(), canvasAt(centre));
    }

    // The window's bottom left square of `side` pixels, as RGBA, rows up.
    static std::vector<uint8_t> windowPixels(int side) {
        std::vector<uint8_t> rgba(size_t(side) * side * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // What a renderer that keeps no picture shows there: its first frame, drawn whole straight into the window.
    static std::vector<uint8_t> drawnWhole(int side, Screen drawable) {
        {
            Renderer whole;
            EXPECT_TRUE(whole.drawToWindow(screen(), drawable));
        }
        return windowPixels(side);
    }

    struct Difference {
        // The most that a channel differs by, and how many channel values differ.
        int steps = 0;
        int values = 0;
    };

    static Difference differenceOf(const std::vector<uint8_t>& shown, const std::vector<uint8_t>& drawn) {
        Difference difference;
        for (size_t value = 0; value < drawn.size(); ++value) {
            difference.steps = std::max(difference.steps, std::abs(shown[value] - drawn[value]));
            difference.values += shown[value] != drawn[value];
        }
        return difference;
    }

    static constexpr int kCorner = 8;
    const Vec2 corner_ = (Vec2(kCorner) - screen().pixels() / 2.0f) / screen().density();
    std::optional<Renderer> window_;
};

TEST_F(WindowRendering, IsDrawnWhenWhatItShowsChangesOnly) {
    Color color = Color::rgb(kRed);
    Texture texture = plain(kBlue);
    addPainting([&](DrawList& list) {
        list.fill(Rect::centred(Vec2(20), corner_), {color});
        list.quad(texture, Rect::centred(Vec2(20), corner_ + Vec2(100, 0)));
    });
    EXPECT_TRUE(show());
    EXPECT_EQ(shown(), kRed);
    EXPECT_FALSE(show());
    EXPECT_EQ(shown(), kRed);

    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"a colour", [&] { color = Color::rgb(kGreen); }},
        {"a texture's pixels", [&] { texture.update(filled(4, 4, kGreen)); }},
        {"a picture taken between", [&] { window_->capture(screen()); }},
        {"the window system", [&] { window_->redrawWindow(); }},
        {"the tree",
         [&] {
             addPainting([&](DrawList& list) { list.fill(Rect::centred(Vec2(20), corner_ + Vec2(50, 0)), {color}); });
         }},
        {"the size", [&] { display_.resize({482, 270}); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_TRUE(show());
        EXPECT_EQ(shown(), kGreen);
        EXPECT_FALSE(show());
    }
}

// An opaque picture over the whole canvas that tells what it draws, as a window's backdrop does.
class Backdrop final : public Drawable {
public:
    explicit Backdrop(Texture texture) : texture_(std::move(texture)) {}
    void draw(DrawList& list) const override { list.quad(texture_, Rect::centred(screen().canvas())); }
    std::optional<uint64_t> appearance() const override { return Appearance().add(texture_).value(); }
    bool mayCoverCanvas() const override { return true; }

private:
    Texture texture_;
};

// Beneath a window over the whole screen, what changes draws no frame, nor has one gathered, even where it cannot tell
// what it draws; whatever changes the window itself shows, and so does what lies beneath once the window lets it.
TEST_F(WindowRendering, WhatChangesBeneathAPictureOverTheWholeScreenDrawsNothing) {
    Color color = Color::rgb(kRed);
    addPainting([&](DrawList& list) { list.fill(Rect::centred(Vec2(20), corner_), {color}); });
    Node& cover = scenes().root().createChild();
    Texture picture = Texture::fromImage(filled(600, 400, kBlue));
    cover.add<Backdrop>(picture);
    show();
    // Its first upload told that it is opaque, so the next picture begins with it.
    show();
    EXPECT_EQ(shown(), kBlue);

    struct Change {
        std::string_view what;
        std::function<void()> make;
        std::function<void()> undo;
        // What the window's corner shows then, under the red beneath.
        std::optional<uint32_t> shows;
    };
    const Vec2 aside(40 / screen().density(), 0);
    const std::vector<Change> changes{
        {"moved off the corner", [&] { cover.setPosition(Vec3(aside, 0)); }, [&] { cover.setPosition({}); }, kRed},
        {"faded", [&] { cover.setAlpha(0.5f); }, [&] { cover.setAlpha(1); }, std::nullopt},
        {"its picture changed", [&] { picture.update(filled(600, 400, kGreen)); },
         [&] { picture.update(filled(600, 400, kBlue)); }, kGreen},
        {"gone", [&] { cover.setActive(false); }, [&] { cover.setActive(true); }, kRed},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        for (const uint32_t rgb : {kGreen, kRed}) {
            color = Color::rgb(rgb);
            EXPECT_FALSE(show());
        }
        change.make();
        EXPECT_TRUE(show());
        if (change.shows) {
            EXPECT_EQ(shown(), *change.shows);
        } else {
            EXPECT_NE(shown(), kBlue);
            EXPECT_NE(shown(), kRed);
        }
        change.undo();
        EXPECT_TRUE(show());
        // Seen opaque again, the window hides what lies beneath from the next picture on.
        show();
        EXPECT_EQ(shown(), kBlue);
    }
}

// A square of a picture that tells what it draws, as a sprite does, and counts the frames that paint it.
class Tile final : public Drawable {
public:
    explicit Tile(Texture texture) : texture_(std::move(texture)) {}
    void draw(DrawList& list) const override {
        if (dynamic_cast<const Painter*>(&list)) ++painted;
        list.quad(texture_, Rect::centred(Vec2(20)));
    }
    std::optional<uint64_t> appearance() const override { return Appearance().add(texture_).value(); }

    mutable int painted = 0;

private:
    Texture texture_;
};

// What moves about outside the clip of its view, as a mascot that patrols off a map's edge, has no frame gathered,
// until it comes within again; what reaches the clip at all is drawn.
TEST_F(WindowRendering, WhatMovesOutsideItsClipDrawsNothingUntilItComesWithin) {
    Node& view = scenes().root().createChild();
    view.add<DrawGroup>().setClip(Rect::centred(Vec2(40), corner_));
    Node& node = view.createChild();
    const Tile& tile = node.add<Tile>(Texture::fromImage(filled(8, 8, kGreen)));
    node.setPosition(Vec3(corner_, 0));
    // Until the window is seen to keep its pixels and the atlas has settled, frames are drawn whole.
    for (int frame = 0; frame < 4; ++frame) show();
    EXPECT_EQ(shown(), kGreen);

    struct Step {
        // Off the middle of the clip, which is 40 wide, of a tile 20 wide.
        float x;
        bool gathered;
        uint32_t shows;
    };
    const std::vector<Step> steps{
        {100, true, kBackdrop},
        {150, false, kBackdrop},
        {-200, false, kBackdrop},
        {31, false, kBackdrop},
        // Its edge within the clip's.
        {29, true, kBackdrop},
        {0, true, kGreen},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        const int painted = tile.painted;
        node.setPosition(Vec3(corner_ + Vec2(step.x, 0), 0));
        EXPECT_EQ(show(), step.gathered);
        EXPECT_EQ(tile.painted > painted, step.gathered);
        EXPECT_EQ(shown(), step.shows);
    }
}

TEST_F(WindowRendering, WhatChangesLittleIsDrawnOverTheRest) {
    const Vec2 side(5 / screen().density());
    glm::ivec2 moving{12, 12};
    addPainting([&](DrawList& list) {
        list.fill(Rect::centred(side, canvasAt({4, 4})), {Color::rgb(kRed)});
        list.fill(Rect::centred(side, canvasAt(moving)), {Color::rgb(kGreen)});
    });
    for (const glm::ivec2 to : {glm::ivec2(12, 4), glm::ivec2(12, 12), glm::ivec2(4, 12)}) {
        const glm::ivec2 from = std::exchange(moving, to);
        EXPECT_TRUE(show());
        EXPECT_EQ(shown({4, 4}), kRed);
        EXPECT_EQ(shown(to), kGreen);
        EXPECT_EQ(shown(from), kBackdrop);
    }
}

// A clip discards what lies outside it, so a change is drawn again only within the clip, where it shows.
TEST_F(WindowRendering, WhatMovesWithinAClipIsShownAsIfDrawnWhole) {
    Node& panel = scenes().root().createChild();
    const Rect window = square({8, 8}, 8);
    panel.add<DrawGroup>().setClip(window);
    glm::ivec2 centre{-12, 8};
    float under = 0.5f;
    addPainting([&](DrawList& list) { list.fill(square({8, 8}, 16), {Color::rgb(kBlue).withAlpha(under)}); });
    addPainting([&](DrawList& list) { list.fill(square(centre, 40), {Color::rgb(kRed).withAlpha(0.6f)}); }, panel);
    // The first frames are drawn whole, with a pixel marked, until the window is seen to keep its pixels.
    for (int frame = 0; frame < 4; ++frame) {
        under = 0.5f + 0.1f * float(frame % 2);
        show();
    }
    for (const glm::ivec2 to : {glm::ivec2(-9, 8), glm::ivec2(-8, 8), glm::ivec2(-7, 9), glm::ivec2(-5, 12),
                                glm::ivec2(30, 28), glm::ivec2(24, 24), glm::ivec2(23, 23)}) {
        SCOPED_TRACE(testing::Message() << to.x << ", " << to.y);
        centre = to;
        show();
        ASSERT_NO_FATAL_FAILURE(expectShownAsIfDrawnWhole());
    }
}

// What lies beneath the largest thing that moves is kept as a picture, which the boxes of later frames are copied from;
// what changes beneath, above or in its place must leave the window as drawing each frame whole would.
TEST_F(WindowRendering, WhatLiesStillBeneathIsShownAsIfDrawnWhole) {
    const Vec2 canvas = screen().canvas();
    float underAlpha = 0.45f;
    float haloAlpha = 0.6f;
    bool haloShown = true;
    glm::ivec2 mote{2, 2};
    int twinkle = 2;
    addPainting(
        [&](DrawList& list) { list.fill(Rect::centred(canvas, {}), {Color::rgb(kRed).withAlpha(underAlpha)}); });
    addPainting([&](DrawList& list) { list.fill(square(mote, 2), {Color::rgb(kGreen).withAlpha(0.7f)}); });
    addPainting([&](DrawList& list) {
        if (haloShown) list.fill(square({10, 10}, 6), {Color::rgb(0xFFFFFF).withAlpha(haloAlpha)});
    });
    addPainting([&](DrawList& list) { list.fill(Rect::centred(canvas, {}), {Color::rgb(kBlue).withAlpha(0.3f)}); });
    addPainting([&](DrawList& list) { list.fill(square({13, 3}, twinkle), {Color::rgb(0xFFE000).withAlpha(0.8f)}); });

    const Frames frames{
        {"the halo pulses", [&] { haloAlpha = 0.8f; }},
        {"and again", [&] { haloAlpha = 0.7f; }},
        {"a mote moves beneath it as it pulses",
         [&] {
             mote = {2, 5};
             haloAlpha = 0.65f;
         }},
        {"a twinkle above", [&] { twinkle = 3; }},
        {"the mote alone", [&] { mote = {3, 8}; }},
        {"the mote under the halo", [&] { mote = {10, 9}; }},
        {"the halo pulses over it", [&] { haloAlpha = 0.75f; }},
        {"the halo goes", [&] { haloShown = false; }},
        {"and comes back",
         [&] {
             haloShown = true;
             haloAlpha = 0.5f;
         }},
        {"all beneath changes", [&] { underAlpha = 0.55f; }},
        {"the halo pulses once more", [&] { haloAlpha = 0.9f; }},
        {"all beneath changes as the halo pulses",
         [&] {
             underAlpha = 0.5f;
             haloAlpha = 0.6f;
         }},
        {"the halo pulses where it was stale", [&] { haloAlpha = 0.85f; }},
        {"a twinkle where it is stale", [&] { twinkle = 4; }},
        {"the mote goes between the halo and the twinkle", [&] { mote = {6, 1}; }},
        {"the halo pulses as the twinkle grows, with the room between them stale",
         [&] {
             haloAlpha = 0.7f;
             twinkle = 5;
         }},
    };
    // The first frames are drawn whole, with a pixel marked from the second on, until the window is seen to keep its
    // pixels.
    for (int frame = 0; frame < 4; ++frame) {
        twinkle = 2 + frame % 2;
        show();
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
        mote = {2, 2};
        twinkle = 2 + round % 2;
    }
}

// Where more changes above the kept picture than it lies beneath, frame after frame, it is raised: what lies between
// is drawn over it, once it is painted again where it went stale, as a whole redraw would paint it.
TEST_F(WindowRendering, AKeptPictureRaisedAboveWhatComesShowsWhatAWholeRedrawWould) {
    const Vec2 canvas = screen().canvas();
    float halo = 0.5f;
    glm::ivec2 mote{2, 2};
    glm::ivec2 other{13, 2};
    int lane = -8;
    glm::ivec2 line{3, 12};
    addPainting([&](DrawList& list) { list.fill(Rect::centred(canvas, {}), {Color::rgb(kRed).withAlpha(0.45f)}); });
    addPainting([&](DrawList& list) {
        list.fill(square(mote, 2), {Color::rgb(kGreen).withAlpha(0.7f)});
        list.fill(square(other, 2), {Color::rgb(0x00FFFF).withAlpha(0.7f)});
    });
    addPainting([&](DrawList& list) { list.fill(square({8, 8}, 6), {Color::rgb(0xFFFFFF).withAlpha(halo)}); });
    // A lane that slides in over most of the window, and a line that runs along it once it is there.
    addPainting([&](DrawList& list) { list.fill(square({lane, 11}, 14), {Color::rgb(kBlue).withAlpha(0.5f)}); });
    addPainting([&](DrawList& list) { list.fill(square(line, 3), {Color::rgb(0xFFE000).withAlpha(0.8f)}); });
    for (int frame = 0; frame < 6; ++frame) {
        halo = 0.5f + 0.1f * float(frame % 2);
        show();
    }
    // Each mote moves where what slides above reaches only once the picture is raised above it.
    Frames frames{{"a mote moves beneath the lane's way", [&] { mote = {13, 11}; }}};
    for (int step = 1; step <= 5; ++step)
        frames.emplace_back("the lane slides in", [&, step] { lane = -8 + 3 * step; });
    frames.emplace_back("and another beneath the line's", [&] { other = {14, 12}; });
    // The line is small beside what lies between it and the picture, which it is raised above only once the frames
    // that it ran have drawn that much again.
    for (int step = 1; step <= 10; ++step) frames.emplace_back("the line runs", [&, step] { line.x = 3 + step; });
    frames.emplace_back("the halo pulses beneath them", [&] { halo = 0.8f; });
    frames.emplace_back("the line runs back over the first mote", [&] { line = {13, 10}; });
    ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
}

// Where the driver draws the window upside down, the picture kept beneath what moves is drawn so too, so that a frame
// drawn partly over it gives the window the very pixels that drawing it whole there would, also along edges off the
// pixel grid and across shading. Elsewhere they may round a step of a channel apart.
TEST_F(WindowRendering, APartialFrameShowsWhatAWholeRedrawWould) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool flips = std::string_view(extensions).find("GL_MESA_framebuffer_flip_y") != std::string_view::npos &&
                       std::string_view(driver).find("llvmpipe") != std::string_view::npos;
    const int side = std::min(drawable.width, drawable.height);
    // A shaded backdrop, a turned square that steps, a shaded halo that pulses over most of it, and a mote above.
    float turn = 10;
    float halo = 0.5f;
    Vec2 mote{3.3f, 11.6f};
    const auto shaded = [](const Rect& box, std::array<uint32_t, 4> rgb, float alpha) {
        return [=](DrawList& list) {
            std::array<Vertex, 4> corners;
            for (int corner = 0; corner < 4; ++corner) {
                const Vec2 at{corner == 1 || corner == 2, corner >= 2};
                corners[corner] = {{box.at(at), 0}, at, Color::rgb(rgb[corner]).withAlpha(alpha)};
            }
            list.quad(Texture::white(), corners);
        };
    };
    const Rect everywhere = Rect::centred(screen().canvas(), {});
    addPainting(shaded(everywhere, {0x203040, 0xC08020, 0x10E0A0, 0x9030F0}, 1));
    Node& turned = addPainting([&](DrawList& list) {
        list.fill(Rect::centred(Vec2(4.3f) / screen().density(), {}), {Color::rgb(0xE04060).withAlpha(0.8f)});
    });
    addPainting([&](DrawList& list) {
        shaded(Rect::centred(screen().canvas() * 0.45f, {}), {0xFFFFFF, 0xFFE080, 0x80C0FF, 0xFFFFFF}, halo)(list);
    });
    addPainting([&](DrawList& list) {
        list.fill(Rect::centred(Vec2(2.6f) / screen().density(), canvasAt({0, 0}) + mote / screen().density()),
                  {Color::rgb(0x40FF40).withAlpha(0.9f)});
    });
    for (const Screen each : {drawable, Screen{480, 270}}) {
        SCOPED_TRACE(testing::Message() << each.width << " by " << each.height);
        display_.resize(each);
        const bool bitForBit = flips && each.height == drawable.height;
        // The first frames are drawn whole, until the window is seen to keep its pixels.
        for (int frame = 0; frame < 6; ++frame, halo += 0.01f) show();
        for (int frame = 0; frame < 8; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            turned.setPosition(canvasAt({8, 8}).x + 0.37f * frame, canvasAt({8, 8}).y - 0.21f * frame);
            turned.setEuler({0, 0, turn += 7.5f});
            halo = 0.45f + 0.05f * float(frame % 3);
            if (frame % 2) mote += Vec2(1.35f, -0.8f);
            // Drawn over the last frame where it changed, then whole, both over the kept picture where it lies still.
            ASSERT_TRUE(show());
            const std::vector<uint8_t> partly = windowPixels(side);
            window_->redrawWindow();
            ASSERT_TRUE(show());
            const std::vector<uint8_t> overStill = windowPixels(side);
            const std::vector<uint8_t> wholly = drawnWhole(side, drawable);
            for (const auto& [shown, how] : {std::pair(&partly, "partly"), std::pair(&overStill, "whole")}) {
                const Difference difference = differenceOf(*shown, wholly);
                EXPECT_LE(difference.steps, 1) << how;
                if (bitForBit) EXPECT_EQ(difference.values, 0) << how;
            }
            // The window shows this renderer's frame again.
            window_->redrawWindow();
            ASSERT_TRUE(show());
        }
    }
}

// What lies still beneath a light that steps now and then over much of the screen is kept as a picture too, once the
// light has stepped twice: its boxes begin with a copy of it, and the window shows the very pixels that drawing each
// frame whole would, as what lies beneath changes, in part or through its texture, and as the halo above pulses.
TEST_F(WindowRendering, WhatLiesStillBeneathALightThatStepsIsShownAsIfDrawnWhole) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const int side = std::min(drawable.width, drawable.height);
    Texture backdrop = Texture::fromImage(gradient(512, 512, 90));
    int step = 0;
    glm::ivec2 mote{11, 5};
    float halo = 0.5f;
    int twinkle = 2;
    addPainting([&](DrawList& list) { list.quad(backdrop, Rect::centred(screen().canvas(), {})); });
    addPainting([&](DrawList& list) { list.fill(square(mote, 3), {Color::rgb(kGreen).withAlpha(0.8f)}); });
    // A picture of the atlas, which may be replaced in place: its triangles stay as they were.
    Texture sticker = Texture::fromImage(gradient(48, 48, 150));
    addPainting([&](DrawList& list) { list.quad(sticker, square({12, 4}, 6)); });
    // Over some two fifths of the screen from near its bottom left corner, shaded otherwise at each step.
    addPainting([&](DrawList& list) {
        const Rect box{canvasAt({8, 0}), canvasAt({288, 200})};
        std::array<Vertex, 4> corners;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 at{corner == 1 || corner == 2, corner >= 2};
            const uint32_t rgb = 0xFFE080 - 0x0A0C00 * uint32_t((corner + step) % 4);
            corners[corner] = {{box.at(at), 0}, at, Color::rgb(rgb).withAlpha(0.3f + 0.1f * float(step % 3))};
        }
        list.quad(Texture::white(), corners);
    });
    addPainting([&](DrawList& list) { list.fill(square({11, 10}, 7), {Color::rgb(0xFFFFFF).withAlpha(halo)}); });
    addPainting([&](DrawList& list) { list.fill(square({3, 12}, twinkle), {Color::rgb(0xFFE000).withAlpha(0.8f)}); });
    // Small, over the light and beside the halo, as the hint on the player's block.
    int hint = 1;
    addPainting([&](DrawList& list) { list.fill(square({13, 2}, hint), {Color::rgb(0x40C0FF).withAlpha(0.7f)}); });
    // The first frames are drawn whole, until the window is seen to keep its pixels.
    for (int frame = 0; frame < 6; ++frame, halo += 0.01f) show();
    const std::vector<GroundFrame> frames{
        {"the light steps", [&] { ++step; }, false},
        {"the halo pulses", [&] { halo = 0.6f; }, std::nullopt},
        {"the light steps again, as the halo pulses",
         [&] {
             ++step;
             halo = 0.55f;
         },
         true},
        {"the light steps", [&] { ++step; }, true},
        {"the mote moves beneath it", [&] { mote = {13, 4}; }, std::nullopt},
        {"the light steps as the mote moves",
         [&] {
             ++step;
             mote = {11, 9};
         },
         true},
        {"the halo pulses over the mote", [&] { halo = 0.7f; }, std::nullopt},
        {"the mote moves beside it", [&] { mote = {3, 12}; }, std::nullopt},
        {"the light steps beside the mote", [&] { ++step; }, true},
        {"a twinkle over the mote", [&] { twinkle = 3; }, std::nullopt},
        {"the backdrop changes", [&] { backdrop.update(gradient(512, 512, 200)); }, std::nullopt},
        {"the light steps over it", [&] { ++step; }, true},
        {"and again, as the halo pulses",
         [&] {
             ++step;
             halo = 0.5f;
         },
         true},
        {"a picture beneath the light is replaced in place", [&] { sticker.update(gradient(48, 48, 30)); },
         std::nullopt},
        {"the light steps over it", [&] { ++step; }, true},
        {"the hint grows where the light stepped beneath it, as the halo pulses",
         [&] {
             hint = 2;
             halo = 0.6f;
         },
         std::nullopt},
        {"and grows again", [&] { hint = 3; }, std::nullopt},
        {"the light steps beneath the hint", [&] { ++step; }, true},
        {"the hint shrinks", [&] { hint = 1; }, std::nullopt},
    };
    showEachAsDrawnWhole(frames, side, drawable);
}

// A small box where the light stepped beneath the kept picture is drawn as it is, unless a larger one pays for the
// pass that paints the picture there: it is then painted with it, and copied from it on the frames after.
TEST_F(WindowRendering, ASmallBoxWhereThePictureIsStaleIsPaintedWithALargerOne) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const int side = std::min(drawable.width, drawable.height);
    Texture backdrop = Texture::fromImage(gradient(512, 512, 90));
    int step = 0;
    float halo = 0.5f;
    int hint = 1;
    addPainting([&](DrawList& list) { list.quad(backdrop, Rect::centred(screen().canvas(), {})); });
    addPainting([&](DrawList& list) {
        list.fill(Rect{canvasAt({8, 0}), canvasAt({288, 200})},
                  {Color::rgb(0xFFE080 - 0x0A0C00 * uint32_t(step % 4)).withAlpha(0.3f)});
    });
    // Some 3,600 pixels, over the light, as the chosen card's halo.
    addPainting([&](DrawList& list) { list.fill(square({60, 60}, 60), {Color::rgb(0xFFFFFF).withAlpha(halo)}); });
    addPainting([&](DrawList& list) { list.fill(square({13, 2}, hint), {Color::rgb(0x40C0FF).withAlpha(0.7f)}); });
    for (int frame = 0; frame < 6; ++frame, halo += 0.01f) show();
    const std::vector<GroundFrame> frames{
        {"the halo pulses", [&] { halo = 0.6f; }, std::nullopt},
        {"and again", [&] { halo = 0.55f; }, std::nullopt},
        {"the light steps beneath both as the halo pulses and the hint grows",
         [&] {
             ++step;
             hint = 2;
             halo = 0.65f;
         },
         std::nullopt},
        {"the light steps as the halo pulses and the hint shrinks",
         [&] {
             ++step;
             hint = 1;
             halo = 0.6f;
         },
         std::nullopt},
        {"the hint grows alone", [&] { hint = 3; }, std::nullopt},
        {"the light steps as the hint shrinks alone",
         [&] {
             ++step;
             hint = 2;
         },
         std::nullopt},
    };
    showEachAsDrawnWhole(frames, side, drawable);
}

// Where the picture is stale only where a box drawn as it is covers it in the same frame, as where a twinkle grows past
// the halo's edge over a sliver that moves beneath it, painting it there first would be a pass for pixels drawn over:
// it stays stale. Where the halo pulses over a mote that moved beneath it, the picture is painted there first.
TEST_F(WindowRendering, ThePictureIsNotPaintedWhereABoxDrawnAsItIsCoversWhatIsStale) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const int side = std::min(drawable.width, drawable.height);
    Texture backdrop = Texture::fromImage(gradient(512, 512, 90));
    int step = 0;
    glm::ivec2 mote{40, 40};
    // A tall sliver beside the halo's right edge, beneath it.
    int sliver = 0;
    float halo = 0.5f;
    int twinkle = 4;
    addPainting([&](DrawList& list) { list.quad(backdrop, Rect::centred(screen().canvas(), {})); });
    addPainting([&](DrawList& list) {
        list.fill(Rect{canvasAt({8, 0}), canvasAt({288, 200})},
                  {Color::rgb(0xFFE080 - 0x0A0C00 * uint32_t(step % 4)).withAlpha(0.3f)});
    });
    addPainting([&](DrawList& list) { list.fill(square(mote, 6), {Color::rgb(kGreen).withAlpha(0.8f)}); });
    addPainting([&](DrawList& list) {
        list.fill(Rect{canvasAt({92 + sliver, 30}), canvasAt({96 + sliver, 90})}, {Color::rgb(kGreen).withAlpha(0.6f)});
    });
    addPainting([&](DrawList& list) { list.fill(square({60, 60}, 60), {Color::rgb(0xFFFFFF).withAlpha(halo)}); });
    // On the halo's right edge.
    addPainting([&](DrawList& list) { list.fill(square({89, 60}, twinkle), {Color::rgb(0xFFE000).withAlpha(0.8f)}); });
    for (int frame = 0; frame < 6; ++frame, halo += 0.01f) show();
    const std::vector<GroundFrame> frames{
        {"the halo pulses", [&] { halo = 0.6f; }, std::nullopt},
        {"and again", [&] { halo = 0.55f; }, std::nullopt},
        {"the sliver moves beside it", [&] { sliver = 1; }, std::nullopt},
        {"the sliver moves as the halo pulses and the twinkle grows past its edge",
         [&] {
             sliver = 2;
             twinkle = 6;
             halo = 0.65f;
         },
         std::nullopt, false},
        {"the sliver moves as the twinkle grows again",
         [&] {
             sliver = 1;
             twinkle = 8;
             halo = 0.6f;
         },
         std::nullopt, false},
        {"the halo pulses", [&] { halo = 0.55f; }, std::nullopt},
        {"the twinkle shrinks as the halo pulses",
         [&] {
             twinkle = 4;
             halo = 0.6f;
         },
         std::nullopt},
        {"the mote moves beneath the halo as it pulses",
         [&] {
             mote = {44, 44};
             halo = 0.65f;
         },
         std::nullopt, true},
    };
    showEachAsDrawnWhole(frames, side, drawable);
}

// What lies still beneath a small piece that asks for it, such as a piggy bank that shakes over a window's face and the
// glow behind it, is kept as a picture too, above the one kept beneath the halo that pulses over most of the screen:
// once the piece has moved twice, its boxes begin with a copy of that picture, painted again where what lies beneath
// it changed, and the window shows what drawing each frame whole would. What changes elsewhere is drawn as before.
TEST_F(WindowRendering, WhatLiesStillBeneathAPieceThatAsksForItIsShownAsIfDrawnWhole) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const int side = std::min(drawable.width, drawable.height);
    Texture backdrop = Texture::fromImage(gradient(512, 512, 90));
    float halo = 0.5f;
    float glow = 0.4f;
    glm::ivec2 pig{5, 5};
    glm::ivec2 mote{13, 3};
    addPainting([&](DrawList& list) { list.quad(backdrop, Rect::centred(screen().canvas(), {})); });
    // A light over much of the screen beside the pig, which steps now and then.
    int step = 0;
    addPainting([&](DrawList& list) {
        list.fill(Rect{canvasAt({8, 0}), canvasAt({288, 200})},
                  {Color::rgb(0xFFE080 - 0x0A0C00 * uint32_t(step % 4)).withAlpha(0.3f)});
    });
    addPainting([&](DrawList& list) { list.fill(square({9, 9}, 14), {Color::rgb(0xFFFFFF).withAlpha(halo)}); });
    addPainting([&](DrawList& list) { list.fill(square(mote, 2), {Color::rgb(kGreen).withAlpha(0.8f)}); });
    addPainting([&](DrawList& list) { list.fill(square({5, 5}, 6), {Color::rgb(0x203060)}); });
    addPainting([&](DrawList& list) { list.fill(square({5, 5}, 5), {Color::rgb(0xF0B040).withAlpha(glow)}); });
    // Beneath the pig, as a sparkle on the top bar beneath the tour's glow.
    int sparkle = 0;
    addPainting([&](DrawList& list) { list.fill(square({4, 6}, sparkle), {Color::rgb(0x40C0FF).withAlpha(0.7f)}); });
    addPainting([&](DrawList& list) {
        list.fill(square(pig, 2), {Color::rgb(0xFFD977).withAlpha(0.9f)});
    }).add<GroundBeneath>();
    // The first frames are drawn whole, until the window is seen to keep its pixels.
    for (int frame = 0; frame < 6; ++frame, halo += 0.01f) show();
    const std::vector<GroundFrame> frames{
        {"the pig shakes as the halo pulses beneath it",
         [&] {
             pig = {5, 6};
             halo = 0.6f;
         },
         false},
        {"and again", [&] { pig = {6, 5}; }, true},
        {"the halo pulses alone", [&] { halo = 0.55f; }, false},
        {"the pig shakes as a mote moves nearby",
         [&] {
             pig = {4, 5};
             mote = {12, 4};
         },
         std::nullopt},
        {"the glow beneath the pig changes", [&] { glow = 0.6f; }, std::nullopt},
        {"the pig shakes over it", [&] { pig = {5, 5}; }, true},
        {"the backdrop changes as the pig shakes",
         [&] {
             backdrop.update(gradient(512, 512, 200));
             pig = {5, 4};
         },
         std::nullopt},
        {"the pig shakes over it", [&] { pig = {5, 5}; }, true},
        {"a sparkle beneath the pig comes as it shakes",
         [&] {
             sparkle = 1;
             pig = {5, 6};
         },
         true},
        {"the sparkle grows as the pig shakes",
         [&] {
             sparkle = 2;
             pig = {6, 5};
         },
         std::nullopt},
        {"the sparkle shrinks as the pig shakes",
         [&] {
             sparkle = 1;
             pig = {5, 5};
         },
         true},
        {"the sparkle goes", [&] { sparkle = 0; }, std::nullopt},
        // A step of the light, one frame now and then, leaves the picture beneath the pig.
        {"the light steps", [&] { ++step; }, std::nullopt},
        {"the pig shakes after it", [&] { pig = {5, 6}; }, true},
        {"the light steps again", [&] { ++step; }, std::nullopt},
        {"the pig shakes after that", [&] { pig = {6, 5}; }, true},
        {"and again", [&] { pig = {5, 5}; }, true},
    };
    showEachAsDrawnWhole(frames, side, drawable);
}

// For a frame or so as the window is resized its drawable is not as high as the screen, and the picture kept beneath
// what moves is made again the other way up: it is painted whole before anything is copied from it, not only where it
// had gone stale.
TEST_F(WindowRendering, AKeptPictureMadeAgainTheOtherWayUpShowsWhatAWholeRedrawWould) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    display_.resize(drawable);
    const int side = std::min(drawable.width, drawable.height);
    // A backdrop, and a mote beneath a halo that pulses over much of the window below its middle, so that a picture
    // read the wrong way up shows.
    float halo = 0.5f;
    glm::ivec2 mote{3, 3};
    addPainting([&](DrawList& list) { list.fill(Rect::centred(screen().canvas(), {}), {Color::rgb(0x2060A0)}); });
    addPainting([&](DrawList& list) { list.fill(square(mote, 3), {Color::rgb(kGreen).withAlpha(0.8f)}); });
    addPainting([&](DrawList& list) { list.fill(square({7, 6}, 7), {Color::rgb(0xFFE080).withAlpha(halo)}); });
    // The first frames are drawn whole, until the window is seen to keep its pixels; then the halo pulses over the kept
    // picture.
    for (int frame = 0; frame < 8; ++frame, halo += 0.02f) show();
    const Screen lower{drawable.width, drawable.height - 1};
    for (const auto& [before, now] : {std::pair(drawable, lower), std::pair(lower, drawable)}) {
        SCOPED_TRACE(testing::Message() << "drawn " << before.height << " high, then " << now.height);
        window_->redrawWindow();
        ASSERT_TRUE(window_->drawToWindow(screen(), before));
        // The mote moves beneath the halo's corner alone, which leaves the picture stale there only, and then the halo
        // pulses over it all.
        mote += glm::ivec2(1, 1);
        ASSERT_TRUE(window_->drawToWindow(screen(), before));
        halo += 0.05f;
        ASSERT_TRUE(window_->drawToWindow(screen(), now));
        const std::vector<uint8_t> partly = windowPixels(side);
        EXPECT_LE(differenceOf(partly, drawnWhole(side, drawable)).steps, 1);
    }
}

// An opaque picture, upright or turned, hides what changes beneath it, which is not drawn; but the kept picture of what
// lies beneath the halo must show that change once the picture that hid it goes.
TEST_F(WindowRendering, WhatChangesUnderAnOpaquePictureShowsWhenItGoes) {
    uint32_t hidden = kRed;
    float haloAlpha = 0.5f;
    bool covered = true;
    const Texture cover = Texture::fromImage(filled(64, 64, kGreen));
    addPainting([&](DrawList& list) { list.fill(square({8, 8}, 16), {Color::rgb(kBlue).withAlpha(0.5f)}); });
    addPainting([&](DrawList& list) { list.fill(square({1, 8}, 1), {Color::rgb(hidden)}); });
    // Beside a turned cover, within the upright box round it.
    uint32_t glint = kRed;
    addPainting([&](DrawList& list) { list.fill(square({8, 0}, 1), {Color::rgb(glint)}); });
    addPainting([&](DrawList& list) { list.fill(square({13, 3}, 4), {Color::rgb(0xFFFFFF).withAlpha(haloAlpha)}); });
    Node& coverNode = addPainting([&](DrawList& list) {
        if (covered) list.quad(cover, Rect::centred(Vec2(20 / screen().density())));
    });
    coverNode.setPosition(Vec3(canvasAt({1, 8}), 0));
    for (int frame = 0; frame < 4; ++frame) {
        haloAlpha = 0.5f + 0.1f * float(frame % 2);
        show();
    }
    const Frames frames{
        {"the halo pulses", [&] { haloAlpha = 0.8f; }},
        {"what is hidden changes as the halo pulses",
         [&] {
             hidden = hidden == kBlue ? kRed : kBlue;
             haloAlpha = 0.7f;
         }},
        {"the halo pulses again", [&] { haloAlpha = 0.75f; }},
        {"a glint beside the cover", [&] { glint = glint == kBlue ? kRed : kBlue; }},
        {"the cover goes", [&] { covered = false; }},
        {"and comes back", [&] { covered = true; }},
    };
    for (const float turn : {0.0f, 20.0f, -35.0f}) {
        SCOPED_TRACE(turn);
        coverNode.setEuler({0, 0, turn});
        show();
        ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
        hidden = kGreen;
        EXPECT_FALSE(show());
        covered = false;
        EXPECT_TRUE(show());
        ASSERT_NO_FATAL_FAILURE(expectShownAsIfDrawnWhole());
        EXPECT_EQ(shown({1, 8}), kGreen);
        covered = true;
        hidden = kRed;
        show();
    }
}

// A panel stretched between its borders hides what changes beneath its rim's opaque part too, not only beneath its
// middle slice: a window over the lobby, where the halo pulses under its edges. Past its round corners it hides what
// lies beneath its sides nearer their edges than the corners let its largest opaque part reach. Its round corners
// still show what is beneath them.
TEST_F(WindowRendering, APanelStretchedBetweenItsBordersHidesWhatChangesBeneathItsRim) {
    const Texture panel = Texture::sprite("kit/window");
    ASSERT_TRUE(panel.borders().any());
    const float density = screen().density();
    uint32_t beneathRim = kRed;
    uint32_t beneathSide = kRed;
    uint32_t beneathCorner = kRed;
    bool panelShown = true;
    // Within the panel's left and bottom borders, some 10 pixels from its edges; within its bottom border past its
    // curve, some 5 pixels from its edge; and outside its bottom left curve.
    addPainting([&](DrawList& list) { list.fill(square({10, 12}, 2), {Color::rgb(beneathRim)}); });
    addPainting([&](DrawList& list) { list.fill(square({14, 7}, 2), {Color::rgb(beneathSide)}); });
    addPainting([&](DrawList& list) { list.fill(square({1, 1}, 2), {Color::rgb(beneathCorner)}); });
    addPainting([&](DrawList& list) {
        if (!panelShown) return;
        const Vec2 bottomLeft = canvasAt({0, 0}) - Vec2(0.5f) / density;
        list.sliced(panel, {bottomLeft, bottomLeft + Vec2(100) / density});
    });
    float glintAlpha = 0.5f;
    addPainting([&](DrawList& list) { list.fill(square({13, 3}, 2), {Color::rgb(0xFFFFFF).withAlpha(glintAlpha)}); });
    for (int frame = 0; frame < 4; ++frame) {
        glintAlpha = 0.5f + 0.1f * float(frame % 2);
        show();
    }
    const Frames frames{
        {"beneath its round corner", [&] { beneathCorner = kBlue; }},
        {"beneath its rim, and the panel goes",
         [&] {
             beneathRim = kBlue;
             panelShown = false;
         }},
        {"and comes back", [&] { panelShown = true; }},
    };
    ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
    beneathRim = kGreen;
    EXPECT_FALSE(show()) << "drawn again where the panel's rim hides what changed";
    beneathSide = kGreen;
    EXPECT_FALSE(show()) << "drawn again where the panel's side hides what changed, past its corner";
    panelShown = false;
    EXPECT_TRUE(show());
    ASSERT_NO_FATAL_FAILURE(expectShownAsIfDrawnWhole());
    EXPECT_EQ(shown({10, 12}), kGreen);
}

// A long, low panel, such as a bar of buttons, has the middle of its texels magnified along it and shrunk across it:
// across its short side its own border's texels reach, not those of its middle, and it hides what changes beneath it
// nearer that side.
TEST_F(WindowRendering, ALongPanelHidesWhatChangesBeneathItNearItsShortSide) {
    const Texture panel = Texture::sprite("kit/window");
    const float density = screen().density();
    uint32_t beneath = kRed;
    // Some 12 pixels from its left side, half way up.
    addPainting([&](DrawList& list) { list.fill(square({12, 8}, 2), {Color::rgb(beneath)}); });
    addPainting([&](DrawList& list) {
        const Vec2 bottomLeft = canvasAt({0, -12}) - Vec2(0.5f) / density;
        list.sliced(panel, {bottomLeft, bottomLeft + Vec2(1000, 40) / density});
    });
    float glintAlpha = 0.5f;
    addPainting([&](DrawList& list) { list.fill(square({3, 13}, 2), {Color::rgb(0xFFFFFF).withAlpha(glintAlpha)}); });
    for (int frame = 0; frame < 4; ++frame) {
        glintAlpha = 0.5f + 0.1f * float(frame % 2);
        show();
    }
    beneath = kGreen;
    EXPECT_FALSE(show()) << "drawn again where the panel hides what changed";
    glintAlpha = 0.9f;
    EXPECT_TRUE(show());
    ASSERT_NO_FATAL_FAILURE(expectShownAsIfDrawnWhole());
}

// A window's face whose opaque part between its round corners ends a few texels into its border, beside its middle:
// all its border's pixels there are too near the part's edge, but those of its middle sample no further into the
// border than their own texels reach, and it hides what changes beneath them up to the slice line, where it hid less
// than the middle's whole reach from the part's edge. What changes anywhere beneath its top right corner shows as a
// whole redraw would.
TEST_F(WindowRendering, APanelWhoseOpaquePartEndsInItsBorderHidesWhatChangesBesideItsMiddle) {
    const Texture panel = Texture::sprite("kit/window");
    const float density = screen().density();
    uint32_t beneathAll = kRed;
    uint32_t beneathMiddle = kRed;
    bool panelShown = true;
    addPainting([&](DrawList& list) { list.fill(square({8, 8}, 16), {Color::rgb(beneathAll).withAlpha(0.75f)}); });
    // Twelve pixels from the panel's right side and eight from its top, in its middle beside its border.
    addPainting([&](DrawList& list) { list.fill(square({0, 3}, 1), {Color::rgb(beneathMiddle)}); });
    addPainting([&](DrawList& list) {
        if (!panelShown) return;
        const Vec2 topRight = canvasAt({12, 12}) + Vec2(0.5f) / density;
        list.sliced(panel, {topRight - Vec2(500, 320) / density, topRight});
    });
    float glintAlpha = 0.5f;
    addPainting([&](DrawList& list) { list.fill(square({15, 15}, 1), {Color::rgb(0xFFFFFF).withAlpha(glintAlpha)}); });
    for (int frame = 0; frame < 4; ++frame) {
        glintAlpha = 0.5f + 0.1f * float(frame % 2);
        show();
    }
    beneathMiddle = kGreen;
    EXPECT_FALSE(show()) << "drawn again beside the panel's middle, where its opaque part hides what changed";
    const Frames frames{
        {"beneath all of its corner", [&] { beneathAll = kBlue; }},
        {"and again, with the glint",
         [&] {
             beneathAll = kGreen;
             glintAlpha = 0.9f;
         }},
        {"the panel goes", [&] { panelShown = false; }},
        {"and comes back", [&] { panelShown = true; }},
    };
    ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
}

// Where an opaque picture covers a box, neither the clear nor what lies beneath it is drawn there, nor the kept
// picture beneath what moves; beside it, all of that is.
TEST_F(WindowRendering, WhatAnOpaquePictureCoversIsDrawnFromIt) {
    float underAlpha = 0.4f;
    glm::ivec2 glow{3, 3};
    float glowAlpha = 0.5f;
    const Texture cover = Texture::fromImage(filled(64, 64, kGreen));
    addPainting([&](DrawList& list) { list.fill(square({8, 8}, 16), {Color::rgb(kRed).withAlpha(underAlpha)}); });
    Node& coverNode =
        addPainting([&](DrawList& list) { list.quad(cover, Rect::centred(Vec2(48 / screen().density()))); });
    coverNode.setPosition(Vec3(canvasAt({-12, 8}), 0));
    addPainting([&](DrawList& list) { list.fill(square(glow, 6), {Color::rgb(0xFFFFFF).withAlpha(glowAlpha)}); });
    for (int frame = 0; frame < 4; ++frame) {
        glowAlpha = 0.5f + 0.1f * float(frame % 2);
        show();
    }
    const Frames frames{
        {"the glow moves over the cover", [&] { glow = {6, 6}; }},
        {"and across its edge", [&] { glow = {11, 8}; }},
        {"and pulses there", [&] { glowAlpha = 0.8f; }},
        {"what lies beneath changes as it pulses",
         [&] {
             underAlpha = 0.6f;
             glowAlpha = 0.7f;
         }},
        {"it leaves the cover", [&] { glow = {13, 12}; }},
        {"and comes back", [&] { glow = {4, 10}; }},
    };
    for (const float turn : {0.0f, 25.0f}) {
        SCOPED_TRACE(turn);
        coverNode.setEuler({0, 0, turn});
        show();
        ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
        underAlpha = 0.4f;
        glow = {3, 3};
    }
}

// Boxes apart are drawn a layer at a time across all of them, each within its own bounds and from what it begins
// with: where the glow pulses, the kept picture beneath it; where a mote moves over an opaque picture, that picture.
// Either may be the one in the window.
TEST_F(WindowRendering, BoxesFarApartAreEachShownAsIfDrawnWhole) {
    struct Case {
        glm::ivec2 glow;
        int glowSide;
        glm::ivec2 cover;
    };
    const glm::ivec2 near{6, 8};
    const glm::ivec2 far{400, 200};
    const Texture under = Texture::fromImage(filled(256, 256, kRed));
    const Texture over = Texture::fromImage(filled(256, 256, kGreen));
    const Texture cover = Texture::fromImage(filled(256, 256, kBlue));
    const Rect everywhere = Rect::centred(screen().canvas(), {});
    for (const Case& each : {Case{near, 12, far}, Case{far, 40, near}}) {
        SCOPED_TRACE(each.cover.x);
        float tint = 0.4f;
        float glow = 0.5f;
        glm::ivec2 mote = each.cover;
        Node& layers = scenes().root().createChild();
        addPainting([&](DrawList& list) { list.quad(under, everywhere, {Color::rgb(0xFFFFFF).withAlpha(0.5f)}); },
                    layers);
        addPainting([&](DrawList& list) { list.fill(everywhere, {Color::rgb(kBlue).withAlpha(tint)}); }, layers);
        addPainting(
            [&](DrawList& list) {
                list.fill(square(each.glow, each.glowSide), {Color::rgb(0xFFFFFF).withAlpha(glow)});
            },
            layers);
        addPainting([&](DrawList& list) { list.quad(over, everywhere, {Color::rgb(0xFFFFFF).withAlpha(0.4f)}); },
                    layers);
        addPainting([&](DrawList& list) { list.quad(cover, square(each.cover, 120)); }, layers);
        addPainting([&](DrawList& list) { list.fill(square(mote, 4), {Color::rgb(0xFFE000).withAlpha(0.8f)}); },
                    layers);
        for (int frame = 0; frame < 4; ++frame) {
            glow = 0.5f + 0.1f * float(frame % 2);
            show();
        }
        const Frames frames{
            {"the glow pulses as the mote moves",
             [&] {
                 glow = 0.75f;
                 mote = each.cover + glm::ivec2(3, 2);
             }},
            {"and again",
             [&] {
                 glow = 0.6f;
                 mote = each.cover - glm::ivec2(2, 3);
             }},
            {"the mote alone", [&] { mote = each.cover; }},
            {"all beneath changes", [&] { tint = 0.6f; }},
        };
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
            tint = 0.4f;
        }
        layers.destroy();
    }
}

// Bars across the columns that motes too far apart to be joined one by one were joined into, told after the motes and
// so not cut apart from them as they come: where the boxes overlap, every pixel of each is drawn, and once.
TEST_F(WindowRendering, BoxesThatOverlapAreEachShownAsIfDrawnWhole) {
    const Texture under = Texture::fromImage(filled(256, 256, kRed));
    const Rect everywhere = Rect::centred(screen().canvas(), {});
    float tint = 0.4f;
    float glow = 0.5f;
    int drift = 0;
    Node& layers = scenes().root().createChild();
    addPainting([&](DrawList& list) { list.quad(under, everywhere, {Color::rgb(0xFFFFFF).withAlpha(0.5f)}); }, layers);
    addPainting([&](DrawList& list) { list.fill(everywhere, {Color::rgb(kBlue).withAlpha(tint)}); }, layers);
    // Columns of motes, each its own piece, too far apart to be joined but in columns.
    for (int mote = 0; mote < 48; ++mote) {
        const glm::ivec2 at{6 + (mote % 8) * 60, 6 + (mote / 8) * 40};
        addPainting(
            [&, at](DrawList& list) {
                list.fill(square(at + glm::ivec2(0, drift), 5), {Color::rgb(0xFFE000).withAlpha(glow)});
            },
            layers);
    }
    // Told after them, so not cut apart from them: bars across the columns, one through the window.
    for (const int y : {10, 130}) {
        addPainting(
            [&, y](DrawList& list) {
                list.fill(Rect{canvasAt({0, y}), canvasAt({440 + 10 * drift, y + 3})},
                          {Color::rgb(kGreen).withAlpha(glow)});
            },
            layers);
    }
    for (int frame = 0; frame < 4; ++frame) {
        glow = 0.5f + 0.1f * float(frame % 2);
        show();
    }
    const Frames frames{
        {"all pulse", [&] { glow = 0.7f; }},
        {"and drift", [&] { drift = 1; }},
        {"and back",
         [&] {
             glow = 0.6f;
             drift = 0;
         }},
        {"all beneath changes as they pulse",
         [&] {
             tint = 0.6f;
             glow = 0.5f;
         }},
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
        tint = 0.4f;
    }
    layers.destroy();
}

// A picture seen for the first time goes into room of the atlas that nothing drawn sampled, so the frame is drawn only
// where it shows, also beside a neighbour drawn so small that its smallest mipmap is sampled: the window then shows
// what a whole redraw would. A picture replaced in place may be drawn by what did not change, and is drawn whole.
TEST_F(WindowRendering, APictureComingIntoTheAtlasIsDrawnOnlyWhereItShows) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const int side = std::min(drawable.width, drawable.height);
    Texture small = Texture::fromImage(gradient(96, 96, 40));
    const Texture coming = Texture::fromImage(gradient(96, 96, 220));
    bool shown = false;
    glm::ivec2 mote{3, 13};
    // Some 23 texels to a pixel, past the atlas's smallest mipmap, with pixels sampled near its edges, where the
    // picture that comes next to it in the atlas lies.
    addPainting(
        [&](DrawList& list) { list.quad(small, Rect::centred(Vec2(4.2f) / screen().density(), canvasAt({4, 4}))); });
    addPainting([&](DrawList& list) {
        if (shown) list.quad(coming, square({12, 12}, 4));
    });
    addPainting([&](DrawList& list) { list.fill(square(mote, 2), {Color::rgb(0xFFE000)}); });
    // The first frames are drawn whole, with a pixel marked, until the window is seen to keep its pixels.
    for (int frame = 0; frame < 5; ++frame) {
        mote.x = 3 + frame % 2;
        show();
    }
    // A pixel that only a whole frame draws over.
    constexpr glm::ivec2 kScribbled{14, 1};
    const auto scribble = [] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(kScribbled.x, kScribbled.y, 1, 1);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    };
    const size_t scribbled = (size_t(kScribbled.y) * side + kScribbled.x) * 4;
    const auto expectShownAsIfDrawnWholeBut = [&](bool scribbleKept) {
        std::vector<uint8_t> partly = windowPixels(side);
        EXPECT_EQ(shownAt(kScribbled) == 0xFF00FF, scribbleKept);
        std::vector<uint8_t> wholly = drawnWhole(side, drawable);
        std::copy_n(&wholly[scribbled], 4, &partly[scribbled]);
        EXPECT_EQ(differenceOf(partly, wholly).values, 0);
    };

    scribble();
    shown = true;
    ASSERT_TRUE(show());
    {
        SCOPED_TRACE("a picture seen for the first time");
        expectShownAsIfDrawnWholeBut(true);
    }
    // The window shows this renderer's frame again.
    window_->redrawWindow();
    show();
    scribble();
    small.update(gradient(96, 96, 160));
    ASSERT_TRUE(show());
    {
        SCOPED_TRACE("a picture replaced in place");
        expectShownAsIfDrawnWholeBut(false);
    }
}

// A picture of its own that takes the place of one that went, at its size and place, is drawn again: its triangles are
// the same, and only the texture that they sample tells the frames apart.
TEST_F(WindowRendering, APictureOfItsOwnInThePlaceOfOneThatWentIsShown) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const int side = std::min(drawable.width, drawable.height);
    Texture picture = Texture::fromImage(gradient(256, 256, 40));
    glm::ivec2 mote{3, 13};
    addPainting([&](DrawList& list) { list.quad(picture, square({8, 8}, 12)); });
    addPainting([&](DrawList& list) { list.fill(square(mote, 2), {Color::rgb(0xFFE000)}); });
    // The first frames are drawn whole, until the window is seen to keep its pixels.
    for (int frame = 0; frame < 5; ++frame) {
        mote.x = 3 + frame % 2;
        show();
    }
    for (const int blue : {220, 120, 0, 180}) {
        SCOPED_TRACE(testing::Message() << "blue " << blue);
        picture = Texture::fromImage(gradient(256, 256, blue));
        ++mote.y;
        ASSERT_TRUE(show());
        EXPECT_LE(differenceOf(windowPixels(side), drawnWhole(side, drawable)).steps, 1);
        // The window shows this renderer's frame again.
        window_->redrawWindow();
        ASSERT_TRUE(show());
    }
}

// A picture clear in its middle, such as a vignette, is drawn as quads round it, each within the boxes that it reaches:
// a mote that moves in the hole, over the ring, across the quads' seams and out again shows what a whole redraw would.
TEST_F(WindowRendering, TheQuadsRoundAClearMiddleAreDrawnInEveryBoxThatTheyReach) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const int side = std::min(drawable.width, drawable.height);
    // An eighth of each side is ink, translucent over a shaded backdrop.
    Image art = filled(512, 512, 0x402060);
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) art.pixel(x, y)[3] = uint8_t(96 + (x + y) % 64);
    }
    for (int y = 64; y < 448; ++y) std::fill_n(art.pixel(64, y), 384 * 4, 0);
    const Texture vignette = Texture::fromImage(art);
    const Texture backdrop = Texture::fromImage(gradient(64, 64, 90));
    glm::ivec2 mote{13, 13};
    addPainting([&](DrawList& list) { list.quad(backdrop, square({8, 8}, 40)); });
    addPainting([&](DrawList& list) { list.fill(square(mote, 3), {Color::rgb(kGreen).withAlpha(0.8f)}); });
    // Over the mote, as large as the screen, its corner below the window's, so that the window shows the corner of its
    // hole with the quads round it: the hole's edges lie some 8 pixels in, and its margin some 4 more.
    addPainting([&](DrawList& list) { list.quad(vignette, Rect::centred(screen().canvas(), canvasAt({188, 109}))); });
    // The first frames are drawn whole, until the window is seen to keep its pixels.
    for (int frame = 0; frame < 6; ++frame) {
        mote.x = 13 + frame % 2;
        show();
    }
    for (const glm::ivec2 at : {glm::ivec2{14, 14}, {3, 13}, {13, 3}, {3, 3}, {10, 10}, {14, 13}, {3, 13}}) {
        SCOPED_TRACE(testing::Message() << "the mote at " << at.x << ", " << at.y);
        mote = at;
        ASSERT_TRUE(show());
        EXPECT_LE(differenceOf(windowPixels(side), drawnWhole(side, drawable)).steps, 1);
        // The window shows this renderer's frame again.
        window_->redrawWindow();
        ASSERT_TRUE(show());
    }
}

// Boxes drawn a layer at a time each begin where their own pixels do: one under an opaque picture from that picture,
// one elsewhere from the bottom, whichever of them comes first.
TEST_F(WindowRendering, EachBoxBeginsFromWhatItsOwnPixelsNeed) {
    const glm::ivec2 far{400, 200};
    const glm::ivec2 near{8, 8};
    const Texture cover = Texture::fromImage(filled(64, 64, kBlue));
    const Rect everywhere = Rect::centred(screen().canvas(), {});
    float twinkle = 0.5f;
    glm::ivec2 mote = near;
    float halo = 0.5f;
    addPainting([&](DrawList& list) { list.fill(everywhere, {Color::rgb(kRed).withAlpha(0.6f)}); });
    addPainting([&](DrawList& list) { list.quad(cover, square(far, 60)); });
    // What changes on the cover is told before what changes in the window.
    addPainting([&](DrawList& list) { list.fill(square(far, 3), {Color::rgb(0xFFFFFF).withAlpha(twinkle)}); });
    addPainting([&](DrawList& list) { list.fill(square(mote, 3), {Color::rgb(0xFFE000).withAlpha(0.8f)}); });
    // A halo in two parts, over both, that pulses frame after frame.
    addPainting([&](DrawList& list) {
        for (const glm::ivec2 at : {far, near}) list.fill(square(at, 10), {Color::rgb(kGreen).withAlpha(halo)});
    });
    for (int frame = 0; frame < 4; ++frame) {
        halo = 0.5f + 0.1f * float(frame % 2);
        show();
    }
    const Frames frames{
        {"the halo pulses", [&] { halo = 0.4f; }},
        {"what lies beneath it changes",
         [&] {
             twinkle = 0.8f;
             mote = near + glm::ivec2(2, 1);
         }},
        {"and the halo pulses over it", [&] { halo = 0.6f; }},
        {"both at once",
         [&] {
             twinkle = 0.3f;
             mote = near - glm::ivec2(1, 2);
             halo = 0.45f;
         }},
        {"and again", [&] { halo = 0.55f; }},
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
    }
}

// A glow of its own is clear round its ink, and only round the ink, by what its filtering and mipmaps reach, is it
// drawn again as it pulses, moves, turns or goes: the window shows what a whole redraw would.
TEST_F(WindowRendering, AGlowIsDrawnAgainOnlyRoundItsInk) {
    // Of an odd size, whose mipmaps leave out a last row.
    constexpr int kTexels = 250;
    Image art(kTexels, kTexels);
    for (int y = kTexels / 4; y < kTexels * 3 / 4; ++y) {
        for (int x = kTexels / 4; x < kTexels * 3 / 4; ++x) *reinterpret_cast<uint32_t*>(art.pixel(x, y)) = 0xD0FFFFFF;
    }
    const Texture glow = Texture::fromImage(std::move(art));
    float underAlpha = 0.4f;
    float glowAlpha = 0.6f;
    int side = 0;
    // The corner of the ink, a quarter of the side in from the glow's, at this pixel.
    glm::ivec2 inkCorner{8, 8};
    addPainting([&](DrawList& list) { list.fill(square({8, 8}, 16), {Color::rgb(kRed).withAlpha(underAlpha)}); });
    Node& glowNode = addPainting([&](DrawList& list) {
        list.quad(glow, Rect::centred(Vec2(float(side)) / screen().density()), {Color::white().withAlpha(glowAlpha)});
    });
    const auto moveTo = [&](glm::ivec2 corner) {
        inkCorner = corner;
        glowNode.setPosition(Vec3(canvasAt(inkCorner + side / 4), 0));
    };
    const Frames frames{
        {"it pulses", [&] { glowAlpha = 0.9f; }},
        {"it moves", [&] { moveTo({5, 9}); }},
        {"across the window", [&] { moveTo({11, 4}); }},
        {"and pulses there", [&] { glowAlpha = 0.3f; }},
        {"what lies beneath changes as it pulses",
         [&] {
             underAlpha = 0.7f;
             glowAlpha = 0.5f;
         }},
        {"it turns", [&] { glowNode.setEuler({0, 0, 20}); }},
        {"it goes", [&] { glowNode.setActive(false); }},
        {"and comes back", [&] { glowNode.setActive(true); }},
    };
    // Magnified, a little shrunk, and shrunk to a mipmap.
    for (const int each : {512, 160, 40}) {
        SCOPED_TRACE(each);
        side = each;
        underAlpha = 0.4f;
        moveTo({8, 8});
        glowNode.setEuler({0, 0, 0});
        // Until the window is seen to keep its pixels, a mark is left in its corner.
        for (int frame = 0; frame < 4; ++frame) {
            glowAlpha = 0.5f + 0.1f * float(frame % 2);
            show();
        }
        ASSERT_NO_FATAL_FAILURE(expectEachShownAsIfDrawnWhole(frames));
    }
}

// What a frame shows is summed up every frame, eight bytes at a time: a change to any bit of it, or to the sign of
// two turns at once, must change the sum.
TEST(Appearance, TellsApartWhatDiffersAnywhere) {
    const auto sum = [](const Mat4& place, std::string_view text, float alpha) {
        return Appearance().add(place).add(text).add(alpha).value();
    };
    Mat4 place = glm::mat4_cast(Quat(Vec3(0, 0, 0.4f)));
    place[3] = Vec4(12, -40, 0, 1);
    const uint64_t shown = sum(place, "Lobby", 0.5f);
    for (size_t byte = 0; byte < sizeof(Mat4); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            Mat4 moved = place;
            reinterpret_cast<uint8_t*>(&moved)[byte] ^= uint8_t(1 << bit);
            ASSERT_NE(sum(moved, "Lobby", 0.5f), shown) << byte << ", " << bit;
        }
    }
    Mat4 mirrored = place;
    mirrored[0][1] = -mirrored[0][1];
    mirrored[1][0] = -mirrored[1][0];
    EXPECT_NE(sum(mirrored, "Lobby", 0.5f), shown);
    EXPECT_NE(sum(place, "Lobbz", 0.5f), shown);
    EXPECT_NE(sum(place, "Lobby", 0.25f), shown);
    using namespace std::string_view_literals;
    EXPECT_NE(Appearance().add("Lo"sv).add("bby"sv).value(), Appearance().add("Lob"sv).add("by"sv).value());
    EXPECT_NE(Appearance().add(uint8_t(0)).value(), Appearance().add(uint16_t(0)).value());
}

TEST(FrameChanges, AreTheBoxesOfWhatChangedCameOrWent) {
    const auto piece = [](int node, uint64_t hash = 0) {
        return Piece{reinterpret_cast<const void*>(uintptr_t(node)), nullptr, hash, {node, node, node + 1, node + 1}};
    };
    const auto box = [&](int node) { return piece(node).box; };
    const std::vector<Piece> last{piece(1), piece(2), piece(3), piece(4)};
    struct Case {
        std::string_view what;
        std::vector<Piece> now;
        std::optional<std::vector<PixelBox>> boxes;
    };
    const std::vector<Case> cases{
        {"nothing", last, std::vector<PixelBox>()},
        {"one changed in place", {piece(1), piece(2, 7), piece(3), piece(4)}, std::vector{box(2)}},
        {"one moved",
         {piece(1), Piece{reinterpret_cast<const void*>(uintptr_t(2)), nullptr, 0, {5, 5, 6, 6}}, piece(3), piece(4)},
         std::vector{box(2), PixelBox{5, 5, 6, 6}}},
        {"one came", {piece(1), piece(2), piece(9), piece(3), piece(4)}, std::vector{box(9)}},
        {"two went", {piece(2), piece(4)}, std::vector{box(1), box(3)}},
        {"two swapped", {piece(1), piece(3), piece(2), piece(4)}, std::nullopt},
        {"one drawn twice", {piece(1), piece(2), piece(2), piece(3), piece(4)}, std::vector{box(2)}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(changedBoxes(last, each.now), each.boxes);
    }

    // Motes far apart, drawn by one node, are redrawn where they are.
    std::vector<Piece> motes(2, Piece{reinterpret_cast<const void*>(uintptr_t(5))});
    for (const int at : {0, 1000}) motes[0].addPart({at, 0, at + 10, 10});
    for (const int at : {2, 1002}) motes[1].addPart({at, 0, at + 10, 10});
    motes[1].hash = 1;
    EXPECT_EQ(changedBoxes({motes.begin(), 1}, {motes.begin() + 1, 1}),
              (std::vector<PixelBox>{{0, 0, 10, 10}, {1000, 0, 1010, 10}, {2, 0, 12, 10}, {1002, 0, 1012, 10}}));
}

TEST(FrameChanges, FewerBoxesJoinWhatOverlapsAndThenWhatWastesLeast) {
    const std::vector<PixelBox> boxes{
        {0, 0, 10, 10}, {5, 5, 15, 15}, {100, 0, 110, 10}, {120, 0, 130, 10}, {0, 200, 10, 210}};
    EXPECT_THAT(fewerBoxes(boxes, 4),
                testing::UnorderedElementsAre(PixelBox{0, 0, 15, 15}, PixelBox{100, 0, 110, 10},
                                              PixelBox{120, 0, 130, 10}, PixelBox{0, 200, 10, 210}));
    EXPECT_THAT(fewerBoxes(boxes, 3), testing::UnorderedElementsAre(PixelBox{0, 0, 15, 15}, PixelBox{100, 0, 130, 10},
                                                                    PixelBox{0, 200, 10, 210}));
    EXPECT_THAT(fewerBoxes(boxes, 1), testing::ElementsAre(PixelBox{0, 0, 130, 210}));
}

// Boxes added apart hold every pixel of those before and of those added, each once: one that a box held already adds
// nothing, and one that holds boxes whole takes their place.
TEST(FrameChanges, BoxesAddedApartHoldEachPixelOnce) {
    std::vector<PixelBox> boxes{{0, 0, 10, 10}, {20, 0, 22, 4}, {24, 0, 26, 4}};
    const std::vector<PixelBox> more{{2, 2, 8, 8}, {18, 0, 30, 5}, {5, 5, 15, 15}};
    addApart(boxes, more, 16);
    EXPECT_EQ(std::ranges::count(boxes, PixelBox{18, 0, 30, 5}), 1);
    int64_t area = 0;
    for (size_t first = 0; first < boxes.size(); ++first) {
        area += boxes[first].area();
        for (size_t second = first + 1; second < boxes.size(); ++second)
            EXPECT_TRUE(boxes[first].meeting(boxes[second]).empty());
    }
    // The first box, the wide one that took the two small ones' place, and the part of the last beyond the first.
    EXPECT_EQ(area, 100 + 60 + 100 - 25);
    addApart(boxes, more, 1);
    EXPECT_THAT(boxes, testing::ElementsAre(PixelBox{0, 0, 30, 15}));
}

// The joins are those that comparing every pair again after each join makes, in the same order: boxes on a grid waste
// the same room joined with many others, so the first such pair must be the one joined.
TEST(FrameChanges, BoxesAreJoinedAsComparingEveryPairWould) {
    const auto overlap = [](const PixelBox& a, const PixelBox& b) { return !a.meeting(b).empty(); };
    const auto joinLeast = [](std::vector<PixelBox>& boxes) {
        std::pair<size_t, size_t> best{0, 1};
        int64_t least = std::numeric_limits<int64_t>::max();
        for (size_t first = 0; first < boxes.size(); ++first) {
            for (size_t second = first + 1; second < boxes.size(); ++second) {
                const int64_t waste =
                    boxes[first].joined(boxes[second]).area() - boxes[first].area() - boxes[second].area();
                if (waste < least) least = waste, best = {first, second};
            }
        }
        boxes[best.first] = boxes[best.first].joined(boxes[best.second]);
        boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(best.second));
        return least;
    };
    const auto joinOverlapping = [&](std::vector<PixelBox>& boxes) {
        for (size_t first = 0; first < boxes.size(); ++first) {
            for (size_t second = first + 1; second < boxes.size(); ++second) {
                if (!overlap(boxes[first], boxes[second])) continue;
                boxes[first] = boxes[first].joined(boxes[second]);
                boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(second));
                first = std::numeric_limits<size_t>::max();
                break;
            }
        }
    };
    const auto fewer = [&](std::vector<PixelBox> boxes, size_t most) {
        joinOverlapping(boxes);
        while (boxes.size() > std::max<size_t>(most, 1)) {
            joinLeast(boxes);
            joinOverlapping(boxes);
        }
        return boxes;
    };
    std::mt19937 random(7);
    const auto somewhere = [&](int below) { return static_cast<int>(random() % below); };
    for (int round = 0; round < 32; ++round) {
        SCOPED_TRACE(round);
        const bool onGrid = round % 3 == 0;
        std::vector<PixelBox> boxes;
        // The last few as many as where the kept picture is stale, joined as that list is.
        const bool many = round >= 30;
        for (int count = many ? 300 : 10 + somewhere(round < 24 ? 50 : 150); count > 0; --count) {
            const int left = onGrid ? somewhere(40) * 32 : somewhere(1200);
            const int bottom = onGrid ? somewhere(20) * 32 : somewhere(680);
            const int width = onGrid ? 16 : 1 + somewhere(round % 2 || many ? 12 : 90);
            const int height = onGrid ? 16 : 1 + somewhere(round % 2 || many ? 12 : 60);
            boxes.push_back({left, bottom, left + width, bottom + height});
        }
        const size_t most = many ? 256 : 1 + somewhere(40);
        ASSERT_EQ(fewerBoxes(boxes, most), fewer(boxes, most)) << most;

        // Those cut apart are not joined where they overlap; two that waste less than a pass is worth are joined.
        if (boxes.size() > 128) continue;
        std::vector<PixelBox> apart;
        for (const PixelBox& box : boxes) {
            std::vector<PixelBox> parts{box};
            if (apart.size() < 48) {
                for (const PixelBox& kept : apart) cutAway(parts, kept);
            }
            apart.insert(apart.end(), parts.begin(), parts.end());
        }
        const int64_t worth = round % 2 ? 0 : 2000;
        while (apart.size() > 1) {
            std::vector<PixelBox> next = apart;
            if (joinLeast(next) >= worth && apart.size() <= most) break;
            apart = std::move(next);
        }
        // What joins left overlapping is cut apart, where that leaves few enough.
        const bool overlapping = std::ranges::any_of(apart, [&](const PixelBox& box) {
            return std::ranges::any_of(apart,
                                       [&](const PixelBox& other) { return &box != &other && overlap(box, other); });
        });
        if (overlapping && apart.size() <= 48) {
            std::vector<PixelBox> cut;
            for (const PixelBox& box : apart) {
                std::vector<PixelBox> parts{box};
                for (const PixelBox& kept : cut) cutAway(parts, kept);
                cut.insert(cut.end(), parts.begin(), parts.end());
            }
            if (cut.size() <= most) apart = std::move(cut);
        }
        ASSERT_EQ(apartBoxes(boxes, most, worth), apart) << most;
    }
}

// Boxes that overlap are cut apart, so that no pixel is drawn twice, until too many are left, when those that waste the
// least are joined; every pixel of the boxes stays in one.
TEST(FrameChanges, BoxesApartDrawEachPixelOnce) {
    const std::vector<PixelBox> boxes{{0, 0, 10, 10}, {5, 5, 15, 15}, {2, 2, 4, 4}, {20, 0, 30, 10}, {0, 20, 12, 24}};
    const auto count = [](const std::vector<PixelBox>& some, int x, int y) {
        return std::ranges::count_if(some, [&](const PixelBox& box) {
            return x >= box.left && x < box.right && y >= box.bottom && y < box.top;
        });
    };
    for (const size_t most : {size_t(24), size_t(4), size_t(2)}) {
        SCOPED_TRACE(most);
        const std::vector<PixelBox> apart = apartBoxes(boxes, most);
        EXPECT_LE(apart.size(), most);
        int64_t area = 0;
        for (const PixelBox& box : apart) area += box.area();
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                if (count(boxes, x, y) > 0) ASSERT_GE(count(apart, x, y), 1) << x << ", " << y;
                if (most == 24) ASSERT_LE(count(apart, x, y), 1) << x << ", " << y;
            }
        }
        // The two that overlap take 175 pixels, the others 100 and 48.
        if (most == 24) EXPECT_EQ(area, 175 + 100 + 48);
    }
    // Two that would waste less room joined than a pass of their own is worth.
    const std::vector<PixelBox> near{{40, 0, 45, 5}, {46, 0, 51, 5}};
    EXPECT_EQ(apartBoxes(near, 24, 6), (std::vector<PixelBox>{{40, 0, 51, 5}}));
    EXPECT_EQ(apartBoxes(near, 24, 5), near);
}

// The bands that cutting the halo's strip round slivers leaves are one box again where they lie side by side along a
// whole edge, and where the caller lets them be; boxes that only meet at a corner, or along part of an edge, stay
// apart.
TEST(FrameChanges, BoxesSideBySideAreJoined) {
    std::vector<PixelBox> bands{{644, 249, 686, 250}, {644, 296, 686, 306}, {644, 250, 686, 251}, {644, 251, 686, 287},
                                {644, 287, 686, 296}, {686, 249, 700, 306}, {700, 306, 710, 320}, {644, 306, 680, 320}};
    const auto always = [](const PixelBox&, const PixelBox&) { return true; };
    std::vector<PixelBox> joined = bands;
    joinSideBySide(joined, always);
    EXPECT_THAT(joined, testing::UnorderedElementsAre(PixelBox{644, 249, 700, 306}, PixelBox{700, 306, 710, 320},
                                                      PixelBox{644, 306, 680, 320}));
    // Those that the caller keeps apart, such as boxes drawn from different pieces up, stay as they were.
    const auto belowRow300 = [](const PixelBox& a, const PixelBox& b) { return a.top <= 300 && b.top <= 300; };
    joined = bands;
    joinSideBySide(joined, belowRow300);
    EXPECT_THAT(joined, testing::UnorderedElementsAre(PixelBox{644, 249, 686, 296}, PixelBox{644, 296, 686, 306},
                                                      PixelBox{686, 249, 700, 306}, PixelBox{700, 306, 710, 320},
                                                      PixelBox{644, 306, 680, 320}));
}

// Joining boxes that waste little may leave a joined box over one that it did not take in, as round the lobby's chosen
// card, where a twinkle juts out of the halo's strip beside the card's arch: such boxes would be drawn one after the
// other, each whole. Every pixel is still held, and once.
TEST(FrameChanges, BoxesJoinedStillDrawEachPixelOnce) {
    const std::vector<PixelBox> ring{{644, 135, 921, 173}, {644, 496, 921, 533}, {815, 462, 921, 513},
                                     {644, 462, 748, 496}, {644, 462, 686, 479}, {644, 173, 686, 462},
                                     {643, 436, 685, 479}, {644, 437, 684, 478}, {877, 173, 921, 462},
                                     {703, 69, 737, 104},  {264, 687, 293, 716}};
    const std::vector<PixelBox> apart = apartBoxes(ring, 24, 2000);
    EXPECT_LE(apart.size(), 24);
    for (size_t first = 0; first < apart.size(); ++first) {
        for (size_t second = first + 1; second < apart.size(); ++second)
            EXPECT_TRUE(apart[first].meeting(apart[second]).empty()) << first << ", " << second;
    }
    const auto holds = [](const std::vector<PixelBox>& some, int x, int y) {
        return std::ranges::any_of(some, [&](const PixelBox& box) {
            return x >= box.left && x < box.right && y >= box.bottom && y < box.top;
        });
    };
    for (int y = 60; y < 720; ++y) {
        for (int x = 260; x < 930; ++x) {
            if (holds(ring, x, y)) ASSERT_TRUE(holds(apart, x, y)) << x << ", " << y;
        }
    }
}

// A window's first picture places its small pictures on an atlas page no larger than its first screen needs, so that
// the driver clears less before it; the page grows once that picture is shown. Both show the very pixels of a picture
// drawn with the full page, also where the first picture holds more than the small page.
TEST_F(WindowRendering, TheFirstPicturesSmallAtlasPageShowsWhatTheFullOneWould) {
    // Soft pictures, magnified.
    for (const int pictures : {1, 3}) {
        SCOPED_TRACE(pictures);
        Node& scene = scenes().root().createChild();
        for (int index = 0; index < pictures; ++index) {
            addPainting(
                [index,
                 texture = Texture::fromImage(gradient(index == 0 ? 48 : 200, index == 0 ? 24 : 180, index * 60))](
                    DrawList& list) { list.quad(texture, square({8 - index * 3, 8 - index * 3}, 16 - index * 4)); },
                scene);
        }
        window_.emplace();
        window_->prepareDriver();
        EXPECT_TRUE(show());
        expectShownAsIfDrawnWhole();
        const size_t firstBytes = window_->stats().textureBytes;
        EXPECT_TRUE(show()) << "drawn again with the grown page";
        const size_t grownBytes = window_->stats().textureBytes;
        // The second picture marks its first pixel, to see whether the window keeps it.
        draw();
        for (int y = 0; y < 16; ++y) {
            for (int x = y == 0 ? 1 : 0; x < 16; ++x) EXPECT_EQ(shown({x, y}), at(canvasAt({x, y}))) << x << ", " << y;
        }
        if (pictures == 1) EXPECT_LT(firstBytes * 8, grownBytes);
        scene.destroy();
    }
}

// A soft background is a page of its own that the atlas's program draws, so that a window's first picture, a backdrop
// under the atlas's vignette, needs only one program of the driver. It shows what the same pixels show as a picture
// of its own, with mipmaps, which the other program draws.
TEST_F(Rendering, ASoftBackgroundShowsWhatAPictureOfItsOwnWould) {
    const Texture backdrop = Texture::sprite("lobby/backdrop");
    ASSERT_TRUE(backdrop.source()->isBackground());
    // At this display's density the reduced art is drawn, here a little magnified, around the picture's middle.
    const Image pixels = backdrop.source()->premultipliedPixels(0);
    const Vec2 size = Vec2(pixels.width, pixels.height) * 1.1f / screen().density();
    const auto drawn = [this, size](const Texture& texture) {
        Node& node = addPainting([&texture, size](DrawList& list) { list.quad(texture, Rect::centred(size, {})); });
        draw();
        node.destroy();
        return picture_.rgba;
    };
    const std::vector<uint8_t> layered = drawn(backdrop);
    std::set<uint32_t> colours;
    for (size_t at = 0; at < layered.size(); at += 4)
        colours.insert(layered[at] << 16 | layered[at + 1] << 8 | layered[at + 2]);
    EXPECT_GT(colours.size(), 100U) << "the picture's detail is in sight";
    EXPECT_TRUE(layered == drawn(Texture::fromImage(pixels)));
}

// A picture drawn at its size or larger is sampled without its mipmaps, which is sooner and shows the same pixels;
// one drawn smaller keeps them, in the atlas as in a texture of its own. The mipmaps of a board of single pixels are
// grey, and its own pixels are black and white.
// Pictures placed in one frame go to the driver together, side by side as the atlas's shelves hold them.
TEST_F(Rendering, PicturesPlacedInOneFrameShowTheirOwnPixelsAtEverySize) {
    const auto colour = [](int index) { return uint32_t((index + 1) * 0x130A07) & 0xFFFFFF; };
    // Of two heights, on two shelves, with each shelf's run broken by the other's.
    std::vector<Texture> pictures;
    for (int index = 0; index < 12; ++index)
        pictures.push_back(Texture::fromImage(filled(24, index % 3 ? 24 : 40, colour(index))));
    const float density = screen().density();
    const auto place = [](int index, float scale) { return Vec2(float(index) * 60 - 330, scale < 1 ? -100 : 100); };
    addPainting([&](DrawList& list) {
        for (const float scale : {1.0f, 0.2f}) {
            for (int index = 0; index < 12; ++index) {
                const Vec2 size(24, index % 3 ? 24 : 40);
                list.quad(pictures[index], Rect::centred(size * scale / density, place(index, scale)));
            }
        }
    });
    draw();
    for (const float scale : {1.0f, 0.2f}) {
        for (int index = 0; index < 12; ++index)
            EXPECT_EQ(at(place(index, scale)), colour(index)) << index << " at " << scale << " of its size";
    }
}

TEST_F(Rendering, APictureDrawnSmallerKeepsItsMipmaps) {
    // The smaller board goes into the atlas, the larger has a texture of its own.
    for (const int side : {128, 256}) {
        SCOPED_TRACE(testing::Message() << side << " pixels square");
        Image board(side, side);
        for (int y = 0; y < board.height; ++y) {
            for (int x = 0; x < board.width; ++x) {
                const uint8_t value = (x + y) % 2 ? 255 : 0;
                std::ranges::copy(std::array<uint8_t, 4>{value, value, value, 255}, board.pixel(x, y));
            }
        }
        const Texture texture = Texture::fromImage(board);
        // How far apart the darkest and the lightest pixel lie, in the middle of the picture.
        const auto spread = [&](float scale) {
            Node& node = addPainting([&](DrawList& list) {
                list.quad(texture, Rect::centred(Vec2(board.width * scale) / screen().density(), {}));
            });
            draw();
            node.destroy();
            int darkest = 255;
            int lightest = 0;
            for (int y = picture_.height / 2 - 16; y < picture_.height / 2 + 16; ++y) {
                for (int x = picture_.width / 2 - 16; x < picture_.width / 2 + 16; ++x) {
                    darkest = std::min<int>(darkest, picture_.pixel(x, y)[0]);
                    lightest = std::max<int>(lightest, picture_.pixel(x, y)[0]);
                }
            }
            return lightest - darkest;
        };
        EXPECT_GT(spread(1.3f), 200) << "magnified, its own pixels show";
        for (const float smaller : {0.45f, 0.3f}) EXPECT_LT(spread(smaller), 100) << smaller << " of its size";
    }
}

// Draws a picture, and tells what it shows as a number that a test sets, with the picture's pixels.
class Shows final : public Drawable {
public:
    Shows(Texture texture, Rect box) : texture(std::move(texture)), box(box) {}
    void draw(DrawList& list) const override {
        ++draws;
        list.quad(texture, box, {Color::rgb(tint)});
    }
    std::optional<uint64_t> appearance() const override {
        return Appearance().add(shows).add(tint).add(texture).add(box).value();
    }

    Texture texture;
    Rect box;
    uint32_t tint = 0xFFFFFF;
    uint64_t shows = 0;
    mutable int draws = 0;
};

// What a node painted is added again while it would paint the same, and painted anew once it would not or once its
// pictures have moved in the atlas: a picture that takes its place there would show through its old triangles.
TEST_F(WindowRendering, AKeptPaintingIsPaintedAnewOnceItsPictureMovesOrWhatItShowsChanges) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const int side = std::min(drawable.width, drawable.height);
    Node& node = scenes().root().createChild();
    Shows& kept = node.add<Shows>(plain(kGreen), square({8, 8}, 16));
    // Beside it something changes on every frame, so that each is gathered.
    Shows& ticking = scenes().root().createChild().add<Shows>(plain(kBlue), square({3, 3}, 2));
    const auto tick = [&] {
        ++ticking.shows;
        ticking.tint ^= 0x00FF00;
        return show();
    };
    for (int frame = 0; frame < 5; ++frame) tick();
    ASSERT_EQ(shown(), kGreen);
    const int draws = kept.draws;
    ASSERT_TRUE(tick());
    EXPECT_EQ(kept.draws, draws);
    EXPECT_EQ(differenceOf(windowPixels(side), drawnWhole(side, drawable)).values, 0);

    // The atlas starts afresh, and a picture painted before it comes first into the room where it lay.
    window_->textures().releaseWithScene();
    scenes().root().createChild().add<Shows>(plain(kRed), square({14, 1}, 2)).node().setSiblingIndex(0);
    ASSERT_TRUE(tick());
    EXPECT_GT(kept.draws, draws);
    EXPECT_EQ(shown(), kGreen);
    EXPECT_EQ(differenceOf(windowPixels(side), drawnWhole(side, drawable)).values, 0);

    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"what it shows", [&] { kept.tint = kRed; }},
        {"its pixels", [&] { kept.texture.update(filled(4, 4, kBlue)); }},
        {"its place", [&] { node.setPosition(2 / screen().density(), 0); }},
        {"its opacity", [&] { node.setAlpha(0.5f); }},
        {"another picture", [&] { kept.texture = plain(0x808080); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        const int before = kept.draws;
        tick();
        EXPECT_GT(kept.draws, before);
        EXPECT_EQ(differenceOf(windowPixels(side), drawnWhole(side, drawable)).values, 0);
    }
}

TEST_F(WindowRendering, MoreThanTheAtlasHoldsIsShownRight) {
    for (int index = 0; index < 60; ++index) {
        const uint32_t rgb = index == 59 ? kGreen : kBlue;
        addPainting([this, index, texture = Texture::fromImage(filled(200, 200, rgb))](DrawList& list) {
            list.quad(texture, Rect::centred(Vec2(20), corner_ + Vec2(index == 59 ? 0 : 20 + index * 5, 0)));
        });
    }
    for (int frame = 0; frame < 3; ++frame) {
        show();
        EXPECT_EQ(shown(), kGreen);
    }
    EXPECT_FALSE(show());
}

// A picture of its own drawn at its size or larger holds its largest mipmap alone, which is all that the driver samples
// there; the others are made as it is first drawn smaller, and kept. Each frame shows what a whole redraw would, whose
// renderer makes them as it uploads the picture. A board of single pixels drawn smaller without them would show its
// black and white pixels where its mipmaps are grey.
TEST_F(WindowRendering, APictureOfItsOwnHasItsMipmapsOnlyOnceItIsDrawnSmaller) {
    const Screen drawable = GlWindow::offscreen()->drawableSize();
    const int side = std::min(drawable.width, drawable.height);
    Image board(256, 256);
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            const uint8_t value = (x + y) % 2 ? 255 : 0;
            std::ranges::copy(std::array<uint8_t, 4>{value, value, value, 255}, board.pixel(x, y));
        }
    }
    const Texture picture = Texture::fromImage(board);
    const size_t largest = board.rgba.size();
    int drawnSide = 320;
    addPainting([&](DrawList& list) { list.quad(picture, square({8, 8}, drawnSide)); });
    window_.emplace();
    for (const auto& [drawn, bytes] :
         {std::pair{320, largest}, {80, largest * 4 / 3}, {320, largest * 4 / 3}, {40, largest * 4 / 3}}) {
        SCOPED_TRACE(testing::Message() << drawn << " pixels square");
        drawnSide = drawn;
        ASSERT_TRUE(show());
        // Five mipmaps, to 16 pixels square.
        EXPECT_NEAR(double(window_->stats().textureBytes), double(bytes), double(largest) / 200);
        EXPECT_LE(differenceOf(windowPixels(side), drawnWhole(side, drawable)).steps, 1);
        window_->redrawWindow();
    }
}

}  // namespace
}  // namespace zelk::engine
