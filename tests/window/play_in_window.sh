#!/usr/bin/env bash
# Plays ./play in its real window with real mouse and key events, as a new player would: terms, guest, lobby, a round at
# each table, settings, quit, and a second start. Needs a display of 1280x720 with nothing else on it (xvfb-run).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/common.sh

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

give_up() {
    tail -n 30 "$work/log" >&2
    fail "$*"
}

# The window cannot be asked where its controls are, so a headless run looks them up first.
install_packages check
build play zelk zelk-practice-server zelk-drive
build/play/zelk-drive --language en <tests/window/controls.drive >"$work/places"

click() {
    local name x y
    for name; do
        read -r x y _ < <(grep -m 1 " $name\$" "$work/places") || give_up "zelk-drive did not find $name"
        xdotool mousemove "$x" "$y" mousedown 1 sleep 0.1 mouseup 1 sleep 0.7
    done
}

# repeat_until CONDITION ACTION...: a slow machine may miss a click, so each step is repeated until it shows.
repeat_until() {
    local deadline=$((SECONDS + 300))
    until eval "$1"; do
        kill -0 "$game" 2>/dev/null || give_up "the game ended before: $1"
        [ $SECONDS -lt $deadline ] || give_up "never happened: $1"
        "${@:2}"
    done
}

in_scene() { [ "$(grep -o 'Scene .*' "$work/log" | tail -n 1)" = "Scene $1" ]; }
# The bank and the piggy bank keep chips too; the accounts come first, as the server writes its keys in order.
chips() { grep -hs -m1 '"chips"' "$work"/data/practice-server/*.json | tr -dc '0-9' || true; }
# rounds GAME: how many of the player's rounds of that game the history holds.
rounds() { grep -cE "\"History_$1[0-9]" "$work/data/preferences.json" || true; }
speaks_korean() { grep -q '"LANGUAGE_TYPE_": 1' "$work/data/preferences.json"; }
agreed_to_terms() { grep -q '"Terms_Service_": 1' "$work/data/preferences.json"; }
# The practice server is started by ./play, with a folder in our data.
server_runs() { pgrep -f -- "--data-dir $work/data/practice-server" >/dev/null; }

start_game() {
    : >"$work/log"
    ./play --data-dir "$work/data" "$@" >"$work/log" 2>&1 &
    game=$!
}

quit_game() {
    repeat_until '! kill -0 $game 2>/dev/null' xdotool key Escape sleep 0.7
    wait "$game" || give_up "./play ended with status $?"
    if grep -E '^[0-9:.]+ E ' "$work/log"; then give_up "the game logged errors"; fi
    ! server_runs || give_up "the practice server outlived ./play"
}

back_then_click() {
    xdotool key Escape sleep 4
    click "$@"
}

# play_round SCENE GAME BET-AREA CONTROLS-THAT-LEAD-THERE...: GAME names the game in the history.
play_round() {
    local rounds_before chips_before
    rounds_before=$(rounds "$2")
    chips_before=$(chips)
    repeat_until "in_scene $1" click "${@:4}"
    # In Blackjack, Hit comes where Deal was: the hand is drawn to its end.
    repeat_until "[ \"\$(rounds $2)\" -gt $rounds_before ]" click "$3" BTN_Deal
    repeat_until 'in_scene Lobby' click BTN_Deal BTN_Exit Panel_InGameMenu_/BTN_Lobby
    sleep 3
    # The back key closes the shop's offer that follows a table; without one it only readies the quit, which lapses.
    xdotool key Escape sleep 3
    echo "$1: $chips_before chips became $(chips)"
}

start_game --language en
repeat_until 'in_scene Intro' sleep 1
repeat_until 'in_scene Lobby' click BTN_Guest_ Check_0 BTN_Agree
agreed_to_terms || give_up "the lobby came without the terms"
echo "Agreed to the terms and came into the lobby as a guest."

# The back key closes the notice and skips the tour, which pays all the same. Twice within two seconds it would quit.
repeat_until '[ -n "$(chips)" ]' sleep 1
starting_chips=$(chips)
repeat_until '[ "$(chips)" != "$starting_chips" ]' xdotool key Escape sleep 4
echo "The tour paid: $starting_chips chips became $(chips)."

play_round GameTable BC Place_2/Area_Banker BTN_Baccarat BTN_RoomStart_Solo_ BTN_Play
# The first click brings the card to the middle, where Baccarat's was.
click BTN_Blackjack
play_round GameTableBlackJack BJ Player_BJ_1/BetArea_BJ_0 BTN_Baccarat BTN_StartGame BTN_6_Deck
play_round GameTableBlackJack_SOLO BJ Player_BJ_1/BetArea_BJ_0 BTN_Baccarat BTN_RoomStart_Solo_ BTN_6_Deck

# After three games the lobby may ask the player to invite friends: the back key closes that first, and on its own
# only readies the quit, which lapses within the wait.
repeat_until 'speaks_korean' back_then_click BTN_Setting Tab_Korean
quit_game
echo "Chose Korean in the settings and quit."

chips_at_quit=$(chips)
start_game
repeat_until 'in_scene Lobby' sleep 1
quit_game
speaks_korean || give_up "the language was forgotten"
[ "$(chips)" = "$chips_at_quit" ] || give_up "the second start did not come back to the same account"
echo "Played in the window, quit, and came back."
