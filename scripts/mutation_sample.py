#!/usr/bin/env python3
"""How many one-line faults the tests notice: applies each mutation of the sample below to a file of
a scratch checkout, builds what it touches there, runs the tests that cover it (stopping at the first
that fails), and puts the file back before the next.

  scripts/mutation_sample.py TREE [ID ...]

TREE is a checkout of its own (git worktree add --detach TREE), configured in TREE/build (cmake -S
TREE -B TREE/build -G Ninja), with no changes; never the checkout this script lives in. Each line
says killed (with the first test that failed), survived, stillborn (it does not build) or gone (its
text no longer stands once in the file); the last lines give the figures, also without the
mutations marked equivalent (no input can tell them from the code as it is).
"""
import collections
import os
import subprocess
import sys
import time

Mutation = collections.namedtuple("Mutation", "id path old new group equivalent")

MUTATIONS = [
    # The house rules: the hand state
    Mutation('H01', 'src/core/hand_state.cpp', 'rank == effectRank ? naturals : 0', 'rank == effectRank ? count : 0', 'core', ''),
    Mutation('H02', 'src/core/hand_state.cpp', 'if (order.Kind == PlayGroup) facts.rank = RankOf(card), ++facts.naturals;', 'if (order.Kind != PlayNone) facts.rank = RankOf(card), ++facts.naturals;', 'core', "a sequence's rank is read only through Effect, which asks for a group"),
    Mutation('H03', 'src/core/hand_state.cpp', '  if (play.joker) return true;', '  if (play.joker && play.count == 1) return true;', 'core', ''),
    Mutation('H04', 'src/core/hand_state.cpp', 'before.StrengthOfRank(RankOf(card)) == RankCount) return true;', 'before.StrengthOfRank(RankOf(card)) >= RankCount - 1) return true;', 'core', ''),
    Mutation('H05', 'src/core/hand_state.cpp', 'before.StrengthOfRank(RankOf(card)) == RankCount) return true;', 'StrengthOf(RankOf(card), false) == RankCount) return true;', 'core', ''),
    Mutation('H06', 'src/core/hand_state.cpp', 'if (h.rules.has(LocalRule::EightCut) && play.Effect(EightRank) > 0) return true;', 'if (play.Effect(EightRank) > 0) return true;', 'core', ''),
    Mutation('H07', 'src/core/hand_state.cpp', '(play.count == 5 && rules.has(LocalRule::FiveRevolution))', '(play.count == 5 && rules.has(LocalRule::SequenceRevolution))', 'core', ''),
    Mutation('H08', 'src/core/hand_state.cpp', 'return play.count >= 5 && rules.has(LocalRule::SequenceRevolution);', 'return play.count >= 4 && rules.has(LocalRule::SequenceRevolution);', 'core', ''),
    Mutation('H09', 'src/core/hand_state.cpp', 'return play.count == RevolutionGroup ||', 'return play.count >= RevolutionGroup ||', 'core', ''),
    Mutation('H10', 'src/core/hand_state.cpp', 'if (h.rules.has(LocalRule::JackBack) && play.Effect(JackRank) > 0', 'if (h.rules.has(LocalRule::NineReverse) && play.Effect(JackRank) > 0', 'core', ''),
    Mutation('H11', 'src/core/hand_state.cpp', 'const bool lockable = before.FieldKind == PlayGroup && play.kind == PlayGroup &&', 'const bool lockable = before.FieldKind == PlayGroup &&', 'core', 'a group on the table takes only groups'),
    Mutation('H12', 'src/core/hand_state.cpp', 'lockable && h.field.LockedSuits == 0) {', 'lockable) {', 'core', ''),
    Mutation('H13', 'src/core/hand_state.cpp', 'h.direction = -h.direction;', 'h.direction = -1;', 'core', ''),
    Mutation('H14', 'src/core/hand_state.cpp', 'if (play.kind == PlaySequence && before.OrderReversed() != h.field.OrderReversed())', 'if (play.kind == PlaySequence && before.Revolution != h.field.Revolution)', 'core', 'only a group changes the jack back, so a sequence changes the order in force only with the revolution'),
    Mutation('H15', 'src/core/hand_state.cpp', 'const int tens = h.rules.has(LocalRule::TenDiscard) ? play.Effect(TenRank) : 0;', 'const int tens = h.rules.has(LocalRule::FiveSkip) ? play.Effect(TenRank) : 0;', 'core', ''),
    Mutation('H16', 'src/core/hand_state.cpp', 'if (tens > 0 && !out) {', 'if (tens > 0) {', 'core', ''),
    Mutation('H17', 'src/core/hand_state.cpp', 'MoveTurn(h, h.rules.has(LocalRule::FiveSkip) ? play.Effect(FiveRank) : 0, errors, fx);', 'MoveTurn(h, h.rules.has(LocalRule::FiveSkip) && play.Effect(FiveRank) > 0 ? play.count : 0, errors, fx);', 'core', ''),
    Mutation('H18', 'src/core/hand_state.cpp', '      skips = skipped;  // the walk is back at the player: no further skips', '      (void)skipped;', 'core', ''),
    Mutation('H19', 'src/core/hand_state.cpp', '    if (h.cardsLeft[seat] == 0) continue;\n    if (skipped < skips) {', '    if (skipped < skips) {', 'core', ''),
    Mutation('H20', 'src/core/hand_state.cpp', '  if (jackBack) fx.Add(HandEventKind::JackBack, h.current, 0);', '  if (jackBack && h.passed != 0) fx.Add(HandEventKind::JackBack, h.current, 0);', 'core', ''),
    Mutation('H21', 'src/core/hand_state.cpp', 'else if (AnswersLoneJoker(play.cards[0], play.count, before, h.rules))', 'else if (AnswersLoneJoker(play.cards[0], play.count, h.field, h.rules))', 'core', ''),
    Mutation('H22', 'src/core/hand_state.cpp', 'h.nextTitles[seat] = h.seats - (h.finished - h.fouls);', 'h.nextTitles[seat] = h.seats - h.finished;', 'core', ''),
    Mutation('H23', 'src/core/hand_state.cpp', 'for (int s = 1; s <= dealt && s <= MaxHandSlots; ++s) {', 'for (int s = 1; s < dealt && s <= MaxHandSlots; ++s) {', 'core', ''),
    Mutation('H24', 'src/core/hand_state.cpp', 'StrengthOf(RankOf(lowest[s]), false) > TenRankPosition) return false;', 'StrengthOf(RankOf(lowest[s]), false) >= TenRankPosition) return false;', 'core', ''),
    Mutation('H25', 'src/core/hand_state.cpp', '  return held > 0;', '  return true;', 'core', ''),
    Mutation('H26', 'src/core/hand_state.cpp', 'if (h.cardsLeft[s] != 0) h.nextTitles[s] = h.fouls;', 'if (h.cardsLeft[s] != 0) h.nextTitles[s] = 0;', 'core', ''),
    Mutation('H27', 'src/core/hand_state.cpp', '  if (!h.rules.has(LocalRule::ForbiddenFinish)) return false;', '  if (!h.rules.has(LocalRule::Upheaval)) return false;', 'core', ''),
    Mutation('H28', 'src/core/hand_state.cpp', 'if (!rules.has(LocalRule::Upheaval)) return false;', 'if (!rules.has(LocalRule::ForbiddenFinish)) return false;', 'core', ''),
    Mutation('H29', 'src/core/hand_state.cpp', 'if (h.cardsLeft[seat] == 0) GoOut(h, seat, false, errors, fx);', 'if (h.cardsLeft[seat] == 0) GoOut(h, seat, true, errors, fx);', 'core', ''),
    Mutation('H30', 'src/core/hand_state.cpp', '    if (clear != HandEventKind::Foul) fx.Add(clear, seat);', '    fx.Add(clear, seat);', 'core', ''),
    # The house rules: the judge of a play and the set of rules
    Mutation('R01', 'src/core/rules.cpp', 'card == SpadeThreeCard && count == 1', 'RankOf(card) == 3 && count == 1', 'core', ''),
    Mutation('R02', 'src/core/rules.cpp', 'return rules.has(LocalRule::SpadeThree) &&', 'return rules.has(LocalRule::SuitLock) &&', 'core', ''),
    Mutation('R03', 'src/core/rules.cpp', '(SuitsOf(hand, v.Order) & ~field.LockedSuits) != 0', '(SuitsOf(hand, v.Order) & field.LockedSuits) == 0', 'core', ''),
    Mutation('R04', 'src/core/rules.cpp', '    normal.JackBack = false;\n', '', 'core', ''),
    Mutation('R05', 'src/core/rules.cpp', '    if (!IsJoker(hand[order.Slots[e]]))\n', '', 'core', ''),
    Mutation('R06', 'src/core/rules.cpp', '  if (!v.Legal && v.Refusal == RuleRefusal::None && field.JackBack) {', '  if (!v.Legal && field.JackBack) {', 'core', 'cards the lock refuses under a jack back are never legal in the normal order'),
    Mutation('L01', 'src/core/local_rules.h', 'static constexpr LocalRules All() { return LocalRules((1u << LocalRuleCount) - 1); }', 'static constexpr LocalRules All() { return LocalRules((1u << (LocalRuleCount - 1)) - 1); }', 'core', ''),
    # The strong players' tie costs
    Mutation('T01', 'src/ai/tie_costs.cpp', '      cost += 2;', '      cost += 1;', 'ai', ''),
    Mutation('T02', 'src/ai/tie_costs.cpp', 'played[rank] < 4 ? 2 : 1', 'played[rank] < 4 ? 1 : 2', 'ai', ''),
    Mutation('T03', 'src/ai/tie_costs.cpp', 'if (play.Count >= held.cards) return 0;', 'if (play.Count > held.cards) return 0;', 'ai', ''),
    Mutation('T04', 'src/ai/tie_costs.cpp', 'if (held.ofRank[rank] == 4 && played[rank] > 0)', 'if (held.ofRank[rank] >= 3 && played[rank] > 0)', 'ai', ''),
    Mutation('T05', 'src/ai/tie_costs.cpp', 'held_.cards >= ManyCards', 'held_.cards > ManyCards', 'ai', ''),
    Mutation('T06', 'src/ai/tie_costs.cpp', 'return k_.field.FieldKind != PlayNone && held_.ofRank', 'return held_.ofRank', 'ai', ''),
    Mutation('T07', 'src/ai/tie_costs.cpp', 'f.FieldCount <= 2', 'f.FieldCount <= 3', 'ai', 'no plain group answers a table of three or more'),
    Mutation('T08', 'src/ai/tie_costs.cpp', 'if (IsJoker(card) || held_.ofRank[RankOf(card)] == 4) return false;', 'if (IsJoker(card)) return false;', 'ai', ''),
    Mutation('T09', 'src/ai/tie_costs.cpp', '> RankCount - StrongestKept) return true;', '>= RankCount - StrongestKept) return true;', 'ai', ''),
    Mutation('T10', 'src/ai/tie_costs.cpp', 'for (int p = 1; p <= RankCount - StrongestKept && n < pool; ++p)', 'for (int p = 1; p <= RankCount - 1 && n < pool; ++p)', 'ai', ''),
    Mutation('T11', 'src/ai/tie_costs.cpp', 'for (int s = 1; s <= k.dealt && s <= MaxHandSlots && n < pool; ++s)', 'for (int s = 1; s <= MaxHandSlots && n < pool; ++s)', 'ai', ''),
    Mutation('T12', 'src/ai/tie_costs.cpp', 'int NormalStrength(CardCode card) { return IsJoker(card) ? RankCount + 1 :', 'int NormalStrength(CardCode card) { return IsJoker(card) ? RankCount :', 'ai', ''),
    Mutation('T13', 'src/ai/tie_costs.cpp', 'weakestPlain_ < Strength(play)', 'weakestPlain_ > Strength(play)', 'ai', ''),
    # The input hold
    Mutation('I01', 'src/ui/input_hold.cpp', 'return ((pausing && pausing()) || !held_.empty()) &&', 'return (pausing && pausing()) &&', 'ui', ''),
    Mutation('I02', 'src/ui/input_hold.cpp', 'if (key == Qt::Key_Alt || key == Qt::Key_AltGr', 'if (key == Qt::Key_AltGr', 'ui', ''),
    Mutation('I03', 'src/ui/input_hold.cpp', 'else if (event.type() == QEvent::MouseButtonPress && pointer.buttons() == pointer.button())', 'else if (event.type() == QEvent::MouseButtonPress)', 'ui', ''),
    Mutation('I04', 'src/ui/input_hold.cpp', '(event.type() == QEvent::MouseMove && pointer.buttons() == Qt::NoButton)', 'event.type() == QEvent::MouseMove', 'ui', ''),
    Mutation('I05', 'src/ui/input_hold.cpp', '&& QApplication::activePopupWidget() == nullptr;', ';', 'ui', ''),
    Mutation('I06', 'src/ui/input_hold.cpp', 'if (widget == nullptr || widget->window() != &window_) return false;', 'if (widget == nullptr) return false;', 'ui', ''),
    Mutation('I07', 'src/ui/input_hold.cpp', 'while (!held_.empty() && mayDeliver && mayDeliver()) {', 'while (!held_.empty()) {', 'ui', ''),
    # The pacing timer
    Mutation('P01', 'src/ui/pace_timer.cpp', 'constexpr int GapPasses = 3;', 'constexpr int GapPasses = 1;', 'ui', ''),
    Mutation('P02', 'src/ui/pace_timer.cpp', 'nextBeat_ = periodStart_ + interval_ * ((now - periodStart_) / interval_ + 1);', 'nextBeat_ = now + interval_;', 'ui', ''),
    Mutation('P03', 'src/ui/pace_timer.cpp', 'if (!running_ || !tickDue_ || handlerDepth_ > 0 || gapPasses_ > 0', 'if (!running_ || !tickDue_ || gapPasses_ > 0', 'ui', ''),
    Mutation('P04', 'src/ui/pace_timer.cpp', ' || (holding && holding())) return;', ') return;', 'ui', ''),
    Mutation('P05', 'src/ui/pace_timer.cpp', '  armed_ = false;\n  tickDue_ = false;\n  interval_ = std::max(interval, 1);', '  armed_ = false;\n  interval_ = std::max(interval, 1);', 'ui', ''),
    Mutation('P06', 'src/ui/pace_timer.cpp', '    if (period != period_) return;  // stopped or restarted meanwhile', '', 'ui', ''),
    # The autopilot and ratoba-sim query
    Mutation('S01', 'src/game/autopilot.cpp', '      stepsThisHand_ = 0;\n', '', 'sim', ''),
    Mutation('S02', 'src/game/autopilot.cpp', '  if (errors_ != nullptr) errors_->ReportInternalError(HandWithoutEnd);\n', '', 'sim', ''),
    Mutation('S03', 'tools/sim/query_command.cpp', 'field.JackBack = jackBack == 1;', 'field.JackBack = false;', 'sim', ''),
    Mutation('S04', 'tools/sim/query_command.cpp', '    case RuleRefusal::JackBack:\n      return " jackback";\n', '', 'sim', ''),
    # The planner's knowledge of the rules and the game's use of them
    Mutation('B01', 'src/ai/rule_values.cpp', 'if (rank == 8 && rules.plays(LocalRule::EightCut)) return true;', 'if (rank == 9 && rules.plays(LocalRule::EightCut)) return true;', 'ai', ''),
    Mutation('B02', 'src/ai/rule_values.cpp', 'if (rank == 10 && rules.plays(LocalRule::TenDiscard)) return true;', 'if (rank == 10 && rules.plays(LocalRule::FiveSkip)) return true;', 'ai', ''),
    Mutation('B03', 'src/ai/rule_values.cpp', 'rules.plays(LocalRule::FiveRevolution) ? RevolutionBonus(state) : 0;', 'rules.plays(LocalRule::SequenceRevolution) ? RevolutionBonus(state) : 0;', 'ai', ''),
    Mutation('B04', 'src/ai/rule_values.cpp', '  return -3;\n', '  return -1;\n', 'ai', ''),
    Mutation('B05', 'src/ai/candidate_plays.cpp', '(rules.has(LocalRule::SpadeThree) && field.LoneJoker())', 'rules.has(LocalRule::SpadeThree)', 'ai', ''),
    Mutation('B06', 'src/ai/discard_choice.cpp', 'if (!state.Rules.has(LocalRule::ForbiddenFinish)) return true;', 'if (!state.Rules.has(LocalRule::EightCut)) return true;', 'ai', ''),
    Mutation('B07', 'src/ai/hand_playout.cpp', 'if (!rules.has(LocalRule::SpadeThree) || field.FieldCount != 1) return false;', 'if (!rules.has(LocalRule::SpadeThree)) return false;', 'ai', "the joker stands as a table's card only when alone"),
    Mutation('B08', 'src/game/exchange.cpp', 'UpheavalDue(hand_.rules, hand_.hands[lowest], players_[lowest].Dealt)', 'UpheavalDue(hand_.rules, hand_.hands[lowest], players_[lowest].Dealt - 1)', 'core', ''),
    Mutation('B09', 'src/ai/rule_moves.cpp', 'const bool cuts = state.Rules.plays(LocalRule::EightCut);', 'const bool cuts = false;', 'ai', ''),
    Mutation('B10', 'src/ai/rule_values.cpp', 'state.EightSlots = slotsOfRank(8);', 'state.EightSlots = slotsOfRank(9);', 'ai', ''),
]

