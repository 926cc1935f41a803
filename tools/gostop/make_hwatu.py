#!/usr/bin/env python3
"""Writes content/art/gostop/cards/cards.svg: the 51 flower cards, the face of a bomb card and the back, one sprite each,
named as the table asks for them ("1-1" to "12-4", "13-1" to "13-3", "bomb", "back").

Each card is 110 x 176 in its drawing, centred on 0,0, with a lacquer lip below. Months: pine, plum, cherry, black
and red bush clover, iris, peony, the black hill, chrysanthemum, maple, paulownia and willow. Brights carry the red
seal, double junk the gold 2.
"""

import pathlib

R, B, G, GD, W, Y = '#C81E36', '#161A2C', '#1E8A4C', '#0B5A33', '#FBF6E9', '#F0C560'
K = f'stroke="{B}" stroke-width="2" stroke-linejoin="round"'

BASE = f'''<linearGradient id="hwatu-lacquer" x2=".4" y2="1"><stop offset="0" stop-color="#E8384A"/><stop offset=".5" stop-color="#B81F35"/><stop offset="1" stop-color="#7A0E22"/></linearGradient>
<linearGradient id="hwatu-paper" x2="0" y2="1"><stop offset="0" stop-color="#FFF9EA"/><stop offset="1" stop-color="#F0E0BC"/></linearGradient>
<linearGradient id="hwatu-sky" x2="0" y2="1"><stop offset="0" stop-color="#D8283E"/><stop offset="1" stop-color="#9C1730"/></linearGradient>
<clipPath id="hwatu-clip"><rect x="-49" y="-82" width="98" height="164" rx="6"/></clipPath>
<g id="hwatu-base"><rect x="-55" y="-85" width="110" height="176" rx="11" fill="#5A0818"/><rect x="-55" y="-88" width="110" height="176" rx="11" fill="url(#hwatu-lacquer)"/><rect x="-49" y="-82" width="98" height="164" rx="6" fill="url(#hwatu-paper)"/></g>
<g id="hwatu-rim"><rect x="-49" y="-82" width="98" height="164" rx="6" fill="none" stroke="{B}" stroke-width="3"/><path d="M-51-86H51" stroke="#fff" stroke-opacity=".35" stroke-width="2"/></g>
<g id="hwatu-back"><rect x="-55" y="-85" width="110" height="176" rx="11" fill="#5A0818"/><rect x="-55" y="-88" width="110" height="176" rx="11" fill="url(#hwatu-lacquer)"/><rect x="-45" y="-78" width="90" height="156" rx="6" fill="none" stroke="#F0C560" stroke-width="1.5" opacity="0.55"/><rect x="-45" y="-78" width="90" height="156" rx="6" fill="url(#lattice)" opacity="0.18"/><use href="#emblem" transform="scale(0.42)" opacity="0.8"/></g>
<g id="hwatu-kwang"><circle r="14" fill="{R}" stroke="{W}" stroke-width="2.5"/><text y="6.5" font-size="18" class="b m" fill="{W}">光</text></g>
<g id="hwatu-double"><circle r="11" fill="{B}" stroke="{Y}" stroke-width="2"/><text y="6" font-size="16" class="b m" fill="{Y}">2</text></g>
<path id="hwatu-petals" d="M0-10a5 5 0 1 1 9.5 3.1a5 5 0 1 1-3.6 11.2a5 5 0 1 1-11.8 0a5 5 0 1 1-3.6-11.2A5 5 0 1 1 0-10Z"/>
<g id="hwatu-blossom"><use href="#hwatu-petals" fill="{R}" {K}/><circle r="3.5" fill="{Y}"/></g>
<g id="hwatu-sakura"><use href="#hwatu-petals" fill="#F7B8C4" stroke="{R}" stroke-width="1.5"/><circle r="3" fill="{R}"/></g>
<path id="hwatu-maple" d="M0-16L4-7L13-10L9-1L16 3L6 5L7 14L0 8L-7 14L-6 5L-16 3L-9-1L-13-10L-4-7Z"/>
<g id="hwatu-ribbon-hong"><path d="M-16-46L12-50L20 34L-6 40Z" fill="{R}" {K}/><path d="M-10-38L12-41" stroke="{B}" stroke-width="2"/><text transform="translate(3 -14)rotate(-6)" font-size="17" class="b m" fill="{B}">홍</text><text transform="translate(6 10)rotate(-6)" font-size="17" class="b m" fill="{B}">단</text></g>
<g id="hwatu-ribbon-chung"><path d="M-16-46L12-50L20 34L-6 40Z" fill="#2A55B8" {K}/><path d="M-10-38L12-41" stroke="{W}" stroke-width="2"/><text transform="translate(3 -14)rotate(-6)" font-size="17" class="b m" fill="{W}">청</text><text transform="translate(6 10)rotate(-6)" font-size="17" class="b m" fill="{W}">단</text></g>
<g id="hwatu-ribbon-cho"><path d="M-16-46L12-50L20 34L-6 40Z" fill="{R}" {K}/><path d="M-12-30L14-34M-9 0L17-4M-7 26L19 22" stroke="{W}" stroke-width="2" opacity="0.7"/></g>'''

