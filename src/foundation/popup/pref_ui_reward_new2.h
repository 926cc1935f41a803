#pragma once
#include "foundation/enums/declarations.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

class PanelOffsetByObj;

// The gained amount that slides in beside the large icon while money flies to the top bar. The sweep that
// sends the money off wipes it away.
class Pref_UIReward_New2 : public Component {
public:
    void ShowStart(REWARD_TYPE rtype, int64_t Value);
    // Activates its node, so run it on another component.
    Routine StartLabelAnim();
    void Init();

private:
    void awake() override;

    Ref<Node> EffectPos_;
    Ref<PanelOffsetByObj> wipe_;
    Ref<Node> Value_;
    Ref<ui::Label> Label_Value_;
};

}  // namespace zelk
