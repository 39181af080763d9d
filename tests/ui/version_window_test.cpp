/*
 * These tests drive a VersionWindow through the clicks, keys and closes a user would make, with a
 * real HelpViewer reading a file in a temporary folder. The modal ones hand their steps to
 * WhenModalOpens first and only then call exec or Open, since those calls return only after the
 * steps have closed the window. What remains open is checked afterwards, mainly that no help
 * window outlives the version window.
 */
#include "ui/version_window.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "dialog_harness.h"
#include "store/temp_folder.h"
#include "ui/help_viewer.h"

namespace ratoba {
namespace {

using testing::Child;
using testing::DialogTest;
using testing::TempFolder;
using testing::WhenModalOpens;
using testing::WriteBytes;

// A stand-in for the table window that counts the keys it is given.
struct KeyCounter : QWidget {
  int keys = 0;
  // Each press counts, whatever the key, and the base handler is not called.
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

class VersionWindowTest : public DialogTest {
 protected:
  TempFolder folder_;
  // Built from folder_, so folder_ has to stay declared above it: members are initialised in the
  // order of their declaration.
  std::string path_ = folder_.File("ratoba.HLP");
  // Called only by tests that need a help file; without it path_ names a file that does not exist,
  // which the failing-help test relies on.
  void WriteHelp() {
    WriteBytes(
        path_,
        "<html><body><p><a name=\"contents\">C</a></p><p><a name=\"topic101\">V</a></p></body></html>");
  }
};

TEST_F(VersionWindowTest, LaysOutTheControlsAsDesigned) {
  HelpViewer help(path_);
  VersionWindow window(help, QIcon(), QFont());
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("バージョン情報"));
  EXPECT_EQ(window.size(), QSize(275, 375));
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  const QLabel* version = Child<QLabel>(window, "VerTxt");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), QString::fromUtf8("ラトバ for Windows V1.0"));
  EXPECT_EQ(version->geometry(), QRect(56, 16, 201, 17));
  // The mask drops the vertical bits, so only the horizontal alignment is compared.
  EXPECT_EQ(version->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_TRUE(version->font().bold());
  EXPECT_EQ(Child<QLabel>(window, "Image1")->geometry(), QRect(16, 8, 32, 32));
  bool ruleFound = false;
  for (const QFrame* frame : window.findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
    // QLabel derives from QFrame, so the search returns the labels too; comparing the meta-object
    // keeps only plain frames, and one match is enough.
    ruleFound |=
        frame->metaObject() == &QFrame::staticMetaObject && frame->geometry() == QRect(16, 104, 240, 2);
  }
  EXPECT_TRUE(ruleFound);
  const QPushButton* ok = Child<QPushButton>(window, "CmdOK");
  const QPushButton* helpButton = Child<QPushButton>(window, "CmdHelp");
  ASSERT_TRUE(ok && helpButton);
  EXPECT_EQ(ok->geometry(), QRect(24, 328, 97, 33));
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(helpButton->geometry(), QRect(152, 328, 97, 33));
  EXPECT_EQ(helpButton->text(), QString::fromUtf8("ヘルプ"));
}

TEST_F(VersionWindowTest, HelpOpensTopic101AndOkClosesTheHelpThenTheWindow) {
  WriteHelp();
  HelpViewer help(path_);
  WhenModalOpens([&help](QWidget& open) {
    EXPECT_TRUE(testing::IsCentredOnScreen(open));
    Child<QPushButton>(open, "CmdHelp")->click();
    EXPECT_NE(testing::OpenHelpWindow(), nullptr);
    // OK comes last because it ends the dialog in which these steps run.
    Child<QPushButton>(open, "CmdOK")->click();
  });
  VersionWindow::Open(help, QIcon(), QFont(), nullptr);
  EXPECT_EQ(testing::OpenHelpWindow(), nullptr);
}

// The help opened from the version window comes to the front and takes keys while the version window
// stays open over the table window, which alone it blocks.
TEST_F(VersionWindowTest, TheHelpItOpensTakesInputWhileItStaysOpen) {
  std::string html = "<html><body><p><a name=\"contents\">C</a></p><p><a name=\"topic101\">V</a></p>";
  // The 300 paragraphs make the text taller than the viewer, so that Page Down has somewhere to
  // scroll.
  for (int i = 0; i < 300; ++i) html += "<p>line " + std::to_string(i) + "</p>";
  WriteBytes(path_, html + "</body></html>");
  KeyCounter table;
  // A top-level widget has no windowHandle() until its native window is created, which show()
  // does; the key sent to the table below needs that handle.
  table.show();
  HelpViewer help(path_);
  WhenModalOpens([&](QWidget& open) {
    Child<QPushButton>(open, "CmdHelp")->click();
    QTextBrowser* viewer = testing::OpenHelpWindow();
    ASSERT_TRUE(viewer && viewer->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(viewer));  // in front, with the focus
    // The help may open already scrolled, so the key's effect is measured from here and not from
    // 0.
    const int top = viewer->verticalScrollBar()->value();
    // Through the window system's path, where a window blocked by a modal one gets nothing.
    QTest::keyClick(viewer->windowHandle(), Qt::Key_PageDown);
    EXPECT_GT(viewer->verticalScrollBar()->value(), top);
    QTest::keyClick(table.windowHandle(), Qt::Key_A);
    EXPECT_EQ(table.keys, 0) << "the table window took a key past the version window";
    EXPECT_TRUE(open.isVisible());
    Child<QPushButton>(open, "CmdOK")->click();
  });
  VersionWindow::Open(help, QIcon(), QFont(), &table);
  EXPECT_EQ(testing::OpenHelpWindow(), nullptr);
}

TEST_F(VersionWindowTest, TheCloseBoxAlsoClosesAHelpOpenedFromTheMenu) {
  WriteHelp();
  HelpViewer help(path_);
  // The help is opened through the viewer itself, before the version window exists, so closing
  // cannot depend on CmdHelp having been clicked.
  ASSERT_TRUE(help.ShowContents());
  VersionWindow window(help, QIcon(), QFont());
  WhenModalOpens([](QWidget& open) { open.close(); });
  window.exec();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(testing::OpenHelpWindow(), nullptr);
}

TEST_F(VersionWindowTest, AHelpThatCannotOpenIsToldWithTheExclamationAndTheWindowStays) {
  HelpViewer help(path_);  // no file there
  VersionWindow window(help, QIcon(), QFont());
  bool told = false;
  WhenModalOpens([&told](QWidget& open) {
    // Set before the click on CmdHelp, because the message box runs its own modal loop inside that
    // click.
    WhenModalOpens([&told, &open](QWidget& box) {
      auto* message = qobject_cast<QMessageBox*>(&box);
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->text(), QString::fromUtf8("ヘルプファイルが開けません"));
      EXPECT_EQ(message->windowTitle(), QStringLiteral("Ratoba"));
      EXPECT_EQ(message->icon(), QMessageBox::Warning);
      EXPECT_EQ(message->standardButtons(), QMessageBox::Ok);
      // Proves that the inner steps ran; the expectations in them count for nothing if no box
      // appears.
      told = true;
      message->button(QMessageBox::Ok)->click();
      // The box is dismissed first, then the version window must still be there; closing it lets
      // exec return.
      EXPECT_TRUE(open.isVisible());
      open.close();
    });
    Child<QPushButton>(open, "CmdHelp")->click();
  });
  window.exec();
  EXPECT_TRUE(told);
  EXPECT_EQ(testing::OpenHelpWindow(), nullptr);
}

}  // namespace
}  // namespace ratoba
