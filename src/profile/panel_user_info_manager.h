#pragma once

#include "engine/core/component.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

struct FAMILY_REGI_INFO;
struct SC_RST_USER_INFO;
struct SeatOccupant;

// A player's profile.
class Panel_UserInfoManager : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_UserInfoManager_", WindowKind::SubPanel};

    void Show_Lobby(const SC_RST_USER_INFO&) { Unbuilt("profiles", Toast::Always); }
    void RefreshInfo() { Unbuilt("profiles"); }
    void RefreshPhoto(int /*UploadPic*/, const std::string& /*UserID*/, int /*FolderName*/) { Unbuilt("profiles"); }
    // In the view for that game's table.
    void showAtTable(GAME_TYPE, const SC_RST_USER_INFO&, const SeatOccupant&, const FAMILY_REGI_INFO&, bool /*isOwn*/) {
        Unbuilt("profiles", Toast::Always);
    }
    void Hide() {}
};

}  // namespace zelk
