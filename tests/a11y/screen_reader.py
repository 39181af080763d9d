#!/usr/bin/python3
"""Plays a hand of Ratoba by keys as a screen reader hears it.

Run inside a D-Bus session with an X display (run_screen_reader.sh sets both up): starts the
game, walks its tree of accessible objects on the AT-SPI bus and checks names, roles, states and
places; then plays a hand through the keyboard, listening on the bus as a screen reader does, and
checks that the spoken phrases arrive in the order the hand produces them.

Usage: screen_reader.py RATOBA_EXECUTABLE DATA_DIR
"""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

CARD = r"(?:(?:スペード|ハート|ダイヤ|クラブ)の(?:Ａ|[２-９]|１０|Ｊ|Ｑ|Ｋ)|ジョーカー)"
SEAT = r"(?:あなた|左|上|右)"
PLAY = (rf"{SEAT}: (?:{CARD}|(?:Ａ|[２-９]|１０|Ｊ|Ｑ|Ｋ)の(?:ペア|スリーカード|フォーカード|\d+枚)(?:、ジョーカー入り)?"
        rf"|[^。:]+の階段)")
PHRASES = [PLAY, rf"{SEAT}: パス", "場が流れました", rf"{SEAT}があがりました [123]位", "革命", "革命返し",
           "あなたの番です", r"ゲーム\d+: 配りました、あなたは1[34]枚", rf"交換: [左上右]に{CARD}(?:、{CARD})?を渡し、"
           rf"{CARD}(?:、{CARD})?を受け取りました", r"次は(?:大富豪|富豪|貧民|ラトバ)です、スコア -?\d+ 点",
           rf"交換: [左上右]に[12]枚(?:選んで)?渡します、上げたカード: {CARD}(?:、{CARD})?", "Enterで交換します",
           rf"{CARD} (?:上げました|下げました)", "出せません"]
