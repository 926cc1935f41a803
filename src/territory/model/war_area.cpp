/*
 * Turns an area's record into its colour and its label, as seen by the viewer's family and union.
 * Both functions test the viewer's own family by Owner_ and leave out an owner of 0, so a viewer
 * without a family does not appear to own unheld areas. The label is built top down: the name
 * line, then either the viewer's own soldiers with their planned change, or the holder's name and
 * soldiers.
 */
#include "territory/model/war_area.h"

#include <fmt/format.h>

#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

constexpr uint8_t kCastle = 49;
constexpr int kNameUnits = 6;

}  // namespace

std::optional<Color> warAreaColour(const CITYWAR_AREA_DATA& area, const WarViewer& viewer) {
    switch (area.AreaStatus_) {
        case CITYWAR_AREA_STATUS::CWAS_WAR: return ConstFunctions::GetColorFromRGB(247, 11, 50);
        case CITYWAR_AREA_STATUS::CWAS_OCCUPIED:
            // The own family is tested before the union, as its areas may carry the same UnionID_.
            if (area.Owner_ > 0 && area.Owner_ == viewer.familyId) return ConstFunctions::GetColorFromRGB(7, 228, 38);
            if (area.UnionID_ != 0 && area.UnionID_ == viewer.unionId) {
                return ConstFunctions::GetColorFromRGB(55, 166, 251);
            }
            return ConstFunctions::GetColorFromRGB(251, 129, 55);
        case CITYWAR_AREA_STATUS::CWAS_EMPTY: return ConstFunctions::GetColorFromRGB(255, 255, 255);
        default: return std::nullopt;
    }
}

std::optional<std::string> warAreaLabel(const CITYWAR_AREA_DATA& area, SHOW_INFO_TYPE show, bool withName,
                                        std::string_view name, const WarViewer& viewer) {
    const bool castle = area.AreaIndex_ == kCastle;
    std::string text;
    // The line break stays even when names are off, so the lines below keep their place; the
    // castle has no name line at all.
    if (!castle) text = withName ? fmt::format("[FFB8F8]{}\n", name) : "\n";
    if (show == SHOW_INFO_TYPE::NONE) {
        if (castle) return std::nullopt;
        return text + " ";
    }
    if (!castle && area.Owner_ != 0 && area.Owner_ == viewer.familyId) {
        const std::string change = ConstFunctions::GetStringWith3DotSigned(area.ResMoveSoldier_);
        // The label turns red when the planned change would leave fewer than the minimum: 120
        // soldiers with a change of -30 leave 90, which is under a minimum of 100.
        if (int64_t{area.CurSoldier_} + area.ResMoveSoldier_ < viewer.soldierMoveMin) {
            return text + ui::format("[FF4040]{0:N0}({1})", area.CurSoldier_, change);
        }
        return text + ui::format("[FFFFFF]{0}{1:N0}{2}({3:N0})", "[6FFF00]", area.CurSoldier_, "[00FFFF]", change);
    }
    if (!area.FamilyName_.empty()) {
        // Measured in UTF-16 units: a name of eight is shown as its first six and "..". The cut
        // comes before the escaping, so that it cannot split an escape.
        const bool cut = ui::utf16Length(area.FamilyName_) > kNameUnits;
        text += "[FFFF00]" + ui::escapeMarkup(cut ? ui::utf16Prefix(area.FamilyName_, kNameUnits) + ".."
                                                  : std::string(area.FamilyName_));
    }
    // The holder's soldiers are left out while the area is in battle.
    if (area.Owner_ != 0 && area.AreaStatus_ != CITYWAR_AREA_STATUS::CWAS_WAR) {
        text += ui::format("\n[FFFFFF]{0}{1:N0}", "[6FFF00]", area.CurSoldier_);
    }
    return text;
}

}  // namespace zelk
