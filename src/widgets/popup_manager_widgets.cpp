#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"

namespace zelk {

void PopupManager::ShowEffect_LevelUp(int) {
    Unbuilt("level-up effect");
}

void PopupManager::DiaEffect(bool, int64_t) {
    Unbuilt("gem effect");
}

}  // namespace zelk
