#include "engine/gfx/fonts.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/core/late_work.h"
#include "engine/gfx/owned.h"
#include "engine/gfx/text_libraries.h"

// Fontconfig keeps its patterns behind offsets that the leak checker cannot follow, Mesa's software driver never
// frees what it compiles, SDL's D-Bus connection lasts as long as the process, and the web engine keeps its caches.
// Defined here because every program that draws or measures links this file.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:swrast_dri.so\nleak:libdbus-1.so\nleak:libWPEWebKit-1.1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace zelk::engine::fonts {
namespace {

void destroyOptions(cairo_font_options_t* options) {
    ZELK_LATE(text::kCairo, cairo_font_options_destroy)(options);
}

void destroySurface(cairo_surface_t* surface) {
    ZELK_LATE(text::kCairo, cairo_surface_destroy)(surface);
}

void destroyPen(cairo_t* pen) {
    ZELK_LATE(text::kCairo, cairo_destroy)(pen);
}

using FontOptions = Owned<cairo_font_options_t, destroyOptions>;
using Surface = Owned<cairo_surface_t, destroySurface>;
using Cairo = Owned<cairo_t, destroyPen>;

// In the order of Font.
constexpr std::array kDescriptions = {
    "Noto Sans CJK KR,Noto Sans,",
    "Noto Sans CJK KR,Noto Sans, Bold",
    "Noto Serif,Noto Serif CJK KR, Bold",
    "Noto Serif Display,Noto Serif CJK KR, Bold",
    "Material Icons,",
};

struct Face {
    PangoFont* font;
    cairo_font_face_t* shapes;
    bool coloured;
};

struct Library {
    Library() {
        // Unhinted, so that a text takes the same room at every size and density.
        ZELK_LATE(text::kCairo, cairo_font_options_set_hint_metrics)(options.get(), CAIRO_HINT_METRICS_OFF);
        ZELK_LATE(text::kCairo, cairo_font_options_set_hint_style)(options.get(), CAIRO_HINT_STYLE_NONE);
        ZELK_LATE(text::kCairo, cairo_font_options_set_antialias)(options.get(), CAIRO_ANTIALIAS_GRAY);
        ZELK_LATE(text::kPangoCairo, pango_cairo_context_set_font_options)(context, options.get());
        ZELK_LATE(text::kPango, pango_context_set_round_glyph_positions)(context, FALSE);
        ZELK_LATE(text::kPango, pango_context_set_language)(context,
                                                            ZELK_LATE(text::kPango, pango_language_from_string)("ko"));
        for (const char* text : kDescriptions) {
            descriptions.push_back(ZELK_LATE(text::kPango, pango_font_description_from_string)(text));
            ZELK_LATE(text::kPango, pango_font_description_set_absolute_size)(descriptions.back(),
                                                                              kShapingSize * PANGO_SCALE);
        }
    }

