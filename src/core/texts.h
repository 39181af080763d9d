// Every text the player sees, in one place.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/local_rules.h"

namespace ratoba::texts {

// Supplies the program's wording as compile-time string views, plus small inline functions that
// build a message around a number, a path or a name. The views point at literals, which live as
// long as the program, so they can be kept and passed around without copying; the functions that
// join text return a std::string the caller owns. Many constants are fragments rather than
// sentences: their spaces, colons and particles are part of the text, so pieces join without
// separators and trimming one changes what is shown or spoken. Arrays are looked up by a value
// defined elsewhere, such as a title or a LocalRule, so their order must follow that value;
// TitleText is the lookup that checks its range.
inline constexpr std::string_view WindowCaption = "ラトバ";
inline constexpr std::string_view AppTitle = "Ratoba";
inline constexpr std::string_view ProgramName =
    "ratoba";  // the command; a screen reader's name of the program

// Titles by value 0 (the lowest) up, for four seats and for each number of seats 3..6, and the
// text for any other value.
inline constexpr std::string_view TitleTexts[4] = {"ラトバ", "貧　民", "富　豪", "大富豪"};
inline constexpr std::string_view TitleTexts3[3] = {"ラトバ", "平　民", "大富豪"};
inline constexpr std::string_view TitleTexts5[5] = {"ラトバ", "貧　民", "平　民", "富　豪", "大富豪"};
inline constexpr std::string_view TitleTexts6[6] = {"ラトバ", "貧　民", "平　民", "平　民", "富　豪", "大富豪"};
inline constexpr std::string_view UnknownTitle = "？？？";

// Buttons of the table window.
inline constexpr std::string_view CaptionStart = "スタート";
inline constexpr std::string_view CaptionRetry = "リトライ";
inline constexpr std::string_view CaptionSwap = "交 換";
inline constexpr std::string_view CaptionOkay = "ＯＫ";
inline constexpr std::string_view CaptionPass = "パ ス";
inline constexpr std::string_view CaptionDiscard = "捨てる";
inline constexpr std::string_view CaptionNext = "続ける";
inline constexpr std::string_view CaptionQuit = "止める";

// Pictures with text.
inline constexpr std::string_view RevolutionMark = "革　命";
inline constexpr std::string_view LockMark = "縛り";
inline constexpr std::string_view LockMarkShort = "縛";
inline constexpr std::string_view JackBackMark = "11バック";
inline constexpr std::string_view DirectionMark = "逆回り";
inline constexpr std::string_view PassMark = "パス";
inline constexpr std::string_view ResultLeadIn = "次は　";
inline constexpr std::string_view ResultLeadOut = "　です";
// Both halves carry their own space next to the number: 12 between them reads スコア 12 点.
inline constexpr std::string_view ScoreLeadIn = "スコア ";
inline constexpr std::string_view ScoreLeadOut = " 点";

// Menus.
inline constexpr std::string_view MenuGame = "ゲーム(&G)";
inline constexpr std::string_view MenuStart = "スタート(&S)";
inline constexpr std::string_view MenuStop = "ストップ(&T)";
inline constexpr std::string_view MenuSkill[3] = {"初級(&0)", "中級(&1)", "上級(&2)"};
inline constexpr std::string_view MenuScore = "スコア(&C)";
inline constexpr std::string_view MenuExit = "おわり(&X)";
inline constexpr std::string_view MenuSetup = "設定(&O)";
inline constexpr std::string_view MenuJoker = "ジョーカを使う(&J)";
inline constexpr std::string_view MenuDecay = "大富豪が負けたら没落(&D)";
inline constexpr std::string_view MenuStrength = "コンピュータの強さ(&C)";
inline constexpr std::string_view MenuStrengthLevel[3] = {"ふつう(&1)", "つよい(&2)", "さいきょう(&3)"};
inline constexpr std::string_view MenuLocalRules = "ローカルルール(&L)...";
inline constexpr std::string_view MenuSeats = "人数(&P)";
// A number of seats as the menu, the title screen and the score window say it: "5人".
inline std::string SeatsText(int seats) { return std::to_string(seats) + "人"; }
inline constexpr std::string_view MenuHint = "ヒント(&H)";
inline constexpr std::string_view MenuHelp = "ヘルプ(&H)";
inline constexpr std::string_view MenuHowto = "あそびかた(&P)";
inline constexpr std::string_view MenuAbout = "バージョン情報(&A)";
inline constexpr std::string_view MenuDebug = "デバッグ(&D)";
inline constexpr std::string_view MenuDebugOn = "オン";
inline constexpr std::string_view MenuDebugOff = "オフ";
inline constexpr std::string_view MenuSort = "ソート";
inline constexpr std::string_view MenuProof = "解析表示";
inline constexpr std::string_view MenuRetry = "リトライ";

// The house rules, one row each in LocalRule order (the fields are explained at LocalRuleRow); the
// lists of the dialog, the title screen, the settings file, the trace and the spoken phrases are all
// read from these rows, and core/rule_table.h checks them as the program compiles.
inline constexpr std::array<LocalRuleRow, LocalRuleCount> LocalRuleRows = {{
    {LocalRule::EightCut, "EightCut", "8切り", 'E', "8を出すと場が流れ、続けて自分から出せる", "８切り",
     RuleGroup::ClearsOrMovesTurn, "８切り",
     "例：７のペアに８のペアを出すと場が流れ、続けてあなたが好きなカードから出します。", true},
    {LocalRule::SuitLock, "SuitLock", "縛り", 'L',
     "前の人と同じマークを続けると、場が流れるまでそのマークしか出せない", "縛り",
     RuleGroup::ClearsOrMovesTurn, "縛り", "例：ハートの５の上にハートの８ → ハートの縛り。", true},
    {LocalRule::SpadeThree, "SpadeThree", "スペ3返し", 'S', "ジョーカ1枚にはスペードの3で勝てて、場が流れる",
     "スペ３返し", RuleGroup::ClearsOrMovesTurn, "スペ３返し",
     "場に１枚だけで出たジョーカには、スペードの３を１枚で出して勝てます。", true, true},
    {LocalRule::JackBack, "JackBack", "11バック", 'J', "Jを出すと、場が流れるまでカードの強さが逆になる",
     "イレブンバック", RuleGroup::ChangesOrder, "11バック",
     "Ｊを含む組を出すと、場が流れるまで強さの順が逆になります。", true},
    {LocalRule::FiveSkip, "FiveSkip", "5スキップ", 'K', "5を出すと、その5の枚数だけ次の人がとばされる",
     "５スキップ", RuleGroup::ClearsOrMovesTurn, "５スキップ",
     "例：４人で５を３枚出すと、ほかの３人がとばされて番が自分にもどり、場が流れて自分から出します。"},
    {LocalRule::NineReverse, "NineReverse", "9リバース", 'R', "9を出すと、番のまわる向きが逆になる",
     "９リバース", RuleGroup::ClearsOrMovesTurn, "９リバース",
     "９を含む組を出すと、番のまわる向きが逆になり、その回の終わりまで続きます"},
    {LocalRule::TenDiscard, "TenDiscard", "10捨て", 'T', "10を出すと、その10の枚数まで好きなカードを捨てられる",
     "１０捨て", RuleGroup::ClearsOrMovesTurn, "10捨て",
     "10を含む組を出したあと、10の枚数まで好きなカードを手札から捨てられます"},
    {LocalRule::FiveRevolution, "FiveRevolution", "5枚革命", 'V', "4枚とジョーカの5枚でも革命になる",
     "５枚革命", RuleGroup::ChangesOrder, "５枚革命", "同じ数字４枚とジョーカの５枚の組でも革命が起きます"},
    {LocalRule::SequenceRevolution, "SequenceRevolution", "階段革命", 'Q', "5枚以上の階段でも革命になる",
     "階段革命", RuleGroup::ChangesOrder, "階段革命", "５枚以上の階段を出すと革命が起きます。"},
    {LocalRule::ForbiddenFinish, "ForbiddenFinish", "反則上がり", 'F',
     "ジョーカ、いちばん強い数、8切りの8、スペ3返しの3で上がると最下位", "反則上がり",
     RuleGroup::GoingOutOrExchange, "反則上がり",
     "その順位にはなれず、まだ空いているいちばん下の身分になります", true},
    {LocalRule::Upheaval, "Upheaval", "天変地異", 'U',
     "ラトバに配られた手が3〜10だけなら、大富豪と手をまるごと取りかえる", "天変地異",
     RuleGroup::GoingOutOrExchange, "天変地異", "ラトバと大富豪は交換のかわりに手札をまるごと取りかえます。"},
}};

// The rules dialog.
inline constexpr std::string_view RulesCaption = "ローカルルール";
inline constexpr std::string_view RulesGroups[RuleGroupCount] = {"場を流す・番を動かすカード", "強さの順を変えるルール",
                                                    "あがりと交換のルール"};
inline constexpr std::string_view RulesPresetsLabel = "おすすめ:";
inline constexpr std::string_view RulesPresets[3] = {"標準(&N)", "よく遊ばれる(&P)", "すべて(&A)"};
inline constexpr std::string_view RulesNeedJoker = "（ジョーカを使うときだけ）";
inline constexpr std::string_view RulesTakeEffect = "ルールは次のスタートから使われます。";
inline constexpr std::string_view RulesOk = "OK";
inline constexpr std::string_view RulesCancel = "キャンセル";
// The title screen's line of the rules in force.
inline constexpr std::string_view RulesLineLeadIn = "ローカルルール：";
inline constexpr std::string_view RulesLineJoin = " ";
inline constexpr std::string_view RulesLineAll = "すべて";
inline std::string RulesCount(int count) { return std::to_string(count) + "種"; }
// The title screen's word for a table of other than four seats, before the rules: "人数：5人".
inline constexpr std::string_view SeatsLineLeadIn = "人数：";
inline constexpr std::string_view SeatsLineJoin = "　";

// Score window.
inline constexpr std::string_view ScoreCaption = "ラトバのスコア";
inline constexpr std::string_view ScoreCaptionLocalRules = "ラトバのスコア（ローカルルール）";
// The caption of a table of other than four seats: "ラトバのスコア（5人）", "ラトバのスコア（5人・ローカルルール）".
inline std::string ScoreCaptionOf(bool localRules, int seats) {
  if (seats == 4) return std::string(localRules ? ScoreCaptionLocalRules : ScoreCaption);
  return std::string(ScoreCaption) + "（" + SeatsText(seats) + (localRules ? "・ローカルルール" : "") + "）";
}
inline constexpr std::string_view ScoreHeaderPlace = "順位";
inline constexpr std::string_view ScoreHeaderPoints = "得点";
inline constexpr std::string_view ScoreHeaderHands = "ゲーム";
inline constexpr std::string_view ScoreHeaderName = "名前";
inline constexpr std::string_view ScoreOk = "OK";
inline constexpr std::string_view ScoreClear = "クリア";
inline constexpr std::string_view DefaultPlayerName = "ラトバ for Windows";

// Version window and help.
inline constexpr std::string_view VersionCaption = "バージョン情報";
inline constexpr std::string_view VersionText = "ラトバ for Windows V1.0";
inline constexpr std::string_view VersionOk = "OK";
inline constexpr std::string_view VersionHelp = "ヘルプ";
inline constexpr std::string_view HelpError = "ヘルプエラー";
inline constexpr std::string_view HelpFileError = "ヘルプファイルが開けません";

// Analysis window.
inline constexpr std::string_view ProofCaption = "Proof";
inline constexpr std::string_view ProofCaptionLeadIn = "Proof - ";
inline constexpr std::string_view ProofExit = "Exit";
inline constexpr std::string_view ProofSkip = "Skip";

// Internal error reports.
inline constexpr std::string_view InternalErrorCaption = "内部エラー";
// The number is the one handed to ReportInternalError; 211, for example, gives 内部エラー 211 が発生しました.
inline std::string InternalErrorMessage(int number) {
  return "内部エラー " + std::to_string(number) + " が発生しました";
}

// The settings file, which holds the scores, is above the size the program reads.
inline std::string SettingsFileTooLarge(std::string_view path) {
  // The path is copied into a std::string because a string_view cannot be joined with + here. The
  // message also promises that scores and settings will not be saved to this file, so the code
  // that shows it must leave the file unwritten.
  return "ファイル " + std::string(path) +
         " は大きすぎるため読み込めません。スコアと設定はこのファイルに保存されません。";
}

// A kind of file could not be written: one line in the window, what was not saved and why. The files in
// the order of the game's SavedFile, the reasons in that of the store's WriteError (none first).
inline constexpr std::string_view SavedFileNames[3] = {"設定", "スコア", "配札の記録"};
inline constexpr std::string_view NotSavedReasons[8] = {
    "",
    "フォルダに書き込めません",
    "ディスクがいっぱいです",
    "フォルダが見つかりません",
    "ファイルが大きすぎます",
    "ファイルが読み込めません",
    "書き込めない文字があります",
    "書き込みに失敗しました"};
inline std::string NotSaved(std::string_view what, std::string_view why) {
  return std::string(what) + "を保存できませんでした：" + std::string(why);
}

// The recorded deal cannot be replayed (a missing or damaged record).
inline constexpr std::string_view RetryRefusedCaption = "リトライ";
inline constexpr std::string_view RetryRefused = "記録された配札を再現できません";

// The game program's command line, printed to a terminal (in English, like the options it explains).
inline constexpr std::string_view ProgramUsage =
    "usage: ratoba [--seed N] [--data-dir DIR] [Qt options]\n"
    "       ratoba --help | --version\n"
    "\n"
    "Ratoba (ラトバ), a Japanese shedding card game against three computer players.\n"
    "\n"
    "  --seed N        seed the random source with N (0 to 4294967295) instead of the clock\n"
    "  --data-dir DIR  keep the settings file, the high scores and the deal record in DIR\n"
    "  -h, --help      print this help and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME, -display DISPLAY and -style STYLE, go to Qt.\n"
    "Without --data-dir the files live next to the program when it is an unpacked copy in a\n"
    "writable folder, otherwise (as installed) in $XDG_DATA_HOME/ratoba (~/.local/share/ratoba).\n";
// Ends with its own line break, as ProgramUsage does. The messages for a window system that did
// not start have none, so whoever prints those must add it.
inline constexpr std::string_view NoDisplay =
    "ratoba: no graphical display found; start it from a desktop session, or name one with "
    "DISPLAY=:0 (X11), WAYLAND_DISPLAY=wayland-0 or -display HOST:N\n";

// The window system did not start: the display named does not answer, or Qt has no platform plugin of
// the name asked for. One line each, on standard error.
inline constexpr std::string_view NameRunningDisplay =
    "; name one that is running with DISPLAY=:0 (X11), WAYLAND_DISPLAY=wayland-0 or -display HOST:N";
// An empty name gives (none is named) without quotes; otherwise the name is quoted, so kind X11
// and name :5 give: cannot open the X11 display ":5". The parentheses around the choice are needed
// because + binds tighter than ?:. NameRunningDisplay begins with a semicolon, as it only
// continues this sentence.
inline std::string CannotOpenDisplay(std::string_view kind, std::string_view name) {
  return "ratoba: cannot open the " + std::string(kind) + " display " +
         (name.empty() ? std::string("(none is named)") : "\"" + std::string(name) + "\"") +
         std::string(NameRunningDisplay);
}
// The installed names arrive as one ready-made list and are printed unchanged. When that list is
// empty the whole clause is left out, so the message does not end in a bare colon.
inline std::string NoSuchPlatform(std::string_view name, std::string_view installed) {
  return "ratoba: Qt has no platform plugin named \"" + std::string(name) + "\"" +
         (installed.empty() ? std::string() : "; the installed ones are: " + std::string(installed));
}
inline std::string PlatformDidNotStart(std::string_view name) {
  return "ratoba: Qt's platform plugin \"" + std::string(name) + "\" could not start";
}
inline constexpr std::string_view WindowSystemDidNotStart = "ratoba: the window system could not be started";

// Spoken by a screen reader: the names of the table's objects and the phrases of the game's events.
inline constexpr std::string_view SpokenSuits[4] = {"スペード", "ハート", "ダイヤ", "クラブ"};
inline constexpr std::string_view SpokenRanks[14] = {"",   "Ａ", "２", "３",   "４", "５", "６",
                                                     "７", "８", "９", "１０", "Ｊ", "Ｑ", "Ｋ"};
inline constexpr std::string_view SpokenOf = "の";
inline constexpr std::string_view SpokenJoker = "ジョーカー";
// The seats by their places round the table, in seat order, for a table of 3, 4, 5 and 6 seats.
inline constexpr std::string_view SpokenSeatPlaces[4][6] = {{"あなた", "左", "右"},
                                                           {"あなた", "左", "上", "右"},
                                                           {"あなた", "左", "左上", "右上", "右"},
                                                           {"あなた", "左", "左上", "上", "右上", "右"}};
// A seat's place at a table of that many seats; empty for a seat or a table there is not.
inline std::string_view SpokenSeat(int seat, int seats) {
  if (seats < 3 || seats > 6 || seat < 0 || seat >= seats) return {};
  return SpokenSeatPlaces[seats - 3][seat];
}
inline constexpr std::string_view SpokenColon = ": ";
inline constexpr std::string_view SpokenComma = "、";
inline constexpr std::string_view SpokenStop = "。";
inline constexpr std::string_view SpokenGroups[5] = {"", "", "のペア", "のスリーカード", "のフォーカード"};
inline constexpr std::string_view SpokenWithJoker = "、ジョーカー入り";
inline constexpr std::string_view SpokenSequenceJoin = "・";
inline constexpr std::string_view SpokenSequence = "の階段";
inline constexpr std::string_view SpokenPass = "パス";
inline constexpr std::string_view SpokenCleared = "場が流れました";
inline constexpr std::string_view SpokenWentOut = "があがりました ";
inline constexpr std::string_view SpokenPlace = "位";
inline constexpr std::string_view SpokenRevolution = "革命";
inline constexpr std::string_view SpokenRevolutionUndone = "革命返し";
inline constexpr std::string_view SpokenRevolutionOn = "革命中";
inline constexpr std::string_view SpokenYourTurn = "あなたの番です";
inline constexpr std::string_view SpokenTurnOf = "の番です";
inline constexpr std::string_view SpokenHandNumber = "ゲーム";
inline constexpr std::string_view SpokenDealt = ": 配りました、あなたは";
inline constexpr std::string_view SpokenCards = "枚";
inline constexpr std::string_view SpokenGave = "交換: ";
inline constexpr std::string_view SpokenGaveTo = "に";
inline constexpr std::string_view SpokenGaveEnd = "を渡し、";
inline constexpr std::string_view SpokenReceived = "を受け取りました";
inline constexpr std::string_view SpokenOut = "あがり";
inline constexpr std::string_view SpokenScore = "スコア ";
inline constexpr std::string_view SpokenField = "場: ";
inline constexpr std::string_view SpokenEmptyField = "なし";
inline constexpr std::string_view SpokenHand = "手札: ";
inline constexpr std::string_view SpokenNoCards = "なし";
inline constexpr std::string_view SpokenTable = "テーブル";
inline constexpr std::string_view SpokenHandList = "手札";
inline constexpr std::string_view SpokenRaised = " 上げました";
inline constexpr std::string_view SpokenLowered = " 下げました";
inline constexpr std::string_view SpokenRaisedCards = "上げたカード: ";
inline constexpr std::string_view SpokenExchangeForced = "枚渡します";
inline constexpr std::string_view SpokenExchangeChosen = "枚選んで渡します";
inline constexpr std::string_view SpokenEnterExchanges = "Enterで交換します";
inline constexpr std::string_view SpokenRaiseToExchange = "枚上げてください";
inline constexpr std::string_view SpokenHint = "ヒント: ";
inline constexpr std::string_view SpokenHintRaised = "を上げました";
inline constexpr std::string_view SpokenHintPass = "パスをおすすめします";
inline constexpr std::string_view SpokenNotAllowed = "出せません";
inline constexpr std::string_view SpokenEnterFor = "Enterで";
inline constexpr std::string_view SpokenEscFor = "Escで";
inline constexpr std::string_view SpokenTitleScreen = "タイトル画面";
inline constexpr std::string_view SpokenPoints = "点";
inline constexpr std::string_view SpokenHandsPlayed = "ゲーム";
// The words of the house rules' effects and states (each rule's own spoken name is in its row).
inline constexpr std::string_view SpokenEffectColon = "：";
inline constexpr std::string_view SpokenAnd = "と";
inline constexpr std::string_view SpokenUpTo = "まで選べます";
inline constexpr std::string_view SpokenReversed = "逆回り";
inline constexpr std::string_view SpokenForward = "元の回り";
inline constexpr std::string_view SpokenRulesOfGame = "ローカルルール: ";
// Why a house rule refuses the raised cards, on the table under the play.
inline constexpr std::string_view RefusedByLock = "縛り中です：";
inline constexpr std::string_view RefusedByLockEnd = "しか出せません";
inline constexpr std::string_view RefusedByJackBack = "11バック中です：強さの順が逆になっています";
inline constexpr std::string_view SpokenDigits[10] = {"０", "１", "２", "３", "４",
                                                      "５", "６", "７", "８", "９"};

// Names of the dialogs' controls that show no text of their own.
inline constexpr std::string_view ScoreNameBoxHint = "名前を入力してください";
inline constexpr std::string_view ProofLevelName = "Level";
inline constexpr std::string_view HelpDocumentName = "ヘルプ";

// The title's text at a table of the given number of seats (3..6).
inline std::string_view TitleText(int title, int seats) {
  if (title < 0 || title >= seats) return UnknownTitle;
  switch (seats) {
    case 3: return TitleTexts3[title];
    case 4: return TitleTexts[title];
    case 5: return TitleTexts5[title];
    case 6: return TitleTexts6[title];
    default: return UnknownTitle;
  }
}

}  // namespace ratoba::texts
