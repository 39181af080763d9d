/*
 * Runs one table: a single thread plays the game and stops at each decision until a player, or the
 * computer in his place, has made it. Join, Return, Disconnected, Act and Close may come from
 * other threads; they change the seats or flags under mutex_, and what concerns a seat is queued
 * in inbox_ for the table's thread. Await is the meeting point: it publishes the question, hands
 * queued items to Handle, and falls back to the computer when nobody answers in time. The
 * question, the turn number and the engine are used without the lock, so they belong to the
 * table's thread once it runs.
 */
#include "session/table_session.h"

#include <algorithm>
#include <exception>

#include "core/rules.h"
#include "game/autopilot.h"
#include "game/search_player.h"
#include "game/traced_strategy.h"
#include "session/quiet_table.h"
#include "session/secrets.h"
#include "session/table_events.h"

namespace ratoba::session {

// Seats 1..3: each decision goes to the seat's player, or to the computer in his place.
class TableSession::RoutedPlayer final : public ComputerPlayer {
 public:
  RoutedPlayer(TableSession& session, SearchPlayer& computer) : session_(session), computer_(computer) {}
  PlayOrder ChoosePlay(const SeatKnowledge& k, const ComputerDecision& d) override {
    // The lambda runs only if the computer has to decide. It may hold k and d by reference because
    // Await is done with it before returning.
    return session_.Await(k.seat, "play", 0, [&] { return Decision{computer_.ChoosePlay(k, d), {}, true}; }).play;
  }
  SlotList ChooseGiveaway(const SeatKnowledge& k, int want, const ComputerDecision& d) override {
    return session_
        .Await(k.seat, "exchange", want, [&] { return Decision{{}, computer_.ChooseGiveaway(k, want, d), true}; })
        .chosen;
  }
  SlotList ChooseDiscard(const SeatKnowledge& k, int most, int level) override {
    return session_
        .Await(k.seat, "discard", most, [&] { return Decision{{}, computer_.ChooseDiscard(k, most, level), true}; })
        .chosen;
  }

 private:
  TableSession& session_;
  SearchPlayer& computer_;
};

// Seat 0, the game's human seat: the same, with the simulator's strategy in the player's place.
class TableSession::SeatZeroStrategy final : public HumanStrategy {
 public:
  SeatZeroStrategy(TableSession& session, ComputerPlayer& computer, int level, UniformSource& random,
                   GameObserver& observer)
      : session_(session), computer_(computer, level, random, observer) {}
  SlotList ChooseExchange(const Game& game, int amount) override {
    return session_
        .Await(0, "exchange", amount, [&] { return Decision{{}, computer_.ChooseExchange(game, amount), true}; })
        .chosen;
  }
  PlayOrder ChoosePlay(const Game& game) override {
    return session_.Await(0, "play", 0, [&] { return Decision{computer_.ChoosePlay(game), {}, true}; }).play;
  }
  SlotList ChooseDiscard(const Game& game, int most) override {
    return session_
        .Await(0, "discard", most, [&] { return Decision{{}, computer_.ChooseDiscard(game, most), true}; })
        .chosen;
  }

 private:
  TableSession& session_;
  TracedSearchStrategy computer_;
};

// The game and all it works with, wired together by reference and pointer. Members are built in
// the order they are declared below, whatever the initializer list says, and destroyed in reverse.
struct TableSession::Engine {
  Engine(TableSession& session, const SessionConfig& config)
      : random(config.seed),
        computer(table),
        routed(session, computer),
        events(config.observer),
        strengths(Filled(config.settings.strength)),
        game({table, random, routed, records, &events, nullptr, &strengths}, SettingsOf(config.settings)),
        seatZero(session, computer, strengths[0], random, events),
        autopilot(seatZero, &table) {}

  static std::array<int, MaxSeats> Filled(int level) {
    std::array<int, MaxSeats> levels;
    levels.fill(level);
    return levels;
  }
  static Settings SettingsOf(const TableSettings& table) {
    Settings settings;
    settings.UseJoker = table.joker ? FlagOn : FlagOff;
    settings.DecayOn = table.decay ? FlagOn : FlagOff;
    settings.Rules = table.rules;
    settings.Seats = table.seats;
    return settings;
  }

