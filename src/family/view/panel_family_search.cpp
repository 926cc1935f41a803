/*
 * Draws the ranking and search tab from the family store that family() returns, and turns taps
 * into server requests. Answers come back as signals of that store, which Show connects and Hide
 * disconnects. The handlers rebuild Rank_List_ and Rank_List_5_ as sorted copies of the store,
 * then redraw the list, the cards and the own row. Rows and cards keep a family id and look the
 * record up again when they refresh. A tapped row emits its id, the tab then fills the detail area
 * and sets SelectFamilyID_, and the sign-up button acts on that selection.
 */
#include "family/view/panel_family_search.h"

#include <algorithm>
#include <cstdlib>

#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "family/view/family_view_support.h"
#include "family/view/panel_family_create.h"
#include "foundation/const_functions.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "net/web/web_view_manager.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {
namespace {

using namespace family_view;

// Passed as the size with every ranking request, for the first page as well as for pages loaded by
// scrolling.
constexpr int kPageSize = 10;
// awake looks up this many card nodes, and Rem_FamilyID_Rank5 in the header has a fixed size of 5,
// so a larger value here would index past that array.
constexpr int kShowcaseSlots = 5;
// A ceiling on the rank itself, apart from the number of cards: held families ranked 1, 2, 3, 8
// and 9 fill three cards, because 8 and 9 exceed 5.
constexpr int kShowcaseRanks = 5;
constexpr int kLongestSearch = 16;

std::string rankText(int32_t rank) {
    return ui::format("Rank-{0}", rank);
}

}  // namespace

// A ranking row or a card.

void FamilyRankItem::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Select", this, &FamilyRankItem::OnBTN_Select);
}

void FamilyRankItem::SetData(int32_t FamilyID) {
    // The id is kept even if the family is not held yet, so a later Refresh can fill the row once
    // its record is there.
    FamilyID_ = FamilyID;
    Refresh();
}

void FamilyRankItem::Refresh() {
    // Zero means that no family was set. That case and a family missing from the store both leave
    // the labels as they were.
    if (FamilyID_ == 0) return;
    const FAMILY_DATA* data = heldFamily(FamilyID_);
    if (!data) return;
    Rank_ = data->Rank_;
    view_.setText("Label_Rank_", rankText(Rank_));
    view_.setText("Label_Name_", data->FamliyName_);
    view_.setText("Label_Donated_", ConstFunctions::GetChipsString(data->Donated_));
    // A closed family shows the refusal text where its member count would stand.
    view_.setText("Label_Count_", data->Status_ == FAMILY_STATUS::CLOSE ? tr("WORD_FAMILY_UNABLE_SIGN_UP")
                                                                        : ui::format("{0}", data->MemberCount_));
    if (view_.has("Medal_")) {
        // Ranks 1 to 3 carry a medal: rank 2 loads family/medal_2, rank 4 hides the sprite. The
        // second test keeps a sprite name from being built outside that range.
        view_.show("Medal_", Rank_ >= 1 && Rank_ <= 3);
        if (Rank_ >= 1 && Rank_ <= 3) view_.setSprite("Medal_", ui::format("family/medal_{0}", Rank_));
    }
    // The component serves layouts with and without a leader label. Where the label exists, the
    // rank text set above is replaced by the bare number, so rank 4 reads 4 instead of Rank-4.
    if (!view_.has("Label_ZelkName")) return;
    view_.setText("Label_Rank_", ui::format("{0}", Rank_));
    view_.setText("Label_ZelkName", data->ZelkName_);
    drawMark(view_.node("FamilyMark"), &view_.node("Sprite_FamilyMark"), FamilyID_, data->UploadMark_ == 1);
}

void FamilyRankItem::OnBTN_Select() {
    if (FamilyID_ < 1) return;
    playSound(SOUND_NUMBER::CLICK);
    // A family that is not held is requested and nothing is emitted, because the tab fills its
    // details from the held record.
    if (!heldFamily(FamilyID_)) {
        SendFunctions::FM_Send_Family_Info(FamilyID_);
        return;
    }
    onFamilyRankItemEvent.emit(FamilyID_);
}

// The own family's row.

void My_FamilyRankItem::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Select", this, &My_FamilyRankItem::OnBTN_Select);
}

