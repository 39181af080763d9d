// A hosted table: the same game as the simulator's, the checks of every action, the computer in
// the place of a player whose connection is gone, the return with the seat token.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <atomic>
#include <set>
#include <thread>

#include "session/secrets.h"
#include "session_harness.h"
#include "sim/commands.h"
#include "sim/trace_writer.h"

namespace ratoba::session {
namespace {

using testing::Action;
using testing::KeptOutbox;
using testing::KindOf;
using testing::SimpleAnswer;
using testing::TurnOf;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct SimCase {
  unsigned seed;
  int hands;
  bool joker, decay;
  const char* rules;  // ratoba-sim's --rules list; "" for none
  int strength;
  int seats = DefaultSeats;
};

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "/" + name + "_" + std::to_string(::getpid());
}

std::string SimulatorTrace(const SimCase& c) {
  const std::string path = TempPath("sim_trace");
  std::vector<std::string> args = {"--hands", std::to_string(c.hands), "--seed", std::to_string(c.seed),
                                   "--trace", path};
  if (c.joker) args.push_back("--joker");
  if (c.decay) args.push_back("--decay");
  if (*c.rules != 0) args.insert(args.end(), {"--rules", c.rules});
  std::string levels = std::to_string(c.strength);
  for (int seat = 1; seat < c.seats; ++seat) levels += "," + std::to_string(c.strength);
  args.insert(args.end(), {"--players", std::to_string(c.seats), "--strength", levels});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  EXPECT_EQ(sim::RunSimulate(static_cast<int>(argv.size()), argv.data()), 0);
  std::string trace = ReadFile(path);
  std::remove(path.c_str());
  return trace;
}

LocalRules RulesOf(const char* list) {
  LocalRules rules;
  if (std::string(list) == "all") return LocalRules::All();
  return rules;
}

// The session's trace of the same game, written by the simulator's own trace writer.
std::string SessionTrace(const SimCase& c, const std::function<void(TableSession&, KeptOutbox&)>& players = {}) {
  const std::string path = TempPath("session_trace");
  std::FILE* file = std::fopen(path.c_str(), "w");
  sim::TraceWriter trace(file);
  std::array<int, MaxSeats> strengths{};
  for (int seat = 0; seat < c.seats; ++seat) strengths[seat] = c.strength;
  trace.Game(c.seed, c.hands, c.joker, c.decay, strengths, RulesOf(c.rules), c.seats);
  SessionConfig config;
  config.seed = c.seed;
  config.settings.hands = c.hands;
  config.settings.joker = c.joker;
  config.settings.decay = c.decay;
  config.settings.rules = RulesOf(c.rules);
  config.settings.strength = c.strength;
  config.settings.seats = c.seats;
  config.observer = &trace;
  config.onError = [&trace](int number) { trace.Error(number); };
  KeptOutbox outbox;
  if (players) {
    config.hosted = true;
    config.turnLimitMs = 1;  // the players never answer: the computer plays every turn
    TableSession table(config, outbox);
    table.Start();
    players(table, outbox);
    EXPECT_TRUE(outbox.WaitEnded(60000));
  } else {
    config.hosted = false;
    TableSession table(config, outbox);
    table.RunHere();
  }
  std::fclose(file);
  std::string text = ReadFile(path);
  std::remove(path.c_str());
  return text;
}

TEST(TableSession, AnAllComputerTablePlaysTheSimulatorsGameByteForByte) {
  const SimCase cases[] = {
      {7, 12, false, false, "", 0},
      {42, 12, true, true, "all", 0},
      {1234, 3, true, false, "all", 2},
      {77, 8, true, false, "all", 0, 3},
      {78, 8, true, true, "all", 0, 6},
  };
  for (const SimCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", " + std::to_string(c.seats) + " seats");
    const std::string expected = SimulatorTrace(c);
    ASSERT_GT(expected.size(), 1000u);
    EXPECT_EQ(SessionTrace(c), expected);
  }
}

TEST(TableSession, ConnectedPlayersWhoNeverAnswerLeaveTheSimulatorsGame) {
  const SimCase c{99, 4, true, false, "all", 0};
  const std::string expected = SimulatorTrace(c);
  const std::string traced = SessionTrace(c, [](TableSession& table, KeptOutbox& outbox) {
    ASSERT_GE(table.Join("host", true).seat, 0);
    for (int i = 0; i < 3; ++i) ASSERT_GE(table.Join("p" + std::to_string(i), false).seat, 1);
    const std::optional<JsonValue> start = outbox.NextQuestion(0);
    ASSERT_TRUE(start);
    // The host starts far past the turn limit, as a loaded machine may make him: the limit is for
    // the game's decisions, and a start that came late must still start the same game.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    table.Act(0, Action(MessageType::Start, -1));
  });
  EXPECT_EQ(traced, expected);
}

