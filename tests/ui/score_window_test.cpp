/*
 * Drives the score dialog through its real widgets: each test builds it over a table in memory and
 * a settings path in a temporary folder, then finds labels, buttons and the name box by object
 * name. A result handed to the window is ranked into the table on opening; OK names it and writes
 * the file, Clear empties the table, and the close box writes nothing. Tests that run the dialog
 * modally register a callback first, because control comes back only after the dialog closes, and
 * the callback has to close it. Several then compare the table in memory with what LoadScores
 * reads back.
 */
#include "ui/score_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/texts.h"
#include "dialog_harness.h"
#include "store/temp_folder.h"
#include "ui/fonts.h"

namespace ratoba {
namespace {

using testing::Child;
using testing::DialogTest;
using testing::WhenModalOpens;

// Entries of 500, 400, … 50 points named A … J.
ScoreTable SampleTable() {
  ScoreTable table;
  // The points fall strictly from row to row, so a test can tell a tie from a better result: 250
  // ties with index 3, and 50 ties with the last entry.
  const int points[ScoreEntryCount] = {500, 400, 300, 250, 200, 150, 120, 100, 80, 50};
  for (int i = 0; i < ScoreEntryCount; ++i) {
    ScoreEntry& entry = table[static_cast<std::size_t>(i)];
    entry.FinalPoints = points[i];
    entry.HandsPlayed = i + 1;
    entry.PlayerName = std::string(1, static_cast<char>('A' + i));
  }
  return table;
}

// Returns a string by value, so a caller that passes its c_str() on must use it within the same
// full expression.
std::string Numbered(const char* stem, int i) { return stem + std::to_string(i); }

// A missing label gives an empty string, so a wrong name shows up as a failed comparison instead
// of a null dereference.
QString Text(const QWidget& window, const char* name) {
  const QLabel* label = Child<QLabel>(window, name);
  return label ? label->text() : QString();
}

// The table and the folder are made anew for each test. The windows change table_ in place, which
// is why tests look at it again after OK, Clear or a close.
class ScoreWindowTest : public DialogTest {
 protected:
  // Declared before ini_, whose initializer calls folder_.File(); members are initialized in the
  // order of declaration.
  ratoba::testing::TempFolder folder_;
  std::string ini_ = folder_.File("RATOBA.INI");
  ScoreTable table_ = SampleTable();
};

TEST_F(ScoreWindowTest, LaysOutTheControlsAsDesigned) {
  ScoreWindow window(table_, ScoreBoard::Standard, ini_, {}, QIcon(), QFont());
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ラトバのスコア"));
  EXPECT_EQ(window.size(), QSize(452, 350));
  EXPECT_NE(window.minimumSize(), window.maximumSize());  // the border is sizable
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  struct Expected {
    const char* name;
    QRect geometry;
    Qt::Alignment horizontal;
    const char* text;
  };
  // Only the first and last rows are listed. Rows are 24 pixels apart, so row 9 stands at 48 + 9 *
  // 24 = 264.
  const Expected cases[] = {
      {"HeadPlace", {32, 16, 41, 17}, Qt::AlignHCenter, "順位"},
      {"HeadPoints", {88, 16, 49, 17}, Qt::AlignHCenter, "得点"},
      {"HeadHands", {144, 16, 65, 17}, Qt::AlignHCenter, "ゲーム"},
      {"HeadName", {208, 16, 193, 17}, Qt::AlignHCenter, "名前"},
      {"StrOrder0", {40, 48, 25, 17}, Qt::AlignHCenter, "1"},
      {"StrScore0", {88, 48, 41, 17}, Qt::AlignRight, "500"},
      {"StrClear0", {160, 48, 33, 17}, Qt::AlignHCenter, "1"},
      {"StrGamer0", {216, 48, 201, 17}, Qt::AlignLeft, "A"},
      {"StrOrder9", {40, 264, 25, 17}, Qt::AlignHCenter, "10"},
      {"StrScore9", {88, 264, 41, 17}, Qt::AlignRight, "50"},
      {"StrClear9", {160, 264, 33, 17}, Qt::AlignHCenter, "10"},
      {"StrGamer9", {216, 264, 201, 17}, Qt::AlignLeft, "J"},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    const QLabel* label = Child<QLabel>(window, c.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), c.geometry);
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
  }
  const QPushButton* ok = Child<QPushButton>(window, "CmdOK");
  const QPushButton* clear = Child<QPushButton>(window, "CmdClear");
  ASSERT_TRUE(ok && clear);
  EXPECT_EQ(ok->geometry(), QRect(112, 304, 97, 33));
  EXPECT_EQ(ok->text(), QStringLiteral("OK"));
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(clear->geometry(), QRect(240, 304, 97, 33));
  EXPECT_EQ(clear->text(), QString::fromUtf8("クリア"));
  for (const auto& [name, left] : {std::pair{"Image1", 32}, std::pair{"Image2", 384}}) {
    const QLabel* image = Child<QLabel>(window, name);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(left, 304, 32, 32));
  }
}

