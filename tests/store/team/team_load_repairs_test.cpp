/*
 * Runs the repair passes of a team load one at a time on records built in memory, without files or
 * a working set. Small builders supply a sound team, context and player. Table-driven tests then
 * damage one thing, run the pass and check the result, together with the roster entry, which a
 * pass sets to 0 when it drops a player. Other tests run a pass twice, because stamps kept in the
 * records must stop a one-time upgrade from clearing data entered later. Whole records are
 * compared in encoded form, so an unexpected change in a stored field shows up too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/team/team_load_repairs.h"
#include "records/team_record.h"

namespace bb {
namespace {

// Park lookup that knows no park: any number gives an empty name.
std::string NoPark(int) { return ""; }

// A team with 18 replay games, 10 won and 8 lost. The bounds tests rely on that sum, and the
// season year and league are the values player repairs fall back on.
TeamRecord PlayedTeam() {
  TeamRecord t;
  t.TeamCity = "Springfield";
  t.TeamSeasonYear = 1990;
  t.TeamLeagueNumber = 1;
  t.TeamHomeParkNumber = 3;
  t.ReplayWins = 10;
  t.ReplayLosses = 8;
  return t;
}

// Team and SlotTeam are set alike, so the team being loaded is also the one the slot holds.
TeamLoadContext Ctx(int team = 5) {
  TeamLoadContext c;
  c.Team = c.SlotTeam = team;
  return c;
}

// A player the passes accept as he is. Layout marker 251 keeps the first pass from taking his team
// from the legacy byte, and record number 11 matches the roster entry the tests pass in. Year and
// league agree with PlayedTeam.
PlayerRecord Member(int team = 5, int number = 11) {
  PlayerRecord r;
  r.LayoutMarker = 251;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.PlayerRecordNumber = static_cast<std::int16_t>(number);
  r.Bats = 'L';
  r.Throws = 'R';
  r.StatYear = 1990;
  r.StatLeague = 1;
  return r;
}

// Each row damages one field of a sound team, and all four team passes then run in load order, so
// a row does not depend on which of them makes the repair.
TEST(TeamLoadRepairsTeam, DamagedTeamRecords) {
  struct Case {
    const char* what;
    std::function<void(TeamRecord&)> damage;
    std::function<bool(const TeamRecord&)> repaired;
  };
  const std::vector<Case> cases = {
      {"abbreviation with a slash", [](TeamRecord& t) { t.TeamAbbreviation = "N/Y"; },
       [](const TeamRecord& t) { return t.TeamAbbreviation == "Spr"; }},
      {"per-opponent wins above 199", [](TeamRecord& t) { t.WinsVersusTeam[4] = 200; },
       [](const TeamRecord& t) { return t.WinsVersusTeam[4] == 0; }},
      {"triple plays above 10", [](TeamRecord& t) { t.TeamTriplePlays[1] = 11; },
       [](const TeamRecord& t) { return t.TeamTriplePlays[1] == 0; }},
      {"negative errors", [](TeamRecord& t) { t.TeamErrors[0] = -1; }, [](const TeamRecord& t) { return t.TeamErrors[0] == 0; }},
      {"replay earned runs above 3000",
       [](TeamRecord& t) {
         // One impossible figure discredits its whole line: the 900 outs are plausible but must be
         // cleared along with the 3001 earned runs. The fielding row below works the same way.
         t.TeamPitchingTotals[1].EarnedRuns = 3001;
         t.TeamPitchingTotals[1].OutsPitched = 900;
       },
       [](const TeamRecord& t) { return t.TeamPitchingTotals[1].EarnedRuns == 0 && t.TeamPitchingTotals[1].OutsPitched == 0; }},
      {"fielding errors above 1000",
       [](TeamRecord& t) {
         t.TeamFieldingTotals[1].Errors = 1001;
         t.TeamFieldingTotals[1].Putouts = 50;
       },
       [](const TeamRecord& t) { return t.TeamFieldingTotals[1].Errors == 0 && t.TeamFieldingTotals[1].Putouts == 0; }},
      {"shutouts beyond the games played", [](TeamRecord& t) { t.TeamPitchingTotals[1].Shutouts = 19; },
       [](const TeamRecord& t) { return t.TeamPitchingTotals[1].Shutouts == 0; }},
      {"real wins above 162",
       [](TeamRecord& t) {
         // Ten losses would be valid alone, but the real record is cleared as a pair.
         t.RealWins = 163;
         t.RealLosses = 10;
       },
       [](const TeamRecord& t) { return t.RealWins == 0 && t.RealLosses == 0; }},
  };
  for (const auto& cs : cases) {
    TeamRecord t = PlayedTeam();
    cs.damage(t);
    RepairAbbreviationAndRealRecord(t);
    RepairTeamCountsAndStamps(t, 5);
    RepairTeamBoundsAndRoster(t, 5);
    RepairRealWonLostBounds(t);
    EXPECT_TRUE(cs.repaired(t)) << cs.what;
  }
  // A sound record stays as it was, apart from the starter/bullpen stamp.
  TeamRecord sound = PlayedTeam();
  // These two values are what the passes would otherwise fill in themselves. With both in place,
  // nothing is left to change.
  sound.TeamAbbreviation = "Spr";
  sound.TeamPitchingTotals[1].StarterBullpenMarker = 99;
  TeamRecord copy = sound;
  RepairAbbreviationAndRealRecord(sound);
  RepairTeamCountsAndStamps(sound, 5);
  RepairTeamBoundsAndRoster(sound, 5);
  EXPECT_EQ(EncodeTeamRecord(sound), EncodeTeamRecord(copy));
}

// Totals are reset for two separate reasons: a figure beyond its bound, here 15001 at-bats, or a
// team with no replay games at all.
TEST(TeamLoadRepairsTeam, TotalsResetLogoAndParkRename) {
  TeamRecord t = PlayedTeam();
  EXPECT_FALSE(TeamTotalsNeedReset(t));
  t.TeamBattingLines[TeamLineIndex(2, 2)].AtBats = 15001;
  EXPECT_TRUE(TeamTotalsNeedReset(t));
  TeamRecord none = PlayedTeam();
  none.ReplayWins = none.ReplayLosses = 0;
  EXPECT_TRUE(TeamTotalsNeedReset(none));

  // Maps a logo name to whether it is unusable. Trailing blanks and the case of the extension do
  // not matter, while a GIF, an empty name and the short x.jpg are refused.
  const std::map<std::string, bool> logos = {{"Boston.jpg", false}, {"x.jpg", true},     {"Logo.gif", true},
                                             {"LOGO.JPEG", false},  {"team.bmp   ", false}, {"", true}};
  for (const auto& [name, unusable] : logos) {
    t.TeamLogoFile = name;
    EXPECT_EQ(TeamLogoUnusable(t), unusable) << name;
  }

  // Park 4 carries the old name, and 9, 12 and 800 are candidates for the new one. Number 800 lies
  // beyond the range searched, so 12 wins over 9.
  std::map<int, std::string> parks = {{4, "Sun Life Stadium"}, {9, "Marlins Park"}, {12, "Marlins Park II"}, {800, "Marlins X"}};
  auto name = [&](int n) { return parks.count(n) ? parks[n] : std::string(); };
  TeamRecord marlins = PlayedTeam();
  marlins.TeamSeasonYear = 2017;
  marlins.TeamHomeParkNumber = 4;
  RepairRenamedHomePark(marlins, name);
  EXPECT_EQ(marlins.TeamHomeParkNumber, 12);  // the highest of 1..700
}

// Checks the two outcomes of the first pass separately: whether the roster entry survives, and
// which team the player record names afterwards. They can differ, because a player may leave this
// roster and still belong elsewhere.
TEST(TeamLoadRepairsPlayers, FirstPassMembership) {
  TeamRecord t = PlayedTeam();
  struct Case {
    const char* what;
    int playerTeam;
    int replayGames;
    std::uint8_t layout;
    std::uint8_t legacy;
    std::int16_t entryAfter;
    std::int16_t teamAfter;
  };
  // Team 105 is team 5's second list, 100 added to the number. With replay games such a player
  // keeps entry and number; without any he loses both, so no record is left pointing at a roster
  // that dropped him. A player of team 7 loses only the entry, because his record belongs to the
  // other team.
  const Case cases[] = {
      {"member", 5, 0, 251, 0, 11, 5},
      {"another team", 7, 3, 251, 0, 0, 7},
      {"second list with games", 105, 3, 251, 0, 11, 105},
      {"second list without games", 105, 0, 251, 0, 0, 0},
      {"old layout takes the legacy byte", 0, 0, 0, 5, 11, 5},
  };
  for (const auto& cs : cases) {
    PlayerRecord r = Member(cs.playerTeam);
    r.LayoutMarker = cs.layout;
    r.LegacyTeamByte = cs.legacy;
    // Kind 1 of the batting extras counts replay games, which decide whether a second-list player
    // stays.
    r.BattingExtrasByKind[1].GamesPlayed = static_cast<std::int16_t>(cs.replayGames);
    std::int16_t entry = 11;
    // The entry is passed by reference. It goes in as 11, the player's own record number, and
    // comes back as 0 when he is dropped.
    PlayerFirstPass(r, entry, t, Ctx(), NoPark);
    EXPECT_EQ(entry, cs.entryAfter) << cs.what;
    EXPECT_EQ(r.PlayerTeamNumber, cs.teamAfter) << cs.what;
  }
}

TEST(TeamLoadRepairsPlayers, FirstPassFieldRepairs) {
  TeamRecord t = PlayedTeam();
  struct Case {
    const char* what;
    std::function<void(PlayerRecord&)> damage;
    std::function<bool(const PlayerRecord&)> repaired;
  };
  // Values out of range go back to a default that depends on the field: unknown hands become R,
  // and the year and league come from the team, so 2051 turns into 1990 and 21 into 1. Depth chart
  // places 8 and 17 are the same position in two blocks of nine, so both must be cleared.
  const std::vector<Case> cases = {
      {"switch hitter stored as B", [](PlayerRecord& r) { r.Bats = 'B'; }, [](const PlayerRecord& r) { return r.Bats == 'S'; }},
      {"unknown hands", [](PlayerRecord& r) { r.Bats = 'X'; r.Throws = 'S'; },
       [](const PlayerRecord& r) { return r.Bats == 'R' && r.Throws == 'R'; }},
      {"NoName short name", [](PlayerRecord& r) { r.LastName = "Jones"; r.ShortName = "NoName12"; },
       [](const PlayerRecord& r) { return r.ShortName == "Jones"; }},
      {"year out of range", [](PlayerRecord& r) { r.StatYear = 2051; }, [](const PlayerRecord& r) { return r.StatYear == 1990; }},
      {"league out of range", [](PlayerRecord& r) { r.StatLeague = 21; }, [](const PlayerRecord& r) { return r.StatLeague == 1; }},
      {"usage flags out of range",
       [](PlayerRecord& r) { r.DontPitchWhenLeading = 2; r.PullForCloser = 5; r.FormLevel = 8; r.ReachedOnInterference = 21; },
       [](const PlayerRecord& r) {
         // The default is not zero for all of these: PullForCloser falls back to 1.
         return r.DontPitchWhenLeading == 0 && r.PullForCloser == 1 && r.FormLevel == 0 && r.ReachedOnInterference == 0;
       }},
      {"consecutive days beyond the games", [](PlayerRecord& r) { r.ConsecutiveDaysPlayed = 4; },
       [](const PlayerRecord& r) { return r.ConsecutiveDaysPlayed == 0; }},
      {"games on the mound below games pitched", [](PlayerRecord& r) { r.PitchingTotals[0].GamesPitched = 30; },
       [](const PlayerRecord& r) { return r.FieldingByPosition[FieldingIndex(1, 1)].GamesAtPosition == 30; }},
      {"no combined at-bats clears the DH choices",
       [](PlayerRecord& r) { r.DepthChartChoice[8] = 2; r.DepthChartChoice[17] = 3; r.PinchHitterChoice = {1, 2}; },
       [](const PlayerRecord& r) { return r.DepthChartChoice[8] == 0 && r.DepthChartChoice[17] == 0 && r.PinchHitterChoice[1] == 0; }},
      {"traded copy started", [](PlayerRecord& r) { r.TradedCopy = 1; },
       [](const PlayerRecord& r) { return r.TradedCopy == 0 && r.TradedCopyMarker == 99; }},
  };
  for (const auto& cs : cases) {
    PlayerRecord r = Member();
    cs.damage(r);
    std::int16_t entry = 11;
    PlayerFirstPass(r, entry, t, Ctx(), NoPark);
    EXPECT_TRUE(cs.repaired(r)) << cs.what;
    // Repairing a field must not cost the player his place on the roster.
    EXPECT_EQ(entry, 11) << cs.what;
  }
}

TEST(TeamLoadRepairsPlayers, ProjectionLeagueFolderInAnyCase) {
  // A league whose folder name ends "Projection" and a separator, letters in any
  // case, has its real starts cleared and its innings set from games; no other
  // folder does.
  struct Case {
    const char* folder;
    bool projection;
  };
  // The folder text must end with the word and a separator. A missing separator, a plural or one
  // letter less makes it an ordinary league.
  const Case cases[] = {
      {"C:\\Seasons\\2024Projection\\", true}, {"PROJECTION\\", true},       {"x\\projection\\", true},
      {"C:\\Seasons\\2024Projection", false},  {"C:\\Projections\\", false}, {"ROJECTION\\", false},
      {"C:\\Projektion\\", false},             {"", false},
  };
  TeamRecord t = PlayedTeam();
  for (const Case& c : cases) {
    PlayerRecord r = Member();
    r.FieldingByPosition[FieldingIndex(1, 6)].GamesAtPosition = 12;
    // Ten starts against twelve games lets the test tell a cleared figure from an untouched one.
    r.FieldingByPosition[FieldingIndex(1, 6)].GamesStartedAtPosition = 10;
    TeamLoadContext ctx = Ctx();
    ctx.LeagueFolderText = c.folder;
    std::int16_t entry = 11;
    PlayerFirstPass(r, entry, t, ctx, NoPark);
    EXPECT_EQ(r.FieldingByPosition[FieldingIndex(1, 6)].GamesStartedAtPosition, c.projection ? 0 : 10) << c.folder;
    // Twelve games at nine innings each make 108. The innings table counts positions from 0, so
    // shortstop, position 6, is at place 5.
    EXPECT_EQ(r.RealInningsAtPosition[5], c.projection ? 108 : 0) << c.folder;
  }
}

// This pass sees only the player and his roster entry, no team or context, so its repairs rest on
// what the record says about itself.
TEST(TeamLoadRepairsPlayers, AllPlacesPass) {
  struct Case {
    const char* what;
    std::function<void(PlayerRecord&)> damage;
    std::function<bool(const PlayerRecord&)> repaired;
    // True when the damage is beyond repair and the pass must give up the player, clearing the
    // roster entry as well.
    bool removed;
  };
  // The sign is treated differently by table: negative at-bats remove the player, while -7 runs
  // batted in against simply become 7. Related counters are brought into agreement: 5 starts drop
  // to the 3 games pitched, save opportunities rise to the 9 saves, and the combined sacrifice
  // flies become 2 + 3 = 5 from the splits.
  const std::vector<Case> cases = {
      {"negative at-bats remove the player",
       [](PlayerRecord& r) { BlockLine(r.SplitBattingLines, 2, 2).AtBats = -3; },
       [](const PlayerRecord& r) { return r.PlayerTeamNumber == 0 && r.PlayerRecordNumber == 0; }, true},
      {"no record number removes the player", [](PlayerRecord& r) { r.PlayerRecordNumber = 0; },
       [](const PlayerRecord& r) { return r.PlayerTeamNumber == 0; }, true},
      {"bunt ratings", [](PlayerRecord& r) { r.BuntSacRating = 99; r.BuntHitRating = 120; },
       [](const PlayerRecord& r) { return r.BuntSacRating == 0 && r.BuntHitRating == 110; }, false},
      {"arms without games there",
       [](PlayerRecord& r) { r.OutfieldArm = 5; r.CatcherArm = 4; r.DoublePlayPivot = 3; r.FieldingRange[7] = 4; },
       [](const PlayerRecord& r) { return r.OutfieldArm == 0 && r.CatcherArm == 0 && r.DoublePlayPivot == 0 && r.FieldingRange[7] == 0; },
       false},
      {"contract year and caught streak", [](PlayerRecord& r) { r.ContractYear = 1700; r.ConsecutiveGamesCaught = 171; },
       [](const PlayerRecord& r) { return r.ContractYear == 0 && r.ConsecutiveGamesCaught == 0; }, false},
      {"games started above games pitched", [](PlayerRecord& r) { r.PitchingTotals[0].GamesPitched = 3; r.PitchingTotals[0].GamesStarted = 5; },
       [](const PlayerRecord& r) { return r.PitchingTotals[0].GamesStarted == 3; }, false},
      {"negative runs batted in against", [](PlayerRecord& r) { BlockLine(r.SplitPitchingLines, 1, 1).RunsBattedIn = -7; },
       [](const PlayerRecord& r) { return BlockLine(r.SplitPitchingLines, 1, 1).RunsBattedIn == 7; }, false},
      {"scoring-position counters beyond the hits", [](PlayerRecord& r) { r.BattingExtrasByKind[1].GamesPlayed = 4; r.RispAtBats = 5; r.RispHits = 3; },
       [](const PlayerRecord& r) { return r.RispHits == 0 && r.RispAtBats == 0; }, false},
      {"combined sacrifice flies from the splits",
       [](PlayerRecord& r) { BlockLine(r.SplitBattingLines, 1, 1).SacrificeFlies = 2; BlockLine(r.SplitBattingLines, 2, 1).SacrificeFlies = 3; },
       [](const PlayerRecord& r) { return r.CombinedBattingLine.SacrificeFlies == 5; }, false},
      {"save opportunities below saves", [](PlayerRecord& r) { r.PitchingTotals[0].Saves = 9; },
       [](const PlayerRecord& r) { return r.PitchingTotals[0].SaveOpportunities == 9; }, false},
  };
  for (const auto& cs : cases) {
    PlayerRecord r = Member();
    cs.damage(r);
    std::int16_t entry = 11;
    PlayerAllPlacesPass(r, entry);
    EXPECT_TRUE(cs.repaired(r)) << cs.what;
    // Checked in both directions: a removed player must lose his entry, and a repaired one must
    // keep it.
    EXPECT_EQ(entry == 0, cs.removed) << cs.what;
  }
}

// The loader sets empty places to this record and does not run the pass over them:
// it must be what the pass makes of a blank, and the pass must find nothing more to
// repair in it.
TEST(TeamLoadRepairsPlayers, TheEmptyPlaceRecordIsABlankAsThePassLeavesIt) {
  // A reference to the shared record, so the second run of the pass below works on a copy.
  const PlayerRecord& kept = EmptyPlaceAfterAllPlacesPass();
  PlayerRecord blank{};
  std::int16_t entry = 0;
  PlayerAllPlacesPass(blank, entry);
  // If the pass gains a repair that changes a blank record, this comparison fails until the kept
  // record follows.
  EXPECT_EQ(EncodePlayerRecord(kept), EncodePlayerRecord(blank));
  EXPECT_EQ(kept.Bats, 'R');  // the pass gives a blank its default hands
  EXPECT_EQ(kept.Throws, 'R');
  EXPECT_EQ(kept.PlayerTeamNumber, 0);
  PlayerRecord again = kept;
  PlayerAllPlacesPass(again, entry);
  // Running the pass on its own result must change nothing, or skipping it for empty places would
  // give a different record.
  EXPECT_EQ(EncodePlayerRecord(again), EncodePlayerRecord(kept));
  EXPECT_EQ(entry, 0);
}

TEST(TeamLoadRepairsPlayers, PhotoNames) {
  struct Case {
    const char* stored;
    const char* expected;
  };
  // An unusable name is rebuilt as first name, underscore, last name and .jpg. That happens
  // without an extension, with a folder in the name or with a leading blank. A name starting with
  // a sign such as ? is cleared instead.
  const Case cases[] = {
      {"12345.jpg", "12345.jpg"},      {"?abc.jpg", ""},          {"abc", "Joe_Smith.jpg"},
      {"dir/photo.jpg", "Joe_Smith.jpg"}, {"Smith.JPEG", "Smith.JPEG"}, {" lead.jpg", "Joe_Smith.jpg"},
  };
  for (const auto& cs : cases) {
    PlayerRecord r = Member();
    r.FirstName = "Joe";
    r.LastName = "Smith";
    r.PhotoFile = cs.stored;
    RepairPhotoFileName(r);
    // Trimmed, because this table is about the choice of name; the ones below compare the field
    // with its padding.
    EXPECT_EQ(Trim(r.PhotoFile), cs.expected) << cs.stored;
  }
  // The field as stored, padding and all, stays as it is when usable; a name rebuilt
  // from names that hold a slash is cleared, as is one that starts with neither a
  // letter nor a number.
  struct Padded {
    const char* first;
    std::string stored;
    std::string expected;
  };
  // Thirty blanks followed by three NULs, so both kinds of padding must be passed over to reach
  // the extension.
  const std::string padding = std::string(30, ' ') + std::string(3, '\0');
  // The rebuilt name gets a check too: A/B and Smith would give A/B_Smith.jpg, whose slash makes
  // it unusable, so the field ends up empty. The five-character 7.gif is replaced although it
  // starts with a number.
  const Padded padded[] = {
      {"Joe", "Smith.jpg" + padding, "Smith.jpg" + padding},
      {"Joe", "7.gif" + padding, "Joe_Smith.jpg"},
      {"A/B", "Smith/x.bmp" + padding, ""},
      {"A\\B", "abc", ""},
      {"Joe", "#photo.wmf" + padding, ""},
  };
  for (const Padded& c : padded) {
    PlayerRecord r = Member();
    r.FirstName = c.first;
    r.LastName = "Smith";
    r.PhotoFile = c.stored;
    RepairPhotoFileName(r);
    EXPECT_EQ(r.PhotoFile, c.expected) << c.first << " " << Trim(c.stored);
  }
}

// A usable name stays exactly as stored (its padding and closing NULs too); the
// extension is told in any case; a name not starting with a letter stays only when
// it starts with a number of 1 or more.
TEST(TeamLoadRepairsPlayers, PhotoNamesKeptExactly) {
  using namespace std::string_literals;
  // Held as std::string because several names contain NULs, which would cut a C string short.
  struct Case {
    std::string stored;
    std::string expected;
  };
  // Length counts as well: x1.wmf with six characters stays, a.bmp with five is rebuilt.
  // 9lives.jpg starts with the number 9 and is kept, but 0zero.jpg starts with 0 and is cleared. A
  // field of blanks or NULs alone counts as no name and is rebuilt.
  const Case cases[] = {
      {"photo.gif   ", "photo.gif   "},
      {"x1.wmf\0\0"s, "x1.wmf\0\0"s},
      {"lower.Jpeg", "lower.Jpeg"},
      {"a.bmp", "Joe_Smith.jpg"},
      {"9lives.jpg", "9lives.jpg"},
      {"0zero.jpg", ""},
      {"Ab\\c.jpg", "Joe_Smith.jpg"},
      {"   ", "Joe_Smith.jpg"},
      {"photo.png", "Joe_Smith.jpg"},
      // Long padding of blanks and NULs mixed, passed over eight bytes at a time: a
      // byte that is neither, anywhere in it, ends the name there.
      {"long.jpg" + " \0 \0\0  \0 \0 \0  \0\0 \0 "s, "long.jpg" + " \0 \0\0  \0 \0 \0  \0\0 \0 "s},
      {"long.jpg" + std::string(16, ' ') + "\xA0"s, "Joe_Smith.jpg"},
      {"long.jpg" + std::string(7, ' ') + "\x01"s + std::string(16, '\0'), "Joe_Smith.jpg"},
      {"x/long.jpg" + std::string(24, ' '), "Joe_Smith.jpg"},
      {std::string(24, '\0'), "Joe_Smith.jpg"},
  };
  for (const auto& cs : cases) {
    PlayerRecord r = Member();
    r.FirstName = "Joe";
    r.LastName = "Smith";
    r.PhotoFile = cs.stored;
    RepairPhotoFileName(r);
    // Compared without trimming, so a lost or altered padding byte fails the test.
    EXPECT_EQ(r.PhotoFile, cs.expected) << cs.stored;
  }
}

TEST(TeamLoadRepairsPlayers, SharedLastNamesAreMatchedWhole) {
  // Names alike in length and first letter but not the same are not shared; a name
  // padded with spaces is the same name; two blank last names are shared too.
  struct Case {
    const char* first;
    const char* last;
    const char* shortName;
    const char* expected;
  };
  // A shared name gets a comma and the first initial, which also applies to blank last names and
  // gives ", E". The last Smith has no first name, so there is no initial to add and his short
  // name stays.
  const Case cases[] = {
      {"Joe", "Smith", "Smith", "Smith, J"}, {"Al", "Smyth", "Smyth", "Smyth"}, {"Bo", "Smith  ", "Smith", "Smith, B"},
      {"Cy", "Jones", "Jones", "Jones"},     {"Ed", "", "", ", E"},             {"Di", "", "", ", D"},
      {"", "Smith", "Smith", "Smith"},
      // Long names: the same first eight letters with a different end, or the same
      // name with one letter more, are other names; the same long name is shared.
      {"Fa", "Fitzgerald", "Fitzgerald", "Fitzgerald"}, {"Fo", "Fitzgeralt", "Fitzgeralt", "Fitzgeralt"},
      {"Ra", "Robinsons", "Robinsons", "Robinsons, R"}, {"Ro", "Robinsons", "Robinsons", "Robinsons, R"},
      {"Ri", "Robinsonss", "Robinsonss", "Robinsonss"}, {"Mo", "Robinson", "Robinson", "Robinson"},
  };
  std::vector<PlayerRecord> players;
  for (const Case& c : cases) {
    PlayerRecord r = Member();
    r.FirstName = c.first;
    r.LastName = c.last;
    r.ShortName = c.shortName;
    players.push_back(r);
  }
  std::vector<PlayerRecord*> team;
  // The pointers are taken only once the vector is complete; a later push_back could move the
  // records and leave them dangling.
  for (PlayerRecord& r : players) team.push_back(&r);
  ShortenSharedLastNames(team);
  for (std::size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i].ShortName, cases[i].expected) << i;
}

// Sharing is judged by record, not by list position, so the same pointer seen twice is still one
// player.
TEST(TeamLoadRepairsPlayers, ANameIsSharedOnlyWithAnotherPlayer) {
  // One record listed twice shares its name with nobody; a third namesake anywhere
  // in the list, before or after, makes both share it.
  PlayerRecord a = Member(), b = Member();
  a.FirstName = "Joe";
  b.FirstName = "Al";
  a.LastName = a.ShortName = b.LastName = b.ShortName = "Smith";
  std::vector<PlayerRecord*> twice = {&a, &a};
  ShortenSharedLastNames(twice);
  EXPECT_EQ(a.ShortName, "Smith");
  for (bool bFirst : {true, false}) {
    // The earlier call has changed the short names, so both are set back before the next order is
    // tried.
    a.ShortName = b.ShortName = "Smith";
    std::vector<PlayerRecord*> team = bFirst ? std::vector<PlayerRecord*>{&b, &a, &a} : std::vector<PlayerRecord*>{&a, &a, &b};
    ShortenSharedLastNames(team);
    // Listed twice, this player must still get his initial only once.
    EXPECT_EQ(a.ShortName, "Smith, J") << bFirst;
    EXPECT_EQ(b.ShortName, "Smith, A") << bFirst;
  }
}

// Takes the smaller passes in turn on the same three players, so later steps build on names, teams
// and figures left by earlier ones.
TEST(TeamLoadRepairsPlayers, LaterPasses) {
  PlayerRecord a = Member(), b = Member(), c = Member();
  a.LastName = b.LastName = "Smith";
  a.FirstName = "Joe";
  b.FirstName = "Al";
  a.ShortName = "Smith";
  b.ShortName = "Smitty";
  c.LastName = c.ShortName = "Brown";
  std::vector<PlayerRecord*> team = {&a, &b, &c};
  ShortenSharedLastNames(team);
  EXPECT_EQ(a.ShortName, "Smith, J");
  // He shares the last name Smith, but his short name is already something else and is left alone.
  EXPECT_EQ(b.ShortName, "Smitty");
  EXPECT_EQ(c.ShortName, "Brown");

  StampUniformNumber(a);
  EXPECT_EQ(a.UniformNumber, 101);
  a.UniformNumber = 7;
  StampUniformNumber(a);
  // Once stamped, the number is the user's: a second call must not turn 7 back into 101.
  EXPECT_EQ(a.UniformNumber, 7);

  BlockLine(a.SplitBattingLines, 1, 1).Strikeouts = 30;
  BlockLine(a.SplitBattingLines, 2, 1).Strikeouts = 10;
  SwapOldSeasonStrikeouts(a);
  // The strikeouts of the two splits trade places, so the second now holds the first's 30.
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 2, 1).Strikeouts, 30);

  // The last argument decides whether the stamp is given: the first two players get the
  // abbreviation, the third stays blank.
  StampOriginalTeam(a, "Spr", true);
  StampOriginalTeam(b, "Spr", true);
  StampOriginalTeam(c, "Spr", false);
  EXPECT_EQ(a.OriginalTeam, "Spr");
  EXPECT_EQ(c.OriginalTeam, "");
  // Moving this player to team 9 leaves two members of team 5, both stamped Spr. An original team
  // common to the whole roster tells nothing, so it is cleared.
  c.PlayerTeamNumber = 9;
  ClearUniformOriginalTeams(team, 5);
  EXPECT_EQ(a.OriginalTeam, "");

  TeamRecord t = PlayedTeam();
  a.PitchingTotals[1].CompleteGames = 4;
  b.PitchingTotals[1].CompleteGames = 3;
  t.TeamPitchingTotals[1].CompleteGames = 5;
  RepairTeamCompleteGames(t, {&a, &b});
  // The players' complete games add up to 4 + 3 = 7, more than the 5 in the team total, so the
  // total is brought up to their sum.
  EXPECT_EQ(t.TeamPitchingTotals[1].CompleteGames, 7);
}

// A record without stamps holds values that cannot be relied on, so the first run clears them and
// sets the marks. After that the same fields count as real data and must survive.
TEST(TeamLoadRepairsExtra, StampsRunOnceAndClear) {
  TeamRecord t = PlayedTeam();
  PlayerRecord r = Member();
  PlayerExtraRecord x;
  x.Ejections = 4;
  x.NoHitters = 2;
  x.PlateMusicChoice = 3;
  x.Salary = 900000;
  x.SourcePlayerId = "tagged";
  x.LegacyVsTeamBlock.assign(kLegacyVsTeamBlockLength, '\x05');
  int notesRuns = 0;
  // The callback stands in for filling the notes; counting its calls shows that the notes marker
  // limits it to one run.
  ExtraRecordUpgrades(x, r, t, Ctx(), [&] { ++notesRuns; });
  EXPECT_EQ(x.Ejections, 0);
  EXPECT_EQ(x.NoHitters, 0);
  EXPECT_EQ(x.PlateMusicChoice, 0);
  EXPECT_EQ(x.Salary, 0);  // body data of an old season is not trusted
  EXPECT_EQ(Trim(x.SourcePlayerId), "");
  EXPECT_EQ(x.LegacyVsTeamBlock[10], '\0');
  EXPECT_EQ(x.NotesMarker, 155);
  EXPECT_EQ(notesRuns, 1);

  // A second run changes nothing and does not fill the notes again.
  x.Ejections = 2;
  x.Salary = 700000;
  // Copied after the edits, so the comparison proves that the new salary and ejections survive,
  // not merely that the marks do.
  PlayerExtraRecord before = x;
  ExtraRecordUpgrades(x, r, t, Ctx(), [&] { ++notesRuns; });
  EXPECT_EQ(notesRuns, 1);
  EXPECT_EQ(EncodePlayerExtraRecord(x), EncodePlayerExtraRecord(before));
}

// The fielding figures of the replay are cleared for a player without replay games,
// whichever of their tables holds a figure, and kept for one with games.
TEST(TeamLoadRepairsExtra, ReplayFieldingFiguresClearedWithoutReplayGames) {
  struct Case {
    const char* table;
    std::function<void(PlayerExtraRecord&)> set;
  };
  // The first row sets nothing and serves as the baseline; each other row puts a figure in a
  // single table, so a check that overlooked that table would fail.
  const std::vector<Case> cases = {
      {"none", [](PlayerExtraRecord&) {}},
      {"catcher plays", [](PlayerExtraRecord& x) { x.CatcherPlays[1] = 4; }},
      {"outs at position", [](PlayerExtraRecord& x) { x.OutsAtPosition[17] = 300; }},
      {"fielding plays", [](PlayerExtraRecord& x) { x.FieldingPlays[0] = 1; }},
      {"home runs robbed", [](PlayerExtraRecord& x) { x.HomeRunsRobbed[5] = 2; }},
      {"outfield arm plays", [](PlayerExtraRecord& x) { x.OutfieldArmPlays[3] = 7; }},
  };
  const TeamRecord t = PlayedTeam();
  for (const Case& c : cases) {
    for (bool replayGames : {false, true}) {
      PlayerRecord r = Member();
      r.BattingExtrasByKind[1].GamesPlayed = replayGames ? 12 : 0;
      PlayerExtraRecord x;
      // The first run has to come before the figure is set. Otherwise the one-time clearing could
      // remove it and hide what the replay-games rule does. The null callback is accepted even on
      // this run.
      ExtraRecordUpgrades(x, r, t, Ctx(), nullptr);  // the stamps' first run
      c.set(x);
      const PlayerExtraRecord before = x;
      ExtraRecordUpgrades(x, r, t, Ctx(), nullptr);
      // The conditional yields a temporary, a copy of before or a blank record, and binding it to
      // a const reference keeps it alive to the end of the loop body.
      const auto& kept = replayGames ? before : PlayerExtraRecord{};
      EXPECT_EQ(x.CatcherPlays, kept.CatcherPlays) << c.table << " " << replayGames;
      EXPECT_EQ(x.OutsAtPosition, kept.OutsAtPosition) << c.table << " " << replayGames;
      EXPECT_EQ(x.FieldingPlays, kept.FieldingPlays) << c.table << " " << replayGames;
      EXPECT_EQ(x.HomeRunsRobbed, kept.HomeRunsRobbed) << c.table << " " << replayGames;
      EXPECT_EQ(x.OutfieldArmPlays, kept.OutfieldArmPlays) << c.table << " " << replayGames;
    }
  }
}

TEST(TeamLoadRepairsExtra, OlderOpponentTablesWithAFigureAbove210AreCleared) {
  // A byte above 210 in one of the six checked tables (hits, walks, strikeouts;
  // hits, walks and strikeouts allowed) clears the whole older block; anywhere
  // else, or at 210, it stays.
  struct Case {
    // Places are counted from the start of the extra record, where the block begins at 136, so
    // place 376 is index 240 in the block.
    std::size_t disk;  // the byte's place in the extra record
    int value;
    bool cleared;
  };
  // The tables are 80 bytes long: 376 + 79 is the last byte of the first one and triggers the
  // clearing, while 376 + 80 lies just past it and does not. Bytes must be read as unsigned, since
  // 211 in a signed char would be negative and never exceed 210.
  const Case cases[] = {
      {376, 211, true},       {376 + 79, 255, true},  {1016 + 40, 211, true}, {1096 + 7, 230, true},
      {2136 + 72, 211, true}, {2616 + 1, 211, true},  {2696 + 79, 250, true}, {376 + 79, 210, false},
      {2696, 128, false},     {376 + 80, 255, false}, {136, 255, false},      {1896 + 3, 240, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.disk) + " = " + std::to_string(c.value));
    TeamRecord t = PlayedTeam();
    PlayerRecord r = Member();
    PlayerExtraRecord x;
    // With the layout stamp already set, the one-time upgrade does not clear the block, and what
    // happens to it comes from the check on its figures.
    x.ExtraLayoutStamp = 123;
    x.LegacyVsTeamBlock.assign(kLegacyVsTeamBlockLength, '\x07');
    x.LegacyVsTeamBlock[c.disk - 136] = static_cast<char>(c.value);
    ExtraRecordUpgrades(x, r, t, Ctx(), nullptr);
    EXPECT_EQ(x.LegacyVsTeamBlock[c.disk - 136], c.cleared ? '\0' : static_cast<char>(c.value));
    // Index 500 is place 636, outside the checked tables, so it shows whether the block was
    // cleared as a whole.
    EXPECT_EQ(x.LegacyVsTeamBlock[500], c.cleared ? '\0' : '\x07');
  }
  // A block cut short inside a checked table is read only as far as it goes.
  PlayerExtraRecord x;
  x.ExtraLayoutStamp = 123;
  // The block ends 13 bytes into the first checked table, and its last byte, 220, is above the
  // limit. It must be found without reading on to the table's full 80 bytes.
  x.LegacyVsTeamBlock.assign(376 - 136 + 13, '\x07');
  x.LegacyVsTeamBlock.back() = static_cast<char>(220);
  TeamRecord t = PlayedTeam();
  PlayerRecord r = Member();
  ExtraRecordUpgrades(x, r, t, Ctx(), nullptr);
  // The short block comes back at full length, and cleared.
  EXPECT_EQ(x.LegacyVsTeamBlock.size(), kLegacyVsTeamBlockLength);
  EXPECT_EQ(x.LegacyVsTeamBlock[0], '\0');
}

}  // namespace
}  // namespace bb
