#pragma once

#include "engine/core/node.h"
#include "ui/layout.h"

namespace zelk {

// Shown while the server plays for the own player; its button asks for the hand back. It stays up until the server's
// auto-play status for the own seat takes it away.
class Panel_AutoPlayStop_GS : public Component {
public:
    void Show();
    void Hide();
    void OnBTN_AutoPlayStop();
    bool isShow() const { return node().activeSelf(); }

private:
    void awake() override;

    ui::Layout view_;
};

}  // namespace zelk
