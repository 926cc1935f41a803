#include "foundation/foundation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/const_values.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "platform/device.h"
#include "ui/canvas.h"

namespace zelk {
namespace {

void playSoundNamed(std::string_view name) {
    const auto ids = allSoundNumbers();
    const auto id = std::ranges::find(ids, name, [](SOUND_NUMBER each) { return keyOf(each); });
    if (id == ids.end()) {
        log::error("No sound is named {}", name);
        return;
    }
    playSound(*id);
}

}  // namespace

Foundation::Foundation(const AppSettings& settings) {
    ConstValues::Init(settings);
    lendTexts();
    lendSounds();
    ui::canvas().hooks.readClipboard = [] { return platform::device().clipboard(); };
    ui::canvas().hooks.writeClipboard = [](const std::string& text) { platform::device().setClipboard(text); };
    // Reading the settings sets the language, which the very first screen needs.
    SettingInfoManager::Instance();
}

Foundation::~Foundation() {
    engine::world().clear();
    destroySingletons();
    ui::canvas().hooks = {};
}

void Foundation::lendTexts() {
    ui::canvas().hooks.translate = [](std::string_view key) -> std::optional<std::string> {
        if (!StringManager::Instance().has(key)) return std::nullopt;
        return tr(key);
    };
    ui::canvas().hooks.language = [] {
        return std::string(StringManager::Instance().language() == LANGUAGE_TYPE::KOREAN ? "ko" : "en");
    };
    StringManager::Instance().languageChanged.connect(this, [] { ui::canvas().languageChanged(); });
}

void Foundation::lendSounds() {
    SoundManager::Instance().played.connect(this, [this](SOUND_NUMBER) { lastSoundFrame_ = gameClock().frame(); });
    // A button is silent when its handler has just played a sound of its own.
    ui::canvas().hooks.playSound = [this](std::string_view name) {
        if (lastSoundFrame_ != gameClock().frame()) playSoundNamed(name);
    };
}

}  // namespace zelk
