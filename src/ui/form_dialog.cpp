/*
 * Supplies the base dialog and the helpers that build its controls at fixed positions. FormDialog
 * sizes itself once in the constructor, centres itself when shown and turns Esc into a click on
 * the cancel button. The helpers give each new control a parent, which then owns it, so callers
 * need not delete what they get back.
 */
#include "ui/form_dialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "core/texts.h"
#include "ui/widget_text.h"

namespace ratoba {
namespace {
constexpr int IconSide = 32;
}

FormDialog::FormDialog(QSize outerSize, bool fixedSize, QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  if (fixedSize) {
    setFixedSize(outerSize);
  } else {
    resize(outerSize);
  }
}

void FormDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreenWithFrame(*this);
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
  // Plain Esc is accepted even when no button can be clicked, because QDialog would otherwise
  // close the dialog by rejecting it. Using click() runs whatever is connected to the button.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (cancel_ && cancel_->isVisible() && cancel_->isEnabled()) cancel_->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void PaintFormGrey(QWidget& window) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(FormGrey));
  palette.setColor(QPalette::Button, QColor::fromRgb(FormGrey));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

QFont SizedFont(const QFont& base, int pixels, bool bold) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment alignment,
                 const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  // Vertical centring is added here, so callers pass the horizontal part only.
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setFont(font);
  // Without this a text that looks like markup would be rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QFrame* AddRule(QWidget* parent, int left, int right, int top, int thickness) {
  auto* rule = new QFrame(parent);
  rule->setGeometry(left, top, right - left, thickness);
  rule->setFrameShape(QFrame::NoFrame);
  QPalette palette = rule->palette();
  // The rule has no frame to draw; it shows only as a background filled with the text colour,
  // which needs the automatic fill below.
  palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
  rule->setPalette(palette);
  rule->setAutoFillBackground(true);
  return rule;
}

QPushButton* AddButton(QWidget* parent, const QString& name, std::string_view caption, const QRect& geometry,
                       const QFont& font) {
  auto* button = new QPushButton(FromUtf8(caption), parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setFont(font);
  return button;
}

QLabel* AddIconImage(QWidget* parent, const QString& name, const QIcon& icon, QPoint topLeft) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setGeometry(QRect(topLeft, QSize(IconSide, IconSide)));
  image->setPixmap(icon.pixmap(QSize(IconSide, IconSide)));
  image->setAccessibleName(FromUtf8(texts::WindowCaption));
  return image;
}

}  // namespace ratoba