CHOICES = ["Enterでスタート", "Enterで続ける、Escで止める"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Ear:
    """Everything the game says on the bus, in order."""

    def __init__(self):
        self.phrases = []  # the notifications' words, one entry per phrase
        self.focus = []  # (role, name) of each object that took the focus
        self.checked = []  # (name, checked) of each card raised or lowered
        self.odd = []  # what a notification should never do
        for kind in ("object:state-changed:showing", "object:state-changed:focused", "object:state-changed:checked"):
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        try:
            role = event.source.getRole()
            if event.type.startswith("object:state-changed:showing") and role == pyatspi.ROLE_NOTIFICATION:
                if not event.detail1 or event.source.parent.getRole() != pyatspi.ROLE_STATUS_BAR:
                    self.odd.append(f"notification {event.source.name!r} hidden or outside the status bar")
                self.phrases.extend(event.source.name.split("。"))
            elif event.type.startswith("object:state-changed:focused") and event.detail1:
                self.focus.append((role, event.source.name))
            elif event.type.startswith("object:state-changed:checked"):
                self.checked.append((event.source.name, bool(event.detail1)))
        except GLib.Error:
            pass  # the object went away meanwhile

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def wait(self, done, timeout, what):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.pump(0.05)
            if done():
                return
        raise Failure(f"gave up after {timeout} s waiting for {what}; heard so far: {self.phrases[-8:]}")

    def wait_phrase(self, pattern, start, timeout, what=None):
        """Waits for a phrase matching pattern at or after index start; returns its index."""
        found = []

        def done():
            for i in range(start, len(self.phrases)):
                if re.fullmatch(pattern, self.phrases[i]):
                    found.append(i)
                    return True
            return False

        self.wait(done, timeout, what or repr(pattern))
        return found[0]


def children(obj):
    return [obj.getChildAtIndex(i) for i in range(obj.childCount)]


def states(obj):
    return obj.getState()


def showing(obj):
    return states(obj).contains(pyatspi.STATE_SHOWING)


def find_app(name, ear, timeout=15):
    found = []

    def done():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.name == name and app.childCount > 0:
                found.append(app)
                return True
        return False

    ear.wait(done, timeout, f"the application {name} on the accessibility bus")
    return found[0]


def table_of(app):
    frames = [c for c in children(app) if c.getRole() == pyatspi.ROLE_FRAME and c.name == "ラトバ"]
    check(frames, f"no frame named ラトバ among {[c.name for c in children(app)]}")
    panels = [c for c in children(frames[0]) if c.name == "テーブル"]
    check(panels, "the frame holds no object named テーブル")
    check(panels[0].getRole() == pyatspi.ROLE_PANEL, f"テーブル has role {panels[0].getRoleName()}")
    return panels[0]


def parts(table):
    """The table's objects by role and name, read fresh."""
    found = {"labels": [], "buttons": {}, "list": None, "image": None, "status": None}
    for c in children(table):
        role = c.getRole()
        if role == pyatspi.ROLE_LIST:
            found["list"] = c
        elif role == pyatspi.ROLE_PUSH_BUTTON:
            found["buttons"][c.name] = c
        elif role == pyatspi.ROLE_IMAGE:
            found["image"] = c
        elif role == pyatspi.ROLE_STATUS_BAR:
            found["status"] = c
        else:
            found["labels"].append(c)
    return found


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def title_screen_done(table):
    """The fan shows a step a frame; スタート is enabled once it has ended."""
    start = parts(table)["buttons"].get("スタート")
    return start is not None and states(start).contains(pyatspi.STATE_ENABLED)


def check_title_screen(table):
    p = parts(table)
    row = p["list"]
    check(row is not None, "no list of cards on the table")
    check(row.name == "手札 13枚", f"the row is named {row.name!r}")
    cards = children(row)
    check(len(cards) == 13, f"the row lists {len(cards)} cards")
    for card in cards:
        check(card.getRole() == pyatspi.ROLE_LIST_ITEM, f"card {card.name!r} has role {card.getRoleName()}")
        check(re.fullmatch(CARD, card.name), f"card name {card.name!r} is not a card as a player says it")
        check(showing(card), f"card {card.name!r} is not showing")
        check(states(card).contains(pyatspi.STATE_FOCUSABLE), f"card {card.name!r} cannot take the focus")
    check(len({c.name for c in cards}) == 13, "the title cards are not 13 distinct cards")
    # Each card lies where its picture is: 71 x 96, 20 px to the right of the one before.
    boxes = [extents(c) for c in cards]
    for (x0, y0, w, h), (x1, y1, _, _) in zip(boxes, boxes[1:]):
        check((w, h) == (71, 96) and x1 - x0 == 20 and y1 == y0, f"cards lie at {boxes[:3]}...")
    table_x, table_y, table_w, table_h = extents(table)
    check((table_w, table_h) == (634, 436), f"the table is {table_w} x {table_h}")
    check((boxes[0][0] - table_x, boxes[0][1] - table_y) == (161, 330), f"the first card lies at {boxes[0]}")
    check(p["image"] is not None and p["image"].name == "ラトバ" and showing(p["image"]), "no title picture")
    start = p["buttons"].get("スタート")
    check(start is not None and showing(start), f"no showing Start button among {list(p['buttons'])}")
    check(states(start).contains(pyatspi.STATE_IS_DEFAULT), "the Start button is not the default")
    check(not showing(p["buttons"]["ＯＫ"]), "the OK button shows on the title screen")
    check(all(not showing(label) for label in p["labels"] if label.name == ""), "a nameless label shows")
    check(not any(showing(label) and label.name.startswith("左") for label in p["labels"]),
          "a seat shows on the title screen")
    check(p["status"] is not None and p["status"].childCount == 1
          and p["status"].getChildAtIndex(0).name == "Enterでスタート", "no status bar with the latest announcement")
    return [c.name for c in cards]


def check_seats(table):
    names = [c.name for c in parts(table)["labels"] if showing(c)]
    for seat, title in (("左", "大富豪"), ("上", "富豪"), ("右", "貧民")):
        check(f"{seat}: {title}、13枚" in names, f"no seat {seat}: {title}、13枚 among {names}")
    check("あなた: ラトバ、スコア 0、13枚" in names, f"the human's seat is not among {names}")
    check("場: なし" in names, f"the table is not empty: {names}")


class Keyboard:
    def __init__(self, window):
        self.window = window

    def press(self, *keys):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True, timeout=10)
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True, timeout=10)


def play_hand(ear, table, keys):
    ear.pump(0.5)
    keys.press("Return")  # Start
    ear.wait_phrase(r"ゲーム1: 配りました、あなたは13枚", 0, 15, "the deal")
    check_seats(table)
    keys.press("Return")  # the forced exchange
    turn = ear.wait_phrase("あなたの番です", 1, 15, "the human's first turn")
    check(re.fullmatch(PHRASES[8], ear.phrases[turn - 1]), f"the exchange was said as {ear.phrases[turn - 1]!r}")
    check(ear.phrases[0] == "Enterでスタート", f"the title screen's choice was said as {ear.phrases[0]!r}")

    # The cursor speaks the card it lands on; raising and lowering it changes its checked state.
    row = parts(table)["list"]
    first = children(row)[0].name
    keys.press("Right")
    ear.wait(lambda: (pyatspi.ROLE_LIST_ITEM, first) in ear.focus, 10, f"the focus on {first}")
    keys.press("Up")
    ear.wait(lambda: (first, True) in ear.checked, 10, f"{first} raised")
    check(states(children(row)[0]).contains(pyatspi.STATE_CHECKED), f"raised {first} is not checked")
    keys.press("Down")
    ear.wait(lambda: (first, False) in ear.checked, 10, f"{first} lowered")

    # F1 says the whole situation.
    keys.press("F1")
    situation = ear.wait_phrase("場: なし", turn + 1, 10, "the situation on F1")
    said = ear.phrases[situation:situation + 7]
    check(said[1] == "あなたの番です" and said[2].startswith("左: 大富豪、13枚、スコア 0")
          and said[5] == "あなた: ラトバ、スコア 0、13枚" and said[6].startswith(f"手札: {first}、"),
          f"the situation was said as {said}")

    # The human plays his weakest card, then passes whenever the turn comes back to him.
    keys.press("Up", "Return")
    mine = ear.wait_phrase(f"あなた: {first}", situation, 15, "the human's play")
    seen = mine + 1
    result = r"次は(?:大富豪|富豪|貧民|ラトバ)です、スコア -?\d+ 点"
    deadline = time.monotonic() + 45
    while time.monotonic() < deadline:
        index = ear.wait_phrase(f"あなたの番です|{result}", seen, deadline - time.monotonic(), "the hand's end")
        if re.fullmatch(result, ear.phrases[index]):
            return mine
        keys.press("shift")
        seen = ear.wait_phrase("あなた: パス", index + 1, 15, "the human's pass") + 1
    raise Failure("the hand did not end in time")


