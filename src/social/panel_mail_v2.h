#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "foundation/window.h"
#include "social/protocol/mail_requests.h"
#include "ui/layout.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {

// The icons of a mailbox row, in the order of the row's art.
enum class _ITEM_TYPE : uint8_t {
    CHIP,
    GEM,
    COUPON,
    GIFT,
    BANK,
    ZELKPOINT,
    CHIP_2,
    NAME_CHANGE,
    RANDOM_POCKET,
    MEMBERSHIP_1,
    MEMBERSHIP_2,
    MEMBERSHIP_3,
    MEMBERSHIP_4,
    CHANGE_GOOD,
    CHANCE_ITEM,
    CARD,
    THANKS_COUPON,
    LADDER_COUNT,
    THANKS_COUPON_USE_COUNT,
    GOLDEN_HAMMER,
    LOTTERY,
    LUCKY_TICKET,
    INAPP_BONUS_COUPON,
    KEY,
    ONDRA_CARD,
    COUNT,
};

// How a mail looks in its row: the icon, the type's text and the amount's, each empty when it shows none.
struct MailRowLook {
    enum class _BG_TYPE : uint8_t { NOTICE, WHITE };

    _BG_TYPE background = _BG_TYPE::NOTICE;
    bool hasIcon = false;
    _ITEM_TYPE icon = _ITEM_TYPE::GIFT;
    // The art of the icon, "feature/name".
    std::string iconSprite;
    std::string typeText;
    std::string valueText;
    bool newMark = false;
};
MailRowLook lookOfMail(const MAIL_DATA& mail);

// Of the text mails and presents, those that collecting everything takes; the others stay for one by one.
bool isCollectedByAll(const MAIL_DATA& mail);
std::vector<MAIL_DATA> mailsCollectedByAll(const std::vector<MAIL_DATA>& tab);

// One row of the mailbox.
class MailListItem_V2 : public Component {
public:
    void Setting(const MAIL_DATA& mail);
    void Refresh();
    void OnClickMe();
    // 0 while the row shows no mail.
    int64_t Seq_() const { return shown_ ? MAIL_DATA_.Seq_ : 0; }

    std::function<void(const MAIL_DATA&)> OnCallBackOnClick_;
    MAIL_DATA MAIL_DATA_;

private:
    void awake() override;

    ui::Layout view_;
    bool shown_ = false;
};

// The rows of the selected tab, by sequence, in the order of the manager's list.
class MailListView {
public:
    void _BuildList();
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }
    void OnUpdateItem(int index, Node& row);
    void Refresh() { CUIListView_.Refresh(); }
    void Reset() { CUIListView_.Reset(); }

    CUIListView CUIListView_;
    std::vector<int64_t> ItemList_;
    std::function<void(const MAIL_DATA&)> OnCallBackOnClick_;
};

// What one run of collecting everything took, mail by mail.
class Panel_AllDelete_Detail : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_AllDelete_Detail_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_AllDelete_Detail() : Window("social/panel_all_delete_detail") {}

    void Init() { List_MAIL_DATA_AllDelte.clear(); }
    void Add(const MAIL_DATA& mail) { List_MAIL_DATA_AllDelte.push_back(mail); }
    void Show() { open(); }
    void Refresh();
    void OnBTN_Exit();

    std::vector<MAIL_DATA> List_MAIL_DATA_AllDelte;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh(); }
};

// The mailbox: text mails, presents and messages from players, each tab with its count, collecting everything of a
// tab in one run, and the way to the support team.
class Panel_Mail_V2 : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Mail_V2_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr int TAP_MAIL_MAIL = 0;
    static constexpr int TAP_MAIL_ETC = 1;
    static constexpr int TAP_MAIL_USER = 2;
    // The tab that the mailbox opens on: the last one used in this run.
    static inline int TapMail = TAP_MAIL_ETC;

    Panel_Mail_V2() : Window("social/panel_mail_v2") {}

    void Show();
    void Refresh();
    void OnBTN_Tap_Mail() { selectTab(TAP_MAIL_MAIL); }
    void OnBTN_Tap_ETC() { selectTab(TAP_MAIL_ETC); }
    void OnBTN_Tap_USER() { selectTab(TAP_MAIL_USER); }
    void OnBTN_Exit();
    void Show_MailDetail(const MAIL_DATA& mail);
    // After a mail was removed: the whole tab is built again.
    void DeleteMail(int64_t MailSeq);
    void OnBTN_ShowMemo();
    void OnBTN_AllDeleteMail();
    void CB_DeleteMailAll_USER();
    bool isCollecting() const { return collecting_; }

    MailListView MailListView_;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void onClosed() override;
    void selectTab(int tab);
    void EN_Refresh();
    void drawTabs();
    Routine EM__AllDeleteMail(std::vector<MAIL_DATA> list);
    Routine EM_AllDeleteMail_USER();
    // What a run leaves set, however it ends.
    void endCollecting();

    RoutineHandle collect_;
    RoutineHandle refresh_;
    // From the start of a run to its end, however it ends.
    bool collecting_ = false;
};

}  // namespace zelk
