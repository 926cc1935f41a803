/*
 * Defines the login messages as they travel: their numbers, their result codes and the packed
 * layout of each record. A request or reply type ties a layout to a domain and a message number,
 * and ZELK_RECORD lists its fields together with the total size in bytes. Layouts that several
 * messages share are written once and given their numbers through As. The sizes include what the
 * base type puts in front, which comes to 12 bytes for a request and 10 for a reply.
 */
#pragma once

// The login's verdict and the creation of an account. The login request itself is in net/send_functions_login.h.
#include "foundation/enums/client_type.h"
#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

// Of the creations only `CREATE_ZIDADO` and the `_249` ones are still sent.
namespace LOGIN_MSG_C2S {
// Numbers count separately for each direction, so a request and its reply need not match:
// CREATE_ZIDADO is 11, RST_CREATE_ZIDADO is 9.
inline constexpr Number CREATE_GUEST_XXXXX{3};
inline constexpr Number CREATE_FACEBOOK_XXXXX{4};
inline constexpr Number CREATE_EMAIL_XXXXX{5};
inline constexpr Number CREATE_GUEST_NEW{6};
inline constexpr Number CREATE_FACEBOOK_NEW{7};
inline constexpr Number CREATE_EMAIL_NEW{8};
inline constexpr Number CREATE_GOOGLE{9};
inline constexpr Number CREATE_NAVER{10};
inline constexpr Number CREATE_ZIDADO{11};
inline constexpr Number CREATE_APPLE{12};
inline constexpr Number CREATE_GUEST_NEW_249{13};
inline constexpr Number CREATE_FACEBOOK_NEW_249{14};
inline constexpr Number CREATE_EMAIL_NEW_249{15};
inline constexpr Number CREATE_GOOGLE_249{16};
inline constexpr Number CREATE_APPLE_249{17};
}  // namespace LOGIN_MSG_C2S

namespace LOGIN_MSG_S2C {
inline constexpr Number LOGIN_RESULT{3};
inline constexpr Number RST_CREATE_GUEST{4};
inline constexpr Number RST_CREATE_FACEBOOK{5};
inline constexpr Number RST_CREATE_EMAIL{6};
inline constexpr Number RST_CREATE_GOOGLE{7};
inline constexpr Number RST_CREATE_NAVER{8};
inline constexpr Number RST_CREATE_ZIDADO{9};
inline constexpr Number RST_CREATE_APPLE{10};
inline constexpr Number RST_CREATE_ACCOUNT_FAILED_INFO{11};
}  // namespace LOGIN_MSG_S2C

// The server sends the position in this list as one byte, from Success as 0 to AccountMoved as 12.
// A new result belongs at the end, because one put in between would shift the meaning of those
// after it.
enum class LoginResult : uint8_t {
    Success,
    NoSuchId,
    WrongPassword,
    TryAgain,
    Failed,
    Banned,
    DailyLossLimit,
    VersionRefused,
    ServerBusy,
    Maintenance,
    WrongVerification,
    EmailUnconfirmed,
    AccountMoved,
};

// Sent by position as well, so the order must stay: Created is 0, UseSiblingApp is 6.
enum class CreationResult : uint8_t {
    Created,
    AlreadySignedUp,
    TooManyAccounts,
    NicknameTaken,
    WrongDevice,
    OtherError,
    UseSiblingApp,  // only in SC_RST_CREATE_ACCOUNT_FAILED_INFO
};

using IdText = Text<DEFINE_VAL::MAX_ID_LENGTH>;
using NameText = Text<DEFINE_VAL::MAX_NAME_STRING>;
using PasswordText = Text<DEFINE_VAL::MAX_PASSWORD_LENGTH>;

struct SC_RST_LOGIN : Reply<Domain::Login, LOGIN_MSG_S2C::LOGIN_RESULT> {
    LoginResult Result_{};
    // Read only with DailyLossLimit, where it is the wait in seconds.
    int32_t WaitSec_{};
};
// 10 bytes in front, 1 for the result and 4 for the wait make 15. The fields are packed, without
// the padding that the struct may have in memory.
ZELK_RECORD(SC_RST_LOGIN, 15, Result_, WaitSec_);