  // Keep this order. The strengths must be filled before seatZero reads strengths[0], and the game
  // comes after the parts it is handed, so it is also destroyed before them.
  QuietTable table;
  MersenneSource random;
  SearchPlayer computer;
  RoutedPlayer routed;
  NoDealRecord records;
  TableEvents events;
  std::array<int, MaxSeats> strengths;
  Game game;
  SeatZeroStrategy seatZero;
  Autopilot autopilot;
};

TableSession::TableSession(const SessionConfig& config, Outbox& outbox)
    : config_(config), outbox_(outbox), engine_(std::make_unique<Engine>(*this, config)) {
  // The callback, the engine's players and the thread all hold this session's address, so the
  // session must stay where it was built.
  engine_->table.onError = [this](int number) {
    Log("internal error " + std::to_string(number));
    if (config_.onError) config_.onError(number);
  };
  // The engine was built with the seat count as given; the game is told the count again once it is
  // in range.
  config_.settings.seats = SeatsInRange(config_.settings.seats);
  engine_->game.SetSeats(seats());
}

// Close(false) wakes a waiting Await and hands the open decisions to the computer, so the join
// lasts until the hand in play has been finished. The thread must have ended before the members
// go. The destructor must not run on the table's own thread, which cannot join itself.
TableSession::~TableSession() {
  Close(false);
  if (thread_.joinable()) thread_.join();
}

// To be called once: assigning to a std::thread that is still joinable terminates the program.
void TableSession::Start() {
  thread_ = std::thread([this] { Run(); });
}

// Plays the table on the caller's thread and returns when it is over.
void TableSession::RunHere() { Run(); }

bool TableSession::over() const {
  std::lock_guard lock(mutex_);
  return over_;
}

// Success shows in the seat number, which stays negative when no seat was found. The seat is taken
// here under the lock, but the welcome is sent later by the table's thread, when it reaches the
// queued item.
TableSession::Seated TableSession::Join(const std::string& name, bool host) {
  std::lock_guard lock(mutex_);
  Seated seated;
  if (over_ || closing_ || aborting_) {
    seated.refusal = Refusal::Closing;
    return seated;
  }
  if (started_) {
    seated.refusal = Refusal::AlreadyStarted;
    return seated;
  }
  // A host tries seat 0 alone, a guest the seats from 1 up: at a table of four, 1, 2 and 3.
  // Setting seated.seat ends the loop.
  for (Seat s = host ? 0 : 1; s < (host ? 1 : seats()) && seated.seat < 0; ++s) {
    SeatState& seat = seats_[s];
    if (seat.info.human || (s == 0 && !config_.hosted)) continue;
    seat.info = {name, true, true, s == 0};
    seat.token = NewSeatToken();
    seated.seat = s;
    seated.token = seat.token;
  }
  if (seated.seat >= 0) {
    inbox_.push_back({InboundKind::Joined, seated.seat, {}});
    wake_.notify_all();
  }
  return seated;
}

// The refusal is set in advance and stays set on success too, so the caller has to go by the seat.
// A closing table still lets its players return; only one that is over does not.
TableSession::Seated TableSession::Return(const std::string& token) {
  std::lock_guard lock(mutex_);
  Seated seated;
  seated.refusal = over_ ? Refusal::Closing : Refusal::BadToken;
  if (over_) return seated;
  for (Seat s = 0; s < seats(); ++s) {
    SeatState& seat = seats_[s];
    if (seat.left || !seat.info.human || !SameSecret(seat.token, token)) continue;
    seat.info.connected = true;
    seated.seat = s;
    seated.token = seat.token;
    inbox_.push_back({InboundKind::Returned, s, {}});
    wake_.notify_all();
  }
  return seated;
}

void TableSession::Disconnected(Seat seat) {
  if (seat < 0 || seat >= seats()) return;
  std::lock_guard lock(mutex_);
  // A second report for the same loss is dropped, so it cannot move lostAt and lengthen the grace
  // time.
  if (!seats_[seat].info.connected) return;
  seats_[seat].info.connected = false;
  seats_[seat].lostAt = Clock::now();
  inbox_.push_back({InboundKind::Disconnected, seat, {}});
  wake_.notify_all();
}

// Only queues the action. It is checked when the table's thread takes it out, against the question
// and turn of that moment.
void TableSession::Act(Seat seat, const ClientMessage& action) {
  if (seat < 0 || seat >= seats()) return;
  std::lock_guard lock(mutex_);
  inbox_.push_back({InboundKind::Action, seat, action});
  wake_.notify_all();
}

// With finishHand the players go on deciding until the hand is over; without it the computer takes
// every remaining decision. Either way no further hand begins. The flags are never taken back.
void TableSession::Close(bool finishHand) {
  std::lock_guard lock(mutex_);
  (finishHand ? closing_ : aborting_) = true;
  wake_.notify_all();
}

// For the table's thread: the turn, the question and the engine are read outside the lock. The
// seats are copied under it, so the updates can be written without holding it.
PublicTable TableSession::Snapshot() const {
  PublicTable table;
  table.turn = turn_;
  table.waiting = waiting_;
  table.settings = config_.settings;
  table.exchangeSettled = engine_->events.exchangeSettled();
  std::lock_guard lock(mutex_);
  table.started = started_;
  table.over = over_;
  for (Seat s = 0; s < seats(); ++s) table.seats[s] = seats_[s].info;
  return table;
}

std::string TableSession::UpdateFor(Seat seat, const PublicTable& table) {
  JsonWriter out;
  out.BeginObject().Text("type", "update").Number("turn", turn_);
  engine_->events.WriteFor(out, seat);
  WriteSeatView(out, engine_->game, seat, table);
  out.EndObject();
  return out.Take();
}

// All updates come from one snapshot and so agree with each other. The events are cleared only
// after each seat's list is written. Call it without mutex_, which Snapshot takes.
void TableSession::Publish() {
  const PublicTable table = Snapshot();
  std::vector<std::pair<Seat, std::string>> updates;
  updates.reserve(static_cast<std::size_t>(seats()));
  for (Seat s = 0; s < seats(); ++s) updates.emplace_back(s, UpdateFor(s, table));
  outbox_.SendEach(std::move(updates));
  engine_->events.Clear();
}

void TableSession::Refuse(Seat seat, Refusal refusal) {
  JsonWriter out;
  out.BeginObject().Text("type", "refused").Text("code", RefusalCode(refusal));
  // The turn tells the client which number a new action has to name.
  out.Text("reason", RefusalReason(refusal)).Number("turn", turn_).EndObject();
  outbox_.Send(seat, out.Take());
}

void TableSession::Welcome(Seat seat) {
  std::string token;
  bool host = false;
  {
    std::lock_guard lock(mutex_);
    token = seats_[seat].token;
    host = seats_[seat].info.host;
  }
  JsonWriter out;
  out.BeginObject().Text("type", "welcome").Number("protocol", ProtocolVersion).Number("seat", seat);
  out.Text("token", token).Bool("host", host).Number("seats", seats()).EndObject();
  outbox_.Send(seat, out.Take());
}

// Reads the seats and flags, so the caller holds mutex_. False means the computer decides at once,
// without any waiting.
bool TableSession::AnswersFor(Seat seat, const std::string& kind) const {
  const SeatState& state = seats_[seat];
  if (aborting_ || state.left) return false;
  return state.info.human || kind == "start";  // the host's seat waits for him to come
}

TableSession::Clock::time_point TableSession::Deadline(Seat seat, const std::string& kind) const {
  const SeatState& state = seats_[seat];
  const auto grace = std::chrono::milliseconds(config_.graceMs);
  if (!state.info.human) return Clock::time_point::max();  // the host has not come yet
  // The grace time runs from the loss, not from the question. With 30 seconds of grace and a
  // connection lost 10 seconds before the question, 20 remain; if it was lost 40 seconds before,
  // the deadline is the question's own time and the computer plays at once.
  if (!state.info.connected) return std::max(state.lostAt + grace, waitingSince_);
  // The turn limit is for the game's decisions; the host starts the table when he likes.
  const int limitMs = kind == "start" ? 0 : config_.turnLimitMs >= 0 ? config_.turnLimitMs : config_.settings.turnLimit * 1000;
  // A limit of 0 leaves the deadline at the clock's largest time. The session's own limit in
  // milliseconds, if not negative, goes before the table's setting in seconds, so 0 there switches
  // the limit off.
  Clock::time_point deadline = Clock::time_point::max();
  if (limitMs > 0) deadline = waitingSince_ + std::chrono::milliseconds(limitMs);
  // A closing table shortens a long wait: with a limit of 60 seconds and 30 of grace, the player
  // has 30 from the question.
  if (closing_) deadline = std::min(deadline, waitingSince_ + grace);
  return deadline;
}

// Asks one seat for one decision and blocks until there is one. The fallback supplies it when the
// seat does not answer for itself or its time is up.
TableSession::Decision TableSession::Await(Seat seat, const std::string& kind, int count,
                                           const std::function<Decision()>& fallback) {
  // The question is set before Publish, so that the update already names it.
  waiting_ = {seat, kind, count};
  waitingSince_ = Clock::now();
  Publish();
  std::optional<Decision> decision;
  bool computer = false;
  std::unique_lock lock(mutex_);
  while (!decision) {
    // The inbox is emptied before the deadline is looked at, so an answer that is already queued
    // still counts when the time has just run out.
    while (!inbox_.empty() && !decision) {
      const Inbound inbound = std::move(inbox_.front());
      inbox_.pop_front();
      // Handle takes mutex_ itself, and sends messages, so the lock is let go around it.
      lock.unlock();
      decision = Handle(inbound);
      lock.lock();
    }
    if (decision) break;
    // Asked again on each round, since an item just handled may have been this seat's leave or the
    // host's.
    if (!AnswersFor(seat, kind)) {
      computer = true;
      break;
    }
    const Clock::time_point deadline = Deadline(seat, kind);
    if (Clock::now() >= deadline) {
      computer = true;
      break;
    }
    // A deadline far away is waited for in steps: the clock's largest time is no time to wait for.
    wake_.wait_until(lock, std::min(deadline, Clock::now() + std::chrono::hours(1)));
  }
  // Read while the lock is still held. It only decides about the log line, which is for decisions
  // taken over from a player, not for the computer's own seats.
  const bool inPlayersPlace = seats_[seat].info.human && !aborting_;
  lock.unlock();
  if (computer) {
    if (inPlayersPlace) Log("the computer plays seat " + std::to_string(seat) + "'s " + kind);
    // Runs without the lock: the fallback of "continue" takes it itself, and others can join or
    // act while the computer thinks.
    decision = fallback();
  }
  waiting_ = {};
  // Each decision ends its turn, the computer's too. If time runs out in turn 7, a late play
  // naming 7 meets turn 8 and is refused.
  ++turn_;
  return *decision;
}

// What an inbound item does; a decision when it answers the table's question.
std::optional<TableSession::Decision> TableSession::Handle(const Inbound& inbound) {
  switch (inbound.kind) {
    case InboundKind::Joined:
      Log("seat " + std::to_string(inbound.seat) + " joined");
      // The welcome goes first, so the client knows its seat and token before the update arrives.
      Welcome(inbound.seat);
      Publish();
      return std::nullopt;
    case InboundKind::Returned:
      Log("seat " + std::to_string(inbound.seat) + " returned");
      Welcome(inbound.seat);
      Publish();
      return std::nullopt;
    case InboundKind::Disconnected:
      Log("seat " + std::to_string(inbound.seat) + " lost its connection");
      Publish();
      return std::nullopt;
    case InboundKind::Action:
      break;
  }
  const Seat seat = inbound.seat;
  const ClientMessage& action = inbound.message;
  // Leaving needs no turn and is never refused. It decides nothing itself; if this seat was being
  // asked, Await finds that it no longer answers and lets the computer play.
  if (action.type == MessageType::Leave) {
    std::lock_guard lock(mutex_);
    if (seats_[seat].info.host) {
      hostLeft_ = true;
      // Without the host the computer plays the hand to its end, and Run then gives "host_left" as
      // the reason.
      aborting_ = true;
    }
    // A seat marked as left is no longer matched by its token in Return.
    seats_[seat].left = true;
    seats_[seat].info.human = false;
    seats_[seat].info.connected = false;
    Log("seat " + std::to_string(seat) + " left");
    return std::nullopt;
  }
  const std::variant<Decision, Refusal> checked = Check(seat, action);
  if (const Refusal* refusal = std::get_if<Refusal>(&checked)) {
    Refuse(seat, *refusal);
    return std::nullopt;
  }
  // Noted before Await raises turn_, so it holds the number the client named, and Check can
  // recognise the same action when it is sent again.
  applied_[seat] = {turn_, action.type, action.cards};
  return std::get<Decision>(checked);
}

// Judges an action without changing anything; the first rule broken names the refusal, so the
// order of the tests matters.
std::variant<TableSession::Decision, Refusal> TableSession::Check(Seat seat, const ClientMessage& action) const {
  // Repeats come first. When seat 2 resends its play of turn 7 in turn 8, the later tests would
  // call it stale or out of turn; here it learns that the play was applied. The cards must match
  // in order too.
  const Applied& last = applied_[seat];
  if (action.turn >= 0 && action.turn == last.turn && action.type == last.type && action.cards == last.cards)
    return Refusal::Duplicate;
  const bool hostOnly = action.type == MessageType::Start || action.type == MessageType::Continue ||
                        action.type == MessageType::Stop;
  if (hostOnly && seat != 0) return Refusal::NotHost;
  if (action.type == MessageType::Start && started_) return Refusal::AlreadyStarted;
  if (waiting_.seat != seat) return Refusal::NotYourTurn;
  // A start names no turn that counts: started_ and the kind of question are enough to place it.
  if (action.type != MessageType::Start && action.turn != turn_) return Refusal::StaleTurn;
  const std::string& kind = waiting_.kind;
  switch (action.type) {
    case MessageType::Start:
      if (kind != "start") return Refusal::NotYourTurn;
      return Decision{};
    case MessageType::Continue:
    case MessageType::Stop:
      if (kind != "continue") return Refusal::NotYourTurn;
      return Decision{{}, {}, action.type == MessageType::Continue};
    case MessageType::Pass:
      if (kind != "play" && kind != "discard") return Refusal::NotYourTurn;
      // An empty decision means no play or, for a discard, no cards. This is the way to decline a
      // discard, as CheckCards wants at least one card.
      return Decision{};
    case MessageType::Play:
      if (kind != "play") return Refusal::NotYourTurn;
      return CheckCards(seat, action);
    case MessageType::Exchange:
      if (kind != "exchange") return Refusal::NotYourTurn;
      return CheckCards(seat, action);
    case MessageType::Discard:
      if (kind != "discard") return Refusal::NotYourTurn;
      return CheckCards(seat, action);
    default:
      return Refusal::UnknownType;
  }
}

// Turns card codes into slots of the seat's row, in the order given. It relies on codes without
// repeats, as ReadClientMessage delivers them; a repeated code would yield the same slot twice. On
// false, slots may be partly filled.
bool TableSession::FindSlots(Seat seat, const std::vector<CardCode>& cards, SlotList& slots) const {
  const Game& game = engine_->game;
  const HandRow& row = game.hands()[seat];
  // The same limit as in the seat's view: a card that is not shown to the player yet cannot be
  // named by him either.
  const int last = engine_->events.exchangeSettled() ? MaxHandSlots : game.players()[seat].Dealt;
  for (CardCode card : cards) {
    int found = 0;
    for (int slot = 1; slot <= last && found == 0; ++slot)
      if (row[slot] == card) found = slot;
    if (found == 0) return false;
    slots.Add(found);
  }
  return true;
}

std::variant<TableSession::Decision, Refusal> TableSession::CheckCards(Seat seat, const ClientMessage& action) const {
  Decision decision;
  if (!FindSlots(seat, action.cards, decision.chosen)) return Refusal::Illegal;
  const int count = decision.chosen.Count;
  // An exchange needs exactly the number asked for: when 2 are wanted, 1 or 3 cards are illegal.
  if (waiting_.kind == "exchange") return count == waiting_.count ? std::variant<Decision, Refusal>(decision) : Refusal::Illegal;
  if (waiting_.kind == "discard")
    return count >= 1 && count <= waiting_.count ? std::variant<Decision, Refusal>(decision) : Refusal::Illegal;
  PlayOrder proposed;
  for (int e = 1; e <= count; ++e) proposed.Slots[++proposed.Count] = decision.chosen.Slots[e];
  const Game& game = engine_->game;
  // JudgePlay wants a table to talk to; this one shows nothing, and the player hears of a bad play
  // through the refusal.
  QuietTable quiet;
  const SelectionVerdict verdict =
      JudgePlay(game.hands()[seat], proposed, game.field(), quiet, game.knowledgeOf(seat).rules);
  // No cards is not a way to pass here; that has its own message.
  if (count == 0 || !verdict.Legal) return Refusal::Illegal;
  // The game gets the order the verdict returned, not the one built from the client's list.
  decision.play = verdict.Order;
  return decision;
}

// A table that is not hosted starts at once. If the host's connection stays lost past the grace
// time, or the table is aborted, the fallback says no and it ends without a game.
bool TableSession::WaitForStart() {
  if (!config_.hosted) return true;
  const Decision start = Await(0, "start", 0, [] { return Decision{{}, {}, false}; });
  return start.yes;
}

// Plays hands until the table is over; false when it could not go on.
bool TableSession::PlayTable() {
  Game& game = engine_->game;
  game.PressButton(CmdStart);
  int hands = 0;
  for (;;) {
    const Autopilot::Step step = engine_->autopilot.Advance(game);
    // False leaves Run's reason at "ended".
    if (step == Autopilot::Step::Stuck) return false;
    if (step != Autopilot::Step::HandOver) continue;
    ++hands;
    Log("hand " + std::to_string(hands) + " over");
    Publish();  // every seat sees the result before anything of the next hand
    // 0 means no limit. With 3, the test is 3 < 3 after the third hand, and the table stops.
    bool goOn = config_.settings.hands == 0 || hands < config_.settings.hands;
    {
      std::lock_guard lock(mutex_);
      // Looked at between hands only, so a hand that has begun is always brought to its end or
      // gets stuck.
      goOn = goOn && !closing_ && !aborting_;
    }
    if (goOn && config_.hosted) {
      bool hostThere = false;
      {
        std::lock_guard lock(mutex_);
        hostThere = seats_[0].info.human;
      }
      // A host who does not answer in time lets the table go on; one whose connection is gone ends it.
      goOn = Await(0, "continue", 0, [this] {
               std::lock_guard lock(mutex_);
               return Decision{{}, {}, seats_[0].info.connected && !aborting_};
             }).yes;
      goOn = goOn && hostThere;
    }
    if (!goOn) return true;
    game.PressButton(CmdNext);
  }
}

void TableSession::Run() {
  // Stands for a table that never started, got stuck or failed; only a table played to its end
  // changes it.
  std::string reason = "ended";
  try {
    engine_->game.Load();
    if (WaitForStart()) {
      {
        std::lock_guard lock(mutex_);
        // From here on Join refuses newcomers.
        started_ = true;
      }
      Log("game started");
      if (PlayTable()) reason = "game_over";
    }
  } catch (const std::exception& failure) {  // one table's failure ends that table alone
    Log(std::string("table failed: ") + failure.what());
  }
  {
    std::lock_guard lock(mutex_);
    if (closing_) reason = "ended";  // the server closes
  }
  // The host's leaving outweighs the other reasons.
  Finish(hostLeft_ ? "host_left" : reason);
}

void TableSession::Finish(const std::string& reason) {
  // With no seat asked, leftover answers can no longer match a question.
  waiting_ = {};
  // What came in after the last question is answered still (refused: nothing is asked any more).
  std::deque<Inbound> rest;
  {
    std::lock_guard lock(mutex_);
    // Set under the same lock that empties the inbox. Join and Return look at over_ under it as
    // well, so whoever was still given a seat has his item in rest and gets his welcome.
    over_ = true;
    rest.swap(inbox_);
  }
  for (const Inbound& inbound : rest) Handle(inbound);
  // The last update shows the table as over and goes out before the closing message.
  Publish();
  JsonWriter out;
  out.BeginObject().Text("type", "closed").Text("reason", reason).BeginArray("points");
  for (Seat s = 0; s < seats(); ++s) out.Item(engine_->game.players()[s].Points);
  out.EndArray().EndObject();
  const std::string closed = out.Take();
  for (Seat s = 0; s < seats(); ++s) outbox_.Send(s, closed);
  Log("table over: " + reason);
  // Comes last, after everything the table still had to send.
  outbox_.Ended();
}

}  // namespace ratoba::session
