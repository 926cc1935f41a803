/*
 * Runs the first scene as a single routine, in which the edition check, the age marks and the
 * loading of the next scene each wait for the one before.
 */
#include "foundation/boot/intro_loading.h"

#include "engine/core/scenes.h"
#include "foundation/const_values.h"
#include "foundation/enums/scene_index.h"
#include "foundation/user_info_manager.h"
#include "net/web/www_manager.h"

namespace zelk {
namespace {

constexpr double kAgeMarkSeconds = 2;

}  // namespace

void IntroLoading::awake() {
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::INTRO;
    view_ = ui::Layout::load(node(), "foundation/intro_loading");
}

void IntroLoading::start() {
    startRoutine(EM_Start());
}

Routine IntroLoading::EM_Start() {
    co_await WWWManager::Instance().EM_CheckClinetTypeByIP();
    // The check above has to finish first, because the edition it settles decides which marks are
    // shown.
    view_.show(ConstValues::IsKoreanEdition() ? "Marks_Korean" : "Marks_World");
    co_await seconds(kAgeMarkSeconds);
    scenes().load("Intro");
}

}  // namespace zelk
