#pragma once

#include "foundation/window.h"

namespace zelk {

struct SC_FM_RST_TERRITORY_BATTLE_FINISH;

// Announces what the family won in a territory battle, for three seconds.
class Panel_Familly_Effect : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Familly_Effect_", WindowKind::Banner};
    static constexpr double kShownSeconds = 3;

    Panel_Familly_Effect()
        : Window("family/panel_familly_effect", WindowStyle{.dims = false, .backKeyCloses = false}) {}

    void Show(const SC_FM_RST_TERRITORY_BATTLE_FINISH* record);
    void Hide() override;
};

}  // namespace zelk
