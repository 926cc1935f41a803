#!/usr/bin/env python3
"""Writes what follows from the geometry of the Baccarat table: the print on the felt, the outlines of the win marks,
the bet areas and the cards' clips. The table is painted flat, so places are chosen on the canvas and then projected
onto the 3D table through the camera of content/layouts/table/stage.xml."""

from dataclasses import dataclass
from math import atan2, cos, degrees, dist, radians, sin, tan
from pathlib import Path
from sys import argv

CONTENT = Path(__file__).resolve().parents[2] / "content"
NOTICE = f"<!-- Written by tools/tables/{Path(argv[0]).name}. -->"

CAMERA, PITCH, FOV = (0, 15.1, 8.4), radians(58), radians(20)

# The bet areas lie between four ellipses round one point. Angles count from the own seat, positive to the right.
RING_CENTRE_Y = 190
RINGS = [(500, 246), (618, 336), (705, 406), (792, 476)]
PLACES = [(-82, -57), (-55.5, -29.5), (-28, 28), (29.5, 55.5), (57, 82)]
OWN = 2
AREAS = ["Player", "Banker", "Tie", "Super6", "PP", "BP"]
LAYOUTS = {"Normal": ["PP", "Tie", "BP"], "Super6": ["PP", "Tie", "Super6", "BP"]}
# Where the own chips stand in a cell, along it and outwards: clear of its words.
MAIN_BET_SPOT, SIDE_BET_SPOT = (0.2, 0.55), (0.17, 0.72)
# Where a side cell's title stands, right of the chips; the Super 6 layout's cells are narrower.
SIDE_TITLE = {"Normal": (0.58, 0.38), "Super6": (0.5, 0.35)}
# Title, short title, odds, ground, ink. PRINT_KO holds the titles of the art for Korean, "felt_Normal@ko".
PRINT = {
    "Player": ("PLAYER", "PLAYER", "", "#1A4FB4", "#FBF6E9"),
    "Banker": ("BANKER", "BANKER", "", "#A21C32", "#FBF6E9"),
    "Tie": ("TIE", "T", "8 : 1", "#053826", "#FFF1BF"),
    "Super6": ("SUPER 6", "S6", "12 : 1", "#4A2184", "#EBD9FF"),
    "PP": ("P PAIR", "PP", "11 : 1", "#14367F", "#CFE2FF"),
    "BP": ("B PAIR", "BP", "11 : 1", "#761228", "#FFD3D3"),
}
PRINT_KO = {"Player": ("플레이어", "플레이어"), "Banker": ("뱅커", "뱅커"), "Tie": ("타이", "타이"), "Super6": ("슈퍼 6", "S6"),
            "PP": ("P 페어", "PP"), "BP": ("B 페어", "BP")}

# As in src/games/baccarat/view/table_geometry.h.
DOWN = [(1.35074, -2.45956), (-0.44755, -2.45956), (0.52535, -2.45956), (-1.27294, -2.45956), (0.67105, -1.36983),
        (-0.64217, -1.36983)]
CARD_HEIGHT = 0.00415
UP = [(0.85, 8.32, 4.435), (-0.85, 8.32, 4.435), (0, 8.32, 4.435)]
UP_TILT, UP_SCALE = 32, 1.4
SHOE_MOUTH = (575, 222)


def numbers(*values):
    return " ".join(f"{round(value, 3) + 0:g}" for value in values)


def on_table(point):
    """The x and z of the felt under a canvas point."""
    right, up = (value / 540 * tan(FOV / 2) for value in point)
    reach = CAMERA[1] / (sin(PITCH) - up * cos(PITCH))
    return -right * reach, CAMERA[2] - reach * (cos(PITCH) + up * sin(PITCH))


def on_ring(ring, angle):
    """A canvas point. The ring may be a fraction."""
    inner = min(int(ring), len(RINGS) - 2)
    rx, ry = (a + (b - a) * (ring - inner) for a, b in zip(RINGS[inner], RINGS[inner + 1]))
    return rx * sin(radians(angle)), RING_CENTRE_Y - ry * cos(radians(angle))


def svg_point(point):
    return numbers(round(point[0], 1), round(-point[1], 1))


