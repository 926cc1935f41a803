#pragma once

#include <functional>
#include <string>

namespace zelk::platform {

// Something that the system asks the player.
struct Question {
    // A Material Icons name.
    std::string glyph;
    std::string title;
    std::string text;
    std::string yes;
    // None for a notice, which the one button or the back key closes.
    std::string no;
    // Marks it as the stand-in for an outside service.
    bool practice = false;
};

// The back key answers no.
void ask(Question question, std::function<void(bool yes)> onAnswer);

// The share sheet. A desktop shares through the clipboard.
void shareText(std::string text);

enum class Permission { ReadStorage, Accounts };

// Answers at once when the permission was granted before; a refusal is not remembered.
void requestPermission(Permission permission, std::function<void(bool granted)> onAnswer);

}  // namespace zelk::platform
