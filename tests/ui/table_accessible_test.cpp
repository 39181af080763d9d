// The table as a screen reader sees it, without the bus: the accessible tree of the canvas, the
// events the voice raises while a hand is played, silence while no assistive technology is
// active, and the names of the dialogs' controls.
#include "ui/table_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "core/texts.h"
#include "qt_app_fixture.h"
#include "store/score_table.h"
#include "ui/proof_window.h"
#include "ui/score_window.h"
#include "voiced_table.h"

namespace ratoba {
namespace {

QAccessibleInterface* ChildWithRole(QAccessibleInterface* parent, QAccessible::Role role) {
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->child(i)->role() == role) return parent->child(i);
  return nullptr;
}

QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name) {
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->child(i)->text(QAccessible::Name) == name) return parent->child(i);
  return nullptr;
}

class TableAccessibleTest : public QtAppTest {
 protected:
  QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(window.Canvas()); }
  QAccessibleInterface* Row() const { return ChildWithRole(Table(), QAccessible::List); }
  void Key(int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(window.Canvas(), &press);
  }
  QAccessibleInterface* StatusBar() const { return ChildWithRole(Table(), QAccessible::StatusBar); }
  // The latest announcement: a notification in the status bar.
  QString Said() const {
    QAccessibleInterface* latest = StatusBar()->child(0);
    return latest ? latest->text(QAccessible::Name) : QString();
  }

  bool active = true;
  testing::VoicedTable voiced{[this] { return active; }};
  Game& game = voiced.game;
  TableWindow& window = voiced.window;
  TableVoice& voice = voiced.voice;
};

// At six seats the table shows five computer seats, each named by its place where its labels are; at
// four the two more stay hidden.
TEST_F(TableAccessibleTest, EverySeatOfTheTableIsAnObjectNamedByItsPlace) {
  const auto seatNames = [this] {
    std::vector<QString> names;
    for (int k = 0; k < 5; ++k) {
      QAccessibleInterface* seat = Table()->child(static_cast<int>(TablePartKind::Seat1) + k);
      names.push_back(seat->state().invisible ? QString() : seat->text(QAccessible::Name).section(':', 0, 0));
    }
    return names;
  };
  game.PressButton(CmdStart);
  window.Sync();
  EXPECT_EQ(seatNames(), (std::vector<QString>{QString::fromUtf8("左"), QString::fromUtf8("上"),
                                                QString::fromUtf8("右"), QString(), QString()}));
  game.MenuStop();
  game.SetSeats(6);
  game.PressButton(CmdStart);
  window.Sync();
  EXPECT_EQ(seatNames(), (std::vector<QString>{QString::fromUtf8("左"), QString::fromUtf8("左上"),
                                                QString::fromUtf8("上"), QString::fromUtf8("右上"),
                                                QString::fromUtf8("右")}));
  QAccessibleInterface* upperRight = Table()->child(static_cast<int>(TablePartKind::Seat4));
  const QPoint origin = window.Canvas()->mapToGlobal(QPoint(0, 0));
  const Rect label = SeatLabelsAt(6, 4).title;
  EXPECT_TRUE(upperRight->rect().contains(origin + QPoint(label.left + 5, label.top + 5)));
}

