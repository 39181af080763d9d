/*
 * Presents the painted card table to screen readers as a tree of accessible objects.
 * TableAccessible is the root; its children are the fixed parts and then the canvas's push
 * buttons, while the row part holds the cards and the status bar part the latest announcement.
 * Parts and cards keep no table state: they take a fresh view from the root when asked. Follow
 * shows the phrases queued by Announce, compares the new view with what followed_ remembers and
 * raises events for the differences. Replaced objects stay alive for a while in retired_.
 */
#include "ui/table_accessible.h"

#include <QPushButton>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/texts.h"
#include "ui/table_canvas.h"
#include "ui/widget_text.h"

namespace ratoba {

namespace {

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

struct PartLook {
  PartLook() = default;
  PartLook(QAccessible::Role r, QString n, QRect p, bool s, QString d = {})
      : role(r), name(std::move(n)), place(p), shown(s), description(std::move(d)) {}
  QAccessible::Role role = QAccessible::StaticText;
  QString name;
  QRect place;  // on the canvas
  bool shown = false;
  QString description;
};

QString RowName(const TableView& view) {
  return FromUtf8(texts::SpokenHandList) + ' ' + QString::number(view.row.size()) +
         FromUtf8(texts::SpokenCards);
}

// The human's row with room for its raised cards, at the table of that many seats.
QRect RowPlace(int seats) {
  // Slots count from 1, and the last slot's left edge plus a card's width is the right edge. The
  // top moves up by RaiseHeight and the height grows by as much, so the bottom edge stays where
  // the unraised cards end.
  const int left = CardX(seats, 0, 1), right = CardX(seats, 0, RowSlotsOf(seats)) + CardWidth;
  return QRect(left, CardY(seats, 0, 1) - RaiseHeight, right - left, CardImageHeight + RaiseHeight);
}

QRect FieldPlace() {
  const int left = TableX(1, MaxPlayCards), right = TableX(MaxPlayCards, MaxPlayCards) + CardWidth;
  return QRect(left, TableRowY(), right - left, CardImageHeight);
}

QRect SeatPlace(const TableLayout& layout, Seat seat) {
  return ToQRect(layout.pictures[PicTitleLabel(seat)]).united(ToQRect(layout.pictures[PicScoreLabel(seat)]));
}

QRect ResultLinePlace(const TableLayout& layout, int line) {
  const QRect panel = ToQRect(layout.pictures[PicResultPanel]);
  const int half = panel.height() / 2;
  return QRect(panel.left(), panel.top() + line * half, panel.width(),
               line == 0 ? half : panel.height() - half);
}

PartLook SeatLook(const TableView& view, const TableLayout& layout, Seat seat) {
  // Phrase and score are looked up even for a seat that is not in play, so view.seats needs an
  // entry for every seat part. At a table of three, seats 3 to 5 are merely marked hidden.
  return {QAccessible::StaticText, QString::fromStdString(SeatPhrase({seat, view.seatCount}, view.seats[seat])),
          SeatPlace(layout, seat), view.seatsShown && seat < view.seatCount,
          FromUtf8(texts::SpokenScore) + QString::fromStdString(view.seats[seat].score)};
}

PartLook LookWhileShown(TablePartKind kind, const TableView& view, const TableLayout& layout) {
  switch (kind) {
    case TablePartKind::Seat1:
    case TablePartKind::Seat2:
    case TablePartKind::Seat3:
    case TablePartKind::Seat4:
    case TablePartKind::Seat5:
      // Relies on Seat1 to Seat5 being consecutive enumerators: Seat3 gives 2 + 1, seat 3.
      return SeatLook(view, layout, static_cast<int>(kind) - static_cast<int>(TablePartKind::Seat1) + 1);
    case TablePartKind::OwnSeat:
      return SeatLook(view, layout, 0);
    case TablePartKind::Field:
      return {QAccessible::StaticText, QString::fromStdString(FieldPhrase(view.field)), FieldPlace(),
              view.seatsShown};
    case TablePartKind::Revolution:
      return {QAccessible::StaticText, FromUtf8(texts::SpokenRevolution),
              ToQRect(layout.pictures[PicRevolutionMark]), view.revolution};
    case TablePartKind::Row:
      return {QAccessible::List, RowName(view), RowPlace(view.seatCount), !view.row.empty()};
    case TablePartKind::ResultLine1:
    case TablePartKind::ResultLine2: {
      const int line = kind == TablePartKind::ResultLine1 ? 0 : 1;
      return {QAccessible::StaticText, QString::fromStdString(view.result[line]),
              ResultLinePlace(layout, line), view.resultShown};
    }
    case TablePartKind::TitlePicture:
      return {QAccessible::Graphic, FromUtf8(texts::WindowCaption), ToQRect(layout.pictures[PicGameTitle]),
              view.titleShown};
    case TablePartKind::Announcements:
      // Shares the field's rectangle, which is why TableAccessible::childAt passes over the status
      // bar: a point there should find the field.
      return {QAccessible::StatusBar, QString(), FieldPlace(), true};
    case TablePartKind::Count:
      break;
  }
  return {};
}

// What one part shows now; a hidden part has no name.
PartLook LookOf(TablePartKind kind, const TableView& view, const TableLayout& layout) {
  PartLook look = LookWhileShown(kind, view, layout);
  // Because the name goes blank too, hiding a named part makes FollowParts raise a name change
  // besides the hide event.
  if (!look.shown) look.name.clear(), look.description.clear();
  return look;
}

// The sprite number is what identifies a card from one view to the next. The pointer leads into
// the given row, so it must not outlive that vector; null means the row has no such sprite.
const RowCard* FindCard(const std::vector<RowCard>& row, int sprite) {
  const auto card =
      std::find_if(row.begin(), row.end(), [&](const RowCard& c) { return c.sprite == sprite; });
  return card == row.end() ? nullptr : &*card;
}

// Common ground of the table's own objects: they live as long as the table's interface.
class TableChild : public QAccessibleInterface {
 public:
  explicit TableChild(const TableAccessible& table) : table_(table) {}
  bool isValid() const override { return table_.isValid(); }
  // No QObject stands behind these objects, so Qt does not create or free them by itself: the code
  // that makes one registers it, and it is later deleted through its id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_.window(); }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  const TableAccessible& table_;
};

// A table object without children of its own.
class TableLeaf : public TableChild {
 public:
  using TableChild::TableChild;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// A named picture or text of the table; the row is a list of its cards, the status bar holds the
// latest announcement.
class PartInterface final : public TableChild {
 public:
  PartInterface(const TableAccessible& table, TablePartKind kind) : TableChild(table), kind_(kind) {}
  PartLook Look() const { return LookOf(kind_, table_.View(), table_.Layout()); }
  bool IsRow() const { return kind_ == TablePartKind::Row; }

