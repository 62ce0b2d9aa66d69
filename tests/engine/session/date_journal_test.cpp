#include "engine/session/date_journal.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/driver/injury_history.h"
#include "engine/game_fixture.h"
#include "platform/files/record_file.h"
#include "store/journal/journal.h"

namespace bb {
namespace {

using test::GameFixture;

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Two games of a date write injury lines: each its in-game line as it happens, then
// the posting queues the game's after-game line in the date's journal. The lines
// reach the file with the commit, in the order game-by-game play writes them (an
// in-game line written straight to the file would be written over by the earlier
// game's after-game line, queued at the file's old end).
TEST(DateJournal, ADatesInjuryLinesEndInTheOrderTheGamesWroteThem) {
  GameFixture f;
  const auto file = f.p.LeagueFile("ZTInjuryHistory.txt");
  WriteWholeFile(file, Bytes{'o', 'l', 'd', '\r', '\n'});
  Journal date(f.p.folders.ActiveLeagueFolder);
  SetDateJournal(f.p, &date);
  AppendInjuryHistoryLine(f.p, "game 1 in play");
  QueueLineAtEnd(date, file, "game 1 after");
  AppendInjuryHistoryLine(f.p, "game 2 in play");
  QueueLineAtEnd(date, file, "game 2 after");
  SetDateJournal(f.p, nullptr);
  EXPECT_EQ(Text(ReadWholeFile(file)), "old\r\n") << "nothing before the commit";
  date.Commit();
  EXPECT_EQ(Text(ReadWholeFile(file)), "old\r\ngame 1 in play\r\ngame 1 after\r\ngame 2 in play\r\ngame 2 after\r\n");
}

// Without a date's journal of the league's folder, a line goes to the file at once.
TEST(DateJournal, WithoutTheLeaguesJournalALineIsWrittenAtOnce) {
  for (const bool otherFolder : {false, true}) {
    GameFixture f;
    const auto file = f.p.LeagueFile("ZTInjuryHistory.txt");
    Journal other(f.p.folders.ActiveLeagueFolder / "elsewhere");
    SetDateJournal(f.p, otherFolder ? &other : nullptr);
    EXPECT_EQ(DateJournalOf(f.p), nullptr) << otherFolder;
    AppendInjuryHistoryLine(f.p, "hurt");
    SetDateJournal(f.p, nullptr);
    EXPECT_TRUE(other.Empty()) << otherFolder;
    EXPECT_EQ(Text(ReadWholeFile(file)), "hurt\r\n") << otherFolder;
  }
}

}  // namespace
}  // namespace bb
