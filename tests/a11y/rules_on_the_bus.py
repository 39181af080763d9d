#!/usr/bin/python3
"""Plays a hand of Ratoba under every house rule by keys, as a screen reader hears it.

Run inside a D-Bus session with an X display (run_screen_reader.sh sets both up): writes a settings
file with the joker and every house rule, starts the game, plays a hand through the keyboard and
checks that F1 names the rules of the game and that each rule's effect is said right after the play
that caused it.

Usage: rules_on_the_bus.py RATOBA_EXECUTABLE DATA_DIR
"""

import os
import re
import sys
import time

from screen_reader import PLAY, SEAT, Ear, Failure, Keyboard, check, run_game

RULES = ("EightCut", "SuitLock", "SpadeThree", "JackBack", "FiveSkip", "NineReverse", "TenDiscard",
         "FiveRevolution", "SequenceRevolution", "ForbiddenFinish", "Upheaval")
RULE_NAMES = "８切り、縛り、スペ３返し、イレブンバック、５スキップ、９リバース、１０捨て、５枚革命、階段革命、反則上がり、天変地異"
SUIT = "(?:スペード|ハート|ダイヤ|クラブ)"
# A rule's effect, and what may come right before it: the play that caused it, or another effect of
# the same play.
EFFECTS = [r"８切り", r"スペ３返し", r"イレブンバック", rf"縛り：{SUIT}(?:と{SUIT})*", rf"５スキップ：{SEAT}(?:と{SEAT})*",
           r"逆回り|元の回り", r"１０捨て：[１-９]枚", r"反則上がり：" + SEAT]
RESULT = r"次は(?:大富豪|富豪|貧民|ラトバ)です、スコア -?\d+ 点"


def write_settings(data_dir):
    with open(os.path.join(data_dir, "ratoba.INI"), "w", encoding="utf-8") as ini:
        ini.write("[Setup]\nJoker=-1\n[Rules]\n" + "".join(f"{rule}=-1\n" for rule in RULES))


def play_hand(ear, keys):
    ear.pump(0.5)
    keys.press("Return")  # Start
    ear.wait_phrase(r"ゲーム1: 配りました、あなたは1[34]枚", 0, 15, "the deal")
    keys.press("Return")  # the forced exchange
    turn = ear.wait_phrase("あなたの番です", 1, 15, "the human's first turn")
    keys.press("F1")
    situation = ear.wait_phrase("ローカルルール: " + RULE_NAMES, turn + 1, 10, "the rules of the game on F1")
    # On each of his turns the human plays the card under the cursor when it may go, or passes (which
    # also discards nothing after his tens), until the hand is over.
    keys.press("Right", "space", "Return")  # his lead: the card under the cursor
    seen = situation + 1
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        index = ear.wait_phrase(f"あなたの番です|１０捨て：[１-９]枚まで選べます|{RESULT}", seen,
                                deadline - time.monotonic(), "the hand's end")
        if re.fullmatch(RESULT, ear.phrases[index]):
            return situation
        keys.press("Right", "space", "Return", "Down", "shift")
        seen = index + 1
    raise Failure("the hand did not end in time")


def check_effects(phrases):
    said = [i for i, p in enumerate(phrases) if any(re.fullmatch(e, p) for e in EFFECTS)]
    check(said, "no house rule's effect was said in the whole hand")
    for i in said:
        before = phrases[i - 1]
        check(re.fullmatch(PLAY, before) or any(re.fullmatch(e, before) for e in EFFECTS)
              or re.fullmatch(f"{SEAT}があがりました [123]位", before),
              f"{phrases[i]!r} came after {before!r}")
    return len(said)


def main():
    ratoba, data_dir = sys.argv[1], sys.argv[2]
    write_settings(data_dir)
    ear = Ear()

    def play(app, window):
        start = play_hand(ear, Keyboard(window))
        effects = check_effects(ear.phrases[start:])
        print(f"house rules on the bus: {effects} effects said among {len(ear.phrases)} phrases")

    return run_game(ratoba, 3, data_dir, ear, play)


if __name__ == "__main__":
    sys.exit(main())