def check_order(phrases, mine):
    check(phrases[-1] == CHOICES[1], f"the result's choice was said as {phrases[-1]!r}")
    hand = [p for p in phrases[mine:] if p not in CHOICES]
    for phrase in phrases:
        if phrase in CHOICES:
            continue
        check(any(re.fullmatch(p, phrase) for p in PHRASES) or phrase.startswith(("場: ", "左: ", "上: ", "右: ",
                                                                                    "あなた: ", "手札: ")),
              f"unexpected phrase {phrase!r}")
    outs = [re.fullmatch(rf"({SEAT})があがりました ([123])位", p) for p in hand]
    places = [(m.group(1), int(m.group(2))) for m in outs if m]
    check([p for _, p in places] == [1, 2, 3], f"the seats went out as {places}")
    check(len({s for s, _ in places}) == 3 and "あなた" not in {s for s, _ in places},
          f"the seats that went out: {places}")
    check(hand[-1] == "次はラトバです、スコア -20 点", f"the hand ended with {hand[-1]!r}")
    check(hand.index(f"{places[-1][0]}があがりました 3位") == len(hand) - 2, "the result does not follow the third out")
    for i, phrase in enumerate(hand[:-1]):
        if phrase == "場が流れました":
            check(i > 0 and re.fullmatch(f"{SEAT}: パス|{SEAT}があがりました [12]位|革命|革命返し|{PLAY}",
                                         hand[i - 1]), f"the table cleared after {hand[i - 1]!r}")
        if phrase == "あなたの番です":
            check(hand[i + 1] == "あなた: パス", f"after the human's turn came {hand[i + 1]!r}")
    check(any(re.fullmatch(f"[左上右]: {PLAY[len(SEAT) + 2:]}", p) for p in hand), "no computer play was said")


def check_result(ear, table):
    def shown():
        return [c.name for c in parts(table)["labels"] if showing(c)]

    ear.wait(lambda: "次はラトバです" in shown() and "スコア -20 点" in shown(), 10,
             "the result panel's two lines")
    buttons = parts(table)["buttons"]
    check(showing(buttons["続ける"]) and showing(buttons["止める"]), "the result buttons do not show")


def run_game(ratoba, seed, data_dir, ear, play):
    """Starts the game, runs play(its application on the bus, its X window) and reports a Failure with what was heard;
    returns the exit status of the check."""
    game = subprocess.Popen([ratoba, "--seed", str(seed), "--data-dir", data_dir])
    try:
        app = find_app("ratoba", ear)
        window = subprocess.run(["xdotool", "search", "--sync", "--limit", "1", "--pid", str(game.pid)],
                                capture_output=True, text=True, check=True, timeout=15).stdout.split()[0]
        play(app, window)
        for phrase in ear.phrases:
            print("  " + phrase)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        print("heard:", *ear.phrases, sep="\n  ", file=sys.stderr)
        return 1
    finally:
        game.kill()
        game.wait(timeout=10)
    return 0


def main():
    ratoba, data_dir = sys.argv[1], sys.argv[2]
    started = time.monotonic()
    ear = Ear()

    def play(app, window):
        table = table_of(app)
        ear.wait(lambda: title_screen_done(table), 15, "the title screen's fan to end")
        title_cards = check_title_screen(table)
        mine = play_hand(ear, table, Keyboard(window))
        check_result(ear, table)
        ear.wait(lambda: ear.phrases[-1] in CHOICES, 10, "the result's choice")
        check_order(ear.phrases, mine)
        check(not ear.odd, "; ".join(ear.odd))
        print(f"screen reader: {len(title_cards)} title cards, {len(ear.phrases)} phrases heard in "
              f"{time.monotonic() - started:.1f} s")

    return run_game(ratoba, 12, data_dir, ear, play)

if __name__ == "__main__":
    sys.exit(main())
