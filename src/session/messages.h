// The messages a client sends to a table, read and checked where they enter, and the refusal
// codes the server answers with. docs/protocol.md describes every message and code.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/cards.h"
#include "core/field.h"
#include "core/local_rules.h"

namespace ratoba::session {

inline constexpr int ProtocolVersion = 1;
inline constexpr std::size_t MaxMessageBytes = 16 * 1024;
inline constexpr int MaxNameLength = 10;  // characters, after control characters are removed
inline constexpr int MaxHandsPerTable = 10000;

// Every refusal and error a client can be told, in the order of docs/protocol.md.
enum class Refusal {
  BadJson,          // not one JSON object
  TooLarge,         // over MaxMessageBytes
  UnknownType,      // "type" names no message
  BadValue,         // a field missing, of the wrong type or out of range
  BadProtocol,      // the first message names another protocol version
  NotJoined,        // an action before a join
  AlreadyJoined,    // a second join on one connection
  BadCode,          // no table has this invitation code
  TooManyAttempts,  // too many wrong codes from this address: wait
  TableFull,        // no open seat is left
  BadToken,         // no seat of this table has this token
  NotYourTurn,      // the table waits for another seat, or for nothing
  StaleTurn,        // the action answers another turn than the one in play
  Duplicate,        // the action was already applied
  Illegal,          // the cards are no legal play, exchange or discard here
  NotHost,          // only the host may do this
  AlreadyStarted,   // the game has begun
  TooManyTables,    // the server holds as many tables as it may
  Closing,          // the server is shutting down
};

std::string_view RefusalCode(Refusal refusal);    // "bad_json" …
std::string_view RefusalReason(Refusal refusal);  // one English sentence for developers

enum class MessageType { Join, Create, Start, Play, Pass, Exchange, Discard, Continue, Stop, Leave };

// The table's settings a host chooses when creating it.
struct TableSettings {
  int seats = DefaultSeats;
  bool joker = false;
  bool decay = false;
  LocalRules rules;
  int strength = 0;   // the computer seats' level 0..2
  int turnLimit = 0;  // seconds: 0 (none), 30, 60 or 120
  int hands = 0;      // hands before the table ends by itself; 0: until the host stops
};

struct ClientMessage {
  MessageType type = MessageType::Leave;
  int protocol = 0;             // join, create
  std::string code;             // join: the invitation code
  std::string name;             // join, create: cleaned (see CleanName)
  std::string token;            // join: a seat token to return to
  long long turn = -1;          // actions: the turn they answer
  std::vector<CardCode> cards;  // play, exchange, discard
  TableSettings settings;       // create
};

struct ReadFailure {
  Refusal refusal;
};

// Reads one text message from a client. Everything is checked here: the size, the JSON, the type,
// each field's type and range; names are cleaned. Cards are codes 1..53 without repeats.
std::variant<ClientMessage, ReadFailure> ReadClientMessage(std::string_view text);

// The name with control characters and broken UTF-8 removed, cut to MaxNameLength characters.
std::string CleanName(std::string_view name);

}  // namespace ratoba::session
