// The rules dialog: a check box per house rule with a line that explains it, in three groups, a row
// of presets, and OK and キャンセル. Only OK gives the rules back; Esc and the close box change nothing.
#pragma once

#include <QIcon>
#include <array>
#include <optional>
#include <vector>

#include "core/local_rules.h"
#include "ui/form_dialog.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace ratoba {

// The presets, in the order of their buttons: none, the rules most groups play, every rule.
inline constexpr int RulesPresetCount = 3;
LocalRules RulesPreset(int preset);

class RulesDialog : public FormDialog {
  Q_OBJECT

 public:
  // chosen fills the boxes; while the joker is off a rule that needs it (スペ3返し) is greyed with a
  // note (it is kept as it was chosen, and counts once the joker is used).
  RulesDialog(LocalRules chosen, bool jokerOn, const QIcon& icon, const QFont& baseFont,
              QWidget* parent = nullptr);

  // Opens the dialog modally: the rules checked when OK was pressed, nothing when it was cancelled.
  static std::optional<LocalRules> Ask(LocalRules chosen, bool jokerOn, const QIcon& icon,
                                       const QFont& baseFont, QWidget* parent);

  // The rules the boxes now show.
  LocalRules Checked() const;
  // Checks exactly the preset's rules.
  void ApplyPreset(int preset);

 private:
  QGridLayout* AddGroup(QWidget* parent, int group);
  void AlignExplanations(const std::vector<QGridLayout*>& grids) const;
  void ShowDisabledTextGrey();
  void AddRule(QGridLayout* grid, const LocalRuleRow& row, bool jokerOn);
  QWidget* BuildPresets();
  QWidget* BuildButtons();

  std::array<QCheckBox*, LocalRuleCount> boxes_{};
};

}  // namespace ratoba