    FontOptions options{ZELK_LATE(text::kCairo, cairo_font_options_create)()};
    // Not the default map, which belongs to one thread.
    PangoFontMap* map = ZELK_LATE(text::kPangoCairo, pango_cairo_font_map_new)();
    PangoContext* context = ZELK_LATE(text::kPango, pango_font_map_create_context)(map);
    std::vector<PangoFontDescription*> descriptions;
    std::vector<Face> faces;
};

// The thread that finds the fonts ahead, while it does.
struct Ahead {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<std::thread::id> opener;
    std::jthread thread;
};

Ahead& ahead() {
    static Ahead ahead;
    return ahead;
}

std::atomic<bool> openingAhead{false};

void awaitOpening() {
    if (!openingAhead.load(std::memory_order_acquire)) return;
    Ahead& opening = ahead();
    std::unique_lock lock(opening.mutex);
    opening.done.wait(lock, [&opening] { return !opening.opener || *opening.opener == std::this_thread::get_id(); });
}

// Whether this is the thread that finds the fonts ahead, while it does.
bool findingAhead() {
    if (!openingAhead.load(std::memory_order_acquire)) return false;
    Ahead& opening = ahead();
    const std::scoped_lock lock(opening.mutex);
    return opening.opener == std::this_thread::get_id();
}

// Never destroyed: Pango's own threads may still be sorting fonts when the process ends.
Library& library() {
    awaitOpening();
    static auto* const library = new Library;
    return *library;
}

Cairo penFor(cairo_surface_t* surface, const GlyphRequest& request) {
    Cairo pen(ZELK_LATE(text::kCairo, cairo_create)(surface));
    ZELK_LATE(text::kCairo, cairo_set_font_face)(pen.get(), library().faces.at(request.face).shapes);
    ZELK_LATE(text::kCairo, cairo_set_font_size)(pen.get(), request.size);
    ZELK_LATE(text::kCairo, cairo_set_font_options)(pen.get(), library().options.get());
    return pen;
}

// In whole pixels, y up; empty for a glyph with no ink.
Rect inkBox(const GlyphRequest& request) {
    const Surface nowhere(ZELK_LATE(text::kCairo, cairo_image_surface_create)(CAIRO_FORMAT_ARGB32, 0, 0));
    const cairo_glyph_t glyph{request.index, 0, 0};
    cairo_text_extents_t ink{};
    ZELK_LATE(text::kCairo, cairo_glyph_extents)(penFor(nowhere.get(), request).get(), &glyph, 1, &ink);
    if (ink.width <= 0 || ink.height <= 0) return {};

    const Vec2 bottomLeft(ink.x_bearing + request.shift, -ink.y_bearing - ink.height);
    const Rect box = Rect{bottomLeft, bottomLeft + Vec2(ink.width, ink.height)}.grown(Vec2(request.spread + 1));
    return {glm::floor(box.min), glm::ceil(box.max)};
}

void paint(cairo_t* pen, const cairo_glyph_t& glyph, const GlyphRequest& request) {
    ZELK_LATE(text::kCairo, cairo_set_source_rgb)(pen, 1, 1, 1);
    if (isColoured(request.face)) {
        ZELK_LATE(text::kCairo, cairo_show_glyphs)(pen, &glyph, 1);
        return;
    }
    ZELK_LATE(text::kCairo, cairo_glyph_path)(pen, &glyph, 1);
    ZELK_LATE(text::kCairo, cairo_fill_preserve)(pen);
    if (request.spread <= 0) return;
    ZELK_LATE(text::kCairo, cairo_set_line_width)(pen, 2 * request.spread);
    ZELK_LATE(text::kCairo, cairo_set_line_join)(pen, CAIRO_LINE_JOIN_ROUND);
    ZELK_LATE(text::kCairo, cairo_stroke)(pen);
}

// The fonts are mapped files, read where a glyph's outline or a table lies. The system would read ahead round each page
// read, and a Korean font spreads its glyphs over twenty megabytes: they are read a page at a time. What is in the
// system's cache already it maps sixteen pages at a time all the same, 64 KB for each glyph that a Korean text reads.
// The list of mappings is read anew each time, since a font that the libraries close goes, and its addresses may be
// reused.
template <class Advise>
void forEachFontMapping(Advise advise) {
    std::FILE* const maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return;
    char text[4096];
    while (std::fgets(text, sizeof text, maps)) {
        std::string_view line(text);
        if (line.ends_with('\n')) line.remove_suffix(1);
        const bool font =
            line.ends_with(".ttf") || line.ends_with(".ttc") || line.ends_with(".otf") || line.ends_with(".otc");
        uintptr_t start = 0;
        uintptr_t end = 0;
        char access[8] = {};
        if (!font || std::sscanf(text, "%lx-%lx %7s", &start, &end, access) != 3) continue;
        // Only pages that were never written can be read again from the file.
        if (std::string_view(access) == "r--p") advise(reinterpret_cast<void*>(start), end - start);
    }
    std::fclose(maps);
}

void readByThePage(void* start, size_t length) {
    madvise(start, length, MADV_RANDOM);
}

// All the files' pages that the process maps, in pages.
int64_t residentFilePages() {
    long resident = 0;
    long shared = 0;
    if (std::FILE* const statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%*ld %ld %ld", &resident, &shared) != 2) shared = 0;
        std::fclose(statm);
    }
    return shared;
}

std::atomic<int64_t> filePagesLetGoAt{0};

}  // namespace

