"""Which sound each id makes. What a dealer would say is a motif: a number is a pitch, a side an instrument."""
from collections import namedtuple

import numpy as np

import music
from synth import (bell, brass, burst, chord, drum, glide, knock, marimba, mix, noise, piano, reverb, run, scatter,
                   struck, swish, times, wrapped, zither)

# `ids` are space-separated patterns, in which * and ? are wildcards.
Cue = namedtuple("Cue", "clip ids sound volume")
MAJOR = (0, 2, 4, 5, 7, 9, 11)
PENTATONIC = (0, 2, 5, 7, 9)


def degree(scale, root, step):
    return root + 12 * (step // len(scale)) + scale[step % len(scale)]


def chips(count, seconds, seed=0):
    def clack(x):
        body = struck(2500 + 1100 * x, 0.05, [(1, 1, 8), (1.52, 0.7, 10), (2.4, 0.4, 14)])
        return mix((0, body), (0, burst(0.01, 2000, 9000)))

    return reverb(scatter(clack, count, seconds, seed), 0.08, 0.15)


def coins(count, seconds, seed=0):
    return scatter(lambda x: bell(degree(PENTATONIC, 91, int(6 * x)), 0.25), count, seconds, seed)


def snap(seed=0, low=900):
    return mix((0, 1.6 * burst(0.05, low, 6000, seed)), (0, 0.5 * drum(170, 0.07)))


def applause(seconds, hands):
    claps = scatter(lambda x: burst(0.04, 700 + 900 * x, 3500, int(999 * x)), hands, seconds)
    return reverb(claps * np.sin(np.pi * np.linspace(0.05, 1, len(claps)) ** 0.6), 0.3)


def chime(*notes, step=0.09, voice=bell):
    return reverb(run(voice, notes, step), 0.2, 0.5)


def fanfare(root, *steps, step=0.12):
    end = len(steps) * step
    lead = mix(*[(i * step, brass(root + s, step * 1.1)) for i, s in enumerate(steps)])
    final = chord(brass, [root, root + 4, root + 7, root + 12], 0.8)
    return reverb(mix((0, lead), (end, final), (end, 0.5 * drum()), (end, 0.15 * coins(7, 0.5))), 0.25)


def call(*notes, step=0.1):
    """A Go-Stop call: a drum stroke under a zither phrase."""
    return reverb(mix((0, 0.8 * drum(110, 0.2)), (0, run(zither, notes, step, 0.7))), 0.2, 0.5)


def explosion():
    return reverb(mix((0, drum(48, 0.7)), (0, 1.5 * burst(0.6, 60, 900)), (0, 0.6 * burst(0.1, 800, 5000))))


def ticking(count, seconds, frequency):
    ticks = [(i * seconds / count, knock(frequency * (1, 0.8)[i % 2], 0.04)) for i in range(count)]
    return wrapped(mix(*ticks), seconds)


def interface():
    yield Cue("click", "CLICK", knock(1250, 0.06), 0.4)
    yield Cue("confirm", "CLICK_DEALBUTTON BUTTON_COLLECTION SLOT_BUTTON", run(marimba, (76, 83), 0.05, 0.2), 0.5)
    yield Cue("close", "WINDOW_CLOSE BET_CLEAR Snd_Rank_Down", run(marimba, (79, 72), 0.05, 0.2), 0.45)
    yield Cue("warning", "WARNING", run(piano, (58, 57), 0.13, 0.3), 0.55)
    yield Cue("alert", "TIME_ALERT WARN_BET_TIME", run(marimba, (84, 84), 0.14, 0.2), 0.5)
    yield Cue("hurry", "TIME_ALERT_HARDER HURRY_ALARM SOUND_BISANG", run(marimba, (88, 84, 88, 84), 0.09, 0.2), 0.55)
    yield Cue("notify", "BUDDY_NOTIFY INSURANCE_NOTICE", chime(88, 84, step=0.14), 0.5)
    yield Cue("turn", "TURN_CHANGE", chime(81, 88, step=0.07), 0.45)
    yield Cue("panel", "SCORE_BOARD_OPEN DRIVER_MOVE", swish(0.35, 400, 2200), 0.35)
    yield Cue("door_open", "MAIN_DOOR_OPEN", mix((0, swish(0.6, 200, 1200)), (0.2, 0.3 * chime(72, 79, 84))), 0.5)
    yield Cue("door_close", "MAIN_DOOR_CLOSE", reverb(mix((0, swish(0.4, 200, 1200)), (0.35, drum(60, 0.4)))), 0.55)
    yield Cue("clock", "CLOCK_TICKING", ticking(2, 1, 1500), 0.4)
    yield Cue("tick", "CLOCKTICKING", knock(1500, 0.05), 0.4)
    yield Cue("mission", "MISSION_OPEN Snd_Rank_Up", chime(79, 86, step=0.04, voice=marimba), 0.5)
    yield Cue("shield", "BLACKJACK_SHIELD", reverb(mix((0, swish(0.15)), (0.08, chord(bell, (76, 83), 0.7)))), 0.5)


def emotes():
    yield Cue("pop", "EMOTICON", glide(70, 88, 0.09), 0.45)
    yield Cue("hello", "SAY_HI", chime(72, 79, voice=marimba), 0.5)
    yield Cue("goodbye", "EMOTICON_BYE OUT_ROOM", chime(79, 76, 72, step=0.12, voice=marimba), 0.5)
    yield Cue("good_game", "EMOTICON_GG", chime(76, 76, 84, voice=marimba), 0.5)
    yield Cue("sob", "CRYING", mix(*[(0.22 * i, glide(79 - 2 * i, 74 - 2 * i, 0.24)) for i in range(3)]), 0.4)
    yield Cue("grumble", "MAN_ANGRY?", run(brass, (46, 45, 43), 0.1, 0.3), 0.5)
    yield Cue("laugh", "CARTOON_LAUGH", mix(*[(0.1 * i, glide(80 - i, 75 - i, 0.08)) for i in range(6)]), 0.4)
    yield Cue("whoops", "WHOOPS", mix((0, glide(72, 80, 0.12)), (0.12, glide(80, 60, 0.4))), 0.4)
    for i in (1, 2, 3):
        yield Cue(f"yay_{i}", f"KID_OH_YES{i}", mix((0, glide(70 + i, 74 + i, 0.1)), (0.13, glide(76, 84 + i, 0.25))), 0.4)
    for i, notes in ((2, (84, 88, 91)), (3, (91, 88, 93)), (5, (88, 86, 84, 91))):
        yield Cue(f"mascot_{i}", f"ONDRA_0{i}", chime(*notes, step=0.07), 0.45)
    yield Cue("applause", "CLAP_HAND", applause(1.4, 60), 0.5)
    yield Cue("ovation", "ACCLAMATION NINE_CHEER", mix((0, applause(2, 190)), (0, 0.5 * chime(72, 76, 79, 84))), 0.6)


def cards_and_chips():
    for i in (1, 2, 3, 4):
        yield Cue(f"chip_{i}", f"CHIP_{i}", chips(2 + i // 2, 0.12, seed=i), 0.5)
        yield Cue(f"chip_pile_{i}", f"PK_CHIP_{i + 1}", chips(3 + 2 * i, 0.15 + 0.06 * i, seed=i), 0.55)
        slide = mix((0, swish(0.13 + 0.015 * i, 1200 + 250 * i, seed=i)), (0.12, 0.3 * snap(i)))
        yield Cue(f"card_slide_{i}", f"CARD_SLIDE{i}", slide, 0.4)
    yield Cue("chip_pick", "CLICK_WALLET_CHIP BET_DOWN", chips(2, 0.06), 0.45)
    yield Cue("chip_sweep", "CHIP_MOVE BANK_CHIPS", mix((0, chips(18, 0.55)), (0, 0.4 * swish(0.5, 500, 2500))), 0.55)
    flip = mix((0, 0.6 * swish(0.07)), (0.06, snap()))
    yield Cue("card_flip", "CARD_TURN HOLDEM_CARD_OPEN HOLDEM_USER_CARD0? GS_CARD_OPEN_0?", flip, 0.45)
    swap = mix((0, swish(0.12)), (0.11, swish(0.12, seed=2)))
    yield Cue("card_swap", "PK_CARD_SWITCH PK_CARD_ONEMORE CARD_SPLIT BURN_CARD", swap, 0.4)
    yield Cue("card_bend", "PAPER_FOLD", scatter(lambda x: burst(0.03, 1500, 7000, int(99 * x)), 14, 0.3), 0.3)
    yield Cue("riffle", "SOUND_MAIN_PILUP", mix(*[(0.028 * i, snap(i) * (0.4 + i / 30)) for i in range(18)]), 0.45)
    yield Cue("knock", "HOLDEM_KNOCK BET_CHECK", mix((0, knock(210, 0.1)), (0.14, knock(195, 0.1))), 0.6)


def baccarat():
    for side, voice, root in (("PLAYER", bell, 72), ("BANKER", piano, 60)):
        name = side.lower()
        yield Cue(f"{name}_card", f"CARD_{side}", chime(root + 7, voice=voice), 0.25)
        yield Cue(f"{name}_draws", f"ONE_CARD_{side}", chime(root + 7, root + 9, voice=voice), 0.4)
        yield Cue(f"{name}_pair", f"{side}_PAIR", chime(root + 12, root + 12, step=0.13, voice=voice), 0.5)
        natural = chime(*[root + s for s in (0, 4, 7, 11, 14, 16)], step=0.06, voice=voice)
        yield Cue(f"{name}_natural", f"{side}_NATURAL_?", natural, 0.55)
        yield Cue(f"{name}_wins", f"{side}_WIN", chime(*[root + s for s in (7, 12, 16, 19)], voice=voice), 0.55)
        for score in range(10):
            motif = chime(root, degree(MAJOR, root, score), step=0.12, voice=voice)
            yield Cue(f"{name}_{score}", f"{side}_NO_{score}", motif, 0.4)
    yield Cue("tie", "TIE BJ_PUSH", chime(74, 79, 74, step=0.13), 0.5)
    yield Cue("last_game", "LAST_GAME", chime(76, 72, 74, 67, step=0.22), 0.5)


def blackjack():
    for total in range(1, 21):
        yield Cue(f"total_{total}", f"NUMBER_{total}", marimba(degree(MAJOR, 53, total)), 0.4)
    yield Cue("hit", "HIT", run(marimba, (72, 77), 0.07), 0.5)
    yield Cue("stand", "STAY BD_BOX", run(marimba, (72, 65), 0.09), 0.5)
    yield Cue("double", "DOUBLE_DOWN BET_DOUBLE", run(marimba, (72, 79, 72, 84), 0.07), 0.5)
    yield Cue("split", "SPLIT", mix((0, marimba(74)), (0.12, chord(marimba, (69, 81), 0.4))), 0.5)
    yield Cue("bust", "BUST", run(piano, (63, 60, 54), 0.11), 0.5)
    yield Cue("crash", "BUST_EFFECT PIG_BROKEN", mix((0, 2 * burst(0.3, 1500, 8000)), (0, drum(90)), (0.05, 0.3 * coins(9, 0.4))), 0.5)


def poker():
    yield Cue("bet_small", "BET_BBING", marimba(84, 0.3), 0.45)
    yield Cue("bet_call", "BET_CALL", run(marimba, (76, 76), 0.08, 0.3), 0.45)
    yield Cue("bet_half", "BET_HALF", run(marimba, (72, 76, 81), 0.07), 0.5)
    yield Cue("fold", "BET_DIE", run(piano, (64, 57), 0.1, 0.4), 0.4)
    yield Cue("all_in", "ALL_IN", reverb(mix((0, drum(55, 0.6)), (0, chord(brass, (50, 57, 62, 65), 0.7)))), 0.6)
    yield Cue("all_in_chips", "BET_ALLIN", chips(30, 0.7), 0.55)
    for count, name in enumerate(("DDAP", "TWOCUT", "THREECUT"), 1):
        yield Cue(f"draw_{count}", f"BD_{name}", run(marimba, (77,) * count, 0.11, 0.3), 0.5)
    yield Cue("new_round", "BADUGI_MORNING", chime(79, 84, 88, 91, step=0.07), 0.5)
    for i in (1, 2, 3):
        yield Cue(f"made_{i}", f"MADE_YES_{i}", chime(*(72, 76, 79, 84, 88)[: i + 2], step=0.06), 0.5)
    yield from hand_names()


def hand_names():
    """The dealer names the hand's class: the stronger the hand, the more notes and the higher; from the full house
    up, a brass chord answers. They stay short, since a table names hands often."""
    names = ("HIGHCARD", "ONE_PAIR", "TWO_PAIR", "TRIPLE", "STRAIGHT", "FLUSH", "FULL_HOUSE", "FOURCARDS",
             "STRAIGHT_FLUSH", "R_STRAIGHT_FLUSH")
    for rank, name in enumerate(names):
        notes = [degree(PENTATONIC, 67 + rank, step) for step in range(min(2 + rank // 2, 5))]
        motif = run(marimba, notes, 0.07, 0.25)
        if rank >= 6:
            root = 55 + 2 * (rank - 6)
            motif = mix((0, motif), (0.07 * len(notes), chord(brass, (root, root + 4, root + 7), 0.45)))
        yield Cue(f"hand_class_{rank}", f"PK_HAND_{name}", motif, 0.5)


def rewards():
    good = "PK_HAND_GOOD_LUCK HOLDEM_USER_GOOD BADUGI_MADE SOUND_MADE TWENTY_ONE DEALER_BUST PP_BP_WIN SLOT_RESULT"
    yield Cue("good_hand", good, chime(76, 79, 84, 88, 91, step=0.06), 0.55)
    yield Cue("victory", "VICTORY_1 BLACKJACK BD_GOLF BADUGI_GOLF01 CITYWAR_WIN", fanfare(60, 7, 7, 11), 0.6)
    grand = fanfare(62, 0, 4, 7, 12, 7, 12, 14)
    yield Cue("triumph", "CHICKEN_DINNER SOUND_VICTORY_FANFARE FEVER_TIME", grand, 0.65)
    yield Cue("jackpot", "SLOT_JACPOT", mix((0, grand), (0.8, 0.2 * coins(45, 2))), 0.7)
    yield Cue("level_up", "LEVEL_UP", mix((0, 0.5 * run(bell, (72, 76, 79, 84, 88), 0.06)), (0.25, fanfare(60, 7, 11))), 0.6)
    yield Cue("defeat", "CITYWAR_LOSE SOUND_DEFEAT04", reverb(run(brass, (58, 57, 56, 55), 0.26, 0.9)), 0.45)
    yield Cue("gem", "GET_GEM1", chime(88, 95, 100, step=0.05), 0.45)
    yield Cue("coins", "MONEY_COUNT", coins(16, 0.8), 0.4)
    yield Cue("gold_bar", "BANK_GOLDBAR", reverb(mix((0, drum(120, 0.15)), (0, chord(bell, (79, 86), 0.6)))), 0.5)
    treasure = mix((0, knock(180, 0.15)), (0.12, 0.6 * chime(72, 79, 84, 88, 91, 96, step=0.05)), (0.3, 0.2 * coins(10, 0.6)))
    yield Cue("treasure", "TREASURE_CHEST Snd_LuckyTicketReward", treasure, 0.6)
    yield Cue("explosion", "SOUND_BOMB", explosion(), 0.7)
    yield Cue("stamp", "BOOM", reverb(mix((0, drum(75, 0.3)), (0, burst(0.08, 200, 2500))), 0.15, 0.3), 0.6)


def machines():
    yield Cue("lever", "SLOT_PULL", mix((0, 0.5 * ticking(7, 0.28, 700)), (0.3, knock(160, 0.15))), 0.5)
    yield Cue("reels", "SLOT_SPIN", ticking(22, 1.4, 800), 0.3)
    yield Cue("reel_stop", "SLOT_STOP SLOT_FALL", mix((0, drum(130, 0.14)), (0, 0.5 * knock(600))), 0.5)
    notes = (72, 76, 79, 84, 74, 77, 81, 86) * 2
    yield Cue("arpeggio", "SLOT_MACHINE_ARPEGGIO", wrapped(run(marimba, notes, 0.09, 0.27), 1.44), 0.35)
    yield Cue("ladder", "LADDER_01", wrapped(run(marimba, (72, 74, 76, 79, 81, 79, 76, 74), 0.12, 0.36), 0.96), 0.35)
    yield Cue("scratch", "LOTTERY_TICKET_SCRATCH", mix(*[(0.11 * i, swish(0.12, 2500, 8000, i)) for i in range(4)]), 0.35)
    yield Cue("dart", "DARTSHOOT", mix((0, swish(0.22, 1000, 4000)), (0.2, knock(190, 0.14))), 0.6)
    yield Cue("capsules", "CAPSULEMACHINE", scatter(lambda x: knock(450 + 600 * x), 30, 1.4), 0.5)


def reel_machine():
    """The DedaRid machine's own lists: common, extra and symbol cues, the reels and its four pieces of music."""
    common = (
        chime(79, 84, 88, step=0.05),  # all lines at once
        fanfare(67, 0, 4, 7, 12, step=0.09),  # bonus intro
        chime(91, 88, 84, 79, 84, step=0.08),  # last free spin
        mix((0, 0.6 * fanfare(60, 4, 7, 12)), (0.3, 0.3 * coins(30, 2.2))),  # special win
        reverb(chord(bell, (72, 79, 84, 88), 1.2)),  # bonus result closes
        mix((0, drum(140, 0.12)), (0, 0.45 * knock(700, 0.05))),  # a reel stops
        mix((0, fanfare(62, 0, 4, 7, 12, 14)), (0.6, 0.3 * coins(40, 2))),  # jackpot
    )
    for n, sound in enumerate(common):
        yield Cue(f"slot_common_{n}", "", sound, 0.55)
    extra = (
        reverb(mix((0, chord(bell, (84, 91), 0.5)), (0.05, 0.4 * drum(90, 0.2)))),  # a bonus symbol lands
        chime(84, 88, 91, 96, step=0.05),  # bonus symbols light up
        mix((0, knock(300, 0.1)), (0.08, 0.5 * chime(88, 93, step=0.05))),  # jackpot step
        reverb(mix((0, drum(60, 0.5)), (0, 0.8 * burst(0.3, 300, 3000)))),  # the big win closes
        swish(0.6, 300, 3000),  # the panel fades
        mix((0, drum(50, 0.6)), (0, 0.5 * chord(brass, (55, 62, 67), 0.8))),  # special win starts
    )
    for n, sound in enumerate(extra):
        yield Cue(f"slot_extra_{n}", "", sound, 0.55)
    for n in range(12):
        root = degree(PENTATONIC, 67, n)
        voice = brass if n >= 5 else marimba
        yield Cue(f"slot_symbol_{n}", "", reverb(run(voice, (root, root + 4, root + 7), 0.07, 0.3), 0.2, 0.4), 0.5)
    yield Cue("slot_reel_spin_0", "", ticking(24, 1.2, 900), 0.3)
    yield Cue("slot_reel_spin_1", "", mix((0, ticking(6, 0.3, 900)), (0.3, knock(220, 0.12))), 0.35)
    yield Cue("slot_reel_tease", "", wrapped(ticking(12, 0.4, 1300), 0.4), 0.35)
    yield Cue("slot_music_base", "", music.safari(), 0.4)
    yield Cue("slot_music_win", "", music.safari_win(), 0.45)
    yield Cue("slot_music_bonus", "", music.safari_free_spins(), 0.4)
    yield Cue("slot_music_jackpot", "", music.safari_jackpot(), 0.45)


def gostop():
    for i in (1, 2, 3, 4, 5):
        yield Cue(f"slap_{i}", f"GS_CARD_HIT_THE_CARD_0{i}", mix((0, snap(i, 1500)), (0, 0.7 * knock(1500 + 90 * i, 0.04))), 0.65)
    yield Cue("slap_mat", "GS_CARD_HIT_THE_FLOOR_0?", snap(9, 400), 0.55)
    for month in range(1, 13):
        yield Cue(f"month_{month}", f"SOUND_MONTH_{month:02}", zither(degree(PENTATONIC, 55, month), 0.6), 0.45)
    for count, ids in enumerate("GS_1_GO_0? GS_2GO_0? GS_3GO_0? GS_4GO_0? GS_5GO_0? GS_6Go_0? GS_7GO_0?".split(), 1):
        yield Cue(f"go_{count}", ids, call(*[degree(PENTATONIC, 62, count + s) for s in range(count + 1)], step=0.07), 0.6)
    calls = {
        "choose": ("GS_SUN_CHOICE", (67, 69, 74)),
        "miss": ("GS_DONT_EAT_ANYTHING0?", (62, 60)),
        "ppeok": ("GS_BBUCK0? GS_FIRST_BBUCK0? GS_SECOND_BBUCK0? GS_THIRD_BBUCK0?", (69, 68, 57)),
        "capture": ("GS_SELF_BBUCK0? GS_EAT_BBUCK0?", (62, 69, 74, 81)),
        "steal": ("GS_USE_BONUS_GET_PI0? GS_GET_ENERMY_PI0?", (74, 79)),
        "jjok": ("GS_JJOCK0?", (81, 86)),
        "ttadak": ("GS_DDADACK0?", (74, 74, 81)),
        "sweep": ("GS_CLEAR_ALL0? GS_4_CLEAR0?", (86, 81, 79, 76, 74, 69, 74)),
        "shake": ("GS_SHAKE01 GS_CHANGDONG0?", (74, 76, 74, 76, 74)),
        "bomb": ("GS_2_BOMB0?", (57, 62, 50)),
        "birds": ("GS_GODORI0?", (86, 88, 86, 81, 86)),
        "ribbons": ("GS_HONGDAN0? GS_CHUNGDAN0? GS_CHODAN0?", (69, 74, 76, 81)),
        "brights": ("GS_BI_3KANG0? GS_?KANG0?", (62, 69, 74, 76, 81, 86)),
        "mission": ("GS_SUCCES_MISSION0? GS_PANGPANG_MISSION0?", (74, 79, 81, 86)),
        "stop": ("GS_STOP0?", (74, 62)),
        "won": ("GS_SUN_VICTORY0? GS_VICTORY0?", (69, 74, 76, 74, 81, 86)),
        "lost": ("GS_SUN_DEFEAT GS_DEFEAT0? GS_ALL_IN0?", (69, 65, 64, 57)),
    }
    for name, (ids, notes) in calls.items():
        yield Cue(f"call_{name}", ids, call(*notes), 0.55)
    yield Cue("hand_bell", "SOUND_SHAKE_BELL", run(bell, (93, 95) * 4, 0.07), 0.4)
    yield Cue("heartbeat", "SOUND_HEARTBEART", wrapped(mix((0, drum(62)), (0.24, 0.7 * drum(54))), 0.85), 0.6)
    yield Cue("breath", "SOUND_BREATH", noise(2.4, 400, 1600) * np.sin(np.pi * times(2.4) / 1.2) ** 4, 0.2)


def loops():
    yield Cue("music_lobby", "BGM_1", music.lobby(), 0.45)
    yield Cue("music_table", "BGM_2", music.table(), 0.35)
    yield Cue("music_suspense", "INGAME_PICTURE", music.suspense(), 0.45)
    yield Cue("music_slots", "SLOT_BGM", music.slots(), 0.4)
    yield Cue("music_hall_of_fame", "BGM_HOF", music.hall_of_fame(), 0.45)
    yield Cue("music_coins", "COIN_REPEAT03", wrapped(reverb(coins(22, 6), 0.4), 6), 0.2)
    yield Cue("music_mascot", "ONDRA_BGM", music.mascot(), 0.4)


def all_cues():
    for group in (interface, emotes, cards_and_chips, baccarat, blackjack, poker, rewards, machines, reel_machine, gostop,
                  loops):
        yield from group()
