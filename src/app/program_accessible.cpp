/*
 * Gives the application object its own accessible name through a factory; other kinds of text
 * still come from Qt's class.
 */
#include "app/program_accessible.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QCoreApplication>

#include "core/texts.h"

namespace ratoba {
namespace {

class ProgramAccessible : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? QString::fromUtf8(texts::ProgramName.data(),
                                                         static_cast<qsizetype>(texts::ProgramName.size()))
                                     : QAccessibleApplication::text(kind);
  }
};

// Null for any other object lets Qt go on to other factories. Qt takes ownership of the interface
// returned.
QAccessibleInterface* ProgramFactory(const QString&, QObject* object) {
  return object != nullptr && object == QCoreApplication::instance() ? new ProgramAccessible : nullptr;
}

}  // namespace

void InstallProgramAccessible() { QAccessible::installFactory(ProgramFactory); }

}  // namespace ratoba
