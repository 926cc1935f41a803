#include "foundation/strings/korean_particles.h"

#include <utf8cpp/utf8.h>

#include <array>
#include <cstdint>
#include <optional>

namespace zelk {
namespace {

// The last sound of a word: whether it closes on a consonant, and whether that consonant is ㄹ, which takes "로".
struct Ending {
    bool consonant = false;
    bool rieul = false;
};

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr char32_t kFinalCount = 28;
constexpr char32_t kRieulFinal = 8;

std::optional<Ending> endingOf(char32_t letter) {
    if (letter >= kFirstSyllable && letter <= kLastSyllable) {
        const char32_t final = (letter - kFirstSyllable) % kFinalCount;
        return Ending{.consonant = final != 0, .rieul = final == kRieulFinal};
    }
    // Digits as they are read: 영 일 이 삼 사 오 육 칠 팔 구.
    if (letter >= U'0' && letter <= U'9') {
        static constexpr std::array<Ending, 10> kDigits{{{true, false},
                                                         {true, true},
                                                         {false, false},
                                                         {true, false},
                                                         {false, false},
                                                         {false, false},
                                                         {true, false},
                                                         {true, true},
                                                         {true, true},
                                                         {false, false}}};
        return kDigits[letter - U'0'];
    }
    return std::nullopt;
}

bool isHex(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'F') || (letter >= 'a' && letter <= 'f');
}

// How long the colour tag that ends just before `end` is, or 0 when none does.
size_t tagBefore(std::string_view text, size_t end) {
    if (end >= 3 && text.substr(end - 3, 3) == "[-]") return 3;
    for (const size_t digits : {size_t{6}, size_t{8}}) {
        const size_t length = digits + 2;
        if (end < length || text[end - 1] != ']' || text[end - length] != '[') continue;
        bool hex = true;
        for (size_t at = end - length + 1; at < end - 1; ++at) hex = hex && isHex(text[at]);
        if (hex) return length;
    }
    return 0;
}

// Where the aside in brackets that ends just before `end` opens, spaces before it included, or `end` when none does:
// a particle after "250만칩 (0토큰)" follows the word before the aside.
size_t asideBefore(std::string_view text, size_t end) {
    if (end == 0 || text[end - 1] != ')') return end;
    int depth = 0;
    for (size_t at = end; at-- > 0;) {
        if (text[at] == ')') ++depth;
        if (text[at] == '(' && --depth == 0) {
            while (at > 0 && text[at - 1] == ' ') --at;
            return at;
        }
    }
    return end;
}

std::optional<Ending> endingBefore(std::string_view text, size_t end) {
    for (size_t before = end + 1; before != end;) {
        before = end;
        while (const size_t tag = tagBefore(text, end)) end -= tag;
        end = asideBefore(text, end);
    }
    if (end == 0) return std::nullopt;
    size_t start = end - 1;
    while (start > 0 && (static_cast<uint8_t>(text[start]) & 0xC0) == 0x80) --start;
    auto at = text.begin() + static_cast<std::ptrdiff_t>(start);
    const auto stop = text.begin() + static_cast<std::ptrdiff_t>(end);
    char32_t letter = 0;
    try {
        letter = utf8::next(at, stop);
    } catch (const utf8::exception&) {
        return std::nullopt;
    }
    return endingOf(letter);
}

struct Pair {
    std::string_view written;
    std::string_view afterConsonant;
    std::string_view afterVowel;
    // "(으)로" takes "로" after ㄹ as after a vowel.
    bool rieulAsVowel = false;
};

constexpr std::array<Pair, 7> kPairs{{
    {"이(가)", "이", "가"},
    {"을(를)", "을", "를"},
    {"은(는)", "은", "는"},
    {"과(와)", "과", "와"},
    {"와(과)", "과", "와"},
    {"(으)로", "으로", "로", true},
    {"아(야)", "아", "야"},
}};

const Pair* pairAt(std::string_view text) {
    for (const Pair& pair : kPairs) {
        if (text.starts_with(pair.written)) return &pair;
    }
    return nullptr;
}

}  // namespace

namespace korean {

std::vector<PatternPiece> cutAtParticles(std::string_view pattern) {
    std::vector<PatternPiece> pieces;
    size_t start = 0;
    for (size_t at = 0; at < pattern.size();) {
        if (const Pair* pair = pairAt(pattern.substr(at))) {
            pieces.push_back({pattern.substr(start, at - start), pair->written});
            at += pair->written.size();
            start = at;
        } else {
            ++at;
        }
    }
    pieces.push_back({pattern.substr(start), {}});
    return pieces;
}

void appendParticle(std::string& text, std::string_view particle) {
    const Pair* pair = pairAt(particle);
    if (!pair || pair->written.size() != particle.size()) {
        text += particle;
        return;
    }
    const std::optional<Ending> ending = endingBefore(text, text.size());
    if (!ending) {
        text += particle;
        return;
    }
    const bool consonant = ending->consonant && !(pair->rieulAsVowel && ending->rieul);
    text += consonant ? pair->afterConsonant : pair->afterVowel;
}

}  // namespace korean
}  // namespace zelk
