#pragma once

namespace zelk {

// Only from the lobby, and only when the server has named a way.
bool canContactOperators();
// Opens the form for a message, or a mail to support, whichever the server asks for.
void contactOperators();

}  // namespace zelk
