#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/base_singleton.h"
#include "social/protocol/invite_records.h"

namespace zelk {

// Invitations: the server's settings, the player's own code, and the recruiter's code entered on this device, which
// is sent once, and only when it is a 32-bit number. What the device has answered is kept in the preferences.
class InviteManager : public BaseSingleton<InviteManager> {
public:
    // What the popup stores when the player confirms an empty entry, and when he closes it. Neither is a number.
    static constexpr std::string_view kEmptyCode = "InviteCode~~~";
    static constexpr std::string_view kNoCode = "NON_CODE";
    // Longer entries keep their first 29 characters.
    static constexpr int kLongestEntry = 30;

    bool isCode();
    bool isMyCode() const;
    const std::string& myCode() const { return MyInviteCode_; }
    void SetCode(std::string_view str_code);
    bool isShow_Invite();
    // A game the player took part in, counted toward the prompt until a code is stored.
    void Add_GamePlayCount();
    int64_t RewardValue() const;
    void Clear();
    // Shares the link and the own code, fetching the code first if need be.
    void BTN_Share();

    void Receive_InviteUrl_NEW(const SC_RST_INVITE_URL_NEW& record);
    void Receive_InviteCode(const SC_RST_INVITE_CODE& record);
    void Receive_InviteCodeInput(const SC_RST_INVITE_CODE_INPUT& record);

    bool IsUse() const { return SC_RST_INVITE_URL_NEW_.IsUse_ == 1; }
    const std::string& Url() const { return SC_RST_INVITE_URL_NEW_.Url_; }
    uint8_t ConditionType() const { return SC_RST_INVITE_URL_NEW_.ConditionType_; }
    int32_t ConditionValue() const { return SC_RST_INVITE_URL_NEW_.ConditionValue_; }
    const SC_RST_INVITE_URL_NEW& settings() const { return SC_RST_INVITE_URL_NEW_; }
    // The share text for a link and a code, in the edition's words.
    static std::string shareText(std::string_view link, std::string_view code);
    // A code goes to the server only when it reads as a 32-bit number.
    static bool isNumericCode(std::string_view code);

    std::string InviteCode_;
    int GamePlayCount_ = 0;
    bool BTN_Share_OK_ = false;

private:
    // Marks the code as sent, and sends it, unless it was sent before or is no number.
    void sendOnce(std::string_view code);

    SC_RST_INVITE_URL_NEW SC_RST_INVITE_URL_NEW_{};
    mutable std::string MyInviteCode_;
};

}  // namespace zelk
