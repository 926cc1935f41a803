#pragma once

#include <span>
#include <string>

#include "engine/core/component.h"
#include "net/wire/shared_records.h"
#include "ui/layout.h"

namespace zelk {

// The buddy window's invite tab: what the recruiter and the recruited player receive, and the button that shares the
// link with the own code.
class InviteWindow_NEW : public Component {
public:
    void Show();
    void Hide();
    void BTN_Share();
    bool isShown() const { return node().activeSelf(); }

private:
    void awake() override;

    ui::Layout view_;
};

// One side's rewards under its heading, a line a reward that is not empty.
std::string inviteRewardText(std::string_view heading, std::span<const REWARD_INFO> rewards);

}  // namespace zelk
