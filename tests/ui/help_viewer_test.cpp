/*
 * Runs a HelpViewer on real files and judges it twice: by the bool each call returns and by the
 * visible QTextBrowser that OpenHelpWindow finds among the top-level windows. The tests put a
 * document, a folder or nothing at path_ before asking for the contents or a topic; the last one
 * reads the shipped document instead. DialogTest supplies the QApplication these windows need.
 */
#include "ui/help_viewer.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "dialog_harness.h"
#include "store/temp_folder.h"

namespace ratoba {
namespace {

using testing::DialogTest;
using testing::TempFolder;
using testing::WriteBytes;

// The help document shipped with the program.
const std::string ShippedHelp = RATOBA_SOURCE_DIR "/data/ratoba.HLP";

// A document long enough that its last topic lies below the first screen.
std::string LongDocument() {
  std::string html = "<html><head><title>T</title></head><body><h1><a name=\"contents\">C</a></h1>";
  for (int i = 0; i < 200; ++i) html += "<p>line " + std::to_string(i) + "</p>";
  // The anchor carries the number the tests pass to ShowTopic(101), and it comes after all 200
  // paragraphs, so reaching it needs scrolling.
  return html + "<h2><a name=\"topic101\">V</a></h2><p>end</p></body></html>";
}

class HelpViewerTest : public DialogTest {
 protected:
  // Must stay declared before path_, whose initializer calls folder_.File(): members are
  // initialized in declaration order.
  TempFolder folder_;
  std::string path_ = folder_.File("ratoba.HLP");
};

TEST_F(HelpViewerTest, ShowsTheContentsAtTheTopAndATopicAtItsAnchor) {
  WriteBytes(path_, LongDocument());
  HelpViewer help(path_);
  ASSERT_TRUE(help.ShowTopic(101));
  QTextBrowser* window = testing::OpenHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("T"));
  EXPECT_GT(window->verticalScrollBar()->value(), 0);
  // The window pointer fetched above is used again afterwards, so this call has to reuse the open
  // window, not replace it.
  EXPECT_TRUE(help.ShowContents());
  EXPECT_EQ(window->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(window->isModal());
}

TEST_F(HelpViewerTest, QuitClosesTheWindowAndSucceedsAlsoWhenNothingIsOpen) {
  WriteBytes(path_, LongDocument());
  HelpViewer help(path_);
  EXPECT_TRUE(help.Quit());
  ASSERT_TRUE(help.ShowContents());
  EXPECT_TRUE(help.Quit());
  EXPECT_EQ(testing::OpenHelpWindow(), nullptr);
}

TEST_F(HelpViewerTest, EscClosesItAndAScreenReaderGetsACaretToReadLineByLine) {
  WriteBytes(path_, LongDocument());
  bool listening = false;
  // The lambda captures listening by reference, so setting it later changes the answer this same
  // viewer gets at its next showing.
  HelpViewer help(path_, QFont(), [&] { return listening; });
  ASSERT_TRUE(help.ShowContents());
  QTextBrowser* window = testing::OpenHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->textInteractionFlags() & Qt::TextSelectableByKeyboard);  // no caret drawn
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_EQ(testing::OpenHelpWindow(), nullptr);

  listening = true;
  ASSERT_TRUE(help.ShowContents());
  // Looked up afresh, since the window closed by Esc need not be the one shown now.
  window = testing::OpenHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_TRUE(window->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
  // Each short paragraph is one text block, so one Down press should move the caret exactly one
  // block.
  const int before = window->textCursor().blockNumber();
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_EQ(window->textCursor().blockNumber(), before + 1);
}

TEST_F(HelpViewerTest, AMissingOrUnreadableDocumentOrTopicShowsNothingAndFails) {
  HelpViewer missing(path_);
  EXPECT_FALSE(missing.ShowContents());
  EXPECT_FALSE(missing.ShowTopic(101));
  EXPECT_EQ(testing::OpenHelpWindow(), nullptr);

  std::filesystem::create_directory(path_);  // a folder in the file's place
  HelpViewer folder(path_);
  EXPECT_FALSE(folder.ShowContents());
  // The folder has to go before a file can be written under the same name.
  std::filesystem::remove(path_);

  WriteBytes(path_, "<html><body><p>no topics</p></body></html>");
  HelpViewer noTopic(path_);
  EXPECT_FALSE(noTopic.ShowTopic(101));
  EXPECT_EQ(testing::OpenHelpWindow(), nullptr);
  // Contents need no anchor: the document that just failed for topic 101 still opens here.
  EXPECT_TRUE(noTopic.ShowContents());
}

TEST_F(HelpViewerTest, ADocumentRemovedAfterItWasShownIsNoticed) {
  WriteBytes(path_, LongDocument());
  HelpViewer help(path_);
  ASSERT_TRUE(help.ShowContents());
  // Closes the first window, which would otherwise still be found by the last check.
  help.Quit();
  std::filesystem::remove(path_);
  EXPECT_FALSE(help.ShowContents());
  EXPECT_EQ(testing::OpenHelpWindow(), nullptr);
}

TEST_F(HelpViewerTest, TheShippedDocumentIsJapaneseWithContentsAndTheVersionTopic) {
  HelpViewer help(ShippedHelp);
  ASSERT_TRUE(help.ShowTopic(101)) << ShippedHelp;
  QTextBrowser* window = testing::OpenHelpWindow();
  ASSERT_NE(window, nullptr);
  const QString text = window->toPlainText();
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ラトバ ヘルプ"));
  for (const char* words : {"目次", "革命", "カードの交換", "大富豪", "富　豪", "貧　民",
                            "ラトバ for Windows V1.0", "Shift", "Space", "Enter", "Esc"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
  }
  for (int topic = 1; topic <= 10; ++topic) EXPECT_TRUE(help.ShowTopic(topic)) << topic;
}

}  // namespace
}  // namespace ratoba
