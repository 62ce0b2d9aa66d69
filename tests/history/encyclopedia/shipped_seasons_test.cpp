// The fourteen seasons the program ships, built from the public data sets, replayed
// as they happened (the test copies each season's real lines into its replay lines),
// added to a new encyclopedia with their careers built; then a player of them on the
// player card's History tab and the opening page's all-time panel, each against the
// encyclopedia's own records field by field. Skipped without the public data sets.
#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "history/encyclopedia/season_add.h"
#include "history/encyclopedia/views/career_display.h"
#include "history/encyclopedia/views/career_leaders.h"
#include "history/encyclopedia/views/player_record_book.h"
#include "history/encyclopedia/views/player_season_display.h"
#include "history/encyclopedia/views/team_record_lists.h"
#include "history/encyclopedia/views/team_season_display.h"
#include "history/lahman/season_import.h"
#include "page/all_time.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "platform/grid/text_grid.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_value.h"
#include "platform/files/record_file.h"
#include "program/era_state.h"
#include "program/page_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/career/career_record.h"
#include "records/player/player_record.h"
#include "roster/player_card/encyclopedia_keys.h"
#include "roster/player_card/history_builder.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/gameday/game_day_inputs.h"
#include "store/league/career_totals.h"
#include "store/league/league_records.h"
#include "store/league/league_switch.h"
#include "store/settings/text_tables.h"
#include "support/encyclopedia_seasons.h"
#include "support/public_seasons.h"
#include "support/yes_prompter.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Every player's replay lines made his real ones, as if the season had been replayed
// exactly.
void ReplayAsItHappened(const fs::path& folder) {
  const fs::path file = folder / kPlayerFileName;
  const Bytes all = ReadWholeFile(file);
  Bytes out;
  for (std::size_t at = 0; at + kPlayerRecordLength <= all.size(); at += kPlayerRecordLength) {
    PlayerRecord r = DecodePlayerRecord(Bytes(all.begin() + static_cast<std::ptrdiff_t>(at),
                                              all.begin() + static_cast<std::ptrdiff_t>(at + kPlayerRecordLength)));
    for (int split = 1; split <= 2; ++split) {
      BlockLine(r.SplitBattingLines, split, kReplayKind) = BlockLine(r.SplitBattingLines, split, kRealKind);
      BlockLine(r.SplitPitchingLines, split, kReplayKind) = BlockLine(r.SplitPitchingLines, split, kRealKind);
    }
    r.BattingExtrasByKind[kReplayKind - 1] = r.BattingExtrasByKind[kRealKind - 1];
    r.PitchingTotals[kReplayKind - 1] = r.PitchingTotals[kRealKind - 1];
    for (int position = 1; position <= 9; ++position)
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))] =
          r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
    const Bytes b = EncodePlayerRecord(r);
    out.insert(out.end(), b.begin(), b.end());
  }
  WriteWholeFile(file, out);
  // The teams' replay figures summed from their players', as a replayed season posts
  // them, so the team seasons count for the team record book.
  const fs::path teamFile = folder / kTeamFileName;
  Bytes teams = ReadWholeFile(teamFile);
  std::map<int, TeamRecord> sums;
  for (std::size_t at = 0; at + kPlayerRecordLength <= out.size(); at += kPlayerRecordLength) {
    const PlayerRecord r = DecodePlayerRecord(Bytes(out.begin() + static_cast<std::ptrdiff_t>(at),
                                                    out.begin() + static_cast<std::ptrdiff_t>(at + kPlayerRecordLength)));
    const int team = r.LayoutMarker == kSeasonLayoutMark ? r.PlayerTeamNumber : r.LegacyTeamByte;
    if (team < 1 || static_cast<std::size_t>(team) * kTeamRecordLength > teams.size()) continue;
    TeamRecord& t = sums[team];
    for (int split = 1; split <= 2; ++split) {
      AddToTeamLine(t.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, kReplayKind))],
                    BlockLine(r.SplitBattingLines, split, kReplayKind));
      AddToTeamLine(t.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(split, kReplayKind))],
                    BlockLine(r.SplitPitchingLines, split, kReplayKind));
    }
    const PitchingTotalsLine& line = r.PitchingTotals[kReplayKind - 1];
    TeamPitchingTotals& total = t.TeamPitchingTotals[kReplayKind - 1];
    total.OutsPitched = static_cast<std::int16_t>(std::min(32767, total.OutsPitched + line.OutsPitched));
    total.EarnedRuns = static_cast<std::int16_t>(std::min(32767, total.EarnedRuns + line.EarnedRuns));
    total.Wins = static_cast<std::int16_t>(std::min(32767, total.Wins + line.Wins));
    total.Losses = static_cast<std::int16_t>(std::min(32767, total.Losses + line.Losses));
    TeamFieldingTotals& fielding = t.TeamFieldingTotals[kReplayKind - 1];
    for (int position = 1; position <= 9; ++position) {
      const FieldingLine& at = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))];
      fielding.Putouts = static_cast<std::int16_t>(std::min(32767, fielding.Putouts + at.Putouts));
      fielding.Errors = static_cast<std::int16_t>(std::min(32767, fielding.Errors + at.FieldingErrors));
    }
  }
  for (const auto& [team, sum] : sums) {
    const auto from = teams.begin() + static_cast<std::ptrdiff_t>((team - 1) * static_cast<int>(kTeamRecordLength));
    TeamRecord t = DecodeTeamRecord(Bytes(from, from + static_cast<std::ptrdiff_t>(kTeamRecordLength)));
    t.TeamBattingLines = sum.TeamBattingLines;
    t.TeamPitchingLines = sum.TeamPitchingLines;
    t.TeamPitchingTotals[kReplayKind - 1] = sum.TeamPitchingTotals[kReplayKind - 1];
    t.TeamFieldingTotals[kReplayKind - 1] = sum.TeamFieldingTotals[kReplayKind - 1];
    // The season's record: its pitchers' decisions.
    t.ReplayWins = sum.TeamPitchingTotals[kReplayKind - 1].Wins;
    t.ReplayLosses = sum.TeamPitchingTotals[kReplayKind - 1].Losses;
    const Bytes b = EncodeTeamRecord(t);
    std::copy(b.begin(), b.end(), from);
  }
  WriteWholeFile(teamFile, teams);
}

