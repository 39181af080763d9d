// The score window: the ten best results, a place for a new result and the box that takes its name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "store/score_table.h"
#include "ui/form_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ratoba {

struct ScoreCandidate {
  std::int32_t Score = 0;
  std::int32_t Hands = 0;
  std::int32_t Reserved = 0;
};

class ScoreWindow : public FormDialog {
  Q_OBJECT

 public:
  // Places the candidate in table, the board's, at once (the file changes only through OK or Clear).
  // baseFont gives the family; the window sets its own sizes. The caption names the house rules'
  // table.
  ScoreWindow(ScoreTable& table, ScoreBoard board, std::string iniPath, ScoreCandidate candidate,
              const QIcon& icon, const QFont& baseFont, QWidget* parent = nullptr);

  // Opens the window modally, centred on the screen, and returns when it has been closed: how its last
  // save of the table went, or nullopt when it saved nothing.
  static std::optional<WriteResult> Open(ScoreTable& table, ScoreBoard board, const std::string& iniPath, ScoreCandidate candidate,
                   const QIcon& icon, const QFont& baseFont, QWidget* parent);

  // The row the candidate was placed in, or NotPlaced.
  int NewEntryIndex() const { return newEntryIndex_; }
  // How the last save of the table went; nullopt before the first.
  std::optional<WriteResult> LastSave() const { return lastSave_; }

 public slots:
  // Names the placed entry with the typed name and saves the table, then closes.
  void Confirm();
  // Clears and saves the table and shows it again without a candidate; the window stays open.
  void ClearTable();

 private:
  struct RowLabels {
    QLabel* Place = nullptr;
    QLabel* Points = nullptr;
    QLabel* Hands = nullptr;
    QLabel* Name = nullptr;
  };

  void BuildHeader(const QFont& bold);
  void BuildRows(const QFont& bold);
  void BuildButtons(const QIcon& icon, const QFont& font);
  void ShowView(const ScoreView& view);

  ScoreTable& table_;
  ScoreBoard board_;
  std::string iniPath_;
  int newEntryIndex_ = NotPlaced;
  std::optional<WriteResult> lastSave_;
  std::array<RowLabels, ScoreEntryCount> rows_;
  QFont rowFont_;
  QLineEdit* nameBox_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* clear_ = nullptr;
};

}  // namespace ratoba
