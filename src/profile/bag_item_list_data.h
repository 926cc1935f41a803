#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One row of the bag: a card back, its time left, and the button that puts it in use.
class BagItemListData : public Component {
public:
    explicit BagItemListData(ui::Layout row) : row_(std::move(row)) {}

    // 0 for the standard back, which has no time.
    void SetData(int ItemIndex);
    void RefreshData();
    void OnBTN_Use();

    int itemIndex() const { return ItemIndex_; }

    double fReceivedTime_ = 0;
    int ItemIndex_ = 0;
    int64_t LeftSec_ = 0;

private:
    void awake() override;
    void update() override;
    void showTimeLeft();

    ui::Layout row_;
    Ref<ui::Label> Label_Use_;
    Ref<ui::Sprite> Sprite_Item_;
    Ref<ui::Label> Label_ItemName_;
    Ref<ui::Label> Label_Time_;
    Ref<ui::Sprite> Sprite_Button_;
    // Since the time label was last written.
    float fElapTime_ = 0;
};

}  // namespace zelk