  QAccessibleInterface* parent() const override { return const_cast<TableAccessible*>(&table_); }
  int childCount() const override {
    if (IsRow()) return static_cast<int>(table_.View().row.size());
    return kind_ == TablePartKind::Announcements && table_.LatestAnnouncement() ? 1 : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (kind_ == TablePartKind::Announcements) return index == 0 ? table_.LatestAnnouncement() : nullptr;
    const TableView view = table_.View();
    if (!IsRow() || index < 0 || index >= static_cast<int>(view.row.size())) return nullptr;
    // Objects go by sprite, not by position: when the first card leaves, the second moves to index
    // 0 but keeps its object, and a screen reader does not lose its place.
    return table_.CardPart(view.row[index].sprite);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!IsRow()) return nullptr;
    for (int i = childCount() - 1; i >= 0; --i)  // a later card lies on top
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Look().name;
    if (t == QAccessible::Description) return Look().description;
    return {};
  }
  QRect rect() const override { return table_.OnScreen(Look().place); }
  QAccessible::Role role() const override { return Look().role; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !Look().shown;
    state.readOnly = !IsRow();
    state.focusable = IsRow();
    state.focused = IsRow() && table_.RowHoldsFocus();
    return state;
  }

 private:
  TablePartKind kind_;
};

// One card of the human's row: raised is checked and selected, the cursor's card has the focus.
class CardInterface final : public TableLeaf {
 public:
  CardInterface(const TableAccessible& table, int sprite) : TableLeaf(table), sprite_(sprite) {}

