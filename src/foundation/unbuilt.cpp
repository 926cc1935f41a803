/*
 * Logs a feature on its first call and shows the player a toast when the mode, the canvas and the
 * input allow it. A singleton remembers the logged names and the frame of the last toast.
 */
#include "foundation/unbuilt.h"

#include <set>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/base_singleton.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "ui/canvas.h"

namespace zelk {
namespace {

struct ReportedFeatures : BaseSingleton<ReportedFeatures> {
    std::set<std::string, std::less<>> names;
    int64_t lastToastFrame = -1;
};

}  // namespace

void Unbuilt(std::string_view feature, Toast toast) {
    auto& reported = ReportedFeatures::Instance();
    // Logged ahead of the checks below, so calls that show nothing are recorded too.
    if (reported.names.emplace(feature).second) log::info("Not available yet: {}", feature);
    if (toast == Toast::Never || !ui::canvasExists()) return;
    if (toast == Toast::OnTap && !engine::input().isHandlingRelease()) return;
    // Several features reached in one frame share a single toast.
    if (reported.lastToastFrame == gameClock().frame()) return;
    reported.lastToastFrame = gameClock().frame();
    PopupManager::GetInst()->ShowToast(tr("NOT_AVAILABLE_YET"));
}

}  // namespace zelk
