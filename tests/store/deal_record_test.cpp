/*
 * Exercises the record of the last deal on real files in a temporary folder: writing it, numbering
 * its copies, reading it back and refusing broken ones. Most tests build a deal, hand it to
 * RecordDeal, then inspect the folder's bytes or pass the file to ReadDealRecord. A standing
 * record is first copied to the next three-digit name, then replaced, and at most ten copies stay,
 * so the order and number of deals in a test decide which copies it expects. Failures are provoked
 * with blocked names, folder permissions and writers stopped just before a rename, after which the
 * old record must still be whole.
 */
#include "store/deal_record.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "store/file_access.h"
#include "store/numbers.h"
#include "temp_folder.h"

namespace ratoba {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Both members are value-initialised, so slots that are never dealt hold zeros, which is what the
// record expects above a seat's Dealt.
struct Deal {
  Players players{};
  Hands hands{};
};

// A deal as the game makes it: titles 0, 3, 2, 1, the leader (seat 0) takes the joker deal's 14th card.
Deal MakeDeal(bool joker, std::uint32_t seed, int points = 0) {
  // The seed alone decides the shuffle, so equal arguments give an equal deal and different seeds
  // give records that can be told apart.
  MersenneSource random(seed);
  Deck deck;
  const int n = BuildDeck(deck, joker ? 0 : 1, random);
  Deal deal;
  const int titles[DefaultSeats] = {0, 3, 2, 1};
  int first = 1;
  for (Seat s = 0; s < DefaultSeats; ++s) {
    PlayerRecord& p = deal.players[static_cast<std::size_t>(s)];
    p.Title = titles[s];
    p.Dealt = 13 + (s == 0 && n == 53 ? 1 : 0);
    p.CardsLeft = p.Dealt;
    // FirstSprite is a running sum that starts at 1. With the joker the hands are 14, 13, 13 and
    // 13 cards, which gives 1, 15, 28 and 41; without it the values are 1, 14, 27 and 40.
    p.FirstSprite = first;
    // Each seat has ten points fewer than the one before, so 40 gives 40, 30, 20 and 10, and a
    // start of 0 puts negative points into the record.
    p.Points = points - 10 * s;
    first += p.Dealt;
    for (int slot = 1; slot <= p.Dealt; ++slot)
      deal.hands[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)] = DrawCard(deck);
  }
  return deal;
}

class DealRecord : public ::testing::Test {
 protected:
  TempFolder folder;
  // Must stay below folder: members are initialised in the order of declaration, and this one
  // reads the folder's path.
  ProgramPaths paths = MakePaths(folder.Path());

  static ProgramPaths MakePaths(const std::string& dir) {
    ProgramPaths p;
    p.Folder = dir;
    p.CardFilePath = dir + "/Zcard.CRD";
    // The prefix ends with the dot, so a copy's name is the prefix followed directly by its three
    // digits.
    p.CardFilePrefix = dir + "/Zcard.";
    return p;
  }
  std::string Copy(int n) const {
    char name[16];
    std::snprintf(name, sizeof name, "Zcard.%03d", n);
    return folder.File(name);
  }
  // Lists the numbers in use in rising order, not by age: after a wrap, 0 comes first although it
  // is newer than 999.
  std::vector<int> Copies() const {
    std::vector<int> numbers;
    const auto present = FindRecordCopies(paths.CardFilePrefix);
    for (int n = 0; n < 1000; ++n) {
      if (present[static_cast<std::size_t>(n)]) numbers.push_back(n);
    }
    return numbers;
  }
  // For four seats without house rules. A failed step is reported as a test failure here, so tests
  // that expect a failure call RecordDeal themselves.
  void Record(const Deal& deal) { EXPECT_TRUE(RecordDeal(paths, deal.players, deal.hands).AllDone()); }
};

