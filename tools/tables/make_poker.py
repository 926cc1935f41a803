#!/usr/bin/env python3
"""Writes the clips of the seven-card table's cards and pieces, and the pieces' layouts, from the places of the table:
the camera of content/layouts/poker/stage.xml, the card roots of the seats and the own fan. With --where it prints
where those places fall on the canvas."""

from math import cos, radians, sin, tan
from pathlib import Path
from sys import argv

CONTENT = Path(__file__).resolve().parents[2] / "content"
NOTICE = f"<!-- Written by tools/tables/{Path(argv[0]).name}. -->"

# As in content/layouts/poker/stage.xml.
CAMERA, PITCH, FOV = (-0.27, 17.32, 10.5), radians(60), radians(16)
DEALER = (-0.27, 0.3, -3.4)
# The card roots by screen seat, and the step of each later card, as in src/games/poker/view/card_animator_pk.cpp.
ROOTS = [(-2, 0, -2.48), (-2, 0, -0.9), (0, 0, 0.69), (2.95, 0, -0.9), (2.95, 0, -2.48)]
STEP = 0.25
# A dealt card lies this far towards the own seat from its root, where the hand folds.
LANDING_Z = 1.43
FACE_DOWN = (0, 0, 180)
# The own hand stands under the camera, and its clips and places below are in its space. It stands back from the own
# seat, so that a folded hand, which gathers in front of it, lies on the felt above the own portrait.
HAND_BACK = 0.6
HAND = (CAMERA[0], 0, -HAND_BACK)
# The own fan, below the own hand: its place, and its tilt towards the camera. As in content/layouts/poker/stage.xml.
FAN, FAN_TILT = (0, 0.2, 1.5 + HAND_BACK), 0
# The first four own cards lie in front of the own seat before they rise into the fan.
OWN_TABLE_Z = 1.45 + HAND_BACK
OWN_GAP = 0.55
# Where the cards opened at the end of a hand stand, below the open anchor, which has the fan's pose.
OPEN = (0, 7.07, 3.39)
OPEN_GAP = 0.4
# The opened cards stand near the camera, so they are drawn smaller.
OPEN_SCALE = 0.52

DEAL = 0.45
UP = 0.5
OWN_DEAL = 0.6
TURN = 0.35
DELETE = 0.45
FOLD = 0.4
OPEN_SPREAD = 0.5


def numbers(*values):
    return " ".join(f"{round(value, 3) + 0:g}" for value in values)


def key(t, value, ease="out"):
    return f'<key t="{t:g}" v="{numbers(*value)}" ease="{ease}"/>' if isinstance(value, tuple) else \
        f'<key t="{t:g}" v="{value}" ease="{ease}"/>'


def track(kind, node, *keys):
    where = f' node="{node}"' if node else ""
    return f"    <{kind}{where}>{''.join(keys)}</{kind}>"


def clip(name, length, *tracks):
    return [f'  <clip name="{name}" length="{length:g}">', *tracks, "  </clip>"]


def to_canvas(point):
    """The canvas point that the camera sees at a world point."""
    x, y, z = (p - c for p, c in zip(point, CAMERA))
    # The camera looks towards -z, pitched down; its right is -x.
    forward = (0, -sin(PITCH), -cos(PITCH))
    up = (0, cos(PITCH), -sin(PITCH))
    depth = y * forward[1] + z * forward[2]
    height = y * up[1] + z * up[2]
    scale = 540 / tan(FOV / 2) / depth
    return round(-x * scale), round(height * scale)


