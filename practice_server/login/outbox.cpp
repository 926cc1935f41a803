/*
 * Logs and keeps outgoing messages, and serves the links in some of them: sendLink() files a
 * callback under a random token and sends the address, and the web route later hands that token to
 * open(), which runs the callback.
 */
#include "practice_server/login/outbox.h"

#include "engine/core/log.h"
#include "platform/crypto.h"

namespace zelk::practice {
namespace {

constexpr const char* kLinkPath = "/mail/open";
constexpr size_t kTokenBytes = 12;
constexpr int kNotFound = 404;

}  // namespace

Outbox::Outbox(Server& server) : server_(server) {
    server.web().on(kLinkPath, [this](const WebRequest& request) { return open(request.field("token")); });
}

void Outbox::send(Message message) {
    log::info("Practice server: {}: {}", message.subject, message.content);
    sent_.push_back(std::move(message));
}

void Outbox::sendLink(std::string subject, std::function<WebReply()> onOpened) {
    const std::string token = platform::hexEncode(platform::randomBytes(kTokenBytes));
    links_[token] = std::move(onOpened);
    send({std::move(subject), fmt::format("{}{}?token={}", server_.web().address(), kLinkPath, token)});
}

WebReply Outbox::open(const std::string& token) {
    // extract() takes the link out before its callback runs, so a second visit finds nothing and
    // gets a 404, as an unknown token does.
    const auto link = links_.extract(token);
    return link ? link.mapped()() : WebReply::failure(kNotFound);
}

}  // namespace zelk::practice