void openAhead(std::function<void()> open) {
    Ahead& opening = ahead();
    if (opening.thread.joinable()) opening.thread.join();
    {
        const std::scoped_lock lock(opening.mutex);
        opening.opener = std::thread::id();
        openingAhead.store(true, std::memory_order_release);
    }
    opening.thread = std::jthread([&opening, open = std::move(open)] {
        {
            const std::scoped_lock lock(opening.mutex);
            opening.opener = std::this_thread::get_id();
        }
        open();
        forEachFontMapping(readByThePage);
        const std::scoped_lock lock(opening.mutex);
        opening.opener.reset();
        openingAhead.store(false, std::memory_order_release);
        opening.done.notify_all();
    });
}

void awaitOpened() {
    awaitOpening();
}

PangoContext* context() {
    return library().context;
}

const PangoFontDescription* description(Font font) {
    return library().descriptions.at(static_cast<size_t>(font));
}

uint32_t faceOf(PangoFont* font) {
    std::vector<Face>& faces = library().faces;
    for (uint32_t face = 0; face < faces.size(); ++face) {
        if (faces[face].font == font) return face;
    }
    g_object_ref(font);
    cairo_scaled_font_t* scaled =
        ZELK_LATE(text::kPangoCairo, pango_cairo_font_get_scaled_font)(reinterpret_cast<PangoCairoFont*>(font));
    const bool coloured = ZELK_LATE(text::kHarfBuzz, hb_ot_color_has_png)(
        ZELK_LATE(text::kHarfBuzz, hb_font_get_face)(ZELK_LATE(text::kPango, pango_font_get_hb_font)(font)));
    faces.push_back({font, ZELK_LATE(text::kCairo, cairo_scaled_font_get_font_face)(scaled), coloured});
    // While a window makes its first picture, or the fonts are found ahead, the list of mappings is not read for each
    // new face: a millisecond or more with the driver's many mappings, during which the driver cannot map its own. The
    // fonts found ahead read them by the page once, as they end, and after the first picture the next letting go does.
    if (LateWork::released().wait_for(std::chrono::seconds(0)) == std::future_status::ready && !findingAhead())
        forEachFontMapping(readByThePage);
    return faces.size() - 1;
}

bool isColoured(uint32_t face) {
    return library().faces.at(face).coloured;
}

void letGoOfOutlines() {
    forEachFontMapping([](void* start, size_t length) {
        readByThePage(start, length);
        madvise(start, length, MADV_DONTNEED);
    });
    filePagesLetGoAt.store(residentFilePages(), std::memory_order_relaxed);
}

size_t filePagesReadSinceLettingGo() {
    const int64_t read = residentFilePages() - filePagesLetGoAt.load(std::memory_order_relaxed);
    return read > 0 ? static_cast<size_t>(read) * static_cast<size_t>(getpagesize()) : 0;
}

GlyphBitmap rasterise(const GlyphRequest& request) {
    const Rect box = inkBox(request);
    if (box.empty()) return {};

    Image pixels(static_cast<int>(box.size().x), static_cast<int>(box.size().y));
    const Surface surface(ZELK_LATE(text::kCairo, cairo_image_surface_create_for_data)(
        pixels.rgba.data(), CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * 4));
    paint(penFor(surface.get(), request).get(), {request.index, request.shift - box.min.x, box.max.y}, request);
    ZELK_LATE(text::kCairo, cairo_surface_finish)(surface.get());
    if (isColoured(request.face)) {
        for (size_t at = 0; at < pixels.rgba.size(); at += 4) std::swap(pixels.rgba[at], pixels.rgba[at + 2]);
    }
    return {std::move(pixels), box};
}

}  // namespace zelk::engine::fonts
