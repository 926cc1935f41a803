#pragma once

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"
#include "lobby/protocol/lobby_records.h"

namespace zelk {

// The addresses of the terms and community pages.
class URL_Manager_ETC : public BaseSingleton<URL_Manager_ETC> {
public:
    void Receive_PersonalPolicyInfo(const SC_RST_PERSONAL_POLICY_INFO&) { Unbuilt("terms page"); }
    void Receive_SocialInfo(const SC_RST_SOCIAL_INFO&) { Unbuilt("community page"); }
};

}  // namespace zelk