def card_clips():
    out = []
    root, card = "Card_Root", "Card_Root/Card"
    landing = (0, 0, LANDING_Z)
    for name, face in (("PK_Another_Deal", (0, 0, 0)), ("PK_Another_Deal_Back", FACE_DOWN)):
        out += clip(name, DEAL,
                    track("position", root, key(0, (0, 0.5, LANDING_Z - 0.3), "linear"), key(DEAL, landing)),
                    track("rotation", root, key(0, (0, 25, 0), "linear"), key(DEAL, (0, 0, 0))),
                    track("rotation", card, key(0, FACE_DOWN, "linear"), key(DEAL, face, "in-out")),
                    track("scale", root, key(0, 0.6, "linear"), key(DEAL, 1)))
    out += clip("PK_Another_Rotation", TURN,
                track("position", card, key(0, (0, 0, 0), "linear"), key(TURN / 2, (0, 0.25, 0)), key(TURN, (0, 0, 0), "in")),
                track("rotation", card, key(0, FACE_DOWN, "linear"), key(TURN, (0, 0, 0), "in-out")))
    out += clip("PK_Another_Delete", DELETE,
                track("position", root, key(0, landing, "linear"), key(DELETE, (0, 0.8, LANDING_Z - 1.2), "in")),
                track("alpha", root, key(0, 1, "linear"), key(DELETE * 0.5, 1, "linear"), key(DELETE, 0, "linear")))
    own_root = ROOTS[2][2]
    for i in range(4):
        x = (1.5 - i) * OWN_GAP
        on_table = (x, 0, OWN_TABLE_Z - own_root)
        out += clip(f"PK_Player_Deal_{i + 1}", DEAL,
                    track("position", root, key(0, (0, 0.5, on_table[2] - 0.4), "linear"), key(DEAL, on_table)),
                    track("rotation", root, key(0, (0, 25, 0), "linear"), key(DEAL, (0, 0, 0))),
                    track("rotation", card, key(0, FACE_DOWN, "linear"), key(DEAL, FACE_DOWN)),
                    track("scale", root, key(0, 0.6, "linear"), key(DEAL, 1)))
        # The rise starts where the deal left the card, the root having moved to the origin.
        slot = (FAN[0] + (1.5 - i) * 0.8, FAN[1], FAN[2])
        out += clip(f"PK_Player_Up_{i + 1}", UP,
                    track("position", root, key(0, (x, 0, OWN_TABLE_Z), "linear"), key(UP, (0, 0, 0), "in-out")),
                    track("position", card, key(0, (0, 0, 0), "linear"), key(UP, slot, "in-out")),
                    track("rotation", card, key(0, FACE_DOWN, "linear"), key(UP, (FAN_TILT, 0, 0), "in-out")))
    # The own later cards fly straight into the fan, the last one face down with its second back over the face.
    into_fan = (FAN[0] - 0.3, FAN[1], FAN[2] - own_root)
    for name, shown in (("PK_Player_Deal", "false"), ("PK_Player_Deal_Back", "true")):
        out += clip(name, OWN_DEAL,
                    track("position", root, key(0, (0, 0.6, into_fan[2] - 1.2), "linear"), key(OWN_DEAL, into_fan)),
                    track("rotation", root, key(0, (0, 25, 0), "linear"), key(OWN_DEAL, (FAN_TILT, 0, 0))),
                    track("rotation", card, key(0, FACE_DOWN, "linear"), key(OWN_DEAL, (0, 0, 0), "in-out")),
                    track("scale", root, key(0, 0.6, "linear"), key(OWN_DEAL, 1)),
                    track("active", f"{card}/Back2_", f'<key t="0" v="{shown}" ease="step"/>'))
    return out


def fold_clips():
    out = []
    for count in range(4, 8):
        tracks = []
        for slot in range(7):
            node = f"Slot_{slot}"
            if slot >= count:
                tracks.append(track("active", node, '<key t="0" v="false" ease="step"/>'))
                continue
            tracks.append(track("active", node, '<key t="0" v="true" ease="step"/>'))
            spread = (0.05 - STEP * slot, 0.01 * slot, 0)
            pile = (-0.35 - 0.035 * slot, 0.004 * slot, 0.02 * slot)
            tracks.append(track("position", node, key(0, spread, "linear"), key(FOLD, pile, "in-out")))
            tracks.append(track("rotation", f"{node}/Card", key(0, (0, 0, 0), "linear"),
                                key(FOLD * 0.7, FACE_DOWN, "in-out"), key(FOLD, FACE_DOWN, "linear")))
            tracks.append(track("alpha", node, key(0, 1, "linear"), key(FOLD, 0.75, "linear")))
        out += clip(f"PK_Another_Fold_{count}", FOLD, *tracks)
    tracks = []
    for slot in range(7):
        node = f"Slot_{slot}"
        tracks.append(track("active", node, '<key t="0" v="true" ease="step"/>'))
        tracks.append(track("alpha", node, key(0, 1, "linear")))
        tracks.append(track("position", node, key(0, (0.05 - STEP * slot, 0.01 * slot, 0), "linear"),
                            key(OPEN_SPREAD * 0.5, (0.05 - STEP * slot, 0.3 + 0.01 * slot, -0.1)),
                            key(OPEN_SPREAD, (0.05 - 0.27 * slot, 0.01 * slot, 0), "in")))
        tracks.append(track("rotation", f"{node}/Card", key(0, FACE_DOWN, "linear"),
                            key(OPEN_SPREAD, (0, 0, 0), "in-out")))
    out += clip("PK_Another_Open_7", OPEN_SPREAD, *tracks)
    return out


# How the own five make their entrance, by rank: a wider arc and a longer flourish for a stronger hand.
RANKS = ["00_PK_Player_NoPair", "01_PK_Player_OnePair", "02_PK_Player_TwoPair", "03_PK_Player_3Card",
         "04_PK_Player_Straight", "05_PK_Player_Flush", "06_PK_Player_FullHouse", "07_PK_Player_4Card",
         "08_PK_Player_StraightFlush", "09_PK_Player_R-StraightFlush"]


