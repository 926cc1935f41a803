#!/usr/bin/env python3
"""Writes the clips of the Badugi table's cards and pieces, and the pieces' layouts, from the places of the table that
the seven-card table shares with it (tools/tables/make_poker.py): the camera, the dealer and the own fan. The own
deal clips hold their last frame for a quarter of a second, which is when the hand sorts itself, raises the cards to
change and lifts the evening's last card to be squeezed."""

from make_poker import CONTENT, FACE_DOWN, FAN, FAN_TILT, OPEN, OPEN_SCALE, clip, clips_file, key, track, write, NOTICE

# The opponents' folded hands, by screen seat, as in src/games/badugi/view/another_bd.h; a dealt card lies LANDING_Z
# nearer the own seat than the root of its hand, as at the seven-card table.
FOLD_ROOTS = [(-2.6, 0, -0.9), (-2.6, 0, 0.7), (0.35, 0, 2.13), (2.93, 0, 0.7), (2.93, 0, -0.9)]
LANDING_Z = 1.4
OWN_ROOT_Z = 0.69
STEP = 0.2

DEAL = 0.45
OWN_FLIGHT = 0.5
# The own deal's callback comes at the clip's length less this; the card rests meanwhile.
OWN_HOLD = 0.25
DELETE = 0.45
FOLD = 0.4
OPEN_SPREAD = 0.5
OPEN_GAP = 0.42


def card_clips():
    out = []
    root, card = "Card_Root", "Card_Root/Card"
    landing = (0, 0, LANDING_Z)
    for name, face in (("BD_Another_Deal", (0, 0, 0)), ("BD_Another_Deal_Back", FACE_DOWN)):
        out += clip(name, DEAL,
                    track("position", root, key(0, (0, 0.5, LANDING_Z - 0.3), "linear"), key(DEAL, landing)),
                    track("rotation", root, key(0, (0, 25, 0), "linear"), key(DEAL, (0, 0, 0))),
                    track("rotation", card, key(0, FACE_DOWN, "linear"), key(DEAL, face, "in-out")),
                    track("scale", root, key(0, 0.6, "linear"), key(DEAL, 1)))
    out += clip("BD_Another_Delete", DELETE,
                track("position", root, key(0, landing, "linear"), key(DELETE, (0, 0.8, LANDING_Z - 1.2), "in")),
                track("alpha", root, key(0, 1, "linear"), key(DELETE * 0.5, 1, "linear"), key(DELETE, 0, "linear")))
    # The own cards fly straight into the fan; the evening's last one face down, its second back over the face.
    into_fan = (FAN[0] - 0.3, FAN[1], FAN[2] - OWN_ROOT_Z)
    length = OWN_FLIGHT + OWN_HOLD
    for name, shown in (("BD_Player_Deal", "false"), ("BD_Player_Deal_Back", "true")):
        out += clip(name, length,
                    track("position", root, key(0, (0, 0.6, into_fan[2] - 1.2), "linear"),
                          key(OWN_FLIGHT, into_fan), key(length, into_fan, "linear")),
                    track("rotation", root, key(0, (0, 25, 0), "linear"), key(OWN_FLIGHT, (FAN_TILT, 0, 0)),
                          key(length, (FAN_TILT, 0, 0), "linear")),
                    track("rotation", card, key(0, FACE_DOWN, "linear"), key(OWN_FLIGHT, (0, 0, 0), "in-out"),
                          key(length, (0, 0, 0), "linear")),
                    track("scale", root, key(0, 0.6, "linear"), key(OWN_FLIGHT, 1), key(length, 1, "linear")),
                    track("active", f"{card}/Back2_", f'<key t="0" v="{shown}" ease="step"/>'))
    return out