@dataclass
class Cell:
    area: str
    ring: int
    start: float
    end: float

    def at(self, along=0.5, outwards=0.5):
        return on_ring(self.ring + outwards, self.start + (self.end - self.start) * along)

    def outline(self):
        inner, outer = (numbers(*RINGS[self.ring + i]) for i in (0, 1))
        a, b, c, d = (svg_point(self.at(*corner)) for corner in ((0, 0), (1, 0), (1, 1), (0, 1)))
        return f"M{a}A{inner} 0 0 0 {b}L{c}A{outer} 0 0 1 {d}Z"

    def text(self, words, size, extra, along=0.5, outwards=0.5):
        (x0, y0), (x1, y1) = self.at(along - 0.05, outwards), self.at(along + 0.05, outwards)
        turn = numbers(round(-degrees(atan2(y1 - y0, x1 - x0)), 1))
        return (f'<text transform="translate({svg_point(self.at(along, outwards))})rotate({turn})" '
                f'y="{round(size * 0.36)}" font-size="{size}" class="s m" {extra}>{words}</text>')


def cells(place, layout):
    start, end = PLACES[place]
    side_bets = LAYOUTS[layout]
    step = (end - start) / len(side_bets)
    return [Cell("Player", 2, start, end), Cell("Banker", 1, start, end)] + [
        Cell(area, 0, start + step * i, start + step * (i + 1)) for i, area in enumerate(side_bets)]


def own_print(cell, layout, titles):
    _, _, odds, ground, ink = PRINT[cell.area]
    title = titles[cell.area][0]
    yield f'<path d="{cell.outline()}" fill="{ground}" fill-opacity=".9"/>'
    yield f'<path d="{cell.outline()}" fill="url(#sheen)" stroke="#F0C560" stroke-width="3"/>'
    if not odds:
        yield cell.text(title, 44, f'fill="{ink}" letter-spacing="4"')
        return
    yield cell.text(title, 28 if layout == "Normal" else 25, f'fill="{ink}"', *SIDE_TITLE[layout])
    yield cell.text(odds, 24 if layout == "Normal" else 21, 'fill="#FFF1BF"', 0.72, SIDE_BET_SPOT[1])
    x, y = cell.at(*SIDE_BET_SPOT)
    yield (f'<ellipse cx="{x:.1f}" cy="{-y:.1f}" rx="22" ry="19" fill="#000" fill-opacity=".16" stroke="{ink}" '
           'stroke-opacity=".45" stroke-width="2" stroke-dasharray="6 5"/>')


def guest_print(cell, titles):
    yield (f'<path d="{cell.outline()}" fill="#03281C" fill-opacity=".25" stroke="#F0C560" stroke-width="2" '
           'stroke-opacity=".5"/>')
    place = (0.58, 0.5) if cell.ring else (0.5, 0.24)
    yield cell.text(titles[cell.area][1], 24 if cell.ring else 19, 'fill="#DDEBC4" opacity=".55"', *place)


def sprite(name, box, body):
    """A sprite whose viewBox is in canvas units, with y down."""
    return [f'<svg data-name="{name}" width="{box[2]}" height="{box[3]}" viewBox="{numbers(*box)}" '
            'stroke-linejoin="round">', *(f"  {line}" for line in body), "</svg>"]


def felt_art():
    lines = ['<defs><linearGradient id="sheen" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity=".1"/>'
             '<stop offset="1" stop-opacity=".18"/></linearGradient></defs>']
    for language, titles in (("", {area: words[:2] for area, words in PRINT.items()}), ("@ko", PRINT_KO)):
        for layout in LAYOUTS:
            body = []
            for place in range(len(PLACES)):
                for cell in cells(place, layout):
                    body += own_print(cell, layout, titles) if place == OWN else guest_print(cell, titles)
            lines += sprite(f"felt_{layout}{language}", (-790, -170, 1580, 460), body)
    return lines


def win_box(cell):
    points = [cell.at(i / 20, outwards) for i in range(21) for outwards in (0, 1)]
    xs, ys = [x for x, _ in points], [-y for _, y in points]
    left, top = round(min(xs)) - 20, round(min(ys)) - 20
    return left, top, round(max(xs)) + 20 - left, round(max(ys)) + 20 - top