TEST_F(ScoreWindowTest, PlacesTheCandidateWithTheNameBoxOverItsRowAndTheFocusInIt) {
  // Seven digits are put in the top row to see that a wide score leaves the narrower ones alone:
  // StrScore1 must keep its designed place and width.
  table_[0].FinalPoints = 1234567;
  // In the table's own font, as the program opens the window, seven digits show whole.
  ScoreWindow window(table_, ScoreBoard::Standard, ini_, {250, 7, 0}, QIcon(), TableFont(10, false));
  // 250 equals the fourth entry, so the candidate stands below it, in the fifth row.
  EXPECT_EQ(window.NewEntryIndex(), 4);
  const QLabel* top = Child<QLabel>(window, "StrScore0");
  EXPECT_EQ(top->text(), QStringLiteral("1,234,567"));
  EXPECT_LE(QFontMetrics(top->font()).horizontalAdvance(top->text()), top->width());  // shown whole
  // QRect::right() is left + width - 1, so the designed column ends at 88 + 41 - 1 = 128. A wider
  // label has to grow to the left.
  EXPECT_EQ(top->geometry().right(), 128);  // still right-aligned in its column
  EXPECT_EQ(Child<QLabel>(window, "StrScore1")->geometry(), QRect(88, 72, 41, 17));
  EXPECT_EQ(Text(window, "StrScore4"), QStringLiteral("250"));
  EXPECT_EQ(Text(window, "StrClear4"), QStringLiteral("7"));
  EXPECT_EQ(Text(window, "StrGamer5"), QStringLiteral("E"));  // the old fifth moved down
  EXPECT_EQ(Text(window, "StrGamer9"), QStringLiteral("I"));  // and the old tenth is gone
  QLineEdit* box = Child<QLineEdit>(window, "InpGamer");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isHidden());
  EXPECT_TRUE(Child<QLabel>(window, "StrGamer4")->isHidden());
  EXPECT_FALSE(Child<QLabel>(window, "StrGamer3")->isHidden());
  // The fifth row begins at 48 + 4 * 24 = 144, and the box shares the left edge and width of the
  // name label it stands in for.
  EXPECT_EQ(box->geometry(), QRect(216, 144, 201, 19));
  EXPECT_FALSE(box->hasFrame());
  EXPECT_TRUE(box->font().bold());
  EXPECT_TRUE(box->text().isEmpty());
  // Tab leads from the name box straight to OK.
  EXPECT_EQ(box->nextInFocusChain(), Child<QPushButton>(window, "CmdOK"));
  // The focus and the position on the screen are checked while the dialog is open. The close() at
  // the end lets exec() return.
  WhenModalOpens([box](QWidget& open) {
    EXPECT_EQ(open.focusWidget(), box);
    EXPECT_TRUE(testing::IsCentredOnScreen(open));
    open.close();
  });
  window.exec();
}

