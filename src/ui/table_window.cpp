/*
 * Turns clicks, keys, menu entries and timer ticks into calls on the game, and sets the widgets
 * from the game's state afterwards. These inputs meet in Run, which lets one engine call run at a
 * time, defers others to held_ and ends with Sync; the table's repaint callback can also ask for a
 * Sync while a call is still running. Most menu check marks and enabled states are refreshed just
 * as a menu opens. The pacing timer, the held input and the menus depend on each other: ticks and
 * input wait while a popup is open, and MenuClosed sets them going again. Once the table has
 * ended, Run starts no new call and Sync changes nothing.
 */
#include "ui/table_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <memory>
#include <optional>
#include <utility>

#include "core/texts.h"
#include "table/layout.h"
#include "ui/fonts.h"
#include "ui/rules_dialog.h"

namespace ratoba {

// Both Enter keys, main block and keypad, map to one code. A result of 0 makes the canvas's key
// handler report the key as not consumed, without calling the game.
int VirtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VkReturn;
    case Qt::Key_Shift:
      return VkShift;
    case Qt::Key_Control:
      return VkControl;
    case Qt::Key_Escape:
      return VkEscape;
    case Qt::Key_Space:
      return VkSpace;
    case Qt::Key_Left:
      return VkLeft;
    case Qt::Key_Up:
      return VkUp;
    case Qt::Key_Right:
      return VkRight;
    case Qt::Key_Down:
      return VkDown;
    default:
      // Qt numbers the digit and letter keys by their ASCII codes, which are also the Windows
      // virtual-key codes, so they pass unchanged: Qt::Key_H is 0x48 and comes back as 0x48.
      return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) ? qtKey
                                                                                                      : 0;
  }
}

TableWindow::TableWindow(Game& game, QtTable& table, const PictureSet& pictures, int dpi, QWidget* parent)
    : QMainWindow(parent), game_(game), table_(table), pace_(table.Clock()), held_(*this) {
  setWindowTitle(FromUtf8(texts::WindowCaption));
  setWindowIcon(pictures.Icon());
  icon_ = pictures.Icon();
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  canvas_ = new TableCanvas(game, pictures, this);
  const int labelPoints = LabelFontSize(dpi), buttonPoints = ButtonFontSize(dpi);
  canvas_->SetFonts(TableFont(labelPoints, false), TableFont(labelPoints, true),
                    TableFont(buttonPoints, false));
  noticeFont_ = TableFont(labelPoints, false);
  // The sprite index is captured by value because Run may keep the call and make it after this
  // handler has returned.
  canvas_->onCardPressed = [this](int sprite) { Run([this, sprite] { game_.MouseDown(sprite); }); };
  setCentralWidget(canvas_);
  BuildButtons(TableFont(buttonPoints, false));
  BuildMenus();
  // The window keeps to its layout's size hint, so the user cannot resize it, yet it still adapts
  // when the status bar appears or goes.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  pace_.onTick = [this] { Run([this] { game_.Tick(); }); };
  // Ticks also wait for held input, so a player's earlier click or key is handled before the game
  // moves on.
  pace_.holding = [this] { return MenuIsOpen() || !held_.IsEmpty(); };
  held_.pausing = [this] { return table_.Pausing(); };
  // Held input needs all three: no engine call running, no popup open and the table not ended. Run
  // and MenuClosed both try a delivery when one of these may have changed.
  held_.mayDeliver = [this] { return !running_ && !MenuIsOpen() && !table_.Ended(); };
  held_.delivered = [this] { pace_.Release(); };
  table_.menuOpen = [] { return MenuIsOpen(); };
  table_.repaint = [this] { Sync(); };
  table_.showNotice = [this](const std::string& line) { ShowNotice(line); };
  // QCoreApplication::exit only asks the event loop to finish, so the code that led here still
  // runs to its end. The timer is stopped and the held input dropped first, so that neither starts
  // the game again in the meantime.
  table_.endProgram = [this] {
    pace_.Stop();
    held_.Drop();
    hide();
    QCoreApplication::exit(0);
  };
  canvas_->onKey = [this](int qtKey) {
    const int vk = VirtualKeyOf(qtKey);
    if (vk == 0) return false;
    // Shared ownership keeps the flag alive when Run defers the call past the return of this
    // handler; a captured local would dangle. For a deferred key the flag is still false when read
    // below, so only Enter and Esc then count as consumed.
    auto consumed = std::make_shared<bool>(false);
    Run([this, vk, consumed] { *consumed = game_.KeyDown(vk); });
    return *consumed || vk == VkReturn || vk == VkEscape;  // Enter and Esc pressed their button already
  };
  canvas_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(canvas_);
  canvas_->setFocus();
}