# Month plants: the junk face of each month; other kinds draw over them.
PLANT = {
 1: f'<path d="M-49 34Q-22 14 0 32Q24 12 49 28V82H-49Z" fill="{R}"/><path d="M-49 52Q-18 36 6 52Q28 40 49 50V82H-49Z" fill="{B}"/><path d="M-30 82Q-18 20-34-40" fill="none" stroke="{B}" stroke-width="7" stroke-linecap="round"/><g {K}><path d="M-44-44Q-30-66-8-52Q6-60 16-42Q-14-30-44-44Z" fill="{G}"/><path d="M-20-8Q-2-28 22-14Q36-22 44-4Q8 8-20-8Z" fill="{G}"/><path d="M-48 18Q-34 2-14 14Q-24 28-48 18Z" fill="{GD}"/></g><path d="M-36-48l8 6M-26-52l6 8M-14-50l4 8M-8-14l6 8M4-18l4 8M16-16l2 9M28-12l2 9" stroke="{B}" stroke-width="1.5"/>',
 2: f'<path d="M-40 82Q-30 30 0 10Q20-4 30-40M0 10Q20 20 40 6M-22 40Q-40 30-44 10" fill="none" stroke="{B}" stroke-width="6" stroke-linecap="round"/><use href="#hwatu-blossom" transform="translate(28 -44)scale(1.1)"/><use href="#hwatu-blossom" transform="translate(40 4)"/><use href="#hwatu-blossom" transform="translate(-2 8)scale(1.2)"/><use href="#hwatu-blossom" transform="translate(-42 8)scale(.9)"/><use href="#hwatu-blossom" transform="translate(-26 52)"/><use href="#hwatu-blossom" transform="translate(14 -20)scale(.8)"/>',
 3: f'<path d="M-49 30Q-20 10 10 26Q30 14 49 24V82H-49Z" fill="{B}"/><g><use href="#hwatu-sakura" transform="translate(-30 -56)scale(1.2)"/><use href="#hwatu-sakura" transform="translate(-4 -66)"/><use href="#hwatu-sakura" transform="translate(22 -54)scale(1.2)"/><use href="#hwatu-sakura" transform="translate(-18 -32)"/><use href="#hwatu-sakura" transform="translate(10 -30)scale(1.1)"/><use href="#hwatu-sakura" transform="translate(36 -26)scale(.9)"/><use href="#hwatu-sakura" transform="translate(-38 -12)scale(.9)"/></g><path d="M-40 30L-20-8M20 24L10-10" stroke="{B}" stroke-width="4"/>',
 4: f'<path d="M-20-82Q-24-30-6 20M10-82Q14-40 30 4M-36-82Q-44-44-40-8" fill="none" stroke="{B}" stroke-width="3"/><g fill="{B}"><ellipse cx="-14" cy="-30" rx="5" ry="9"/><ellipse cx="-26" cy="-52" rx="5" ry="9"/><ellipse cx="-6" cy="2" rx="5" ry="9"/><ellipse cx="18" cy="-40" rx="5" ry="9"/><ellipse cx="26" cy="-12" rx="5" ry="9"/><ellipse cx="-40" cy="-24" rx="4" ry="8"/></g><g fill="{R}"><circle cx="-6" cy="-46" r="4"/><circle cx="22" cy="-24" r="4"/><circle cx="-34" cy="-38" r="3.5"/><circle cx="0" cy="-12" r="3.5"/></g><path d="M-49 58Q0 40 49 58V82H-49Z" fill="{B}"/>',
 5: f'<g {K}><path d="M-30 82Q-36 0-20-60Q-22 0-18 82Z" fill="{G}"/><path d="M-8 82Q0-10 30-56Q10 0 4 82Z" fill="{G}"/><path d="M14 82Q24 30 44-10Q34 40 26 82Z" fill="{GD}"/></g><g fill="#6A3FB8" {K}><path d="M-20-62l-10-14l10 4l6-12l4 14l10-4Z"/><path d="M30-58l-8-12l9 3l5-11l4 12l9-3Z"/></g>',
 6: f'<g {K}><path d="M-40 40Q-50 10-30 0Q-34 30-10 44Z" fill="{GD}"/><path d="M40 44Q50 12 30 4Q34 30 10 46Z" fill="{GD}"/><circle cx="0" cy="4" r="30" fill="{R}"/><path d="M-22-6Q0-26 22-6Q0 6-22-6ZM-16 18Q0 4 16 18Q0 30-16 18Z" fill="#E8384A"/></g><circle cx="0" cy="4" r="7" fill="{Y}" {K}/><path d="M0 34V82" stroke="{B}" stroke-width="4"/>',
 7: f'<path d="M20-82Q14-30-10 20M-10-82Q-20-40-34 0M40-82Q40-40 30-10" fill="none" stroke="{B}" stroke-width="3"/><g fill="{R}" {K}><ellipse cx="10" cy="-40" rx="5" ry="9"/><ellipse cx="0" cy="-10" rx="5" ry="9"/><ellipse cx="-18" cy="-40" rx="5" ry="9"/><ellipse cx="-28" cy="-14" rx="4.5" ry="8"/><ellipse cx="36" cy="-36" rx="4.5" ry="8"/><ellipse cx="30" cy="-60" rx="4.5" ry="8"/></g><path d="M-49 58Q0 40 49 58V82H-49Z" fill="{R}"/>',
 8: f'<path d="M-49-82H49V0H-49Z" fill="url(#hwatu-sky)"/><path d="M-49 82V6Q-20-18 0-10Q24-26 49 2V82Z" fill="{B}"/><path d="M-40 8l-4-18M-28-2l-2-20M-16-8l2-18M-4-10l2-20M10-14l-2-18M24-18l4-18M38-8l2-18" stroke="{B}" stroke-width="3" stroke-linecap="round"/><path d="M-44 40Q0 26 44 40" stroke="{W}" stroke-width="2" opacity="0.5" fill="none"/>',
 9: f'<g {K}><path d="M-30 82Q-20 40-28 20" fill="none"/><path d="M-44 40Q-30 28-20 42Q-32 52-44 40ZM20 46Q34 32 44 46Q32 58 20 46Z" fill="{G}"/></g><g {K}><circle cx="-18" cy="-30" r="18" fill="{Y}"/><circle cx="22" cy="-46" r="15" fill="{Y}"/><circle cx="14" cy="8" r="14" fill="{W}"/></g><g fill="{R}"><circle cx="-18" cy="-30" r="6"/><circle cx="22" cy="-46" r="5"/><circle cx="14" cy="8" r="5"/></g><path d="M-18-12Q-14 40-22 82M14 22Q10 50 16 82" stroke="{B}" stroke-width="3" fill="none"/>',
 10: f'<path d="M-44 82Q-30 0 20-60M-10 20Q10 0 40-10" fill="none" stroke="{B}" stroke-width="4"/><g fill="{R}" {K}><use href="#hwatu-maple" transform="translate(18 -58)scale(1.2)"/><use href="#hwatu-maple" transform="translate(-12 -28)scale(1.3)"/><use href="#hwatu-maple" transform="translate(36 -10)"/><use href="#hwatu-maple" transform="translate(-30 20)"/><use href="#hwatu-maple" transform="translate(10 10)scale(.9)"/><use href="#hwatu-maple" transform="translate(-36 -58)scale(.8)"/></g>',
 11: f'<g fill="{B}"><path d="M-49 20Q-40-40 0-30Q-10 10-49 20Z"/><path d="M49 16Q40-44 0-30Q10 8 49 16Z"/><path d="M-30 82Q-20 30 0-30Q20 30 30 82Z"/></g><g fill="{Y}" {K}><path d="M-6-62q6-18 12 0q8 6 0 14q-6 6-12 0q-8-8 0-14Z"/><circle cx="-18" cy="-56" r="6"/><circle cx="18" cy="-56" r="6"/></g><path d="M0-30V-48" stroke="{B}" stroke-width="3"/>',
 12: f'<path d="M-49-82H49V82H-49Z" fill="{B}"/><path d="M-34-82Q-30-20-40 40M-12-82Q-8-30-16 30M12-82Q16-30 8 20M34-82Q40-30 30 30" fill="none" stroke="{G}" stroke-width="4"/><g fill="{G}"><ellipse cx="-38" cy="-20" rx="3" ry="10"/><ellipse cx="-14" cy="-30" rx="3" ry="10"/><ellipse cx="12" cy="-40" rx="3" ry="10"/><ellipse cx="36" cy="-24" rx="3" ry="10"/><ellipse cx="-30" cy="8" rx="3" ry="10"/><ellipse cx="24" cy="0" rx="3" ry="10"/></g><path d="M-49 60Q0 48 49 60V82H-49Z" fill="{R}"/>',
}