TEST_F(TableAccessibleTest, TheTitleScreenIsATreeOfNamedObjectsWhereTheirPicturesAre) {
  QAccessibleInterface* table = Table();
  ASSERT_NE(dynamic_cast<TableAccessible*>(table), nullptr);
  EXPECT_EQ(table->role(), QAccessible::Pane);
  EXPECT_EQ(table->text(QAccessible::Name), QString::fromUtf8("テーブル"));
  EXPECT_EQ(table->childCount(), TablePartCount + ButtonCount);
  for (int i = 0; i < table->childCount(); ++i) EXPECT_EQ(table->indexOfChild(table->child(i)), i);

  QAccessibleInterface* row = Row();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text(QAccessible::Name), QString::fromUtf8("手札 13枚"));
  ASSERT_EQ(row->childCount(), 13);
  const QPoint origin = window.Canvas()->mapToGlobal(QPoint(0, 0));
  for (int i = 0; i < 13; ++i) {
    QAccessibleInterface* card = row->child(i);
    EXPECT_EQ(card->role(), QAccessible::ListItem);
    EXPECT_EQ(card->parent(), row);
    EXPECT_EQ(card->text(QAccessible::Name).toStdString(), CardName(game.model().sprites[i + 1].picture));
    EXPECT_EQ(card->rect(), QRect(origin + QPoint(CardX(0, i + 1), CardY(0, 1)), QSize(71, 96)));
    EXPECT_FALSE(card->state().checked);
  }
  // The last card lies on top where cards overlap.
  EXPECT_EQ(row->childAt(origin.x() + CardX(0, 2) + 5, origin.y() + 340), row->child(1));

  QAccessibleInterface* title = ChildWithRole(table, QAccessible::Graphic);
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->state().invisible);
  EXPECT_EQ(title->text(QAccessible::Name), QString::fromUtf8("ラトバ"));
  // No seat, no play and no result before the first hand; the buttons are the real ones.
  EXPECT_EQ(ChildNamed(table, QString::fromUtf8("場: なし")), nullptr);
  // The Start button is named as it becomes the choice.
  EXPECT_EQ(Said(), QString::fromUtf8("Enterでスタート"));
  QPushButton* start = window.ButtonOf(CmdStart);
  QAccessibleInterface* startButton = QAccessible::queryAccessibleInterface(start);
  EXPECT_GE(table->indexOfChild(startButton), TablePartCount);
  const QPoint middle = start->mapToGlobal(start->rect().center());
  EXPECT_EQ(table->childAt(middle.x(), middle.y()), startButton);
}

TEST_F(TableAccessibleTest, TheSeatsTheFieldAndTheRowFollowTheHand) {
  window.ButtonOf(CmdStart)->click();
  Key(Qt::Key_Return);  // the forced exchange
  QAccessibleInterface* table = Table();
  EXPECT_NE(ChildNamed(table, QString::fromUtf8("左: 大富豪、13枚")), nullptr);
  EXPECT_EQ(ChildNamed(table, QString::fromUtf8("左: 大富豪、13枚"))->text(QAccessible::Description),
            QString::fromUtf8("スコア 0"));
  EXPECT_NE(ChildNamed(table, QString::fromUtf8("あなた: ラトバ、スコア 0、13枚")), nullptr);
  EXPECT_EQ(ChildNamed(table, QString::fromUtf8("場: なし"))->role(), QAccessible::StaticText);

  Key(Qt::Key_Right);
  QAccessibleInterface* first = Row()->child(0);
  EXPECT_EQ(table->focusChild(), first);
  Key(Qt::Key_Up);
  EXPECT_TRUE(first->state().checked);
  EXPECT_TRUE(first->state().selected);
  const QString card = first->text(QAccessible::Name);
  Key(Qt::Key_Return);  // the raised weakest card is played
  EXPECT_EQ(Said(), QString::fromUtf8("あなた: ") + card);
  EXPECT_NE(ChildNamed(table, QString::fromUtf8("場: ") + card), nullptr);
  EXPECT_EQ(Row()->text(QAccessible::Name), QString::fromUtf8("手札 12枚"));
  EXPECT_EQ(Row()->childCount(), 12);

  voice.SpeakSituation();
  EXPECT_TRUE(Said().startsWith(QString::fromUtf8("場: "))) << Said().toStdString();
  EXPECT_TRUE(Said().contains(QString::fromUtf8("。手札: "))) << Said().toStdString();
}

// What the table raises, as a screen reader would get it over the bus.
struct Raised {
  QAccessible::Event type;
  QAccessibleInterface* object;
  QString name;
};

