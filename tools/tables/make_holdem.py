#!/usr/bin/env python3
"""Writes the clips of the Hold'em table's own cards and board from the places of the table: the camera of
content/layouts/holdem/stage.xml and the canvas points of content/layouts/holdem/game_table.xml where the hand, the
board and the dealer are drawn. With --where it prints the world points of those places, which the stage uses. With
--hands it draws the pictures of the hand classes that the own seat's badge shows, into content/art/holdem/hands.svg."""

from math import cos, radians, sin, tan
from sys import argv

from make_poker import CONTENT, NOTICE, clip, clips_file, key, track, write

# As in content/layouts/holdem/stage.xml: the camera looks at the middle of the felt from the own side.
CAMERA, PITCH, FOV = (0, 24.5, 14.145), radians(60), radians(15)
# Canvas points of the table's interface.
HAND_AT = (0, -150)
# The flop on the left, then the turn and the river, as the board is read.
BOARD_AT = [(121 * slot - 242, 78) for slot in range(5)]
DEALER_AT = (0, 376)
# The heap of the pot on a wide screen; on one of 4:3 the stage lays it at its own `PotNarrowAt`.
POT_AT = (0, 262)
# The stack of each place's round bet, over its amount.
BETS_AT = [(-280, 206), (-520, 98), (-614, -12), (-270, -58), (265, -180), (270, -58), (614, -12), (520, 98),
           (280, 206)]

# Where the dealt cards wait: the root of a card on its way, and the pose its deal leaves it in, in the hand's space.
DEAL_ROOT = (0, 0, 0.69)
# The revealed hand plays at this root in the grid's space.
BASE = (0.1, -4.6, -4.5)
# The board's root in its holder's space.
BOARD_ROOT = (0.8, 0, 0.3)

FACE_DOWN = (0, 0, 180)
FACE_UP = (0, 0, 0)
# A revealed hand leans towards the player, its two cards apart.
SHOW_LIFT = 0.3
SHOW_TILT = -28
SHOW_GAP = 0.36
SHOW_TURN = 5

# The deal reaches the hand this long before its end, when the hand takes the card over.
DEAL = 0.75
BEFORE_END = 0.35
REVEAL = 0.45
GOOD_REVEAL = 0.7
OPEN = 0.35
FOLD = 0.6
FLOP = 0.8
STREET = 0.5
FLIGHT = 0.4


def from_canvas(point, height=0):
    """The world point at that height that the camera sees at a canvas point."""
    scale = 540 / tan(FOV / 2)
    forward = (0, -sin(PITCH), -cos(PITCH))
    up = (0, cos(PITCH), -sin(PITCH))
    right = (-1, 0, 0)
    ray = [f + point[0] / scale * r + point[1] / scale * u for f, r, u in zip(forward, right, up)]
    t = (height - CAMERA[1]) / ray[1]
    return tuple(round(c + t * d, 3) + 0 for c, d in zip(CAMERA, ray))


def minus(a, b):
    return tuple(round(x - y, 3) + 0 for x, y in zip(a, b))


def plus(a, b):
    return tuple(round(x + y, 3) + 0 for x, y in zip(a, b))


HAND = from_canvas(HAND_AT)
DEALER = from_canvas(DEALER_AT, 0.3)


def step(node, value):
    return track("active", node, f'<key t="0" v="{value}" ease="step"/>')