OVER = {
 '1-bright': f'<circle cx="18" cy="-46" r="26" fill="{R}" {K}/><g {K}><path d="M-26 30Q-30 0-6-4Q18-6 22 14Q10 34-26 30Z" fill="{W}"/><path d="M-6-4Q-10-30 4-44" fill="none" stroke-width="5"/><path d="M22 14L40 30L18 26Z" fill="{B}"/></g><circle cx="4" cy="-46" r="6" fill="{R}" {K}/><path d="M4-46L-10-42" stroke="{Y}" stroke-width="3"/><path d="M-16 30V52M-4 30V52" stroke="{B}" stroke-width="3"/>',
 '3-bright': f'<g {K}><path d="M-49 6H49V50H-49Z" fill="{W}"/><path d="M-49 6H-30V50H-49ZM-12 6H6V50H-12ZM24 6H42V50H24Z" fill="{R}"/><path d="M-49 2H49V10H-49Z" fill="{Y}"/></g><path d="M-44 50v8M-34 50v8M-24 50v8M-14 50v8M-4 50v8M6 50v8M16 50v8M26 50v8M36 50v8" stroke="{Y}" stroke-width="3"/>',
 '8-bright': f'<circle cx="0" cy="-36" r="30" fill="{W}" {K}/><circle cx="0" cy="-36" r="22" fill="none" stroke="{Y}" stroke-width="2" opacity="0.7"/>',
 '11-bright': f'<g {K}><path d="M-20 40Q-40 10-20-20Q0-40 20-22Q6-6 14 14Q30 30 44 20Q30 50-20 40Z" fill="{R}"/><path d="M20-22Q30-34 38-30L28-16Z" fill="{Y}"/><path d="M-20 40Q-44 50-49 30Q-30 30-20 20Z" fill="{G}"/><path d="M-6 0Q6 10 0 26" fill="none" stroke="{Y}" stroke-width="3"/></g><circle cx="22" cy="-24" r="2.5" fill="{B}"/>',
 '2-animal': f'<g {K}><path d="M-30-10Q-10-34 14-20Q30-20 36-8L20-4Q10 14-14 12Q-28 8-30-10Z" fill="#A8C23A"/><path d="M-14-6Q0-16 12-4Q0 6-14-6Z" fill="{G}"/><path d="M36-8l10-2l-8 6Z" fill="{Y}"/><path d="M-30-10L-46 2L-30 2Z" fill="{B}"/></g><circle cx="24" cy="-14" r="2.5" fill="{B}"/>',
 '4-animal': f'<path d="M20-60A16 16 0 1 0 34-30A12 12 0 1 1 20-60Z" fill="{Y}" {K}/><g {K}><path d="M-40-30Q-14-40 0-30Q14-50 30-52Q20-30 10-20Q-6-10-40-30Z" fill="{B}"/><path d="M0-30Q-4-10-20 0Q-14-18-12-26Z" fill="{W}"/></g>',
 '6-animal': f'<g {K}><path d="M-20-50Q-40-70-40-44Q-38-34-20-40Q-34-24-22-20Q-14-28-20-40Z" fill="{Y}"/><path d="M-14-50Q6-70 8-44Q4-34-14-40Q-2-24-12-20Q-20-28-14-40Z" fill="{Y}"/></g><path d="M-17-52v16" stroke="{B}" stroke-width="3"/>',
 '8-animal': f'<g fill="{B}"><path d="M-36-54l12 6l12-8l-8 12l-4 2Z"/><path d="M-6-66l12 6l12-8l-8 12l-4 2Z"/><path d="M18-44l12 6l12-8l-8 12l-4 2Z"/></g>',
 '9-animal': f'<g {K}><path d="M-30-4H30L22 30Q0 40-22 30Z" fill="{R}"/><ellipse cy="-4" rx="30" ry="8" fill="#E8384A"/><path d="M-12 32L-16 44H16L12 32" fill="{R}"/></g><text y="24" font-size="22" class="b m" fill="{Y}">壽</text>',
 '10-animal': f'<g {K}><path d="M-34 30Q-36 6-10 2Q14 0 22-10L30-8Q30 10 18 16Q12 30 -4 32Z" fill="#B8682A"/><path d="M-26 30v22M-16 32v22M8 28v22M16 22v22" fill="none" stroke-width="4"/><path d="M24-10L20-36L30-22L34-40L34-10Z" fill="#8A4A1A"/></g><circle cx="26" cy="-4" r="2" fill="{B}"/><g fill="{W}" opacity="0.8"><circle cx="-20" cy="12" r="2.5"/><circle cx="-8" cy="10" r="2.5"/><circle cx="4" cy="14" r="2.5"/></g>',
}