def win_cells():
    """For each area and layout: the sprite's name and its cell. Without Super 6 that area's mark is the Tie's."""
    for area in AREAS:
        for layout in LAYOUTS:
            own = {cell.area: cell for cell in cells(OWN, layout)}
            cell = own.get(area, own["Tie"])
            yield area, layout, f"win_{cell.area}" + ("" if cell.ring else f"_{layout}"), cell


def win_art():
    lines = []
    for name, cell in {name: cell for _, _, name, cell in win_cells()}.items():
        lines += sprite(name, win_box(cell), [
            f'<path d="{cell.outline()}" fill="#FFE9A0" fill-opacity=".2" stroke="#FFD977" stroke-width="14" '
            'filter="url(#soft)"/>',
            f'<path d="{cell.outline()}" fill="none" stroke="#FFFBE6" stroke-width="5"/>'])
    return lines


def win_marks():
    for index, area in enumerate(AREAS):
        yield f'  <node name="WinMark_{index}" active="false">'
        for _, layout, name, cell in (entry for entry in win_cells() if entry[0] == area):
            left, top, width, height = win_box(cell)
            yield f'    <sprite name="{layout}" src="baccarat/{name}" pos="{numbers(left + width / 2, -top - height / 2)}"/>'
        yield "  </node>"


def touch_box(cell, first, last):
    """The centre, turn and size of a collider over a stretch of a cell."""
    middle = (first + last) / 2
    left, right = on_table(cell.at(first, 0.7)), on_table(cell.at(last, 0.7))
    turn = atan2(right[1] - left[1], left[0] - right[0])
    near, far = on_table(cell.at(middle, 1)), on_table(cell.at(middle, 0))
    depth = (near[0] - far[0]) * sin(turn) + (near[1] - far[1]) * cos(turn)
    return on_table(cell.at(middle)), degrees(turn), numbers(dist(left, right), 0, depth)


