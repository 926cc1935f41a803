/*
 * Runs the territory tab: a zoomable map, a list grouped by grade, and a window where the family's
 * leading ranks choose territories to enter for. Tiles and rows hold little more than a territory
 * type and look the record up in the shared family() manager at each refresh. Showing the tab
 * draws what the manager already holds, then asks for the territory list and draws again when the
 * reply calls back. The battle phase, polled in update, decides which time is counted down and
 * whether entry is open. In the entry window, rows report ticks to their list, which keeps the
 * choices in order of preference until they are submitted.
 */
#include "family/view/panel_family_map.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "family/view/family_view_support.h"
#include "foundation/const_functions.h"
#include "foundation/enums/language_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "ui/text_list.h"
#include "ui/toggle.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {
namespace {

using namespace family_view;
using Battle = FAMILY_BATTLE_STATUS;

constexpr int kTerritories = DEFINE_VAL::MAX_TERRITORY_TYPE_COUNT;
// BTN_Submit reads entries 0 to 2 once the number chosen equals this, so it must not fall below
// three.
constexpr int kChoices = DEFINE_VAL::MAX_TERRITORY_RESERVATION_COUNT;
constexpr float kZoomSeconds = 0.2f;
constexpr float kSpringStrength = 50;
constexpr float kCaptionHeight = 44;
// Refresh reserves this height for a row, while the ui::Grid places the rows. The two have to
// agree, or the captions drift away from their groups.
constexpr float kListRowPitch = 52;
constexpr float kGroupGap = 12;
// The colour of a territory that no family holds, and those the families' marks wear.
constexpr Color kNoOwner = ConstFunctions::GetColorFromRGB(74, 85, 120);
// The array's size is the divisor that maps a family id to a colour, so adding or removing an
// entry recolours existing families.
constexpr std::array kOwnerColours{
    ConstFunctions::GetColorFromRGB(156, 23, 48), ConstFunctions::GetColorFromRGB(14, 122, 85),
    ConstFunctions::GetColorFromRGB(91, 44, 176), ConstFunctions::GetColorFromRGB(10, 130, 150),
    ConstFunctions::GetColorFromRGB(42, 98, 213), ConstFunctions::GetColorFromRGB(210, 85, 42)};

// The type is padded to two digits to match the string keys: 7 looks up TERRITORY_TYPE_07.
std::string territoryName(uint8_t type) {
    return tr(ui::format("TERRITORY_TYPE_{0:D2}", type));
}

// "Macao(Baccarat)".
std::string territoryLabel(const TERRITORY_DATA& data) {
    return ui::format("{0}({1})", territoryName(data.TerritoryType_), ConstFunctions::GetGameName(data.GameType_));
}

// Any grade other than 1 or 2 takes the third colour, including the 0 that a row without data
// passes in.
Color gradeColour(uint8_t grade) {
    switch (grade) {
        case 1: return ConstFunctions::GetColorFromRGB(219, 0, 195);
        case 2: return ConstFunctions::GetColorFromRGB(71, 193, 0);
        default: return ConstFunctions::GetColorFromRGB(0, 139, 208);
    }
}

// A missing key and an empty list both give null, so callers need a single test. The pointer leads
// into the manager's own map and is good only until that entry changes; don't keep it across
// updates.
const std::vector<TERRITORY_RESERVATION_FAMILY>* entrants(uint8_t type) {
    const auto& all = family().Territory_Reservation_Family_List_;
    const auto at = all.find(type);
    return at == all.end() || at->second.empty() ? nullptr : &at->second;
}

// Reads the manager's stored status on each call, so nothing in this tab keeps a phase of its own
// that could go stale.
Battle phase() {
    return family().SC_FM_RST_BATTLE_INFO_.BattleStatus_;
}

std::string_view phaseIcon(Battle status) {
    switch (status) {
        case Battle::FBS_WATING: return "family/Icon_clock";
        case Battle::FBS_READY: return "family/Icon_map";
        default: return "family/Icon_Clan_New";
    }
}

bool mayEnter() {
    const FAMILY_MEMBER_STATUS status = ownStatus();
    return status == FAMILY_MEMBER_STATUS::ZELK || status == FAMILY_MEMBER_STATUS::VICEZELK;
}

}  // namespace

// A territory.

void FamilyMapViewNationItem::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Info", this, &FamilyMapViewNationItem::BTN_Info);
}

void FamilyMapViewNationItem::SetData(uint8_t TerritoryType, bool bChipMark) {
    TerritoryType_ = TerritoryType;
    bbChipMark_ = bChipMark;
    Refresh();
}