def hole_card_clips():
    """One own card dealt, the hand revealed, shown and folded. The root of a revealed hand stands at BASE below the
    grid, so its card root is keyed back onto the grid."""
    out = []
    root, first, second = "Card_Root", "Card_Root/Slot_0", "Card_Root/Slot_1"
    landing = minus((0.3, 0.16, 0), DEAL_ROOT)
    from_dealer = minus(DEALER, plus(HAND, DEAL_ROOT))
    rest = DEAL - BEFORE_END
    out += clip("HD_Player_Deal_00", DEAL,
                track("position", root, key(0, from_dealer, "linear"), key(rest, landing), key(DEAL, landing, "linear")),
                track("rotation", root, key(0, (0, 40, 0), "linear"), key(rest, (0, 0, 0)), key(DEAL, (0, 0, 0), "linear")),
                track("scale", root, key(0, 0.6, "linear"), key(rest, 1), key(DEAL, 1, "linear")),
                track("alpha", root, key(0, 1, "linear")),
                track("position", first, key(0, (0, 0, 0), "linear")),
                track("rotation", first, key(0, (0, 0, 0), "linear")),
                track("rotation", f"{first}/Card", key(0, FACE_DOWN, "linear")),
                step(second, "false"), step("Card_Root/Back_Hidden_", "true"))
    on_grid = minus((0, 0.16, 0), BASE)
    shown = plus(on_grid, (0, SHOW_LIFT, 0.25))
    left, right = (SHOW_GAP, 0.01, 0), (-SHOW_GAP, 0.03, 0)

    def reveal(name, length, hop):
        lift = plus(shown, (0, hop, -0.2 * hop))
        return clip(name, length,
                    track("position", root, key(0, on_grid, "linear"), key(length * 0.55, lift),
                          key(length, shown, "in-out")),
                    track("rotation", root, key(0, (0, 0, 0), "linear"), key(length, (SHOW_TILT, 0, 0), "in-out")),
                    track("scale", root, key(0, 1, "linear"), key(length * 0.55, 1 + hop * 0.5), key(length, 1, "in-out")),
                    track("alpha", root, key(0, 1, "linear")),
                    track("position", first, key(0, (0, 0, 0), "linear"), key(length, left, "in-out")),
                    track("position", second, key(0, (0, 0.01, 0), "linear"), key(length, right, "in-out")),
                    track("rotation", first, key(0, (0, 0, 0), "linear"), key(length, (0, -SHOW_TURN, 0), "in-out")),
                    track("rotation", second, key(0, (0, 0, 0), "linear"), key(length, (0, SHOW_TURN, 0), "in-out")),
                    track("rotation", f"{first}/Card", key(0, FACE_DOWN, "linear"), key(length * 0.7, FACE_UP, "in-out"),
                          key(length, FACE_UP, "linear")),
                    track("rotation", f"{second}/Card", key(0, FACE_DOWN, "linear"),
                          key(length * 0.8, FACE_UP, "in-out"), key(length, FACE_UP, "linear")),
                    step(second, "true"), step("Card_Root/Back_Hidden_", "false"))

    out += reveal("HD_Player_Deal_01", REVEAL, 0)
    out += reveal("HD_Player_Deal_02", GOOD_REVEAL, 0.4)

    # Showing lifts the chosen cards out of the hand towards the table.
    def show(name, lifted):
        tracks = [track("position", root, key(0, shown, "linear")),
                  track("rotation", root, key(0, (SHOW_TILT, 0, 0), "linear")),
                  track("scale", root, key(0, 1, "linear")),
                  track("alpha", root, key(0, 1, "linear")),
                  step(second, "true"), step("Card_Root/Back_Hidden_", "false")]
        for slot, (node, at, turn) in enumerate(((first, left, -SHOW_TURN), (second, right, SHOW_TURN))):
            up = plus(at, (0, 0.12, -0.35)) if slot in lifted else at
            tracks.append(track("position", node, key(0, at, "linear"), key(OPEN, up, "out")))
            tracks.append(track("rotation", node, key(0, (0, turn, 0), "linear"),
                                key(OPEN, (0, 0 if slot in lifted else turn, 0), "out")))
            tracks.append(track("rotation", f"{node}/Card", key(0, FACE_UP, "linear")))
        return clip(name, OPEN, *tracks)

    out += show("HD_Player_Card_1_Open", {0})
    out += show("HD_Player_Card_2_Open", {1})
    out += show("HD_Player_Card_1_2_Open", {0, 1})
    # The fold gathers the cards, turns them down and slides them off towards the dealer.
    away = plus(shown, (0, -SHOW_LIFT, -1.6))
    out += clip("HD_Player_Fold", FOLD,
                track("position", root, key(0, shown, "linear"), key(FOLD, away, "in")),
                track("rotation", root, key(0, (SHOW_TILT, 0, 0), "linear"), key(FOLD * 0.5, (0, 0, 0))),
                track("scale", root, key(0, 1, "linear"), key(FOLD, 0.8, "in")),
                track("alpha", root, key(0, 1, "linear"), key(FOLD * 0.5, 1, "linear"), key(FOLD, 0, "linear")),
                track("position", first, key(0, left, "linear"), key(FOLD * 0.5, (0.05, 0.01, 0))),
                track("position", second, key(0, right, "linear"), key(FOLD * 0.5, (-0.05, 0.03, 0))),
                track("rotation", first, key(0, (0, -SHOW_TURN, 0), "linear"), key(FOLD * 0.5, (0, 0, 0))),
                track("rotation", second, key(0, (0, SHOW_TURN, 0), "linear"), key(FOLD * 0.5, (0, 0, 0))),
                track("rotation", f"{first}/Card", key(0, FACE_UP, "linear"), key(FOLD * 0.5, FACE_DOWN, "in-out")),
                track("rotation", f"{second}/Card", key(0, FACE_UP, "linear"), key(FOLD * 0.5, FACE_DOWN, "in-out")),
                step(second, "true"), step("Card_Root/Back_Hidden_", "false"))
    return out


