#pragma once

#include <array>

#include "foundation/window.h"

namespace zelk {

class QvDownLoadTexture;
class GameCount_LotteryTicket;

// The game-count event: its picture, the games counted, and a scratch ticket a prize slot. It opens once the
// picture has come, and closes by itself when it has not within 5 seconds.
class Panel_GameCountEvent : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_GameCountEvent_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr double kPictureWait = 5;

    Panel_GameCountEvent() : Window("events/panel_game_count_event") {}

    void Show();
    void Hide() override;
    void OnBTN_Close();
    void OnBTN_NoticeOpen();
    void OnBTN_NoticeClose();
    void OnDownLoad();
    void OnDownLoadError();

    const std::array<Ref<GameCount_LotteryTicket>, 4>& tickets() const { return GameCount_LotteryTicket_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void onBackKey() override { OnBTN_Close(); }

    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    std::array<Ref<GameCount_LotteryTicket>, 4> GameCount_LotteryTicket_;
    Ref<Node> Root_, Notice_;
    bool bDownLoad_ = false;
    RoutineHandle pictureWait_;
};

}  // namespace zelk
