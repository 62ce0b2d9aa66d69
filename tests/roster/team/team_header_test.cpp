/*
 * Checks the labels, colours, streak line, font and pictures that BuildTeamHeader gathers for the
 * team on show. The fixture fills five rows of the team table and slot 1 of the working set
 * directly in memory; a test then changes a record and builds again, so a header reflects the
 * state at the moment of the call. SeasonCityText, DivisionPlace and CheckTeamFont are also called
 * on their own. Font availability comes from a port with a fixed answer, while pictures are real
 * files written under the test program's root folder.
 */
#include "roster/team/team_header.h"

#include <fstream>
#include <string>

#include <tuple>

#include <gtest/gtest.h>

#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/data_folders.h"
#include "store/settings/text_tables.h"
#include "store/team/font/team_font.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Gives one fixed answer for whatever font is asked about and keeps the last name asked, so a test
// can see both the outcome and the exact text passed to the port.
class Fonts : public FontPort {
 public:
  explicit Fonts(bool usable) : usable_(usable) {}
  bool FontUsable(const std::string& name) const override {
    asked = name;
    return usable_;
  }
  // Mutable because FontUsable is const in the port's interface and still has to record the name.
  mutable std::string asked;

 private:
  bool usable_;
};

// Builds the blank-filled text the records hold. resize also cuts: "Brooklyn Dodgers" has 16
// characters, so at width 15 it becomes "Brooklyn Dodger".
std::string Padded(const std::string& s, std::size_t width) {
  std::string out = s;
  out.resize(width, ' ');
  return out;
}

TEST(SeasonCityText, CompletesTheCityWithItsSeason) {
  struct Case {
    const char* city;
    int season;
    const char* text;
  };
  // A city without a number gets the whole year in front and loses its trailing blanks. Two
  // leading digits that match the end of the year gain just the century: "85" with 1885 gives
  // "1885". "00" fits 2000 but not 1999, so that text stays as it is, and so does one that already
  // has four digits. In the last case the century goes before the leading blanks, which are kept.
  const Case cases[] = {
      {"New York       ", 1927, "1927 New York"},
      {"27 New York", 1927, "1927 New York"},
      {"05 Metro", 2005, "2005 Metro"},
      {"85 Grays", 1885, "1885 Grays"},
      {"00 Millennials", 2000, "2000 Millennials"},
      {"00 Millennials", 1999, "00 Millennials"},
      {"1927 New York", 1927, "1927 New York"},
      {"  27 New York", 1927, "19  27 New York"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeasonCityText(c.city, c.season), c.text) << c.city << " " << c.season;
}

class TeamHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatLabels(p());
    Team(1, "New York", "Yankees", 60, 30);
    Team(2, "Boston", "Red Sox", 65, 25);      // ahead
    Team(3, "Detroit", "Tigers", 60, 30);      // level: not ahead
    Team(4, "Chicago", "White Sox", 90, 0);    // not in use
    // Has to follow Team(4, ...), which marks the row as in use. With its 90-0 record Chicago
    // would otherwise push New York down to third.
    p().directory->TeamTable[4].TeamInUse = 0;
    Team(11, "Cleveland", "Indians", 80, 10);  // another division
    TeamRecord& t = p().directory->TeamTable[1];
    t.TeamManagerName = Padded("Miller Huggins", 20);
    t.HomeForeColor = 0xFFFFFF;
    t.HomeBackColor = 0x800000;
    w().TeamSlot = 1;
    w().CurrentTeam = 1;
    w().SlotTeamNumber[1] = 1;
    // Places 1 and 3 both become Ruth and place 2 Gehrig; the streak tests tell the holder by
    // these names.
    for (int place = 1; place <= 3; ++place) {
      PlayerRecord& r = w().PlayerTable[1][static_cast<std::size_t>(place)];
      r.PlayerTeamNumber = 1;
      r.LastName = Padded(place == 2 ? "Gehrig" : "Ruth", 15);
    }
  }
  void Team(int n, const std::string& city, const std::string& nick, int w, int l) {
    TeamRecord& t = p().directory->TeamTable[static_cast<std::size_t>(n)];
    t.TeamCity = Padded(city, 15);
    t.TeamNickname = Padded(nick, 15);
    t.TeamSeasonYear = 1927;
    t.TeamInUse = 1;
    t.ReplayWins = static_cast<std::int16_t>(w);
    t.ReplayLosses = static_cast<std::int16_t>(l);
  }
  Program& p() { return t_.p(); }
  WorkingSet& w() { return *t_.p().working; }
  TeamHeader Build(bool fontUsable = true) { return BuildTeamHeader(p(), Fonts(fontUsable)); }
  // Kinds count from 1 and the array from 0, hence the - 1.
  void HitStreak(int place, int n) {
    w().PlayerTable[1][static_cast<std::size_t>(place)].BattingExtrasByKind[kReplayKind - 1].CurrentHitStreak =
        static_cast<std::uint8_t>(n);
  }

  test::TestProgram t_;
};