// Serves both map tiles and list rows. The has() checks cover parts that one layout carries and
// another lacks, so a new optional part needs the same check.
void FamilyMapViewNationItem::Refresh() {
    const TERRITORY_DATA* data = family().GetTerritoryData(TerritoryType_);
    // An unknown type leaves the earlier drawing untouched.
    if (!data) return;
    view_.setText("Label_Family_Nmae_", data->FamilyName_);
    drawMark(view_.node("QvDownLoadTexture_Family_Mark_"),
             view_.has("Sprite_FamilyMark") ? &view_.node("Sprite_FamilyMark") : nullptr,
             static_cast<int32_t>(data->FamilyID_ & 0xFFFFFFFF), data->UploadMark_ == 1);
    view_.show("Family_", data->FamilyID_ != 0);
    view_.setText("Label_Number_", ui::format("{0:N0}", TerritoryType_));
    view_.setText("Label_Nation_", territoryLabel(*data));
    if (view_.has("Grade_")) view_.find<ui::Sprite>("Grade_")->setColor(gradeColour(data->TerritoryGrade_));
    const bool korean = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
    // The chip mark flag takes precedence over the language; Korean matters only when the flag is
    // off.
    const std::string amount = bbChipMark_ ? ConstFunctions::GetChipsShortStringForMark(data->Reserve_)
                               : korean    ? ConstFunctions::GetChips_Shop_KR(data->Reserve_)
                                           : ConstFunctions::GetChipsShortStringForMark_M(data->Reserve_);
    view_.setText("Label_Chip_", ui::format("[979797]{0}: [ffde00]{1}[979797]", tr("WORD_ACCUMULATE"), amount));
    // An unheld territory has family id 0. The test for a positive id keeps it from matching a
    // viewer whose own family id is 0 as well.
    const bool ours =
        ownIsMember() && data->FamilyID_ > 0 && data->FamilyID_ == static_cast<int64_t>(ownFamily().FamilyID_);
    if (view_.has("Guide_")) view_.show("Guide_", ours);
    const auto* entered = entrants(TerritoryType_);
    // Emptied first because the name is filled in further down only for layouts that have
    // Sprite_County_.
    if (view_.has("Label_FamillyName_")) view_.setText("Label_FamillyName_", "");
    // With no entrants the count is left blank instead of showing 0.
    if (view_.has("Label_Count_")) view_.setText("Label_Count_", entered ? ui::format("{0}", entered->size()) : "");
    if (view_.has("CountPill_")) view_.show("CountPill_", entered != nullptr);
    if (view_.has("Sprite_County_")) {
        view_.setSprite("Sprite_County_", ui::format("family/country_type_{0}", TerritoryType_));
        // The id modulo the six colours picks one, so a family keeps its colour across refreshes:
        // id 14 gives 14 % 6 = 2, the third entry. Id 0 is caught beforehand, as it would
        // otherwise wear the first family colour.
        const Color owner = data->FamilyID_ == 0
                                ? kNoOwner
                                : kOwnerColours[static_cast<size_t>(data->FamilyID_) % kOwnerColours.size()];
        view_.find<ui::Sprite>("Sprite_County_")->setColor(owner);
        if (view_.has("Label_FamillyName_")) view_.setText("Label_FamillyName_", data->FamilyName_);
    }
}

void FamilyMapViewNationItem::BTN_Info() {
    playSound(SOUND_NUMBER::CLICK);
    // FamilyMapView gives its tiles this callback, but FamilyMapList sets none on its rows, so it
    // may be empty.
    if (onInfo_) onInfo_(TerritoryType_);
}

// The map.

void FamilyMapView::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_InfoClose", this, &FamilyMapView::BTN_InfoClose);
    // The components have to be attached before SetData runs, since it passes over children
    // without one.
    for (int k = 0; k < kTerritories; ++k) view_.node(ui::format("Root_/Nation_{0}", k)).add<FamilyMapViewNationItem>();
}

void FamilyMapView::SetData() {
    node().setActive(true);
    view_.hide("Info_");
    view_.setText("Label_Info_", tr("WORD_FILED_FAMILY"));
    int k = 0;
    for (const auto& child : view_.node("Root_").childRefs()) {
        const auto item = child->get<FamilyMapViewNationItem>();
        // Skipped children still advance k, so a tile's type follows its position under Root_. If
        // the second child is inactive, the first gets type 1 and the third still gets type 3.
        if (!item || !child->activeSelf()) {
            ++k;
            continue;
        }
        item->bbChipMark_ = false;
        item->TerritoryType_ = static_cast<uint8_t>(++k);
        item->Refresh();
        item->onInfo_ = [this](uint8_t type) { OnInfo(type); };
    }
}

