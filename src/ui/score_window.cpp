#include "ui/score_window.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "core/texts.h"
#include "ui/widget_text.h"

namespace ratoba {
namespace {

constexpr QSize OuterSize(452, 350);
// The Japanese system font the window was drawn for is 16 px high.
constexpr int FontPixels = 16;
constexpr int RowTop = 48;
constexpr int RowPitch = 24;
constexpr int RowHeight = 17;
constexpr int HeaderTop = 16;
constexpr int UpperRuleTop = 40;
constexpr int LowerRuleTop = 288;
constexpr int NameLeft = 216;
constexpr int NameWidth = 201;
constexpr int NameBoxHeight = 19;

// The four columns' rules, left to right.
constexpr std::array<std::pair<int, int>, 4> RuleSpans{{{32, 72}, {80, 144}, {152, 200}, {208, 416}}};

constexpr int ReadableFontPixels = 12;  // a score is never drawn smaller
constexpr int NarrowestStretch = 80;    // per cent of the font's own width
constexpr int PointsLeft = 88;
constexpr int PointsWidth = 41;
constexpr int PointsRight = PointsLeft + PointsWidth;  // exclusive
constexpr int PointsLeftmost = RuleSpans[1].first;     // where the points column's rules begin

int RowTopOf(int row) { return RowTop + RowPitch * row; }

int AdvanceOf(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

// The points column is narrower than a seven-digit score: such a score takes the free room of its own
// column to its left and, if that is not enough, a smaller and then a narrower font down to a size
// that still reads well, so that it never reaches into the place column. A score wider still (only a
// hand-edited file holds one) ends in an ellipsis; its tooltip and accessible name give it whole.
void FitPoints(QLabel& label, const QFont& font, int top, const QString& points) {
  QFont fitted = font;
  const int left = std::clamp(PointsRight - AdvanceOf(fitted, points), PointsLeftmost, PointsLeft);
  label.setGeometry(left, top, PointsRight - left, RowHeight);
  while (fitted.pixelSize() > ReadableFontPixels && AdvanceOf(fitted, points) > label.width()) {
    fitted.setPixelSize(fitted.pixelSize() - 1);
  }
  int stretch = QFont::Unstretched;
  while (stretch > NarrowestStretch && AdvanceOf(fitted, points) > label.width()) {
    stretch -= 5;
    fitted.setStretch(stretch);
  }
  label.setFont(fitted);
  const QString shown = QFontMetrics(fitted).elidedText(points, Qt::ElideRight, label.width());
  label.setText(shown);
  label.setToolTip(shown == points ? QString() : points);
  label.setAccessibleName(shown == points ? QString() : points);
}

bool IsNameBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

qsizetype CharacterCount(QStringView text) {
  return text.size() - std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// The name kept is the box's text without its leading blanks, so the length limit counts only what
// follows them, in characters. What would go beyond it is dropped from just before the cursor, that is
// from what was just typed or pasted, as a plain length limit does.
class NameLengthLimit final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    qsizetype leading = 0;
    while (leading < input.size() && IsNameBlank(input[leading])) ++leading;
    qsizetype excess = CharacterCount(QStringView(input).mid(leading)) - PlayerNameLength;
    while (excess > 0 && pos > leading) {
      const int width = pos - 1 > leading && input[pos - 1].isLowSurrogate() ? 2 : 1;
      input.remove(pos - width, width);
      pos -= width;
      --excess;
    }
    return excess > 0 ? Invalid : Acceptable;
  }
};

QString Numbered(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

// A row as a screen reader reads it, in one line: "1位 1,230点 11ゲーム 名前".
QString SpokenRow(const ScoreRow& row) {
  QString line = FromUtf8(row.Place) + FromUtf8(texts::SpokenPlace) + ' ' + FromUtf8(row.Points) +
                 FromUtf8(texts::SpokenPoints) + ' ' + FromUtf8(row.Hands) +
                 FromUtf8(texts::SpokenHandsPlayed);
  if (row.NameVisible && !row.Name.empty()) line += ' ' + FromUtf8(row.Name);
  return line;
}

// The cells after a row's place: its place label reads the whole row, so a screen reader skips them.
class RowCell final : public QAccessibleWidget {
 public:
  explicit RowCell(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

bool IsRowCell(const QObject* object) {
  const QString name = object->objectName();
  return qobject_cast<const QLabel*>(object) && object->parent() &&
         object->parent()->objectName() == QStringLiteral("Score") &&
         (name.startsWith(QStringLiteral("StrScore")) || name.startsWith(QStringLiteral("StrClear")) ||
          name.startsWith(QStringLiteral("StrGamer")));
}

void InstallRowCells() {
  static const bool installed =
      (QAccessible::installFactory([](const QString&, QObject* object) {
         return IsRowCell(object)
                    ? static_cast<QAccessibleInterface*>(new RowCell(static_cast<QWidget*>(object)))
                    : nullptr;
       }),
       true);
  (void)installed;
}

}  // namespace

ScoreWindow::ScoreWindow(ScoreTable& table, ScoreBoard board, std::string iniPath, ScoreCandidate candidate,
                         const QIcon& icon, const QFont& baseFont, QWidget* parent)
    : FormDialog(OuterSize, false, parent), table_(table), board_(board), iniPath_(std::move(iniPath)) {
  setObjectName(QStringLiteral("Score"));
  InstallRowCells();
  setWindowTitle(FromUtf8(texts::ScoreCaptionOf(board.localRules, board.seats)));
  setWindowIcon(icon);
  setMinimumSize(OuterSize);  // the controls stand at fixed places: in a smaller window they would leave it
  PaintFormGrey(*this);
  const QFont plain = SizedFont(baseFont, FontPixels, false);
  const QFont bold = SizedFont(baseFont, FontPixels, true);
  rowFont_ = bold;
  setFont(plain);
  BuildHeader(bold);
  BuildRows(bold);
  BuildButtons(icon, plain);
  ShowView(PlaceCandidate(table_, candidate.Score, candidate.Hands, candidate.Reserved));
}

std::optional<WriteResult> ScoreWindow::Open(ScoreTable& table, ScoreBoard board, const std::string& iniPath,
                                             ScoreCandidate candidate, const QIcon& icon, const QFont& baseFont,
                                             QWidget* parent) {
  ScoreWindow window(table, board, iniPath, candidate, icon, baseFont, parent);
  window.exec();
  return window.LastSave();
}

void ScoreWindow::BuildHeader(const QFont& bold) {
  AddLabel(this, QStringLiteral("HeadPlace"), QRect(32, HeaderTop, 41, RowHeight), Qt::AlignHCenter, bold)
      ->setText(FromUtf8(texts::ScoreHeaderPlace));
  AddLabel(this, QStringLiteral("HeadPoints"), QRect(88, HeaderTop, 49, RowHeight), Qt::AlignHCenter, bold)
      ->setText(FromUtf8(texts::ScoreHeaderPoints));
  AddLabel(this, QStringLiteral("HeadHands"), QRect(144, HeaderTop, 65, RowHeight), Qt::AlignHCenter, bold)
      ->setText(FromUtf8(texts::ScoreHeaderHands));
  AddLabel(this, QStringLiteral("HeadName"), QRect(208, HeaderTop, 193, RowHeight), Qt::AlignHCenter, bold)
      ->setText(FromUtf8(texts::ScoreHeaderName));
  for (const auto& [left, right] : RuleSpans) {
    AddRule(this, left, right, UpperRuleTop, 1);
    AddRule(this, left, right, LowerRuleTop, 1);
  }
}

void ScoreWindow::BuildRows(const QFont& bold) {
  for (int i = 0; i < ScoreEntryCount; ++i) {
    RowLabels& row = rows_[static_cast<std::size_t>(i)];
    const int top = RowTopOf(i);
    row.Place =
        AddLabel(this, Numbered("StrOrder", i), QRect(40, top, 25, RowHeight), Qt::AlignHCenter, bold);
    row.Points = AddLabel(this, Numbered("StrScore", i), QRect(PointsLeft, top, PointsWidth, RowHeight),
                          Qt::AlignRight, bold);
    row.Hands =
        AddLabel(this, Numbered("StrClear", i), QRect(160, top, 33, RowHeight), Qt::AlignHCenter, bold);
    row.Name = AddLabel(this, Numbered("StrGamer", i), QRect(NameLeft, top, NameWidth, RowHeight),
                        Qt::AlignLeft, bold);
  }
  nameBox_ = new QLineEdit(this);
  nameBox_->setObjectName(QStringLiteral("InpGamer"));
  nameBox_->setFrame(false);
  nameBox_->setFont(bold);
  nameBox_->setValidator(new NameLengthLimit(nameBox_));
  nameBox_->setAccessibleName(FromUtf8(texts::ScoreHeaderName));
  nameBox_->setAccessibleDescription(FromUtf8(texts::ScoreNameBoxHint));
  nameBox_->resize(NameWidth, NameBoxHeight);
  nameBox_->hide();
}

void ScoreWindow::BuildButtons(const QIcon& icon, const QFont& font) {
  ok_ = AddButton(this, QStringLiteral("CmdOK"), texts::ScoreOk, QRect(112, 304, 97, 33), font);
  ok_->setDefault(true);
  clear_ = AddButton(this, QStringLiteral("CmdClear"), texts::ScoreClear, QRect(240, 304, 97, 33), font);
  AddIconImage(this, QStringLiteral("Image1"), icon, QPoint(32, 304));
  AddIconImage(this, QStringLiteral("Image2"), icon, QPoint(384, 304));
  connect(ok_, &QPushButton::clicked, this, &ScoreWindow::Confirm);
  connect(clear_, &QPushButton::clicked, this, &ScoreWindow::ClearTable);
}

void ScoreWindow::ShowView(const ScoreView& view) {
  newEntryIndex_ = view.NewEntryIndex;
  for (int i = 0; i < ScoreEntryCount; ++i) {
    const ScoreRow& source = view.Rows[static_cast<std::size_t>(i)];
    RowLabels& row = rows_[static_cast<std::size_t>(i)];
    row.Place->setText(FromUtf8(source.Place));
    FitPoints(*row.Points, rowFont_, RowTopOf(i), FromUtf8(source.Points));
    row.Hands->setText(FromUtf8(source.Hands));
    row.Name->setText(FromUtf8(source.Name));
    row.Name->setVisible(source.NameVisible);
    row.Place->setAccessibleName(SpokenRow(source));
  }
  if (view.NameBoxVisible && newEntryIndex_ >= 0 && newEntryIndex_ < ScoreEntryCount) {
    nameBox_->clear();
    nameBox_->move(NameLeft, RowTopOf(newEntryIndex_));
    nameBox_->show();
    setTabOrder(nameBox_, ok_);
    setTabOrder(ok_, clear_);
    nameBox_->setFocus();
  } else {
    nameBox_->hide();
    setTabOrder(ok_, clear_);
    ok_->setFocus();
  }
}

void ScoreWindow::Confirm() {
  // A failing write is told in the table window once this one has closed; the entry stays in memory.
  if (newEntryIndex_ >= 0 && newEntryIndex_ < ScoreEntryCount)
    lastSave_ = ConfirmName(iniPath_, table_, newEntryIndex_, nameBox_->text().toStdString(), board_);
  accept();
}

void ScoreWindow::ClearTable() {
  lastSave_ = ClearAndSaveScores(iniPath_, table_, board_);
  ShowView(PlaceCandidate(table_, 0, 0, 0));
}

}  // namespace ratoba
