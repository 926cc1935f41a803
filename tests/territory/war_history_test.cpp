#include "territory/model/war_history.h"

#include <gmock/gmock.h>

#include "foundation/base_singleton.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/strings/string_manager.h"
#include "ui/text/markup.h"

namespace zelk::test {
namespace {

using Type = CITYWAR_HISTORY_TYPE;
using testing::HasSubstr;

class WarHistory : public testing::Test {
protected:
    WarHistory() { StringManager::Instance().setLanguage(LANGUAGE_TYPE::KOREAN); }
    ~WarHistory() override { destroySingletons(); }

    static CITYWAR_HISTORY_DATA entry(Type type, std::string_view f1 = "", std::string_view f2 = "", int32_t s1 = 0,
                                      int32_t s2 = 0) {
        CITYWAR_HISTORY_DATA each{.Type_ = type, .Soldier1_ = s1, .Soldier2_ = s2};
        each.FamliyName1_ = std::string(f1);
        each.FamliyName2_ = std::string(f2);
        return each;
    }
    static CITYWAR_HISTORY_DATA reward(Type type, REWARD_TYPE kind, int64_t value) {
        return {.Type_ = type, .RewardType_ = kind, .RewardValue_ = value};
    }
    static std::string lines(std::initializer_list<CITYWAR_HISTORY_DATA> entries, WarNames names = {"달빛", "은하수"}) {
        SC_CW_RST_HISTORY history{.AreaIndex_ = 37, .Turn_ = 12};
        std::ranges::copy(entries, history.History_.begin());
        return warHistoryText(history, names);
    }
    static const std::string& t(std::string_view key) { return StringManager::Instance().GetStringData(key); }
};

TEST_F(WarHistory, StartsWithTheAreaAndTurnAndEndsAtTheFirstUnlistedType) {
    const std::string title = "[" + StringManager::Instance().GetStringCWData(37) + " 12" + t("CITYWAR_TURN") + "]\n";
    EXPECT_EQ(lines({}), title);
    EXPECT_EQ(lines({entry(Type{}), entry(Type::CWHT_AREA_OWNER_CHANGE, "달빛")}), title);
    EXPECT_EQ(
        lines({entry(Type::CWHT_AREA_OWNER_CHANGE, "달빛"), entry(Type{13}), entry(Type::CWHT_AREA_OWNER_CHANGE)}),
        title + t("CITYWAR_OWNER_CHANGE") + " : [FFFF00]달빛[FFFFFF]\n");

    SC_CW_RST_HISTORY full{.AreaIndex_ = 37, .Turn_ = 12};
    for (auto& each : full.History_) each = entry(Type::CWHT_AREA_OWNER_CHANGE);
    const std::string text = warHistoryText(full, {});
    size_t count = 0;
    for (size_t at = text.find(t("CITYWAR_OWNER_CHANGE_PUBLIC")); at != std::string::npos;
         at = text.find(t("CITYWAR_OWNER_CHANGE_PUBLIC"), at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 30u) << "every entry of a full reply, and the public text for an empty name";
}

TEST_F(WarHistory, RewardsStandAfterTheOtherLinesAndUnlistedRewardsAddNothing) {
    const std::string text = lines({reward(Type::CWHT_AREA_REWARD, REWARD_TYPE::CHIP, 5'000'000),
                                    reward(Type::CWHT_AREA_REWARD, REWARD_TYPE::CW_CITYGOLD, 9),
                                    reward(Type::CWHT_RANDOM_LUCKY_AFTER_TURN, REWARD_TYPE::CW_CITYGOLD, 3000),
                                    entry(Type::CWHT_AREA_OWNER_CHANGE, "달빛")});
    const size_t owner = text.find(t("CITYWAR_OWNER_CHANGE"));
    const size_t chips = text.find("5,000,000" + t("CITYWAR_CHIP"));
    const size_t box = text.find(t("CITYWAR_LUCKY_BOX_REWARD") + " : " + t("CITYWAR_CITYGOLD") + " 3,000\n");
    ASSERT_NE(chips, std::string::npos) << text;
    ASSERT_NE(box, std::string::npos) << text;
    EXPECT_LT(owner, chips);
    EXPECT_LT(chips, box);
    EXPECT_THAT(text, testing::Not(HasSubstr(" 9\n"))) << "city gold is no area reward";
}

TEST_F(WarHistory, ABattleNamesItsWinnerAndShowsSoldiersOnlyToItsSides) {
    auto battle = [](std::string_view f1, std::string_view f2, uint8_t winner) {
        CITYWAR_HISTORY_DATA each = entry(Type::CWHT_AREA_WAR_RESULT, f1, f2, 45, 38);
        each.WinFamily_ = winner;
        return each;
    };
    const std::string win = t("CITYWAR_WIN");
    EXPECT_THAT(lines({battle("불꽃", "크라운", 1)}), HasSubstr("\n  [FFFF00]불꽃 [FFFFFF]" + win));
    EXPECT_THAT(lines({battle("불꽃", "크라운", 2)}), HasSubstr("\n  [FFFF00]크라운 [FFFFFF]" + win));
    EXPECT_THAT(lines({battle("불꽃", "크라운", 0)}), HasSubstr("\n  [FFFF00]크라운 [FFFFFF]" + win));
    EXPECT_THAT(lines({battle("불꽃", "크라운", 1)}), testing::Not(HasSubstr("45")));
    EXPECT_THAT(lines({battle("달빛", "불꽃", 1)}), HasSubstr("[FFFF00]달빛 [FFFFFF]45 VS [FFFF00]불꽃 [FFFFFF]38"));
}

TEST_F(WarHistory, LuckShowsTheChangeAndItsShareOfTheSoldiersBefore) {
    const std::string luck = t("CITYWAR_RANDOM_LUCK") + " : ";
    EXPECT_THAT(lines({entry(Type::CWHT_RANDOM_LUCKY, "", "", 0, 5)}),
                HasSubstr(luck + t("CITYWAR_SOLDIER_INCREASE") + " 5명\n"));
    EXPECT_THAT(lines({entry(Type::CWHT_RANDOM_LUCKY, "", "", 8, 11)}),
                HasSubstr(luck + t("CITYWAR_SOLDIER_INCREASE") + " 3명(37%)\n"));
    EXPECT_THAT(lines({entry(Type::CWHT_RANDOM_LUCKY, "", "", 11, 8)}),
                HasSubstr(luck + t("CITYWAR_SOLDIER_DECREASE") + " 3명(27%)\n"));
    EXPECT_THAT(lines({entry(Type::CWHT_RANDOM_LUCKY, "", "", -4, 8)}), HasSubstr(" 12명(0%)\n"));
}

TEST_F(WarHistory, MovesCountTheSoldiersOfTheFamilyAndItsUnionOnly) {
    const std::string in = t("CITYWAR_SOLDIER_INPUT");
    EXPECT_THAT(lines({entry(Type::CWHT_MOVE_FROM_SOLDIER, "달빛", "", 20)}),
                HasSubstr(in + " : [FFFF00]달빛 [FFFFFF]20" + t("CITYWAR_SOLDIER_NUM")));
    EXPECT_THAT(lines({entry(Type::CWHT_MOVE_FROM_SOLDIER, "은하수", "", 10)}),
                HasSubstr(t("CITYWAR_UNION_SOLDIER_MOVE_IN") + " : [FFFF00]은하수 [FFFFFF]10"));
    EXPECT_THAT(lines({entry(Type::CWHT_MOVE_FROM_SOLDIER, "불꽃", "", 10)}),
                HasSubstr(in + " : [FFFF00]불꽃[FFFFFF]\n"));
    EXPECT_THAT(lines({entry(Type::CWHT_MOVE_FROM_SOLDIER, "", "", 10)}, {"", ""}),
                HasSubstr(in + " : [FFFF00][FFFFFF]\n"))
        << "an empty name is nobody's";
    EXPECT_THAT(lines({entry(Type::CWHT_RETURN_FROM_UNION_AFTER_WAR, "", "달빛", 0, 1500)}),
                HasSubstr(t("CITYWAR_SOLDIER_OUT_AFTER_BATTLE") + " : [FFFF00]달빛 [FFFFFF]1500명"));
}

TEST_F(WarHistory, AFamilysNameIsShownAsItIsNeverAsColours) {
    const std::string named = "[FF0000]Red";
    for (const CITYWAR_HISTORY_DATA& each :
         {entry(Type::CWHT_AREA_OWNER_CHANGE, named), entry(Type::CWHT_AREA_WAR_RESULT, "달빛", named, 9, 3),
          entry(Type::CWHT_RETURN_FROM_UNION_AFTER_WAR, "", named, 0, 5)}) {
        EXPECT_THAT(ui::parseMarkup(lines({each})).text, HasSubstr(named)) << int(each.Type_);
    }
    EXPECT_THAT(ui::parseMarkup(lines({entry(Type::CWHT_MOVE_FROM_SOLDIER, named, "", 20)}, {named, ""})).text,
                HasSubstr(named + " 20"))
        << "and is still known as the family's own";
}

}  // namespace
}  // namespace zelk::test
