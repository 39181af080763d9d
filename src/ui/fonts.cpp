#include "ui/fonts.h"

#include <QFontDatabase>

namespace ratoba {
namespace {

// Japanese gothic fonts in the order they are preferred: fixed-pitch ones first, since the
// table's texts were laid out for a fixed-pitch gothic.
const char* const KnownGothics[] = {
    "IPAGothic",    "IPAゴシック",   "Noto Sans Mono CJK JP", "Noto Sans CJK JP",
    "IPAPGothic",   "IPA Pゴシック", "IPAexGothic",           "VL Gothic",
    "Takao Gothic", "TakaoGothic",   "Source Han Sans JP",    "Droid Sans Japanese",
};

bool Registered = false;

}  // namespace

QString TableFontFamily() { return QStringLiteral("ＭＳ ゴシック"); }

QStringList GothicSubstitutes() {
  const QStringList installed = QFontDatabase::families();
  QStringList chosen;
  for (const char* name : KnownGothics) {
    const QString family = QString::fromUtf8(name);
    if (installed.contains(family, Qt::CaseInsensitive) && !chosen.contains(family, Qt::CaseInsensitive))
      chosen << family;
  }
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
    if (!chosen.contains(family, Qt::CaseInsensitive)) chosen << family;
  }
  return chosen;
}

void RegisterFontSubstitutes() {
  if (Registered) return;
  Registered = true;
  const QStringList substitutes = GothicSubstitutes();
  if (substitutes.isEmpty()) return;
  for (const QString& requested : {TableFontFamily(), QStringLiteral("MS Gothic")}) {
    QFont::removeSubstitutions(requested);
    QFont::insertSubstitutions(requested, substitutes);
  }
}

QFont TableFont(int points, bool bold) {
  RegisterFontSubstitutes();
  QFont font(TableFontFamily());
  font.setPointSize(points > 0 ? points : 1);
  font.setBold(bold);
  return font;
}

QFont TableFontPixels(int pixels, bool bold) {
  QFont font = TableFont(1, bold);
  font.setPixelSize(pixels > 0 ? pixels : 1);
  return font;
}

}  // namespace ratoba