def board_spots():
    return [minus(from_canvas(at), BOARD_ROOT) for at in BOARD_AT]


def board_clips():
    """The flop's three cards, then the turn and the river, each from the dealer's hands onto its place, turning up."""
    spots = board_spots()
    from_dealer = minus(DEALER, BOARD_ROOT)
    out = []
    for name, first, last, length in (("HD_CommunityCard_Flop", 0, 2, FLOP), ("HD_CommunityCard_Turn", 3, 3, STREET),
                                      ("HD_CommunityCard_River", 4, 4, STREET)):
        tracks = []
        for slot, spot in enumerate(spots):
            node = f"Slot_{slot}"
            if slot > last:
                tracks.append(step(node, "false"))
                continue
            tracks.append(step(node, "true"))
            tracks.append(step(f"{node}/Card/Number_", "true"))
            if slot < first:
                tracks.append(track("position", node, key(0, spot, "linear")))
                tracks.append(track("rotation", f"{node}/Card", key(0, FACE_UP, "linear")))
                continue
            start = (slot - first) * (length - FLIGHT) / 2
            tracks.append(track("position", node, key(0, from_dealer, "linear"), key(start, from_dealer, "linear"),
                                key(start + FLIGHT, spot, "out")))
            tracks.append(track("rotation", f"{node}/Card", key(0, FACE_DOWN, "linear"),
                                key(start + 0.05, FACE_DOWN, "linear"), key(start + FLIGHT, FACE_UP, "in-out")))
        out += clip(name, length, *tracks)
    return out


# The hand classes as the badge names its pictures, each with the cards that make it: rank, suit, and whether the card
# is lit (a flush or straight flush glows, a royal one wears the crown).
HANDS = [
    ("High_card", "As"),
    ("1_pair", "Kh Ks"),
    ("2_pair", "Kh Ks 7d 7c"),
    ("3_pair", "7h 7s 7d"),
    ("Straight", "5c 6d 7h 8s 9h"),
    ("Flush", "2h 6h 9h Jh Kh"),
    ("Full_House", "Qh Qs Qd 4c 4h"),
    ("Four_of_Kind", "Ah As Ad Ac"),
    ("Straight_Flush", "5d 6d 7d 8d 9d"),
    ("R_Straight_Flush", "Ts Js Qs Ks As"),
]
SUITS = {"s": ("spade", "#161A2C"), "h": ("heart", "#C81E36"), "d": ("diamond", "#C81E36"), "c": ("club", "#161A2C")}
# A small card of 40x56 on the badge's scale; the cards overlap by a step and fan a little.
CARD_SCALE = 0.222
CARD_STEP = 19
CARD_FAN = 6
# The corner's rank, large enough to read at the badge's size.
INDEX_SIZE = 84
HAND_HEIGHT = 72