def fold_clips():
    """A hand of four gathered face down, or spread face up, with a little hop for a made hand."""
    out = []
    tracks = []
    for slot in range(4):
        node = f"Slot_{slot}"
        spread = (0.05 - STEP * slot, 0.01 * slot, 0)
        pile = (-0.35 - 0.035 * slot, 0.004 * slot, 0.02 * slot)
        tracks.append(track("position", node, key(0, spread, "linear"), key(FOLD, pile, "in-out")))
        tracks.append(track("rotation", f"{node}/Card", key(0, (0, 0, 0), "linear"),
                            key(FOLD * 0.7, FACE_DOWN, "in-out"), key(FOLD, FACE_DOWN, "linear")))
        tracks.append(track("alpha", node, key(0, 1, "linear"), key(FOLD, 0.75, "linear")))
    out += clip("BD_Another_Fold", FOLD, *tracks)
    for name, hop in (("BD_Another_Open", 0.3), ("BD_Another_Open_Made", 0.55)):
        tracks = []
        for slot in range(4):
            node = f"Slot_{slot}"
            tracks.append(track("alpha", node, key(0, 1, "linear")))
            tracks.append(track("position", node, key(0, (0.05 - STEP * slot, 0.01 * slot, 0), "linear"),
                                key(OPEN_SPREAD * 0.5, (0.05 - STEP * slot, hop + 0.01 * slot, -0.1)),
                                key(OPEN_SPREAD, (0.05 - 0.3 * slot, 0.01 * slot, 0), "in")))
            tracks.append(track("rotation", f"{node}/Card", key(0, FACE_DOWN, "linear"),
                                key(OPEN_SPREAD, (0, 0, 0), "in-out")))
        out += clip(name, OPEN_SPREAD, *tracks)
    return out


# The own four at the end of a hand: a wider arc and a longer flourish for a better named hand.
RANKS = ["BD_Player_Base", "BD_Player_Third", "BD_Player_Sceond", "BD_Player_Golf"]


def open_clips():
    out = []
    for rank, name in enumerate(RANKS):
        length = 0.5 + 0.1 * rank
        pop = OPEN_SCALE * (1 + 0.05 * rank)
        tracks = []
        for slot in range(4):
            node = f"Slot_{slot}"
            spot = (OPEN[0] + (1.5 - slot) * OPEN_GAP, OPEN[1], OPEN[2])
            lift = (spot[0], spot[1] + 0.25 + 0.05 * rank, spot[2])
            start = slot * 0.04
            tracks.append(track("position", node, key(0, OPEN, "linear"), key(start + 0.001, OPEN, "linear"),
                                key(length * 0.6, lift), key(length, spot, "in-out")))
            spin = 360 if rank == 3 else 0
            tracks.append(track("rotation", f"{node}/Card", key(0, (0, 0, 0), "linear"),
                                key(length, (0, spin, 2 * (1.5 - slot)), "in-out")))
            tracks.append(track("scale", node, key(0, OPEN_SCALE, "linear"), key(length * 0.6, pop * 1.12),
                                key(length, pop, "in-out")))
        out += clip(name, length, *tracks)
    return out


def card_layout():
    return "\n".join([
        "<!-- A Badugi card: the poker family's card with Badugi's clips. -->", NOTICE, "<layout>",
        '  <node name="Flight">', '    <animator clips="badugi/card"/>',
        '    <node name="Card_Root"><node name="Card"><include src="poker/card_paper"/></node></node>',
        "  </node>", "</layout>", ""])


def piece_layout(name, note):
    lines = [f"<!-- {note} -->", NOTICE, "<layout>", '  <node name="Piece">', f'    <animator clips="badugi/{name}"/>']
    lines += [f'    <node name="Slot_{slot}"><node name="Card"><include src="poker/card_paper"/></node></node>'
              for slot in range(4)]
    lines += ["  </node>", "</layout>", ""]
    return "\n".join(lines)


def main():
    clips = CONTENT / "clips" / "badugi"
    clips.mkdir(exist_ok=True)
    write(clips / "card.xml", clips_file(card_clips(), "The states of one Badugi card."))
    write(clips / "card_fold.xml", clips_file(fold_clips(), "An opponent's four cards gathered, or shown."))
    write(clips / "card_open.xml", clips_file(open_clips(), "The own four at the end of a hand, by its name."))
    layouts = CONTENT / "layouts" / "badugi"
    layouts.mkdir(exist_ok=True)
    write(layouts / "card.xml", card_layout())
    write(layouts / "card_fold.xml", piece_layout("card_fold", "An opponent's four cards as one piece."))
    write(layouts / "card_open.xml", piece_layout("card_open", "The own four as one piece."))


if __name__ == "__main__":
    main()
