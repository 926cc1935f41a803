/*
 * Rolls the event pages' banners in the lobby one at a time and opens a page's larger picture in a
 * shared window above it. Init starts SetRollingData, which clones a banner for each page record
 * and then starts Rolling, the endless loop that steps them by time. The arrows, swipes and the
 * loop all end in change, the one place that moves curindex_ and restarts the wait. Touches reach
 * a banner through its RollingTouch, and the banner passes them on to the viewer. On a carousel, a
 * banner acts on them only while its card is in the middle.
 */
#include "events/panel_event_viewer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/shell/display.h"
#include "events/event_page_links.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/etc/manager_etc.h"
#include "net/web/qv_download_texture.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/scroll_view.h"
#include "ui/text/format.h"
#include "ui/touchable.h"

namespace zelk {

namespace {

// The sideways movement has to be more than this to step a banner; exactly 4 either way does
// nothing.
constexpr float kSwipe = 4;
constexpr std::string_view kLoading = "Loading";

}  // namespace

// The banner's touch box: taps and swipes go to its banner.
class RollingTouch : public ui::Touchable {
public:
    // Set in the banner's awake; the handlers test it, since a touch may come when there is no
    // banner behind it.
    Ref<Event_RollingData> banner;

private:
    void onClick() override {
        if (banner) banner->OnClickMe();
    }
    void onDragStart() override {
        if (banner) banner->OnDragStart();
    }
    void onDrag(Vec2 delta) override {
        if (banner) banner->OnDrag(delta);
    }
    void onDragEnd() override {
        if (banner) banner->OnDragEnd();
    }
    bool takesDrag(Vec2) const override { return banner && banner->takesDrags(); }
};

// Scales by the side that overshoots its limit most, so the proportions hold: 760 by 540 gives
// ratios 2 and 1 and becomes 380 by 270. A picture within both limits is returned unchanged, never
// enlarged.
Vec2 fitRollingBanner(Vec2 pictureSize) {
    const float w = pictureSize.x / kRollingBannerBox.x;
    const float h = pictureSize.y / kRollingBannerBox.y;
    if (w <= 1 && h <= 1) return pictureSize;
    return pictureSize / std::max(w, h);
}

void Event_RollingData::awake() {
    UITexture_ = node().find("UITexture_")->get<ui::Picture>();
    QvDownLoadTexture_ = UITexture_->node().getOrAdd<QvDownLoadTexture>();
    Touch_ = node().find("Touch")->getOrAdd<RollingTouch>();
    Touch_->banner = this;
    // The banners take turns: each comes again after the others, and waits hidden meanwhile. Its picture is readied
    // as it arrives and kept while hidden, so that a fade begins without reading and uploading it on its first step,
    // as every roll did with three banners, the one due next let go of as the one shown went.
    QvDownLoadTexture_->onDownLoad_ = whileAlive(*this, [this] {
        if (engine::displayExists()) engine::display().holdReady(QvDownLoadTexture_->texture());
    });
}

void Event_RollingData::SetEvent(const EVENT_PAGE_DATA& page) {
    EVENT_PAGE_DATA_ = page;
}

// SetEvent has to come first, as the address is made from the stored page's number.
void Event_RollingData::DownLoadImage() {
    QvDownLoadTexture_->RemovePhoto();
    QvDownLoadTexture_->url = eventBannerUrl(EVENT_PAGE_DATA_.NoticeSeq_, /*isLobby=*/true);
    QvDownLoadTexture_->DrawPhoto(true);
}

bool Event_RollingData::hasPicture() const {
    return static_cast<bool>(QvDownLoadTexture_->texture());
}

void Event_RollingData::update() {
    // Until the picture has arrived the size from the layout stands; from then on it is set at
    // each update.
    if (const Texture& picture = QvDownLoadTexture_->texture()) UITexture_->setSize(fitRollingBanner(picture.size()));
}

void Event_RollingData::Show(float showtime, float stepsASecond) {
    engine::tweenAlpha(node(), 1, showtime).ambientRate = stepsASecond;
    Touch_->setEnabled(true);
}

void Event_RollingData::Hide(float fTime, float stepsASecond) {
    engine::tweenAlpha(node(), 0, fTime).ambientRate = stepsASecond;
    // Touches stop as the fade begins, not when it ends: a faded banner is still an active node
    // and could otherwise take the taps meant for the one shown.
    Touch_->setEnabled(false);
}

bool Event_RollingData::inFront() const {
    // A viewer on its own has no carousel and always counts as in front.
    return !UICenterOnChild_ || UICenterOnChild_->centered() == Card_;
}

// On a carousel the drags of a card out of the middle turn the carousel; those of the middle card step the banners.
bool Event_RollingData::takesDrags() const {
    return inFront();
}

void Event_RollingData::OnClickMe() {
    if (!inFront()) {
        if (Viewer_) Viewer_->turnCarousel();
        return;
    }
    // Only pages that link to a picture react here; a tap on one that links to a window or a web
    // page does nothing.
    if (EVENT_PAGE_DATA_.LinkType_ == EVENT_PAGE_LINK::PICTURE && Viewer_) Viewer_->SubDrawPhoto(NoticeSeq());
}

void Event_RollingData::OnDragStart() {
    IsDragged = false;
    RemDrag = Vec2(0);
}

void Event_RollingData::OnDragEnd() {
    IsDragged = false;
    RemDrag = Vec2(0);
}

void Event_RollingData::OnDrag(Vec2 delta) {
    // IsDragged is set by the first movement that gets past this line and cleared when the drag
    // starts or ends, so one drag steps at most one banner.
    if (!inFront() || IsDragged || !Viewer_) return;
    RemDrag += delta;
    if (RemDrag.x < -kSwipe) {
        Viewer_->ShowNextByDrag(true);
    } else if (RemDrag.x > kSwipe) {
        Viewer_->ShowNextByDrag(false);
    }
    IsDragged = true;
}

// The buttons look the viewer up when tapped instead of keeping hold of it, since this window is
// shared; with no viewer open they do nothing.
void EventViewerSubPanel::bind(const ui::Layout& view) {
    view.onClick("BTN_CloseSubPanel", this, [] {
        if (const auto viewer = ifOpen<Panel_EventViewer>()) viewer->OnBTN_Close_SubPanel();
    });
    view.onClick("BTN_Shortcut", this, [] {
        if (const auto viewer = ifOpen<Panel_EventViewer>()) viewer->OnBTN_Panel_Index();
    });
}

void Panel_EventViewer::awake() {
    const ui::Layout view = ui::Layout::load(node(), "events/panel_event_viewer");
    RollingDataOrigiin_ = view.find("RollingDataOrigiin_");
    // This node is only the pattern for the banners: it stays hidden, and its clones are made
    // active one by one.
    RollingDataOrigiin_->setActive(false);
    RollingRoot_ = view.find("RollingRoot_");
    LB_ForTestIndex_ = view.find<ui::Label>("LB_ForTestIndex_");
    Label_Event_Loading = view.find<ui::Label>("Label_Event_Loading");
    Arrow_Left = view.find("Arrow_Left");
    Arrow_Right = view.find("Arrow_Right");
    view.onClick("Arrow_Left", this, &Panel_EventViewer::OnBTN_Left);
    view.onClick("Arrow_Right", this, &Panel_EventViewer::OnBTN_Right);
}

// Call this before the banners are made: SetRollingData copies the carousel and the card into each
// banner, and those already made would go on acting as if there were no carousel. The turning
// function is read at the tap, so it may be set later.
void Panel_EventViewer::setCarousel(Ref<ui::CenterOnChild> carousel, Ref<Node> card, std::function<void()> turnTo) {
    carousel_ = std::move(carousel);
    card_ = std::move(card);
    turnToCard_ = std::move(turnTo);
}

void Panel_EventViewer::turnCarousel() {
    if (turnToCard_) turnToCard_();
}

EventViewerSubPanel& Panel_EventViewer::subPanel() {
    EventViewerSubPanel& panel = sharedWindow<EventViewerSubPanel>();
    // The shared window's parts are looked up on first use, not in awake, so the window is not
    // needed until a picture is opened.
    if (!SubPanel_) {
        const ui::Layout& view = panel.layout();
        SubPanel_ = panel.node();
        UIScrollView_ = view.find<ui::ScrollView>("UIScrollView_");
        QvDownLoadTexture_ = view.node("QvDownLoadTexture_").getOrAdd<QvDownLoadTexture>();
        QvDownLoadTexture_->onDownLoad_ = whileAlive(*this, [this] { OnDownLoad(); });
        Panel_BTN_ = view.find("Panel_BTN_");
        LB_Shortcut_ = view.find<ui::Label>("LB_Shortcut_");
    }
    return panel;
}

void Panel_EventViewer::Init() {
    // A second call returns here, so neither the banners nor the rolling loop is ever started
    // twice.
    if (IsLoaded_) return;
    node().setActive(true);
    startRoutine(SetRollingData());
    IsLoaded_ = true;
    Label_Event_Loading->setText(std::string(kLoading));
}

void Panel_EventViewer::Hide() {
    node().setActive(false);
}

Routine Panel_EventViewer::SetRollingData() {
    co_await nextFrame();
    const auto& list = Manager_ETC::Instance().SC_RST_EVENT_PAGE_;
    int index = 0;
    for (const EVENT_PAGE_DATA& page : list.entries()) {
        Node& copy = RollingDataOrigiin_->clone(*RollingRoot_);
        copy.setName(ui::format("EventData_{0:D2}", index++));
        copy.setActive(true);
        Event_RollingData& banner = copy.add<Event_RollingData>();
        banner.Viewer_ = this;
        banner.UICenterOnChild_ = carousel_;
        banner.Card_ = card_;
        banner.SetEvent(page);
        banner.DownLoadImage();
        // A zero-length fade: the banners begin unseen and untouchable until change shows one.
        banner.Hide(0);
        RollingList_.emplace_back(&banner);
    }
    co_await nextFrame();
    // Rolling starts only once the list is full, as its first pass already picks a banner.
    startRoutine(Rolling());
}

Routine Panel_EventViewer::Rolling() {
    for (;;) {
        // Due at once the first time.
        if (curindex_ < 0 || engine::gameClock().realNow() - fChangedTime_ > kRollSeconds) {
            // The first roll is treated as a step away from banner 0: of three banners it shows 1,
            // and with a single one the step wraps back to 0.
            const int before = curindex_ < 0 ? 0 : curindex_;
            int next = curindex_ < 0 ? 1 : curindex_ + 1;
            if (next >= static_cast<int>(RollingList_.size())) next = 0;
            // The roll is decoration: its fades step with the lobby's other slow effects, on frames drawn anyway.
            change(before, next, kFadeOut, engine::kAmbientHertz);
            showLoading();
        }
        // Checking this often lets the loading text go soon after a picture arrives between rolls.
        // A roll can therefore come about 0.2 seconds after its 8 are over.
        co_await seconds(kCheckSeconds);
        showLoading();
    }
}

void Panel_EventViewer::showLoading() {
    const Event_RollingData* shown = banner(curindex_);
    Label_Event_Loading->setText(shown && shown->hasPicture() ? std::string() : std::string(kLoading));
}

// The remainder of a negative number is negative in C++, hence the added count: with three banners
// -1 gives -1, then 2, while 3 gives 0. An empty list gives -1.
int Panel_EventViewer::wrapped(int index) const {
    const int count = static_cast<int>(RollingList_.size());
    if (count == 0) return -1;
    return ((index % count) + count) % count;
}

// Does not wrap; an index outside the list, such as the -1 before the first roll, gives null.
Event_RollingData* Panel_EventViewer::banner(int index) const {
    if (index < 0 || index >= static_cast<int>(RollingList_.size())) return nullptr;
    return RollingList_[static_cast<size_t>(index)].get();
}

void Panel_EventViewer::ShowNext(int beforeindex, int nextindex) {
    change(beforeindex, nextindex, kFadeOut);
}

void Panel_EventViewer::ShowNextByDrag(bool isLeft) {
    change(curindex_, isLeft ? curindex_ - 1 : curindex_ + 1, kDragFadeOut);
}

// Past either end the steps wrap round.
void Panel_EventViewer::change(int before, int next, float fadeOut, float stepsASecond) {
    const int shown = wrapped(next);
    // With no banners nothing changes: curindex_ stays at -1, and the loop tries again at its next
    // check.
    if (shown < 0) return;
    // With a single banner the leaving and the coming one are the same, so Show has to follow Hide
    // for the touch box to end up enabled.
    if (Event_RollingData* leaving = banner(before)) leaving->Hide(fadeOut, stepsASecond);
    LB_ForTestIndex_->setText(fmt::format("{}", shown));
    if (Event_RollingData* coming = banner(shown)) coming->Show(kFadeIn, stepsASecond);
    curindex_ = shown;
    // Steps made by hand restart the wait too, so the banner they bring gets its full 8 seconds.
    fChangedTime_ = engine::gameClock().realNow();
}

// Before the first banner there is none to step from: the step shows the first banner.
void Panel_EventViewer::OnBTN_Left() {
    if (curindex_ < 0) return ShowNext(-1, 0);
    ShowNext(curindex_, curindex_ - 1);
}

void Panel_EventViewer::OnBTN_Right() {
    if (curindex_ < 0) return ShowNext(-1, 0);
    ShowNext(curindex_, curindex_ + 1);
}

void Panel_EventViewer::SubDrawPhoto(int NoticeID) {
    // This has to come first: it fills the references to the label, scroll view, button and
    // picture used below.
    EventViewerSubPanel& panel = subPanel();
    LB_Shortcut_->setText(tr(STRING_NUMBER::WORD_SHORTCUT));
    // Kept for the shortcut button, which finds the page's window by it.
    SubNoticeID_ = NoticeID;
    panel.Show();
    UIScrollView_->node().setActive(true);
    Panel_BTN_->setActive(eventPageWindow(NoticeID) != 0);
    QvDownLoadTexture_->RemovePhoto();
    QvDownLoadTexture_->url = eventLargerPictureUrl(NoticeID);
    QvDownLoadTexture_->DrawPhoto(true);
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("게임리스트_이벤트");
}

void Panel_EventViewer::OnDownLoad() {
    UIScrollView_->resetPosition();
}

void Panel_EventViewer::OnBTN_Close_SubPanel() {
    if (const auto panel = ifOpen<EventViewerSubPanel>()) panel->Hide();
}

void Panel_EventViewer::OnBTN_Panel_Index() {
    if (const uint8_t window = eventPageWindow(SubNoticeID_)) {
        playSound(SOUND_NUMBER::CLICK);
        Panel_Index(window);
    }
}

void Panel_EventViewer::Panel_Index(uint8_t PanelIndex) {
    if (PanelIndex == 0) return;
    // The picture's window is closed before the page's window opens, so it does not stay up over
    // it.
    OnBTN_Close_SubPanel();
    openEventPageWindow(PanelIndex);
}

}  // namespace zelk
