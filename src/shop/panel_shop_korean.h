#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The shop of the Korean editions.
class Panel_Shop_Korean : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Shop_Korean_", WindowKind::FullScreen};

    void Hide() { Unbuilt("shop"); }
    void OnBTN_Shop_FreeChip() { Unbuilt("shop"); }
    void OnBTN_Shop_RandomBox() { Unbuilt("shop"); }
    void Show(uint8_t /*TapType*/) { Unbuilt("shop"); }
    void ZelkPoint_Refresh() { Unbuilt("shop"); }
    void Refresh() { Unbuilt("shop", Toast::Never); }
    void Refresh_InAppItem() { Unbuilt("shop", Toast::Never); }
    void Refresh_GemPage() { Unbuilt("shop", Toast::Never); }
};

}  // namespace zelk