// Up to the widest score a table can hold, a score stays inside its own column (the rules from 80 to
// 144), well clear of the place column beside it, in a font that still reads well. Eight digits show
// whole; a score wider even than that ends in an ellipsis, and its tooltip and accessible name give it.
TEST_F(ScoreWindowTest, WideScoresStayInsideThePointsColumnInAReadableFont) {
  const std::int32_t wide[] = {1234567, 12345678, INT32_MAX, INT32_MIN};
  const char* whole[] = {"1,234,567", "12,345,678", "2,147,483,647", "-2,147,483,648"};
  // The values go into rows 0 to 3 without regard to descending order, and each is expected in the
  // row where it was stored.
  for (int i = 0; i < 4; ++i) table_[static_cast<std::size_t>(i)].FinalPoints = wide[i];
  ScoreWindow window(table_, ScoreBoard::Standard, ini_, {0, 0, 0}, QIcon(), TableFont(10, false));
  for (int i = 0; i < 4; ++i) {
    const QLabel* score = Child<QLabel>(window, Numbered("StrScore", i).c_str());
    const QLabel* place = Child<QLabel>(window, Numbered("StrOrder", i).c_str());
    SCOPED_TRACE(whole[i]);
    // Measures the text as shown, after any shortening, in the label's own font.
    EXPECT_LE(QFontMetrics(score->font()).horizontalAdvance(score->text()), score->width());
    EXPECT_GE(score->geometry().left(), 80);
    EXPECT_EQ(score->geometry().right(), 128);
    // The place label ends at 40 + 25 - 1 = 64, so the score must begin to the right of 74.
    EXPECT_GT(score->geometry().left(), place->geometry().right() + 10);
    // pixelSize() is -1 for a font sized in points, so this also requires a size set in pixels.
    EXPECT_GE(score->font().pixelSize(), 12) << "too small to read";
    // AnyStretch is 0 and means that no stretch was set, so it needs its own test beside the lower
    // limit of 80.
    EXPECT_TRUE(score->font().stretch() == QFont::AnyStretch || score->font().stretch() >= 80);
    if (i < 2) {
      EXPECT_EQ(score->text(), QString::fromLatin1(whole[i]));
      EXPECT_TRUE(score->toolTip().isEmpty());
    } else {
      // The ellipsis is the single character U+2026, not three dots.
      EXPECT_TRUE(score->text().endsWith(QChar(0x2026))) << score->text().toStdString();
      EXPECT_EQ(score->toolTip(), QString::fromLatin1(whole[i]));
      EXPECT_EQ(score->accessibleName(), QString::fromLatin1(whole[i]));
    }
  }
}

TEST_F(ScoreWindowTest, IsNeverMadeSmallerThanWhatItHolds) {
  ScoreWindow window(table_, ScoreBoard::Standard, ini_, {0, 0, 0}, QIcon(), QFont());
  // The request is below the designed size in both directions, and the window must hold at 452 by
  // 350.
  window.resize(300, 200);
  EXPECT_EQ(window.size(), QSize(452, 350));
  for (const char* name : {"CmdOK", "CmdClear", "Image2", "StrGamer9"})
    EXPECT_TRUE(window.rect().contains(Child<QWidget>(window, name)->geometry())) << name;
}

// The name kept is the first 200 characters after the leading blanks, however the box was filled.
TEST_F(ScoreWindowTest, TheNameBoxTakes200CharactersAfterItsLeadingBlanks) {
  // 600 beats the top entry of 500, so the name box is over row 0 and the name ends up in
  // table_[0].
  ScoreWindow window(table_, ScoreBoard::Standard, ini_, {600, 12, 0}, QIcon(), QFont());
  QLineEdit* box = Child<QLineEdit>(window, "InpGamer");
  // The box keeps two blanks, the N and 199 of the 220 x's: 202 characters in all, of which 200
  // count. A fixed maximum length could not give this, since the blanks vary.
  QTest::keyClicks(box, QStringLiteral("  N") + QString(220, u'x'));
  EXPECT_EQ(box->text().toStdString(), "  N" + std::string(199, 'x'));
  box->clear();
  box->insert(QStringLiteral("    ") + QString(300, u'y'));  // a paste
  EXPECT_EQ(box->text().toStdString(), "    " + std::string(200, 'y'));
  // A z here would end the leading blanks after two. The counted part would then be z, two blanks
  // and 200 y's, 203 characters, so the key must change nothing.
  box->setCursorPosition(2);
  QTest::keyClicks(box, QStringLiteral("z"));  // inside the leading blanks: one character too many
  EXPECT_EQ(box->text().toStdString(), "    " + std::string(200, 'y'));
  box->clear();
  QTest::keyClicks(box, QStringLiteral("  N") + QString(220, u'x'));
  // OK is clicked without exec(): naming and saving do not depend on the modal loop.
  Child<QPushButton>(window, "CmdOK")->click();
  EXPECT_EQ(table_[0].PlayerName, "N" + std::string(199, 'x'));
  EXPECT_EQ(LoadScores(ini_)[0].PlayerName, table_[0].PlayerName);
}

