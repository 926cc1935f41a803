/*
 * Shows the running event pages as a recycled list of banners and, in the same window, one page's
 * larger picture in place of that list. Show fills the list from the records Manager_ETC holds; a
 * tap carries the page's number from its row through the stored callback to OnEventGo, which
 * chooses the picture, a game window or a web page by link type. SubNoticeID_ tells which view is
 * up: 0 for the list, otherwise the number of the pictured page. The close button and the shortcut
 * both go by it.
 */
#include "events/panel_event_page.h"

#include "events/event_page_links.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/etc/manager_etc.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/qv_download_texture.h"
#include "platform/url.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"

namespace zelk {

void EventPageDataListItem::awake() {
    QvDownLoadTexture_ = node().find("Picture")->getOrAdd<QvDownLoadTexture>();
    ui::Layout(node()).onClick("BTN_Go", this, &EventPageDataListItem::OnBTN_Go);
}

void EventPageDataListItem::Setting(int NoticeSeq, const EventGo& onEventGo) {
    NoticeSeq_ = NoticeSeq;
    onEventGo_ = onEventGo;
    // A recycled row may still hold another page's picture, so that one is dropped before the new
    // address is set and drawn.
    QvDownLoadTexture_->RemovePhoto();
    QvDownLoadTexture_->url = eventBannerUrl(NoticeSeq, /*isLobby=*/false);
    QvDownLoadTexture_->DrawPhoto(false);
}

void EventPageDataListItem::OnBTN_Go() {
    if (onEventGo_) onEventGo_(NoticeSeq_);
}

void TableListView_EventPage::_BuildList(EventGo onEventGo) {
    onEventGo_ = std::move(onEventGo);
    ItemList_.clear();
    // Only the numbers are kept, and a record whose number is 0 or below gets no row.
    for (const EVENT_PAGE_DATA& page : Manager_ETC::Instance().SC_RST_EVENT_PAGE_.entries()) {
        if (page.NoticeSeq_ > 0) ItemList_.push_back(page.NoticeSeq_);
    }
    // Both callbacks capture this object, which has to stay where it is while the list uses them.
    // They are set, and ItemList_ filled, before Init, so the list can ask for its count and rows
    // from then on.
    CUIListView_.OnGetItemCount = [this] { return OnGetItemCount(); };
    CUIListView_.OnUpdateItem = [this](int index, Node& row) { OnUpdateItem(index, row); };
    CUIListView_.Init(false, true, false);
}

void TableListView_EventPage::OnUpdateItem(int index, Node& row) {
    if (index < 0 || index >= OnGetItemCount()) return;
    // The record is looked up afresh by number each time a row is filled; if it is gone by then,
    // the row is left as it was.
    const EVENT_PAGE_DATA* page = findEventPage(ItemList_[static_cast<size_t>(index)]);
    if (page) row.get<EventPageDataListItem>()->Setting(page->NoticeSeq_, onEventGo_);
}

void Panel_EventPage::bind(const ui::Layout& view) {
    Label_Shortcut_ = view.find<ui::Label>("Label_Shortcut_");
    Photo_ = view.find("Photo_");
    UIScrollView_ = view.find<ui::ScrollView>("UIScrollView_");
    QvDownLoadTexture_ = view.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    QvDownLoadTexture_->onDownLoad_ = whileAlive(*this, [this] { OnDownLoad(); });
    Panel_BTN_ = view.find("Panel_BTN_");
    Label_Title_ = view.find<ui::Label>("Label_Title_");
    TitleBand_ = view.find("TitleBand_");

    CUIListView& list = TableListView_EventPage_.CUIListView_;
    list.m_ItemList = view.find<ui::ScrollView>("TableListView_EventPage_");
    list.m_Item = view.find("EventPageDataListItem");
    list.m_ItemPadding = {0, 16};
    // OnUpdateItem expects this component on the rows it is handed, so it is added as a row is
    // made.
    list.onCreateItem = [](Node& row) { row.add<EventPageDataListItem>(); };

    view.onClick("BTN_Exit", this, &Panel_EventPage::OnBTN_Close);
    view.onClick("BTN_Shortcut", this, &Panel_EventPage::OnBTN_Panel_Index);
}

void Panel_EventPage::Show() {
    const auto& pages = Manager_ETC::Instance().SC_RST_EVENT_PAGE_;
    // With no pages the window does not open at all.
    if (pages.Count_ == 0) return;
    open();
    SubNoticeID_ = 0;
    Photo_->setActive(false);
    Panel_BTN_->setActive(false);
    UIScrollView_->node().setActive(false);
    showList();
    // The rows keep this callback, so it is tied to the window's life.
    TableListView_EventPage_._BuildList(whileAlive(*this, [this](int NoticeSeq) { OnEventGo(NoticeSeq); }));
}

void Panel_EventPage::showList() {
    TableListView_EventPage_.UIScrollView_()->node().setActive(true);
    TitleBand_->setActive(true);
    Label_Title_->node().setActive(true);
    Label_Title_->setText(tr(STRING_NUMBER::PERIOD_EVENT_STATE_RUNNING));
}

void Panel_EventPage::OnEventGo(int NoticeSeq) {
    const EVENT_PAGE_DATA* page = findEventPage(NoticeSeq);
    // A page that is gone or has no link is passed over before the click sound, so such a banner
    // stays silent.
    if (!page || page->LinkType_ == EVENT_PAGE_LINK::NONE) return;
    playSound(SOUND_NUMBER::CLICK);
    switch (page->LinkType_) {
        case EVENT_PAGE_LINK::PICTURE: return SubDrawPhoto(page->NoticeSeq_);
        case EVENT_PAGE_LINK::WINDOW: return Panel_Index(page->PanelIndex_);
        case EVENT_PAGE_LINK::WEB_PAGE:
            // Only web addresses are opened: any other scheme would hand the server's text to another program.
            if (platform::isWebUrl(page->Link_Url_))
                InAppBrowserBridge::GetInst()->OpenBrowser(page->Link_Url_, page->Title_);
            return;
        default: return;
    }
}

void Panel_EventPage::SubDrawPhoto(int NoticeID) {
    SubNoticeID_ = NoticeID;
    TableListView_EventPage_.UIScrollView_()->node().setActive(false);
    Photo_->setActive(true);
    UIScrollView_->node().setActive(true);
    // eventPageWindow gives 0 for a page that leads to no window, and the shortcut is hidden then.
    Panel_BTN_->setActive(eventPageWindow(NoticeID) != 0);
    // The page's picture carries its own title: the title band goes, and the picture takes its place.
    Label_Title_->node().setActive(false);
    TitleBand_->setActive(false);
    Label_Shortcut_->setText(tr(STRING_NUMBER::WORD_SHORTCUT));
    QvDownLoadTexture_->RemovePhoto();
    QvDownLoadTexture_->url = eventLargerPictureUrl(NoticeID);
    QvDownLoadTexture_->DrawPhoto(true);
}

void Panel_EventPage::OnDownLoad() {
    UIScrollView_->resetPosition();
}

// Closing takes two steps from a picture: with SubNoticeID_ at 12, the first tap sets it to 0 and
// brings the list back, and the second hides the window.
void Panel_EventPage::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    if (SubNoticeID_ == 0) return Hide();
    SubNoticeID_ = 0;
    Photo_->setActive(false);
    UIScrollView_->node().setActive(false);
    Panel_BTN_->setActive(false);
    showList();
}

void Panel_EventPage::OnBTN_Panel_Index() {
    if (const uint8_t window = eventPageWindow(SubNoticeID_)) {
        playSound(SOUND_NUMBER::CLICK);
        Panel_Index(window);
    }
}

void Panel_EventPage::Panel_Index(uint8_t PanelIndex) {
    if (PanelIndex == 0) return;
    // The popups are cleared before the new window opens; the other way round it could be cleared
    // with them. An index of 0 has returned above, so nothing is closed when there is nowhere to
    // go.
    PopupManager::GetInst()->ClearAllPopup();
    openEventPageWindow(PanelIndex);
}

}  // namespace zelk
