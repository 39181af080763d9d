#include "ui/table_voice.h"

#include <QAccessible>
#include <QShortcut>

#include "game/spoken.h"
#include "ui/table_accessible.h"

namespace ratoba {

TableVoice::TableVoice(Narrator& narrator, TableWindow& window) : window_(window) {
  narrator.listening = [] { return QAccessible::isActive(); };
  narrator.speak = [this](const std::string& phrase) { Speak(phrase); };
  window.onSynced = [this] {
    if (!QAccessible::isActive()) return;
    if (TableAccessible* table = Table()) table->Follow();
  };
  auto* situation = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  QObject::connect(situation, &QShortcut::activated, &window, [this] { SpeakSituation(); });
}

TableAccessible* TableVoice::Table() const {
  return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(window_.Canvas()));
}

void TableVoice::Speak(const std::string& phrase) {
  if (TableAccessible* table = Table()) table->Announce(QString::fromStdString(phrase));
}

void TableVoice::SpeakSituation() {
  TableAccessible* table = QAccessible::isActive() ? Table() : nullptr;
  if (!table) return;
  table->Announce(QString::fromStdString(SituationPhrase(ViewOf(window_.Canvas()->ShownGame()))));
  table->Follow();  // said at once: no repaint follows a key that changes nothing
}

}  // namespace ratoba