  QAccessibleInterface* parent() const override { return table_.Part(TablePartKind::Row); }
  QString text(QAccessible::Text t) const override {
    const std::optional<RowCard> card = Card();
    return t == QAccessible::Name && card ? QString::fromStdString(CardName(card->card)) : QString();
  }
  QRect rect() const override {
    const std::optional<RowCard> card = Card();
    return card ? table_.OnScreen(QRect(card->left, card->top, CardWidth, CardImageHeight)) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    const std::optional<RowCard> card = Card();
    QAccessible::State state;
    state.focusable = state.selectable = state.checkable = true;
    // The object can outlive its card. It then reports itself invisible, with no name and an empty
    // rectangle.
    state.invisible = !card;
    state.checked = state.selected = card && card->raised;
    state.focused = card && card->cursor && table_.HasFocus();
    return state;
  }

 private:
  // The card as the row shows it now; none once it has left the row.
  std::optional<RowCard> Card() const {
    // The view is a local copy, so the card is returned by value; a pointer into its row would
    // dangle.
    const TableView view = table_.View();
    const RowCard* card = FindCard(view.row, sprite_);
    return card ? std::optional<RowCard>(*card) : std::nullopt;
  }
  int sprite_;
};

// One announced phrase: a notification made for it alone, its text fixed from the start, so a screen
// reader that reads it late still reads this phrase. It lies in the table's status bar, so it is said
// without its role.
class Announcement final : public TableLeaf {
 public:
  Announcement(const TableAccessible& table, QString phrase) : TableLeaf(table), phrase_(std::move(phrase)) {}

  QAccessibleInterface* parent() const override { return table_.Part(TablePartKind::Announcements); }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? phrase_ : QString(); }
  QRect rect() const override { return table_.OnScreen(FieldPlace()); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

 private:
  QString phrase_;
};

}  // namespace

TableAccessible::TableAccessible(TableCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::Pane, FromUtf8(texts::SpokenTable)), canvas_(canvas) {
  for (int k = 0; k < TablePartCount; ++k) {
    parts_[k] = new PartInterface(*this, static_cast<TablePartKind>(k));
    QAccessible::registerAccessibleInterface(parts_[k]);
  }
}

TableAccessible::~TableAccessible() {
  // An object is in just one of these four stores: Retire's callers take it out of cards_ or
  // replace latest_ right after handing it over. That keeps it from being deleted twice here. The
  // buttons' interfaces are left out because they belong to Qt.
  std::vector<QAccessibleInterface*> owned(parts_.begin(), parts_.end());
  for (const auto& [sprite, card] : cards_) owned.push_back(card);
  owned.insert(owned.end(), retired_.begin(), retired_.end());
  if (latest_) owned.push_back(latest_);
  for (QAccessibleInterface* object : owned)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(object));
}

TableView TableAccessible::View() const { return ViewOf(canvas_->ShownGame()); }

const TableLayout& TableAccessible::Layout() const { return canvas_->ShownGame().layout(); }

QRect TableAccessible::OnScreen(const QRect& onCanvas) const {
  return QRect(canvas_->mapToGlobal(onCanvas.topLeft()), onCanvas.size());
}

bool TableAccessible::HasFocus() const { return canvas_->hasFocus(); }

bool TableAccessible::RowHoldsFocus() const {
  if (!HasFocus()) return false;
  const TableView view = View();
  return !view.row.empty() &&
         std::none_of(view.row.begin(), view.row.end(), [](const RowCard& c) { return c.cursor; });
}

QAccessibleInterface* TableAccessible::CardPart(int sprite) const {
  // Looking up a new sprite inserts a null entry, which is then filled through the reference.
  // Later calls return the same object until RenewCard erases the entry; the pointer comparisons
  // in indexOfChild depend on that.
  QAccessibleInterface*& card = cards_[sprite];
  if (card == nullptr) {
    card = new CardInterface(*this, sprite);
    QAccessible::registerAccessibleInterface(card);
  }
  return card;
}