TEST_F(DealRecord, FirstDealWritesTheRecordWithoutACopy) {
  const Deal deal = MakeDeal(true, 7, 40);
  const DealRecordReport report = RecordDeal(paths, deal.players, deal.hands);
  EXPECT_TRUE(report.AllDone());
  EXPECT_FALSE(report.CopyMade);
  EXPECT_TRUE(Copies().empty());
  const std::string text = ReadBytes(paths.CardFilePath);
  EXPECT_EQ(text.substr(0, 18), "[Player]\nPlayer0=0");
  // The numbers are Title 1, Dealt 13, CardsLeft 13, FirstSprite 41, NextTitle 0 and Points 40 -
  // 30 = 10; the cards follow.
  EXPECT_NE(text.find("\nPlayer3=1,13,13,41,0,10,"), std::string::npos);
  EXPECT_NE(text.find(",0,0\n"), std::string::npos);  // the slots above Dealt

  const DealRecordRead read = ReadDealRecord(paths.CardFilePath);
  ASSERT_TRUE(read.Playable) << read.Reason;
  for (Seat s = 0; s < DefaultSeats; ++s) {
    const auto i = static_cast<std::size_t>(s);
    // Comparing the seat lines covers every number that is written for a seat, the cards included.
    EXPECT_EQ(SeatLineOf(read.Players[i], read.Hands[i]), SeatLineOf(deal.players[i], deal.hands[i]));
  }
}

TEST_F(DealRecord, KeepsTheHouseRulesOfItsDealAndOnlyThen) {
  const Deal deal = MakeDeal(false, 3, 0);
  RecordDeal(paths, deal.players, deal.hands);
  const std::string standard = ReadBytes(paths.CardFilePath);
  // A deal without house rules writes no trace of them, and a record without that section reads as
  // no rules.
  EXPECT_EQ(standard.find("Rules"), std::string::npos);
  EXPECT_TRUE(ReadDealRecord(paths.CardFilePath).Rules.none());
  LocalRules rules;
  rules.set(LocalRule::EightCut, true);
  rules.set(LocalRule::Upheaval, true);
  RecordDeal(paths, deal.players, deal.hands, rules);
  const std::string ruled = ReadBytes(paths.CardFilePath);
  EXPECT_EQ(ruled.substr(0, standard.size()), standard);  // section Player first, as before
  // A rule that is on is written as -1 and one that is off as 0, so the section names rules that
  // were not chosen too.
  EXPECT_NE(ruled.find("[Rules]\nEightCut=-1\nSuitLock=0\n"), std::string::npos);
  const DealRecordRead read = ReadDealRecord(paths.CardFilePath);
  ASSERT_TRUE(read.Playable) << read.Reason;
  EXPECT_EQ(read.Rules, rules);
}