void My_FamilyRankItem::Refresh() {
    const FAMILY_DATA& own = ownFamily();
    const FAMILY_MEMBER_STATUS status = ownStatus();
    view_.find<ui::Sprite>("UISprite_BG_")->setColor(ConstFunctions::GetColorFromRGB(60, 60, 60));
    const auto showLabels = [this](bool shown) {
        view_.show("Label_Rank_", shown);
        view_.show("Label_Name_", shown);
        view_.show("Label_Count_", shown);
    };
    // The amount's place shows what stands in it, also after a row that hid it: a player who withdrew would
    // otherwise read nothing at all.
    view_.show("Label_Donated_", true);
    // Without a family or its name there is no rank or count to show, so those labels go and the
    // amount label carries a replacement text.
    if (own.FamliyName_.empty() || status == FAMILY_MEMBER_STATUS::NONE) {
        showLabels(false);
        view_.setText("Label_Donated_", status == FAMILY_MEMBER_STATUS::NONE ? tr("WORD_FAMILY_NON_SIGN_UP")
                                        : status == FAMILY_MEMBER_STATUS::REQ_JOIN
                                            ? tr("WORD_FAMILY_SIGN_UP_PROCESSING")
                                            : ui::format("{0}", own.MemberCount_));
        return;
    }
    showLabels(true);
    // An applicant's own record counts no members yet: the family's count stays for its members.
    view_.show("Label_Count_", status != FAMILY_MEMBER_STATUS::REQ_JOIN);
    // The store's record, found by name, is preferred to the player's own record for rank and
    // amount.
    const FAMILY_DATA* held = heldFamily(std::string_view(own.FamliyName_));
    view_.setText("Label_Rank_", rankText(held ? held->Rank_ : own.Rank_));
    view_.setText("Label_Name_", own.FamliyName_);
    view_.setText("Label_Count_", ui::format("{0}", own.MemberCount_));
    view_.setText("Label_Donated_", status == FAMILY_MEMBER_STATUS::REQ_JOIN
                                        ? tr("WORD_FAMILY_SIGN_UP_PROCESSING")
                                        : ConstFunctions::GetChipsString(held ? held->Donated_ : own.Donated_));
    if (!held) {
        view_.show("Label_Rank_", false);
        view_.show("Label_Donated_", false);
    }
}

void My_FamilyRankItem::OnBTN_Select() {
    const int32_t id = ownFamily().FamilyID_;
    // An id below 1 means there is no own family to open, so the tap stays silent.
    if (id < 1) return;
    playSound(SOUND_NUMBER::CLICK);
    if (!heldFamily(id)) {
        SendFunctions::FM_Send_Family_Info(id);
        return;
    }
    onFamilyRankItemEvent.emit(id);
}

// The question before applying.

void Panel_SignUp_Confirm::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_SignUp_Confirm", this, &Panel_SignUp_Confirm::OnBTN_SignUp_Confirm);
    view_.onClick("BTN_SignUp_Cancel", this, &Panel_SignUp_Confirm::OnBTN_SignUp_Cancel);
}

void Panel_SignUp_Confirm::Show(const FAMILY_DATA& pFAMILY_DATA) {
    node().setActive(true);
    // Keeps the id and not a reference to the record, because the store can drop that record while
    // the question is open.
    SelectFamilyID_ = pFAMILY_DATA.FamilyID_;
    view_.setText("Label_SignUp_FamilyName_", pFAMILY_DATA.FamliyName_);
    view_.setText("Const_Label_SignUp_Explanation_", tr("WORD_FAMILY_SIGN_UP_EXPLAIN"));
    view_.setText("Const_Label_SignUp_Confirm_", tr("WORD_CONFIRM"));
    view_.setText("Const_Label_SignUp_Cancel_", tr("WORD_CANCEL"));
}

void Panel_SignUp_Confirm::Hide() {
    node().setActive(false);
}

void Panel_SignUp_Confirm::onEnable() {
    // The registration follows the node's active state. onDisable must remove it again, since the
    // callback captures this and would otherwise stay with the manager for a closed dialog.
    HideGameObjectManager::Instance().Add_HideGameObject(node(), [this] { Hide(); });
}

void Panel_SignUp_Confirm::onDisable() {
    HideGameObjectManager::Instance().Delete_HideGameObject(node());
}

