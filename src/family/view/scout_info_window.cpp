/*
 * Lists the scouting offers held by ScoutManager, opens a detail popup for one of them and sends
 * the player's answer. A row keeps a copy of its offer and hands it to the window on a tap; the
 * window remembers it, requests the family's details and fills the popup when they arrive as an
 * event. Show connects the window to the family and scout signals and Hide disconnects it, so
 * replies reach it just between the two. A member list event closes the window and opens the
 * family panel.
 */
#include "family/scout_info_window.h"

#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "family/scout_manager.h"
#include "family/view/family_view_support.h"
#include "foundation/const_functions.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using namespace family_view;

constexpr std::string_view kRowTemplate = "pref_ScoutInfoItem";

}  // namespace

// A row.

void ScoutInfoItem::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Info", this, &ScoutInfoItem::OnBTN_Info);
}

// Stores the offer without drawing it; RefreshData has to follow before the labels change.
void ScoutInfoItem::Set(const SCOUT_REQ_DATA& data) {
    SCOUT_REQ_DATA_ = data;
}

void ScoutInfoItem::RefreshData() {
    const SCOUT_REQ_DATA& data = SCOUT_REQ_DATA_;
    view_.setText("Label_FamilyName_", data.FamilyName_);
    view_.setText("Label_UserName_", data.UserName_);
    const int32_t passed = data.PassedSec_;
    // Hours are not wrapped at a day. 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5
    // seconds, shown as (01:02:05), while 90000 seconds give (25:00:00).
    view_.setText("Label_Time_", ui::format("({0:00}:{1:00}:{2:00})", passed / 3600, passed % 3600 / 60, passed % 60));
    drawMark(view_.node("FamilyPic_"), &view_.node("Sprite_Pic_"), data.FamilyID_, data.UploadMark_ == 1);
}

void ScoutInfoItem::OnBTN_Info() {
    playSound(SOUND_NUMBER::CLICK);
    // The row holds no pointer to its window: it climbs from parent to parent and uses the first
    // ScoutInfoWindow it meets. Under no such window, the tap makes its sound and does nothing
    // else.
    for (Node* parent = node().parent(); parent; parent = parent->parent()) {
        if (const auto window = parent->get<ScoutInfoWindow>()) {
            window->Show_Popup_FamilyDetail(SCOUT_REQ_DATA_);
            return;
        }
    }
}

// The window.

void ScoutInfoWindow::awake() {
    view_ = ui::Layout::load(node(), "family/scout_info");
    grid_ = view_.node("UIGrid_ScoutInfoItem");
    view_.onClick("BTN_FamilyJoin_Accept", this, &ScoutInfoWindow::OnBTN_FamilyJoin_Accept);
    view_.onClick("BTN_FamilyJoin_Refuse", this, &ScoutInfoWindow::OnBTN_FamilyJoin_Refuse);
    view_.onClick("BTN_Popup_Close", this, &ScoutInfoWindow::Hide_Popup_FamilyDetail);
}

void ScoutInfoWindow::Show() {
    // Activation has to come before Rebuild_ScoutInfo below, which returns at once while the node
    // is inactive.
    node().setActive(true);
    Hide_Popup_FamilyDetail();
    auto& manager = family();
    // Dropping the old connections first keeps Show repeatable: a second call without a Hide
    // between them could otherwise make each event run its handler twice.
    manager.onFamilyDataEvent_.disconnect(*this);
    manager.onMeberListEvent_.disconnect(*this);
    manager.onFamilyDataEvent_.connect(this, &ScoutInfoWindow::Recv_FamilyDetail);
    manager.onMeberListEvent_.connect(this, &ScoutInfoWindow::OnMeberListEvent);
    auto& scouts = ScoutManager::Instance();
    scouts.changed.disconnect(*this);
    scouts.choiceAnswered.disconnect(*this);
    scouts.changed.connect(this, &ScoutInfoWindow::Rebuild_ScoutInfo);
    scouts.choiceAnswered.connect(this, &ScoutInfoWindow::Recv_ScoutAcceptRefuseResult);
    // Newer offers first: the rows are named by their sequence, which grows with each offer.
    grid_->getInChildren<ui::Grid>()->order = [](const Node& a, const Node& b) { return a.name() > b.name(); };
    Rebuild_ScoutInfo();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("친구_스카우트");
}

// This also runs from inside onMeberListEvent_, by way of OnMeberListEvent, so it disconnects the
// window from a signal that is just being raised.
void ScoutInfoWindow::Hide() {
    family().onFamilyDataEvent_.disconnect(*this);
    family().onMeberListEvent_.disconnect(*this);
    ScoutManager::Instance().changed.disconnect(*this);
    ScoutManager::Instance().choiceAnswered.disconnect(*this);
    node().setActive(false);
}

void ScoutInfoWindow::Rebuild_ScoutInfo() {
    // Skipped while the node or one of its parents is inactive; the next Show builds the rows anew
    // from the whole list.
    if (!node().activeInHierarchy()) return;
    // The old rows go before the test for an empty list, so that the last offer's row does not
    // stay beside the "Empty_" notice.
    grid_->destroyChildren();
    const auto& offers = ScoutManager::Instance().ScoutInfoList_;
    view_.show("Empty_", offers.empty());
    if (offers.empty()) return;
    for (const auto& [key, offer] : offers) {
        const ui::Layout row = view_.instantiate(kRowTemplate, *grid_);
        // The grid compares names as text, so the number is padded to ten digits: 0000000012 sorts
        // above 0000000007, where a plain "7" would sort above "12".
        row.root().setName(ui::format("{0:D10}", offer.ReqSeq_));
        const Ref<ScoutInfoItem> item = row.root().add<ScoutInfoItem>();
        item->Set(offer);
        item->RefreshData();
    }
    startRoutine(CoReposition());
}