void TableWindow::BuildButtons(const QFont& font) {
  // The order must match the Button enumeration, since the loop index picks the caption and is
  // also cast to the Button that a click presses.
  const std::string_view captions[ButtonCount] = {
      texts::CaptionStart, texts::CaptionRetry, texts::CaptionSwap, texts::CaptionOkay,
      texts::CaptionPass,  texts::CaptionNext,  texts::CaptionQuit};
  for (int b = 0; b < ButtonCount; ++b) {
    // The canvas is the parent, so the layout's coordinates for buttons and for painted objects
    // share one origin.
    auto* button = new QPushButton(FromUtf8(captions[b]), canvas_);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);  // keys go through the table's own handling
    button->hide();
    connect(button, &QPushButton::clicked, this,
            [this, b] { Run([this, b] { game_.PressButton(static_cast<Button>(b)); }); });
    buttons_[b] = button;
  }
}

// The action keeps its own copy of run and passes it to Run when triggered, by mouse or shortcut
// alike. What run captures must therefore outlive the caller: menu builders capture this and plain
// values.
QAction* TableWindow::AddAction(QMenu* menu, std::string_view text, const std::function<void()>& run,
                                const QKeySequence& shortcut) {
  QAction* action = menu->addAction(FromUtf8(text));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, [this, run] { Run(run); });
  return action;
}

void TableWindow::BuildMenus() {
  BuildGameMenu();
  BuildSetupMenu();
  BuildHelpMenu();
  BuildDebugMenu();
  // This loop has to follow the builders, because it finds the menus through the bar's actions.
  // Only the top-level menus are watched; the submenus for strength and seats are not.
  for (QAction* action : menuBar()->actions())
    if (action->menu()) WatchMenu(action->menu());
}

void TableWindow::WatchMenu(QMenu* menu) {
  // The menu is still the active popup while it hides, and the bar may open its neighbour next.
  connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { MenuClosed(); }); });
}

// Each watched menu that hides leads here once. When the user moves from one menu to its
// neighbour, the first call finds the neighbour open and returns, so the game resumes only after
// the last one has closed.
void TableWindow::MenuClosed() {
  if (QApplication::activePopupWidget()) return;  // another menu of the bar is open now
  // Esc closed a menu opened from the keyboard: the bar would keep the keys, so Enter opened it again.
  if (focusWidget() == menuBar()) canvas_->setFocus(Qt::OtherFocusReason);
  table_.Resume();
  pace_.Release();
  held_.Deliver();
}

