/*
 * Runs the encyclopedia's file handling against real files in the data root of a fresh test
 * program. A slot number in the settings leads to a name, the name to five file paths, and the
 * paths to counts, decoded records and cached copies. Appends, replacements and emptying are
 * collected in an EncyclopediaChange and reach the disk at Commit, which also drops the cached
 * copies. Several tests write records directly, bypassing a change, to set up older files or to
 * play the part of an outside writer.
 */
#include "store/encyclopedia/encyclopedia.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/settings_state.h"
#include "records/career/career_record.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/encyclopedia_keys.h"
#include "roster/team/team_history.h"
#include "store/league/career_totals.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Each test gets its own program, so names, files and caches made by one test are not seen by the
// next.
struct EncyclopediaFiles : ::testing::Test {
  test::TestProgram tp;
  Program& p() { return tp.p(); }
  // Slots count from 1 and the stored names from 0, so slot 3 is written at index 2. Slot 0 must
  // not be passed: the subtraction would wrap to a huge index.
  void Name(int slot, const std::string& name) {
    p().settings->record.Set(setting::EncyclopediaNames, static_cast<std::size_t>(slot - 1), name);
  }
  // The number is stored as given, so a test can also choose 0.
  void Choose(int slot) { p().settings->record.Set(setting::CurrentEncyclopedia, slot); }
};

// Single dots, inner spaces, hyphens and bytes above 127 pass, while two dots in a row,
// separators, control characters and a space at either end do not. The last name consists of
// characters accepted elsewhere in the table, so it is its length of 21 that rejects it.
TEST(EncyclopediaName, OnlyOneSafeComponentPasses) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {
      {"Classic", true},      {"My Enc-2_b.v1", true}, {"1927", true},       {"", false},
      {"..", false},          {".", false},            {"a..b", false},      {"../x", false},
      {"a/b", false},         {"a\\b", false},         {"C:x", false},       {" lead", false},
      {"trail ", false},      {"tab\tname", false},    {"semi;colon", false}, {"star*", false},
      {"\xC9t\xE9", true},     {"twenty-one-characters", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsEncyclopediaName(c.name), c.ok) << '"' << c.name << '"';
}

// The name is padded on both sides to show that the blanks are trimmed before any path is built;
// the other names are derived from the trimmed one by a prefix or a suffix.
TEST_F(EncyclopediaFiles, NamesTheFiveFilesInTheDataRoot) {
  Name(3, "  Classic  ");
  Choose(3);
  std::string why;
  const auto e = CurrentEncyclopedia(p(), &why);
  // The result is dereferenced below, so the test has to stop here when there is none, and prints
  // the reason it was given.
  ASSERT_TRUE(e) << why;
  const fs::path root = p().folders.DataRootFolder;
  EXPECT_EQ(e->Name(), "Classic");
  EXPECT_EQ(e->PlayerFile().filename(), "Classic");
  EXPECT_EQ(e->ExtrasFile().filename(), "Classic-2");
  EXPECT_EQ(e->TeamFile().filename(), "Classic-Team");
  EXPECT_EQ(e->CareerFile().filename(), "Career-Classic");
  EXPECT_EQ(e->BackupFile().filename(), "Classic.bak");
  for (const fs::path& f : {e->PlayerFile(), e->ExtrasFile(), e->TeamFile(), e->CareerFile()})
    EXPECT_EQ(f.parent_path(), root);
  // Every other reader of the files names the same ones.
  EXPECT_EQ(CurrentEncyclopediaFile(p()), e->PlayerFile());
  // These lookups start from the settings rather than from an Encyclopedia object, so they must
  // trim and derive the names in the same way or they would open different files.
  EXPECT_EQ(EncyclopediaTeamFile(p()), e->TeamFile());
  EXPECT_EQ(CurrentCareerFile(p()), e->CareerFile());
}