def open_clips():
    out = []
    for rank, name in enumerate(RANKS):
        length = 0.5 + 0.06 * rank
        pop = OPEN_SCALE * (1 + 0.03 * rank)
        tracks = []
        for slot in range(5):
            node = f"Slot_{slot}"
            x = (2 - slot) * OPEN_GAP
            spot = (OPEN[0] + x, OPEN[1], OPEN[2])
            lift = (spot[0], spot[1] + 0.25 + 0.03 * rank, spot[2])
            start = slot * 0.04
            tracks.append(track("position", node, key(0, OPEN, "linear"), key(start + 0.001, OPEN, "linear"),
                                key(length * 0.6, lift), key(length, spot, "in-out")))
            spin = 360 if rank >= 8 else 0
            tracks.append(track("rotation", f"{node}/Card", key(0, (0, 0, 0), "linear"),
                                key(length, (0, spin, 2 * (2 - slot)), "in-out")))
            tracks.append(track("scale", node, key(0, OPEN_SCALE, "linear"), key(length * 0.6, pop * 1.12),
                                key(length, pop, "in-out")))
        out += clip(name, length, *tracks)
    return out


CHIP_DROP = 0.3
CHIP_THICK = 0.05
NAMES = ["One", "Two", "Three", "Four", "Five"]


def chip_clips():
    """Each stack of one to five chips falls onto the felt; the second kind of the taller ones spills a little."""
    out = []
    for count in range(1, 6):
        for variant in ([""] if count < 3 else ["", "_02"]):
            tracks = []
            for chip in range(5):
                node = f"Faces_/Chip_{chip}"
                shown = "true" if chip < count else "false"
                tracks.append(track("active", node, f'<key t="0" v="{shown}" ease="step"/>'))
                if chip >= count:
                    continue
                rest = -0.025 + CHIP_THICK * chip
                lag = 0.03 * chip
                slide = (0.02 * (chip % 2) - 0.01, 0, 0.015 * (chip - 2)) if variant else (0, 0, 0)
                tracks.append(track("position", node, key(0, (0, 0.55 + 0.05 * chip, 0), "linear"),
                                    key(lag, (0, 0.55 + 0.05 * chip, 0), "linear"),
                                    key(CHIP_DROP, (slide[0], rest, slide[2]), "in")))
            out += clip(f"Chip_ani_{NAMES[count - 1]}{variant}", CHIP_DROP, *tracks)
    return out


def piece_layout(name, slots, note):
    lines = [f"<!-- {note} -->", NOTICE, "<layout>", '  <node name="Piece">', f'    <animator clips="poker/{name}"/>']
    lines += [f'    <node name="Slot_{slot}"><node name="Card"><include src="poker/card_paper"/></node></node>'
              for slot in range(slots)]
    lines += ["  </node>", "</layout>", ""]
    return "\n".join(lines)


def write(path, text):
    path.write_text(text)
    print(f"wrote {path.relative_to(CONTENT.parent)}")


def clips_file(lines, note):
    return "\n".join([f"<!-- {note} -->", "<clips>", "  " + NOTICE, *lines, "</clips>", ""])


def main():
    if "--where" in argv:
        in_hand = lambda point: tuple(p + h for p, h in zip(point, HAND))
        for seat, root in enumerate(ROOTS):
            first = (root[0], 0, root[2] + LANDING_Z)
            last = (root[0] - STEP * 6, 0, root[2] + LANDING_Z)
            if seat == 2:
                first, last = in_hand(first), in_hand(last)
            print(f"screen seat {seat}: cards from {to_canvas(first)} to {to_canvas(last)}")
        print(f"fan {to_canvas(in_hand(FAN))}, opened cards {to_canvas(in_hand((0, FAN[1] + 6.1, FAN[2] + 3.0)))}, "
              f"dealer {to_canvas(DEALER)}")
        return
    clips = CONTENT / "clips" / "poker"
    write(clips / "card.xml", clips_file(card_clips(), "The states of one seven-card card."))
    write(clips / "card_fold.xml", clips_file(fold_clips(), "An opponent's hand gathered when he folds, or shown."))
    write(clips / "card_open.xml", clips_file(open_clips(), "The own best five at the end of a hand, by its rank."))
    write(clips / "chip.xml", clips_file(chip_clips(), "A stack of one to five pot chips dropping onto the felt."))
    layouts = CONTENT / "layouts" / "poker"
    write(layouts / "card_fold.xml", piece_layout("card_fold", 7, "A hand of up to seven cards as one piece."))
    write(layouts / "card_open.xml", piece_layout("card_open", 5, "The own best five as one piece."))


if __name__ == "__main__":
    main()
