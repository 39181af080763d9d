// The common frame of the program's small windows: controls at fixed client pixel positions, an outer
// size, centring on the screen when shown, Enter for the default button and Esc for the cancel button.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <string_view>

class QFrame;
class QLabel;
class QPushButton;

namespace ratoba {

// The light grey of the score and version windows (&H00C0C0C0&).
inline constexpr QRgb FormGrey = 0xFFC0C0C0;

class FormDialog : public QDialog {
  Q_OBJECT

 public:
  // outerSize is the size the window is given before the window manager adds its frame; a fixed
  // window cannot be resized by the user.
  FormDialog(QSize outerSize, bool fixedSize, QWidget* parent);

 protected:
  // Esc presses this button; without one Esc does nothing (the window has no cancel role).
  void SetCancelButton(QPushButton* button) { cancel_ = button; }
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* cancel_ = nullptr;
};

// The window colour light grey, for the window and the labels on it.
void PaintFormGrey(QWidget& window);
// base with its family kept, at a pixel size, bold or not.
QFont SizedFont(const QFont& base, int pixels, bool bold);

QLabel* AddLabel(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment alignment,
                 const QFont& font);
// A horizontal rule from left to right (exclusive) at top, thickness pixels high, in the text colour.
QFrame* AddRule(QWidget* parent, int left, int right, int top, int thickness);
QPushButton* AddButton(QWidget* parent, const QString& name, std::string_view caption, const QRect& geometry,
                       const QFont& font);
// The program's icon as a 32 x 32 picture with its top left at the given point.
QLabel* AddIconImage(QWidget* parent, const QString& name, const QIcon& icon, QPoint topLeft);

}  // namespace ratoba
