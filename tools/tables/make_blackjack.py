#!/usr/bin/env python3
"""Writes what follows from the geometry of the Blackjack table: the print on the felt, the places of cards, chips and
stake tags, and the cards' clips. As for Baccarat, places are chosen on the canvas and projected onto the 3D table."""

from math import atan2, cos, degrees, radians, sin

from make_baccarat import SHOE_MOUTH, clip, numbers, on_table, sprite, svg_point, write

GOLD, CREAM = "#F0C560", "#FFF1BF"
# The shoe stands further back than at Baccarat; see content/layouts/blackjack/table.xml.
BACK_SHOE_MOUTH = (SHOE_MOUTH[0], SHOE_MOUTH[1] + 92)

# As in src/games/blackjack/view/card_places_bj.h.
ROOTS = [(-2.43, 1.8), (0, 0), (2.43, 1.8), (0, 0)]
SPLIT_1, SPLIT_2, SIDE_SPLIT = (1.2538, 0, 0), (-1.2843, 0, 0), (0, 1, 0)
PLAYER = [(0.0489, -1.4635, 0.0041), (-0.2116, -1.4237, 0.0082), (-0.4149, -1.4074, 0.0104)]
DEALER = [(0.1412, 2.4595, 0.0041), (-0.119436, 2.499391, 0.008263717)]
DEALER_OPEN = [(0.9286, 2.4595, 0.0077), (0.1166, 2.4645, 0.0094), (-0.0802, 2.4993, 0.0082)]

# By screen position, which counts from the right, then the dealer: where the first card lies, and the cards' size.
HANDS = [((540, 92), 0.94), ((-26, 4), 1.06), ((-592, 92), 0.94), ((-18, 280), 1.06)]

# By screen position, in the order of Player_BJ's spots: bet, split bet, insurance and the three pairs. The side boxes'
# pairs keep outwards, clear of the middle box's longest split hand and of its first hand's badge.
SPOTS = [
    [(490, -150), (370, -196), (352, -112), (488, -50), (602, -36), (716, -22)],
    [(0, -238), (122, -242), (-222, -140), (-116, -132), (0, -132), (116, -132)],
    [(-490, -150), (-370, -196), (-352, -112), (-716, -22), (-602, -36), (-488, -50)],
]
# The tags of the bet and of the split bet. Those of the pairs hang below their spots.
BET_TAGS = [[(504, -204), (400, -246)], [(-146, -242), (244, -242)], [(-504, -204), (-400, -246)]]
OWN = 1
BET_RADII, PAIR_RADII = (66, 55), (48, 36)
# Odds, ground, ink.
PAIRS = [(25, "#4A2184", "#EBD9FF"), (12, "#8E1730", "#FFD3D3"), (6, "#17409A", "#CFE2FF")]
# The words on the felt in each language, by the suffix of its art: "felt_solo" is English, "felt_solo@ko" Korean.
WORDS = {
    "": {"pays": "BLACKJACK PAYS 3 TO 2", "insurance": "INSURANCE PAYS 2 TO 1", "dealer": ("DEALER STANDS", "ON ALL 17s"),
         "bet": "BET", "pairs": ("PERFECT", "COLOUR", "MIXED"), "pair": "PAIR"},
    "@ko": {"pays": "블랙잭 3 대 2 지급", "insurance": "인슈어런스 2 대 1 지급", "dealer": ("딜러는 17 이상이면", "스탠드합니다"),
            "bet": "베팅", "pairs": ("퍼펙트", "컬러", "믹스"), "pair": "페어"},
}

# The rules are printed on ellipses round this point.
ARC_CENTRE_Y = 400


def text(point, words, size, extra):
    return f'<text transform="translate({svg_point(point)})" font-size="{size}" class="s m" {extra}>{words}</text>'


def ellipse(point, radii, extra):
    return f'<ellipse transform="translate({svg_point(point)})" rx="{radii[0]}" ry="{radii[1]}" {extra}/>'


def on_arc(radius, angle):
    return 2.4 * radius * sin(radians(angle)), ARC_CENTRE_Y - radius * cos(radians(angle))


def arc_text(words, radius, size, step, extra):
    """Letter by letter, `step` degrees apart on average."""
    def width(letter):
        # A Hangul syllable is a full square, a little wider than a capital; Korean is set without the capitals' tracking.
        return 0.96 if "\uac00" <= letter <= "\ud7a3" else {"I": 0.58, " ": 0.6, "J": 0.62, "M": 1.3, "L": 0.9, "S": 0.85,
                                                           "1": 0.75}.get(letter, 1)

    widths = [width(letter) for letter in words]
    for index, letter in enumerate(words):
        angle = step * (sum(widths[:index]) + widths[index] / 2 - sum(widths) / 2)
        (x0, y0), (x1, y1) = on_arc(radius, angle - 1), on_arc(radius, angle + 1)
        turn = numbers(round(-degrees(atan2(y1 - y0, x1 - x0)), 1))
        if letter != " ":
            yield (f'<text transform="translate({svg_point(on_arc(radius, angle))})rotate({turn})" font-size="{size}" '
                   f'class="s m" {extra}>{letter}</text>')


