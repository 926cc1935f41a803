#pragma once

#include <deque>
#include <string>

#include "foundation/popup/shared_window.h"
#include "ui/label.h"

namespace zelk {

// Short news that slides in from the top of the screen, one text at a time and in real time.
class Panel_New_Mesage : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_New_Mesage_", WindowKind::Banner};

    // Jumps out of sight and forgets what is queued.
    void Init();
    void Add(std::string msg) { NewMessage_List_.push_back(std::move(msg)); }

private:
    void awake() override;
    void update() override;
    void Show(const std::string& msg);
    void Hide();
    void FinishHide();
    void slideTo(Vec3 position);

    Ref<Node> Root_;
    Ref<ui::Label> Label_Mesage_New_;
    std::deque<std::string> NewMessage_List_;
    // When the present state ends. Nothing shows in the first second of the run.
    double ShowTime_ = 1;
    bool bShow_ = false;
};

}  // namespace zelk