// The best `n` of `values` (highest first, or lowest first), as the record books
// list them.
std::vector<double> Best(std::vector<double> values, std::size_t n, bool lowest = false) {
  if (lowest) std::sort(values.begin(), values.end());
  else std::sort(values.rbegin(), values.rend());
  if (values.size() > n) values.resize(n);
  return values;
}
// The values a record book lists under `category` in `grid`.
std::vector<double> Listed(const TextGrid& grid, const std::string& category) {
  std::vector<double> out;
  for (int row = 1; row < grid.Rows(); ++row) {
    if (grid.Cell(row, 1).rfind(category + " -", 0) != 0 && grid.Cell(row, 1).rfind(category + "(", 0) != 0) continue;
    for (int e = row + 1; e < grid.Rows() && !grid.Cell(e, 0).empty(); ++e) out.push_back(TextValue(grid.Cell(e, 0)));
    break;
  }
  return out;
}

long long Number(const TextGrid& g, int row, int column) { return std::stoll("0" + Trim(g.Cell(row, column))); }

// A season's replay batting in the History tab's columns 2..17 (G, AB, H, 2B, 3B, HR,
// TB, R, RBI, BB, K, HBP, SH, SF, SB, CS).
std::vector<long long> BattingColumns(const PlayerRecord& r) {
  const StatLine b = CombinedLine(r.SplitBattingLines, kReplayKind);
  const BattingExtraLine& x = r.BattingExtrasByKind[kReplayKind - 1];
  const long long tb = b.BaseHits + b.Doubles + 2LL * b.Triples + 3LL * b.HomeRuns;
  return {x.GamesPlayed, b.AtBats,         b.BaseHits,     b.Doubles,       b.Triples,       b.HomeRuns,
          tb,            x.BatterRuns,     b.RunsBattedIn, b.BasesOnBalls,  b.Strikeouts,    b.HitByPitch,
          b.SacrificeHits, b.SacrificeFlies, x.StolenBases, x.CaughtStealing};
}
std::vector<long long> BattingColumns(const CareerRecord& c) {
  return {c.CareerGames,        c.CareerAtBats, c.CareerHits,        c.CareerDoubles,
          c.CareerTriples,      c.CareerHomeRuns,
          c.CareerHits + c.CareerDoubles + 2LL * c.CareerTriples + 3LL * c.CareerHomeRuns,
          c.CareerRuns,         c.CareerRbi,    c.CareerWalks,       c.CareerStrikeouts,
          c.CareerHitByPitch,   c.CareerSacrificeHits, c.CareerSacrificeFlies, c.CareerStolenBases,
          c.CareerCaughtStealing};
}
std::vector<long long> RowColumns(const TextGrid& g, int row) {
  std::vector<long long> out;
  for (int column = 2; column <= 17; ++column) out.push_back(Number(g, row, column));
  return out;
}

