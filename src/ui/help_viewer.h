// The help viewer: a window of its own, not modal, showing the help document (HTML) at its contents or
// at the topic of a context number (the anchor "topic" + number). Esc closes it. While a screen reader
// listens, the document has a keyboard caret, so it reads line by line; Tab goes from link to link.
#pragma once

#include <QAccessible>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QTextBrowser;

namespace ratoba {

class HelpViewer {
 public:
  // readerActive tells whether an assistive technology listens (tests stand in for one).
  explicit HelpViewer(std::string helpPath, const QFont& font = QFont(),
                      std::function<bool()> readerActive = QAccessible::isActive);
  ~HelpViewer();
  HelpViewer(const HelpViewer&) = delete;
  HelpViewer& operator=(const HelpViewer&) = delete;

  // Opens (or brings forward) the window at the top of the document. False, with nothing shown, when
  // the document is missing or unreadable.
  bool ShowContents();
  // Opens the window at the topic with this context number. False, with nothing shown, when the
  // document cannot be read or holds no such topic.
  bool ShowTopic(int contextNumber);
  // Closes the window; true also when it was not open.
  bool Quit();

 private:
  bool Show(const QString& anchor);
  bool LoadDocument();

  QString path_;
  QFont font_;
  std::function<bool()> readerActive_;
  std::unique_ptr<QTextBrowser> window_;
};

// The anchor a context number opens: "topic101" for 101.
QString TopicAnchor(int contextNumber);

}  // namespace ratoba
