#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The mailbox.
class Panel_Mail_V2 : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Mail_V2_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("mailbox"); }
    void DeleteMail(int64_t /*MailSeq*/) { Unbuilt("mailbox"); }
};

}  // namespace zelk