def small_card(card, x, y, angle):
    rank, (suit, ink) = card[0].replace("T", "10"), SUITS[card[1]]
    return (f'<g transform="translate({x:g} {y:g})rotate({angle:g})scale({CARD_SCALE})" filter="url(#lift)">'
            f'<use href="#card-blank"/><text x="-50" y="-40" font-size="{INDEX_SIZE}" class="s m" fill="{ink}">{rank}</text>'
            f'<use href="#{suit}" transform="translate(-50 2)scale(.42)" fill="{ink}"/>'
            f'<use href="#{suit}" transform="translate(18 50)scale(.95)" fill="{ink}"/></g>')


def hand_picture(name, cards):
    """A fan of the cards that make the hand, on a dark well with a gold edge; 72 high, as wide as its cards."""
    cards = cards.split()
    count = len(cards)
    width = 40 + CARD_STEP * (count - 1) + 28
    middle = (count - 1) / 2
    lit = name in ("Flush", "Straight_Flush", "R_Straight_Flush")
    parts = [f'<svg data-name="{name}" width="{width}" height="{HAND_HEIGHT}" viewBox="0 0 {width} {HAND_HEIGHT}">',
             f'  <rect x="2" y="8" width="{width - 4}" height="{HAND_HEIGHT - 16}" rx="{(HAND_HEIGHT - 16) / 2:g}" '
             'fill="url(#well)" stroke="url(#gold-trim)" stroke-width="2"/>']
    if lit:
        parts.append(f'  <ellipse cx="{width / 2:g}" cy="38" rx="{width / 2 - 6:g}" ry="26" fill="url(#glow-gold)" '
                     'opacity="0.8"/>')
    row = []
    for index, card in enumerate(cards):
        offset = index - middle
        x = width / 2 + offset * CARD_STEP
        y = 38 + abs(offset) * 1.5
        row.append(small_card(card, round(x, 1), round(y, 1), round(offset * CARD_FAN, 1)))
    parts.append("  " + "".join(row))
    if name == "R_Straight_Flush":
        parts.append(f'  <use href="#crown" transform="translate({width / 2:g} 9)scale(0.3)"/>')
    parts.append("</svg>")
    return "\n".join(parts)


def hands_file():
    pictures = [hand_picture(name, cards) for name, cards in HANDS]
    return "\n".join(['<svg xmlns="http://www.w3.org/2000/svg">',
                      "<!-- The hand classes of the own seat's badge, each a fan of the cards that make it. -->",
                      NOTICE, *pictures, "</svg>", ""])


def main():
    if "--hands" in argv:
        write(CONTENT / "art" / "holdem" / "hands.svg", hands_file())
        return
    if "--where" in argv:
        print(f"hand {HAND}, dealer {DEALER}, pot {from_canvas(POT_AT)}")
        print("board " + ", ".join(str(plus(spot, BOARD_ROOT)) for spot in board_spots()))
        print("bets " + ", ".join(str(from_canvas(at)) for at in BETS_AT))
        return
    clips = CONTENT / "clips" / "holdem"
    clips.mkdir(exist_ok=True)
    write(clips / "card_player.xml", clips_file(hole_card_clips(), "The own hole cards: dealt, revealed, shown, folded."))
    write(clips / "card_community.xml", clips_file(board_clips(), "The board: the flop, the turn and the river."))


if __name__ == "__main__":
    main()
