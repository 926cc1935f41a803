#include "widgets/grids/number_min_max.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/gfx/mesh.h"
#include "foundation/const_functions.h"
#include "foundation/resource_manager.h"
#include "ui/layout.h"
#include "widgets/grids/number_grid_pk.h"

namespace zelk {
namespace {

// In the order of the textures.
constexpr std::string_view kGlyphs = "0123456789KMB";
constexpr int kDigitCount = 10;
// 999999B fills every tile.
constexpr int64_t kLargestShown = 999'999'000'000'000;

void showGlyph(Node& tile, char glyph) {
    const int index = static_cast<int>(kGlyphs.find(glyph));
    tile.get<NumberType_PK>()->nNumber = index < kDigitCount ? index : NumberType_PK::kNoDigit;
    tile.get<Mesh>()->front = ResourceManager::Instance().Get_MinMax_Texture(index);
}

}  // namespace

// Seen from the player's seat x runs to the left, so the tiles are named, and sorted, from the last to the first.
void Number_MinMax::awake() {
    const auto view = ui::Layout::load(node(), "widgets/number_min_max");
    Node& holder = view.node("NumberGrid_PK_");
    for (int name = Length_; name > 0; --name) {
        Node& tile = view.instantiate("PrefabsImage_", holder).root();
        tile.setName(fmt::format("{:02}", name));
        tile.add<NumberType_PK>();
        imageList.emplace_back(tile);
    }
    NumberGrid_PK_ = holder.add<NumberGrid_PK>();
    NumberGrid_PK_->sorting = NodeGrid::Sorting::Alphabetic;
}

void Number_MinMax::setNumber(int64_t value) {
    if (std::exchange(m_nNumber, value) == value) return;
    std::string text = ConstFunctions::GetChipsShortStringForMark(std::min(value, kLargestShown));
    std::erase(text, ',');

    for (size_t place = 0; place < imageList.size(); ++place) {
        imageList[place]->setActive(place < text.size());
        if (place < text.size()) showGlyph(*imageList[place], text[place]);
    }
    NumberGrid_PK_->Reposition();
}

}  // namespace zelk
