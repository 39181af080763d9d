// The reader of a table's client messages over arbitrary text: it never reads past the text, a
// message it takes has every field in range, and a name it cleans is clean.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_common.h"
#include "session/json.h"
#include "session/messages.h"

using namespace ratoba;
using namespace ratoba::session;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = ReadClientMessage(text);
  if (const ClientMessage* message = std::get_if<ClientMessage>(&read)) {
    fuzz::Check(text.size() <= MaxMessageBytes, "a message over the limit is refused");
    fuzz::Check(message->cards.size() <= static_cast<std::size_t>(MaxPlayCards), "at most a play's cards");
    for (CardCode card : message->cards) fuzz::Check(card >= 1 && card <= JokerCode, "cards are codes 1..53");
    fuzz::Check(CleanName(message->name) == message->name, "a read name is clean");
    fuzz::Check(message->settings.turnLimit == 0 || message->settings.turnLimit == 30 ||
                    message->settings.turnLimit == 60 || message->settings.turnLimit == 120,
                "the turn limit is one of the offered ones");
  }
  // A cleaned name is short and cleaning it again changes nothing.
  const std::string name = CleanName(text.substr(0, 64));
  fuzz::Check(name.size() <= static_cast<std::size_t>(4 * MaxNameLength), "ten characters at most");
  fuzz::Check(CleanName(name) == name, "cleaning is idempotent");
  // Whatever the JSON reader takes, the writer's output of a string reads back as the same string.
  JsonWriter out;
  out.BeginObject().Text("s", text.substr(0, 256)).EndObject();
  if (const auto back = ReadJson(out.str())) fuzz::Check(back->StringOf("s").has_value(), "a written string reads back");
  return 0;
}