TEST_F(EncyclopediaFiles, AnEmptyOrUnsafeSlotNamesNoFile) {
  // Slot 0 reads as slot 1.
  Choose(0);
  std::string why;
  EXPECT_FALSE(CurrentEncyclopedia(p(), &why));
  EXPECT_NE(why.find("Encyclopedia 1 has no name"), std::string::npos) << why;
  // The name goes into slot 1 while the chosen slot is still 0. The changed message, from no name
  // to an unusable one, shows that 0 really leads to slot 1.
  Name(1, "../../etc");
  EXPECT_FALSE(CurrentEncyclopedia(p(), &why));
  EXPECT_NE(why.find("cannot be used as a file name"), std::string::npos) << why;
  // An unusable name gives an empty path here, not an exception, so callers have to check for it
  // before opening anything.
  EXPECT_TRUE(CurrentEncyclopediaFile(p()).empty());
  EXPECT_TRUE(EncyclopediaTeamFile(p()).empty());
  EXPECT_TRUE(CurrentCareerFile(p()).empty());
  Name(1, "Fine");
  EXPECT_TRUE(CurrentEncyclopedia(p()));
  // Building the object directly has no channel for a reason, so a bad name throws instead of
  // giving an empty result.
  EXPECT_THROW(Encyclopedia(p().folders.DataRootFolder, "a/b"), std::invalid_argument);
}

// The count is the file length divided by the record length, with halves rounded up. The cases fit
// 1200 bytes for a player and 1000 for a team: 1800 bytes are 1.5 players, counted as 2, and 2500
// bytes are 2.5 teams, counted as 3, while 2499 still count as 2.
TEST_F(EncyclopediaFiles, CountsRoundHalfARecordAndAMissingFileHasNone) {
  const Encyclopedia e(p().folders.DataRootFolder, "Counts");
  EXPECT_EQ(e.PlayerCount(), 0);
  EXPECT_EQ(e.TeamCount(), 0);
  EXPECT_EQ(e.CareerCount(), 0);
  struct Case {
    std::size_t length;
    std::int64_t players, teams;
  } cases[] = {{0, 0, 0}, {599, 0, 1}, {600, 1, 1}, {1200, 1, 1}, {1799, 1, 2}, {1800, 2, 2}, {2400, 2, 2}, {2499, 2, 2}, {2500, 2, 3}};
  for (const Case& c : cases) {
    WriteWholeFile(e.PlayerFile(), Bytes(c.length, 1));
    WriteWholeFile(e.TeamFile(), Bytes(c.length, 1));
    EXPECT_EQ(e.PlayerCount(), c.players) << c.length;
    EXPECT_EQ(e.TeamCount(), c.teams) << c.length;
  }
}

// Marker 251 means the 16-bit team number is valid. With any other marker tried here the legacy
// byte replaces it, unless that byte is 0, which leaves the number alone. The value 140 would come
// out negative if the byte were read as signed.
TEST_F(EncyclopediaFiles, SeasonRecordsOfTheOlderLayoutTakeTheirTeamFromTheLegacyByte) {
  const Encyclopedia e(p().folders.DataRootFolder, "Upgrade");
  struct Case {
    std::uint8_t marker, legacy;
    std::int16_t team;
    std::int16_t seen;
  } cases[] = {{251, 7, 12, 12}, {0, 7, 12, 7}, {0, 0, 12, 12}, {99, 140, 3, 140}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    PlayerRecord r;
    r.LastName = "Case" + std::to_string(i);
    r.LayoutMarker = cases[i].marker;
    r.LegacyTeamByte = cases[i].legacy;
    r.PlayerTeamNumber = cases[i].team;
    // Record numbers in the files count from 1, the cases from 0.
    WriteRecord(e.PlayerFile(), static_cast<std::int64_t>(i) + 1, kPlayerRecordLength, EncodePlayerRecord(r));
  }
  const Bytes before = ReadWholeFile(e.PlayerFile());
  const std::vector<PlayerRecord> all = e.ReadPlayers();
  ASSERT_EQ(all.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(all[i].PlayerTeamNumber, cases[i].seen) << i;
    // Reading one record and reading the whole file must both apply the upgrade, or the same
    // season would show two different teams.
    EXPECT_EQ(e.ReadPlayer(static_cast<std::int64_t>(i) + 1).PlayerTeamNumber, cases[i].seen) << i;
  }
  // The upgrade is made in memory only.
  EXPECT_EQ(ReadWholeFile(e.PlayerFile()), before);
}