struct CS_REQ_CREATE_GUEST_NEW_249 : Request<Domain::Login, LOGIN_MSG_C2S::CREATE_GUEST_NEW_249> {
    IdText UDID_{};
    NameText DeviceName_{};
    NameText OSName_{};
    CLIENT_TYPE ClientType_{};
    // Ten characters match the longest code that the keypad accepts.
    Text<10> AuthCode_{};
    Text<20> AuthPhone_{};
    // Filled in by default, so the sender need not set it.
    int32_t VersionCode_ = DEFINE_VAL::VERSION_CODE;
    // Zeroed space for later fields. A new int32_t would take 4 of the 30 bytes and leave the size
    // of the record as it is.
    std::array<uint8_t, 30> Reserved_{};
};
// A Text of N characters takes 2N + 2 bytes, so the code takes 22 and the phone 42. With 12 in
// front, 130 for the id, 66 for each of the two names, 1 for the client type, 4 for the version
// and 30 reserved, the sum is 373. A change to a field has to be carried into both the list and
// this number.
ZELK_RECORD(CS_REQ_CREATE_GUEST_NEW_249, 373, UDID_, DeviceName_, OSName_, ClientType_, AuthCode_, AuthPhone_,
            VersionCode_, Reserved_);

struct CS_REQ_CREATE_EMAIL_NEW_249 : Request<Domain::Login, LOGIN_MSG_C2S::CREATE_EMAIL_NEW_249> {
    IdText UDID_{};
    IdText Email_{};
    NameText DeviceName_{};
    NameText OSName_{};
    NameText UserName_{};
    PasswordText UserPW_{};
    CLIENT_TYPE ClientType_{};
    Text<10> AuthCode_{};
    Text<20> AuthPhone_{};
    int32_t VersionCode_ = DEFINE_VAL::VERSION_CODE;
    std::array<uint8_t, 30> Reserved_{};
};
// Larger than the guest record by 262: a second id text of 130, a name of 66 and a password of 66.
ZELK_RECORD(CS_REQ_CREATE_EMAIL_NEW_249, 635, UDID_, Email_, DeviceName_, OSName_, UserName_, UserPW_, ClientType_,
            AuthCode_, AuthPhone_, VersionCode_, Reserved_);

struct CS_REQ_CREATE_FACEBOOK_NEW_249 : Request<Domain::Login, LOGIN_MSG_C2S::CREATE_FACEBOOK_NEW_249> {
    IdText UDID_{};
    IdText FacebookID_{};
    NameText DeviceName_{};
    NameText OSName_{};
    NameText UserName_{};
    IdText UserEmail_{};
    CLIENT_TYPE ClientType_{};
    Text<10> AuthCode_{};
    Text<20> AuthPhone_{};
    int32_t VersionCode_ = DEFINE_VAL::VERSION_CODE;
    std::array<uint8_t, 30> Reserved_{};
};
// Has no password field, which makes it 66 bytes shorter than ProviderCreation with its 765.
ZELK_RECORD(CS_REQ_CREATE_FACEBOOK_NEW_249, 699, UDID_, FacebookID_, DeviceName_, OSName_, UserName_, UserEmail_,
            ClientType_, AuthCode_, AuthPhone_, VersionCode_, Reserved_);

// Google and Apple share a layout; `ProviderID_` is the player's id with that provider.
struct ProviderCreation : UserOnData {
    IdText UDID_{};
    IdText ProviderID_{};
    IdText Email_{};
    NameText DeviceName_{};
    NameText OSName_{};
    NameText UserName_{};
    PasswordText UserPW_{};
    CLIENT_TYPE ClientType_{};
    Text<10> AuthCode_{};
    Text<20> AuthPhone_{};
    int32_t VersionCode_ = DEFINE_VAL::VERSION_CODE;
    std::array<uint8_t, 30> Reserved_{};
};
ZELK_RECORD(ProviderCreation, 765, UDID_, ProviderID_, Email_, DeviceName_, OSName_, UserName_, UserPW_, ClientType_,
            AuthCode_, AuthPhone_, VersionCode_, Reserved_);