class TableEventsTest : public TableAccessibleTest {
 protected:
  void SetUp() override {
    dynamic_cast<TableAccessible*>(Table())->eventSink = [this](QAccessibleEvent* event) {
      QAccessibleInterface* object = event->accessibleInterface();
      raised.push_back({event->type(), object, object ? object->text(QAccessible::Name) : QString()});
    };
  }
  // The notifications shown since the last call, in order; each must be a new object that raised
  // nothing else.
  std::vector<QAccessibleInterface*> Shown() {
    std::vector<QAccessibleInterface*> shown;
    for (const Raised& r : raised)
      if (r.object && r.object->role() == QAccessible::Notification) {
        EXPECT_EQ(r.type, QAccessible::ObjectShow) << r.name.toStdString();
        EXPECT_EQ(std::count(seen_.begin(), seen_.end(), r.object), 0) << r.name.toStdString();
        shown.push_back(r.object);
        seen_.push_back(r.object);
      }
    raised.clear();
    return shown;
  }
  static QString NameOf(QAccessibleInterface* object) { return object->text(QAccessible::Name); }
  std::vector<Raised> raised;
  int FocusEvents() const {
    return static_cast<int>(std::count_if(raised.begin(), raised.end(),
                                          [](const Raised& r) { return r.type == QAccessible::Focus; }));
  }

 private:
  std::vector<QAccessibleInterface*> seen_;
};

TEST_F(TableEventsTest, EachPhraseIsANewNotificationWhoseTextNeverChanges) {
  window.ButtonOf(CmdStart)->click();
  const std::vector<QAccessibleInterface*> deal = Shown();
  ASSERT_EQ(deal.size(), 3u);  // the deal, the titles and scores, the exchange that waits
  EXPECT_EQ(NameOf(deal[0]), QString::fromUtf8("ゲーム1: 配りました、あなたは13枚"));
  EXPECT_EQ(deal[0]->parent(), StatusBar());
  EXPECT_FALSE(deal[0]->state().invisible);

  Key(Qt::Key_Return);  // the forced exchange: what was passed, then the turn, one notification each
  const std::vector<QAccessibleInterface*> exchange = Shown();
  ASSERT_EQ(exchange.size(), 2u);
  EXPECT_TRUE(NameOf(exchange[0]).startsWith(QString::fromUtf8("交換: 左に")))
      << NameOf(exchange[0]).toStdString();
  EXPECT_EQ(NameOf(exchange[1]), QString::fromUtf8("あなたの番です"));
  // An earlier phrase still reads as it was said, for a screen reader that comes to it late.
  EXPECT_EQ(NameOf(deal[0]), QString::fromUtf8("ゲーム1: 配りました、あなたは13枚"));
  EXPECT_EQ(StatusBar()->childCount(), 1);
  EXPECT_EQ(StatusBar()->child(0), exchange[1]);

  Key(Qt::Key_Shift);  // a pass, then the computer seats' turns, each heard once in order
  for (int tick = 0; tick < 3 && game.currentSeat() != 0; ++tick) game.Tick(), window.Sync();
  const std::vector<QAccessibleInterface*> turns = Shown();
  ASSERT_GE(turns.size(), 2u);
  EXPECT_EQ(NameOf(turns[0]), QString::fromUtf8("あなた: パス"));
  EXPECT_TRUE(NameOf(turns[1]).startsWith(QString::fromUtf8("左: "))) << NameOf(turns[1]).toStdString();
}

TEST_F(TableEventsTest, TheFocusStaysOnTheRowWhenThePlayerPlaysAndFollowsTheCursor) {
  window.ButtonOf(CmdStart)->click();
  Key(Qt::Key_Return);
  raised.clear();
  Key(Qt::Key_Right);
  QAccessibleInterface* first = Row()->child(0);
  ASSERT_EQ(FocusEvents(), 1);
  EXPECT_EQ(raised.back().object, first);
  Key(Qt::Key_Up);
  raised.clear();
  Key(Qt::Key_Return);  // his play: said, with no change of focus before or after it
  EXPECT_EQ(FocusEvents(), 0);
  Key(Qt::Key_Right);  // the cursor comes back to a card that was never focused
  ASSERT_EQ(FocusEvents(), 1);
  EXPECT_NE(raised.back().object, first);
  EXPECT_EQ(raised.back().object, Row()->child(0));
  QAccessibleInterface* left = raised.back().object;
  raised.clear();
  Key(Qt::Key_Left);  // stepped off the row: the row holds the focus, and nothing is raised for it
  EXPECT_EQ(FocusEvents(), 0);
  EXPECT_TRUE(Row()->state().focused);
  EXPECT_EQ(Table()->focusChild(), Row());
  Key(Qt::Key_Right);  // back to the card it left: a new object, so a screen reader says it again
  ASSERT_EQ(FocusEvents(), 1);
  EXPECT_NE(raised.back().object, left);
  EXPECT_EQ(raised.back().object->text(QAccessible::Name), left->text(QAccessible::Name));
}

