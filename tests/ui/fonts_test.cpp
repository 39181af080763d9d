#include "ui/fonts.h"

#include <gtest/gtest.h>

namespace ratoba {
namespace {

const QStringList Latin = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                           QStringLiteral("Liberation Serif")};

// The families each font package installs that satisfies the game's font dependency: the first
// choice, each provider of fonts-japanese-gothic in Debian, and the CJK fonts; the family the
// table should take first from each.
struct FontPackage {
  const char* name;
  QStringList families;
  QString first;
};
const FontPackage Packages[] = {
    {"fonts-ipafont-gothic", {"IPAGothic", "IPAPGothic"}, "IPAGothic"},
    {"fonts-vlgothic", {"VL Gothic", "VL PGothic"}, "VL Gothic"},
    {"fonts-takao-gothic", {"TakaoGothic", "TakaoPGothic"}, "TakaoGothic"},
    {"fonts-ipaexfont-gothic", {"IPAexGothic"}, "IPAexGothic"},
    {"fonts-umeplus-cl", {"UmePlus CLP Gothic", "UmePlus CL Gothic"}, "UmePlus CL Gothic"},
    {"fonts-mona", {"Mona"}, "Mona"},
    {"fonts-noto-cjk",
     {"Noto Sans CJK JP", "Noto Serif CJK JP", "Noto Sans Mono CJK JP"},
     "Noto Sans Mono CJK JP"},
};

// Each package alone, even where fontconfig names no writing system: its gothic is found, and no
// Latin font stands in for it.
TEST(Fonts, EveryFontPackageOfTheDependencyIsFound) {
  for (const FontPackage& package : Packages) {
    const QStringList chosen = ChooseGothics(Latin + package.families, {});
    ASSERT_FALSE(chosen.isEmpty()) << package.name;
    EXPECT_EQ(chosen.first(), package.first) << package.name;
    for (const QString& family : chosen) EXPECT_TRUE(package.families.contains(family)) << package.name;
  }
}

TEST(Fonts, KnownGothicsComeFirstThenAnyFontThatWritesJapanese) {
  const QStringList installed = Latin + QStringList{"Noto Sans CJK JP", "ipagothic", "Some Mincho"};
  const QStringList chosen = ChooseGothics(installed, {"Some Mincho", "Noto Sans CJK JP"});
  EXPECT_EQ(chosen, (QStringList{"IPAGothic", "Noto Sans CJK JP", "Some Mincho"}));
  EXPECT_EQ(ChooseGothics(Latin, {"Some Mincho"}), QStringList{"Some Mincho"});
  EXPECT_TRUE(ChooseGothics(Latin, {}).isEmpty());
}

}  // namespace
}  // namespace ratoba