TEST_F(TeamHeaderTest, LabelHoldsSeasonNameRecordAndPlace) {
  const TeamHeader h = Build();
  // The twelve blanks before the record are eight that fill the nickname to 15 characters and four
  // that separate. Boston's 65-25 is the one better record that counts, which makes New York
  // second.
  EXPECT_EQ(h.teamLabel, "1927 New York Yankees            60-30     2nd Place");
  EXPECT_EQ(h.teamLabelTip, " 1927 New York Yankees         on the web. ");
  EXPECT_EQ(h.teamLabel2, "Yankees");
  EXPECT_EQ(h.coachLabel, "  Miller Huggins  ");
  EXPECT_EQ(h.windowCaption, "New York Roster       Manager: Miller Huggins");
  EXPECT_EQ(h.dailyLineupsCaption, "Yankees Daily Lineups");
  EXPECT_EQ(h.presetLineupsCaption, "Yankees Lineups");
  EXPECT_EQ(h.fore, 0xFFFFFF);
  EXPECT_EQ(h.back, 0x800000);
  EXPECT_EQ(h.headingFore, 0xFFFFFF);
  // Ties do not push a team down; a team out of use or in another division does not count.
  EXPECT_EQ(DivisionPlace(p(), 3), 2);
  EXPECT_EQ(DivisionPlace(p(), 2), 1);
  EXPECT_EQ(DivisionPlace(p(), 11), 1);
}

// Headings in colours too alike to read (black on black, navy on black) take white.
TEST_F(TeamHeaderTest, HeadingsStayReadableOnAlikeColours) {
  TeamRecord& t = p().directory->TeamTable[1];
  // Only headingFore is replaced; fore keeps the team's own colour even when it can't be read.
  // Black on white is the control case that must stay black.
  for (auto [fore, back, heading] : {std::tuple{0x000000, 0x000000, 0xFFFFFF}, std::tuple{0x800000, 0x000000, 0xFFFFFF},
                                     std::tuple{0x000000, 0xFFFFFF, 0x000000}}) {
    t.HomeForeColor = fore;
    t.HomeBackColor = back;
    const TeamHeader h = Build();
    EXPECT_EQ(h.fore, fore);
    EXPECT_EQ(h.headingFore, heading) << std::hex << fore << " on " << back;
  }
}

TEST_F(TeamHeaderTest, WithoutReplayGamesTheRealRecordShowsAndNoPlace) {
  TeamRecord& t = p().directory->TeamTable[1];
  // A replay record of 0-0 means no replay games, which switches the label to the real record and
  // drops the place.
  t.ReplayWins = t.ReplayLosses = 0;
  t.RealWins = 110;
  t.RealLosses = 44;
  EXPECT_EQ(Build().teamLabel, "1927 New York Yankees            110-44");  // the nickname keeps its 15 characters
  // With both records at 0-0 the label ends after the padded nickname.
  t.RealWins = t.RealLosses = 0;
  EXPECT_EQ(Build().teamLabel, "1927 New York Yankees        ");
}

TEST_F(TeamHeaderTest, ANicknameSharingTheCitysEndsIsLeftOut) {
  TeamRecord& t = p().directory->TeamTable[1];
  t.TeamCity = Padded("Brooklyn Robins", 15);
  t.TeamNickname = Padded("Robins", 15);  // the last seven characters agree (" Robins" / "Robins")
  // rfind with position 0 looks at the start of the label only, so this is a "begins with" test.
  // Here the nickname is still in the label.
  EXPECT_EQ(Build().teamLabel.rfind("1927 Brooklyn Robins Robins", 0), 0u);
  t.TeamNickname = Padded("Brooklyn Dodgers", 15);  // the first seven agree
  // The nickname is gone together with its padding, leaving just the four separating blanks before
  // the record.
  EXPECT_EQ(Build().teamLabel.rfind("1927 Brooklyn Robins    60-30", 0), 0u);
}

