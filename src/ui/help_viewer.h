// The help viewer: a window of its own, not modal, showing the help document (HTML) at its contents or
// at the topic of a context number (the anchor "topic" + number).
#pragma once

#include <QFont>
#include <QString>
#include <memory>
#include <string>

class QTextBrowser;

namespace ratoba {

class HelpViewer {
 public:
  explicit HelpViewer(std::string helpPath, const QFont& font = QFont());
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
  std::unique_ptr<QTextBrowser> window_;
};

// The anchor a context number opens: "topic101" for 101.
QString TopicAnchor(int contextNumber);

}  // namespace ratoba