using CS_REQ_CREATE_GOOGLE_249 = As<ProviderCreation, Domain::Login, LOGIN_MSG_C2S::CREATE_GOOGLE_249>;
using CS_REQ_CREATE_APPLE_249 = As<ProviderCreation, Domain::Login, LOGIN_MSG_C2S::CREATE_APPLE_249>;

struct CS_REQ_CREATE_ZIDADO : Request<Domain::Login, LOGIN_MSG_C2S::CREATE_ZIDADO> {
    IdText UDID_{};
    IdText ZidadoID_{};
    IdText Email_{};
    NameText DeviceName_{};
    NameText OSName_{};
    NameText UserName_{};
    PasswordText UserPW_{};
    CLIENT_TYPE ClientType_{};
    Text<10> AuthCode_{};
    Text<20> AuthPhone_{};
};
// The provider layout without the version and the reserved space: 765 - 4 - 30 = 731. A new field
// here would therefore change the size of the message.
ZELK_RECORD(CS_REQ_CREATE_ZIDADO, 731, UDID_, ZidadoID_, Email_, DeviceName_, OSName_, UserName_, UserPW_, ClientType_,
            AuthCode_, AuthPhone_);

// The new account's login.
struct CreationReply : PacketBase2_S {
    CreationResult Result_{};
    // The id and password are taken over only when the result is Created.
    IdText UserID_{};
    PasswordText UserPW_{};
};
// 10 in front, 1 for the result, 130 for the id and 66 for the password.
ZELK_RECORD(CreationReply, 207, Result_, UserID_, UserPW_);

// The same from the routes that were added later, with room to grow.
struct LongCreationReply : PacketBase2_S {
    // The first three fields keep the names they have in CreationReply, so that one handler
    // template can read both layouts.
    CreationResult Result_{};
    IdText UserID_{};
    PasswordText UserPW_{};
    std::array<int64_t, 3> Reserved_{};
};
// The three reserved int64_t add 24 bytes to the 207 of the short reply.
ZELK_RECORD(LongCreationReply, 231, Result_, UserID_, UserPW_, Reserved_);

using SC_RST_CREATE_GUEST = As<CreationReply, Domain::Login, LOGIN_MSG_S2C::RST_CREATE_GUEST>;
using SC_RST_CREATE_FACEBOOK = As<CreationReply, Domain::Login, LOGIN_MSG_S2C::RST_CREATE_FACEBOOK>;
using SC_RST_CREATE_EMAIL = As<CreationReply, Domain::Login, LOGIN_MSG_S2C::RST_CREATE_EMAIL>;
using SC_RST_CREATE_GOOGLE = As<LongCreationReply, Domain::Login, LOGIN_MSG_S2C::RST_CREATE_GOOGLE>;
using SC_RST_CREATE_NAVER = As<LongCreationReply, Domain::Login, LOGIN_MSG_S2C::RST_CREATE_NAVER>;
using SC_RST_CREATE_ZIDADO = As<LongCreationReply, Domain::Login, LOGIN_MSG_S2C::RST_CREATE_ZIDADO>;
using SC_RST_CREATE_APPLE = As<LongCreationReply, Domain::Login, LOGIN_MSG_S2C::RST_CREATE_APPLE>;

// Comes in place of any creation reply.
struct SC_RST_CREATE_ACCOUNT_FAILED_INFO : Reply<Domain::Login, LOGIN_MSG_S2C::RST_CREATE_ACCOUNT_FAILED_INFO> {
    // The handler acts on this and on MoveAppUrl_; it does not look at the four bytes in between.
    CreationResult Result_{};
    uint8_t ClientType_{};
    uint8_t ToClientType_{};
    uint8_t IsUse_{};
    uint8_t IsBlockCreateNewUser_{};
    Text<128> MoveAppUrl_{};
    std::array<uint8_t, 128> Reserved_{};
};
// 10 in front, five single bytes, 258 for the address and 128 reserved make 401.
ZELK_RECORD(SC_RST_CREATE_ACCOUNT_FAILED_INFO, 401, Result_, ClientType_, ToClientType_, IsUse_, IsBlockCreateNewUser_,
            MoveAppUrl_, Reserved_);

}  // namespace zelk
