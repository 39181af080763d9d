// The table window: a fixed 634 x 436 client area captioned with the game's name.
#pragma once

#include <QWidget>

namespace ratoba {

class TableWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TableWindow(QWidget* parent = nullptr);
  // Centres the window, frame included, on the screen it is on.
  void CentreOnScreen();
};

QString FromUtf8(std::string_view text);

}  // namespace ratoba