TEST_TIMEOUT = 300  # seconds; a mutation that makes a test hang is killed by the timeout


def sim_script(tree, name):
    return ["bash", f"{tree}/tests/sim/{name}.sh", f"{tree}/build/ratoba-sim"]


# The targets each group of mutations rebuilds and the tests it runs, the quickest first.
def groups(tree):
    build = f"{tree}/build"
    engine = (
        ["test_core", "test_ai", "test_game", "ratoba-sim"],
        [[f"{build}/test_core"], sim_script(tree, "query"), [f"{build}/test_ai"],
         sim_script(tree, "rule_signatures"), sim_script(tree, "signature"), [f"{build}/test_game"],
         sim_script(tree, "house_rules"), sim_script(tree, "simulate"), sim_script(tree, "strength")],
    )
    return {
        "core": engine,
        "ai": engine,
        "ui": (["test_ui"], [[f"{build}/test_ui"]]),
        "sim": (["test_game", "ratoba-sim"],
                [[f"{build}/test_game"], sim_script(tree, "query"), sim_script(tree, "signature"),
                 sim_script(tree, "rule_signatures")]),
    }


def first_failure(tests, env, cwd):
    for command in tests:
        run = subprocess.run(["timeout", str(TEST_TIMEOUT)] + command, capture_output=True, env=env, cwd=cwd)
        if run.returncode != 0:
            name = os.path.basename(command[1] if command[0] == "bash" else command[0])
            return name + (" (timeout)" if run.returncode == 124 else "")
    return None


