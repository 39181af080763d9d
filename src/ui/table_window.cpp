#include "ui/table_window.h"

#include <QPalette>
#include <QScreen>

#include "core/texts.h"
#include "table/layout.h"

namespace ratoba {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TableWindow::TableWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle(FromUtf8(texts::WindowCaption));
  setFixedSize(ClientWidth, ClientHeight);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  setPalette(palette);
  setAutoFillBackground(true);
}

void TableWindow::CentreOnScreen() {
  const QScreen* screen = this->screen();
  if (!screen) return;
  const QRect available = screen->geometry();
  const QSize outer = frameGeometry().size();
  move(available.left() + (available.width() - outer.width()) / 2,
       available.top() + (available.height() - outer.height()) / 2);
}

}  // namespace ratoba