void FamilyMapView::OnInfo(uint8_t TerritoryType) {
    const auto* entered = entrants(TerritoryType);
    // Entrants are shown only in the waiting phase. Tapping a territory without any also closes a
    // box left open for another one.
    if (phase() != Battle::FBS_WATING || !entered) {
        view_.hide("Info_");
        return;
    }
    view_.show("Info_");
    const Ref<ui::TextList> lines = view_.find<ui::TextList>("UITextList_");
    lines->clear();
    // Sorting a copy leaves the manager's list in its own order. The sort is stable, so families
    // with equal PrevRank_ stay in the order received.
    std::vector<TERRITORY_RESERVATION_FAMILY> sorted = *entered;
    std::ranges::stable_sort(sorted, {}, &TERRITORY_RESERVATION_FAMILY::PrevRank_);
    // Family names are free text going into a control that reads markup, so they are escaped to
    // appear as written.
    for (const auto& entry : sorted) lines->add(ui::escapeMarkup(entry.FamilyName_));
}

void FamilyMapView::BTN_InfoClose() {
    playSound(SOUND_NUMBER::CLICK);
    view_.hide("Info_");
}

// The list.

void FamilyMapList::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_ListClose", this, &FamilyMapList::BTN_Close);
    // Every grade gets a full set of rows, because nothing here limits how many territories share
    // one grade.
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < kTerritories; ++i) {
            view_.node(ui::format("Root_{0}/Row_{1}", g, i)).add<FamilyMapViewNationItem>();
        }
    }
}

void FamilyMapList::Show() {
    // Activation comes first, because Refresh returns at once while the node is inactive.
    node().setActive(true);
    Refresh();
}

void FamilyMapList::Hide() {
    node().setActive(false);
}

void FamilyMapList::BTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void FamilyMapList::Refresh() {
    // Lets the tab call this on every redraw at no cost while the list is closed; Show catches up
    // when it opens.
    if (!node().activeSelf()) return;
    view_.setText("Label_Rank_0", tr("WORD_FIRST_CLASS_COUNTRY"));
    view_.setText("Label_Rank_1", tr("WORD_SECOND_CLASS_COUNTRY"));
    view_.setText("Label_Rank_2", tr("WORD_THIRD_CLASS_COUNTRY"));
    std::array<std::vector<TERRITORY_DATA>, 3> groups;
    for (const TERRITORY_DATA& data : family().SC_FM_RST_TERRITORY_LIST_.TerritoryData_) {
        // Grades other than 1 and 2 fall into the third group. Entries of type 0 are still
        // included here and are left out of the row count below.
        groups[data.TerritoryGrade_ == 1 ? 0 : data.TerritoryGrade_ == 2 ? 1 : 2].push_back(data);
    }
    // Each grade's caption stands over its rows, and the next grade follows the last row.
    float top = 0;
    for (int g = 0; g < 3; ++g) {
        Node& root = view_.node(ui::format("Root_{0}", g));
        SetData(root, groups[g]);
        view_.node(ui::format("Label_Rank_{0}", g)).setY(top - kCaptionHeight / 2);
        root.setY(top - kCaptionHeight);
        // Counts just the entries that SetData leaves visible; counting type 0 as well would leave
        // a gap under the group.
        const auto rows =
            std::ranges::count_if(groups[g], [](const TERRITORY_DATA& data) { return data.TerritoryType_ != 0; });
        // Two rows in the first grade take 44 + 2 * 52 + 12 = 160, so top goes from 0 to -160 and
        // the next caption stands at -182. A grade without rows still takes 56 for its caption and
        // gap.
        top -= kCaptionHeight + static_cast<float>(rows) * kListRowPitch + kGroupGap;
    }
}

void FamilyMapList::SetData(Node& root, const std::vector<TERRITORY_DATA>& list) {
    size_t i = 0;
    for (const auto& child : root.childRefs()) {
        const auto item = child->get<FamilyMapViewNationItem>();
        if (!item) continue;
        // Rows that no territory fills stay out of the list.
        child->setActive(i < list.size() && list[i].TerritoryType_ != 0);
        if (i < list.size()) {
            item->bbChipMark_ = false;
            item->TerritoryType_ = list[i].TerritoryType_;
            item->Refresh();
            // The padded name is the sort key for the grid: grade 1, type 7 becomes 01_07. Without
            // padding, type 10 would sort before type 2. It also replaces the Row_ name used in
            // awake, so the row can no longer be found by that path.
            child->setName(ui::format("{0:D2}_{1:D2}", list[i].TerritoryGrade_, list[i].TerritoryType_));
        }
        ++i;
    }
    // Arranged last, once names and active states are settled, since the order depends on the
    // names.
    const Ref<ui::Grid> grid = root.get<ui::Grid>();
    grid->order = ui::Arrangement::byName;
    grid->reposition();
}