void TableWindow::BuildGameMenu() {
  QMenu* menu = menuBar()->addMenu(FromUtf8(texts::MenuGame));
  AddAction(
      menu, texts::MenuStart, [this] { game_.MenuStart(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  stop_ = AddAction(
      menu, texts::MenuStop, [this] { game_.MenuStop(); }, QKeySequence(Qt::CTRL | Qt::Key_T));
  hint_ = AddAction(
      menu, texts::MenuHint, [this] { game_.MenuHint(); }, QKeySequence(Qt::Key_H));
  menu->addSeparator();
  for (int i = 0; i < 3; ++i) {
    skills_[i] = AddAction(menu, texts::MenuSkill[i], [this, i] { game_.ChooseSkill(i); });
    skills_[i]->setCheckable(true);
    skills_[i]->setVisible(false);
  }
  skillBar_ = menu->addSeparator();
  skillBar_->setVisible(false);
  AddAction(menu, texts::MenuScore, [this] { game_.MenuScore(); });
  menu->addSeparator();
  AddAction(
      menu, texts::MenuExit, [this] { game_.CloseProgram(); }, QKeySequence(Qt::CTRL | Qt::Key_E));
  // The entries are refreshed on opening, which is enough for what is seen only in the open menu.
  // The hint entry is set in Sync instead, because its shortcut works while the menu is closed.
  connect(menu, &QMenu::aboutToShow, this, [this] { SyncGameMenu(); });
}

void TableWindow::BuildSetupMenu() {
  QMenu* menu = menuBar()->addMenu(FromUtf8(texts::MenuSetup));
  joker_ = AddAction(menu, texts::MenuJoker, [this] { game_.SwitchJoker(); });
  decay_ = AddAction(menu, texts::MenuDecay, [this] { game_.SwitchDecay(); });
  joker_->setCheckable(true);
  decay_->setCheckable(true);
  menu->addSeparator();
  strengthMenu_ = menu->addMenu(FromUtf8(texts::MenuStrength));
  // A QActionGroup is exclusive by default, so checking one level unchecks the others.
  auto* levels = new QActionGroup(strengthMenu_);
  for (int i = 0; i < StrengthLevels; ++i) {
    strengths_[i] =
        AddAction(strengthMenu_, texts::MenuStrengthLevel[i], [this, i] { game_.ChooseStrength(i); });
    strengths_[i]->setCheckable(true);
    levels->addAction(strengths_[i]);
  }
  localRules_ = AddAction(menu, texts::MenuLocalRules, [this] { ChooseLocalRules(); });
  QMenu* seatsMenu = menu->addMenu(FromUtf8(texts::MenuSeats));
  auto* counts = new QActionGroup(seatsMenu);
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    // Index 0 stands for 3 seats and index 3 for 6. SyncSetupMenu uses the same offset of 3, so
    // the two must change together.
    const int seats = static_cast<int>(i) + 3;
    seats_[i] = AddAction(seatsMenu, texts::SeatsText(seats), [this, seats] { game_.ChooseSeats(seats); });
    seats_[i]->setCheckable(true);
    counts->addAction(seats_[i]);
  }
  connect(menu, &QMenu::aboutToShow, this, [this] { SyncSetupMenu(); });
}

void TableWindow::BuildHelpMenu() {
  QMenu* menu = menuBar()->addMenu(FromUtf8(texts::MenuHelp));
  // The callback is looked up when the entry is chosen, so it may be plugged in after the window
  // is built; until then the entry does nothing.
  AddAction(menu, texts::MenuHowto, [this] {
    if (showHelpContents) showHelpContents();
  });
  menu->addSeparator();
  AddAction(menu, texts::MenuAbout, [this] {
    if (showVersion) showVersion();
  });
}

void TableWindow::BuildDebugMenu() {
  debugMenu_ = menuBar()->addMenu(FromUtf8(texts::MenuDebug));
  debugOn_ = AddAction(debugMenu_, texts::MenuDebugOn, [this] { game_.SetDebug(true); });
  debugOff_ = AddAction(debugMenu_, texts::MenuDebugOff, [this] { game_.SetDebug(false); });
  debugMenu_->addSeparator();
  sort_ = AddAction(debugMenu_, texts::MenuSort, [this] { game_.SwitchSort(); });
  proof_ = AddAction(debugMenu_, texts::MenuProof, [this] { game_.SwitchProof(); });
  debugMenu_->addSeparator();
  AddAction(debugMenu_, texts::MenuRetry, [this] { game_.MenuRetry(); });
  // Qt flips a checkable entry by itself when it is clicked, and these four share no group.
  // SyncDebugMenu corrects the marks from the settings at the next opening.
  for (QAction* a : {debugOn_, debugOff_, sort_, proof_}) a->setCheckable(true);
  // A menu's place in the bar belongs to its menuAction, so that is what gets hidden; Sync shows
  // it once the game's debugVisible flag is set.
  debugMenu_->menuAction()->setVisible(false);
  connect(debugMenu_, &QMenu::aboutToShow, this, [this] { SyncDebugMenu(); });
}

void TableWindow::SyncGameMenu() {
  // The game is told of the opening before its flags are read. The call is direct, because Run
  // could defer it until after the menu had been shown with old states.
  game_.OpenGameMenu();
  stop_->setEnabled(game_.menus().stopEnabled);
  for (int i = 0; i < 3; ++i) {
    skills_[i]->setChecked(game_.menus().skillChecked[i]);
    skills_[i]->setEnabled(game_.menus().skillEnabled[i]);
  }
}

void TableWindow::SyncSetupMenu() {
  game_.OpenSetupMenu();
  joker_->setChecked(game_.settings().UseJoker != 0);
  decay_->setChecked(game_.settings().DecayOn != 0);
  joker_->setEnabled(game_.menus().rulesEnabled);
  decay_->setEnabled(game_.menus().rulesEnabled);
  strengthMenu_->setEnabled(game_.menus().rulesEnabled);
  localRules_->setEnabled(game_.menus().rulesEnabled);
  for (int i = 0; i < StrengthLevels; ++i) strengths_[i]->setChecked(game_.settings().Strength == i);
  for (std::size_t i = 0; i < seats_.size(); ++i)
    seats_[i]->setChecked(game_.settings().Seats == static_cast<int>(i) + 3);
}

void TableWindow::ChooseLocalRules() {
  game_.OpenSetupMenu();
  // Checked again here because Run may have deferred the choice, and the rules may have been
  // locked since the entry was clicked.
  if (!game_.menus().rulesEnabled) return;
  const std::optional<LocalRules> chosen = RulesDialog::Ask(
      game_.settings().Rules, game_.settings().UseJoker != 0, icon_, TableFont(10, false), this);
  // An empty result leaves the rules as they are. This whole method runs inside Run, so other
  // input that arrives while the dialog is open is held until it returns.
  if (chosen) game_.ChooseLocalRules(*chosen);
}

void TableWindow::SyncDebugMenu() {
  debugOn_->setChecked(game_.settings().DebugOn != 0);
  debugOff_->setChecked(game_.settings().DebugOn == 0);
  sort_->setChecked(game_.settings().SortOn != 0);
  proof_->setChecked(game_.settings().ProofOn != 0);
}

void TableWindow::ShowNotice(const std::string& line) {
  if (noticeLine_ == nullptr) {
    if (line.empty()) return;
    // Made only when there is something to tell, so that the window keeps its size until then.
    statusBar()->setSizeGripEnabled(false);
    noticeLine_ = new QLabel(statusBar());
    noticeLine_->setFont(noticeFont_);
    statusBar()->addWidget(noticeLine_, 1);
  }
  // Once made, the label stays: an empty line clears its text and hides the bar, and a later line
  // shows the same label again.
  noticeLine_->setText(FromUtf8(line));
  statusBar()->setVisible(!line.empty());
}

void TableWindow::SyncButtons() {
  for (int b = 0; b < ButtonCount; ++b) {
    const ButtonState& state = game_.model().buttons[b];
    QPushButton* button = buttons_[b];
    button->setGeometry(game_.layout().buttons[b].left, game_.layout().buttons[b].top, ButtonWidth,
                        ButtonHeight);
    button->setVisible(state.visible);
    button->setEnabled(state.enabled);
    // Outside a dialog the default mark affects only the button's look. Enter reaches the game
    // through the canvas's key handler, as the buttons take no focus.
    button->setDefault(game_.model().isDefault(static_cast<Button>(b)));
  }
  buttons_[CmdOkay]->setText(
      FromUtf8(game_.model().okayDiscards ? texts::CaptionDiscard : texts::CaptionOkay));
  buttons_[CmdStart]->raise();  // the start button stands in front of the revolution mark
}

// The real timer follows the game's: running while enabled, restarted whenever the game
// (re)starts its period or changes its interval.
void TableWindow::SyncTimer() {
  const PaceMakerState& pace = game_.paceMaker();
  if (!pace.enabled || table_.Ended()) {
    pace_.Stop();
    return;
  }
  // Restarting on every Sync would push the next tick away with each repaint, so a running timer
  // is left alone unless something changed. The arm count catches a restart with an equal
  // interval: from count 4 to 5 at an unchanged 200 the interval alone would show nothing.
  if (!pace_.IsRunning() || pace.armCount != timerArmCount_ || pace.interval != timerInterval_) {
    pace_.Start(pace.interval);
    timerArmCount_ = pace.armCount;
    timerInterval_ = pace.interval;
  }
}

void TableWindow::Sync() {
  if (table_.Ended()) return;
  SyncButtons();
  SyncTimer();
  hint_->setEnabled(game_.hintAvailable());  // its shortcut too follows the game
  debugMenu_->menuAction()->setVisible(game_.menus().debugVisible);
  // Unlike update, repaint paints before it returns, so a step the game shows in the middle of a
  // call is visible before the call goes on.
  canvas_->repaint();
  if (onSynced) onSynced();
}

// The pacing timer holds its ticks back while any handler runs, and while input held meanwhile waits.
void TableWindow::Run(const std::function<void()>& call) {
  // The deferred copy goes through Run again, so it meets the same checks on delivery. For
  // example, a card clicked during a pause finds running_ true and is held; when the outer call
  // ends, Deliver brings it back here and it runs with a Sync of its own.
  if (running_ || held_.Overtakes()) {
    held_.Defer([this, call] { Run(call); });
    return;
  }
  if (table_.Ended()) return;
  running_ = true;
  pace_.BeginHandler();
  call();
  // Still under running_, so input that arrives during the update is deferred too. The flag must
  // be cleared before Deliver below, since mayDeliver refuses while it is set.
  Sync();
  running_ = false;
  pace_.EndHandler();
  held_.Deliver();
}

// Any active popup counts, not just the menus of the bar.
bool TableWindow::MenuIsOpen() { return QApplication::activePopupWidget() != nullptr; }

void TableWindow::StartOnceShown(std::function<void()> startUp) {
  startUp_ = std::move(startUp);
  canvas_->installEventFilter(this);
}

// The canvas's first paint on an exposed window: the start-up runs right after it is done.
bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
  // A paint before the window is exposed does not count, as nobody would see it; the filter stays
  // installed and waits for a later one.
  if (watched == canvas_ && event->type() == QEvent::Paint && startUp_ && windowHandle() &&
      windowHandle()->isExposed()) {
    canvas_->removeEventFilter(this);
    // An event filter runs before the widget handles the event, so the zero timer lets this paint
    // finish first. The exchange empties startUp_, which keeps the start-up from running twice.
    QTimer::singleShot(0, this, [this, startUp = std::exchange(startUp_, {})] { Run(startUp); });
  }
  return QMainWindow::eventFilter(watched, event);
}

void TableWindow::closeEvent(QCloseEvent* event) {
  // Called directly rather than through Run, so closing the window is not held behind a running
  // call as the menu's exit entry would be. The check avoids telling the game again once the table
  // has ended.
  if (!table_.Ended()) game_.CloseProgram();
  event->accept();
}

}  // namespace ratoba