void Panel_SignUp_Confirm::OnBTN_SignUp_Confirm() {
    playSound(SOUND_NUMBER::CLICK);
    // The dialog closes before the request goes out, so its button is gone while the answer is
    // pending.
    Hide();
    waitForReply();
    SendFunctions::FM_Send_Family_Join(SelectFamilyID_);
}

void Panel_SignUp_Confirm::OnBTN_SignUp_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// The tab.

Panel_Family_Search::Panel_Family_Search() = default;
// Defined here because the header only forward-declares CUIListView, and the unique_ptr needs the
// complete type to delete it.
Panel_Family_Search::~Panel_Family_Search() = default;

void Panel_Family_Search::awake() {
    view_ = ui::Layout(node());
    Input_FamilyName_ = view_.find<ui::Input>("Input_FamilyName_");
    // Submitting the text field takes the same path as tapping the search button.
    Input_FamilyName_->submitted.connect(this, &Panel_Family_Search::OnBTN_Search);
    My_FamilyRankItem_ = view_.node("My_FamilyRankItem_").add<My_FamilyRankItem>();
    Panel_SignUp_Confirm_ = view_.node("Panel_SignUp_Confirm_").add<Panel_SignUp_Confirm>();
    Panel_Family_Create_ = view_.node("Panel_Family_Create_").add<Panel_Family_Create>();
    // Cards are collected in slot order, so TR_Rank5_[0] is Card_0 and Refresh_RankItem5 can index
    // them by place.
    for (int i = 0; i < kShowcaseSlots; ++i) {
        TR_Rank5_.push_back(view_.node(ui::format("TR_Rank5/Card_{0}", i)).add<FamilyRankItem>());
    }
    view_.onClick("BTN_Search", this, &Panel_Family_Search::OnBTN_Search);
    view_.onClick("Button_SignUp_", this, &Panel_Family_Search::OnBTN_SignUp);
    view_.onClick("Button_Family_Create_", this, &Panel_Family_Search::OnBTN_Family_Create);
    view_.onClick("Button_RankList_", this, &Panel_Family_Search::OnBTN_RankList);
    view_.onClick("Button_Family_Help_", this, &Panel_Family_Search::OnBTN_Family_Help);
    CustomUIWrapContentHelper_Rank_ = std::make_unique<CUIListView>();
    CUIListView& list = *CustomUIWrapContentHelper_Rank_;
    list.m_ItemList = view_.find<ui::ScrollView>("UIScrollView_");
    list.m_Item = view_.node("FamilyRankItem");
    list.m_ItemPadding = {0, 8};
    // The list pulls its length and row contents from Rank_List_ through these callbacks. After
    // changing Rank_List_ on an open tab, call Reset or Refresh on the list, or the rows keep
    // showing the old entries.
    list.OnGetItemCount = [this] { return static_cast<int>(Rank_List_.size()); };
    list.OnUpdateItem = [this](int index, Node& row) { OnRenderWrapContent(row, index); };
    // Each row gets its component at creation; OnRenderWrapContent and Refresh_RankItem fetch it
    // later without checking that it exists.
    list.onCreateItem = [](Node& row) { row.add<FamilyRankItem>(); };
}

bool Panel_Family_Search::active() const {
    return node().activeSelf();
}

// Every handler once, whatever the player's place: a join or a leave while the tab is open changes which of them
// matter, not which are connected.
void Panel_Family_Search::subscribe() {
    // Dropping earlier connections first lets Show run on a tab that is already open without
    // handling each event twice.
    unsubscribe();
    auto& manager = family();
    manager.onRankListEvent_.connect(this, &Panel_Family_Search::OnRankListEvent);
    manager.onSearchEvent_.connect(this, &Panel_Family_Search::OnSearchEvent);
    manager.onFamilyDataEvent_.connect(this, &Panel_Family_Search::OnFamilyDataEvent);
    manager.onMeberListEvent_.connect(this, &Panel_Family_Search::OnMeberListEvent);
    manager.onChangeRankEvent_.connect(this, &Panel_Family_Search::OnChangeRankEvent);
    manager.onBattleInfoEvent_.connect(this, &Panel_Family_Search::OnBattleInfoEvent);
    manager.onZelk_OutEvent_.connect(this, &Panel_Family_Search::OnZelk_OutEvent);
    manager.onJoin_AllowDenyEvent_.connect(this, &Panel_Family_Search::OnJoin_AllowDenyEvent);
    manager.onJoinEvent_.connect(this, &Panel_Family_Search::OnJoinEvent);
    manager.onJoin_CancelEvent_.connect(this, &Panel_Family_Search::OnJoin_CancelEvent);
}