// A row to choose.

void FamilyMapSelectNation::awake() {
    view_ = ui::Layout(node());
    view_.onToggle("Toggle_Select_", this, &FamilyMapSelectNation::OnBTN_Select);
}

void FamilyMapSelectNation::SetData(uint8_t TerritoryType) {
    TerritoryType_ = TerritoryType;
    view_.find<ui::Toggle>("Toggle_Select_")->setOn(false);
    bSelect_ = false;
    bOld_Select_ = false;
    Refresh();
}

void FamilyMapSelectNation::Refresh() {
    const TERRITORY_DATA* data = family().GetTerritoryData(TerritoryType_);
    // Rows are reused while scrolling, so a missing record has to blank the labels; otherwise the
    // previous territory's text would remain.
    if (!data) {
        view_.setText("Label_Number_", "");
        view_.setText("Label_Nation_", "");
        view_.find<ui::Sprite>("Sprite_Number_")->setColor(gradeColour(0));
        return;
    }
    view_.setText("Label_Number_", ui::format("{0:N0}", TerritoryType_));
    view_.setText("Label_Nation_", territoryLabel(*data));
    view_.find<ui::Sprite>("Sprite_Number_")->setColor(gradeColour(data->TerritoryGrade_));
}

void FamilyMapSelectNation::OnBTN_Select(bool on) {
    bSelect_ = on;
    // A report that changes nothing stops here, without a click sound or a callback. This also
    // keeps changes made through Select from being reported back to the list.
    if (bSelect_ == bOld_Select_) return;
    playSound(SOUND_NUMBER::CLICK);
    bOld_Select_ = bSelect_;
    if (onSelect_) onSelect_(TerritoryType_, bSelect_);
}

// Sets the row from code without reporting it. Both flags are written before setOn, so if the
// toggle notifies OnBTN_Select, the states already match and nothing is passed on.
void FamilyMapSelectNation::Select(bool bSelect) {
    bOld_Select_ = bSelect;
    bSelect_ = bSelect;
    view_.find<ui::Toggle>("Toggle_Select_")->setOn(bSelect);
}

// The list to choose from.

TableListView_FamilyMapSelectNation::TableListView_FamilyMapSelectNation() = default;
TableListView_FamilyMapSelectNation::~TableListView_FamilyMapSelectNation() = default;

// Must run before any other method here, as they use CUIListView_ unchecked. The callbacks capture
// this, so the object must stay at its address while the list view lives.
void TableListView_FamilyMapSelectNation::bind(const ui::Layout& view) {
    view_ = view;
    CUIListView_ = std::make_unique<CUIListView>();
    CUIListView_->m_ItemList = view.find<ui::ScrollView>("SelectList_");
    CUIListView_->m_Item = view.node("FamilyMapSelectNation");
    CUIListView_->m_ItemPadding = {0, 4};
    CUIListView_->onCreateItem = [](Node& row) { row.add<FamilyMapSelectNation>(); };
    CUIListView_->OnGetItemCount = [this] { return OnGetItemCount(); };
    CUIListView_->OnUpdateItem = [this](int index, Node& row) { OnUpdateItem(index, row); };
}

// Discards the current choice along with the old rows, so it has to run before the held
// reservations are applied, not after.
void TableListView_FamilyMapSelectNation::_BuildList() {
    for (int i = 0; i < kChoices; ++i) {
        view_.setText(ui::format("Const_Label_Rank_{0}", i), tr("FAMILY_MAP_SELECT_RANK", i + 1));
        view_.setText(ui::format("Label_Nation_{0}", i), "");
    }
    MapSelectNation_List_.clear();
    ItemList_.clear();
    const auto& territories = family().SC_FM_RST_TERRITORY_LIST_.TerritoryData_;
    // The 0 stands for every grade other than 1 and 2. Territories graded 3, 1, 2, 1 are listed as
    // the two of grade 1 in received order, then grade 2, then grade 3.
    for (const int grade : {1, 2, 0}) {
        for (const TERRITORY_DATA& data : territories) {
            if (data.TerritoryType_ == 0) continue;
            const bool inGroup =
                grade == 0 ? data.TerritoryGrade_ != 1 && data.TerritoryGrade_ != 2 : data.TerritoryGrade_ == grade;
            if (inGroup) ItemList_.push_back(data.TerritoryType_);
        }
    }
    // ItemList_ must be complete by now, because the list view's count callback returns its size.
    CUIListView_->Init(true, true, false);
}