TEST_F(TeamHeaderTest, StreakLabel) {
  struct Case {
    const char* name;
    int winStreak, hitStreak;
    const char* shown;
  };
  // The sign of WinStreak tells wins from losses, and a run counts from three games. A hitting
  // streak replaces it when it is above twice the team's: 12 beats 2 x 5 = 10 but not 2 x 6 = 12.
  // Nine games stay hidden even against a team streak of 0.
  const Case cases[] = {
      {"two wins are no streak", 2, 0, ""},
      {"three wins", 3, 0, " 3 Game Winning Streak "},
      {"four losses", -4, 0, " 4 Game Losing Streak "},
      {"hitting streak above twice the team's", 5, 12, " Gehrig 12 Game Hitting Streak "},
      {"hitting streak not above twice the team's", 6, 12, " 6 Game Winning Streak "},
      {"hitting streak under ten", 0, 9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both streaks are written for each case, so nothing carries over from the case before.
    p().directory->TeamTable[1].WinStreak = static_cast<std::int16_t>(c.winStreak);
    HitStreak(2, c.hitStreak);
    EXPECT_EQ(Build().streakLabel, c.shown);
  }
  // Equal streaks: the later place holds it.
  p().directory->TeamTable[1].WinStreak = 0;
  HitStreak(2, 11);
  HitStreak(3, 11);
  EXPECT_EQ(Build().streakLabel, " Ruth 11 Game Hitting Streak ");
}

TEST_F(TeamHeaderTest, WithoutAStreakTheAlternateNicknameShows) {
  ManagerLineupRecord& plan = p().directory->ManagerPlanTable[1];
  plan.AlternateNickname = Padded("Bronx Bombers", 20);
  EXPECT_EQ(Build().streakLabel, "Bronx Bombers");
  // This field is 20 wide and the team's nickname 15, so the two match only when trailing blanks
  // are ignored.
  plan.AlternateNickname = Padded("Yankees", 20);  // the nickname itself
  EXPECT_EQ(Build().streakLabel, "");
  plan.AlternateNickname = Padded("B", 20);  // too short to show
  EXPECT_EQ(Build().streakLabel, "");
}

TEST_F(TeamHeaderTest, AFontThatCannotBeUsedBecomesArial) {
  p().directory->ManagerTable[1].TeamFontName = Padded("Old English", 30);
  // A named object, because its asked member is read after the call; the one inside Build is gone
  // by then.
  Fonts refuse(false);
  EXPECT_EQ(BuildTeamHeader(p(), refuse).fontName, "Arial");
  EXPECT_EQ(refuse.asked, "Old English");
  // Set again so the second build starts from this name, whatever the refusal left in the record.
  p().directory->ManagerTable[1].TeamFontName = Padded("Old English", 30);
  EXPECT_EQ(Build(true).fontName, "Old English");
  // Team numbers outside the table are left alone.
  CheckTeamFont(p(), 0, Fonts(false));
  // Nothing is compared afterwards: the check is that both calls return normally.
  CheckTeamFont(p(), 241, Fonts(false));
}

TEST_F(TeamHeaderTest, MissingOrTinyPicturesLeaveTheirPlaceEmpty) {
  const auto folder = t_.root() / "pictures";
  std::filesystem::create_directories(folder);
  auto write = [&](const std::string& name, std::size_t bytes) {
    // The temporary stream closes at the end of the statement, so the file has its full size
    // before a header is built.
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  p().settings->TeamLogoFolder = folder;
  p().settings->UniformPictureFolder = folder;
  p().settings->BallparkPictureFolder = folder;
  // The sizes sit around the limits: a logo of 11 bytes is shown and one of 10 is not, while for
  // uniforms 60 bytes are enough and 49 are not.
  write("logo.gif", 11);
  write("tiny.jpg", 10);
  write("road.jpg", 60);
  write("home.bmp", 49);
  // The manager's photo is looked for in the league's photo folder.
  EnsurePhotoFolders(p());
  // An ofstream doesn't create folders and would fail silently here; create_directories does no
  // harm if the folder exists.
  std::filesystem::create_directories(p().settings->PlayerPhotoFolder);
  std::ofstream(p().settings->PlayerPhotoFolder / "skipper.jpg", std::ios::binary) << std::string(80, 'x');
  write("park.wmf", 300);
  TeamRecord& t = p().directory->TeamTable[1];
  ManagerRecord& m = p().directory->ManagerTable[1];
  t.TeamLogoFile = Padded("logo.gif", 20);
  m.UniformPictureFiles = {Padded("road.jpg", 30), Padded("home.bmp", 30)};
  m.ManagerPhotoFile = Padded(" skipper.jpg", 30);  // a leading blank: not used
  auto& parks = p().catalog->BallparkTable;
  parks.resize(3);
  t.TeamHomeParkNumber = 2;
  parks[2].ParkName = Padded("Yankee Stadium", 30);
  // Entry 0 is not an era. The 1927 season falls in era 2, 1923 to 1973.
  parks[2].ParkEraFirstYear = {0, 1900, 1923, 0};
  parks[2].ParkEraLastYear = {0, 1922, 1973, 0};
  parks[2].ParkPhotoFiles[6] = Padded("park.wmf", 30);  // era 2, first picture
  TeamHeader h = Build();
  EXPECT_TRUE(h.logo.shown);
  EXPECT_TRUE(h.uniforms[0].shown);
  EXPECT_FALSE(h.uniforms[1].shown);
  EXPECT_FALSE(h.coach.shown);
  EXPECT_TRUE(h.park.shown);
  EXPECT_EQ(h.parkTip, " Yankee Stadium ");
  t.TeamLogoFile = Padded("tiny.jpg", 20);
  // The same file as before without the leading blank, so the blank alone made the difference.
  m.ManagerPhotoFile = Padded("skipper.jpg", 30);
  m.UniformPictureFiles[0] = Padded("a.jpg", 30);        // shorter than six characters
  m.UniformPictureFiles[1] = Padded("../road.jpg", 30);  // outside its folder
  t.TeamSeasonYear = 1980;                              // no era: group 0, which has no picture
  h = Build();
  EXPECT_FALSE(h.logo.shown);
  EXPECT_FALSE(h.uniforms[0].shown);
  EXPECT_FALSE(h.uniforms[1].shown);
  EXPECT_TRUE(h.coach.shown);
  EXPECT_FALSE(h.park.shown);
}

}  // namespace
}  // namespace bb
