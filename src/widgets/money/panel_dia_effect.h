#pragma once

#include <cstdint>

#include "ui/label.h"

namespace zelk {

// Tells for three seconds how many gems a table's mission gave.
class Panel_Dia_Effect : public Component {
public:
    void Show(int64_t Value);
    void Hide();

private:
    void awake() override;

    Ref<ui::Label> Label_;
};

}  // namespace zelk