void Panel_Family_Search::unsubscribe() {
    // Must mirror the list in subscribe: a signal left out here would keep calling the tab after
    // it is hidden.
    auto& manager = family();
    manager.onRankListEvent_.disconnect(*this);
    manager.onSearchEvent_.disconnect(*this);
    manager.onFamilyDataEvent_.disconnect(*this);
    manager.onMeberListEvent_.disconnect(*this);
    manager.onChangeRankEvent_.disconnect(*this);
    manager.onBattleInfoEvent_.disconnect(*this);
    manager.onZelk_OutEvent_.disconnect(*this);
    manager.onJoin_AllowDenyEvent_.disconnect(*this);
    manager.onJoinEvent_.disconnect(*this);
    manager.onJoin_CancelEvent_.disconnect(*this);
}

void Panel_Family_Search::Show() {
    // Activation comes first because Refresh_RankItem5 returns at once on an inactive node, and
    // the call near the end would do nothing.
    node().setActive(true);
    Panel_Family_Create_->Hide();
    // Connected before the ranking request below, so that the answer finds its handlers.
    subscribe();
    view_.show("Button_Family_Help_", WebViewManager::Instance().IsUse_Family_ == 1);
    Panel_SignUp_Confirm_->Hide();
    Input_FamilyName_->placeholder().setText(tr("WORD_SEARCH"));
    Input_FamilyName_->clear();
    Refresh_Text();
    // The own row outlives a single showing. Without this, a second Show would add a second
    // connection and one tap would be handled twice.
    My_FamilyRankItem_->onFamilyRankItemEvent.disconnect(*this);
    My_FamilyRankItem_->onFamilyRankItemEvent.connect(this, &Panel_Family_Search::OnFamilyRankItemEvent);
    My_FamilyRankItem_->SetData();
    // Nothing is selected until a family is tapped or its data arrives; until then the sign-up
    // button asks the player to choose.
    SelectFamilyID_ = 0;
    RealIndex_ = 0;
    Rank_List_.clear();
    Rank_List_5_.clear();
    // Init runs once in the panel's life, on the first showing; later showings only Reset the
    // list.
    if (!listLaidOut_) {
        CustomUIWrapContentHelper_Rank_->Init(true, true);
        listLaidOut_ = true;
    }
    waitForReply();
    SendFunctions::FM_Send_Family_Rank(0, kPageSize);
    CustomUIWrapContentHelper_Rank_->Reset();
    // Rank_List_5_ is empty at this point, so this hides every card until the first page arrives.
    Refresh_RankItem5();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("패밀리_검색");
}

void Panel_Family_Search::Hide() {
    // Disconnecting first keeps late answers from refilling the lists that are cleared below.
    unsubscribe();
    My_FamilyRankItem_->onFamilyRankItemEvent.disconnect(*this);
    Rank_List_.clear();
    Rank_List_5_.clear();
    Panel_Family_Create_->Hide();
    node().setActive(false);
}

