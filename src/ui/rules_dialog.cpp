/*
 * Builds a modal form from the table of rule rows and turns its check boxes back into a rule set.
 * The constructor makes one grid per group, adds the group's rows, lines the grids up and then
 * checks the chosen rules. AddRule files a box in boxes_ under its rule's enum value, and the
 * constructor, ApplyPreset and Checked reach it by that value. Ask covers the dialog's whole life,
 * from building it to reading the boxes after OK.
 */
#include "ui/rules_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/rule_table.h"
#include "ui/widget_text.h"

namespace ratoba {
namespace {

constexpr int FontPixels = 14;
constexpr int ExplanationGap = 12;
constexpr QRgb DisabledGrey = 0xFF6E6E6E;

// The loops over boxes_ run from 0 to LocalRuleCount - 1 and cast the index back to a rule, so the
// enum's values must be gapless from 0.
std::size_t IndexOf(LocalRule rule) { return static_cast<std::size_t>(rule); }

// The ampersand makes the letter an Alt shortcut: accelerator 'A' adds "(&A)" to the name, which
// is shown as "(A)".
QString BoxCaption(const LocalRuleRow& row) {
  return FromUtf8(row.name) + QStringLiteral("(&") + QChar::fromLatin1(row.accelerator) + QStringLiteral(")");
}

}  // namespace

LocalRules RulesPreset(int preset) {
  switch (preset) {
    case 1:
      return RulesWhere(&LocalRuleRow::popular);
    case 2:
      return LocalRules::All();
    // Preset 0 and a number out of range both give the empty set.
    default:
      return {};
  }
}

RulesDialog::RulesDialog(LocalRules chosen, bool jokerOn, const QIcon& icon, const QFont& baseFont,
                         QWidget* parent)
    : FormDialog(QSize(), false, parent) {
  setObjectName(QStringLiteral("Rules"));
  setWindowTitle(FromUtf8(texts::RulesCaption));
  setWindowIcon(icon);
  PaintFormGrey(*this);
  setFont(SizedFont(baseFont, FontPixels, false));
  ShowDisabledTextGrey();
  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);
  std::vector<QGridLayout*> grids;
  for (int group = 0; group < RuleGroupCount; ++group) {
    auto* box = new QGroupBox(FromUtf8(texts::RulesGroups[group]), this);
    grids.push_back(AddGroup(box, group));
    // Every rule needs a row with a group in this range, because the loops over boxes_ use each
    // entry without a null test.
    for (const LocalRuleRow& row : texts::LocalRuleRows)
      if (static_cast<int>(row.group) == group) AddRule(grids.back(), row, jokerOn);
    column->addWidget(box);
  }
  AlignExplanations(grids);
  column->addWidget(BuildPresets());
  auto* note = new QLabel(FromUtf8(texts::RulesTakeEffect), this);
  note->setObjectName(QStringLiteral("TakeEffect"));
  column->addWidget(note);
  column->addWidget(BuildButtons());
  for (int i = 0; i < LocalRuleCount; ++i)
    boxes_[static_cast<std::size_t>(i)]->setChecked(chosen.has(static_cast<LocalRule>(i)));
  boxes_[0]->setFocus();
}

QGridLayout* RulesDialog::AddGroup(QWidget* parent, int group) {
  auto* grid = new QGridLayout(parent);
  grid->setObjectName(QStringLiteral("Group%1").arg(group));
  grid->setHorizontalSpacing(ExplanationGap);
  grid->setColumnStretch(1, 1);  // the room a wider group leaves goes after the explanations
  return grid;
}

// The explanations of every group start at one left edge, past the widest check box.
void RulesDialog::AlignExplanations(const std::vector<QGridLayout*>& grids) const {
  // Needs all boxes built, since each is asked for its size. With widths of 120, 150 and 135,
  // column 0 becomes at least 150 wide in each grid and the explanations start 12 pixels after it.
  int widest = 0;
  for (const QCheckBox* box : boxes_) widest = std::max(widest, box->sizeHint().width());
  for (QGridLayout* grid : grids) grid->setColumnMinimumWidth(0, widest);
}