// A row that scrolls back into view is drawn from the choice, so a chosen territory stays ticked.
void TableListView_FamilyMapSelectNation::OnUpdateItem(int index, Node& row) {
    if (index < 0 || index >= std::ssize(ItemList_)) return;
    const Ref<FamilyMapSelectNation> item = row.get<FamilyMapSelectNation>();
    const uint8_t type = ItemList_[index];
    item->SetData(type);
    // Has to follow SetData, which unticks the reused row.
    item->Select(std::ranges::find(MapSelectNation_List_, type) != MapSelectNation_List_.end());
    item->onSelect_ = [this](uint8_t territory, bool on) { OnSelect(territory, on); };
}

void TableListView_FamilyMapSelectNation::Reset() {
    CUIListView_->Reset();
}

// A chosen territory may be scrolled out of view and have no row, in which case nothing happens
// here; OnUpdateItem ticks it correctly when it returns. Inactive rows are passed over because
// their type may be left from earlier use.
void TableListView_FamilyMapSelectNation::selectRows(uint8_t TerritoryType, bool on) {
    for (const CListViewItem& item : CUIListView_->GetList()) {
        if (!item.row->activeSelf()) continue;
        const Ref<FamilyMapSelectNation> row = item.row->get<FamilyMapSelectNation>();
        if (row->TerritoryType_ == TerritoryType) row->Select(on);
    }
}

void TableListView_FamilyMapSelectNation::OnSelect(uint8_t TerritoryType, bool bSelect) {
    auto& chosen = MapSelectNation_List_;
    const auto at = std::ranges::find(chosen, TerritoryType);
    if (bSelect) {
        // A territory is chosen once, however often its row is ticked.
        if (at == chosen.end()) {
            // When full, the oldest choice gives way and the rest move up: with 4, 9, 2 held,
            // ticking 7 drops 4 and leaves 9, 2, 7.
            if (std::ssize(chosen) >= kChoices) {
                // Copied before the erase, which shifts the elements and would leave a reference
                // to the front naming another territory.
                const uint8_t dropped = chosen.front();
                chosen.erase(chosen.begin());
                selectRows(dropped, false);
            }
            chosen.push_back(TerritoryType);
        }
    } else {
        // Removing a choice raises those after it by one rank. A territory that was not chosen is
        // tolerated.
        if (at != chosen.end()) chosen.erase(at);
        selectRows(TerritoryType, false);
    }
    redrawChoices();
}

// Writes every slot, so places that have just been vacated go blank. A choice whose record can't
// be found also shows blank but still counts as chosen.
void TableListView_FamilyMapSelectNation::redrawChoices() {
    for (int i = 0; i < kChoices; ++i) {
        std::string text;
        if (i < std::ssize(MapSelectNation_List_)) {
            if (const TERRITORY_DATA* data = family().GetTerritoryData(MapSelectNation_List_[i]))
                text = territoryLabel(*data);
        }
        view_.setText(ui::format("Label_Nation_{0}", i), text);
    }
}

std::optional<std::vector<uint8_t>> TableListView_FamilyMapSelectNation::GetSelect_Array() const {
    // No choice at all is reported as nullopt; a partial choice is returned as it is, so the
    // caller checks the count.
    if (MapSelectNation_List_.empty()) return std::nullopt;
    return MapSelectNation_List_;
}

void TableListView_FamilyMapSelectNation::SelectClear() {
    MapSelectNation_List_.clear();
    for (const CListViewItem& item : CUIListView_->GetList()) {
        if (item.row->activeSelf()) item.row->get<FamilyMapSelectNation>()->Select(false);
    }
    redrawChoices();
}

// Replaces whatever was ticked with the reservations the manager holds. Rows and list are both set
// from the manager, so they agree. Zeros are empty places and are skipped, while the order of the
// rest, and so their rank, is kept.
void TableListView_FamilyMapSelectNation::SetTerritoryType() {
    for (const CListViewItem& item : CUIListView_->GetList()) {
        if (!item.row->activeSelf()) continue;
        const Ref<FamilyMapSelectNation> row = item.row->get<FamilyMapSelectNation>();
        row->Select(family().isTerritoryType(row->TerritoryType_));
    }
    MapSelectNation_List_.clear();
    for (const uint8_t type : family().TerritoryType_) {
        if (type != 0) MapSelectNation_List_.push_back(type);
    }
    redrawChoices();
}

