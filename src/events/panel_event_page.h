#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/window.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {

namespace ui {
class Label;
class ScrollView;
}  // namespace ui

class QvDownLoadTexture;

// A tap on a banner of the list, with the page's number.
using EventGo = std::function<void(int NoticeSeq)>;

// One banner of the list.
class EventPageDataListItem : public Component {
public:
    void Setting(int NoticeSeq, const EventGo& onEventGo);
    void OnBTN_Go();

    int NoticeSeq() const { return NoticeSeq_; }

private:
    void awake() override;

    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    EventGo onEventGo_;
    int NoticeSeq_ = 0;
};

// The banners of the pages, recycled as they scroll.
class TableListView_EventPage {
public:
    void _BuildList(EventGo onEventGo);
    void OnUpdateItem(int index, Node& row);
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }
    const Ref<ui::ScrollView>& UIScrollView_() const { return CUIListView_.m_ItemList; }

    CUIListView CUIListView_;
    std::vector<int> ItemList_;
    EventGo onEventGo_;
};

// The window of the current events: a list of banners, each leading to its page's larger picture, a window of the
// game or a web page; from the picture a shortcut leads to the page's window.
class Panel_EventPage : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_EventPage_", WindowKind::FullScreen};

    Panel_EventPage() : Window("events/panel_event_page") {}

    void Show();
    void OnEventGo(int NoticeSeq);
    void SubDrawPhoto(int NoticeID);
    void OnDownLoad();
    void OnBTN_Close();
    void OnBTN_Panel_Index();
    void Panel_Index(uint8_t PanelIndex);

    int SubNoticeID() const { return SubNoticeID_; }
    const TableListView_EventPage& list() const { return TableListView_EventPage_; }
    bool showsShortcut() const { return Panel_BTN_->activeSelf(); }

private:
    void bind(const ui::Layout& view) override;
    void showList();

    int SubNoticeID_ = 0;
    Ref<ui::Label> Label_Shortcut_;
    Ref<Node> Photo_;
    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    Ref<ui::ScrollView> UIScrollView_;
    Ref<Node> Panel_BTN_;
    Ref<ui::Label> Label_Title_;
    Ref<Node> TitleBand_;
    TableListView_EventPage TableListView_EventPage_;
};

}  // namespace zelk
