#pragma once

#include "lobby/notices/notice_records.h"

namespace zelk {

// Opens that window of the lobby. Outside the lobby, and for a feature that is switched off, nothing happens.
void openLobbyWindow(PANEL_INDEX window);

}  // namespace zelk