# Drawings of the cards that the months above leave out.
OVER.update({
 # the plank bridge over the iris
 '5-animal': f'<g {K}><path d="M-49 -6L49 -22V-8L-49 8Z" fill="#B8682A"/><path d="M-49 8L49 -8V2L-49 18Z" fill="#8A4A1A"/></g><path d="M-36 6V-40M-12 2V-44M12 -2V-48M36 -6V-52" stroke="{B}" stroke-width="3"/><path d="M-49-36L49-52" stroke="{B}" stroke-width="3"/>',
 # the boar in the red bush clover
 '7-animal': f'<g {K}><path d="M-38 30Q-40 4-14 0Q14-6 30 6L40 16Q36 22 30 22Q22 36 0 36Q-24 38-38 30Z" fill="#7A4A26"/><path d="M-30 34v14M-14 36v14M8 36v14M22 32v14" stroke-width="5" fill="none"/><path d="M36 14l8 2l-6 4Z" fill="{W}"/></g><circle cx="26" cy="10" r="2.5" fill="{B}"/><path d="M-38 12Q-46 8-44 0" stroke="{B}" stroke-width="2" fill="none"/>',
 # the man with the umbrella in the rain, under the willow
 '12-bright': f'<g {K}><path d="M-40-6Q-14-40 18-12Z" fill="{R}"/><path d="M-11-20L-4 40" stroke-width="3" fill="none"/><path d="M2 0Q18-6 22 10L30 44H-2L-4 16Q-4 4 2 0Z" fill="#E8E0C8"/><circle cx="10" cy="-8" r="7" fill="#F2D2A8"/><path d="M-2 44L-10 58M22 44L26 58" stroke-width="4" fill="none"/></g><path d="M30-70l-6 14M42-60l-6 14M-30-70l-6 14M-44-50l-6 14M20-40l-6 14" stroke="{W}" stroke-width="2" opacity="0.8"/>',
 # the swallow in the willow
 '12-animal': f'<g fill="{B}" stroke="{W}" stroke-width="1.5" stroke-linejoin="round"><path d="M-34-10Q-6-30 20-22L40-40L30-16L44-6L22-8Q0 6-34-10Z"/></g><path d="M20-22Q6-16-4-18" stroke="{R}" stroke-width="3" fill="none"/><circle cx="14" cy="-20" r="2" fill="{W}"/>',
 # the thunder drum on the red sky
 '12-junk-double': f'<g {K}><ellipse cx="0" cy="-30" rx="26" ry="18" fill="{Y}"/><ellipse cx="0" cy="-36" rx="26" ry="12" fill="#E8384A"/><path d="M-40-60L-28-44L-36-40L-22-22" fill="none" stroke="{Y}" stroke-width="4"/></g>',
})