// A hosted table with the host at seat 0 and the test answering for him.
class HostedTable : public ::testing::Test {
 protected:
  void Open(int graceMs = 15000, int hands = 1) {
    config.seed = 5;
    config.graceMs = graceMs;
    config.settings.hands = hands;
    config.settings.joker = true;
    table = std::make_unique<TableSession>(config, outbox);
    table->Start();
    host = table->Join("ホスト", true);
    ASSERT_EQ(host.seat, 0);
  }
  void StartGame() {
    ASSERT_TRUE(outbox.NextQuestion(0));
    table->Act(0, Action(MessageType::Start, -1));
  }
  // Answers the seat's questions until told to stop or the table has nothing more to ask.
  void AnswerUntil(Seat seat, const std::atomic<bool>& done) {
    while (!done) {
      const std::optional<JsonValue> q = outbox.NextQuestion(seat, 200);
      if (q) table->Act(seat, SimpleAnswer(*q));
    }
  }
  std::optional<JsonValue> Refusal(Seat seat) { return outbox.Next(seat, "refused"); }
  std::string RefusalCodeFor(Seat seat) {
    const std::optional<JsonValue> refused = Refusal(seat);
    return refused ? *refused->StringOf("code") : "none";
  }

  SessionConfig config;
  KeptOutbox outbox;
  std::unique_ptr<TableSession> table;
  TableSession::Seated host;
};

