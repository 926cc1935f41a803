#pragma once

#include <string>
#include <vector>

#include "ui/toggle.h"

namespace zelk::ui {

// A button that opens a list of choices, and shows the chosen one in its child "Text".
class DropDown : public Button {
public:
    const std::vector<std::string>& options() const { return options_; }
    // Nothing is selected afterwards, and the caption stays.
    void setOptions(std::vector<std::string> options);

    // -1, and an empty value, for none.
    int selected() const { return selected_; }
    std::string value() const;
    void select(int index, Notify notify = Notify::No);

    bool isOpen() const { return static_cast<bool>(list_); }
    void open();
    void close();

    Signal<int> changed;

protected:
    void onClick() override;
    void onDisable() override;
    void onCloned(const engine::CloneMap& copies) override {
        Touchable::onCloned(copies);
        copies.redirect(list_);
    }

private:
    void placeList(Widget& list) const;

    std::vector<std::string> options_;
    int selected_ = -1;
    Ref<Node> list_;
};

}  // namespace zelk::ui
