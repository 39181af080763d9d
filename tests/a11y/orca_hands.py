#!/usr/bin/python3
"""Plays whole hands of Ratoba by keys alone, at the normal pace, next to the real Orca screen reader,
and checks that Orca said every phrase the game announced: each one, once, in order.

Run inside orca_session.sh, which sets DISPLAY and ORCA_DEBUG_LOG. The game writes every phrase it
gives the screen reader to stderr ("announced HH:MM:SS.zzz PHRASE", RATOBA_ANNOUNCEMENTS set); Orca
writes what it speaks to its debug log ("HH:MM:SS.ffffff - SPEECH OUTPUT: 'TEXT'"). The player hears
the game as a blind player does: he waits for "あなたの番です", asks F1 for the situation, and
plays the weakest group that beats the table, or passes.

Usage: orca_hands.py RATOBA_EXECUTABLE WORK_DIR HANDS [SEED]
"""

import datetime
import os
import re
import statistics
import subprocess
import sys
import time

RANKS = ["３", "４", "５", "６", "７", "８", "９", "１０", "Ｊ", "Ｑ", "Ｋ", "Ａ", "２"]  # weakest first
SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{.*\}$")
ANNOUNCED = re.compile(r"^announced (\d\d:\d\d:\d\d\.\d+) (.*)$")
RESULT = re.compile(r"次は(?:大富豪|富豪|貧民|ラトバ)です、スコア -?\d+ 点")


class Failure(Exception):
    pass


def seconds(clock):
    t = datetime.datetime.strptime(clock[:15].ljust(15, "0"), "%H:%M:%S.%f")
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


class Log:
    """A file another process appends lines to, read as it grows."""

    def __init__(self, path, pattern):
        self.path, self.pattern, self.offset, self.entries, self.rest = path, pattern, 0, [], b""

    def read(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return self.entries
        self.offset += len(data)
        lines = (self.rest + data).split(b"\n")
        self.rest = lines.pop()
        for line in lines:
            m = self.pattern.match(line.decode("utf-8", "replace"))
            if m:
                self.entries.append((seconds(m.group(1)), m.group(2)))
        return self.entries


class Player:
    def __init__(self, announced, window):
        self.announced, self.window, self.seen = announced, window, 0

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--window", self.window, "--delay", "60", *names], check=True,
                       timeout=30)

    def wait(self, pattern, timeout, what):
        """The first phrase after those already seen that matches; every phrase before it is seen."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            phrases = [p for _, p in self.announced.read()]
            for i in range(self.seen, len(phrases)):
                if re.fullmatch(pattern, phrases[i]):
                    self.seen = i + 1
                    return phrases[i]
            time.sleep(0.05)
        recent = [p for _, p in self.announced.entries[-6:]]
        raise Failure(f"gave up after {timeout} s waiting for {what}; the game said last: {recent}")

    def situation(self):
        self.keys("F1")
        return self.wait(r"場: .*", 10, "the situation on F1").split("。")

    def raise_cards(self, row, chosen):
        """Raises the cards at the row's places in chosen with the cursor, from the left."""
        presses, at = [], -1
        for place in sorted(chosen):
            presses += ["Right"] * (place - at) + ["Up"]
            at = place
        if presses:
            self.keys(*presses)

    def exchange(self):
        said = self.situation()
        own = next(s for s in said if s.startswith("あなた: "))
        amount = {"大富豪": 2, "富豪": 1}.get(own.split(": ")[1].split("、")[0], 0)
        if amount:
            self.raise_cards(row_of(said), range(amount))  # the weakest cards
        self.keys("Return")

    def turn(self):
        said = self.situation()
        row, field, revolution = row_of(said), field_of(said), "革命中" in said
        chosen = choose(row, field, revolution)
        if chosen:
            self.raise_cards(row, chosen)
            self.keys("Return")
            self.wait(r"あなた: .*", 10, "the human's play")
        else:
            self.keys("shift")
            self.wait("あなた: パス", 10, "the human's pass")

    def play_hand(self, number):
        self.wait(rf"ゲーム{number}: 配りました.*", 30, f"the deal of hand {number}")
        self.exchange()
        while True:
            phrase = self.wait(rf"あなたの番です|{RESULT.pattern}", 120, "the human's turn or the hand's end")
            if RESULT.fullmatch(phrase):
                return
            self.turn()


def card_rank(name):
    if name == "ジョーカー":
        return None
    return RANKS.index(name.split("の", 1)[1])