RIBBON = {1: 'hong', 2: 'hong', 3: 'hong', 4: 'cho', 5: 'cho', 6: 'chung', 7: 'cho', 9: 'chung', 10: 'chung', 12: 'plain'}

# The kinds of each month's four places, as the card set has them.
PLACES = {
    1: ['bright', 'ribbon', 'junk-a', 'junk-b'],
    2: ['animal', 'ribbon', 'junk-a', 'junk-b'],
    3: ['bright', 'ribbon', 'junk-a', 'junk-b'],
    4: ['animal', 'ribbon', 'junk-a', 'junk-b'],
    5: ['animal', 'ribbon', 'junk-a', 'junk-b'],
    6: ['animal', 'ribbon', 'junk-a', 'junk-b'],
    7: ['animal', 'ribbon', 'junk-a', 'junk-b'],
    8: ['bright', 'animal', 'junk-a', 'junk-b'],
    9: ['animal', 'ribbon', 'junk-a', 'junk-b'],
    10: ['animal', 'ribbon', 'junk-a', 'junk-b'],
    11: ['bright', 'junk-double', 'junk-a', 'junk-b'],
    12: ['bright', 'animal', 'ribbon', 'junk-double'],
}

EXTRA = (f'<g id="hwatu-ribbon-plain"><path d="M-16-46L12-50L20 34L-6 40Z" fill="{R}" {K}/>'
         f'<path d="M-10-38L12-41" stroke="{Y}" stroke-width="2"/></g>'
         '<radialGradient id="hwatu-bonus-glow"><stop offset="0" stop-color="#FFF1BF"/>'
         '<stop offset="1" stop-color="#F0C560" stop-opacity="0"/></radialGradient>')


