// A player that needs no thought, for tests and the load bench: it answers its seat's questions
// with the first cards of its row to give, no discard, 続ける, and on an empty table its first card
// alone (otherwise a pass); a host starts once the table holds the players it waits for.
#pragma once

#include <optional>
#include <string>

#include "session/json.h"
#include "session/messages.h"

namespace ratoba::session {

// The answer to an update, when the table waits for the seat; none otherwise. A host starts when
// `players` seats are held by players.
std::optional<ClientMessage> BotAnswer(const JsonValue& update, Seat seat, int players = 1);

// One client message as its JSON text.
std::string ClientMessageText(const ClientMessage& message);

}  // namespace ratoba::session
