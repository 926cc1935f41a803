#pragma once

#include "foundation/popup/popup_data.h"
#include "foundation/window.h"

namespace zelk {

// Shows how a table's shoe has gone so far, and offers to play there. The board is empty until the server answers.
class TableStartPanel : public Window {
public:
    // `callbak` enters the table. An open panel keeps the one it has.
    void Show(PopupCallBack callbak);

protected:
    using Window::Window;

    void bind(const ui::Layout& view) override;
    virtual void onOpened() {}

private:
    void OnBTN_YES();

    PopupCallBack callback_ok_;
};

}  // namespace zelk
