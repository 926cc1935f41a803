#pragma once

#include "ui/label.h"

namespace zelk {

// A button that opens and closes, above itself, the warning against trading game money.
class Button_Warning : public Component {
public:
    void OnBTN_ClickMe();

private:
    void awake() override;
    void onEnable() override { Panel_Warning_Contents_->setActive(false); }
    void lateUpdate() override;

    Ref<Node> Panel_Warning_Contents_;
    Ref<ui::Label> Label_Warning_Contents_;
    Ref<ui::Widget> Contents_Bg_;
};

}  // namespace zelk