def judge(tree, mutation, plan, env):
    path = f"{tree}/{mutation.path}"
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if text.count(mutation.old) != 1:
        return "gone", ""
    targets, tests = plan[mutation.group]
    try:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(mutation.old, mutation.new))
        build = subprocess.run(["cmake", "--build", f"{tree}/build", "-j6", "--target"] + targets,
                               capture_output=True)
        if build.returncode != 0:
            return "stillborn", ""
        failed = first_failure(tests, env, f"{tree}/build")
        return ("killed", failed) if failed else ("survived", "")
    finally:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def clean(tree):
    status = subprocess.run(["git", "-C", tree, "status", "--porcelain", "--untracked-files=no"],
                            capture_output=True, text=True, check=True)
    return status.stdout == ""


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    tree = os.path.realpath(argv[1])
    own = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    if tree == own:
        sys.exit("mutation_sample: TREE must be a scratch checkout, not this one")
    if not os.path.isfile(f"{tree}/build/build.ninja") or not clean(tree):
        sys.exit("mutation_sample: TREE needs a configured build folder and no changes")
    chosen = set(argv[2:])
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    plan = groups(tree)
    tally = collections.Counter()
    survivors = []
    for m in MUTATIONS:
        if chosen and m.id not in chosen:
            continue
        started = time.monotonic()
        verdict, by = judge(tree, m, plan, env)
        tally[verdict] += 1
        if verdict == "survived":
            survivors.append(m)
        if m.equivalent and verdict in ("killed", "survived"):
            tally["equivalent " + verdict] += 1
        note = f" (equivalent: {m.equivalent})" if m.equivalent else ""
        print(f"{m.id} {m.path}: {verdict} {by}{note} [{time.monotonic() - started:.0f} s]", flush=True)
    if not clean(tree):
        sys.exit("mutation_sample: TREE was left changed")
    judged = tally["killed"] + tally["survived"]
    able = judged - tally["equivalent killed"] - tally["equivalent survived"]
    print(f"killed {tally['killed']} of {judged} ({100 * tally['killed'] / max(judged, 1):.0f} %); "
          f"stillborn {tally['stillborn']}, gone {tally['gone']}")
    killed_able = tally["killed"] - tally["equivalent killed"]
    print(f"of those that can change behaviour: killed {killed_able} of {able} "
          f"({100 * killed_able / max(able, 1):.0f} %)")
    for m in survivors:
        print(f"survived: {m.id} {m.path}: {m.new.strip()}")


if __name__ == "__main__":
    main(sys.argv)
