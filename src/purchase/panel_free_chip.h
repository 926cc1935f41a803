#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/core/component.h"
#include "foundation/window.h"

namespace zelk {

class Panel_FreeChip;

// One way to free chips in the list: its icon, title, reward and progress; a tap opens the feature.
class FreeChipListItem : public Component {
public:
    enum class FREE_CHIP_TYPE { INVITE_FRIEND, REFILL, VIDEO, INSTALL, PUSHALARM, TAPJOY, TNK };
    static constexpr int kKinds = 7;

    void bind(Panel_FreeChip& list, const ui::Layout& view);
    void Set(int kind);
    void OnBTN_Open();

    // "{0}h {1}m" from an hour up, "{0}m {1}s" from two minutes, else "less than a minute".
    static std::string waitText(int64_t seconds);

    int32_t Type_ = 0;

private:
    void update() override;

    void DirectVideo();
    // Switches both push alerts on and, when the event has a reward, asks the server for it.
    void PushAlarm();
    void UNITY_ADS_VideoShow();
    void TAPJOY_VideoShow();
    void markDone(bool done);
    bool isDone() const;

    Panel_FreeChip* list_ = nullptr;
    Ref<Node> row_;
    int64_t second_ = -1;
};

// The lobby's list of the ways to free chips. It redraws itself whenever a video is counted.
class Panel_FreeChip : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_FreeChip_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_FreeChip() : Window("purchase/panel_free_chip") {}

    void Show();
    void Hide() override;
    void OnBTN_Exit();
    void Build_List();
    void Refesh();

    std::map<int, Ref<FreeChipListItem>> FreeChipItem_List_;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refesh(); }
    void onClosed() override;
};

}  // namespace zelk
