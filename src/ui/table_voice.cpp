/*
 * Connects the narrator and the table window to the canvas's accessible object. A phrase from the
 * narrator is only queued there; it comes out at the next Follow, which runs after a window sync
 * or straight after a request for the situation.
 */
#include "ui/table_voice.h"

#include <QShortcut>
#include <utility>

#include "game/spoken.h"
#include "ui/table_accessible.h"

namespace ratoba {

TableVoice::TableVoice(Narrator& narrator, TableWindow& window, std::function<bool()> active)
    : narrator_(narrator), window_(window), active_(std::move(active)) {
  narrator.listening = [this] { return active_(); };
  narrator.speak = [this](const std::string& phrase) { Speak(phrase); };
  window.onSynced = [this] {
    if (!active_()) return;
    if (TableAccessible* table = Table()) table->Follow();
  };
  if (TableAccessible* table = Table())
    table->onAnnounced = [this](const QString& phrase) {
      if (onAnnounced) onAnnounced(phrase);
    };
  auto* situation = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  QObject::connect(situation, &QShortcut::activated, &window, [this] { SpeakSituation(); });
}

// The narrator and the window must still exist here, since their callbacks are cleared through the
// references.
TableVoice::~TableVoice() {
  narrator_.listening = nullptr;
  narrator_.speak = nullptr;
  window_.onSynced = nullptr;
  if (TableAccessible* table = Table()) table->onAnnounced = nullptr;
}

// Looked up afresh on each call. The cast gives null when the canvas has no interface or one of
// another class, so callers test the result.
TableAccessible* TableVoice::Table() const {
  return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(window_.Canvas()));
}

void TableVoice::Speak(const std::string& phrase) {
  if (TableAccessible* table = Table()) table->Announce(QString::fromStdString(phrase));
}

void TableVoice::SpeakSituation() {
  TableAccessible* table = active_() ? Table() : nullptr;
  if (!table) return;
  table->Announce(QString::fromStdString(SituationPhrase(ViewOf(window_.Canvas()->ShownGame()))));
  table->Follow();  // said at once: no repaint follows a key that changes nothing
}

}  // namespace ratoba