void Panel_Family_Search::Refresh_Text() {
    for (const char* label : {"Label_FamilyName_", "Label_Rank_", "Label_Buget_", "Label_ZelkName_", "Label_Date_",
                              "Label_MemberCount_", "Label_AboutFamily_"}) {
        view_.setText(label, "");
    }
    // Until a family is chosen its rank and founding day have nothing to say, and their plates would stand empty.
    view_.show("RankPill_", false);
    view_.show("DatePill_", false);
    struct Caption {
        const char* label;
        const char* key;
    };
    // The table holds string keys, not texts, so every call looks the captions up afresh.
    static constexpr Caption kCaptions[] = {{"Const_Label_InfoTitle_", "WORD_FAMILY_INFO"},
                                            {"Const_Label_Buget_", "WORD_ACCUMULATE"},
                                            {"Const_Label_ZelkName_", "WORD_ZELK"},
                                            {"Const_Label_Date_", "WORD_FOUNDING_DAY"},
                                            {"Const_Label_MemberCount_", "WORD_MEMBER_COUNT"},
                                            {"Const_Label_AboutFamily_", "WORD_FAMILY_HELLO_MESSAGE"},
                                            {"Const_Label_RankList_", "WORD_LIST"},
                                            {"Const_Label_Family_Create_", "WORD_FAMILY_CREATE"},
                                            {"Const_Label_Family_Help_", "WORD_FAMILY_HELP"},
                                            {"Const_Label_Rank_2_", "WORD_RANK"},
                                            {"Const_Label_FamilyName_2_", "WORD_FAMILY"},
                                            {"Label_Const_Accumulate_2_", "WORD_ACCUMULATE"},
                                            {"Const_Label_MemberCount_2_", "WORD_MEMBER_COUNT"}};
    for (const Caption& caption : kCaptions) view_.setText(caption.label, tr(caption.key));
    // The plain emblem stands in until a family is chosen and OnFamilyDataEvent hands both nodes
    // to drawMark.
    view_.show("Sprite_FamilyMark", true);
    view_.hide("QvDownLoadTexture_Family_Mark_");
    Refresh_MemberStatus();
}

void Panel_Family_Search::Refresh_MemberStatus() {
    const FAMILY_MEMBER_STATUS status = ownStatus();
    const std::string& name = ownFamily().FamliyName_;
    const bool open = status == FAMILY_MEMBER_STATUS::NONE;
    // Three states, three captions: without a family it invites to sign up, an applicant reads the
    // family's name and the pending text on one line, and a member reads the name above the
    // signed-up text.
    view_.setText("Const_Label_SignUp_", open ? tr("WORD_FAMILY_SIGN_UP")
                                         : status == FAMILY_MEMBER_STATUS::REQ_JOIN
                                             ? ui::format("{0} {1}", name, tr("WORD_FAMILY_SIGN_UP_PROCESSING"))
                                             : ui::format("{0}\n{1}", name, tr("WORD_FAMILY_SIGNED_UP")));
    for (const char* button : {"Button_SignUp_", "Button_Family_Create_"}) {
        // Both stay tappable; a greyed face says that the tap will only explain.
        view_.find<ui::Sprite>(button)->setColor(open ? Color::white() : ConstFunctions::GetDisable_Color_Botton_NEW());
    }
    view_.show("Shadow_Button_SignUp_", open);
    view_.show("Shadow_Button_Family_Create_", open);
    const Color caption = open ? ui::color("on-gold") : ConstFunctions::GetDisable_Color_Text_NEW();
    view_.find<ui::Label>("Const_Label_SignUp_")->setColor(caption);
    view_.find<ui::Label>("Const_Label_Family_Create_")->setColor(caption);
    // The own row depends on the same status, so it is redrawn here and callers need not do it.
    My_FamilyRankItem_->Refresh();
}

int Panel_Family_Search::OnCustomSort_Rank(const FAMILY_DATA& Rank_a, const FAMILY_DATA& Rank_b) {
    // Comparing instead of subtracting yields -1, 0 or 1 without overflow. Rank 2 against rank 5
    // gives -1, so the better rank comes first.
    return Rank_a.Rank_ < Rank_b.Rank_ ? -1 : Rank_a.Rank_ > Rank_b.Rank_ ? 1 : 0;
}

void Panel_Family_Search::buildRankList(bool first) {
    // Rebuilds from the whole store and not from the last page, so it also replaces a search
    // result with the full ranking. The entries are copies: a later change in the store shows up
    // in them only after another rebuild.
    Rank_List_.clear();
    for (const auto& [name, data] : family().FamilyDataList_) Rank_List_.push_back(data);
    // The sort needs a strict order, hence the test for below zero; equal ranks stay in the order
    // in which the store listed them.
    std::ranges::stable_sort(Rank_List_,
                             [](const FAMILY_DATA& a, const FAMILY_DATA& b) { return OnCustomSort_Rank(a, b) < 0; });
    Rank_List_5_.clear();
    // After sorting, the best ranks stand at the front. With only three families held the loop
    // ends after three.
    for (size_t i = 0; i < std::min<size_t>(Rank_List_.size(), kShowcaseSlots); ++i) {
        if (Rank_List_[i].Rank_ <= kShowcaseRanks) Rank_List_5_.push_back(Rank_List_[i]);
    }
    if (first) {
        CustomUIWrapContentHelper_Rank_->Reset();
    } else {
        CustomUIWrapContentHelper_Rank_->Refresh();
    }
    // The button that leads back to the ranking appears at exactly one entry, the length a found
    // family gives the list.
    view_.show("Button_RankList_", Rank_List_.size() == 1);
}