// The grid places the rows one frame after they were made, and the scroll view goes back to its
// start a frame later. The order matters: the scroll position is to be reset over rows that
// already stand in their places.
Routine ScoutInfoWindow::CoReposition() {
    co_await nextFrame();
    grid_->getInChildren<ui::Grid>()->reposition();
    co_await nextFrame();
    view_.find<ui::ScrollView>("UIScrollView_ScoutInfo_")->resetPosition();
}

// Keeps the offer for the two answer buttons and opens the popup at once, with the family's name
// as the one detail known so far. The other labels are blanked so that the figures of a family
// viewed before do not show until Recv_FamilyDetail fills them.
void ScoutInfoWindow::Show_Popup_FamilyDetail(const SCOUT_REQ_DATA& data) {
    Selected_ScoutReqData = data;
    SendFunctions::FM_Send_Family_Info(data.FamilyID_);
    for (const char* label :
         {"Label_Detail_FamilyName_", "Label_Detail_Rank_", "Label_Detail_Buget_", "Label_Detail_ZelkName_",
          "Label_Detail_Date_", "Label_Detail_MemberCount_", "Label_Detail_AboutFamily_"}) {
        view_.setText(label, "");
    }
    view_.setText("Label_Detail_FamilyName_", data.FamilyName_);
    view_.show("Popup_FamilyDetail");
}

void ScoutInfoWindow::Hide_Popup_FamilyDetail() {
    view_.hide("Popup_FamilyDetail");
}

// Fills the popup but does not open it, which Show_Popup_FamilyDetail did when it sent the
// request. The captions, those of the two answer buttons among them, are also set here and so get
// their texts with the reply.
void ScoutInfoWindow::Recv_FamilyDetail(const FAMILY_DATA& data) {
    struct Caption {
        const char* label;
        const char* key;
    };
    static constexpr Caption kCaptions[] = {{"Const_Label_Detail_Buget_", "WORD_BUDGET"},
                                            {"Const_Label_Detail_ZelkName_", "WORD_ZELK"},
                                            {"Const_Label_Detail_Date_", "WORD_FOUNDING_DAY"},
                                            {"Const_Label_Detail_MemberCount_", "WORD_MEMBER_COUNT"},
                                            {"Const_Label_Detail_AboutFamily_", "WORD_FAMILY_HELLO_MESSAGE"},
                                            {"Const_Label_FamilyJoin_Accept_", "WORD_SCOUT_ACCEPT"},
                                            {"Const_Label_FamilyJoin_Refuse_", "WORD_SCOUT_REFUSE"}};
    for (const Caption& caption : kCaptions) view_.setText(caption.label, tr(caption.key));
    view_.setText("Label_Detail_FamilyName_", data.FamliyName_);
    view_.setText("Label_Detail_Rank_", ui::format("Rank-{0}", data.Rank_));
    view_.setText("Label_Detail_Buget_", ConstFunctions::GetStringWith3Dot(data.Budget_));
    view_.setText("Label_Detail_ZelkName_", data.ZelkName_);
    view_.setText("Label_Detail_Date_",
                  ConstFunctions::GetDateStringFromUnixTime(static_cast<uint32_t>(data.MadeTimeStamp_ & 0xFFFFFFFF)));
    view_.setText("Label_Detail_MemberCount_", ui::format("{0}", data.MemberCount_));
    view_.setText("Label_Detail_AboutFamily_", data.HelloMessage_);
    drawMark(view_.node("QvDownLoadTexture_Family_Mark_"), &view_.node("Sprite_FamilyMark"), data.FamilyID_,
             data.UploadMark_ == 1);
}

// The popup closes even when no offer was selected; in that case nothing is sent. The outcome
// comes back later through choiceAnswered, to Recv_ScoutAcceptRefuseResult.
void ScoutInfoWindow::answer(SCOUT_ACCEPT_TYPE type) {
    Hide_Popup_FamilyDetail();
    if (!Selected_ScoutReqData) return;
    SendFunctions::FM_Send_ScoutChoice(Selected_ScoutReqData->ReqSeq_, type);
}

void ScoutInfoWindow::OnBTN_FamilyJoin_Accept() {
    answer(SCOUT_ACCEPT_TYPE::SRT_ACCEPT);
}

void ScoutInfoWindow::OnBTN_FamilyJoin_Refuse() {
    answer(SCOUT_ACCEPT_TYPE::SRT_REFUSE);
}

// Tells the player the result and leaves the rows alone; those follow ScoutManager's changed
// signal.
void ScoutInfoWindow::Recv_ScoutAcceptRefuseResult(const SC_RST_SCOUT_ACCEPT& record) {
    tell(ScoutManager::Instance().GetScoutErrorMessage(record.Result_));
}

void ScoutInfoWindow::OnMeberListEvent() {
    // Hiding first drops the connections, so further member list events no longer reach this
    // window once the family panel is up.
    Hide();
    sharedWindow<Panel_Family_NEW>().Show();
}

}  // namespace zelk
