#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {

namespace ui {
class ProgressBar;
}

// The DedaRid machine's button in the selection window: it checks the bundles' version, downloads them with a
// progress display and asks to enter.
class DedaRid : public Component {
public:
    // The layout round the button.
    void bind(const ui::Layout& view);

    void Show(uint8_t tSlotIndex);
    void Hide();
    void SetNewSlotButton();
    void OnBTN_DovoVor();
    void OnBTN_AssetBundleDownloadConfirm();
    void OnValueChange_PrograssBar_DovoVor(float value);

private:
    Routine EM_ShowButton();
    Routine EM_Load();
    void showRate(float value);

    ui::Layout view_;
    Ref<Node> Panel_TouchBlock_;
    Ref<ui::ProgressBar> PrograssBar_DedaRid_;
    Ref<ui::Label> Label_DownLoad_;
    Ref<ui::Label> Label_DownLoad_Rate_;
    Ref<ui::Sprite> Sprite_BG_;
    Ref<ui::Sprite> Sprite_RewardType_;
    uint8_t SlotIndex_ = 0;
};

}  // namespace zelk