// The entry window.

FamilyMapSelect::FamilyMapSelect() = default;
FamilyMapSelect::~FamilyMapSelect() = default;

void FamilyMapSelect::awake() {
    view_ = ui::Layout(node());
    TableListView_FamilyMapSelectNation_ = std::make_unique<TableListView_FamilyMapSelectNation>();
    TableListView_FamilyMapSelectNation_->bind(view_);
    view_.onClick("BTN_SelectClose", this, &FamilyMapSelect::BTN_Close);
    view_.onClick("BTN_Submit", this, &FamilyMapSelect::BTN_Submit);
    view_.onClick("BTN_SubmitCancel", this, &FamilyMapSelect::BTN_SubmitCancel);
    view_.onClick("BTN_Clear", this, &FamilyMapSelect::BTN_Clear);
    for (size_t i = 0; i < Submit_.size(); ++i) Submit_[i] = view_.find(ui::format("Submit_{0}", i));
    for (size_t i = 0; i < Const_Label_Number_.size(); ++i)
        Const_Label_Number_[i] = view_.find<ui::Label>(ui::format("Const_Label_Number_{0}", i));
}

void FamilyMapSelect::Show() {
    node().setActive(true);
    view_.setText("Label_Explain_", tr("WORD_SELECTED_BY_FAMILY_RANK"));
    view_.setText("Label_Submit_", tr("WORD_SUBMIT"));
    view_.setText("Label_Clear_", tr("WORD_DIS_SELECT_ALL"));
    view_.setText("Label_Cancel_", tr("WORD_CANCEL_SUBMITTION"));
    // Indexed by the size of Const_Label_Number_, so it needs a caption for every one of those
    // labels.
    static constexpr std::array kChoiceCaptions{"WORD_FIRST_CHOICE", "WORD_SECOND_CHOICE", "WORD_THIRD_CHOICE"};
    for (size_t i = 0; i < Const_Label_Number_.size(); ++i) Const_Label_Number_[i]->setText(tr(kChoiceCaptions[i]));
    view_.setText("Label_Chip_", ConstFunctions::GetStringWith3Dot(family().NeedTReserveCancelChips()));
    // Both button groups stay hidden until OnTerritory_Reservation_List knows whether a
    // reservation is held.
    for (const Ref<Node>& group : Submit_) group->setActive(false);
    TableListView_FamilyMapSelectNation_->_BuildList();
    TableListView_FamilyMapSelectNation_->Reset();
    // Installed before the request goes out, so that the reply finds its handler.
    family().onTerritory_Reservation_List_ = whileAlive(*this, [this] { OnTerritory_Reservation_List(); });
    // Opened again within the request's gap, the window draws the reservations it was told a moment ago, so that it
    // is never left without its buttons.
    if (!family().Send_Territory_Reservation_List()) OnTerritory_Reservation_List();
}

void FamilyMapSelect::Hide() {
    // Dropping the handler keeps a late reply from redrawing a closed window.
    family().onTerritory_Reservation_List_ = {};
    node().setActive(false);
}

void FamilyMapSelect::BTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void FamilyMapSelect::OnTerritory_Reservation_List() {
    TableListView_FamilyMapSelectNation_->SetTerritoryType();
    // Called without a type, this asks whether any reservation is held. Group 0 offers submitting
    // and group 1 cancelling, and exactly one of them is shown.
    const bool held = family().isTerritoryType();
    Submit_[0]->setActive(!held);
    Submit_[1]->setActive(held);
}

void FamilyMapSelect::BTN_Submit() {
    playSound(SOUND_NUMBER::CLICK);
    const auto chosen = TableListView_FamilyMapSelectNation_->GetSelect_Array();
    // The empty optional is tested first, so it is never dereferenced. A partial choice is refused
    // here before any wait or request begins.
    if (!chosen || std::ssize(*chosen) != kChoices) {
        tell(tr("WORD_CHOOSE_3_TERRITORES"));
        return;
    }
    waitForReply();
    // The order of the arguments is the order of preference, taken from the order in which the
    // territories were ticked.
    SendFunctions::FM_Send_Family_Territory_Reservation((*chosen)[0], (*chosen)[1], (*chosen)[2]);
}