// The offsets are part of the file format and count from 0, so 1199 is the last byte of a
// 1200-byte player record. An encoder and decoder moved together would still agree with each
// other, which is why the raw bytes are checked.
TEST(EncyclopediaLayout, TheMarkersSitWhereTheFilesKeepThem) {
  PlayerRecord r;
  r.PhotoFile = "photo.jpg";
  r.SeasonTeamAbbreviation = "NYA";
  r.VelocityMarker = kPlayoffSeasonMark;
  r.LayoutMarker = kSeasonLayoutMark;
  r.LegacyTeamByte = 9;
  const Bytes b = EncodePlayerRecord(r);
  EXPECT_EQ(GetText(b, 1121, 3), "NYA");  // right behind the 30-character photo name
  EXPECT_EQ(GetText(b, 1091, 9), "photo.jpg");
  EXPECT_EQ(b[1199], kPlayoffSeasonMark);
  EXPECT_EQ(b[1077], kSeasonLayoutMark);
  EXPECT_EQ(b[45], 9);
  EXPECT_TRUE(IsPlayoffSeason(DecodePlayerRecord(b)));
  TeamRecord t;
  t.EncyclopediaTeamMarker = kTeamPlayoffMark;
  EXPECT_EQ(EncodeTeamRecord(t)[88], kTeamPlayoffMark);
}

// An extras record belongs to the player with the same record number. New numbers therefore come
// from the player count, 2, and not from the longer extras file: the new seasons get 3, 4 and 5,
// where counting the extras would have started at 6.
TEST_F(EncyclopediaFiles, AppendsKeepTheExtrasAtTheirPlayersNumbers) {
  const Encyclopedia e(p().folders.DataRootFolder, "Pairs");
  // A file that already holds two seasons, the extras file longer (left from before).
  for (std::int64_t n = 1; n <= 2; ++n) {
    PlayerRecord r;
    r.LastName = "Old" + std::to_string(n);
    WriteRecord(e.PlayerFile(), n, kPlayerRecordLength, EncodePlayerRecord(r));
  }
  // Record 5 is filled with 7, and the third append must overwrite it with 12.
  WriteRecord(e.ExtrasFile(), 5, kPlayerExtraRecordLength, Bytes(kPlayerExtraRecordLength, 7));
  EncyclopediaChange change(e);
  for (int k = 0; k < 3; ++k) {
    PlayerRecord r;
    r.LastName = "New" + std::to_string(k);
    Bytes extras(kPlayerExtraRecordLength, static_cast<std::uint8_t>(10 + k));
    // The number is handed out at once and includes the appends still waiting in this change,
    // hence 3, 4, 5 although the file still holds two.
    EXPECT_EQ(change.AppendPlayer(r, extras), 3 + k);
  }
  TeamRecord t;
  t.TeamCity = "Boston";
  // There is no team file yet, so its numbers start at 1, independently of the players.
  EXPECT_EQ(change.AppendTeam(t), 1);
  EXPECT_EQ(change.AppendTeam(t), 2);
  // Nothing is written before the commit.
  EXPECT_EQ(e.PlayerCount(), 2);
  change.Commit(p());
  ASSERT_EQ(e.PlayerCount(), 5);
  EXPECT_EQ(e.TeamCount(), 2);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Trim(e.ReadPlayer(3 + k).LastName), "New" + std::to_string(k));
    Bytes x;
    ReadRecord(e.ExtrasFile(), 3 + k, kPlayerExtraRecordLength, x);
    EXPECT_EQ(x[0], 10 + k);
  }
  EXPECT_FALSE(FileExists(e.Folder() / "ZTJOURNAL"));
}