void Panel_Family_Search::Refresh_First_Rank_List() {
    buildRankList(true);
}

void Panel_Family_Search::Refresh_Rank_List() {
    // Emptiness is read before buildRankList clears the list. An empty list takes the Reset path,
    // while a list growing from 10 to 20 entries takes Refresh.
    buildRankList(Rank_List_.empty());
}

void Panel_Family_Search::OnRenderWrapContent(Node& row, int realIndex) {
    // The sign of the index is dropped, so -3 shows entry 3; an index past the end leaves the row
    // untouched.
    const int index = std::abs(realIndex);
    if (index >= std::ssize(Rank_List_)) return;
    RealIndex_ = index;
    const Ref<FamilyRankItem> item = row.get<FamilyRankItem>();
    item->SetData(Rank_List_[index].FamilyID_);
    // A row passes here again each time it is drawn, so the old connection goes first and one tap
    // stays one event.
    item->onFamilyRankItemEvent.disconnect(*this);
    item->onFamilyRankItemEvent.connect(this, &Panel_Family_Search::OnFamilyRankItemEvent);
    // Drawing the last entry loads the next page: with 10 entries, index 9 gives 9 + 1 >= 10. The
    // flag holds back further requests until the answer arrives, and a single entry, as after a
    // search, never loads more.
    if (!bRankList_Send_ && RealIndex_ + 1 >= std::ssize(Rank_List_) && Rank_List_.size() > 1) {
        bRankList_Send_ = true;
        waitForReply();
        SendFunctions::FM_Send_Family_Rank(family().Rank_ + 1, kPageSize);
    }
}

void Panel_Family_Search::OnRankListEvent(const SC_FM_RST_RANK* record) {
    if (record) {
        for (const FAMILY_DATA& data : record->RankList_) {
            // An id below 1 marks the end of the filled entries, and whatever follows it is
            // ignored.
            if (data.FamilyID_ < 1) break;
            family().Add_FamilyData(data);
        }
        // The store is filled by now. This call rebuilds both lists and has to precede the card
        // redraw, which reads Rank_List_5_.
        Refresh_Rank_List();
        Refresh_RankItem();
        Refresh_RankItem5();
    }
    // Cleared last, so that a redraw during a running page load cannot ask again, and also cleared
    // without a record, so that paging can go on.
    bRankList_Send_ = false;
}

void Panel_Family_Search::Refresh_RankItem() {
    if (!active()) return;
    My_FamilyRankItem_->Refresh();
    for (const CListViewItem& item : CustomUIWrapContentHelper_Rank_->GetList()) {
        // Inactive rows are skipped; they read fresh data when they are next rendered.
        if (item.row->activeSelf()) item.row->get<FamilyRankItem>()->Refresh();
    }
}

void Panel_Family_Search::Refresh_RankItem5() {
    if (!active()) return;
    for (int i = 0; i < kShowcaseSlots; ++i) {
        FamilyRankItem& card = *TR_Rank5_[i];
        // Slots without a family are hidden: with three entries, cards 3 and 4 disappear.
        if (i >= std::ssize(Rank_List_5_)) {
            card.node().setActive(false);
            continue;
        }
        card.node().setActive(true);
        const int32_t id = Rank_List_5_[i].FamilyID_;
        if (id == Rem_FamilyID_Rank5[i]) continue;
        card.SetData(id);
        card.onFamilyRankItemEvent.disconnect(*this);
        card.onFamilyRankItemEvent.connect(this, &Panel_Family_Search::OnFamilyRankItemEvent);
        Rem_FamilyID_Rank5[i] = id;
    }
}