// The buttons in reading order, left to right: their stacking order changes as the game goes.
std::vector<QAccessibleInterface*> TableAccessible::Buttons() const {
  QList<QPushButton*> found = canvas_->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  // Height decides first, and x only between buttons with the same y. Buttons at (200, 400), (100,
  // 400) and (50, 430) come out as x 100, 200, 50.
  std::stable_sort(found.begin(), found.end(), [](const QPushButton* a, const QPushButton* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  std::vector<QAccessibleInterface*> buttons;
  // Qt caches the interface of a widget, so repeated calls give the same pointers. Hidden buttons
  // are listed as well, which is why childAt tests their state.
  for (QPushButton* button : found) buttons.push_back(QAccessible::queryAccessibleInterface(button));
  return buttons;
}

// The parts, then the buttons.
int TableAccessible::childCount() const { return TablePartCount + static_cast<int>(Buttons().size()); }

QAccessibleInterface* TableAccessible::child(int index) const {
  if (index >= 0 && index < TablePartCount) return parts_[index];
  const std::vector<QAccessibleInterface*> buttons = Buttons();
  const int b = index - TablePartCount;
  return b >= 0 && b < static_cast<int>(buttons.size()) ? buttons[b] : nullptr;
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i)
    if (this->child(i) == child) return i;
  return -1;
}

// Buttons stand in front of the pictures, a card in front of its row.
QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
  for (QAccessibleInterface* button : Buttons())
    if (!button->state().invisible && button->rect().contains(x, y)) return button;
  // Where parts overlap, the one earlier in TablePartKind wins. A hit on the row returns the row,
  // whose own childAt finds the card.
  for (QAccessibleInterface* part : parts_)
    if (part->role() != QAccessible::StatusBar && !part->state().invisible && part->rect().contains(x, y))
      return part;
  return nullptr;
}

QAccessibleInterface* TableAccessible::focusChild() const {
  // The answer can be a grandchild: the cursor's card itself, not the row that holds it.
  const TableView view = View();
  for (const RowCard& card : view.row)
    if (card.cursor) return CardPart(card.sprite);
  return RowHoldsFocus() ? Part(TablePartKind::Row) : nullptr;
}

void TableAccessible::Raise(QAccessibleInterface* source, QAccessible::Event type) {
  QAccessibleEvent event(source, type);
  Send(event);
}

void TableAccessible::Send(QAccessibleEvent& event) {
  // A sink replaces delivery through Qt instead of listening in on it. The event lives on the
  // caller's stack, so the sink must not keep the pointer.
  if (eventSink)
    eventSink(&event);
  else
    QAccessible::updateAccessibility(&event);
}

void TableAccessible::Announce(const QString& phrase) { pending_.append(phrase); }

// The phrases first, each on its own notification: nothing else of the moment goes before them in a
// screen reader's queue.
void TableAccessible::Follow() {
  // The queue is emptied before anything is shown, so a phrase added from within onAnnounced waits
  // for the next Follow and does not disturb this loop.
  const QStringList phrases = std::exchange(pending_, {});
  for (const QString& phrase : phrases) ShowAnnouncement(phrase);
  const TableView view = View();
  // The buttons that start, go on with or end the game are named when they become the choice.
  const std::string choice = ChoicePhrase(view);
  // Told only on a change to a choice that has a phrase: going from none to A speaks, A again is
  // silent, A to none is silent, and a return to A speaks again. The first Follow just records, so
  // the opening state is not read out as news.
  if (followed_.known && choice != followed_.choice && !choice.empty())
    ShowAnnouncement(QString::fromStdString(choice));
  followed_.choice = choice;
  FollowParts(view);
  if (followed_.known) {
    FollowRow(view);
    FollowFocus(view);
  }
  followed_.known = true;
  // Stored last because FollowRow and FollowFocus both compare the new view with the previous row.
  followed_.row = view.row;
}

void TableAccessible::ShowAnnouncement(const QString& phrase) {
  if (latest_) Retire(latest_);
  latest_ = new Announcement(*this, phrase);
  QAccessible::registerAccessibleInterface(latest_);
  // Raised once the object is registered and is latest_, so a screen reader that reacts at once
  // finds it under the status bar.
  Raise(latest_, QAccessible::ObjectShow);
  if (onAnnounced) onAnnounced(phrase);
}

