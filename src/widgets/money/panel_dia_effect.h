#pragma once

#include <cstdint>

#include "foundation/popup/shared_window.h"
#include "ui/label.h"

namespace zelk {

// Tells for three seconds how many gems a table's mission gave.
class Panel_Dia_Effect : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Dia_Effect_", WindowKind::Effect};

    void Show(int64_t Value);
    void Hide();

private:
    void awake() override;

    Ref<ui::Label> Label_;
};

}  // namespace zelk
