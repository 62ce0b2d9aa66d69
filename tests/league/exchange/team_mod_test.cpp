// Team mods: the record codec (a short file reads as a full one), the file-name rule
// over padded cities, years and descriptions, the match rules, an assignment with
// missing pictures, sounds and font, the import over a folder with its summary
// report, and names from a mod that would leave their folder.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/exchange/team_mod.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/team/font/team_font.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "league/exchange/media_folders.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// These tests take team mods from record to league. The codec tests work on records in memory,
// while the fixture tests build a four-team league with media folders and an empty mods folder,
// then create, assign, import and delete mods there. The mod file on disk links the steps: a test
// creates one, reads it back, changes a field and writes it again under the same name before
// importing. Results are then read from the program's team and manager tables, the returned text
// and the recorded report.
class KnownFonts : public FontPort {
 public:
  bool FontUsable(const std::string& name) const override { return names.count(name) > 0; }
  // Holds the sample mod's "Old Type", so a test that wants a missing font must name another one.
  std::set<std::string> names = {"Arial", "Old Type"};
};

// City and nickname are given at their full 15 characters. The colours include a negative number
// and the largest signed 32-bit value, so a codec that lost the sign or the top byte would be
// caught.
TeamModRecord SampleMod() {
  TeamModRecord m;
  m.ModCity = "New York       ";
  m.ModNickname = "Yankees        ";
  m.ModAbbreviation = "NYA";
  m.ModFirstYear = 1998;
  m.ModLastYear = 1998;
  m.ModHomeForeColor = 0x112233;
  m.ModHomeBackColor = -5;
  m.ModRoadForeColor = 7;
  m.ModRoadBackColor = 0x7FFFFFFF;
  m.ModThirdColor = 99;
  m.ModFontName = "Old Type";
  m.ModLogoFile = "nya.jpg";
  m.ModUniformFiles = {"road.jpg", "home.jpg"};
  m.ModManagerPhoto = "boss.jpg";
  m.ModVictorySong = "win.wav";
  // The gap in the middle checks that aliases keep their positions: "YAN" must come back at index
  // 5 and not move up to index 2.
  m.ModAliasAbbreviations = {"NY", "NYY", "", "", "", "YAN"};
  m.ModMarker = 99;
  m.ModAlternateNickname = "Bombers";
  return m;
}

TEST(TeamModCodec, RoundTripAndAShortFileReadsAsAFullOne) {
  const TeamModRecord m = SampleMod();
  const Bytes full = EncodeTeamMod(m);
  ASSERT_EQ(full.size(), kTeamModRecordLength);
  const std::optional<TeamModRecord> back = DecodeTeamMod(full);
  ASSERT_TRUE(back);
  // Comparing the encoded bytes covers every stored field at once and avoids differences that are
  // only padding, which is why the single-field checks below trim first.
  EXPECT_EQ(EncodeTeamMod(*back), full);
  EXPECT_EQ(Trim(back->ModLogoFile), "nya.jpg");
  EXPECT_EQ(back->ModRoadBackColor, 0x7FFFFFFF);
  EXPECT_EQ(back->ModHomeBackColor, -5);
  EXPECT_EQ(Trim(back->ModAliasAbbreviations[5]), "YAN");
  // Field places as the file keeps them.
  EXPECT_EQ(full[30], 'N');
  // City and nickname take 15 bytes each, so the abbreviation starts at 30, and its 3 bytes put
  // the first year at 33.
  EXPECT_EQ(GetI16(full, 33), 1998);
  EXPECT_EQ(full[117], 'n');
  EXPECT_EQ(full[285], 99);
  EXPECT_EQ(full[301], ' ');  // the reserved text is blank in a new mod
  EXPECT_EQ(full[116], 0);
  // Everything past the data length is zero fill. That is what lets a file cut at that length
  // decode to the same record.
  for (std::size_t i = kTeamModDataLength; i < full.size(); ++i) ASSERT_EQ(full[i], 0) << i;

  const Bytes shortFile(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(kTeamModDataLength));
  const std::optional<TeamModRecord> fromShort = DecodeTeamMod(shortFile);
  ASSERT_TRUE(fromShort);
  EXPECT_EQ(EncodeTeamMod(*fromShort), full);
  // The tolerance for short files ends at the data itself: 340 bytes cut into it, and the decoder
  // returns nothing instead of a partly filled record.
  EXPECT_FALSE(DecodeTeamMod(Bytes(full.begin(), full.begin() + 340)));
}

