#!/usr/bin/env python3
"""Writes content/art/gostop/words/words.svg: the lettering of the Go-Stop table, one sprite each, named as the table
asks for them. Each word is Korean under its own name and English as "name@en", which every other language shows.

- what a play sets off: "Font_Jjok", "Font_DdaDdak", "Font_JaFuck", "Font_Clear", "Font_Stop", "Icon_BBung",
  "Icon_2_BBung" to "Icon_4_BBung", "Icon_First_BBung";
- the go counts: "Icon_GO_Number_01" to "Icon_GO_Number_10" (and "Icon_GO_Number_010", as a count of ten is also asked
  for), and the warnings "Font_3GO_Looser" and "Font_5GO_Looser";
- the sets: "Font_Hongdan", "Font_Chungdan", "Font_Chodan", "Font_Godori", "Font_BI_Kkang", "Font_3_Kkang",
  "Font_4_Kkang", "Font_5_Kkang";
- junk taken, "Font_1_Get" to "Font_6_Get" (none for 0, which is asked for on most turns and shows nothing);
- the titles of the shown cards, "Font_Be shake" and "Font_Card4_YesNo";
- the months of the draw for the lead, "Font_1_Month" to "Font_12_Month";
- the mission factors, "Font_X2" to "Font_X10".

Each word is set in the display face, filled with gold and drawn round with a dark line over a backdrop of its kind:
a burst for a play, a banner for a set, a badge for a go. A longer English word gets a wider banner or a second line.
"""

import math
import pathlib

INK = '#2A0A06'
RED, RED_DARK, BLUE, BLUE_DARK, GREEN, GREEN_DARK = '#E8384A', '#7A0E22', '#3D6BD8', '#14286A', '#1FA46A', '#0A5A3A'
PURPLE, PURPLE_DARK, BROWN, BROWN_DARK, NIGHT = '#9B5BE0', '#47207A', '#C07A2C', '#5A3210', '#14224A'


# The gradients of the backdrops, each written once at the top of the sheet.
DEFS = {}


def gradient(kind, colour, dark, radial=False, cy=None):
    name = f'{kind}-{colour[1:]}'
    if radial:
        centre = f' cy="{cy}"' if cy else ''
        DEFS[name] = (f'<radialGradient id="{name}"{centre}><stop offset="0" stop-color="{colour}"/>'
                      f'<stop offset="1" stop-color="{dark}"/></radialGradient>')
    else:
        DEFS[name] = (f'<linearGradient id="{name}" x2="0" y2="1"><stop offset="0" stop-color="{colour}"/>'
                      f'<stop offset="1" stop-color="{dark}"/></linearGradient>')
    return f'url(#{name})'


def lettering(text, size, y=0, fill='url(#gold-text)', line=INK, weight=None):
    width = weight or max(4, size / 7)
    return (f'<text y="{y + size * 0.36:.1f}" font-size="{size}" class="d m" fill="{fill}" stroke="{line}" '
            f'stroke-width="{width:.1f}" stroke-linejoin="round" paint-order="stroke">{text}</text>')


def lines(texts, sizes, gap=0.12, **style):
    """Lettering on two or more lines, the block centred on the origin."""
    heights = [size * (1 + gap) for size in sizes]
    y = -sum(heights) / 2
    out = []
    for text, size, height in zip(texts, sizes, heights):
        out.append(lettering(text, size, y + height / 2, **style))
        y += height
    return ''.join(out)


def burst(radius, colour, dark, points=14):
    corners = []
    for index in range(points * 2):
        angle = math.pi * index / points - math.pi / 2
        reach = radius if index % 2 == 0 else radius * 0.72
        corners.append(f'{reach * math.cos(angle):.1f},{reach * 0.62 * math.sin(angle):.1f}')
    shape = ' '.join(corners)
    return (f'<polygon points="{shape}" fill="{gradient("burst", colour, dark, radial=True)}" stroke="#F0C560" stroke-width="5" '
            f'stroke-linejoin="round" filter="url(#lift)"/>')


