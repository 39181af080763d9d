// The version window: the program's name and version, OK, and a button that opens the help at the
// program's own topic.
#pragma once

#include "ui/form_dialog.h"

class QLabel;
class QPushButton;

namespace ratoba {

class HelpViewer;

// The help topic the version window opens.
inline constexpr int VersionHelpTopic = 101;

class VersionWindow : public FormDialog {
  Q_OBJECT

 public:
  VersionWindow(HelpViewer& help, const QIcon& icon, const QFont& baseFont, QWidget* parent = nullptr);

  // Opens the window, modal for its parent (the table window) but not for the help it opens, centred on
  // the screen, and returns when it has been closed.
  static void Open(HelpViewer& help, const QIcon& icon, const QFont& baseFont, QWidget* parent);

 public slots:
  // Opens the help at topic 101; a failure is told in a message box.
  void OpenHelp();
  // OK: closes the help viewer (whatever that gives), then the window.
  void CloseVersionWindow();

 protected:
  // The close box does what OK does (closing the help viewer twice is harmless).
  void closeEvent(QCloseEvent* event) override;

 private:
  HelpViewer& help_;
};

}  // namespace ratoba