// A tie ranks below the entry it equals, so 50 would come eleventh in a table of ten and is not
// placed.
TEST_F(ScoreWindowTest, AResultEqualToTheTenthShowsTheTableWithoutANameBox) {
  ScoreWindow window(table_, ScoreBoard::Standard, ini_, {50, 3, 0}, QIcon(), QFont());
  EXPECT_EQ(window.NewEntryIndex(), NotPlaced);
  EXPECT_TRUE(Child<QLineEdit>(window, "InpGamer")->isHidden());
  for (int i = 0; i < ScoreEntryCount; ++i) {
    const QString name = QStringLiteral("StrGamer") + QString::number(i);
    EXPECT_FALSE(window.findChild<QLabel*>(name)->isHidden()) << i;
  }
}

TEST_F(ScoreWindowTest, OkNamesThePlacedEntryAndSavesTheTable) {
  struct Case {
    const char* typed;
    std::string stored;
  };
  // Blanks are cut from both ends of the name, and a name of blanks alone becomes the default one.
  const Case cases[] = {{"  はなこ  ", "はなこ"}, {"   ", std::string(texts::DefaultPlayerName)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The previous case left its own 600 in the table, so the sample is restored before the next
    // result is ranked.
    table_ = SampleTable();
    // Capturing c by reference is sound because Open() returns only after the callback has run,
    // within the same pass of the loop.
    WhenModalOpens([&c](QWidget& open) {
      Child<QLineEdit>(open, "InpGamer")->setText(QString::fromUtf8(c.typed));
      Child<QPushButton>(open, "CmdOK")->click();
    });
    ScoreWindow::Open(table_, ScoreBoard::Standard, ini_, {600, 12, 0}, QIcon(), QFont(), nullptr);
    EXPECT_EQ(table_[0].FinalPoints, 600);
    EXPECT_EQ(table_[0].PlayerName, c.stored);
    const ScoreTable saved = LoadScores(ini_);
    EXPECT_EQ(saved[0].FinalPoints, 600);
    EXPECT_EQ(saved[0].HandsPlayed, 12);
    EXPECT_EQ(saved[0].PlayerName, c.stored);
    // The old first entry has moved down one row in the file too.
    EXPECT_EQ(saved[1].PlayerName, "A");
  }
}

TEST_F(ScoreWindowTest, EnterInTheNameBoxPressesOkAndEscDoesNothing) {
  ScoreWindow window(table_, ScoreBoard::Standard, ini_, {600, 12, 0}, QIcon(), QFont());
  WhenModalOpens([](QWidget& open) {
    QLineEdit* box = Child<QLineEdit>(open, "InpGamer");
    box->setText(QStringLiteral("Taro"));
    // A QDialog normally rejects on Escape, so the dialog still being visible shows that the key
    // was held back. sendEvent() delivers at once, and the check right after it already sees the
    // result.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &esc);
    EXPECT_TRUE(open.isVisible());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
  });
  // Accepted tells that Enter ended the dialog by way of OK and not by a plain close.
  EXPECT_EQ(window.exec(), QDialog::Accepted);
  EXPECT_EQ(LoadScores(ini_)[0].PlayerName, "Taro");
}

TEST_F(ScoreWindowTest, OkWithoutAPlacedCandidateWritesNothing) {
  WhenModalOpens([](QWidget& open) { Child<QPushButton>(open, "CmdOK")->click(); });
  // With no result to name, OK must not even create the file.
  ScoreWindow::Open(table_, ScoreBoard::Standard, ini_, {}, QIcon(), QFont(), nullptr);
  EXPECT_FALSE(ratoba::testing::Exists(ini_));
}

TEST_F(ScoreWindowTest, ClearEmptiesAndSavesTheTableDropsTheCandidateAndStaysOpen) {
  ScoreWindow window(table_, ScoreBoard::Standard, ini_, {600, 12, 0}, QIcon(), QFont());
  // The window is captured as well, because open is a plain QWidget without NewEntryIndex().
  WhenModalOpens([&window](QWidget& open) {
    Child<QPushButton>(open, "CmdClear")->click();
    EXPECT_TRUE(open.isVisible());
    EXPECT_EQ(window.NewEntryIndex(), NotPlaced);
    EXPECT_TRUE(Child<QLineEdit>(open, "InpGamer")->isHidden());
    EXPECT_EQ(Text(open, "StrScore0"), QStringLiteral("0"));
    EXPECT_EQ(Text(open, "StrClear0"), QStringLiteral("0"));
    EXPECT_EQ(Text(open, "StrGamer0"), QString::fromUtf8("ラトバ for Windows"));
    EXPECT_FALSE(Child<QLabel>(open, "StrGamer0")->isHidden());
    // OK after Clear has nothing to name and closes.
    Child<QPushButton>(open, "CmdOK")->click();
  });
  window.exec();
  for (const ScoreEntry& entry : LoadScores(ini_)) {
    EXPECT_EQ(entry.FinalPoints, 0);
    EXPECT_EQ(entry.HandsPlayed, 0);
    EXPECT_EQ(entry.PlayerName, texts::DefaultPlayerName);
  }
}

// The result enters the table with an empty name when the window opens, and only OK copies the
// typed text into it. Closing therefore leaves 600 points with no name, and "Taro" is lost.
TEST_F(ScoreWindowTest, TheCloseBoxKeepsTheBlankEntryInMemoryAndWritesNothing) {
  WhenModalOpens([](QWidget& open) {
    Child<QLineEdit>(open, "InpGamer")->setText(QStringLiteral("Taro"));
    open.close();
  });
  ScoreWindow::Open(table_, ScoreBoard::Standard, ini_, {600, 12, 0}, QIcon(), QFont(), nullptr);
  EXPECT_EQ(table_[0].FinalPoints, 600);
  EXPECT_EQ(table_[0].PlayerName, "");
  EXPECT_FALSE(ratoba::testing::Exists(ini_));
}

}  // namespace
}  // namespace ratoba