void Panel_Family_Search::OnFamilyDataEvent(const FAMILY_DATA& data) {
    // Reached both from a tapped family that is held and from the store's signal, so either way
    // the shown family becomes the one that OnBTN_SignUp applies to.
    SelectFamilyID_ = data.FamilyID_;
    view_.setText("Label_SignUp_FamilyName_", data.FamliyName_);
    view_.setText("Label_FamilyName_", data.FamliyName_);
    view_.setText("Label_Rank_", rankText(data.Rank_));
    view_.setText("Label_Buget_", ConstFunctions::GetStringWith3Dot(data.Donated_));
    view_.setText("Label_ZelkName_", data.ZelkName_);
    // Only the low 32 bits of the stamp are used: 0x100000005 would be read as 5.
    view_.setText("Label_Date_",
                  ConstFunctions::GetDateStringFromUnixTime(static_cast<uint32_t>(data.MadeTimeStamp_ & 0xFFFFFFFF)));
    view_.setText("Label_MemberCount_", ui::format("{0}", data.MemberCount_));
    view_.setText("Label_AboutFamily_", data.HelloMessage_);
    view_.show("RankPill_", true);
    view_.show("DatePill_", true);
    drawMark(view_.node("QvDownLoadTexture_Family_Mark_"), &view_.node("Sprite_FamilyMark"), data.FamilyID_,
             data.UploadMark_ == 1);
}

void Panel_Family_Search::OnFamilyRankItemEvent(int32_t FamilyID) {
    // A held record is shown at once; otherwise it is requested and the detail area stays as it is
    // for now.
    if (const FAMILY_DATA* data = heldFamily(FamilyID)) {
        OnFamilyDataEvent(*data);
        return;
    }
    SendFunctions::FM_Send_Family_Info(FamilyID);
}

void Panel_Family_Search::OnBTN_Search() {
    const std::string text = Input_FamilyName_->text();
    // Fewer than two characters start no search. The ranking is rebuilt from the held families
    // instead, which also clears an earlier search result without a request.
    if (characterCount(text) < 2) {
        playSound(SOUND_NUMBER::CLICK);
        Refresh_Rank_List();
        return;
    }
    if (hasFourByteCharacter(text)) return;
    playSound(SOUND_NUMBER::CLICK);
    waitForReply();
    // Longer input is cut and not refused: of 20 characters the first 16 are sent.
    SendFunctions::FM_Send_Family_Search(firstCharacters(text, kLongestSearch));
}

void Panel_Family_Search::OnSearchEvent(int32_t FamilyID) {
    if (FamilyID < 1) return;
    // The found family replaces the ranking in the list, while Rank_List_5_ and the cards keep the
    // top families. If the family is not held, the list ends up empty.
    Rank_List_.clear();
    if (const FAMILY_DATA* data = heldFamily(FamilyID)) Rank_List_.push_back(*data);
    CustomUIWrapContentHelper_Rank_->Reset();
    view_.show("Button_RankList_", Rank_List_.size() == 1);
    bRankList_Send_ = false;
}

void Panel_Family_Search::OnBTN_RankList() {
    playSound(SOUND_NUMBER::CLICK);
    // Scrolling asks for the rank after family().Rank_, so it is set back to zero along with
    // asking for the first page.
    family().Rank_ = 0;
    waitForReply();
    SendFunctions::FM_Send_Family_Rank(0, kPageSize);
}

void Panel_Family_Search::OnBTN_SignUp() {
    const FAMILY_MEMBER_STATUS status = ownStatus();
    if (isMember(status)) return;
    if (status == FAMILY_MEMBER_STATUS::REQ_JOIN) {
        playSound(SOUND_NUMBER::CLICK);
        // An applicant's tap offers to withdraw. The popup runs its callback after this method has
        // returned, hence the whileAlive wrapper around the captured this.
        PopupManager::GetInst()->AddPopupVOID(
            BUTTON_TYPE::OK_CANCEL, ui::format("{0}\n{1}", ownFamily().FamliyName_, tr("WORD_FAMILY_SIGN_UP_CANCEL")),
            whileAlive(*this, [this] { OnSend_Family_Join_Cancel(); }));
        return;
    }
    if (SelectFamilyID_ < 1) {
        tell(tr("WORD_FAMILY_CHOICE"));
        return;
    }
    // The selection is only an id, and its record may have left the store since, for example
    // through the clearing in OnBattleInfoEvent.
    const FAMILY_DATA* data = heldFamily(SelectFamilyID_);
    if (!data) return;
    if (data->Status_ == FAMILY_STATUS::CLOSE) {
        tell(tr("WORD_FAMILY_UNABLE_SIGN_UP"));
        return;
    }
    Panel_SignUp_Confirm_->Show(*data);
}