TEST_F(DealRecord, CopiesAfterTheSecondEleventhAndTwelfthDeals) {
  std::vector<std::string> records;
  for (int deal = 1; deal <= 12; ++deal) {
    Record(MakeDeal(deal % 2 == 0, static_cast<std::uint32_t>(deal)));
    records.push_back(ReadBytes(paths.CardFilePath));
    if (deal == 2) {
      EXPECT_EQ(Copies(), std::vector<int>{1});
      // Deal 2 saves the record that deal 1 left, so copy n holds the record of deal n.
      EXPECT_EQ(ReadBytes(Copy(1)), records[0]);
    }
    if (deal == 11) {
      EXPECT_EQ(Copies(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
  }
  // Deal 12 adds copy 11 as the eleventh, and the oldest, copy 1, is deleted to get back to ten.
  EXPECT_EQ(Copies(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(ReadBytes(Copy(11)), records[10]);
}

// The ten newest copies survive the counter's wrap, and numbering goes on after 000.
TEST_F(DealRecord, CounterWrapsFrom999To000KeepingTheTenNewest) {
  for (int n = 990; n <= 999; ++n) WriteBytes(Copy(n), "old");
  // The folder has copies but no record yet, so there is nothing to copy and nothing is deleted.
  Record(MakeDeal(false, 1));
  EXPECT_EQ(Copies(), (std::vector<int>{990, 991, 992, 993, 994, 995, 996, 997, 998, 999}));
  const std::string previous = ReadBytes(paths.CardFilePath);
  Record(MakeDeal(false, 2));
  // The number after 999 is 0. The copy deleted for it is 990, the oldest by the order of
  // numbering; deleting the lowest number would remove the copy just made.
  EXPECT_EQ(Copies(), (std::vector<int>{0, 991, 992, 993, 994, 995, 996, 997, 998, 999}));
  EXPECT_EQ(ReadBytes(Copy(0)), previous);
  const std::string second = ReadBytes(paths.CardFilePath);
  Record(MakeDeal(false, 3));
  EXPECT_EQ(Copies(), (std::vector<int>{0, 1, 992, 993, 994, 995, 996, 997, 998, 999}));
  EXPECT_EQ(ReadBytes(Copy(1)), second);
  EXPECT_EQ(ReadBytes(Copy(0)), previous);
}

// The newest copy is the one the longest run of unused numbers follows, wherever the run wraps.
TEST_F(DealRecord, TheNextCopyFollowsTheNewestAcrossTheWrap) {
  struct Case {
    std::vector<int> present;
    int next;
  };
  // For 995, 999 and 3 the unused runs are 996 to 998, 0 to 2, and 4 to 994. The last is the
  // longest and follows 3, so 3 is the newest and 4 comes next. An empty folder starts at 1, not
  // at 0.
  const Case cases[] = {
      {{}, 1},           {{5}, 6},           {{0}, 1},           {{999}, 0},
      {{995, 999, 3}, 4}, {{996, 997, 0}, 1}, {{3, 4, 5, 6}, 7}, {{500, 505}, 506},
  };
  for (const Case& c : cases) {
    // Copies left by the previous case would change which number counts as the newest, so each
    // case gets an empty folder.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directory(folder.Path());
    for (int n : c.present) WriteBytes(Copy(n), "old");
    Record(MakeDeal(false, 1));  // the first record of the folder: no copy
    Record(MakeDeal(false, 2));
    const auto present = FindRecordCopies(paths.CardFilePrefix);
    EXPECT_TRUE(present[static_cast<std::size_t>(c.next)]) << "next " << c.next;
    // No case goes above ten copies, so none of the earlier ones may be deleted.
    for (int n : c.present) EXPECT_TRUE(present[static_cast<std::size_t>(n)]) << n << " kept";
  }
}

TEST_F(DealRecord, OtherFilesOfThePlayerAreNeverCountedNorDeleted) {
  // Each name misses the pattern in one way: letters, four digits, two digits, a sign, another
  // case, another stem or a space. Only the exact prefix with exactly three digits is a copy. If
  // zcard.050 counted, the next copy would be 51 instead of 6.
  const char* others[] = {"Zcard.notes", "Zcard.backup-2019", "Zcard.0001", "Zcard.12",
                          "Zcard.-01",   "zcard.050",         "Xcard.900",  "Zcard. 99"};
  for (const char* name : others) WriteBytes(folder.File(name), name);
  WriteBytes(Copy(5), "five");
  Record(MakeDeal(false, 1));
  Record(MakeDeal(false, 2));
  EXPECT_EQ(Copies(), (std::vector<int>{5, 6}));  // "backup-2019" did not count as 19
  // Each file holds its own name as content, so this shows that it still exists and was not
  // overwritten.
  for (const char* name : others) EXPECT_EQ(ReadBytes(folder.File(name)), name) << name;
  EXPECT_TRUE(Exists(paths.CardFilePath));
}

TEST_F(DealRecord, FailedCopyStillRecordsTheNewDealAndDeletesNothing) {
  for (int n = 1; n <= 10; ++n) WriteBytes(Copy(n), "old");
  Record(MakeDeal(false, 1));                   // copies 1 … 10 present, and a record
  std::filesystem::create_directory(Copy(11));  // the next copy cannot be written
  const Deal deal = MakeDeal(true, 2);
  const DealRecordReport report = RecordDeal(paths, deal.players, deal.hands);
  EXPECT_TRUE(report.CopyFailed());
  EXPECT_FALSE(report.WriteFailed());
  EXPECT_FALSE(report.AllDone());
  // Copy 1 would make room for an eleventh copy; as that copy was not made, the oldest must stay.
  EXPECT_TRUE(Exists(Copy(1)));
  EXPECT_TRUE(ReadDealRecord(paths.CardFilePath).Playable);
  // Seat 0 holds 14 cards only in a joker deal, and the earlier record had 13, so the number
  // proves that the record was replaced.
  EXPECT_EQ(ReadDealRecord(paths.CardFilePath).Players[0].Dealt, 14);  // the new deal
}

TEST_F(DealRecord, UnwritableFolderIsReportedNotFatal) {
  WriteBytes(folder.File("file"), "x");
  // A path below a regular file cannot be created by any user, so this failure also occurs when
  // the tests run as root, unlike one made by folder permissions.
  const ProgramPaths nowhere = MakePaths(folder.File("file"));  // a folder that is a regular file
  const Deal deal = MakeDeal(false, 1);
  const DealRecordReport report = RecordDeal(nowhere, deal.players, deal.hands);
  EXPECT_TRUE(report.WriteFailed());
  EXPECT_EQ(ReadBytes(folder.File("file")), "x");
}

// What RecordDeal reported in a child process, as its exit status.
constexpr int ChildCopyFailed = 1;
// The values are separate bits, so one exit status can report a failed copy and a failed write
// together as 3.
constexpr int ChildWriteFailed = 2;
constexpr int ChildCannotReadTheRecord = 4;
constexpr int ChildCannotDropRoot = 8;

// Folder permissions bind every user but root. Run as root, the folder is handed to "nobody" and
// the child becomes that user before it records; otherwise it records as the test's own user.
class RecordAsOrdinaryUser {
 public:
  explicit RecordAsOrdinaryUser(const std::string& folder) {
    if (::geteuid() != 0) return;
    const passwd* nobody = ::getpwnam("nobody");
    // Without that account uid_ stays 0, which makes the child answer ChildCannotDropRoot instead
    // of recording as root.
    if (nobody == nullptr) return;
    uid_ = nobody->pw_uid;
    gid_ = nobody->pw_gid;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      EXPECT_EQ(::chown(entry.path().c_str(), uid_, gid_), 0);
    // The iterator visits only what is inside the folder, so the folder itself needs its own
    // chown; creating and renaming files depends on its permissions.
    EXPECT_EQ(::chown(folder.c_str(), uid_, gid_), 0);
  }

  // Works in a child because a process that gives up root with setuid cannot take it back, and the
  // test still needs its rights. Returns the child's flags, or -1 when the fork or the wait fails
  // or the child was ended by a signal.
  int Record(const ProgramPaths& paths, const Deal& deal) const {
    const pid_t child = ::fork();
    // _exit ends the child at once, without running the exit handlers or flushing the output
    // buffers it inherited from the test process.
    if (child == 0) ::_exit(RecordInChild(paths, deal));
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

 private:
  int RecordInChild(const ProgramPaths& paths, const Deal& deal) const {
    // The order matters: the extra groups and the group id can be changed only while the process
    // is still root, so setuid comes last. The final check confirms that root is really gone. For
    // an ordinary user the first test is false and nothing changes.
    if (::geteuid() == 0 && (uid_ == 0 || ::setgroups(0, nullptr) != 0 || ::setgid(gid_) != 0 ||
                             ::setuid(uid_) != 0 || ::geteuid() == 0))
      return ChildCannotDropRoot;
    // Shows first that this user can read the old record, so a failure reported afterwards comes
    // from writing and not from reading.
    if (!ReadDealRecord(paths.CardFilePath).Playable) return ChildCannotReadTheRecord;
    const DealRecordReport report = RecordDeal(paths, deal.players, deal.hands);
    return (report.CopyFailed() ? ChildCopyFailed : 0) | (report.WriteFailed() ? ChildWriteFailed : 0);
  }

  uid_t uid_ = 0;
  gid_t gid_ = 0;
};

TEST_F(DealRecord, ReadOnlyFolderKeepsTheOldRecord) {
  Record(MakeDeal(false, 1));
  // Built after the first record exists, so that file is handed over along with the folder.
  const RecordAsOrdinaryUser user(folder.Path());
  // The same user records into the folder while it is writable.
  ASSERT_EQ(user.Record(paths, MakeDeal(false, 2)), 0);
  // The deal before this succeeded as the same user, so a failure below is due to the folder's
  // changed mode alone.
  const std::string before = ReadBytes(paths.CardFilePath);
  const auto copies = FindRecordCopies(paths.CardFilePrefix);
  ::chmod(folder.Path().c_str(), 0555);
  // The result is kept and checked only after the mode is restored, so a failing check cannot
  // leave the folder read-only.
  const int failed = user.Record(paths, MakeDeal(false, 3));
  ::chmod(folder.Path().c_str(), 0755);
  // Both steps need a new name in the folder, so both bits are expected: 1 | 2 = 3.
  EXPECT_EQ(failed, ChildCopyFailed | ChildWriteFailed);
  EXPECT_EQ(ReadBytes(paths.CardFilePath), before);
  EXPECT_EQ(FindRecordCopies(paths.CardFilePrefix), copies);
}

TEST_F(DealRecord, WriterKilledBeforeRenameLeavesTheOldRecordWhole) {
  Record(MakeDeal(false, 1));
  const std::string before = ReadBytes(paths.CardFilePath);
  // Let the copy through, stop at the record's own rewrite.
  const Deal deal = MakeDeal(true, 2);
  // The last argument names the file whose rename is to be stopped. The copy goes to Zcard.001,
  // which does not match, so the child gets as far as the record itself.
  ASSERT_TRUE(
      testing::StopWriterBeforeRename([&] { RecordDeal(paths, deal.players, deal.hands); }, "Zcard.CRD"));
  EXPECT_EQ(ReadBytes(paths.CardFilePath), before);
  EXPECT_TRUE(ReadDealRecord(paths.CardFilePath).Playable);
}

// Deals stopped while a copy or the record is written, again and again: the next deal finds at most one
// temporary of the record and of each copy, and a deal that completes removes them all.
TEST_F(DealRecord, KilledDealsLeaveNoPileOfTemporaries) {
  Record(MakeDeal(false, 1));
  // A temporary is the final name plus .tmp- and exactly six letters or digits, for the record as
  // well as for a numbered copy.
  const std::string anyTemporary = "Zcard\\.(CRD|[0-9]{3})\\.tmp-[A-Za-z0-9]{6}";
  for (int i = 0; i < 12; ++i) {
    const Deal deal = MakeDeal(i % 2 == 0, static_cast<std::uint32_t>(i + 2));
    // Rounds 0, 3, 6 and 9 stop at the record, after their copy has been completed; the others
    // stop at the copy. Only those four add a copy, so the numbers stay far below 100 and
    // "Zcard.0" matches each of them.
    const char* stopAt = i % 3 == 0 ? "Zcard.CRD" : "Zcard.0";
    ASSERT_TRUE(
        testing::StopWriterBeforeRename([&] { RecordDeal(paths, deal.players, deal.hands); }, stopAt));
    EXPECT_LE(testing::CountFiles(folder.Path(), "Zcard\\.CRD\\.tmp-.*"), 1) << "after kill " << i;
    // Two at most: one temporary of the record and one of the copy that was being written.
    EXPECT_LE(testing::CountFiles(folder.Path(), anyTemporary), 2) << "after kill " << i;
  }
  // No copy 500 exists, yet its temporary must go, so the clean-up is not limited to the number
  // now being written. The next file has five characters after the dash instead of six and
  // therefore belongs to the player.
  WriteBytes(folder.File("Zcard.500.tmp-AbC123"), "a copy stopped long ago");
  WriteBytes(folder.File("Zcard.500.tmp-AbC12"), "the player's");
  Record(MakeDeal(false, 99));
  EXPECT_EQ(testing::CountFiles(folder.Path(), anyTemporary), 0);
  EXPECT_EQ(ReadBytes(folder.File("Zcard.500.tmp-AbC12")), "the player's");
}

// A record full of junk (millions of blank lines, lines of no meaning, another section) is copied as it
// is, but the new record holds only the deal: the junk is not carried into later records and copies.
TEST_F(DealRecord, TheNewRecordHoldsOnlyTheDeal) {
  const Deal first = MakeDeal(false, 1);
  Record(first);
  const std::string clean = ReadBytes(paths.CardFilePath);
  // The junk stays below the reader's size limit and includes a Player0 key under another section,
  // which must not be taken for the seat's line.
  const std::string junk = clean + std::string(2'000'000, '\n') + "scribble\n[Notes]\nPlayer0=1\n";
  WriteBytes(paths.CardFilePath, junk);
  Record(MakeDeal(true, 2));
  EXPECT_EQ(ReadBytes(Copy(1)), junk);
  const std::string second = ReadBytes(paths.CardFilePath);
  // A small bound is enough to show that the two million blank lines were not carried over.
  EXPECT_LT(second.size(), 400u);
  EXPECT_EQ(second.find("scribble"), std::string::npos);
  EXPECT_EQ(second.find("\n\n"), std::string::npos);
  Record(first);
  EXPECT_EQ(ReadBytes(Copy(2)), second);
  // Recording the first deal again gives the same bytes as before the junk, so the text depends on
  // the deal alone and not on what the file held.
  EXPECT_EQ(ReadBytes(paths.CardFilePath), clean);  // as in a fresh folder
}

TEST_F(DealRecord, ReadSeatRecordClampsTo16BitsAndReadsMissingAsZeros) {
  // The line is Title 1, Dealt 13, CardsLeft 13, FirstSprite 14, NextTitle 0 and Points 40000,
  // then the cards from slot 1. Points stop at 32767, slot 1 at -32768, 2.5 reads as 2, and the
  // slots missing from the line read as 0.
  WriteBytes(paths.CardFilePath, "[Player]\nPlayer1= 1,13,13,14,0,40000,-99999,2.5 \n");
  const SeatRecord one = ReadSeatRecord(paths.CardFilePath, 1);
  EXPECT_EQ(one.Player.Points, 32767);
  EXPECT_EQ(one.Hand[1], -32768);
  EXPECT_EQ(one.Hand[2], 2);
  EXPECT_EQ(one.Hand[3], 0);
  // The file has no line for seat 2, and the result is all zeros rather than a failure.
  const SeatRecord none = ReadSeatRecord(paths.CardFilePath, 2);
  EXPECT_EQ(SeatLineOf(none.Player, none.Hand), SeatLine{});
}

// Each way a record can be broken, from a valid joker deal changed in one place.
TEST_F(DealRecord, BrokenRecordsAreRefused) {
  struct Case {
    const char* name;
    std::function<void(Deal&)> damage;
    const char* reason;  // part of the refusal's wording
  };
  // Each value breaks one rule of this joker deal. FirstSprite of seat 2 should be 28, so 27 is
  // refused; seat 1 taking title 2 repeats seat 2's; and slot 13 is the last one that must hold a
  // card when Dealt is 13.
  const Case cases[] = {
      {"title out of range", [](Deal& d) { d.players[1].Title = 4; }, "Title 4"},
      {"titles not once each", [](Deal& d) { d.players[1].Title = 2; }, "titles"},
      {"dealt 12", [](Deal& d) { d.players[2].Dealt = 12; }, "Dealt 12"},
      {"cards left", [](Deal& d) { d.players[2].CardsLeft = 12; }, "CardsLeft"},
      {"next title", [](Deal& d) { d.players[3].NextTitle = 1; }, "NextTitle"},
      {"first sprite", [](Deal& d) { d.players[2].FirstSprite = 27; }, "FirstSprite 27"},
      {"first sprite of seat 0", [](Deal& d) { d.players[0].FirstSprite = 0; }, "FirstSprite 0"},
      {"card 54", [](Deal& d) { d.hands[1][5] = 54; }, "card 54"},
      {"empty slot", [](Deal& d) { d.hands[1][13] = 0; }, "card 0 in slot 13"},
      {"card twice", [](Deal& d) { d.hands[3][1] = d.hands[0][1]; }, "twice"},
      {"slot above Dealt", [](Deal& d) { d.hands[2][14] = 1; }, "above Dealt"},
      {"joker with 52 cards",
       [](Deal& d) {
         // Seat 0 gives up its 14th card; if the joker was that card, it moves to seat 1.
         if (d.hands[0][14] == JokerCode) std::swap(d.hands[0][14], d.hands[1][1]);
         // With one card less, Dealt, CardsLeft and the later FirstSprite values are lowered to
         // 14, 27 and 40. Everything then agrees with a 52-card deal, and only the joker's
         // presence is left to refuse.
         d.hands[0][14] = 0;
         d.players[0].Dealt = d.players[0].CardsLeft = 13;
         for (int s = 1; s < 4; ++s) d.players[static_cast<std::size_t>(s)].FirstSprite -= 1;
       },
       "52 cards with the joker"},
  };
  for (const Case& c : cases) {
    Deal deal = MakeDeal(true, 11);
    c.damage(deal);
    std::filesystem::remove(paths.CardFilePath);
    // RecordDeal writes the damaged deal without complaint, and Record expects that; the rules are
    // enforced when the record is read.
    Record(deal);
    const DealRecordRead read = ReadDealRecord(paths.CardFilePath);
    EXPECT_FALSE(read.Playable) << c.name;
    EXPECT_NE(read.Reason.find(c.reason), std::string::npos) << c.name << ": " << read.Reason;
  }
}

// A deal of N seats as the game makes it: the human the lowest title, the others from the top down,
// the cards left over one each from the leader (seat 0) on.
Deal MakeSeatsDeal(int seats, bool joker, std::uint32_t seed) {
  MersenneSource random(seed);
  Deck deck;
  const int n = BuildDeck(deck, joker ? 0 : 1, random);
  Deal deal;
  int first = 1;
  for (Seat s = 0; s < seats; ++s) {
    PlayerRecord& p = deal.players[static_cast<std::size_t>(s)];
    // For six seats this gives 0, 5, 4, 3, 2 and 1, so each title occurs once.
    p.Title = s == 0 ? 0 : seats - s;
    // The remainder goes to the first seats: 53 cards for six seats are 8 each and 5 over, so
    // seats 0 to 4 get 9 and seat 5 gets 8.
    p.Dealt = n / seats + (s < n % seats ? 1 : 0);
    p.CardsLeft = p.Dealt;
    p.FirstSprite = first;
    p.Points = 10 * s;
    first += p.Dealt;
    for (int slot = 1; slot <= p.Dealt; ++slot)
      deal.hands[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)] = DrawCard(deck);
  }
  return deal;
}

// Counts the values on a key's line as its commas plus one, or 0 when the key is absent. The
// newline in front ties the match to the start of a line, so a key on the very first line would
// not be found; here the section header comes before the keys.
int NumbersOnLine(const std::string& text, const std::string& key) {
  const std::size_t at = text.find("\n" + key + "=");
  if (at == std::string::npos) return 0;
  const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  return static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
}

TEST_F(DealRecord, OtherNumbersOfSeatsAreNamedAndReplayedWithTheirRows) {
  for (int seats : {3, 5, 6}) {
    for (bool joker : {false, true}) {
      const std::string at = std::to_string(seats) + " seats" + (joker ? " with the joker" : "");
      const Deal deal = MakeSeatsDeal(seats, joker, 40 + static_cast<std::uint32_t>(seats));
      ASSERT_TRUE(RecordDeal(paths, deal.players, deal.hands, {}, seats).AllDone()) << at;
      const std::string text = ReadBytes(paths.CardFilePath);
      // rfind from position 0 can match only at the start, so the count of seats must come
      // directly after the section header and before the first seat.
      EXPECT_EQ(text.rfind("[Player]\nPlayers=" + std::to_string(seats) + "\nPlayer0=", 0), 0u) << at;
      for (Seat s = 0; s < seats; ++s)
        EXPECT_EQ(NumbersOnLine(text, "Player" + std::to_string(s)), SeatLineLengthOf(seats)) << at;
      // The line after the last seat must be absent, so no empty seats are written up to the
      // maximum.
      EXPECT_EQ(NumbersOnLine(text, "Player" + std::to_string(seats)), 0) << at;
      EXPECT_EQ(RecordedSeats(paths.CardFilePath), seats);
      const DealRecordRead read = ReadDealRecord(paths.CardFilePath);
      ASSERT_TRUE(read.Playable) << at << ": " << read.Reason;
      EXPECT_EQ(read.Seats, seats);
      for (Seat s = 0; s < seats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_EQ(SeatLineOf(read.Players[i], read.Hands[i]), SeatLineOf(deal.players[i], deal.hands[i])) << at;
        // The reader of a single seat must agree with the reader of the whole record for these
        // numbers of seats as well.
        EXPECT_EQ(SeatLineOf(ReadSeatRecord(paths.CardFilePath, s).Player, read.Hands[i]),
                  SeatLineOf(read.Players[i], read.Hands[i]));
      }
    }
  }
  // Four seats write no count, and a record without one replays with four.
  const Deal four = MakeSeatsDeal(4, true, 9);
  Record(four);
  EXPECT_EQ(ReadBytes(paths.CardFilePath).find("Players"), std::string::npos);
  EXPECT_EQ(ReadDealRecord(paths.CardFilePath).Seats, 4);
}

TEST_F(DealRecord, RecordsOfOtherNumbersOfSeatsAreCheckedForThatNumber) {
  struct Case {
    const char* name;
    int seats;
    std::function<void(std::string&)> damage;  // of the file's text
    const char* reason;
  };
  const auto replace = [](std::string from, std::string to) {
    // When the text to replace is missing, find returns npos and replace throws, so a case that no
    // longer fits the file's format fails instead of passing unnoticed.
    return [from, to](std::string& text) { text.replace(text.find(from), from.size(), to); };
  };
  // The count on the Players line decides the limits for the other values. Five seats with the
  // joker get 11 or 10 cards, which is wrong for four seats, and the 9 cards of a six-seat deal
  // are wrong for three, where 53 cards give 17 or 18.
  const Case cases[] = {
      {"seven seats", 5, replace("Players=5", "Players=7"), "Players 7 is not 3..6"},
      {"no number", 5, replace("Players=5", "Players=x"), "Players 0 is not 3..6"},
      {"a seat missing", 5, replace("Player4=", "Player9="), "Player4 is missing"},
      {"four seats' share", 5, replace("Players=5", "Players=4"), "Dealt 11 is not 13 or 14"},
      {"a title above five seats'", 5, replace("Player1=4,", "Player1=5,"), "Title 5 is not 0..4"},
      {"a title twice", 6, replace("Player1=5,", "Player1=4,"), "titles are not 0, 1, 2, 3, 4, 5 once each"},
      {"read as three seats", 6, replace("Players=6", "Players=3"), "Dealt 9 is not 17 or 18"},
  };
  for (const Case& c : cases) {
    const Deal deal = MakeSeatsDeal(c.seats, true, 5);
    std::filesystem::remove(paths.CardFilePath);
    ASSERT_TRUE(RecordDeal(paths, deal.players, deal.hands, {}, c.seats).AllDone());
    std::string text = ReadBytes(paths.CardFilePath);
    c.damage(text);
    WriteBytes(paths.CardFilePath, text);
    const DealRecordRead read = ReadDealRecord(paths.CardFilePath);
    EXPECT_FALSE(read.Playable) << c.name;
    EXPECT_NE(read.Reason.find(c.reason), std::string::npos) << c.name << ": " << read.Reason;
  }
  // Fewer cards than a deck: six seats of eight, the ninth cards taken away.
  Deal short6 = MakeSeatsDeal(6, false, 5);
  int first = 1;
  for (Seat s = 0; s < 6; ++s) {
    PlayerRecord& p = short6.players[static_cast<std::size_t>(s)];
    // Six seats share 52 cards as 9, 9, 9, 9, 8 and 8. Clearing slot 9 evens them out and changes
    // nothing for the last two seats.
    short6.hands[static_cast<std::size_t>(s)][9] = NoCard;
    // Eight is a valid share for six seats, and FirstSprite is renumbered as 1, 9, 17 and so on.
    // Every seat passes by itself, and only the total of 48 is wrong.
    p.Dealt = p.CardsLeft = 8, p.FirstSprite = first, first += 8;
  }
  RecordDeal(paths, short6.players, short6.hands, {}, 6);
  EXPECT_EQ(ReadDealRecord(paths.CardFilePath).Reason, "48 cards are not a deck");
}

TEST_F(DealRecord, MissingFileKeyOrHugeNumberIsRefused) {
  EXPECT_EQ(ReadDealRecord(paths.CardFilePath).Reason, "no record file");
  // A directory under the record's name must be refused with the same reason as a missing file.
  std::filesystem::create_directory(paths.CardFilePath);
  EXPECT_EQ(ReadDealRecord(paths.CardFilePath).Reason, "no record file");
  std::filesystem::remove(paths.CardFilePath);
  WriteBytes(paths.CardFilePath, "[Player]\n");
  // One byte over the limit is the smallest size that must be refused; resize_file extends the
  // file without the test having to write 16 MiB.
  std::filesystem::resize_file(paths.CardFilePath, MaxProfileBytes + 1);
  EXPECT_EQ(ReadDealRecord(paths.CardFilePath).Reason, "record file is larger than 16 MiB");
  std::filesystem::remove(paths.CardFilePath);

  Record(MakeDeal(false, 3));
  const std::string good = ReadBytes(paths.CardFilePath);
  std::string text = good;
  text.replace(text.find("Player2"), 7, "Player7");
  WriteBytes(paths.CardFilePath, text);
  EXPECT_EQ(ReadDealRecord(paths.CardFilePath).Reason, "Player2 is missing");

  text = good;
  const auto line = text.find("Player1=");
  // The search starts after the eight characters of the key. Seat 1 has title 3 and the counts
  // after it are not 0, so the first lone zero is NextTitle.
  const auto points = text.find(",0,", line + 8);  // NextTitle, then Points
  text.replace(points, 3, ",0,-40000");
  WriteBytes(paths.CardFilePath, text);
  const DealRecordRead read = ReadDealRecord(paths.CardFilePath);
  EXPECT_FALSE(read.Playable);
  // Reading a whole record refuses a number outside 16 bits, whereas ReadSeatRecord clamps it.
  EXPECT_NE(read.Reason.find("outside 16 bits"), std::string::npos) << read.Reason;
}

TEST_F(DealRecord, PlainDealWithoutTheJokerIsPlayable) {
  const Deal deal = MakeDeal(false, 5, -30);
  Record(deal);
  const DealRecordRead read = ReadDealRecord(paths.CardFilePath);
  ASSERT_TRUE(read.Playable) << read.Reason;
  EXPECT_EQ(read.Players[3].Points, -60);
  // Whole hands are compared, so the empty slots above Dealt must come back as zeros too.
  EXPECT_EQ(read.Hands, deal.hands);
}

}  // namespace
}  // namespace ratoba
