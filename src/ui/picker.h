#pragma once

#include <string>
#include <vector>

#include "ui/label.h"
#include "ui/toggle.h"

namespace zelk::ui {

// A wheel of numbers or texts, turned by drag, tap or mouse wheel. It reuses the labels below its child "Rows".
class Picker : public Touchable {
public:
    // Both keep the value if it is still in range. A text's value is its index.
    void setRange(int least, int most, std::string pattern = "{0}");
    void setOptions(std::vector<std::string> options);

    int value() const { return value_; }
    void setValue(int value, Notify notify = Notify::No);
    std::string text() const { return textOf(value_); }

    float rowHeight = 64;

    Signal<int> changed;

protected:
    void awake() override;
    void onClick() override;
    void onDragStart() override { dragging_ = true; }
    void onDrag(Vec2 delta) override;
    void onDragEnd() override;
    bool onWheel(Vec2 notches) override;
    bool takesDrag(Vec2) const override { return true; }

private:
    void update() override;

    std::string textOf(int value) const;
    void choose(float place);
    void show();

    std::vector<Ref<Label>> rows_;
    std::vector<std::string> options_;
    std::string pattern_ = "{0}";
    int least_ = 0;
    int most_ = 0;
    int value_ = 0;
    // In rows: the value that is at the middle, with a fraction while the wheel turns.
    float place_ = 0;
    float lastPlace_ = 0;
    float speed_ = 0;
    bool dragging_ = false;
};

}  // namespace zelk::ui
