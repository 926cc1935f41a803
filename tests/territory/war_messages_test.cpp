/*
 * Checks that a war request's result code turns into a text in the language set at that moment,
 * and that 0 and the tested codes above 14 give an empty one.
 */
#include "territory/model/war_messages.h"

#include <gmock/gmock.h>

#include "foundation/base_singleton.h"
#include "foundation/enums/language_type.h"
#include "foundation/strings/string_manager.h"

namespace zelk::test {
namespace {

TEST(WarMessages, EachRefusalHasItsMessageInBothLanguages) {
    struct Case {
        uint8_t result;
        std::string_view korean;
        std::string_view english;
    };
    StringManager& strings = StringManager::Instance();
    for (const Case& each :
         {Case{0, "", ""}, Case{1, "시티 골드가 부족합니다.", "Not enough city gold."},
          Case{4, "이미 예약되어 있습니다.", "That is already ordered."},
          Case{14, "이미 예약되어 있습니다.", "That is already ordered."},
          Case{5, "실패 알수 없음", "Failed for an unknown reason"}, Case{15, "", ""}, Case{200, "", ""}}) {
        strings.setLanguage(LANGUAGE_TYPE::KOREAN);
        EXPECT_EQ(cityWarErrorMessage(each.result), each.korean) << int(each.result);
        strings.setLanguage(LANGUAGE_TYPE::ENGLISH);
        EXPECT_EQ(cityWarErrorMessage(each.result), each.english) << int(each.result);
    }
    // Still in English, the last language that the loop above has set.
    for (uint8_t result = 1; result <= 14; ++result) EXPECT_FALSE(cityWarErrorMessage(result).empty()) << int(result);
    // The language lives in a singleton, so without this it could carry over into the next test of
    // the process.
    destroySingletons();
}

}  // namespace
}  // namespace zelk::test
