#pragma once

#include <optional>
#include <string>

#include "ui/button.h"

namespace zelk::ui {

// Whether a change made by code raises the control's signal, as the player's changes always do.
enum class Notify { No, Yes };

// A switch, check box, radio button or tab. It shows its child "On" or its child "Off".
class Toggle : public Button {
public:
    struct TextColors {
        Color on;
        Color off;
    };

    // The colours are for its child "Text".
    explicit Toggle(std::optional<TextColors> textColors = {}) : textColors_(textColors) {}

    bool isOn() const { return on_; }
    void setOn(bool on, Notify notify = Notify::No);

    // Of the toggles of one group below `scope`, at most one is on, and a tap does not turn that one off.
    void setGroup(std::string group, Node& scope);

    Signal<bool> changed;

protected:
    void awake() override { showState(); }
    void onClick() override;
    void onCloned(const engine::CloneMap& copies) override {
        Touchable::onCloned(copies);
        copies.redirect(scope_);
    }

private:
    void showState();
    void turnOthersOff(Notify notify);

    std::optional<TextColors> textColors_;
    std::string group_;
    Ref<Node> scope_;
    bool on_ = false;
};

}  // namespace zelk::ui
