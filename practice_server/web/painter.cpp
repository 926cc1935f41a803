/*
 * Draws PNG pictures in memory with cairo, from a name and, for offers and events, some text. Each
 * paint function makes a Canvas, draws on it from back to front and returns its png(). The canvas
 * seeds one generator from the name, so the same name and content give the same colours and
 * places; an added or moved random draw changes those after it. Lengths are in picture heights
 * from the middle with y pointing down, so the top edge is -0.5 and the bottom 0.5, but
 * paintMascot scales the pen to units of its own.
 */
#include "practice_server/web/painter.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <random>
#include <utility>

namespace zelk::practice {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kSquareSide = 128;
constexpr int kBannerWidth = 800;
constexpr int kBannerHeight = 450;

struct Tint {
    double red, green, blue;
};

constexpr Tint kIvory{0.97, 0.94, 0.86};
constexpr Tint kGold{0.93, 0.76, 0.35};
constexpr std::array kTints{Tint{0.72, 0.16, 0.22}, Tint{0.12, 0.52, 0.38}, Tint{0.18, 0.38, 0.74},
                            Tint{0.48, 0.24, 0.68}, Tint{0.82, 0.46, 0.14}, Tint{0.10, 0.52, 0.60}};

// A surface that is one unit high, with the origin in its middle and a backdrop already on it.
class Canvas {
public:
    // The seeding has to precede the backdrop, whose tint is the first random draw. The origin
    // moves in pixels before the scale is set: at 800 by 450 it lands on (400, 225), one unit is
    // 450 pixels, and x runs from about -0.89 to 0.89.
    Canvas(int width, int height, std::string_view name)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy),
          pen_(cairo_create(surface_.get()), cairo_destroy) {
        std::seed_seq seed(name.begin(), name.end());
        chance_.seed(seed);
        cairo_translate(pen(), width / 2.0, height / 2.0);
        cairo_scale(pen(), height, height);
        backdrop(anyTint());
    }