namespace ratoba {
namespace {

TEST_F(ScoreWindowTest, TheHouseRulesTableSaysSoInItsCaptionAndKeepsToItsSection) {
  ScoreWindow standard(table_, ScoreBoard::Standard, ini_, {}, QIcon(), QFont());
  EXPECT_EQ(standard.windowTitle(), QString::fromUtf8("ラトバのスコア"));
  // The second window gets a table of its own, so its result does not touch the one shown by the
  // first.
  ScoreTable rules = SampleTable();
  ScoreWindow window(rules, ScoreBoard::LocalRules, ini_, {600, 12, 0}, QIcon(), QFont());
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ラトバのスコア（ローカルルール）"));
  WhenModalOpens([](QWidget& open) {
    Child<QLineEdit>(open, "InpGamer")->setText(QStringLiteral("Hanako"));
    Child<QPushButton>(open, "CmdOK")->click();
  });
  window.exec();
  EXPECT_EQ(LoadScores(ini_, ScoreBoard::LocalRules)[0].PlayerName, "Hanako");
  // A board that was never saved loads as zeros, so 0 here shows that the 600 did not land in the
  // standard section.
  EXPECT_EQ(LoadScores(ini_)[0].FinalPoints, 0);
  // rfind() with position 0 can match only at the start, so this asks whether the file begins with
  // that section.
  EXPECT_EQ(ratoba::testing::ReadBytes(ini_).rfind("[RulesScore]", 0), 0u);
}

TEST_F(ScoreWindowTest, AnotherNumberOfSeatsIsNamedInTheCaptionAndKeepsToItsSection) {
  // Each board is given as the house rules flag and the number of seats; the caption names the
  // seats first, then the rules.
  const std::pair<ScoreBoard, const char*> captions[] = {{{false, 3}, "ラトバのスコア（3人）"},
                                                         {{true, 6}, "ラトバのスコア（6人・ローカルルール）"}};
  for (const auto& [board, caption] : captions) {
    ScoreTable five = SampleTable();
    ScoreWindow window(five, board, ini_, {600, 12, 0}, QIcon(), QFont());
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(caption));
    WhenModalOpens([](QWidget& open) {
      Child<QLineEdit>(open, "InpGamer")->setText(QStringLiteral("Taro"));
      Child<QPushButton>(open, "CmdOK")->click();
    });
    window.exec();
    EXPECT_EQ(LoadScores(ini_, board)[0].PlayerName, "Taro");
  }
  // Both saves went to this same file. A seat count that shared a section with either four-seat
  // board would show 600 here.
  EXPECT_EQ(LoadScores(ini_)[0].FinalPoints, 0);
  EXPECT_EQ(LoadScores(ini_, ScoreBoard::LocalRules)[0].FinalPoints, 0);
}

}  // namespace
}  // namespace ratoba
