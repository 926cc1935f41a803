#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "foundation/base_singleton.h"
#include "foundation/enums/login_type.h"

namespace zelk {

// Whether the web server offers this account a move.
struct CAppMove_Ing {
    static constexpr int32_t kNeverShown = -1;

    uint8_t Result = 0;
    uint8_t IsUse = 0;
    // The sibling app's store page.
    std::string Url;
    std::string PhotoUrl;
    uint8_t ToClientType = 0;
    // The offer is shown once in this many starts of the lobby; 0 for each one.
    int32_t Count = kNeverShown;
};
BOOST_DESCRIBE_STRUCT(CAppMove_Ing, (), (Result, IsUse, Url, PhotoUrl, ToClientType, Count))

enum class AppMoveResult : uint8_t {
    Moved,
    MovedBefore,
    NoMoveUnderWay,
    AlreadyOver,
    OtherDevice,
    OtherLoginType,
    UnknownError,
    NotOffered,
    NoSuchAccount,
};

// The account's login in the sibling app. It must never reach a log.
struct CAppMove_Req_Response {
    AppMoveResult Result = AppMoveResult::Moved;
    std::string BeforeUserID;
    std::string NewUserID;
    std::string Password;
    LOGIN_TYPE LoginType = LOGIN_TYPE::EMAIL;
    std::string AppStoreUrl;
};
BOOST_DESCRIBE_STRUCT(CAppMove_Req_Response, (), (Result, BeforeUserID, NewUserID, Password, LoginType, AppStoreUrl))

// Moves the account to a sibling app, when the web server offers that and the player agrees.
class AppMoveManager : public BaseSingleton<AppMoveManager> {
public:
    AppMoveManager();

    // Asks in a moment whether a move is offered, and shows the offer when it is due. The lobby calls it as it starts.
    void Req_AppMove_Ing();
    // The lobby holds its tutorial back for this.
    bool isMoveOffered() const { return AppMove_Ing_ && AppMove_Ing_->IsUse == 1; }
    void Req_AppMove();

    static std::string GetResultMessage_AppMove(AppMoveResult pResult);
    // Logs the kind of login and the nicknames, but nothing that identifies the account.
    static void DebugUserID();

    int32_t AppMoveCheckCount = 0;
    std::optional<CAppMove_Ing> AppMove_Ing_;
    std::optional<CAppMove_Req_Response> AppMove_Req_Response_;

private:
    Routine EM_Req_AppMove_Ing();
    bool isOfferDue() const;
    Routine EM_Req_AppMove(CAppMove_Ing offer);
    void takeMoveReply(const CAppMove_Req_Response& reply);

    RoutineHandle query_;
};

}  // namespace zelk