def banner(width, height, colour, dark, tail=None):
    half, tail = width / 2, tail or height * 0.42
    fill = gradient('banner', colour, dark)
    return (f'<path d="M{-half - tail},{-height / 2 + 10} L{-half + 6},{-height / 2 + 10} L{-half + 6},{height / 2 + 6} '
            f'L{-half - tail},{height / 2 + 6} L{-half - tail / 2},{8} Z M{half + tail},{-height / 2 + 10} '
            f'L{half - 6},{-height / 2 + 10} L{half - 6},{height / 2 + 6} L{half + tail},{height / 2 + 6} '
            f'L{half + tail / 2},{8} Z" fill="{dark}" stroke="#F0C560" stroke-width="3"/>'
            f'<rect x="{-half}" y="{-height / 2}" width="{width}" height="{height}" rx="{height * 0.22}" '
            f'fill="{fill}" stroke="#F0C560" stroke-width="5" filter="url(#lift)"/>')


def badge(radius, colour, dark):
    return (f'<circle r="{radius}" fill="{gradient("badge", colour, dark, radial=True, cy=".35")}" stroke="#F0C560" stroke-width="5" filter="url(#lift)"/>'
            f'<ellipse cy="{-radius * 0.45:.1f}" rx="{radius * 0.62:.1f}" ry="{radius * 0.3:.1f}" fill="#fff" '
            'opacity=".22"/>')


def pill(width, height, colour, dark):
    fill = gradient('pill', colour, dark)
    return (f'<rect x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" rx="{height / 2}" '
            f'fill="{fill}" stroke="#F0C560" stroke-width="4" filter="url(#lift)"/>')


def sprite(name, width, height, body):
    view = f'{-width / 2} {-height / 2} {width} {height}'
    return f'<svg data-name="{name}" width="{width}" height="{height}" viewBox="{view}">{body}</svg>'


def plays():
    out = []
    for name, text, english, colour, dark in (
            ('Font_Jjok', '쪽', lettering('Jjok!', 84), RED, RED_DARK),
            ('Font_DdaDdak', '따닥', lettering('Ttadak!', 68), RED, RED_DARK),
            ('Font_JaFuck', '자뻑', lines(('Own', 'Ppeok!'), (50, 58)), PURPLE, PURPLE_DARK),
            ('Icon_BBung', '뻑', lettering('Ppeok!', 66), BLUE, BLUE_DARK),
            ('Icon_First_BBung', '첫뻑', lines(('First', 'Ppeok!'), (50, 58)), BLUE, BLUE_DARK)):
        backdrop = burst(170, colour, dark)
        out.append(sprite(name, 360, 240, backdrop + lettering(text, 118 if len(text) == 1 else 96)))
        out.append(sprite(f'{name}@en', 360, 240, backdrop + english))
    for count in (2, 3, 4):
        backdrop = burst(170, BLUE, BLUE_DARK)
        out.append(sprite(f'Icon_{count}_BBung', 360, 240, backdrop + lettering(f'{count}연뻑', 84)))
        out.append(sprite(f'Icon_{count}_BBung@en', 360, 240, backdrop + lines(('Ppeok', f'×{count}'), (58, 56))))
    clear = burst(270, GREEN, GREEN_DARK, 18)
    out.append(sprite('Font_Clear', 560, 260, clear + lettering('싹쓸이', 120)))
    out.append(sprite('Font_Clear@en', 560, 260, clear + lettering('Sweep!', 92)))
    stop = burst(290, RED, RED_DARK, 18)
    out.append(sprite('Font_Stop', 600, 280, stop + lettering('스톱', 150)))
    out.append(sprite('Font_Stop@en', 600, 280, stop + lettering('Stop!', 118)))
    return out


def goes():
    out = []
    for count in range(1, 11):
        backdrop = badge(92, RED, RED_DARK)
        body = backdrop + lettering(f'{count}고', 70 if count < 10 else 58)
        english = backdrop + lines((str(count), 'GO'), (66 if count < 10 else 60, 58), gap=0.02)
        names = [f'Icon_GO_Number_{count:02d}'] + (['Icon_GO_Number_010'] if count == 10 else [])
        for name in names:
            out.append(sprite(name, 200, 200, body))
            out.append(sprite(f'{name}@en', 200, 200, english))
    for count in (3, 5):
        name = f'Font_{count}GO_Looser'
        out.append(sprite(name, 520, 150, banner(400, 110, RED, RED_DARK) + lettering(f'상대 {count}고!', 72, fill='#FFF6E0')))
        out.append(sprite(f'{name}@en', 620, 150,
                          banner(500, 110, RED, RED_DARK) + lettering(f'Rival {count} Go!', 70, fill='#FFF6E0')))
    return out


