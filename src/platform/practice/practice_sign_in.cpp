/*
 * Signs the player in to a few fixed accounts and answers Facebook's graph requests from them.
 * signIn() opens a chooser, and the account chosen there is kept for its provider; graph() and
 * appRequest() read the Facebook one and answer with an error object while there is none. Ids are
 * worked out from the provider and the place in a name list, so profiles, friends and invitations
 * agree without a stored table. An Apple account also carries a signed token, which the keys from
 * publishedKeys() match.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/core/clock.h"
#include "engine/gfx/image.h"
#include "platform/practice/practice_services.h"
#include "platform/question_dialog.h"
#include "platform/system_dialog.h"
#include "platform/web_token.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::platform {
namespace {

// Indexed by the value of SignInProvider, so the order has to follow that enum. A provider without
// a name here makes at() throw.
constexpr std::array<std::string_view, 4> kProviderNames = {"Facebook", "Google Play Games", "Apple", "Zidado"};
// A player's place in this list is part of his id, so reordering the names would give them each
// other's accounts; new ones belong at the end. The chooser's layout needs a BTN_Account row for
// each.
constexpr std::array<std::string_view, 3> kPlayers = {"Minji", "Alex", "Junho"};
constexpr std::array<std::string_view, 5> kInvitableFriends = {"Seoyeon", "Daniel", "Haneul", "Olivia", "Taeyang"};
constexpr int64_t kTokenSeconds = 600;

std::string_view nameOf(SignInProvider provider) {
    return kProviderNames.at(static_cast<size_t>(provider));
}

// The same person always has the same id, so a returning player finds the same game account.
SignInAccount accountOf(SignInProvider provider, size_t player) {
    std::string email = fmt::format("{}@practice.example", kPlayers.at(player));
    email.front() = static_cast<char>(std::tolower(email.front()));
    // The id is a 7, the provider's value and the player's place from 1 in ten digits: value 0 and
    // place 2, Alex, give 700000000002. The provider's digit keeps one player's ids apart between
    // providers.
    return {fmt::format("7{}{:010}", static_cast<int>(provider), player + 1), std::string(kPlayers[player]), email};
}

Json profile(std::string_view id, std::string_view name) {
    return Json::object().set("id", id).set("first_name", name).set("name", name);
}

// Facebook lists them in an order of its own, which is not that of their ids.
Json invitableFriends() {
    // The list grows inside the loop, so the ids count down: Seoyeon gets 790000000005 and Taeyang
    // 790000000001. The 79 keeps them clear of the accounts above, whose second digit is at most
    // 3.
    Json list = Json::array();
    for (const std::string_view name : kInvitableFriends)
        list.push(profile(fmt::format("79{:010}", kInvitableFriends.size() - list.size()), name));
    return list;
}

Json friendsOf(const SignInAccount& self) {
    Json list = Json::array();
    for (size_t player = 0; player < kPlayers.size(); ++player) {
        const SignInAccount other = accountOf(SignInProvider::Facebook, player);
        // The player is not his own friend, so of the three accounts two are left.
        if (other.id != self.id) list.push(profile(other.id, other.displayName));
    }
    return list;
}

// Practice accounts have no photo, so each shows the provider's blank.
std::string blankPicture() {
    constexpr int kSide = 128;
    constexpr uint8_t kPaleGrey = 0xF0;
    engine::Image image(kSide, kSide);
    std::ranges::fill(image.rgba, kPaleGrey);
    return engine::encodePng(image);
}

Json failure(std::string_view reason) {
    return Json::object().set("error", reason);
}

// Lets the player choose one of the practice accounts.
class AccountChooser : public SystemDialog {
public:
    using Callback = std::function<void(std::optional<SignInAccount>)>;

    AccountChooser(SignInProvider provider, Callback onChosen)
        : SystemDialog("platform/sign_in"), provider_(provider), onChosen_(std::move(onChosen)) {}

    // Cancelling is a choice of nothing, so the caller hears back in this case too.
    void back() override { choose(std::nullopt); }

private:
    void bind(const ui::Layout& view) override {
        view.find<ui::Label>("Label_Title")->setKey("SYSTEM_SIGN_IN_TITLE", nameOf(provider_));
        view.onClick("BTN_CancelSignIn", this, &AccountChooser::back);
        for (size_t player = 0; player < kPlayers.size(); ++player) {
            const SignInAccount account = accountOf(provider_, player);
            const std::string row = fmt::format("BTN_Account_{}", player);
            view.setText(row + "/Label_Initial", account.displayName.substr(0, 1));
            view.setText(row + "/Label_Name", account.displayName);
            view.setText(row + "/Label_Email", account.email);
            // The account is captured by value, because the loop's variable does not last until
            // the tap.
            view.onClick(row, this, [this, account] { choose(account); });
        }
    }

    void choose(std::optional<SignInAccount> account) {
        // The callback runs after the dialog has been dismissed, and is still read from it, so the
        // object must outlive dismiss().
        dismiss();
        onChosen_(std::move(account));
    }

    SignInProvider provider_;
    Callback onChosen_;
};

class PracticeSignIn : public SignInService {
public:
    Task<bool> initialize(SignInProvider provider) override {
        // Lets a frame pass, so that callers have to cope with an answer that is not there yet.
        co_await nextFrame();
        initialized_.insert(provider);
        co_return true;
    }

    bool isInitialized(SignInProvider provider) const override { return initialized_.contains(provider); }

    void reportActivation(SignInProvider provider) override {
        analytics().record({.name = "ActivateApp", .parameter = std::string(nameOf(provider))});
    }

    void setReadPermissions(std::vector<std::string> permissions) override {
        // Each call replaces the earlier choice: a list without email takes the address out of
        // later profiles.
        sharesEmail_ = std::ranges::find(permissions, "email") != permissions.end();
    }

    void signIn(SignInProvider provider, AccountChooser::Callback onResult) override {
        // A chooser that is still open is cancelled first. Its caller gets an empty result, and
        // there are never two choosers asking at once.
        if (chooser_) chooser_->back();
        chooser_ = SystemDialog::open<AccountChooser>(
            "PracticeSignIn", provider,
            [this, provider, onResult = std::move(onResult)](std::optional<SignInAccount> account) {
                // The token is added before the account is stored, so account() returns it too.
                if (account && provider == SignInProvider::Apple) account->identityToken = tokenFor(*account);
                // A cancelled chooser leaves an earlier sign-in with the provider as it was.
                if (account) accounts_[provider] = *account;
                // Called last, so that the receiver can already use account() or graph(); the
                // account may be moved from here, as nothing reads it afterwards.
                onResult(std::move(account));
            });
    }

    void signOut(SignInProvider provider) override { accounts_.erase(provider); }

    std::optional<SignInAccount> account(SignInProvider provider) const override {
        const auto found = accounts_.find(provider);
        return found == accounts_.end() ? std::nullopt : std::optional(found->second);
    }

    // Uses the same issuer as the tokens, so a key fetched before the first sign-in matches the
    // tokens made after it.
    std::vector<std::string> publishedKeys() override { return {issuer().publicKey()}; }

    // The path is taken by value, since the coroutine goes on a frame later, when the caller's
    // text may be gone.
    Task<Json> graph(std::string path) override {
        co_await nextFrame();
        // Looked up after the wait, so signing out during that frame counts.
        const auto self = account(SignInProvider::Facebook);
        if (!self) co_return failure("not logged in");
        // Cuts off the query: /me?fields=name becomes /me. With no question mark, find() gives
        // npos and the whole path is kept.
        const std::string subject = path.substr(0, path.find('?'));
        if (subject == "/me") co_return ownProfile(*self);
        if (subject == "/me/friends") co_return Json::object().set("data", friendsOf(*self));
        if (subject == "/me/invitable_friends") co_return Json::object().set("data", invitableFriends());
        co_return failure("unknown path");
    }

    Task<std::string> graphPicture(std::string path) override {
        co_await nextFrame();
        // The start is enough here, as a size or other query may follow. A failure is an empty
        // string, because the result is image data with no room for an error object.
        const bool known = account(SignInProvider::Facebook) && path.starts_with("/me/picture");
        co_return known ? blankPicture() : std::string();
    }

    void appRequest(std::string message, std::vector<std::string> recipients, std::string title,
                    std::function<void(const Json&)> onReply) override {
        if (!account(SignInProvider::Facebook)) {
            onReply(failure("not logged in"));
            return;
        }
        // Built before recipients is moved into the callback below. The ids become one text with
        // commas between them, not a JSON list.
        const Json sent = Json::object().set("to", fmt::to_string(fmt::join(recipients, ",")));
        ask({.glyph = "person_add",
             .title = std::move(title),
             .text = std::move(message),
             .yes = ui::translate("SYSTEM_SEND"),
             .no = ui::translate("SYSTEM_CANCEL"),
             .practice = true},
            [this, sent, recipients = std::move(recipients), onReply = std::move(onReply)](bool send) {
                // Declining to send gives an empty Json value, which the caller can tell from the
                // error object for a missing sign-in.
                if (!send) return onReply(Json{});
                // The game has its reply before the notice opens, and does not wait for the player
                // to close it.
                onReply(sent);
                // Facebook says the request has gone, and to whom.
                std::vector<std::string> names;
                for (const std::string& id : recipients) names.push_back(nameOfFriend(id));
                ask({.glyph = "check_circle",
                     .title = ui::translate("SYSTEM_INVITE_SENT_TITLE"),
                     .text =
                         fmt::format(fmt::runtime(ui::translate("SYSTEM_INVITE_SENT_TEXT")), fmt::join(names, ", ")),
                     .yes = ui::translate("SYSTEM_OK"),
                     .practice = true},
                    [](bool) {});
            });
    }

private:
    // The name that Facebook shows for one of the player's friends, or the id when he is none of them.
    std::string nameOfFriend(const std::string& id) const {
        const auto self = account(SignInProvider::Facebook);
        // With no Facebook account the friends count as an empty list, which can happen if the
        // player signs out while the question is open. The invitable friends are searched in any
        // case.
        for (const Json& list : {invitableFriends(), self ? friendsOf(*self) : Json::array()}) {
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i]["id"].toText() == id) return list[i]["name"].toText();
        }
        return id;
    }

    Json ownProfile(const SignInAccount& self) const {
        Json reply = profile(self.id, self.displayName);
        if (sharesEmail_) reply.set("email", self.email);
        return reply;
    }

    // Made on first use: a key pair takes a noticeable moment.
    const WebTokenIssuer& issuer() { return issuer_ ? *issuer_ : issuer_.emplace(); }

    std::string tokenFor(const SignInAccount& account) {
        // The subject is the account's id, the same at each sign-in, so whoever checks the token
        // can know a returning player by it. It expires 600 seconds after it is made.
        return issuer().issue(Json::object()
                                  .set("sub", account.id)
                                  .set("email", account.email)
                                  .set("exp", gameClock().unixSeconds() + kTokenSeconds));
    }

    std::set<SignInProvider> initialized_;
    bool sharesEmail_ = false;
    std::map<SignInProvider, SignInAccount> accounts_;
    std::optional<WebTokenIssuer> issuer_;
    Ref<AccountChooser> chooser_;
};

}  // namespace

std::unique_ptr<SignInService> makePracticeSignIn() {
    return std::make_unique<PracticeSignIn>();
}

}  // namespace zelk::platform