void FamilyMapSelect::BTN_SubmitCancel() {
    playSound(SOUND_NUMBER::CLICK);
    // Nothing is sent yet: the popup states the cost, and the request goes out from SubmitCancel,
    // which is handed to it as a callback.
    tell(tr("WORD_TERRITORY_CANCEL", family().NeedTReserveCancelChips()),
         whileAlive(*this, [this] { SubmitCancel(); }));
}

void FamilyMapSelect::SubmitCancel() {
    waitForReply();
    SendFunctions::FM_Send_Family_Territory_Reservation_Cancel();
}

void FamilyMapSelect::BTN_Clear() {
    playSound(SOUND_NUMBER::CLICK);
    // Clears the ticks in this window only. No request is sent, so a reservation already made
    // stands.
    TableListView_FamilyMapSelectNation_->SelectClear();
}

// The tab.

void Panel_Family_Map::awake() {
    view_ = ui::Layout(node());
    FamilyMapView_ = view_.node("FamilyMapView_").add<FamilyMapView>();
    FamilyMapSelect_ = view_.node("FamilyMapSelect_").add<FamilyMapSelect>();
    FamilyMapList_ = view_.node("FamilyMapList_").add<FamilyMapList>();
    view_.onClick("BTN_FamilyMapViewZoom", this, &Panel_Family_Map::BTN_FamilyMapViewZoom);
    view_.onClick("BTN_MapSelect_", this, &Panel_Family_Map::BTN_FamilyMapSelectShow);
    view_.onClick("BTN_FamilyMapListShow", this, &Panel_Family_Map::BTN_FamilyMapListShow);
    view_.onClick("BTN_MapRefresh_", this, &Panel_Family_Map::BTN_MapRefresh);
}

void Panel_Family_Map::Show() {
    node().setActive(true);
    FamilyMapSelect_->Hide();
    FamilyMapList_->Hide();
    view_.hide("BTN_MapSelect_");
    view_.setText("Const_Label_MapList_", tr("WORD_TERRITORY_LIST"));
    view_.setText("Const_Label_MapRefresh_", tr("WORD_RENEW_FAMILY_MAP"));
    view_.setText("Const_Label_MapSelect_", tr("WORD_SELECT_TERRITORY"));
    view_.setText("Label_Time_", "");
    // The emptied countdown is written again at once, not a second later.
    second_ = -1;
    Refresh();
    family().onTerritory_List_ = whileAlive(*this, [this] { OnTerritory_List(); });
    family().Send_Territory_List();
    // No battle event need arrive on opening, so the handler is called by hand with the current
    // phase to set the icon. The node is already active at this point; otherwise the handler would
    // return early.
    SC_FM_RST_BATTLE_INFO now{};
    now.BattleStatus_ = phase();
    OnBattleInfoEvent(now);
    // Disconnecting first keeps a second Show without a Hide between from connecting the handler
    // twice.
    family().onBattleInfoEvent_.disconnect(*this);
    family().onBattleInfoEvent_.connect(this, &Panel_Family_Map::OnBattleInfoEvent);
    // Show does not reset fZoom_, so the icon is matched to the zoom left from the last visit.
    ZoomIcon();
    view_.find<ui::ScrollView>("UIScrollView_")->resetPosition();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("패밀리_영토지도");
}

void Panel_Family_Map::Hide() {
    family().onTerritory_List_ = {};
    family().onBattleInfoEvent_.disconnect(*this);
    // Going through the window's own Hide also empties its reservation handler, which deactivating
    // the tab alone would leave in place.
    if (FamilyMapSelect_->node().activeSelf()) FamilyMapSelect_->Hide();
    node().setActive(false);
}

void Panel_Family_Map::Refresh() {
    Refresh_Text();
    FamilyMapView_->SetData();
    FamilyMapList_->Refresh();
}

void Panel_Family_Map::Refresh_Text() {
    const Battle status = phase();
    // The finished phase and any unlisted status share the first step's caption.
    const char* key = status == Battle::FBS_READY     ? "WORD_TERRITORY_STEP_2"
                      : status == Battle::FBS_WATING  ? "WORD_TERRITORY_STEP_3"
                      : status == Battle::FBS_RUNNING ? "WORD_TERRITORY_STEP_4"
                                                      : "WORD_TERRITORY_STEP_1";
    view_.setText("Const_Label_StanbyStage_", tr(key));
    view_.show("BTN_MapSelect_", status == Battle::FBS_READY && mayEnter());
}

void Panel_Family_Map::OnTerritory_List() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    Refresh();
}

void Panel_Family_Map::BTN_MapRefresh() {
    playSound(SOUND_NUMBER::CLICK);
    family().onTerritory_List_ = whileAlive(*this, [this] { OnTerritory_List(); });
    family().Send_Territory_List();
}

