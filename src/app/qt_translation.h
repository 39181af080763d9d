// Qt's own texts (the standard buttons of its dialogs, the help window's context menu) in the
// system's language when Qt has a translation for it, and in Japanese, the game's language,
// otherwise. English, the language Qt is written in, counts as having none.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace ratoba {

// Loads into translator the qtbase translation from folder for the first of the system's languages
// that has one, else the Japanese one; false when neither is there.
bool LoadQtTranslation(QTranslator& translator, const QLocale& system, const QString& folder);

// Loads the translation for the system's locale from Qt's own folder and installs it in the
// application; a translator that stays for the program's life.
void InstallQtTranslation();

}  // namespace ratoba