// The last career record is written without its unused tail. Seven careers take six full record
// lengths plus one used length, and both the count and the reader must still accept the shortened
// last record.
TEST_F(EncyclopediaFiles, TheCareerFileEndsAfterTheLastRecordsUsedBytes) {
  const Encyclopedia e(p().folders.DataRootFolder, "Careers");
  for (std::size_t count : {1u, 2u, 7u}) {
    std::vector<CareerRecord> careers(count);
    for (std::size_t k = 0; k < count; ++k) {
      careers[k].CareerLastName = "Player" + std::to_string(k);
      careers[k].CareerExtrasMarker = 222;
    }
    EncyclopediaChange change(e);
    change.ReplaceCareers(careers);
    change.Commit(p());
    EXPECT_EQ(FileLength(e.CareerFile()), (count - 1) * kCareerRecordLength + kCareerRecordUsedLength);
    EXPECT_EQ(e.CareerCount(), static_cast<std::int64_t>(count));
    const std::vector<CareerRecord> back = e.ReadCareers();
    ASSERT_EQ(back.size(), count);
    EXPECT_EQ(Trim(back.back().CareerLastName), "Player" + std::to_string(count - 1));
  }
  // Replacing with an empty list must cut the existing file to nothing, not leave the seven
  // careers of the last round in place.
  EncyclopediaChange none(e);
  none.ReplaceCareers({});
  none.Commit(p());
  EXPECT_EQ(FileLength(e.CareerFile()), 0u);
}

TEST_F(EncyclopediaFiles, TheDecodedCopyIsKeptUntilAChangeOrAnotherFile) {
  const Encyclopedia e(p().folders.DataRootFolder, "Kept");
  PlayerRecord r;
  r.LastName = "First";
  WriteRecord(e.PlayerFile(), 1, kPlayerRecordLength, EncodePlayerRecord(r));
  // The address is kept to tell a reused copy from one decoded again with equal contents. It is
  // not used after the commit below, which drops that copy.
  const std::vector<PlayerRecord>* first = &CachedPlayerSeasons(p(), e);
  ASSERT_EQ(first->size(), 1u);
  EXPECT_EQ(&CachedPlayerSeasons(p(), e), first);
  EXPECT_EQ(CachedPlayerSeasons(p(), e).size(), 1u);
  // A change of this program drops it, and so do the career table and the card's keys.
  CareerTableOf(p()).CareerTotalsLoaded = true;
  // Both flags are set by hand, without loading anything, so that their being cleared can only
  // come from the commit.
  CareerTableOf(p()).EncyclopediaKeysLoaded = true;
  EncyclopediaChange change(e);
  r.LastName = "Second";
  change.AppendPlayer(r, Bytes(kPlayerExtraRecordLength, 0));
  change.Commit(p());
  EXPECT_FALSE(CareerTableOf(p()).CareerTotalsLoaded);
  EXPECT_FALSE(CareerTableOf(p()).EncyclopediaKeysLoaded);
  EXPECT_EQ(CachedPlayerSeasons(p(), e).size(), 2u);
  // A file changed by someone else is read again too (its length differs).
  r.LastName = "Third";
  // Written past the change, so nothing tells the cache about it; the copy has to be compared with
  // the file when it is next asked for.
  WriteRecord(e.PlayerFile(), 3, kPlayerRecordLength, EncodePlayerRecord(r));
  ASSERT_EQ(CachedPlayerSeasons(p(), e).size(), 3u);
  EXPECT_EQ(Trim(CachedPlayerSeasons(p(), e)[2].LastName), "Third");
  // Another encyclopedia is its own file.
  const Encyclopedia other(p().folders.DataRootFolder, "Other");
  EXPECT_TRUE(CachedPlayerSeasons(p(), other).empty());
}

