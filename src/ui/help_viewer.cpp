/*
 * Shows an HTML help file in a text browser window that is created at the first successful load
 * and then reused. ShowContents and ShowTopic both go through Show, which reloads the file, checks
 * the anchor, brings the window forward and scrolls. A false result means the file could not be
 * read or lacks the topic.
 */
#include "ui/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <utility>

#include "core/texts.h"
#include "ui/widget_text.h"

namespace ratoba {
namespace {

constexpr QSize WindowSize(600, 640);
constexpr int FontPixels = 15;

// Looks through the character format of every text fragment for the anchor name. Show needs this
// because scrollToAnchor does not report whether it found its target.
bool HasAnchor(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor() && format.anchorNames().contains(name)) return true;
    }
  }
  return false;
}

// Closes the window it watches on Esc.
class EscapeCloses final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
      return false;
    if (auto* window = qobject_cast<QWidget*>(watched)) window->close();
    // Returning true stops the key here, so the browser does not handle it as well.
    return true;
  }
};

}  // namespace

QString TopicAnchor(int contextNumber) { return QStringLiteral("topic") + QString::number(contextNumber); }

HelpViewer::HelpViewer(std::string helpPath, const QFont& font, std::function<bool()> readerActive)
    : path_(QString::fromStdString(helpPath)), font_(font), readerActive_(std::move(readerActive)) {
  font_.setPixelSize(FontPixels);
}

HelpViewer::~HelpViewer() = default;

bool HelpViewer::ShowContents() { return Show(QString()); }

bool HelpViewer::ShowTopic(int contextNumber) { return Show(TopicAnchor(contextNumber)); }

bool HelpViewer::Quit() {
  // Closing only hides the window, which stays in memory for the next Show. With no window yet
  // there is nothing to do, and that counts as success.
  if (window_) window_->close();
  return true;
}

// Reads the document afresh, so that a file removed or changed since the last showing is noticed.
bool HelpViewer::LoadDocument() {
  QFile file(path_);
  if (!QFileInfo(path_).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  if (!window_) {
    window_ = std::make_unique<QTextBrowser>();
    window_->setObjectName(QStringLiteral("HelpViewer"));
    window_->setWindowFlags(Qt::Window);
    window_->setFont(font_);
    window_->setOpenExternalLinks(false);
    window_->setAccessibleName(FromUtf8(texts::HelpDocumentName));
    window_->resize(WindowSize);
    // The filter is a child of the window and is deleted with it.
    window_->installEventFilter(new EscapeCloses(window_.get()));
  }
  const QUrl base = QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath());
  // Set before the HTML is loaded, so that relative names in it resolve against the help file's
  // own location.
  window_->document()->setBaseUrl(base);
  window_->setHtml(QString::fromUtf8(bytes));
  const QString title = window_->documentTitle();
  window_->setWindowTitle(title.isEmpty() ? FromUtf8(texts::AppTitle) : title);
  return true;
}

bool HelpViewer::Show(const QString& anchor) {
  if (!LoadDocument()) return false;
  if (!anchor.isEmpty() && !HasAnchor(*window_->document(), anchor)) return false;
  // Asked afresh at each showing, so a change takes effect next time; an empty function counts as
  // no. Keyboard selection gives the text a caret that can be moved through it.
  const bool caret = readerActive_ && readerActive_();
  window_->setTextInteractionFlags(caret ? Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard
                                         : Qt::TextBrowserInteraction);
  window_->show();
  window_->raise();
  window_->activateWindow();
  if (anchor.isEmpty()) {
    // The window is reused, so the contents must be scrolled back to the top explicitly.
    window_->verticalScrollBar()->setValue(0);
  } else {
    window_->scrollToAnchor(anchor);
  }
  return true;
}

}  // namespace ratoba