TEST_F(HostedTable, RefusesWhatTheSeatMayNotDoWithItsCode) {
  Open();
  const TableSession::Seated guest = table->Join("客", false);
  ASSERT_EQ(guest.seat, 1);
  StartGame();
  std::atomic<bool> done = false;
  std::thread guestPlays([&] { AnswerUntil(1, done); });
  std::optional<JsonValue> question = outbox.NextQuestion(0);
  ASSERT_TRUE(question);
  // Seat 0 starts with the lowest title: its first question is its play, or an exchange when it chooses.
  while (KindOf(*question) != "play") {
    table->Act(0, SimpleAnswer(*question));
    question = outbox.NextQuestion(0);
    ASSERT_TRUE(question);
  }
  const long long turn = TurnOf(*question);
  const std::vector<CardCode> own = testing::CardsOf(question->Find("view")->Find("cards"));
  CardCode foreign = 1;
  while (std::find(own.begin(), own.end(), foreign) != own.end()) ++foreign;
  struct Case {
    const char* name;
    Seat seat;
    ClientMessage action;
    const char* code;
  };
  const Case cases[] = {
      {"a turn gone by", 0, Action(MessageType::Pass, turn - 1), "stale_turn"},
      {"a turn to come", 0, Action(MessageType::Pass, turn + 1), "stale_turn"},
      {"another seat", 1, Action(MessageType::Pass, turn), "not_your_turn"},
      {"a card it does not hold", 0, Action(MessageType::Play, turn, {foreign}), "illegal"},
      {"no cards", 0, Action(MessageType::Play, turn, {}), "illegal"},
      {"an exchange in play", 0, Action(MessageType::Exchange, turn, {own[0]}), "not_your_turn"},
      {"a guest's continue", 1, Action(MessageType::Continue, turn), "not_host"},
      {"a second start", 0, Action(MessageType::Start, -1), "already_started"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table->Act(c.seat, c.action);
    EXPECT_EQ(RefusalCodeFor(c.seat), c.code);
  }
  // The refusals changed nothing: the same question stands, and a pass answers it.
  table->Act(0, Action(MessageType::Pass, turn));
  const std::optional<JsonValue> after = outbox.Next(0, "update");
  ASSERT_TRUE(after);
  EXPECT_EQ(TurnOf(*after), turn + 1);
  const JsonValue* events = after->Find("events");
  ASSERT_FALSE(events->items().empty());
  EXPECT_EQ(events->items()[0].StringOf("e"), "pass");
  EXPECT_EQ(events->items()[0].IntegerIn("seat", 0, 3), 0);
  done = true;
  guestPlays.join();
}

TEST_F(HostedTable, AnActionSentTwiceIsAppliedOnceAndTwoAtOnceOnlyTheFirst) {
  std::atomic<int> applied = 0;  // seat 0's decisions as the table tells them
  outbox.inspect = [&](Seat seat, const std::string& message) {
    if (seat != 0) return;
    const std::optional<JsonValue> json = ReadJson(message, 16);
    if (const JsonValue* events = json ? json->Find("events") : nullptr)
      for (const JsonValue& event : events->items())
        if (event.IntegerIn("seat", 0, 3) == 0 && (event.StringOf("e") == "play" || event.StringOf("e") == "pass" ||
                                                   event.StringOf("e") == "discard"))
          ++applied;
  };
  Open(15000, 2);
  StartGame();
  int answers = 0;
  // Every answer of the first hand is sent twice at once from two threads.
  for (;;) {
    const std::optional<JsonValue> question = outbox.NextQuestion(0);
    ASSERT_TRUE(question);
    if (KindOf(*question) == "continue") break;
    const ClientMessage answer = SimpleAnswer(*question);
    std::thread a([&] { table->Act(0, answer); });
    std::thread b([&] { table->Act(0, answer); });
    a.join();
    b.join();
    ++answers;
  }
  // The table asks whether to go on only once every copy has been answered.
  int duplicates = 0, others = 0;
  while (const std::optional<JsonValue> refused = outbox.Next(0, "refused", 100))
    (refused->StringOf("code") == "duplicate" ? duplicates : others)++;
  EXPECT_GT(answers, 3);
  EXPECT_EQ(applied, answers);
  EXPECT_EQ(duplicates, answers);
  EXPECT_EQ(others, 0);
}

TEST_F(HostedTable, TheComputerPlaysALostSeatAfterTheGraceAndGivesItBack) {
  Open(300, 2);
  const TableSession::Seated guest = table->Join("客", false);
  ASSERT_EQ(guest.seat, 1);
  StartGame();
  table->Disconnected(guest.seat);
  const auto lost = std::chrono::steady_clock::now();
  // Seat 1 is asked and nobody answers: the computer plays it once the grace is over.
  std::optional<JsonValue> question = outbox.NextQuestion(1);
  ASSERT_TRUE(question);
  const long long asked = TurnOf(*question);
  for (;;) {
    const std::optional<JsonValue> update = outbox.Next(1, "update");
    ASSERT_TRUE(update);
    if (TurnOf(*update) > asked) break;
  }
  EXPECT_GE(std::chrono::steady_clock::now() - lost, std::chrono::milliseconds(300));
  // The host goes on with his own turns meanwhile.
  std::thread host([&] {
    for (;;) {
      const std::optional<JsonValue> q = outbox.NextQuestion(0, 2000);
      if (!q || KindOf(*q) == "continue") return;
      table->Act(0, SimpleAnswer(*q));
    }
  });
  const TableSession::Seated back = table->Return(guest.token);
  EXPECT_EQ(back.seat, 1);
  EXPECT_EQ(table->Return("0123456789abcdef0123456789abcdef").seat, -1);
  const std::optional<JsonValue> welcome = outbox.Next(1, "welcome");
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->StringOf("token"), guest.token);
  // The updates after the return show the seat back in its player's hands, with his cards.
  std::optional<JsonValue> view;
  do {
    view = outbox.Next(1, "update");
    ASSERT_TRUE(view);
  } while (!view->Find("view")->Find("seats")->items()[1].Find("connected")->boolean() ||
           view->Find("view")->StringOf("phase") != "play");
  const JsonValue& seat = view->Find("view")->Find("seats")->items()[1];
  EXPECT_EQ(testing::CardsOf(view->Find("view")->Find("cards")).size(),
            static_cast<std::size_t>(*seat.IntegerIn("count", 0, 16)));
  host.join();
  table->Close(false);
  EXPECT_TRUE(outbox.WaitEnded());
}

TEST(Secrets, TokensCarry128RandomBitsAndCodesAvoidLookAlikes) {
  std::set<std::string> tokens, codes;
  for (int i = 0; i < 200; ++i) {
    const std::string token = NewSeatToken();
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    tokens.insert(token);
    const std::string code = NewInvitationCode();
    EXPECT_EQ(code.size(), static_cast<std::size_t>(CodeLength));
    EXPECT_EQ(code.find_first_not_of(CodeAlphabet), std::string::npos);
    codes.insert(code);
  }
  EXPECT_EQ(tokens.size(), 200u);
  EXPECT_EQ(codes.size(), 200u);
  EXPECT_EQ(std::string(CodeAlphabet).find_first_of("0O1IL2Z5S8B"), std::string::npos);
  EXPECT_TRUE(SameSecret("abc", "abc"));
  EXPECT_FALSE(SameSecret("abc", "abd"));
  EXPECT_FALSE(SameSecret("abc", "abcd"));
}

}  // namespace
}  // namespace ratoba::session
