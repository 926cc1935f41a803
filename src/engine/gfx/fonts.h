#pragma once

#include <pango/pango.h>

#include <cstdint>
#include <functional>

#include "engine/gfx/image.h"
#include "engine/gfx/text_layout.h"

// The installed fonts, opened once for the whole process.
namespace zelk::engine::fonts {

// All text is shaped at this size and then scaled, so a new size costs no font search.
inline constexpr float kShapingSize = 64;

// Finding the fonts takes longer than a frame: `open` may do it on a thread of its own, such as once the window's first
// picture is shown.
// Until it is done, any other thread that wants the fonts waits for it.
void openAhead(std::function<void()> open);
// Returns once fonts being found ahead are found. A window that goes waits for them, since the text libraries free
// what that thread reads as the process exits.
void awaitOpened();

PangoContext* context();
const PangoFontDescription* description(Font font);

// A small number for one of the fonts that Pango chose.
uint32_t faceOf(PangoFont* font);
// Whether its glyphs bring their own colours, as emoji do.
bool isColoured(uint32_t face);

// Lengths are pixels.
struct GlyphRequest {
    uint32_t face = 0;
    uint32_t index = 0;
    float size = 0;
    // How far the shape is fattened, for an outline.
    float spread = 0;
    // How far the origin lies right of a pixel's edge.
    float shift = 0;

    friend bool operator==(const GlyphRequest&, const GlyphRequest&) = default;
};

struct GlyphBitmap {
    // Premultiplied; empty for a space.
    Image pixels;
    // From the glyph's origin, y up.
    Rect box;
};

GlyphBitmap rasterise(const GlyphRequest& request);
// The fonts' pages that shaping and rasterising read stay resident until this lets go of them; they are read again from
// the file, without a copy, when the next text needs them.
void letGoOfOutlines();
// In bytes, what the process has mapped of all files since the fonts last let go of their pages: the fonts' pages that
// texts read since, and the code that ran for the first time.
size_t filePagesReadSinceLettingGo();

}  // namespace zelk::engine::fonts
