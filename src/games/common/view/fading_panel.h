#pragma once

#include "ui/layout.h"

namespace zelk {

// A panel that fades in over the table and, when hidden, fades out and goes back to how it was before it was shown.
class FadingPanel : public Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // Nothing happens while it is away or already on its way out.
    void Hide();
    // How it looks before it is shown: clear, with none of a round's figures.
    virtual void Init();

protected:
    // Stops a fade-out, starts afresh from Init() and fades in.
    Routine fadeIn();

private:
    Routine fadeOut();

    RoutineHandle hiding_;
};

}  // namespace zelk
