#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/text/format.h"

namespace zelk {

// A Korean text names people, families and places through placeholders, and the particle after a name changes with
// the name's last sound: "숲이" but "고개가", "성으로" but "마을로". The text writes both forms, "이(가)", "을(를)",
// "은(는)", "과(와)", "와(과)", "(으)로" or "아(야)", and only the one that the syllable before it takes is shown.
// Colour tags between the name and the particle are passed over, and so is an aside in brackets after the name. After
// anything but a Hangul syllable or a digit (a Latin name, an escaped bracket) both forms stay, as a reader accepts
// either.
namespace korean {

// The pattern cut before each particle written in both forms: each piece, and the particle that follows it (empty
// after the last).
struct PatternPiece {
    std::string_view text;
    std::string_view particle;
};
std::vector<PatternPiece> cutAtParticles(std::string_view pattern);

// Adds to a text the form of a particle written in both forms that the text's last syllable takes.
void appendParticle(std::string& text, std::string_view particle);

}  // namespace korean

// ui::format, with the particles of the pattern itself picked after what was filled in before them. Those inside the
// values, a name that happens to hold "이(가)", stay as they are.
template <class... Values>
std::string formatWithParticles(std::string_view pattern, const Values&... values) {
    std::string text;
    for (const korean::PatternPiece& piece : korean::cutAtParticles(pattern)) {
        text += ui::format(piece.text, values...);
        if (!piece.particle.empty()) korean::appendParticle(text, piece.particle);
    }
    return text;
}

}  // namespace zelk
