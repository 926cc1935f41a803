#include "foundation/strings/korean_particles.h"

#include <gmock/gmock.h>

namespace zelk {
namespace {

TEST(KoreanParticles, EachPairTakesTheFormThatTheNamesLastSyllableCalls) {
    struct Case {
        std::string_view pattern;
        std::string_view name;
        std::string_view shown;
    };
    for (const Case& each : {
             Case{"{0}이(가) 전쟁지역이 되었습니다.", "소나무 숲", "소나무 숲이 전쟁지역이 되었습니다."},
             Case{"{0}이(가) 전쟁지역이 되었습니다.", "북풍 고개", "북풍 고개가 전쟁지역이 되었습니다."},
             Case{"{0}을(를)", "달빛", "달빛을"},
             Case{"{0}을(를)", "바다", "바다를"},
             Case{"{0}은(는)", "성", "성은"},
             Case{"{0}은(는)", "나무", "나무는"},
             Case{"{0}과(와)", "숲", "숲과"},
             Case{"{0}와(과)", "고개", "고개와"},
             Case{"{0}아(야)", "민준", "민준아"},
             // "(으)로": 으로 after a consonant, but 로 after ㄹ as after a vowel.
             Case{"동맹이 {0}(으)로 바뀌었습니다.", "달빛성", "동맹이 달빛성으로 바뀌었습니다."},
             Case{"동맹이 {0}(으)로 바뀌었습니다.", "마을", "동맹이 마을로 바뀌었습니다."},
             Case{"동맹이 {0}(으)로 바뀌었습니다.", "바다", "동맹이 바다로 바뀌었습니다."},
             // Digits as they are read: 일, 삼 close on a consonant, 이, 사 do not.
             Case{"{0}이(가)", "패밀리1", "패밀리1이"},
             Case{"{0}이(가)", "패밀리2", "패밀리2가"},
             Case{"{0}(으)로", "패밀리7", "패밀리7로"},
             Case{"{0}(으)로", "패밀리3", "패밀리3으로"},
             // Nothing to read a sound from: both forms stay.
             Case{"{0}이(가)", "Moonlight", "Moonlight이(가)"},
             Case{"{0}이(가)", "", "이(가)"},
             Case{"{0}이(가)", "[\u2060숲", "[\u2060숲이"},
         }) {
        EXPECT_EQ(formatWithParticles(each.pattern, each.name), each.shown) << each.name;
    }
}

TEST(KoreanParticles, ColourTagsAfterTheNameArePassedOverAndTheNamesOwnTextIsKept) {
    EXPECT_EQ(formatWithParticles("{0}{1}{2}이(가) 떠났습니다.", "[FFFF00]", "소나무 숲", "[FFFFFF]"),
              "[FFFF00]소나무 숲[FFFFFF]이 떠났습니다.");
    EXPECT_EQ(formatWithParticles("{0}[-]을(를)", "고개"), "고개[-]를");
    EXPECT_EQ(formatWithParticles("{0}[FF00FF80]은(는)", "숲"), "숲[FF00FF80]은");
    EXPECT_EQ(formatWithParticles("{0} : {1}", "이(가)", "숲"), "이(가) : 숲") << "a value's own text stays";
    // An aside in brackets after the name is passed over; a lone bracket is not an aside.
    EXPECT_EQ(formatWithParticles("{0}을(를) 받을까요?", "250만칩 (0토큰)"), "250만칩 (0토큰)을 받을까요?");
    EXPECT_EQ(formatWithParticles("{0}이(가)", "바다([FF0000]3[-])"), "바다([FF0000]3[-])가");
    EXPECT_EQ(formatWithParticles("{0}이(가)", "숲)"), "숲)이(가)");
    EXPECT_EQ(formatWithParticles("{0}이(가)", "(숲)"), "(숲)이(가)");
    EXPECT_EQ(formatWithParticles("Sent by {0}.", "숲"), "Sent by 숲.") << "a text without particles";
}

}  // namespace
}  // namespace zelk