def card(cid):
    m = int(cid.split('-')[1])
    kind = cid.split('-', 2)[2]
    art = ([f'<path d="M-49-82H49V82H-49Z" fill="url(#hwatu-sky)"/>'] if kind == 'junk-double' else []) + [PLANT[m]]
    if cid[6:] in OVER:
        art.append(OVER[cid[6:]])
    if kind == 'ribbon':
        art.append(f'<use href="#hwatu-ribbon-{RIBBON[m]}" transform="translate(4 10)rotate(-10)"/>')
    flip = ' transform="scale(-1 1)"' if kind == 'junk-b' else ''
    out = [f'<g id="{cid}"><use href="#hwatu-base"/><g clip-path="url(#hwatu-clip)"><g{flip}>{"".join(art)}</g></g><use href="#hwatu-rim"/>']
    if kind == 'bright':
        out.append('<use href="#hwatu-kwang" x="-31" y="-64"/>')
    if kind == 'junk-double':
        out.append('<use href="#hwatu-double" x="33" y="66"/>')
    out.append('</g>')
    return ''.join(out)


def bonus(value):
    return (f'<use href="#hwatu-base"/><g clip-path="url(#hwatu-clip)"><circle cy="-6" r="70" fill="url(#hwatu-bonus-glow)"/>'
            f'<path d="M0-62L10-30L44-30L16-10L26 22L0 2L-26 22L-16-10L-44-30L-10-30Z" fill="{Y}" {K} opacity="0.9"/>'
            f'<circle cy="-10" r="22" fill="{R}" stroke="{Y}" stroke-width="3"/>'
            f'<text y="0" font-size="30" class="d m" fill="{W}">{value}</text>'
            f'<path d="M-49 50Q0 34 49 50V82H-49Z" fill="{B}"/><text y="72" font-size="16" class="b m" fill="{Y}">BONUS</text></g>'
            '<use href="#hwatu-rim"/>')


BOMB = (f'<use href="#hwatu-base"/><g clip-path="url(#hwatu-clip)"><path d="M-49-82H49V82H-49Z" fill="{B}"/>'
        f'<circle cy="10" r="30" fill="#2A2F48" {K}/><circle cx="-10" cy="0" r="8" fill="{W}" opacity="0.25"/>'
        f'<path d="M14-14L22-30Q28-42 38-40" stroke="{Y}" stroke-width="4" fill="none"/>'
        f'<path d="M38-40l6-8M38-40l9 2M38-40l2 9" stroke="#E8384A" stroke-width="3"/></g><use href="#hwatu-rim"/>')


def sheet():
    view = 'width="98" height="160" viewBox="-55 -89 110 180" data-max-scale="1"'
    ids = [f'hwatu-{m}-{k}' for m in range(1, 13) for k in PLACES[m]]
    out = ['<svg xmlns="http://www.w3.org/2000/svg">',
           '<!-- Written by tools/gostop/make_hwatu.py. -->',
           '<defs>', BASE, EXTRA, *[card(i) for i in ids], '</defs>']
    for m in range(1, 13):
        for place, kind in enumerate(PLACES[m]):
            out.append(f'<svg data-name="{m}-{place + 1}" {view}><use href="#hwatu-{m}-{kind}"/></svg>')
    for place, value in enumerate((2, 2, 3)):
        out.append(f'<svg data-name="13-{place + 1}" {view}>{bonus(value)}</svg>')
    out.append(f'<svg data-name="bomb" {view}>{BOMB}</svg>')
    out.append(f'<svg data-name="back" {view}><use href="#hwatu-back"/></svg>')
    out.append('</svg>')
    return '\n'.join(out) + '\n'


if __name__ == '__main__':
    root = pathlib.Path(__file__).resolve().parents[2]
    (root / 'content/art/gostop/cards/cards.svg').write_text(sheet())
