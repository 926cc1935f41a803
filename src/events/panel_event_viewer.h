#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/window.h"
#include "lobby/etc/etc_records.h"

namespace zelk {

namespace ui {
class CenterOnChild;
class Label;
class Picture;
class ScrollView;
}  // namespace ui

class Panel_EventViewer;
class QvDownLoadTexture;
class RollingTouch;

// The side of a lobby banner's picture never exceeds these; a smaller picture keeps its size.
inline constexpr Vec2 kRollingBannerBox{380, 540};
Vec2 fitRollingBanner(Vec2 pictureSize);

// One banner of the rolling viewer: its page's lobby picture, shown or faded out.
class Event_RollingData : public Component {
public:
    void SetEvent(const EVENT_PAGE_DATA& page);
    void DownLoadImage();
    // A fade that nobody asked for, such as the automatic roll's, steps only so many times a second in the window.
    void Show(float showtime, float stepsASecond = 0);
    void Hide(float fTime, float stepsASecond = 0);
    void OnClickMe();
    void OnDragStart();
    void OnDrag(Vec2 delta);
    void OnDragEnd();

    // Whether this drag is the banner's, or the carousel's round it.
    bool takesDrags() const;
    bool hasPicture() const;
    int NoticeSeq() const { return EVENT_PAGE_DATA_.NoticeSeq_; }

    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    EVENT_PAGE_DATA EVENT_PAGE_DATA_;
    // The carousel that holds the viewer, and its card that holds it; empty for a viewer on its own.
    Ref<ui::CenterOnChild> UICenterOnChild_;
    Ref<Node> Card_;
    Ref<ui::Picture> UITexture_;
    Ref<Panel_EventViewer> Viewer_;
    bool IsDragged = false;
    Vec2 RemDrag{0};

private:
    void awake() override;
    void update() override;
    bool inFront() const;

    Ref<RollingTouch> Touch_;
};

// The larger picture of a banner's page, over the lobby, with a shortcut to the page's window.
class EventViewerSubPanel : public Window {
public:
    static constexpr WindowTraits kWindow{"EventViewerSubPanel_", WindowKind::FullScreen, WindowHome::Scene};

    EventViewerSubPanel() : Window("events/event_viewer_sub_panel") {}

    void Show() { open(); }
    const ui::Layout& layout() const { return view(); }

private:
    void bind(const ui::Layout& view) override;
};

// The rolling banners of the event pages on the lobby's event card: one at a time, the next every 8 seconds, stepped
// by the arrows or a swipe; a tap on a banner with a picture opens the picture.
class Panel_EventViewer : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_EventViewer_", WindowKind::Hall, WindowHome::Scene};
    static constexpr double kRollSeconds = 8;
    static constexpr double kCheckSeconds = 0.2;
    static constexpr float kFadeOut = 1.0f;
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kDragFadeOut = 0.01f;

    void Init();
    void Hide();
    void ShowNext(int beforeindex, int nextindex);
    void ShowNextByDrag(bool isLeft);
    void SubDrawPhoto(int NoticeID);
    void OnDownLoad();
    void OnBTN_Close_SubPanel();
    void OnBTN_Panel_Index();
    void Panel_Index(uint8_t PanelIndex);
    void OnBTN_Left();
    void OnBTN_Right();

    // Hosted on a carousel: a tap on a banner of a card out of the middle turns the carousel to it.
    void setCarousel(Ref<ui::CenterOnChild> carousel, Ref<Node> card, std::function<void()> turnTo);
    void turnCarousel();

    int curindex() const { return curindex_; }
    // When the banner last changed, on the real-time clock.
    double changedAt() const { return fChangedTime_; }
    int SubNoticeID() const { return SubNoticeID_; }
    const std::vector<Ref<Event_RollingData>>& RollingList() const { return RollingList_; }

private:
    void awake() override;
    Routine SetRollingData();
    Routine Rolling();
    int wrapped(int index) const;
    Event_RollingData* banner(int index) const;
    void change(int before, int next, float fadeOut, float stepsASecond = 0);
    void showLoading();
    EventViewerSubPanel& subPanel();

    Ref<Node> RollingDataOrigiin_;
    Ref<Node> RollingRoot_;
    std::vector<Ref<Event_RollingData>> RollingList_;
    Ref<Node> SubPanel_;
    Ref<ui::ScrollView> UIScrollView_;
    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    Ref<Node> Panel_BTN_;
    Ref<ui::Label> LB_Shortcut_;
    int SubNoticeID_ = 0;
    Ref<ui::Label> LB_ForTestIndex_;
    Ref<Node> Arrow_Left, Arrow_Right;
    Ref<ui::Label> Label_Event_Loading;
    int curindex_ = -1;
    bool IsLoaded_ = false;
    double fChangedTime_ = 0;
    Ref<ui::CenterOnChild> carousel_;
    Ref<Node> card_;
    std::function<void()> turnToCard_;
};

}  // namespace zelk
