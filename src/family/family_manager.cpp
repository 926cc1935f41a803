/*
 * Keeps the family tables and the player's own place, and checks the web addresses that the server
 * supplies. The Add_ methods drop records without a valid index or rank and replace an entry with
 * the same key; the getters return pointers into the maps, or null. Questions about the player's
 * rights go through MemberStatus, which tames the raw status. Init resets the own place,
 * resetOwnFamily also empties the own members, chat and applicants, and Clear drops the families
 * seen and the listeners too.
 */
#include "family/family_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "family/family_addresses.h"
#include "foundation/const_functions.h"
#include "net/web/web_view_manager.h"
#include "platform/url.h"

namespace zelk {

DateTime koreanTime(uint32_t unixSeconds) {
    constexpr double kNineHours = 9 * 3600;
    // Adds 32400 seconds before the conversion, so the result must not be shifted again. The sum
    // is made in double, where a time near the top of uint32_t cannot wrap around.
    return ConstFunctions::UnixTime(static_cast<double>(unixSeconds) + kNineHours);
}

// Settings and own place.

bool FamilyManager::IsUse() const {
    return SC_FM_RST_IS_USE_.Result_ == FAMILY_USE_STATUS::USING ||
           SC_FM_RST_IS_USE_.Result_ == FAMILY_USE_STATUS::USING_BUT_NOMORE;
}

FAMILY_MEMBER_STATUS FamilyManager::MemberStatus() const {
    const int32_t status = MyInfo_.MemberStatus_;
    // The status arrives as a plain number. A negative one, or one above VICEZELK, reads as NONE
    // and gives no rights, so a status added above VICEZELK needs this bound raised.
    if (status < 0 || status > static_cast<int32_t>(FAMILY_MEMBER_STATUS::VICEZELK)) return FAMILY_MEMBER_STATUS::NONE;
    return static_cast<FAMILY_MEMBER_STATUS>(status);
}

bool FamilyManager::isLeader() const {
    const FAMILY_MEMBER_STATUS status = MemberStatus();
    return status == FAMILY_MEMBER_STATUS::ZELK || status == FAMILY_MEMBER_STATUS::VICEZELK ||
           status == FAMILY_MEMBER_STATUS::NO_2;
}

bool FamilyManager::isApplicant() const {
    return isLeader() && !ApplicantDataList_.empty();
}

FAMILY_REGI_INFO FamilyManager::ownTag() const {
    // An applicant is not a member yet, so no family's name is worn while the request is pending.
    if (!isMember()) return {};
    const FAMILY_DATA& own = ownFamily();
    return {.FamliyName_ = own.FamliyName_, .FamilyID_ = own.FamilyID_, .UploadMark_ = own.UploadMark_};
}

std::string FamilyManager::IConURL() const {
    return familyWebAddress(SC_FM_RST_IS_USE_.IConURL_);
}

void FamilyManager::Init() {
    MyInfo_.MemberIndex_ = 0;
    MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::NONE);
    MyInfo_.Info_[0] = FAMILY_DATA{};
    MinChatIndex_ = 0;
    MaxChatIndex_ = 0;
    Rank_ = 0;
    bChatOK_ = false;
}

void FamilyManager::Clear() {
    EventClear();
    FamilyDataList_.clear();
    MemberList_.clear();
    ChatList_.clear();
    ApplicantDataList_.clear();
    Init();
}

// A new window event needs a line here, or its listeners outlive the log-out. The std::function
// hooks are not touched.
void FamilyManager::EventClear() {
    onSearchEvent_.clear();
    onRankListEvent_.clear();
    onFamilyDataEvent_.clear();
    onSalaryEvent_.clear();
    onChatEvent_.clear();
    onChatListEvent_.clear();
    onApplicantListEvent_.clear();
    onOutEvent_.clear();
    onJoin_AllowDenyEvent_.clear();
    onMeberListEvent_.clear();
    onFamilyDeleteEvent_.clear();
    onJoinEvent_.clear();
    onJoin_CancelEvent_.clear();
    onMemberOnOffLineEvent_.clear();
    onMeberDataDetailEvent_.clear();
    onFamilyCreateEvent_.clear();
    onFamilyTodayBonusEvent_.clear();
    onUploadFamilyMarkEvent_.clear();
    onChangeHelloMessageEvent_.clear();
    onChanged_DonatedEvent_.clear();
    onZelk_OutEvent_.clear();
    onPromoteDemoteEvent_.clear();
    onZelkEntrustEvent_.clear();
    onChangeNameEvent_.clear();
    onChangeRankEvent_.clear();
}

// Unlike Clear, this keeps the listeners and the other families, so open windows can still be told
// of the change.
void FamilyManager::resetOwnFamily() {
    Init();
    MemberList_.clear();
    ChatList_.clear();
    ApplicantDataList_.clear();
}

// The list is keyed by name, so this finds the entry only while it is held under the own family's
// current name. An unranked family gives null.
FAMILY_DATA* FamilyManager::ownListEntry() {
    const auto found = FamilyDataList_.find(ownFamily().FamliyName_);
    return found == FamilyDataList_.end() ? nullptr : &found->second;
}

// Tables.