TEST(TeamModCodec, TheFileNameKeepsThePaddingAndWritesTheYearsByItsRule) {
  struct Case {
    const char* city;
    const char* abbreviation;
    int first, last;
    const char* description;
    const char* expected;
  };
  // The city fills 15 characters and the abbreviation 3, each followed by a space. The first year
  // gets zeros on the left and the last year is filled up with nines on the right: 850 gives
  // "0850" and "8509", while 12 and 0 give "0012" and "0999". The description is trimmed and its
  // slash becomes a dash; an empty one still leaves the space before the extension.
  const std::vector<Case> cases = {
      {"New York", "NYA", 1998, 1998, "Road", "New York        NYA 1998-1998 Road.ZTM"},
      {"New York", "NYA", 0, 9999, "", "New York        NYA 0000-9999 .ZTM"},
      {"Brant", "BR", 850, 850, "  Old  ", "Brant           BR  0850-8509 Old.ZTM"},
      {"Alton", "ALT", 12, 0, "x", "Alton           ALT 0012-0999 x.ZTM"},
      {"Fifteen Letters", "FIF", 2023, 2023, "a/b", "Fifteen Letters FIF 2023-2023 a-b.ZTM"},
  };
  for (const Case& c : cases) {
    TeamModRecord m;
    m.ModCity = c.city;
    m.ModAbbreviation = c.abbreviation;
    m.ModFirstYear = static_cast<std::int16_t>(c.first);
    m.ModLastYear = static_cast<std::int16_t>(c.last);
    EXPECT_EQ(TeamModFileName(m, c.description), c.expected) << c.city;
  }
  // Years outside four digits are held at the ends of the range: a negative first year becomes
  // 0000, and a last year above 9999 becomes 9999.
  EXPECT_EQ(ModFirstYearText(-4), "0000");
  EXPECT_EQ(ModLastYearText(20000), "9999");
  EXPECT_TRUE(ModFileOfCity("New York        NYA 1998-1998 Road.ZTM", "New York       "));
  // The city must fill the whole padded column, so "New" does not claim the files of "New York".
  // The next check shows that case counts as well.
  EXPECT_FALSE(ModFileOfCity("New York        NYA 1998-1998 Road.ZTM", "New"));
  EXPECT_FALSE(ModFileOfCity("new york        NYA 1998-1998 Road.ZTM", "New York"));
}

// The three flags turn on the abbreviation, nickname and year rules in that order. With none on,
// any mod matches. Abbreviation and nickname ignore case and padding, so "nya" and "YANKEES" match
// the sample.
TEST(TeamModCodec, TheMatchRules) {
  TeamModRecord m = SampleMod();
  m.ModFirstYear = 1980;
  m.ModLastYear = 1989;
  TeamRecord team;
  team.TeamAbbreviation = "nya";
  team.TeamNickname = "YANKEES";
  team.TeamSeasonYear = 1975;
  struct Case {
    ModMatchRules rules;
    bool expected;
  };
  const std::vector<Case> cases = {
      {{}, true}, {{true, false, false}, true}, {{false, true, false}, true}, {{false, false, true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ModMatches(m, team, c.rules), c.expected);
  // 1975 lay outside 1980 to 1989 and failed above; 1989 passes because the last year is included.
  team.TeamSeasonYear = 1989;
  EXPECT_TRUE(ModMatches(m, team, {false, false, true}));
  team.TeamAbbreviation = "NYN";
  EXPECT_FALSE(ModMatches(m, team, {true, false, false}));
  team.TeamNickname = "Mets";
  EXPECT_FALSE(ModMatches(m, team, {false, true, false}));
}

class TeamMods : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p, 4);
    test::UseMediaFolders(p, t.root());
    mods = t.root() / "mods";
    fs::create_directories(mods);
    shown = test::RecordReports(p);
  }
  // Makes the team current in slot 1 and loads it. The returned record is a copy, so one taken
  // before an import keeps the old values and the team must be fetched again to see the new ones.
  TeamRecord Team(int team) {
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = team;
    p.working->SlotTeamNumber[1] = team;
    LoadTeam(p);
    return p.directory->TeamTable[static_cast<std::size_t>(team)];
  }
  // The 64 bytes are no real picture or sound; they only need to be long enough not to be dropped
  // as the 5-byte file below is.
  void Media(const fs::path& folder, const std::string& name) { WriteWholeFile(folder / name, Bytes(64, 1)); }

  // Must stay declared before the reference to its program, since members are initialised in
  // declaration order.
  test::TestProgram t;
  Program& p = t.p();
  fs::path mods;
  KnownFonts fonts;
  test::RecordingReportPresenter* shown = nullptr;
};

