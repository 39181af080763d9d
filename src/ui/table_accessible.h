// The table canvas as a screen reader sees it: the seats, the play on the table, the revolution
// mark, the human's row as a list of cards, the result panel and the buttons, each with a role,
// a Japanese name and the place of its picture. Follow raises the accessibility events for what
// changed and shows each phrase announced since the last call as a notification of its own, in the
// table's status bar, which a screen reader speaks as it appears.
#pragma once

#include <QAccessibleWidget>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "game/spoken.h"
#include "table/layout.h"

namespace ratoba {

class TableCanvas;

// The objects painted on the table, in reading order.
enum class TablePartKind : int {
  // The computer seats in turn order: at four seats left, top and right; those a table has not stay hidden.
  Seat1,
  Seat2,
  Seat3,
  Seat4,
  Seat5,
  Field,
  Revolution,
  OwnSeat,
  Row,
  ResultLine1,
  ResultLine2,
  TitlePicture,
  Announcements,  // the status bar that holds the latest announcement
  Count
};
inline constexpr int TablePartCount = static_cast<int>(TablePartKind::Count);

class TableAccessible final : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableCanvas* canvas);
  ~TableAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // Raises the events for every change of the table since the last call: names, shown or
  // hidden objects, the cards of the row, raised cards and the cursor (the focus); then shows
  // the phrases announced meanwhile, each as a new notification, in the order they came.
  void Follow();
  // Keeps the phrase for the next Follow.
  void Announce(const QString& phrase);
  // Told each phrase as its notification shows.
  std::function<void(const QString&)> onAnnounced;
  // Gets the table's events in place of Qt's bridge when set (a test's recorder).
  std::function<void(QAccessibleEvent*)> eventSink;

  // Read by the parts.
  TableView View() const;
  const TableLayout& Layout() const;
  QRect OnScreen(const QRect& onCanvas) const;
  bool HasFocus() const;
  // The row itself holds the focus while the table has it and no card of the row has the cursor.
  bool RowHoldsFocus() const;
  QAccessibleInterface* Part(TablePartKind kind) const { return parts_[static_cast<int>(kind)]; }
  QAccessibleInterface* CardPart(int sprite) const;
  QAccessibleInterface* LatestAnnouncement() const { return latest_; }

 private:
  struct Followed {
    bool known = false;
    std::array<QString, TablePartCount> names;
    std::array<bool, TablePartCount> shown{};
    std::vector<RowCard> row;
    std::string choice;
  };
  std::vector<QAccessibleInterface*> Buttons() const;
  void FollowParts(const TableView& view);
  void FollowRow(const TableView& view);
  void FollowFocus(const TableView& view);
  void RenewCard(int sprite);
  void ShowAnnouncement(const QString& phrase);
  void Retire(QAccessibleInterface* object);
  void Raise(QAccessibleInterface* source, QAccessible::Event type);
  void Send(QAccessibleEvent& event);

  const TableCanvas* canvas_;
  std::array<QAccessibleInterface*, TablePartCount> parts_{};
  // A card's object stands for one card in one place of the row: a card that comes into the row, or
  // a place whose card changes, gets a new one, so the focus never comes back to an object a screen
  // reader holds already.
  mutable std::map<int, QAccessibleInterface*> cards_;  // by sprite, made on first use
  QAccessibleInterface* latest_ = nullptr;              // the last phrase announced
  // Objects that left the table stay valid a while for a screen reader that reads its events late.
  std::deque<QAccessibleInterface*> retired_;
  Followed followed_;
  QStringList pending_;
};

// Lets Qt build a TableAccessible for every table canvas.
void InstallTableAccessibility();

}  // namespace ratoba