void Panel_Family_Map::OnBattleInfoEvent(const SC_FM_RST_BATTLE_INFO& record) {
    if (!node().activeSelf()) return;
    // The icon comes from the record, but Refresh_Text reads the manager's status. The two agree
    // only if the manager stores the new status before raising the event.
    view_.setSprite("Sprite_Icon_", phaseIcon(record.BattleStatus_));
    Refresh_Text();
}

void Panel_Family_Map::update() {
    const auto& manager = family();
    std::optional<DateTime> target;
    // Running, finished and unlisted phases keep this true and close an open entry window; ready
    // and waiting clear it.
    bool closesEntry = true;
    switch (phase()) {
        case Battle::FBS_READY:
            target = manager.Waiting_Time_;
            closesEntry = false;
            // Checked on every update, so a member who gains the rank while the tab is open gets
            // the button without a refresh.
            if (!view_.node("BTN_MapSelect_").activeSelf() && mayEnter()) view_.show("BTN_MapSelect_");
            break;
        case Battle::FBS_WATING:
            target = manager.Start_Time_;
            closesEntry = false;
            view_.hide("BTN_MapSelect_");
            break;
        case Battle::FBS_RUNNING:
            target = manager.End_Time_;
            view_.hide("BTN_MapSelect_");
            break;
        case Battle::FBS_FINISH: view_.hide("BTN_MapSelect_"); break;
        default:
            // A ready time of 0 means none is set. The target then stays empty and the countdown
            // pill is hidden instead of counting to a meaningless date.
            if (manager.SC_FM_RST_BATTLE_INFO_.Ready_UnixTime_ != 0) target = manager.Ready_Time_;
            view_.hide("BTN_MapSelect_");
            break;
    }
    if (closesEntry && FamilyMapSelect_->node().activeSelf()) FamilyMapSelect_->Hide();
    if (!target) {
        view_.hide("TimePill_");
        return;
    }
    TimeUpdate(*target);
}

void Panel_Family_Map::TimeUpdate(const DateTime& date_time) {
    // Shown before the early return below, since an earlier update without a target may have
    // hidden it.
    view_.show("TimePill_");
    const int32_t second = static_cast<int32_t>(koreanNow() % 60);
    // Limits the text to one write per second: at 125 the value is 5, and further updates within
    // that second stop here. Values run from 0 to 59, so the -1 set by Show forces a write.
    if (second == second_) return;
    view_.setText("Label_Time_", battleCountdown(date_time));
    second_ = second;
}

void Panel_Family_Map::BTN_FamilyMapViewZoom() {
    playSound(SOUND_NUMBER::CLICK);
    const Ref<ui::ScrollView> scroll = view_.find<ui::ScrollView>("UIScrollView_");
    scroll->springTo(Vec2{0}, kSpringStrength);
    // Comparing a float exactly works here because this toggle assigns 1 outright, never a
    // computed value; the tween moves the node and leaves fZoom_ alone.
    fZoom_ = fZoom_ != 1 ? 1.f : kZoomedOut;
    tweenScale(view_.node("ZoomView_"), Vec3{fZoom_, fZoom_, 1}, kZoomSeconds);
    ZoomIcon();
}

void Panel_Family_Map::ZoomIcon() {
    view_.setSprite("Sprite_MapViewZoom_", fZoom_ == 1 ? "family/Icon_Zoom_In" : "family/Icon_Zoom_Out");
}

void Panel_Family_Map::BTN_FamilyMapSelectShow() {
    playSound(SOUND_NUMBER::CLICK);
    const int32_t least = family().MinTReserveMemberCount();
    // Reaching the minimum is enough: with a minimum of 10, a family of 10 gets in and one of 9 is
    // told the number needed.
    if (ownFamily().MemberCount_ < least) {
        tell(tr("WORD_INSUFFICIENT_FAMILY_MEMBER", least));
        return;
    }
    // Showing an open window again would rebuild its list and lose the ticks made so far.
    if (FamilyMapSelect_->node().activeSelf()) return;
    FamilyMapSelect_->Show();
    FamilyMapList_->Hide();
}

void Panel_Family_Map::BTN_FamilyMapListShow() {
    playSound(SOUND_NUMBER::CLICK);
    if (FamilyMapList_->node().activeSelf()) return;
    FamilyMapList_->Show();
    // The list and the entry window exclude each other, so opening either one closes the other.
    FamilyMapSelect_->Hide();
}

}  // namespace zelk
