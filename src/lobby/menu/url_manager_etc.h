#pragma once

#include "foundation/base_singleton.h"
#include "lobby/protocol/lobby_records.h"

namespace zelk {

// The terms and community pages that the server names after a login.
class URL_Manager_ETC : public BaseSingleton<URL_Manager_ETC> {
public:
    void Receive_PersonalPolicyInfo(const SC_RST_PERSONAL_POLICY_INFO& record) {
        SC_RST_PERSONAL_POLICY_INFO_ = record;
    }
    void Receive_SocialInfo(const SC_RST_SOCIAL_INFO& record) { SC_RST_SOCIAL_INFO_ = record; }

    bool isTerms_Use_() const { return SC_RST_PERSONAL_POLICY_INFO_.Result_ == 1; }
    const std::string& Terms_URL_() const { return SC_RST_PERSONAL_POLICY_INFO_.Url_; }
    // 0 when there is no community.
    uint8_t Cafe_Type_() const { return SC_RST_SOCIAL_INFO_.Result_; }
    const std::string& Cafe_URL_() const { return SC_RST_SOCIAL_INFO_.Url_; }

    void openTerms() const;
    void openCommunity() const;

private:
    SC_RST_PERSONAL_POLICY_INFO SC_RST_PERSONAL_POLICY_INFO_;
    SC_RST_SOCIAL_INFO SC_RST_SOCIAL_INFO_;
};

}  // namespace zelk
