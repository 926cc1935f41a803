#include "territory/model/war_area.h"

#include <gmock/gmock.h>

namespace zelk::test {
namespace {

using AreaState = CITYWAR_AREA_STATUS;

constexpr int32_t kOwn = 7;
constexpr int32_t kPartner = 9;
const WarViewer kViewer{.familyId = kOwn, .unionId = kPartner, .soldierMoveMin = 5};

TEST(WarArea, AnAreaIsColouredByItsStatusAndWhoHoldsIt) {
    struct Case {
        AreaState status;
        int32_t owner;
        int32_t unionId;
        std::optional<Color> colour;
    };
    const auto rgb = [](int r, int g, int b) { return std::optional(ConstFunctions::GetColorFromRGB(r, g, b)); };
    for (const Case& each :
         {Case{AreaState::CWAS_WAR, kOwn, 0, rgb(247, 11, 50)},
          Case{AreaState::CWAS_OCCUPIED, kOwn, kPartner, rgb(7, 228, 38)},
          Case{AreaState::CWAS_OCCUPIED, kPartner, kPartner, rgb(55, 166, 251)},
          Case{AreaState::CWAS_OCCUPIED, 3, 0, rgb(251, 129, 55)},
          Case{AreaState::CWAS_OCCUPIED, 3, 4, rgb(251, 129, 55)},
          Case{AreaState::CWAS_EMPTY, 0, 0, rgb(255, 255, 255)}, Case{AreaState::CWAS_LOCKED, 3, 0, std::nullopt},
          Case{AreaState::CWAS_NONE, 0, 0, std::nullopt}}) {
        const CITYWAR_AREA_DATA area{
            .AreaIndex_ = 12, .AreaStatus_ = each.status, .Owner_ = each.owner, .UnionID_ = each.unionId};
        EXPECT_EQ(warAreaColour(area, kViewer), each.colour) << int(each.status) << " held by " << each.owner;
        EXPECT_EQ(showsSwords(area), each.status == AreaState::CWAS_WAR);
    }
    // Without a union, an area whose union id is 0 is no partner's.
    const CITYWAR_AREA_DATA stranger{.AreaStatus_ = AreaState::CWAS_OCCUPIED, .Owner_ = 3};
    EXPECT_EQ(warAreaColour(stranger, WarViewer{.familyId = kOwn}), rgb(251, 129, 55));
}

TEST(WarArea, TheLabelShowsTheOwnSoldiersWithTheirChangeAndOthersTheirHolder) {
    CITYWAR_AREA_DATA own{.AreaIndex_ = 37,
                          .AreaStatus_ = AreaState::CWAS_OCCUPIED,
                          .Owner_ = kOwn,
                          .CurSoldier_ = 3,
                          .ResMoveSoldier_ = -2};
    EXPECT_EQ(warAreaLabel(own, SHOW_INFO_TYPE::OWNERNAME, true, "제철소", kViewer), "[FFB8F8]제철소\n[FF4040]3(-2)")
        << "below the minimum once the move is made";
    own.CurSoldier_ = 1'200;
    own.ResMoveSoldier_ = 5;
    EXPECT_EQ(warAreaLabel(own, SHOW_INFO_TYPE::OWNERNAME, false, "제철소", kViewer),
              "\n[FFFFFF][6FFF00]1,200[00FFFF](+5)");

    CITYWAR_AREA_DATA theirs{.AreaIndex_ = 38,
                             .AreaStatus_ = AreaState::CWAS_OCCUPIED,
                             .Owner_ = 3,
                             .FamilyName_ = "Moonlight",
                             .CurSoldier_ = 80};
    EXPECT_EQ(warAreaLabel(theirs, SHOW_INFO_TYPE::OWNERNAME, false, "", kViewer),
              "\n[FFFF00]Moonli..\n[FFFFFF][6FFF00]80");
    theirs.FamilyName_ = "달빛패밀리";
    theirs.AreaStatus_ = AreaState::CWAS_WAR;
    EXPECT_EQ(warAreaLabel(theirs, SHOW_INFO_TYPE::OWNERNAME, false, "", kViewer), "\n[FFFF00]달빛패밀리")
        << "a battle area hides its soldiers";
    EXPECT_EQ(warAreaLabel(theirs, SHOW_INFO_TYPE::NONE, true, "강변로", kViewer), "[FFB8F8]강변로\n ");

    // The castle's label carries no name, and none at all without the holders.
    CITYWAR_AREA_DATA castle{.AreaIndex_ = 49,
                             .AreaStatus_ = AreaState::CWAS_OCCUPIED,
                             .Owner_ = kOwn,
                             .FamilyName_ = "Us",
                             .CurSoldier_ = 40};
    EXPECT_EQ(warAreaLabel(castle, SHOW_INFO_TYPE::OWNERNAME, true, "노을 곶", kViewer),
              "[FFFF00]Us\n[FFFFFF][6FFF00]40");
    EXPECT_EQ(warAreaLabel(castle, SHOW_INFO_TYPE::NONE, true, "노을 곶", kViewer), std::nullopt);
}

}  // namespace
}  // namespace zelk::test