TEST_F(TeamMods, AnAssignmentTakesWhatIsThereAndNamesWhatIsMissing) {
  const Settings& s = *p.settings;
  Media(s.TeamLogoFolder, "nya.jpg");
  Media(s.UniformPictureFolder, "home.jpg");
  WriteWholeFile(s.UniformPictureFolder / "road.jpg", Bytes(5, 1));  // too short: dropped, counts as missing
  Media(s.SoundsFolder, "win.wav");
  Team(2);
  // Copied before the assignment, because the same table entry is read again afterwards to show
  // that a missing picture leaves the old name in place.
  const std::string oldRoad = p.directory->ManagerTable[2].UniformPictureFiles[0];
  TeamModRecord mod = SampleMod();
  mod.ModFontName = "No Such Font";
  mod.ModManagerPhoto = "../../escape.jpg";  // never taken from outside its folder
  Media(s.PlayerPhotoFolder.parent_path(), "escape.jpg");
  std::string missing;
  EXPECT_EQ(AssignTeamMod(p, 2, mod, fonts, missing), "");
  // Each missing item is written as " *name* ", hence the double spaces between them. The
  // manager's photo is reported by the word "Manager", not by the name the mod gave.
  EXPECT_EQ(missing, " *road.jpg*  *No Such Font*  *Manager* ");
  EXPECT_FALSE(fs::exists(s.UniformPictureFolder / "road.jpg"));

  const TeamRecord team = Team(2);
  const ManagerRecord& m = p.directory->ManagerTable[2];
  EXPECT_EQ(Trim(team.TeamLogoFile), "nya.jpg");
  EXPECT_EQ(Trim(team.TeamNickname), "Yankees");
  EXPECT_EQ(team.HomeForeColor, 0x112233);
  EXPECT_EQ(team.RoadBackColor, 0x7FFFFFFF);
  EXPECT_EQ(Trim(m.UniformPictureFiles[1]), "home.jpg");
  EXPECT_EQ(Trim(m.UniformPictureFiles[0]), Trim(oldRoad));
  EXPECT_EQ(Trim(m.VictorySongFile), "win.wav");
  // The manager's aliases are counted from 1, so the mod's index 5 arrives at index 6.
  EXPECT_EQ(Trim(m.TeamAliasAbbreviations[6]), "YAN");
  EXPECT_EQ(Trim(p.directory->ManagerPlanTable[2].AlternateNickname), "Bombers");
  // The city and abbreviation stay the team's own.
  EXPECT_EQ(Trim(team.TeamCity), "Town2");
}