    cairo_t* pen() const { return pen_.get(); }
    Tint anyTint() { return kTints[chance_() % kTints.size()]; }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(chance_); }

    void use(Tint tint) const { cairo_set_source_rgb(pen(), tint.red, tint.green, tint.blue); }

    void disc(double x, double y, double radius, Tint tint) const {
        use(tint);
        cairo_arc(pen(), x, y, radius, 0, kTurn);
        cairo_fill(pen());
    }

    // The edge spots are strokes centred on 0.91 of the radius and 0.18 of it wide, so they reach
    // from 0.82 to the rim. Each fills 0.4 of its eighth of the circle, 18 of 45 degrees. The
    // smaller tinted disc then covers the gold one but for a thin ring.
    void chip(double x, double y, double radius, Tint tint) const {
        constexpr int kEdgeSpots = 8;
        disc(x, y, radius, tint);
        use(kIvory);
        cairo_set_line_width(pen(), radius * 0.18);
        for (int spot = 0; spot < kEdgeSpots; ++spot) {
            cairo_arc(pen(), x, y, radius * 0.91, kTurn * spot / kEdgeSpots, kTurn * (spot + 0.4) / kEdgeSpots);
            cairo_stroke(pen());
        }
        disc(x, y, radius * 0.66, kGold);
        disc(x, y, radius * 0.6, tint);
    }

    void gem(double x, double y, double size) const {
        constexpr Tint kGem{0.72, 0.45, 1.0};
        constexpr Tint kGemLight{0.88, 0.76, 1.0};
        use(kGem);
        cairo_move_to(pen(), x - size, y - size * 0.35);
        cairo_line_to(pen(), x - size * 0.55, y - size * 0.8);
        cairo_line_to(pen(), x + size * 0.55, y - size * 0.8);
        cairo_line_to(pen(), x + size, y - size * 0.35);
        cairo_line_to(pen(), x, y + size);
        cairo_close_path(pen());
        cairo_fill(pen());
        use(kGemLight);
        cairo_move_to(pen(), x - size * 0.55, y - size * 0.8);
        cairo_line_to(pen(), x + size * 0.1, y - size * 0.8);
        cairo_line_to(pen(), x - size * 0.3, y - size * 0.35);
        cairo_close_path(pen());
        cairo_fill(pen());
    }

    // Text from its left end on the baseline, shrunk to the width it may take.
    void text(std::string_view words, double x, double y, double size, double width, Tint tint) const {
        // Cairo wants a string that ends in a zero byte, which a string_view does not promise.
        const std::string line(words);
        cairo_select_font_face(pen(), "Noto Sans CJK KR", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(pen(), size);
        cairo_text_extents_t extents;
        cairo_text_extents(pen(), line.c_str(), &extents);
        if (extents.x_advance > width) cairo_set_font_size(pen(), size * width / extents.x_advance);
        use(tint);
        cairo_move_to(pen(), x, y);
        cairo_show_text(pen(), line.c_str());
    }

    // The font has to be the same as in text(), or widths measured here would not match what is
    // drawn.
    double textWidth(std::string_view words, double size) const {
        const std::string line(words);
        cairo_select_font_face(pen(), "Noto Sans CJK KR", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(pen(), size);
        cairo_text_extents_t extents;
        cairo_text_extents(pen(), line.c_str(), &extents);
        return extents.x_advance;
    }

    void plate(double x, double y, double width, double height, Tint tint) const {
        const double radius = height / 2;
        use(tint);
        // Drawing text leaves a current point behind, and without a new sub-path the first arc
        // would be joined to it by a line.
        cairo_new_sub_path(pen());
        cairo_arc(pen(), x + width - radius, y + radius, radius, -kTurn / 4, kTurn / 4);
        cairo_arc(pen(), x + radius, y + radius, radius, kTurn / 4, kTurn * 3 / 4);
        cairo_close_path(pen());
        cairo_fill(pen());
    }

    std::string png() const {
        // Cairo hands over the file in pieces, so each call appends. The lambda captures nothing,
        // as it must to pass for a C function pointer; the string comes in through target.
        const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
            static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
            return CAIRO_STATUS_SUCCESS;
        };
        std::string bytes;
        cairo_surface_write_to_png_stream(surface_.get(), append, &bytes);
        return bytes;
    }

private:
    void backdrop(Tint tint) const {
        constexpr double kShade = 0.3;
        // These ends are the top and bottom edges in the canvas's units, so the constructor must
        // have set the scale first.
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, -0.5, 0, 0.5);
        cairo_pattern_add_color_stop_rgb(fade, 0, tint.red, tint.green, tint.blue);
        cairo_pattern_add_color_stop_rgb(fade, 1, tint.red * kShade, tint.green * kShade, tint.blue * kShade);
        cairo_set_source(pen(), fade);
        cairo_paint(pen());
        cairo_pattern_destroy(fade);
    }

    // The surface must stay declared before the pen: members are built in this order, and the pen
    // is created from the surface.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen_;
    std::mt19937 chance_;
};

}  // namespace

std::string paintPortrait(std::string_view name) {
    Canvas canvas(kSquareSide, kSquareSide, name);
    // The head spans -0.3 to 0.1 in height. The shoulders are a disc whose top is at 0.16 and
    // whose lower part is cut off by the picture's edge at 0.5.
    canvas.disc(0, -0.1, 0.2, kIvory);
    canvas.disc(0, 0.54, 0.38, kIvory);
    return canvas.png();
}

