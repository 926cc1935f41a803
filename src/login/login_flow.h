#pragma once
#include "foundation/enums/login_state.h"
#include "foundation/strings/string_manager.h"

// The steps that every route into the game shares; docs/login.md follows them from the panel to the lobby.
namespace zelk::login {

// Records what the version reply is to do, and connects. Does nothing, and says so, while a connection is open.
bool beginHandshake(LOGINSTATE route);
// Connects again for the route that is recorded.
void repeatHandshake();
// Logs in with the id and password of the user state.
void sendLogin();
// Ends the wait and the connection, after which any route can start.
void hangUp();
// Forgets the account and shows an empty login panel. It clears all popups, so tell the reason afterwards.
void backToLoginPanel();
void clearLoginForm();

void showWaitCircle(bool shown);
// Passes the condition on, and complains when it fails.
bool require(bool condition, STRING_NUMBER complaint);

}  // namespace zelk::login