def sets():
    out = []
    for name, text, english, colour, dark in (('Font_Hongdan', '홍단', 'Red Ribbons', RED, RED_DARK),
                                              ('Font_Chungdan', '청단', 'Blue Ribbons', BLUE, BLUE_DARK),
                                              ('Font_Chodan', '초단', 'Grass Ribbons', GREEN, GREEN_DARK),
                                              ('Font_Godori', '고도리', 'Godori', BROWN, BROWN_DARK)):
        out.append(sprite(name, 440, 170, banner(320, 120, colour, dark) + lettering(text, 92)))
        width = max(320, len(english) * 40)
        out.append(sprite(f'{name}@en', width + 120, 170, banner(width, 120, colour, dark) + lettering(english, 76)))
    for name, text, english in (('Font_BI_Kkang', '비삼광', ('Three Brights', 'with the rain')),
                                ('Font_3_Kkang', '삼광', ('Three Brights',)), ('Font_4_Kkang', '사광', ('Four Brights',)),
                                ('Font_5_Kkang', '오광', ('Five Brights',))):
        # As wide in both languages, with short tails: the other side's caption stands beside its seat's plate.
        backdrop = banner(350, 136, NIGHT, '#060A18', tail=40)
        out.append(sprite(name, 440, 190, backdrop + lettering(text, 96)))
        words = lines(english, (52, 32), gap=0.06) if len(english) > 1 else lettering(english[0], 54)
        out.append(sprite(f'{name}@en', 440, 190, backdrop + words))
    for count in range(1, 7):
        backdrop = pill(230, 84, GREEN, GREEN_DARK)
        out.append(sprite(f'Font_{count}_Get', 300, 110, backdrop + lettering(f'피 {count}장', 56, fill='#FFF6E0')))
        out.append(sprite(f'Font_{count}_Get@en', 300, 110, backdrop + lettering(f'+{count} Junk', 54, fill='#FFF6E0')))
    return out


def titles():
    shake, four = banner(300, 96, PURPLE, PURPLE_DARK), banner(300, 96, RED, RED_DARK)
    return [sprite('Font_Be shake', 420, 130, shake + lettering('흔들기', 74)),
            sprite('Font_Be shake@en', 420, 130, shake + lettering('Shake!', 72)),
            sprite('Font_Card4_YesNo', 420, 130, four + lettering('총통', 80)),
            sprite('Font_Card4_YesNo@en', 500, 130, banner(380, 96, RED, RED_DARK) + lettering('Chongtong', 64))]


MONTHS = ('Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec')


def months():
    out = []
    for month in range(1, 13):
        backdrop = pill(136, 64, '#FFF6E0', '#E8D7B0')
        style = dict(fill=RED_DARK, line='#FFF6E0', weight=3)
        out.append(sprite(f'Font_{month}_Month', 150, 80, backdrop + lettering(f'{month}월', 44, **style)))
        out.append(sprite(f'Font_{month}_Month@en', 150, 80, backdrop + lettering(MONTHS[month - 1], 44, **style)))
    return out


def factors():
    return [sprite(f'Font_X{factor}', 160, 90, pill(144, 72, PURPLE, PURPLE_DARK) + lettering(f'×{factor}', 52))
            for factor in range(2, 11)]


def sheet():
    sprites = plays() + goes() + sets() + titles() + months() + factors()
    out = ['<svg xmlns="http://www.w3.org/2000/svg">', '<!-- Written by tools/gostop/make_words.py. -->',
           '<defs>', *DEFS.values(), '</defs>', *sprites, '</svg>']
    return '\n'.join(out) + '\n'


if __name__ == '__main__':
    root = pathlib.Path(__file__).resolve().parents[2]
    target = root / 'content/art/gostop/words/words.svg'
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(sheet())