TEST_F(TeamMods, CreatedModsMatchTheirTeamsOnImportAndTheReportSaysSo) {
  // Team 2's mod under two descriptions, and a mod of team 3 that names a missing logo.
  Team(2);
  ASSERT_TRUE(CreateTeamMods(p, mods, {2}, true, 0, 0, "Road").error.empty());
  // With the flag false, the two years given go into the mod and its file name, here 0000-9999.
  const TeamModCreation both = CreateTeamMods(p, mods, {2, 3}, false, 0, 9999, "Range");
  ASSERT_TRUE(both.error.empty());
  ASSERT_EQ(both.written.size(), 2u);
  const std::vector<std::string> files = TeamModFilesIn(mods);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(both.written[1].substr(0, 16), "Town3           ");
  EXPECT_NE(both.written[1].find("0000-9999 Range.ZTM"), std::string::npos);
  const std::optional<TeamModRecord> read = ReadTeamMod(mods / both.written[1]);
  ASSERT_TRUE(read);
  EXPECT_EQ(Trim(read->ModCity), "Town3");
  EXPECT_EQ(read->ModMarker, 99);

  // Team 3's mod names a logo no folder has; team 3 is changed by hand before.
  TeamModRecord changed = *read;
  changed.ModLogoFile = "gone.jpg";
  changed.ModNickname = "Other";
  // Written back under its old name, so the file still counts as one of Town3's while its contents
  // differ.
  WriteWholeFile(mods / both.written[1], EncodeTeamMod(changed));
  const std::string logo3 = Team(3).TeamLogoFile;
  // Team 1 has no mod and gets no line; team 4's city has a file that does not match.
  TeamModRecord stray = *read;
  // The file name begins with Town4's padded city, so the file is considered, but "ZZZ" fails the
  // abbreviation rule that the import turns on. That gives "No files found", unlike team 1, which
  // has no file and no line.
  stray.ModCity = "Town4";
  stray.ModAbbreviation = "ZZZ";
  WriteWholeFile(mods / ("Town4           ZZZ 0000-9999 x.ZTM"), EncodeTeamMod(stray));

  const std::vector<std::string> lines = ImportTeamMods(p, mods, {1, 2, 3, 4}, {true, false, false}, fonts);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "DATABASE");
  EXPECT_NE(shown->presented[0].text.find("ZTM MOD Import Summary"), std::string::npos);
  std::vector<std::string> counts;
  for (const std::string& l : lines)
    if (l.find("found") != std::string::npos || l.find("missing") != std::string::npos) counts.push_back(l);
  // Town2 gives a running count for each of its two mods and then one missing line, Town3 one
  // count and one missing line, and Town4 a single line: 3 + 2 + 1 = 6.
  ASSERT_EQ(counts.size(), 6u) << shown->presented[0].text;
  EXPECT_EQ(counts[0], "Town2: 1 file found");
  EXPECT_EQ(counts[1], "Town2: 2 files found");
  EXPECT_EQ(counts[2].rfind("Town2 missing files: ", 0), 0u);
  EXPECT_EQ(counts[3], "Town3: 1 file found");
  EXPECT_NE(counts[4].find(" *gone.jpg* "), std::string::npos);
  EXPECT_EQ(counts[5], "Town4: No files found");
  const TeamRecord team3 = Team(3);
  // A missing logo does not stop the rest of the mod: the old logo stays and the new nickname is
  // taken.
  EXPECT_EQ(team3.TeamLogoFile, logo3);
  EXPECT_EQ(Trim(team3.TeamNickname), "Other");
}

TEST_F(TeamMods, TheYearRuleKeepsAModOfOtherYearsAway) {
  const int year = Team(2).TeamSeasonYear;
  ASSERT_TRUE(CreateTeamMods(p, mods, {2}, false, year + 5, year + 14, "Later").error.empty());
  const TeamModRecord mod = *ReadTeamMod(mods / TeamModFilesIn(mods)[0]);
  TeamModRecord named = mod;
  // The changed nickname is the marker that shows whether the mod was applied.
  named.ModNickname = "Changed";
  WriteWholeFile(mods / TeamModFilesIn(mods)[0], EncodeTeamMod(named));
  const std::vector<std::string> lines = ImportTeamMods(p, mods, {2}, {false, false, true}, fonts);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Town2: No files found"), lines.end());
  EXPECT_NE(Trim(Team(2).TeamNickname), "Changed");
  // The same file is imported with no rules on. It now applies, which proves that the year rule
  // alone kept it out before.
  ImportTeamMods(p, mods, {2}, {}, fonts);
  EXPECT_EQ(Trim(Team(2).TeamNickname), "Changed");
}

TEST_F(TeamMods, DeletingRemovesTheNamedModsAndNothingOutsideTheFolder) {
  WriteWholeFile(mods / "Riverton T1.ZTM", Bytes(8, 1));
  WriteWholeFile(mods / "Ashford T2.ZTM", Bytes(8, 1));
  WriteWholeFile(t.root() / "outside.ZTM", Bytes(8, 1));
  // "../outside.ZTM" points at a file that does exist just above the mods folder, so its survival
  // shows the name was refused. The name with no file must not cause a failure either.
  DeleteTeamMods(mods, {"Riverton T1.ZTM", "../outside.ZTM", "missing.ZTM"});
  EXPECT_FALSE(fs::exists(mods / "Riverton T1.ZTM"));
  EXPECT_TRUE(fs::exists(mods / "Ashford T2.ZTM"));
  EXPECT_TRUE(fs::exists(t.root() / "outside.ZTM"));
  DeleteTeamMods(mods, TeamModFilesIn(mods));
  EXPECT_TRUE(TeamModFilesIn(mods).empty());
}

}  // namespace
}  // namespace bb
