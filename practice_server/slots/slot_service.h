#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "practice_server/core/server.h"
#include "slots/protocol/slot_service_records.h"

// The DedaRid machine's web service and its access over the game-centre domain. The odds are in docs/slots.md.
namespace zelk::practice {

class SlotService {
public:
    // What one spin wins, per bet unit in chips.
    struct Outcome {
        slots::N_SPIN_BONUS_RESULT_TYPE kind = slots::N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL;
        int64_t winAmount = 0;
    };
    struct Credentials {
        int32_t userIndex = 0;
        int32_t password = 0;
    };

    // Under this path of the web server, so that its "/sp_api/" stays apart from the node server's.
    static constexpr std::string_view kPath = "/dedarid";
    static constexpr uint8_t kSlotIndex = 1;

    explicit SlotService(Server& server);

    // A fresh password for each entry; an account that enters again keeps its index.
    Credentials enter(Account& account);
    void leave(Account& account);
    // The next spins win these, in turn, before the odds draw again.
    void queue(Outcome outcome) { queued_.push_back(outcome); }
    // A machine taken out of play refuses every spin as not active.
    void setActive(bool active) { active_ = active; }
    Outcome draw();

    // The machine's content, under "/slots/<version>/": the data bundle carries the nine point tables.
    static constexpr int kBundleVersion = 249;
    const std::string& dataBundle();

    WebReply userInfo(const WebRequest& request);
    WebReply spin(const WebRequest& request);
    WebReply finish(const WebRequest& request);

private:
    struct Player {
        std::string accountId;
        int32_t password = 0;
        bool inside = false;
        int64_t pendingSeq = 0;
        int64_t bet = 0;
        int64_t winAmount = 0;
    };
    // Null, with the result to answer, when the index or the password does not match an entry.
    Player* authenticate(const WebRequest& request, slots::N_SLOT_REQ_RESULT& refusal);

    Server& server_;
    std::map<int32_t, Player> players_;
    std::map<std::string, int32_t> indexOf_;
    std::deque<Outcome> queued_;
    bool active_ = true;
    std::string dataBundle_;
    int32_t nextIndex_ = 7001;
    int64_t nextSeq_ = 1;
};

}  // namespace zelk::practice