std::string paintMascot(std::string_view name) {
    constexpr int kSide = 256;
    constexpr Tint kEarEdge{0.60, 0.42, 0.12};
    constexpr Tint kPink{1.0, 0.62, 0.75};
    constexpr Tint kFaceEdge{0.72, 0.67, 0.56};
    constexpr Tint kInk{0.23, 0.13, 0.02};
    constexpr Tint kRed{0.90, 0.25, 0.31};
    Canvas canvas(kSide, kSide, name);
    cairo_t* pen = canvas.pen();
    // Drawn in the units of her lobby icon, 130 across the picture.
    cairo_scale(pen, 1.0 / 130, 1.0 / 130);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    const auto shape = [&](std::initializer_list<std::pair<double, double>> points) {
        cairo_move_to(pen, points.begin()->first, points.begin()->second);
        for (const auto& [x, y] : points) cairo_line_to(pen, x, y);
        cairo_close_path(pen);
    };
    // Side mirrors the x values, so one set of points serves for left and right.
    for (const double side : {-1.0, 1.0}) {
        shape({{34 * side, -4}, {36 * side, -40}, {8 * side, -26}});
        canvas.use(kGold);
        cairo_fill_preserve(pen);
        canvas.use(kEarEdge);
        cairo_set_line_width(pen, 2);
        cairo_stroke(pen);
        shape({{30 * side, -16}, {31 * side, -32}, {18 * side, -25}});
        canvas.use(kPink);
        cairo_fill(pen);
    }
    // The unit circle becomes an ellipse 39 by 32. The restore comes before the stroke because the
    // path keeps its shape while the line width follows the current scale; otherwise the outline
    // would be many times too thick.
    cairo_save(pen);
    cairo_translate(pen, 0, 2);
    cairo_scale(pen, 39, 32);
    cairo_arc(pen, 0, 0, 1, 0, kTurn);
    cairo_restore(pen);
    canvas.use(kIvory);
    cairo_fill_preserve(pen);
    canvas.use(kFaceEdge);
    cairo_set_line_width(pen, 2);
    cairo_stroke(pen);
    for (const double side : {-1.0, 1.0}) {
        cairo_set_source_rgba(pen, kPink.red, kPink.green, kPink.blue, 0.7);
        cairo_arc(pen, 25 * side, 12, 6, 0, kTurn);
        cairo_fill(pen);
    }
    // Smiling eyes and mouth.
    canvas.use(kInk);
    cairo_set_line_width(pen, 3);
    // Each eye is 14 wide, so starting at -23 and 9 they end at -9 and 23, evenly about the
    // middle.
    for (const double left : {-23.0, 9.0}) {
        cairo_move_to(pen, left, -1);
        cairo_curve_to(pen, left + 4.7, -7, left + 9.3, -7, left + 14, -1);
        cairo_stroke(pen);
    }
    cairo_move_to(pen, -9, 13);
    cairo_curve_to(pen, -6, 17, -3, 17, 0, 12);
    cairo_curve_to(pen, 3, 16.7, 6, 16.7, 9, 13);
    cairo_stroke(pen);
    shape({{-4, 6}, {4, 6}, {0, 11}});
    canvas.use(kRed);
    cairo_fill(pen);
    // The bow under her chin.
    for (const double side : {-1.0, 1.0}) {
        shape({{0, 35}, {16 * side, 28}, {16 * side, 43}});
        canvas.use(kRed);
        cairo_fill(pen);
    }
    // The disc goes through the same scaled pen, so its numbers are icon units here, not picture
    // heights.
    canvas.disc(0, 35, 5, kGold);
    return canvas.png();
}

std::string paintEmblem(std::string_view name) {
    Canvas canvas(kSquareSide, kSquareSide, name);
    canvas.chip(0, 0, 0.38, canvas.anyTint());
    return canvas.png();
}

std::string paintBanner(std::string_view name) {
    constexpr int kScatteredChips = 14;
    Canvas canvas(kBannerWidth, kBannerHeight, name);
    for (int chip = 0; chip < kScatteredChips; ++chip) {
        // Separate statements fix the order of the random draws; C++ leaves the order of arguments
        // within one call open.
        const double x = canvas.between(-0.9, 0.9);
        const double y = canvas.between(-0.5, 0.5);
        const double radius = canvas.between(0.05, 0.13);
        canvas.chip(x, y, radius, canvas.anyTint());
    }
    canvas.chip(0, 0, 0.3, canvas.anyTint());
    return canvas.png();
}

std::string paintOffer(std::string_view name, const OfferPicture& offer) {
    constexpr Tint kRibbon{0.86, 0.22, 0.28};
    constexpr double kRight = 0.84;
    constexpr double kTextLeft = -0.12;
    Canvas canvas(kBannerWidth, kBannerHeight, name);
    // The pile: the largest chip in front, the gems above it.
    canvas.chip(-0.66, 0.2, 0.15, canvas.anyTint());
    canvas.chip(-0.3, 0.22, 0.13, canvas.anyTint());
    canvas.chip(-0.48, 0.1, 0.22, canvas.anyTint());
    if (offer.gems) {
        canvas.gem(-0.7, -0.2, 0.1);
        canvas.gem(-0.3, -0.22, 0.08);
    }
    if (!offer.ribbon.empty()) {
        constexpr double kRibbonSize = 0.07;
        // The added 0.1 gives a margin of 0.05 at both ends. The plate is anchored at its right
        // edge and grows to the left with the text.
        const double width = canvas.textWidth(offer.ribbon, kRibbonSize) + 0.1;
        canvas.plate(kRight - width, -0.44, width, 0.11, kRibbon);
        canvas.text(offer.ribbon, kRight - width + 0.05, -0.36, kRibbonSize, width, kIvory);
    }
    const double width = kRight - kTextLeft;
    double y = -0.12;
    canvas.text(offer.title, kTextLeft, y, 0.12, width, kGold);
    // Baselines fall at 0.02, 0.16, 0.30 and 0.44, so four lines fit above the lower edge at 0.5.
    for (const std::string& line : offer.lines) {
        y += 0.14;
        canvas.text(line, kTextLeft, y, 0.09, width, kIvory);
    }
    return canvas.png();
}