void Panel_Family_Search::OnSend_Family_Join_Cancel() {
    waitForReply();
    SendFunctions::FM_Send_Family_Join_Cancel();
}

void Panel_Family_Search::OnJoinEvent(const SC_FM_RST_JOIN& record) {
    switch (record.Result_) {
        case FAMILY_JOIN_RESULT::SUCCEED:
            // The name is entered before Refresh_MemberStatus runs, because the caption for a
            // pending application contains it.
            if (const FAMILY_DATA* data = heldFamily(record.FamilyID_)) {
                family().MyInfo_.Info_[0].FamliyName_ = data->FamliyName_;
            }
            Refresh_MemberStatus();
            break;
        case FAMILY_JOIN_RESULT::NO_FAMILY:
            // The family no longer exists: its record goes first, so that the rebuilt list leaves
            // it out, and the selection is dropped so that the sign-up button cannot use the old
            // id.
            family().Delete_FamilyData(record.FamilyID_);
            SelectFamilyID_ = 0;
            Refresh_Rank_List();
            Refresh_Text();
            tell(tr("WORD_NO_FAMILY"));
            break;
        default: break;
    }
}

void Panel_Family_Search::OnBTN_Family_Create() {
    playSound(SOUND_NUMBER::CLICK);
    const FAMILY_MEMBER_STATUS status = ownStatus();
    // Only a player without a family reaches the form; an applicant and a member each get a
    // message explaining why not.
    if (status == FAMILY_MEMBER_STATUS::NONE) {
        Panel_Family_Create_->Show();
    } else if (status == FAMILY_MEMBER_STATUS::REQ_JOIN) {
        tell(ui::format("{0} {1}", ownFamily().FamliyName_, tr("WORD_FAMILY_SIGN_UP_PROCESSING")));
    } else {
        tell(tr("FAMILY_CREATE_RESULT_ALREADY_HAVE"));
    }
}

void Panel_Family_Search::leaveForFamilyWindow() {
    // Hiding first disconnects this tab's handlers before the other window opens.
    Hide();
    sharedWindow<Panel_Family_NEW>().Show();
}

void Panel_Family_Search::OnMeberListEvent() {
    leaveForFamilyWindow();
}

void Panel_Family_Search::OnZelk_OutEvent(uint8_t My) {
    // Other values leave the tab open; only 1 moves on to the family window.
    if (My == 1) leaveForFamilyWindow();
}

void Panel_Family_Search::OnChangeRankEvent() {
    if (!active()) return;
    // The order matters: the rebuild fills the lists from which the rows and cards are then drawn.
    Refresh_Rank_List();
    Refresh_RankItem();
    Refresh_RankItem5();
}

void Panel_Family_Search::OnBattleInfoEvent(const SC_FM_RST_BATTLE_INFO& record) {
    // Only a running battle discards the ranking; other states leave the tab as it is.
    if (record.BattleStatus_ != FAMILY_BATTLE_STATUS::FBS_RUNNING) return;
    RealIndex_ = 0;
    Rank_List_.clear();
    Rank_List_5_.clear();
    CustomUIWrapContentHelper_Rank_->Reset();
    waitForReply();
    // buildRankList copies everything the store holds, so old records must go before new ones
    // arrive, or both would be mixed in one ranking.
    family().FamilyDataList_.clear();
    SendFunctions::FM_Send_Family_Rank(0, kPageSize);
}

void Panel_Family_Search::OnBTN_Family_Help() {
    // The same condition decides in Show whether the button is visible.
    if (WebViewManager::Instance().IsUse_Family_ != 1) return;
    playSound(SOUND_NUMBER::CLICK);
    openHelpPage(node().activeInHierarchy() ? 0 : 1);
}

void Panel_Family_Search::OnBTN_Union() {
    playSound(SOUND_NUMBER::CLICK);
}

void Panel_Family_Search::OnBTN_UnUnion() {
    playSound(SOUND_NUMBER::CLICK);
}

}  // namespace zelk