def row_of(said):
    row = next(s for s in said if s.startswith("手札: "))[len("手札: "):]
    return [] if row == "なし" else row.split("、")


def field_of(said):
    field = next(s for s in said if s.startswith("場: "))[len("場: "):]
    return [] if field == "なし" else field.split("、")


def choose(row, field, revolution):
    """The places of the weakest group that beats the field (all cards of its rank on an empty table)."""
    stronger = (lambda a, b: a < b) if revolution else (lambda a, b: a > b)
    ranks = [card_rank(c) for c in row]
    places = {}
    for place, rank in enumerate(ranks):
        if rank is not None:
            places.setdefault(rank, []).append(place)
    order = sorted(places, reverse=revolution)
    if not field:
        if order:
            return places[order[0]]
        return [ranks.index(None)] if None in ranks else []
    field_ranks = {card_rank(c) for c in field} - {None}
    if len(field_ranks) != 1:
        return []  # a sequence, or the joker alone: pass
    beaten = field_ranks.pop()
    for rank in order:
        if stronger(rank, beaten) and len(places[rank]) >= len(field):
            return places[rank][:len(field)]
    return []


def compare(announced, spoken):
    """Matches the phrases with Orca's speech in order: (matched pairs, lost phrases, repeated lines)."""
    texts = {p for _, p in announced}
    speech = [(t, s.rstrip(".")) for t, s in spoken if s.rstrip(".") in texts]
    matched, lost, repeated = [], [], []
    j = 0
    for t, phrase in announced:
        k = j
        while k < len(speech) and speech[k][1] != phrase:
            k += 1
        if k == len(speech):
            lost.append(phrase)
            continue
        repeated += [s for _, s in speech[j:k]]
        matched.append((t, speech[k][0], phrase))
        j = k + 1
    repeated += [s for _, s in speech[j:]]
    return matched, lost, repeated


def report(announced, spoken, game_err):
    matched, lost, repeated = compare(announced, spoken)
    delays = sorted(s - t for t, s, _ in matched)
    p90 = delays[int(0.9 * (len(delays) - 1))] if delays else float("nan")
    own = [p for _, p in announced if p.startswith("あなた: ") and p != "あなた: パス"]
    out = [p for _, p in announced if p.startswith("あなたがあがりました")]
    with open(game_err, encoding="utf-8", errors="replace") as f:
        timeouts = sum("timed out" in line or "timeout" in line.lower() for line in f)
    print(f"orca: {len(announced)} announced, {len(matched)} spoken, {len(lost)} lost, {len(repeated)} said twice; "
          f"the human's own plays {len(own)}, his going out {len(out)}")
    if delays:
        print(f"orca: delay after the announcement: median {statistics.median(delays):.3f} s, "
              f"p90 {p90:.3f} s, max {delays[-1]:.3f} s; Qt key-event timeouts: {timeouts}")
    for phrase in lost:
        print(f"  lost: {phrase}")
    for phrase in repeated:
        print(f"  said twice: {phrase}")
    return not lost and not repeated


def main():
    ratoba, work, hands = sys.argv[1], sys.argv[2], int(sys.argv[3])
    seed = sys.argv[4] if len(sys.argv) > 4 else "12"
    os.makedirs(work, exist_ok=True)
    game_err = os.path.join(work, "game.err")
    env = dict(os.environ, RATOBA_ANNOUNCEMENTS="1", QT_QPA_PLATFORM="xcb")
    env.pop("RATOBA_PAUSE_SCALE", None)  # the normal pace
    with open(game_err, "wb") as err:
        game = subprocess.Popen([ratoba, "--seed", seed, "--data-dir", os.path.join(work, "data")], env=env,
                                stderr=err)
    announced = Log(game_err, ANNOUNCED)
    spoken = Log(os.environ["ORCA_DEBUG_LOG"], SPEECH)
    spoken.read()
    started = len(spoken.entries)
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--limit", "1", "--pid", str(game.pid)],
                                capture_output=True, text=True, check=True, timeout=30).stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=30)
        player = Player(announced, window)
        time.sleep(2)  # the title screen's fan
        player.keys("Return")  # Start
        for number in range(1, hands + 1):
            player.play_hand(number)
            if number < hands:
                player.keys("Return")  # Next
        time.sleep(3)  # the last phrases reach Orca
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        game.kill()
        game.wait(timeout=10)
    ok = report(announced.read(), spoken.read()[started:], game_err)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