void FamilyManager::Add_FamilyData(const FAMILY_DATA& pFAMILY_DATA) {
    // Families without a rank, the own one when unranked among them, are never held.
    if (pFAMILY_DATA.FamilyID_ <= 0 || pFAMILY_DATA.Rank_ <= 0) return;
    Rank_ = std::max(Rank_, pFAMILY_DATA.Rank_);
    FamilyDataList_.insert_or_assign(pFAMILY_DATA.FamliyName_, pFAMILY_DATA);
}

namespace {

// The entry stays in the list, marked CLOSE, so lookups still find it. The held rank drops only
// when the last rank closes: with 50 held, closing rank 50 leaves 49, while closing rank 20 leaves
// 50.
void closeFamily(FAMILY_DATA& family, int32_t& heldRank) {
    if (heldRank > 0 && heldRank == family.Rank_) heldRank = family.Rank_ - 1;
    family.Status_ = FAMILY_STATUS::CLOSE;
}

}  // namespace

void FamilyManager::Delete_FamilyData(std::string_view FamliyName) {
    const auto found = FamilyDataList_.find(FamliyName);
    if (found != FamilyDataList_.end()) closeFamily(found->second, Rank_);
}

// The map has no key by id, so this walks the entries and closes the first match.
void FamilyManager::Delete_FamilyData(int32_t FamilyID) {
    for (auto& [name, family] : FamilyDataList_) {
        if (family.FamilyID_ != FamilyID) continue;
        closeFamily(family, Rank_);
        return;
    }
}

const FAMILY_DATA* FamilyManager::Get_FamilyData(std::string_view FamliyName) const {
    const auto found = FamilyDataList_.find(FamliyName);
    return found == FamilyDataList_.end() ? nullptr : &found->second;
}

const FAMILY_DATA* FamilyManager::Get_FamilyData(int32_t FamilyID) const {
    for (const auto& [name, family] : FamilyDataList_) {
        if (family.FamilyID_ == FamilyID) return &family;
    }
    return nullptr;
}

bool FamilyManager::isFamilyData(std::string_view FamliyName) const {
    return FamilyDataList_.contains(FamliyName);
}

void FamilyManager::Add_MemberData(const FAMILY_MEMBER_DATA& data) {
    // Index 0 means no member; Init gives it to a player without a family.
    if (data.MemberIndex_ != 0) MemberList_.insert_or_assign(data.MemberIndex_, data);
}

void FamilyManager::Delete_MemberData(uint8_t MemberIndex) {
    MemberList_.erase(MemberIndex);
}

const FAMILY_MEMBER_DATA* FamilyManager::Get_MemberData(uint8_t MemberIndex) const {
    const auto found = MemberList_.find(MemberIndex);
    return found == MemberList_.end() ? nullptr : &found->second;
}

uint8_t FamilyManager::IsOnLine(uint8_t MemberIndex) const {
    // A member who is not held reads as 0.
    const FAMILY_MEMBER_DATA* member = Get_MemberData(MemberIndex);
    return member ? member->IsOnLine_ : 0;
}

void FamilyManager::Add_ApplicantData(const FAMILY_APPLICANT_DATA& data) {
    if (data.ApplicantIndex_ != 0) ApplicantDataList_.insert_or_assign(data.ApplicantIndex_, data);
}

void FamilyManager::Delete_ApplicantData(uint8_t ApplicantIndex) {
    ApplicantDataList_.erase(ApplicantIndex);
}

const FAMILY_APPLICANT_DATA* FamilyManager::Get_ApplicantData(uint8_t ApplicantIndex) const {
    const auto found = ApplicantDataList_.find(ApplicantIndex);
    return found == ApplicantDataList_.end() ? nullptr : &found->second;
}

void FamilyManager::Add_ChatData(const FAMILY_CHAT_DATA& data) {
    const int64_t index = data.ChatIndex_;
    // 0 is the mark for no chat yet in MinChatIndex_, so it cannot serve as a line's index.
    if (index < 1) return;
    if (index < MinChatIndex_ || MinChatIndex_ == 0) MinChatIndex_ = index;
    MaxChatIndex_ = std::max(MaxChatIndex_, index);
    ChatList_.insert_or_assign(index, data);
}

// Addresses.

std::string familyWebAddress(std::string_view url) {
    if (!platform::isWebUrl(url)) return {};
    const bool plain = std::ranges::none_of(url, [](char c) {
        // Where char is signed, a byte such as 0xEC would be negative and pass for a control
        // character; as unsigned it is 236 and is accepted.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    if (!plain || platform::urlHost(url).empty()) return {};
    return std::string(url);
}

std::string FamilyMarkURL(int64_t familyId) {
    const std::string prefix = FamilyManager::Instance().IConURL();
    // Without a prefix there is no address to build.
    if (prefix.empty()) return {};
    // The prefix was checked alone; the finished address is checked again as a whole.
    return familyWebAddress(ConstFunctions::GetFamilyMarkURL(prefix, familyId));
}

std::string FamilyHelpURL(int page) {
    const WebViewManager& web = WebViewManager::Instance();
    if (web.IsUse_Family_ != 1) return {};
    // The page is joined with an ampersand, so page 3 ends in "&page=3" and the query must already
    // have begun in the text before it.
    return familyWebAddress(fmt::format("{}{}&page={}", web.Url_Family_, web.Language_Family_, page));
}

}  // namespace zelk