// The light grey window would hide the default grey of a greyed text.
void RulesDialog::ShowDisabledTextGrey() {
  QPalette shades = palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    shades.setColor(QPalette::Disabled, role, QColor::fromRgb(DisabledGrey));
  setPalette(shades);
}

void RulesDialog::AddRule(QGridLayout* grid, const LocalRuleRow& row, bool jokerOn) {
  QWidget* parent = grid->parentWidget();
  auto* box = new QCheckBox(BoxCaption(row), parent);
  box->setObjectName(FromUtf8(row.key));
  auto* explanation = new QLabel(FromUtf8(row.explanation), parent);
  explanation->setObjectName(FromUtf8(row.key) + QStringLiteral("Explanation"));
  // Greying only blocks the user's clicks: the constructor and ApplyPreset still set such a box
  // and Checked still reads it, so the choice survives a visit with the joker off.
  if (row.needsJoker && !jokerOn) {
    box->setEnabled(false);
    explanation->setEnabled(false);
    explanation->setText(explanation->text() + FromUtf8(texts::RulesNeedJoker));
  }
  // Comes after the joker note may have been added, so that a screen reader gets the note too.
  box->setAccessibleDescription(explanation->text());
  const int line = grid->rowCount() - (grid->count() == 0 ? 1 : 0);
  grid->addWidget(box, line, 0);
  grid->addWidget(explanation, line, 1);
  boxes_[IndexOf(row.rule)] = box;
}

QWidget* RulesDialog::BuildPresets() {
  auto* row = new QWidget(this);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(new QLabel(FromUtf8(texts::RulesPresetsLabel), row));
  for (int preset = 0; preset < RulesPresetCount; ++preset) {
    auto* button = new QPushButton(FromUtf8(texts::RulesPresets[preset]), row);
    button->setObjectName(QStringLiteral("Preset%1").arg(preset));
    button->setAutoDefault(false);  // Enter stays OK's, whichever preset has the focus
    connect(button, &QPushButton::clicked, this, [this, preset] { ApplyPreset(preset); });
    line->addWidget(button);
  }
  line->addStretch();
  return row;
}

QWidget* RulesDialog::BuildButtons() {
  auto* row = new QWidget(this);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addStretch();
  auto* ok = new QPushButton(FromUtf8(texts::RulesOk), row);
  ok->setObjectName(QStringLiteral("CmdOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(FromUtf8(texts::RulesCancel), row);
  cancel->setObjectName(QStringLiteral("CmdCancel"));
  cancel->setAutoDefault(false);
  for (QPushButton* button : {ok, cancel}) button->setMinimumWidth(97);
  line->addWidget(ok);
  line->addWidget(cancel);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  SetCancelButton(cancel);
  return row;
}

LocalRules RulesDialog::Checked() const {
  LocalRules rules;
  for (int i = 0; i < LocalRuleCount; ++i)
    rules.set(static_cast<LocalRule>(i), boxes_[static_cast<std::size_t>(i)]->isChecked());
  return rules;
}

void RulesDialog::ApplyPreset(int preset) {
  const LocalRules rules = RulesPreset(preset);
  for (int i = 0; i < LocalRuleCount; ++i)
    boxes_[static_cast<std::size_t>(i)]->setChecked(rules.has(static_cast<LocalRule>(i)));
}

std::optional<LocalRules> RulesDialog::Ask(LocalRules chosen, bool jokerOn, const QIcon& icon,
                                           const QFont& baseFont, QWidget* parent) {
  RulesDialog dialog(chosen, jokerOn, icon, baseFont, parent);
  // Cancelling and choosing nothing differ: OK with no box checked returns an empty set, not
  // nullopt.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Checked();
}

}  // namespace ratoba