def own_area(cell):
    pieces = 7 if cell.ring else 1
    x, z = on_table(cell.at())
    _, turn, size = touch_box(cell, 0.5 - 0.5 / pieces, 0.5 + 0.5 / pieces)
    yield f'<collider name="Area_{cell.area}" pos="{numbers(x, 0, z)}" rot="0 {numbers(turn)} 0" size="{size}">'
    for piece in (piece for piece in range(pieces) if piece != pieces // 2):
        (px, pz), turn, size = touch_box(cell, piece / pieces, (piece + 1) / pieces)
        yield f'  <collider pos="{numbers(px - x, 0, pz - z)}" rot="0 {numbers(turn)} 0" size="{size}"/>'
    sx, sz = on_table(cell.at(*(MAIN_BET_SPOT if cell.ring else SIDE_BET_SPOT)))
    yield f'  <node name="Stack" pos="{numbers(sx - x, 0, sz - z)}" scale="{0.5 if cell.ring else 0.53}"/>'
    yield "</collider>"


def guest_area(cell):
    x, z = on_table(cell.at(0.15, 0.55) if cell.ring else cell.at(0.5, 0.7))
    yield f'<node name="Area_{cell.area}" pos="{numbers(x, 0, z)}"><node name="Stack" scale="0.39"/></node>'


def areas_layout():
    lines = []
    for layout, suffix in (("Normal", ""), ("Super6", "Super6")):
        hidden = ' active="false"' if suffix else ""
        lines.append(f'<sprite name="Root_2D_BetArea{suffix}_" src="baccarat/felt_{layout}" pos="0 -60" depth="-200"{hidden}/>')
        lines.append(f'<node name="Root_BetArea{suffix}_" layer="8"{hidden}>')
        for place in range(len(PLACES)):
            lines.append(f'  <node name="Place_{place}">')
            for cell in cells(place, layout):
                lines += (f"    {line}" for line in (own_area if place == OWN else guest_area)(cell))
            lines.append("  </node>")
        lines.append("</node>")
    return lines + ['<node name="WinMarks" depth="-200">', *win_marks(), "</node>"]


def clip(name, *poses):
    """Each pose is a time, the way it is approached, a position, a rotation and a scale."""
    lines = [f'<clip name="{name}">']
    for track, column in (("position", 2), ("rotation", 3), ("scale", 4)):
        keys = "".join(f'<key t="{pose[0]}" v="{numbers(*pose[column])}" ease="{pose[1]}"/>' for pose in poses)
        lines.append(f"  <{track}>{keys}</{track}>")
    return lines + ["</clip>"]


def card_clips():
    shoe_x, shoe_z = on_table(SHOE_MOUTH)
    in_shoe = (0, "linear", (shoe_x, 0.1, shoe_z), (0, 20, 180), (0.45,))
    lines = []
    for position, (x, z) in enumerate(DOWN):
        side, number = ("PLAYER", "BANKER")[position % 2], position // 2 + 1
        yaw = 90 if number == 3 else 0
        place, raised = (x, CARD_HEIGHT, z), UP[number - 1]
        above = (x, 0.5, z + 0.2)
        shown = (raised, (UP_TILT, 0, 0), (UP_SCALE,))
        lying = (place, (0, yaw, 0), (1,))
        lines += clip(f"{side}_DRAW_{number}", in_shoe,
                      (0.25, "in", (shoe_x + 0.8, 0.2, shoe_z + 0.5), (0, 35, 180), (0.85,)),
                      (0.95, "out", place, (0, yaw, 180), (1,)))
        lines += clip(f"{side}_UP_{number}", (0, "linear", place, (0, yaw, 180), (1,)),
                      (0.9, "in-out", raised, (UP_TILT, 0, 180), (UP_SCALE,)))
        lines += clip(f"{side}_DOWN_{number}", (0, "linear", *shown), (0.6, "linear", *shown), (1.35, "in-out", *lying))
        lines += clip(f"{side}_DOWN_WIN_{number}", (0, "linear", *shown),
                      (0.2, "out", raised, (UP_TILT, 0, 0), (UP_SCALE * 1.15,)), (0.55, "in-out", *shown),
                      (1.2, "in-out", above, (0, yaw + 360, 0), (1.35,)), (1.35, "in", place, (0, yaw + 360, 0), (1,)))
    # These two count from the card's place.
    for name, yaw in (("TURN_1", 0), ("TURN_2", 90)):
        lines += clip(name, (0, "linear", (0, 0, 0), (0, yaw, 180), (1,)),
                      (0.25, "in", (0, 0.5, 0.1), (0, yaw, 90), (1.1,)), (0.5, "out", (0, 0, 0), (0, yaw, 0), (1,)))
    return lines + red_card_clips((0, 1.2, -1.45), 1.25)


# The red card rises out of the shoe, is shown, and goes to the tray. Blackjack's animation base stands where its shoe
# puts the red card's start at the same place, but its dealer's cards lie where Baccarat shows the red card: there it
# is shown beside the shoe, smaller.
def red_card_clips(shown_at, size):
    shoe_x, shoe_z = on_table(SHOE_MOUTH)
    in_shoe = (0, "linear", (shoe_x, 0.1, shoe_z), (0, 20, 180), (0.45,))
    shown = (shown_at, (UP_TILT, 0, 180), (size,))
    return clip("BURN_CARD", in_shoe, (0.5, "out", *shown), (2.4, "linear", *shown),
                (2.9, "in", (0, 0.3, -5.5), (0, 0, 180), (1,)))


def write(path, root, lines, attributes=""):
    body = "".join(f"  {line}\n" for line in lines)
    (CONTENT / path).write_text(f"<{root}{attributes}>\n  {NOTICE}\n{body}</{root}>\n")


if __name__ == "__main__":
    write("art/baccarat/felt.svg", "svg", felt_art() + win_art(), ' xmlns="http://www.w3.org/2000/svg"')
    write("layouts/baccarat/bet_areas.xml", "layout", areas_layout())
    write("clips/table/card.xml", "clips", card_clips())
    write("clips/blackjack/red_card.xml", "clips", red_card_clips((-1.85, 0.6, -1.45), 0.85))