TEST_F(TableAccessibleTest, NothingIsSaidWhileNoAssistiveTechnologyIsActive) {
  const QString before = Said();
  active = false;
  window.ButtonOf(CmdStart)->click();
  Key(Qt::Key_Return);
  Key(Qt::Key_Right);
  voice.SpeakSituation();
  EXPECT_EQ(Said(), before);
  // The tree still answers whoever asks.
  EXPECT_EQ(Table()->focusChild(), Row()->child(0));
}

using DialogNamesTest = QtAppTest;

TEST_F(DialogNamesTest, ControlsWithoutTextOfTheirOwnAreNamed) {
  ScoreTable scores{};
  ScoreWindow score(scores, ScoreBoard::Standard, "/nonexistent/RATOBA.INI", {250, 7, 0}, QIcon(), QFont());
  auto* nameBox = score.findChild<QLineEdit*>(QStringLiteral("InpGamer"));
  ASSERT_NE(nameBox, nullptr);
  EXPECT_EQ(nameBox->accessibleName(), QString::fromUtf8("名前"));
  EXPECT_EQ(nameBox->accessibleDescription(), QString::fromUtf8("名前を入力してください"));
  // Each row reads as one line from its place; its other cells are not read again. The new score's
  // row has the name box in place of its name.
  score.show();
  const auto cell = [&](const char* name) {
    return QAccessible::queryAccessibleInterface(score.findChild<QLabel*>(QString::fromLatin1(name)));
  };
  EXPECT_EQ(cell("StrOrder0")->text(QAccessible::Name), QString::fromUtf8("1位 250点 7ゲーム"));
  EXPECT_EQ(cell("StrOrder1")->text(QAccessible::Name).left(3), QString::fromUtf8("2位 "));
  for (const char* other : {"StrScore0", "StrClear0", "StrGamer1"})
    EXPECT_TRUE(cell(other)->state().invisible) << other;
  EXPECT_FALSE(cell("StrOrder1")->state().invisible);
  EXPECT_EQ(score.findChild<QLabel*>(QStringLiteral("Image1"))->accessibleName(),
            QString::fromUtf8("ラトバ"));

  Plan plan{};
  plan[1].Kind = PlayGroup;
  plan[1].Count = 1;
  plan[1].Slots[1] = 2;
  HandRow hand{};
  hand[2] = JokerCode;
  ProofWindow proof(1, 1, plan, hand, [](int) { return QPixmap(71, 96); });
  EXPECT_EQ(proof.findChild<QLabel*>(QStringLiteral("AnaPic1"))->accessibleName(),
            QString::fromUtf8("ジョーカー"));
  EXPECT_EQ(proof.findChild<QLineEdit*>(QStringLiteral("TxtLevel"))->accessibleName(),
            QStringLiteral("Level"));

  // A message box is read as it opens: it is an alert whose text is one of its children.
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ratoba"), QString::fromUtf8("ヘルプエラー"),
                  QMessageBox::Ok);
  QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->role() == QAccessible::AlertMessage || alert->role() == QAccessible::Dialog);
  bool textFound = false;
  for (int i = 0; i < alert->childCount(); ++i)
    textFound |= alert->child(i)->text(QAccessible::Name) == QString::fromUtf8("ヘルプエラー");
  EXPECT_TRUE(textFound);
}

}  // namespace
}  // namespace ratoba