std::string paintEventPicture(std::string_view name, const EventPicture& picture) {
    constexpr int kScatteredChips = 10;
    // Tries for each scattered chip to find a place off the text, which reads on the plain backdrop.
    constexpr int kPlacings = 8;
    Canvas canvas(picture.width, picture.height, name);
    // One unit is the height: a wide picture runs from -half its aspect to +half.
    const double halfWidth = 0.5 * picture.width / picture.height;
    // Wide means more than twice as wide as high: 1000 by 400 gives 1.25 and is wide, 800 by 450
    // gives about 0.89 and takes the tall layout.
    const bool wide = halfWidth > 1;
    const double size = halfWidth * 2;
    // The text's place: beside the pile in a wide picture, each line in the middle of a tall one.
    const double room = wide ? halfWidth - 0.08 - (-halfWidth + 1.1) : size * 0.8;
    // At 1000 by 400 the text starts at -0.15 and has 1.32 of room, up to 0.08 from the right
    // edge. In a tall picture the room is 0.8 of the width, centred on 0.
    const double left = wide ? -halfWidth + 1.1 : -room / 2;
    const double titleBaseline = wide ? -0.08 : -0.5 + size * 0.2;
    const double titleSize = wide ? 0.2 : size * 0.08;
    const double lineSize = wide ? 0.13 : size * 0.06;
    const double spacing = wide ? 0.19 : size * 0.1;
    const double textTop = titleBaseline - titleSize;
    const double textBottom = titleBaseline + static_cast<double>(picture.lines.size()) * spacing + lineSize * 0.3;
    for (int chip = 0; chip < kScatteredChips; ++chip) {
        // A chip that finds no free place in its tries is left out, so fewer than ten may appear.
        // Failed tries use up random draws too, so the text's extent can alter the colours that
        // follow.
        for (int placing = 0; placing < kPlacings; ++placing) {
            const double x = canvas.between(-halfWidth, halfWidth);
            const double y = canvas.between(-0.5, 0.5);
            const double radius = canvas.between(0.02, 0.05);
            const bool onText =
                x + radius > left && x - radius < left + room && y + radius > textTop && y - radius < textBottom;
            if (onText) continue;
            canvas.chip(x, y, radius, canvas.anyTint());
            break;
        }
    }
    double y = titleBaseline;
    if (wide) {
        canvas.chip(-halfWidth + 0.42, 0.05, 0.3, canvas.anyTint());
        canvas.gem(-halfWidth + 0.78, -0.18, 0.11);
        canvas.text(picture.title, left, y, titleSize, room, kGold);
        for (const std::string& line : picture.lines) canvas.text(line, left, y += spacing, lineSize, room, kIvory);
        return canvas.png();
    }
    // Each line in the middle, shrunk to the width it may take.
    const auto centred = [&](std::string_view words, double baseline, double height, Tint tint) {
        const double width = std::min(canvas.textWidth(words, height), room);
        // text() shrinks an overlong line to exactly room, the same limit as in width, so half of
        // width to the left centres it in both cases.
        canvas.text(words, -width / 2, baseline, height, room, tint);
    };
    centred(picture.title, y, titleSize, kGold);
    for (const std::string& line : picture.lines) centred(line, y += spacing, lineSize, kIvory);
    // By now y is the baseline of the last line, so the pile moves down as lines are added. At 400
    // by 800 with two lines, y is -0.3 and the pile's centre -0.05.
    const double pile = y + size * 0.5;
    canvas.chip(0, pile, size * 0.24, canvas.anyTint());
    canvas.gem(size * 0.28, pile - size * 0.18, size * 0.08);
    return canvas.png();
}

}  // namespace zelk::practice
