// What the program sets up in Qt once its application exists: Qt's own texts in the right language,
// and the application's name as a screen reader hears it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>

#include "app/program_accessible.h"
#include "app/qt_translation.h"

namespace ratoba {
namespace {

const QString QtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);

TEST(QtTranslation, TheSystemsLanguageWhenQtHasItAndJapaneseOtherwise) {
  struct Case {
    const char* system;
    const char* language;
  };
  const Case cases[] = {
      {"ja_JP", "ja"},    {"fr_FR", "fr"}, {"de_AT", "de"},
      {"pt_BR", "pt_BR"}, {"en_US", "ja"},  // English is Qt's own language, with no translation of its texts
      {"en_GB", "ja"},    {"C", "ja"},     {"sw_KE", "ja"},  // Qt has no Swahili
  };
  for (const Case& c : cases) {
    QTranslator translator;
    ASSERT_TRUE(LoadQtTranslation(translator, QLocale(QString::fromLatin1(c.system)), QtFolder)) << c.system;
    EXPECT_TRUE(translator.language().startsWith(QString::fromLatin1(c.language)))
        << c.system << " gave " << translator.language().toStdString();
  }
}

TEST(QtTranslation, GivesTheHelpWindowsMenuAndTheStandardButtonsInJapanese) {
  QTranslator translator;
  ASSERT_TRUE(LoadQtTranslation(translator, QLocale(QLocale::English), QtFolder));
  EXPECT_EQ(translator.translate("QWidgetTextControl", "Select All"), QString::fromUtf8("すべてを選択"));
  EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel"), QString::fromUtf8("キャンセル"));
}

TEST(QtTranslation, NothingLoadsWithoutQtsTranslations) {
  QTranslator translator;
  EXPECT_FALSE(LoadQtTranslation(translator, QLocale(QLocale::Japanese), QStringLiteral("/nonexistent")));
}

TEST(ProgramAccessible, AScreenReaderHearsTheCommandsName) {
  int argc = 1;
  char name[] = "test_app";
  char* argv[] = {name, nullptr};
  QApplication::setApplicationName(QStringLiteral("io.github.ratoba.ratoba"));
  QApplication app(argc, argv);
  InstallProgramAccessible();
  QAccessibleInterface* program = QAccessible::queryAccessibleInterface(&app);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->text(QAccessible::Name), QStringLiteral("ratoba"));
  EXPECT_EQ(program->role(), QAccessible::Application);
}

}  // namespace
}  // namespace ratoba