def rules_print(words):
    yield from arc_text(words["pays"], 236, 30, 2.6, f'fill="{GOLD}" opacity=".85"')
    inner, outer, reach = 252, 286, 33
    a, b, c, d = (svg_point(on_arc(*at)) for at in ((inner, -reach), (inner, reach), (outer, reach), (outer, -reach)))
    yield (f'<path d="M{a}A{numbers(2.4 * inner, inner)} 0 0 0 {b}L{c}A{numbers(2.4 * outer, outer)} 0 0 1 {d}Z" '
           f'fill="#03281C" fill-opacity=".3" stroke="{GOLD}" stroke-width="2" stroke-opacity=".55"/>')
    yield from arc_text(words["insurance"], 277, 21, 1.9, 'fill="#DDEBC4" opacity=".7"')
    for index, line in enumerate(words["dealer"]):
        yield text((-420, 318 - 26 * index), line, 19, 'fill="#DDEBC4" opacity=".5" letter-spacing="1"')


def spot_print(point, radii, ground, is_own):
    if not is_own:
        yield ellipse(point, radii, f'fill="#03281C" fill-opacity=".25" stroke="{GOLD}" stroke-width="2" stroke-opacity=".5"')
        return
    yield ellipse(point, radii, f'fill="{ground}" fill-opacity=".9"')
    yield ellipse(point, radii, f'fill="url(#sheen)" stroke="{GOLD}" stroke-width="3"')


def box_print(place, is_own, words):
    def ink(colour):
        return f'fill="{colour}"' if is_own else 'fill="#DDEBC4" opacity=".5"'

    (x, y), size = HANDS[place]
    yield (f'<rect transform="translate({svg_point((x + 22 * size, y))})skewX({numbers(x / 100)})scale({size})" x="-80" y="-72" '
           f'width="160" height="144" rx="12" fill="#03281C" fill-opacity=".14" stroke="{GOLD}" stroke-width="2" '
           'stroke-opacity=".22"/>')
    x, y = bet = SPOTS[place][0]
    yield from spot_print(bet, BET_RADII, "#053826", is_own)
    yield ellipse(bet, (BET_RADII[0] - 8, BET_RADII[1] - 7), f'fill="none" stroke="{GOLD}" stroke-opacity=".5" stroke-dasharray="4 4"')
    yield text((x, y - 13), words["bet"], 36, ink(CREAM) + ' letter-spacing="2"')
    for (x, y), title, (odds, ground, colour) in zip(SPOTS[place][3:], words["pairs"], PAIRS):
        yield from spot_print((x, y), PAIR_RADII, ground, is_own)
        yield text((x, y + 7), title, 16, ink(colour))
        yield text((x, y - 8), words["pair"], 14, ink(colour))
        yield text((x, y - 26), f"{odds}:1", 17, ink(CREAM))


def felt_art():
    lines = ['<defs><linearGradient id="sheen" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity=".12"/>'
             '<stop offset="1" stop-opacity=".2"/></linearGradient></defs>']
    for language, words in WORDS.items():
        for name, own_places in (("shared", {OWN}), ("solo", {0, 1, 2})):
            boxes = [line for place in range(len(SPOTS)) for line in box_print(place, place in own_places, words)]
            lines += sprite(f"felt_{name}{language}", (-790, -340, 1580, 640), [*rules_print(words), *boxes])
    return lines


def hands(place, count):
    """The frame in which that position's cards are placed: x as the table's, y towards the dealer, z up."""
    point, size = HANDS[place]
    first = (DEALER if place == len(SPOTS) else PLAYER)[0]
    x, z = on_table(point)
    origin = (x - size * (ROOTS[place][0] + first[0]), 0, z + size * (ROOTS[place][1] + first[1]))
    yield f'  <node pos="{numbers(*origin)}" rot="-90 0 0" scale="{size}">'
    # At the sides the hands of a split overlap, and the nearer one must keep its indexes in sight.
    raised = 0.08 if ROOTS[place][0] else 0
    yield f'    <node pos="0 0 {raised}"><node name="Transform_Hand_0"/></node>'
    if count > 1:
        yield '    <node name="Transform_Hand_1"/>'
    yield "  </node>"