// The team seasons and the careers are kept the same way, each by its own file: a
// committed change drops them, and a file rewritten from outside is read again.
TEST_F(EncyclopediaFiles, TheTeamSeasonsAndCareersAreKeptByTheirFiles) {
  const Encyclopedia e(p().folders.DataRootFolder, "Kept");
  TeamRecord t;
  t.TeamCity = "Boston";
  WriteRecord(e.TeamFile(), 1, kTeamRecordLength, EncodeTeamRecord(t));
  CareerRecord c;
  c.CareerLastName = "Long";
  // The careers are put in place through a change, which writes the short last record the career
  // file ends with.
  EncyclopediaChange careers(e);
  careers.ReplaceCareers({c});
  careers.Commit(p());
  const std::vector<TeamRecord>* teams = &CachedTeamSeasons(p(), e);
  ASSERT_EQ(teams->size(), 1u);
  EXPECT_EQ(&CachedTeamSeasons(p(), e), teams);
  ASSERT_EQ(CachedCareers(p(), e).size(), 1u);
  EXPECT_EQ(Trim(CachedCareers(p(), e)[0].CareerLastName), "Long");
  // The careers rebuilt through a change, the team file grown from outside.
  c.CareerLastName = "Short";
  EncyclopediaChange rebuild(e);
  // Two copies instead of one, so that a stale cache shows in the size as well as in the name.
  rebuild.ReplaceCareers({c, c});
  rebuild.Commit(p());
  ASSERT_EQ(CachedCareers(p(), e).size(), 2u);
  EXPECT_EQ(Trim(CachedCareers(p(), e)[1].CareerLastName), "Short");
  t.TeamCity = "Chicago";
  WriteRecord(e.TeamFile(), 2, kTeamRecordLength, EncodeTeamRecord(t));
  ASSERT_EQ(CachedTeamSeasons(p(), e).size(), 2u);
  EXPECT_EQ(Trim(CachedTeamSeasons(p(), e)[1].TeamCity), "Chicago");
  // Each file is its own: the player seasons of this encyclopedia are none.
  EXPECT_TRUE(CachedPlayerSeasons(p(), e).empty());
  EXPECT_TRUE(CachedCareers(p(), Encyclopedia(p().folders.DataRootFolder, "Other")).empty());
}

// EmptyAll comes before the append and resets the numbering inside the change: the new season gets
// 1, although three are still on disk until the commit. The extras file keeps its three records,
// the first of which now belongs to the new season.
TEST_F(EncyclopediaFiles, EmptyingKeepsTheExtrasAndCountsAppendsFromNothing) {
  const Encyclopedia e(p().folders.DataRootFolder, "Reset");
  WriteWholeFile(e.PlayerFile(), Bytes(3 * kPlayerRecordLength, 1));
  WriteWholeFile(e.TeamFile(), Bytes(2 * kTeamRecordLength, 1));
  WriteWholeFile(e.CareerFile(), Bytes(kCareerRecordUsedLength, 1));
  WriteWholeFile(e.ExtrasFile(), Bytes(3 * kPlayerExtraRecordLength, 1));
  EncyclopediaChange change(e);
  change.EmptyAll();
  EXPECT_EQ(change.AppendPlayer(PlayerRecord{}, Bytes(kPlayerExtraRecordLength, 2)), 1);
  change.Commit(p());
  EXPECT_EQ(e.PlayerCount(), 1);
  EXPECT_EQ(e.TeamCount(), 0);
  EXPECT_EQ(e.CareerCount(), 0);
  EXPECT_EQ(FileLength(e.ExtrasFile()), 3 * kPlayerExtraRecordLength);
}

}  // namespace
}  // namespace bb