TEST(ShippedSeasons, AddedToANewEncyclopediaTheyShowOnTheCardAndTheAllTimePanel) {
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "the public data sets are not in " << test::SharedData();
  test::TestProgram t;
  auto yes = std::make_unique<test::YesPrompter>();
  test::YesPrompter& prompts = *yes;
  t.SetPrompter(std::move(yes));
  Program& p = t.p();
  const SeasonImportResult built =
      test::ImportPublicSeasons(p, std::vector<LahmanSeason>(kLahmanSeasons.begin(), kLahmanSeasons.end()));
  ASSERT_TRUE(built.ok) << built.problem;
  ASSERT_EQ(built.seasons.size(), 14u);
  std::vector<fs::path> folders;
  fs::path aa1891;
  for (const BuiltSeason& s : built.seasons) {
    ReplayAsItHappened(s.folder);
    folders.push_back(s.folder);
    if (s.folderName == "ZT1891AmericanAssociation") aa1891 = s.folder;
  }
  ASSERT_FALSE(aa1891.empty());

  test::ChooseEncyclopedia(p, "Shipped");
  SeasonAddOptions options;
  options.rebuildCareer = true;
  const SeasonAddResult added = AddSeasons(p, folders, options);
  ASSERT_TRUE(added.added);
  ASSERT_TRUE(added.careerRebuilt);
  EXPECT_TRUE(added.skipped.empty());
  const Encyclopedia e = *CurrentEncyclopedia(p);
  // The league reset appends to the same files the card and the reports read.
  EXPECT_EQ(CurrentEncyclopediaFile(p), e.PlayerFile());
  EXPECT_EQ(CurrentCareerFile(p), e.CareerFile());

  // Every season year is there: 1882..1891, 1914 and 1915 (1884 and 1890 twice over).
  const std::vector<PlayerRecord> seasons = e.ReadPlayers();
  const SeasonsIncludedList list = BuildSeasonsIncludedList(CountEncyclopediaYears(p, e));
  ASSERT_EQ(list.entries.size(), 13u);
  EXPECT_EQ(list.entries.back(), "Seasons: All 12");
  EXPECT_EQ(list.entries.front().rfind("1882 (Players-", 0), 0u);

  // A batter of 1891 with four or more earlier seasons, all his records of one birth
  // year (give or take the one a birthday makes), so that the card's and the career's
  // joins both take all of them.
  std::map<std::string, std::vector<const PlayerRecord*>> byName;
  for (const PlayerRecord& r : seasons)
    if (!IsPlayoffSeason(r)) byName[EncyclopediaNameKey(r.FirstName, r.LastName)].push_back(&r);
  // The regular-season careers (a playoff career is a record of its own).
  std::vector<CareerRecord> careers = e.ReadCareers();
  std::erase_if(careers, [](const CareerRecord& c) { return c.CareerPlayoffMarker == kPlayoffSeasonMark; });
  std::string chosen;
  for (const auto& [key, records] : byName) {
    std::set<int> years, born;
    bool batted = true;
    for (const PlayerRecord* r : records) {
      years.insert(r->StatYear);
      born.insert(r->StatYear - r->Age);
      batted = batted && r->BattingExtrasByKind[kReplayKind - 1].GamesPlayed > 0 &&
               r->PitchingTotals[kReplayKind - 1].GamesPitched == 0;
    }
    if (batted && years.size() >= 5 && years.size() == records.size() && *years.rbegin() == 1891 &&
        *years.begin() >= 1882 && *born.rbegin() - *born.begin() <= 1) {
      chosen = key;
      break;
    }
  }
  ASSERT_FALSE(chosen.empty());
  const std::vector<const PlayerRecord*>& his = byName[chosen];

  // His career record: the sum of his seasons, field by field.
  const CareerRecord* career = nullptr;
  for (const CareerRecord& c : careers)
    if (EncyclopediaNameKey(c.CareerFirstName, c.CareerLastName) == chosen) {
      ASSERT_EQ(career, nullptr) << "two careers of " << chosen;
      career = &c;
    }
  ASSERT_NE(career, nullptr);
  std::vector<long long> sum(16, 0);
  for (const PlayerRecord* r : his) {
    const std::vector<long long> one = BattingColumns(*r);
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += one[i];
  }
  EXPECT_EQ(BattingColumns(*career), sum) << chosen;

  // The card in the 1891 league: his earlier seasons from the encyclopedia, this
  // season from the league, and the career line from the career file.
  p.folders.ActiveLeagueFolder = aa1891;
  ReloadLeague(p);
  ReadLeaguePlayerTable(p);
  p.rules->LeagueRules.DisplayCareerStats = 1;
  ClearCareerTotals(p);
  WorkingSet& w = *p.working;
  const PlayerRecord* inLeague = nullptr;
  for (int n = 1; n <= w.LeaguePlayerCount; ++n) {
    const PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    if (EncyclopediaNameKey(r.FirstName, r.LastName) == chosen) inLeague = &r;
  }
  ASSERT_NE(inLeague, nullptr);
  w.PlayerTable[1][1] = *inLeague;
  const PlayerHistory h = DisplayHistory(p, 1, 1, inLeague->PlayerTeamNumber, HistoryStat::Replay, HistorySeasons::All);
  const TextGrid& g = h.EncGridBatting;
  ASSERT_EQ(g.Rows(), static_cast<int>(his.size()) + 2);  // heading, seasons, career
  for (std::size_t i = 0; i + 1 < his.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    EXPECT_EQ(g.Cell(row, 0), std::to_string(his[i]->StatYear));
    EXPECT_EQ(RowColumns(g, row), BattingColumns(*his[i])) << his[i]->StatYear;
  }
  EXPECT_EQ(g.Cell(g.Rows() - 2, 0), "YTD");
  EXPECT_EQ(RowColumns(g, g.Rows() - 2), BattingColumns(*his.back()));
  EXPECT_EQ(h.AddCurrentSeasonToCareer, 0);
  EXPECT_EQ(RowColumns(g, g.Rows() - 1), sum);

  // The Player-Stats list over the fourteen in each of its six layouts: every replayed
  // batting season, pitching season, fielding line and season, as a literal scan
  // counts them.
  BuildStatCategoryNames(p);
  BuildReportCategoryNames(p);
  auto counted = [](const PlayerRecord& r) {
    return !IsPlayoffSeason(r) && !Trim(r.LastName).empty() && r.PlayerTeamNumber != 0 && r.PlayerTeamNumber != 99;
  };
  auto fieldedAt = [](const PlayerRecord& r, int position) {
    return static_cast<int>(r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))].GamesAtPosition);
  };
  for (const int layout : {0, 1, 2, 3, 4, 5}) {
    EncFilter f;
    f.ReportList = layout;
    std::int64_t expected = 0;
    for (const PlayerRecord& r : seasons) {
      if (!counted(r)) continue;
      const bool batted = BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats + BlockLine(r.SplitBattingLines, 2, kReplayKind).AtBats > 0;
      const bool pitched = r.PitchingTotals[kReplayKind - 1].GamesPitched > 0;
      int positions = 0;
      for (int position = 1; position <= 9; ++position) positions += fieldedAt(r, position) > 0 ? 1 : 0;
      expected += layout == 0 ? batted : layout == 1 ? pitched : layout == 2 ? positions : 1;
    }
    const PlayerSeasonDisplay d = SeasonDisplayPlayer(p, f, {}, true, CachedPlayerSeasons(p, e));
    EXPECT_GT(expected, 500) << layout;
    EXPECT_LT(expected, kSeasonDisplayRowLimit) << layout;
    EXPECT_EQ(d.ResultRecords.ResultCount(), expected) << layout;
    EXPECT_FALSE(d.ResultLimitReached) << layout;
    EXPECT_EQ(d.Grid.Cell(1, 2), "1882") << layout;
    EXPECT_EQ(d.Grid.Cell(d.Grid.Rows() - 1, 2), "1915") << layout;
  }

  // The record book over the fourteen (twenty places a category), against a literal
  // scan: each category's values are the best twenty of the seasons that take part,
  // and each place holds a season of that value.
  {
    EncFilter f;
    const PlayerRecordBook book = BuildPlayerRecordBook(p, f, 20, 20, CachedPlayerSeasons(p, e));
    const std::vector<RecordCategory>& cats = PlayerRecordCategories();
    struct Candidate {
      double value;
      std::string name;
      int year;
    };
    struct ScanCase {
      int slot;
      // The season's value in the category, or a negative number when it takes no part.
      std::function<double(const PlayerRecord&)> value;
    };
    struct Batting {
      long long ab = 0, h = 0, hr = 0, bb = 0, hbp = 0, sh = 0, sf = 0;
    };
    auto bat = [](const PlayerRecord& r) {
      Batting s;
      for (int split = 1; split <= 2; ++split) {
        const StatLine& l = BlockLine(r.SplitBattingLines, split, kReplayKind);
        s.ab += l.AtBats;
        s.h += l.BaseHits;
        s.hr += l.HomeRuns;
        s.bb += l.BasesOnBalls;
        s.hbp += l.HitByPitch;
        s.sh += l.SacrificeHits;
        s.sf += l.SacrificeFlies;
      }
      return s;
    };
    auto plateAppearances = [&bat](const PlayerRecord& r) {
      const Batting s = bat(r);
      return s.ab + s.bb + s.hbp + s.sh + s.sf;
    };
    const auto& pitching = [](const PlayerRecord& r) -> const PitchingTotalsLine& { return r.PitchingTotals[kReplayKind - 1]; };
    std::vector<ScanCase> cases = {
        {4, [&](const PlayerRecord& r) { return plateAppearances(r) > 0 ? static_cast<double>(bat(r).hr) : -1.0; }},
        {5, [&](const PlayerRecord& r) { return plateAppearances(r) > 0 ? static_cast<double>(bat(r).h) : -1.0; }},
        {11, [&](const PlayerRecord& r) {
           return plateAppearances(r) > 0 ? static_cast<double>(r.BattingExtrasByKind[kReplayKind - 1].StolenBases) : -1.0;
         }},
        // Qualified by 3.1 plate appearances a game of the league-season.
        {1, [&](const PlayerRecord& r) {
           const Batting s = bat(r);
           if (!EraRecordTable::Contains(r.StatLeague, r.StatYear) || s.ab == 0) return -1.0;
           if (static_cast<double>(plateAppearances(r)) < 3.1 * EraSeasonGamesOf(p.era->EraTable, r.StatLeague, r.StatYear))
             return -1.0;
           return std::floor(1000.0 * static_cast<double>(s.h) / static_cast<double>(s.ab) + 0.5) / 1000.0;
         }},
        {105, [&](const PlayerRecord& r) { return pitching(r).GamesPitched > 0 ? static_cast<double>(pitching(r).Wins) : -1.0; }},
        {107, [&](const PlayerRecord& r) { return pitching(r).GamesPitched > 0 ? static_cast<double>(pitching(r).Saves) : -1.0; }},
        {109, [&](const PlayerRecord& r) {
           if (pitching(r).GamesPitched == 0) return -1.0;
           return static_cast<double>(BlockLine(r.SplitPitchingLines, 1, kReplayKind).Strikeouts) +
                  static_cast<double>(BlockLine(r.SplitPitchingLines, 2, kReplayKind).Strikeouts);
         }},
    };
    // Errors and putouts at each position.
    for (int position = 1; position <= 9; ++position) {
      const auto line = [position](const PlayerRecord& r) -> const FieldingLine& {
        return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))];
      };
      cases.push_back({201 + (position - 1) * 9 + 1, [line](const PlayerRecord& r) {
                         return line(r).GamesAtPosition > 0 ? static_cast<double>(line(r).Putouts) : -1.0;
                       }});
      cases.push_back({201 + (position - 1) * 9 + 3, [line](const PlayerRecord& r) {
                         return line(r).GamesAtPosition > 0 ? static_cast<double>(line(r).FieldingErrors) : -1.0;
                       }});
    }
    for (const ScanCase& c : cases) {
      std::vector<Candidate> all;
      for (const PlayerRecord& r : seasons) {
        if (!counted(r) || r.PlayerTeamNumber > 240) continue;
        const double v = c.value(r);
        if (v > 0) all.push_back({v, Trim(r.FirstName) + " " + Trim(r.LastName), r.StatYear});
      }
      std::vector<double> best;
      for (const Candidate& x : all) best.push_back(x.value);
      std::sort(best.rbegin(), best.rend());
      if (best.size() > 20) best.resize(20);
      const auto at = std::find_if(cats.begin(), cats.end(), [&c](const RecordCategory& k) { return k.slot == c.slot; });
      ASSERT_NE(at, cats.end()) << c.slot;
      const BestNList& list = book.lists[static_cast<std::size_t>(at - cats.begin())];
      std::vector<double> shown;
      for (const BestEntry& entry : list.Entries()) {
        if (!entry.filled) continue;
        shown.push_back(entry.value);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&entry](const Candidate& x) {
          return std::abs(x.value - entry.value) < 1e-9 && x.name == entry.name && x.year == entry.year;
        })) << at->name << ": " << entry.name << " " << entry.year;
      }
      EXPECT_GE(best.size(), 5u) << at->name;
      ASSERT_EQ(shown.size(), best.size()) << at->name;
      for (std::size_t i = 0; i < best.size(); ++i) EXPECT_NEAR(shown[i], best[i], 1e-9) << at->name << " " << i;
    }
  }

  // The team record book over the fourteen's team seasons against a literal scan of
  // the team file: the hits, the home runs and the pitchers' wins (highest first) and
  // the ERA of the seasons with more innings than games (lowest first).
  {
    std::vector<double> hits, homers, wins, eras;
    for (const TeamRecord& r : e.ReadTeams()) {
      if (Trim(r.TeamCity).empty() || r.TeamSeasonYear < 1880 || r.TeamInUse == 0 ||
          r.EncyclopediaTeamMarker == kTeamPlayoffMark)
        continue;
      const TeamStatLine& left = r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(1, kReplayKind))];
      const TeamStatLine& right = r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(2, kReplayKind))];
      hits.push_back(left.BaseHits + right.BaseHits);
      homers.push_back(left.HomeRuns + right.HomeRuns);
      const TeamPitchingTotals& pt = r.TeamPitchingTotals[kReplayKind - 1];
      wins.push_back(pt.Wins);
      if (pt.OutsPitched > 0 && pt.OutsPitched / 3.0 > r.ReplayWins + r.ReplayLosses && pt.EarnedRuns > 0)
        eras.push_back(TextValue(FormatNumber(27.0 * pt.EarnedRuns / pt.OutsPitched, "##0.00")));
    }
    ASSERT_GT(hits.size(), 20u);
    const TeamRecordBook book = BuildTeamRecordBook({}, 5, e.ReadTeams());
    EXPECT_EQ(Listed(book.grids[0], "Hits"), Best(hits, 5));
    EXPECT_EQ(Listed(book.grids[0], "Home Runs"), Best(homers, 5));
    EXPECT_EQ(Listed(book.grids[1], "Wins"), Best(wins, 5));
    EXPECT_EQ(Listed(book.grids[1], "ERA"), Best(eras, 5, true));
    EXPECT_FALSE(Listed(book.grids[1], "ERA").empty());
  }

  // The Team-Stats list over the fourteen's team seasons in each of its four views,
  // against a literal scan of the team file: the same seasons, each row with the
  // season's own figures, sorted by season.
  {
    const std::vector<TeamRecord> teams = e.ReadTeams();
    auto line = [](const std::array<TeamStatLine, 4>& lines, int split) -> const TeamStatLine& {
      return lines[static_cast<std::size_t>(TeamLineIndex(split, kReplayKind))];
    };
    for (const int view : {0, 1, 2, 6}) {
      std::vector<std::string> expected;
      for (const TeamRecord& r : teams) {
        if (Trim(r.TeamCity).empty() || r.TeamSeasonYear < 1880 || r.EncyclopediaTeamMarker == kTeamPlayoffMark ||
            r.ReplayWins + r.ReplayLosses == 0)
          continue;
        const TeamStatLine &bl = line(r.TeamBattingLines, 1), &br = line(r.TeamBattingLines, 2);
        const TeamStatLine &pl = line(r.TeamPitchingLines, 1), &pr = line(r.TeamPitchingLines, 2);
        const long long ab = bl.AtBats + br.AtBats, h = bl.BaseHits + br.BaseHits, hr = bl.HomeRuns + br.HomeRuns;
        if (view == 0 && ab == 0) continue;
        const TeamPitchingTotals& pt = r.TeamPitchingTotals[kReplayKind - 1];
        const TeamFieldingTotals& ft = r.TeamFieldingTotals[kReplayKind - 1];
        std::string row = std::to_string(r.TeamSeasonYear) + "|" + Trim(r.TeamCity) + "|" + Trim(r.TeamAbbreviation);
        auto add = [&row](long long v) { row += "|" + std::to_string(v); };
        add(r.ReplayWins + r.ReplayLosses);
        if (view == 0) {
          add(ab);
          add(h);
          add(hr);
          row += "|" + FormatNumber(static_cast<double>(h) / static_cast<double>(ab), "#.000");
        } else if (view == 1) {
          row += "|" + std::to_string(pt.OutsPitched / 3) + "." + std::to_string(pt.OutsPitched % 3);
          add(pt.EarnedRuns);
          add(pl.Strikeouts + pr.Strikeouts);
          add(r.ReplayWins);
          add(r.ReplayLosses);
        } else if (view == 2) {
          add(ft.Putouts);
          add(ft.Errors);
        } else {
          add(r.ReplayWins);
          add(r.ReplayLosses);
          add(hr);
        }
        expected.push_back(row);
      }
      EncFilter f;
      f.ReportList = view;
      const TeamSeasonDisplay d = SeasonDisplayTeam(p, f, {}, true, CachedTeamSeasons(p, e));
      // The display's rows in the same terms: G, then the view's figures by column.
      const std::vector<int> columns = view == 0   ? std::vector<int>{6, 7, 10, 21}
                                       : view == 1 ? std::vector<int>{7, 10, 16, 18, 19}
                                       : view == 2 ? std::vector<int>{5, 8}
                                                   : std::vector<int>{4, 5, 12};
      std::vector<std::string> shown;
      for (int row = 1; row < d.Grid.Rows(); ++row) {
        std::string text = d.Grid.Cell(row, 0) + "|" + d.Grid.Cell(row, 1) + "|" + d.Grid.Cell(row, 2);
        // The team view has no games column: W + L stand for it.
        text += "|" + (view == 6 ? std::to_string(Number(d.Grid, row, 4) + Number(d.Grid, row, 5)) : d.Grid.Cell(row, 4));
        for (int c : columns) text += "|" + d.Grid.Cell(row, c);
        shown.push_back(text);
      }
      EXPECT_GT(expected.size(), 50u) << view;
      EXPECT_EQ(d.ResultRecords.ResultCount(), static_cast<std::int64_t>(expected.size())) << view;
      EXPECT_FALSE(d.ResultLimitReached) << view;
      ASSERT_EQ(d.Grid.Rows(), static_cast<int>(expected.size()) + 1) << view;  // more than 48 rows: no totals row
      EXPECT_EQ(d.Grid.Cell(1, 0), "1882") << view;
      EXPECT_EQ(d.Grid.Cell(d.Grid.Rows() - 1, 0), "1915") << view;
      EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(0, 4)) < std::stoi(b.substr(0, 4));
      })) << view;
      std::sort(expected.begin(), expected.end());
      std::sort(shown.begin(), shown.end());
      EXPECT_EQ(shown, expected) << view;
    }
  }

  // The careers: the batting list counts every regular career that batted, and the
  // career leaders' hits and averages are the literal best, the averages at the
  // length this file's size asks.
  {
    const std::vector<CareerRecord> all = e.ReadCareers();
    std::int64_t batted = 0;
    std::vector<double> hits, averages;
    const CareerLeaderMinimums minimums = CareerLeaderMinimumsFor(static_cast<std::int64_t>(all.size()));
    for (const CareerRecord& c : all) {
      const long long pa = static_cast<long long>(c.CareerAtBats) + c.CareerWalks + c.CareerHitByPitch +
                           c.CareerSacrificeHits + c.CareerSacrificeFlies;
      if (Trim(c.CareerLastName).empty() || pa == 0) continue;
      if (c.CareerPlayoffMarker != kPlayoffSeasonMark) ++batted;
      hits.push_back(c.CareerHits);
      if (c.CareerAtBats >= minimums.rate)
        averages.push_back(TextValue(FormatNumber(static_cast<double>(c.CareerHits) / c.CareerAtBats, "#.000")));
    }
    const CareerDisplayResult list = CareerDisplay(p, {}, {}, true, all);
    EXPECT_GT(batted, 500);
    EXPECT_EQ(list.ResultRecords.ResultCount(), batted);
    EXPECT_FALSE(list.ResultLimitReached);
    const CareerLeaderBook leaders = BuildCareerLeaders({}, 5, all);
    EXPECT_EQ(Listed(leaders.grids[0], "Hits"), Best(hits, 5));
    EXPECT_EQ(Listed(leaders.grids[0], "Average"), Best(averages, 5));
    EXPECT_FALSE(averages.empty());
  }

  // The all-time panel: its home-run and hit leaders are the career file's, by value.
  p.page->PageTopMargin = 400;
  OpeningPageModel page;
  PanelMetrics metrics;
  metrics.newsWidth = metrics.leaderWidth = 8000;
  PanelFrame f(p, page, metrics);
  f.Reset();
  DisplaySnapShotAllTime(f);
  f.Finish();
  struct ListCase {
    int list;
    const char* title;
    long long (*value)(const CareerRecord&);
  } lists[] = {{3, "Home Runs", [](const CareerRecord& c) -> long long { return c.CareerHomeRuns; }},
               {2, "Hits", [](const CareerRecord& c) -> long long { return c.CareerHits; }}};
  for (const ListCase& c : lists) {
    std::vector<long long> best;
    for (const CareerRecord& r : careers) best.push_back(c.value(r));
    std::sort(best.rbegin(), best.rend());
    best.resize(5);
    const std::vector<AllTimeLeader>& ranked = p.reports->AllTimeLeaderTable[static_cast<std::size_t>(c.list)];
    ASSERT_EQ(ranked.size(), 5u) << c.title;
    int at = 1;
    while (at <= f.LeaderLabelIndex && f.Label(at).caption != c.title) ++at;
    ASSERT_LE(at, f.LeaderLabelIndex) << c.title;
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(static_cast<long long>(ranked[i].value), best[i]) << c.title << " " << i;
      // Each row of the block: rank, name, value.
      const int row = at + 1 + 3 * static_cast<int>(i);
      EXPECT_EQ(Trim(f.Label(row + 1).caption).rfind(Trim(ranked[i].name), 0), 0u) << c.title << " " << i;
      EXPECT_EQ(f.Label(row + 2).caption, AllTimeValueText(c.list, ranked[i].value)) << c.title << " " << i;
    }
  }
  EXPECT_TRUE(std::none_of(prompts.shown.begin(), prompts.shown.end(),
                           [](const std::string& s) { return s.find("could not") != std::string::npos; }));
}

}  // namespace
}  // namespace bb
