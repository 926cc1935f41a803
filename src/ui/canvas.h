#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace zelk::ui {

class TouchRouter;

// What the interface needs from the layers that it cannot see. Any of them may stay unset.
struct Hooks {
    // The text of a key in the current language; empty for an unknown key.
    std::function<std::optional<std::string>(std::string_view key)> translate;
    // The two-letter code of the language shown, such as "ko". Art named "felt@ko" takes the place of "felt" in it.
    std::function<std::string()> language;
    // Plays a button's sound. It is called after the button's handlers, which may have played one of their own.
    std::function<void(std::string_view sound)> playSound;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
};

// The running interface: it routes touches and keys to widgets and keeps anchors on the screen's edges.
// Make one after the World and the Display.
class Canvas : public engine::Object {
public:
    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;

    // Translates every keyed label again, in place, and gives every sprite its art in the new language.
    void languageChanged();

    TouchRouter& router() { return *router_; }

    Hooks hooks;

private:
    std::unique_ptr<TouchRouter> router_;
};

// The running Canvas. Throws when there is none.
Canvas& canvas();
bool canvasExists();

// The code of the language shown; empty while nobody says.
std::string language();

// The key itself while there is no translator. An unknown key is logged as an error.
std::string translate(std::string_view key);

}  // namespace zelk::ui
