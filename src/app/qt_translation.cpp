/*
 * Loads Qt's own translated texts for the first system language that has them, falling back to
 * Japanese.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ratoba {

bool LoadQtTranslation(QTranslator& translator, const QLocale& system, const QString& folder) {
  for (const QString& name : system.uiLanguages()) {
    const QLocale language(name);
    // Skipped, not accepted: "en, de" loads German, and "en" alone ends in Japanese.
    if (language.language() == QLocale::English || language.language() == QLocale::C) continue;
    if (translator.load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) return true;
  }
  return translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), folder);
}

void InstallQtTranslation() {
  // Static because installTranslator does not take ownership.
  static QTranslator translator;
  if (LoadQtTranslation(translator, QLocale::system(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}

}  // namespace ratoba