void TableAccessible::Retire(QAccessibleInterface* object) {
  constexpr std::size_t kept = 100;
  retired_.push_back(object);
  // Cards and announcements share this queue. With 100 waiting, the next one pushes out and
  // deletes the oldest, so memory stays bounded while recent objects can still answer late
  // questions.
  while (retired_.size() > kept) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(retired_.front()));
    retired_.pop_front();
  }
}

// Only drops the old object; the next CardPart call for the sprite makes one with a new id, which
// a screen reader takes for an item it has not read yet. Without an object there is nothing to
// renew.
void TableAccessible::RenewCard(int sprite) {
  const auto card = cards_.find(sprite);
  if (card == cards_.end()) return;
  Retire(card->second);
  cards_.erase(card);
}

void TableAccessible::FollowParts(const TableView& view) {
  for (int k = 0; k < TablePartCount; ++k) {
    const PartLook look = LookOf(static_cast<TablePartKind>(k), view, Layout());
    if (followed_.known && look.shown != followed_.shown[k])
      Raise(parts_[k], look.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    if (followed_.known && look.name != followed_.names[k]) Raise(parts_[k], QAccessible::NameChanged);
    followed_.names[k] = look.name;
    followed_.shown[k] = look.shown;
  }
}

void TableAccessible::FollowRow(const TableView& view) {
  const std::vector<RowCard>& before = followed_.row;
  // The loop below visits only cards still in the row, so the size has to reveal those that left:
  // from sprites 1, 2, 3 to 1, 3 the loop finds nothing new, but 3 against 2 does. A swap of equal
  // size shows up as an unknown sprite.
  bool changed = before.size() != view.row.size();
  for (const RowCard& card : view.row) {
    const RowCard* was = FindCard(before, card.sprite);
    if (was == nullptr || was->card != card.card) {
      RenewCard(card.sprite);
      changed = true;
    } else if (was->raised != card.raised) {
      // The event carries which flags changed, not their new values, so raising and lowering a
      // card send the same one; the listener asks the card for its present state.
      QAccessible::State raised;
      raised.checked = raised.selected = true;
      QAccessibleStateChangeEvent event(CardPart(card.sprite), raised);
      Send(event);
    }
  }
  if (changed) Raise(Part(TablePartKind::Row), QAccessible::ObjectReorder);
}

// The focus follows the cursor onto a card (a new object when the card under it changed). When the
// cursor leaves the row, for a play, a pass or a step off its end, no focus moves, so nothing competes
// with what is said; a card it left in the row gets a new object, so coming back to it is heard.
void TableAccessible::FollowFocus(const TableView& view) {
  if (!HasFocus()) return;
  const auto cursorOf = [](const std::vector<RowCard>& row) {
    const auto card = std::find_if(row.begin(), row.end(), [](const RowCard& c) { return c.cursor; });
    return card == row.end() ? nullptr : &*card;
  };
  const RowCard* before = cursorOf(followed_.row);
  const RowCard* now = cursorOf(view.row);
  if (now != nullptr) {
    // A different card under the same sprite counts as a move too. FollowRow has to run first: it
    // has dropped the old object, so CardPart makes the new one here.
    if (before == nullptr || before->sprite != now->sprite || before->card != now->card)
      Raise(CardPart(now->sprite), QAccessible::Focus);
    return;
  }
  if (before == nullptr) return;
  const RowCard* left = FindCard(view.row, before->sprite);
  // A card that was played or replaced needs nothing more, since FollowRow has already reported
  // it. Only a card that is still there unchanged is renewed.
  if (left == nullptr || left->card != before->card) return;
  RenewCard(before->sprite);
  Raise(Part(TablePartKind::Row), QAccessible::ObjectReorder);
}

void InstallTableAccessibility() {
  // Returning null for other objects lets Qt go on to its remaining factories. Qt caches the
  // interface it gets for an object, so this must run before a canvas is first queried.
  QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
    auto* canvas = qobject_cast<TableCanvas*>(object);
    return canvas ? new TableAccessible(canvas) : nullptr;
  });
}

}  // namespace ratoba
