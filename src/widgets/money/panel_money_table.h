#pragma once

#include "foundation/window.h"

namespace zelk {

class QvPlivPopupScale;

// What each chip is worth. It bounces in and out.
class Panel_MoneyTable : public Window {
public:
    Panel_MoneyTable() : Window("widgets/panel_money_table", {.animated = false}) {}

    void Show();
    void OnBTN_Exit();

private:
    void bind(const ui::Layout& view) override;
    void onBackKey() override { OnBTN_Exit(); }

    Ref<QvPlivPopupScale> bounce_;
};

}  // namespace zelk
