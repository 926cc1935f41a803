#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "practice_server/core/server.h"

namespace zelk::practice {

// The mails and text messages that a real server would send. They are printed on the console.
class Outbox {
public:
    struct Message {
        std::string subject;
        // A link to open, or a code to type.
        std::string content;
    };

    explicit Outbox(Server& server);

    void send(Message message);
    // Mails a link that works once, for as long as the server runs.
    void sendLink(std::string subject, std::function<WebReply()> onOpened);

    // Oldest first.
    const std::vector<Message>& sent() const { return sent_; }

private:
    WebReply open(const std::string& token);

    Server& server_;
    std::vector<Message> sent_;
    std::map<std::string, std::function<WebReply()>> links_;
};

}  // namespace zelk::practice