def bet_area(index, point):
    x, z = on_table(point)
    is_pair = index > 2
    start = f'name="BetArea_BJ_{index}" pos="{numbers(x, 0, z)}"'
    stack = f'<node name="Stack" scale="{0.72 if index < 2 else 0.54}"/>'
    if index in (1, 2):
        return f"  <node {start}>{stack}</node>"
    # A little more than the print, for a finger.
    rx, ry = (radius + 8 for radius in (PAIR_RADII if is_pair else BET_RADII))
    corner = on_table((point[0] - rx, point[1]))[0], on_table((point[0], point[1] - ry))[1]
    return f'  <collider {start} size="{numbers(2 * (corner[0] - x), 0, 2 * (corner[1] - z))}">{stack}</collider>'


def places_layout():
    lines = []
    for place, spots in enumerate(SPOTS):
        lines += [f'<node name="Player_BJ_{place}">', *(bet_area(*spot) for spot in enumerate(spots)), *hands(place, 2), "</node>"]
    (x, z), (usual_x, usual_z) = on_table(BACK_SHOE_MOUTH), on_table(SHOE_MOUTH)
    return lines + ['<node name="Dealer_BJ_">', *hands(len(SPOTS), 1), "</node>",
                    f'<node name="ShoeMouth" pos="{numbers(x, 0.1, z)}"/>',
                    f'<node name="AnimationBase_" pos="{numbers(x - usual_x, 0, z - usual_z)}"/>']


def marks_layout():
    lines = []
    for place, spots in enumerate(SPOTS):
        tags = [(point, "") for point in BET_TAGS[place]]
        tags += [((x, y - 38), ' wide="112" high="30" digits="20"') for x, y in spots[3:]]
        lines += [f'<node name="Marks_{place}">',
                  *(f'  <stake-tag name="BetAmountMark_BJ_{index}" pos="{numbers(*point)}"{size}/>'
                    for index, (point, size) in enumerate(tags)), "</node>"]
    return lines


FACE_UP, FACE_DOWN = (0, 0, 0), (0, 180, 0)


def moved(place, by):
    return tuple(a + b for a, b in zip(place, by))


def deal(name, place, lying=FACE_UP):
    """CardAnimator_BJ adds the way from the shoe."""
    return clip(name, (0, "linear", place, (0, 180, 20), (0.45,)),
                (0.2, "out", moved(place, (0, 0, 0.55)), (0, (180 + lying[1]) / 2, 10), (1,)),
                (0.4, "in-out", place, lying, (1,)))


def shift(name, start, end, seconds, before=FACE_UP, after=FACE_UP):
    height = 0.12 if before == after else 0.5
    middle = moved(tuple((a + b) / 2 for a, b in zip(start, end)), (0, 0, height))
    return clip(name, (0, "linear", start, before, (1,)),
                (seconds / 2, "in", middle, (0, (before[1] + after[1]) / 2, 0), (1.04,)), (seconds, "out", end, after, (1,)))


def card_clips():
    first, second, third = PLAYER
    return (deal("BJ_Player_Card_First01", first) + deal("BJ_Player_Card_Scend", second)
            + deal("BJ_Player_Card_third", third) + deal("BJ_Dealer_Card_First01", DEALER[0], FACE_DOWN)
            + deal("BJ_Dealer_Card_Second01", DEALER[1]) + deal("BJ_Dealer_Card_third", DEALER_OPEN[2])
            + shift("BJ_Player_Card_First_Split", first, moved(first, SPLIT_1), 0.8)
            + shift("BJ_Player_Card_Scend_Split", second, moved(first, SPLIT_2), 0.8)
            + shift("BJ_Player_Side_Split", second, moved(first, SIDE_SPLIT), 0.8)
            + shift("BJ_Player_Card_First_Fold", first, first, 0.45, after=FACE_DOWN)
            + shift("BJ_Player_Card_Scend_Fold", second, second, 0.45, after=FACE_DOWN)
            + shift("BJ_Dealer_Card_First_Open", DEALER[0], DEALER_OPEN[0], 0.7, before=FACE_DOWN)
            + shift("BJ_Dealer_Card_Second_Open", DEALER[1], DEALER_OPEN[1], 0.7))


if __name__ == "__main__":
    write("art/blackjack/felt.svg", "svg", felt_art(), ' xmlns="http://www.w3.org/2000/svg"')
    write("layouts/blackjack/places.xml", "layout", places_layout())
    write("layouts/blackjack/stake_tags.xml", "layout", marks_layout())
    write("clips/blackjack/card.xml", "clips", card_clips())
