#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/gfx/texture.h"
#include "foundation/base_singleton.h"
#include "platform/http.h"

namespace zelk {

// What the web server says of identity verification in the player's country.
struct AuthAddresses {
    std::string CountryCode_;
    std::string SMSUrl_;
    std::string Check_SMS_;
};

// The client of the web server. Start its routines on a component; features build their own requests on commonForm().
class WWWManager : public BaseSingleton<WWWManager> {
public:
    // Told whether the server took the picture.
    using UploadCallback = std::function<void(bool succeeded)>;

    // DeviceID, the client's fields and the system's: how nearly every request begins.
    static http::Form commonForm();
    // What the node server is asked about a player with; the request's own fields follow the id.
    static http::Form nodeServerForm(std::string_view userId, const http::Form& own = {});
    // VersionString, ClientType, ClientVersion, ClientVersionCode, Language.
    static http::Form clientFields();
    // The client's fields with OPEN_MARKET_TYPE before Language, then the system's.
    static http::Form marketFields();
    // OSType "0", and OSType2: 1 on Android, 2 on iPhone, else 0.
    static http::Form systemFields();

    // Throws std::invalid_argument when the key is no AES key.
    static std::string AESEncrypt256(std::string_view Input, std::string_view key);
    // The value of the "Args" field: the record, encrypted with the key of the settings.
    static std::string encryptArgs(const Json& record);

    static bool isInternetReachability();

    // The start-up chain: addresses, edition, version, and then the game connection.
    Routine check_Possible();
    Routine EM_CheckClinetTypeByIP();
    Routine check_Version();
    static void check_Version_OK();
    static void app_update();

    // Fills authAddresses(), then calls one of the two, by whether this login route needs identity verification.
    Routine check_Need_Auth(std::function<void()> do_auth, std::function<void()> do_create, int login_state);
    const AuthAddresses& authAddresses() const { return authAddresses_; }

    Routine Check_IsADDMMIN();
    // Ends in tipArrived.
    Routine tip_loading();
    Routine web_log(std::string msg);

    // The purchase calls; each hands the reply to its handler.
    using VerifyAndroidHandler = std::function<void(const std::string& text, const std::string& payload,
                                                    const std::string& receipt, const std::string& signature)>;
    // Plain text: "0" when the receipt is good. A transport error hands on whatever arrived, which is no "0".
    Routine _Verify_Android(std::string inURL, std::string signature, std::string signed_data, std::string payload,
                            VerifyAndroidHandler handler);
    // No flow of this client starts these two: the stores that they check are not offered.
    using VerifyFacebookHandler =
        std::function<void(const std::string& text, const std::string& payload, const std::string& signed_request)>;
    Routine _Verify_Facebook(std::string inURL, std::string signed_request, std::string payload,
                             VerifyFacebookHandler handler);
    // A JSON object whose "Result" 0 says that the purchase may be reported. A transport error hands on whatever
    // arrived.
    using VerifyOneStoreHandler = std::function<void(const std::string& text, const std::string& product_id)>;
    Routine _Verify_OneStore(std::string inURL, std::string log_time, std::string appid, std::string product_id,
                             int32_t seq, int64_t insideseq, VerifyOneStoreHandler handler);
    // The reply's "result", or the whole trimmed reply when it is no such object.
    using VerifyIOSHandler = std::function<void(const std::string& result, const std::string& itemKey,
                                                const std::string& payload, const std::string& develperPayload)>;
    Routine _Verify_IOS(std::string inURL, std::string itemKey, std::string payload, std::string develperPayload,
                        VerifyIOSHandler handler);

    // Zidado: the verdict on a paid order, whose "result" "0" lets it be reported; the signature of a pay request;
    // and that of a product, which nothing asks for. Each answers the purchase manager.
    Routine _Verify_Zidado(std::string inURL, std::string sign, std::string orderID, std::string requestId,
                           std::string productNo);
    Routine Zidado_GetSign_ForBuy(std::string merchantName, std::string productNo, std::string requestId);
    Routine Zidado_GetSign_Base(std::string productId);
    // Dezedi: the payment page for the game server's payload, which the purchase manager opens.
    Routine DEzedi_GetToken(std::string payload);
    // Tells the web server of a OneStore or Dezedi purchase; nothing asks for it, and its answer is not used.
    Routine Send_OneStore_DEZEDI_IAP_Done(std::string payload, int64_t OrderID);

    Routine Upload_Photo(std::string filename, int foldername, Texture inTexture, UploadCallback callback);
    Routine Upload_FamilyMark(std::string filename, int foldername, Texture inTexture, UploadCallback callback);

    Signal<const AuthAddresses&> authAddressesArrived;
    // The tip to show; none when it is to be hidden.
    Signal<const std::optional<std::string>&> tipArrived;

private:
    AuthAddresses authAddresses_;
};

}  // namespace zelk
