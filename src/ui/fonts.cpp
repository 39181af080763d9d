#include "ui/fonts.h"

#include <QFontDatabase>

namespace ratoba {
namespace {

// Japanese gothic fonts in the order they are preferred: fixed-pitch ones first, since the
// table's texts were laid out for a fixed-pitch gothic. They cover the font packages the game
// depends on: the IPA fonts, each package that provides a Japanese gothic (VL, Takao, IPAex,
// UmePlus, Mona) and the CJK fonts of Noto.
const char* const KnownGothics[] = {
    "IPAGothic",
    "IPAゴシック",
    "Noto Sans Mono CJK JP",
    "Noto Sans CJK JP",
    "IPAPGothic",
    "IPA Pゴシック",
    "IPAexGothic",
    "VL Gothic",
    "Takao Gothic",
    "TakaoGothic",
    "Source Han Sans JP",
    "Droid Sans Japanese",
    "UmePlus CL Gothic",
    "VL PGothic",
    "TakaoPGothic",
    "UmePlus CLP Gothic",
    "Mona",
};

bool Registered = false;

}  // namespace

QString TableFontFamily() { return QStringLiteral("ＭＳ ゴシック"); }

QStringList ChooseGothics(const QStringList& installed, const QStringList& writingJapanese) {
  QStringList chosen;
  for (const char* name : KnownGothics) {
    const QString family = QString::fromUtf8(name);
    if (installed.contains(family, Qt::CaseInsensitive) && !chosen.contains(family, Qt::CaseInsensitive))
      chosen << family;
  }
  for (const QString& family : writingJapanese) {
    if (!chosen.contains(family, Qt::CaseInsensitive)) chosen << family;
  }
  return chosen;
}

QStringList GothicSubstitutes() {
  return ChooseGothics(QFontDatabase::families(), QFontDatabase::families(QFontDatabase::Japanese));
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
