/*
 * Declares the window for one found player's record: Show opens it, blanks it through Init and
 * fills it, and OnBTN_Close hides it.
 */
#pragma once

#include <string>

#include "foundation/window.h"

namespace zelk {

struct SC_RST_USER_RECORD;
class QvDownLoadTexture;

// The player whom a search has found.
class Panel_Search_Userinfo : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Search_Userinfo_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Search_Userinfo() : Window("profile/panel_search_userinfo") {}

    void Show(const SC_RST_USER_RECORD& pSC_RST_USER_RECORD);
    void Init();
    void OnBTN_Close() { Hide(); }

    // "62.5%", or "-" without a game.
    static std::string winRate(int64_t wins, int64_t losses);

private:
    void bind(const ui::Layout& view) override;

    // Added to the layout's node in bind, which must run before Show.
    Ref<QvDownLoadTexture> UserPic_;
};

}  // namespace zelk
