/*
 * Builds a modal dialog from the shared form helpers, runs it until it is dismissed, and ties the
 * help viewer's life on screen to it. One button asks the viewer for a topic and falls back to a
 * warning box. The other button and the close box both shut the viewer before the dialog ends. The
 * viewer is only borrowed by reference, so it must outlive the dialog.
 */
#include "ui/version_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "core/texts.h"
#include "ui/help_viewer.h"
#include "ui/widget_text.h"

namespace ratoba {
namespace {

constexpr QSize OuterSize(275, 375);
// The Japanese system font the window was drawn for is 16 px high.
constexpr int FontPixels = 16;

}  // namespace

VersionWindow::VersionWindow(HelpViewer& help, const QIcon& icon, const QFont& baseFont, QWidget* parent)
    : FormDialog(OuterSize, true, parent), help_(help) {
  setObjectName(QStringLiteral("About"));
  // Modal for the table window only: the help it opens is a window of its own and must take input.
  setWindowModality(Qt::WindowModal);
  setWindowTitle(FromUtf8(texts::VersionCaption));
  setWindowIcon(icon);
  PaintFormGrey(*this);
  const QFont plain = SizedFont(baseFont, FontPixels, false);
  setFont(plain);
  AddIconImage(this, QStringLiteral("Image1"), icon, QPoint(16, 8));
  QLabel* version = AddLabel(this, QStringLiteral("VerTxt"), QRect(56, 16, 201, 17), Qt::AlignHCenter,
                             SizedFont(baseFont, FontPixels, true));
  version->setText(FromUtf8(texts::VersionText));
  AddRule(this, 16, 256, 104, 2);
  QPushButton* ok = AddButton(this, QStringLiteral("CmdOK"), texts::VersionOk, QRect(24, 328, 97, 33), plain);
  ok->setDefault(true);
  QPushButton* help_button =
      AddButton(this, QStringLiteral("CmdHelp"), texts::VersionHelp, QRect(152, 328, 97, 33), plain);
  connect(ok, &QPushButton::clicked, this, &VersionWindow::CloseVersionWindow);
  connect(help_button, &QPushButton::clicked, this, &VersionWindow::OpenHelp);
  ok->setFocus();
}

void VersionWindow::Open(HelpViewer& help, const QIcon& icon, const QFont& baseFont, QWidget* parent) {
  // The window lives on the stack and exec() blocks until it is dismissed, so the references
  // passed in need to stay valid only for this call.
  VersionWindow window(help, icon, baseFont, parent);
  window.exec();
}

void VersionWindow::OpenHelp() {
  if (help_.ShowTopic(VersionHelpTopic)) return;
  // Reached only when ShowTopic returned false. With this window as its parent, the box stays in
  // front of it.
  QMessageBox box(QMessageBox::Warning, FromUtf8(texts::AppTitle), FromUtf8(texts::HelpFileError),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("HelpFileError"));
  box.exec();
}

void VersionWindow::CloseVersionWindow() {
  help_.Quit();
  // Ends the exec() loop in Open, which then destroys the window.
  accept();
}

void VersionWindow::closeEvent(QCloseEvent* event) {
  help_.Quit();
  // The base class rejects the dialog here, which also ends exec() in Open.
  QDialog::closeEvent(event);
}

}  // namespace ratoba
