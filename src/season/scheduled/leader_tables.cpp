/*
 * Prepares leader tables, news slots and pictures for display. Player tables are read by category
 * and rank from the season leaders record, whose whole numbers LeaderValueText scales back into
 * averages and innings; team tables are worked out on the spot from the team records, with one
 * TeamMeasure per caption. The batting and pitching sets choose some categories through the
 * RandomSource passed in, so the number and order of draws affect what later draws give.
 * DisplayNews puts the news up to a date in order, newest first, and asks NewsPictureOf for each
 * filled slot's picture, while LeaderPictureOf starts from a leader's name. Under the ticker rule
 * table rows are masked and the leader's picture is withheld.
 */
#include "season/scheduled/leader_tables.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "game/picture_files.h"
#include "manager/settings/manager_settings.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/random_source.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "season/scheduled/shown_date.h"
#include "store/league/ranked_tables.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/game/posting_records.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "store/league/league_records.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

constexpr const char* kMask = "*******************";

bool Ticker(Program& p) { return p.rules->LeagueRules.TenMinuteTicker == 1; }

// Gives a whole number from 1 to n for a uniform value from 0 up to but not including 1: 0.74 with
// n = 4 gives 3.96, so 3.
int Draw(RandomSource& r, int n) { return static_cast<int>(IntFloor(r.Uniform() * n + 1)); }

enum class Best { Highest, Lowest };

// How one team statistic is tested, computed, ranked and printed. The qualifies function must be
// called before value, because value divides by the quantity that qualifies has found to be above
// zero.
struct TeamMeasure {
  const char* format;
  Best best;
  bool (*qualifies)(const TeamRecord&);
  double (*value)(const TeamRecord&);
};

// The measures are static, so the returned pointer stays valid after the call; a caption with no
// measure gives a null pointer that the caller must test.
const TeamMeasure* MeasureOf(const std::string& caption) {
  static const TeamMeasure batting{
      "#.000", Best::Highest,
      [](const TeamRecord& t) {
        return t.TeamBattingLines[U(TeamLineIndex(1, kReplayKind))].AtBats +
                   t.TeamBattingLines[U(TeamLineIndex(2, kReplayKind))].AtBats >
               0;
      },
      [](const TeamRecord& t) {
        const TeamStatLine& l = t.TeamBattingLines[U(TeamLineIndex(1, kReplayKind))];
        const TeamStatLine& r = t.TeamBattingLines[U(TeamLineIndex(2, kReplayKind))];
        // Hits and at-bats of both lines are added before dividing, which weights each line by its
        // at-bats: 30 of 100 and 10 of 100 give .200. The cast keeps the division from being done
        // in whole numbers.
        return static_cast<double>(l.BaseHits + r.BaseHits) / (l.AtBats + r.AtBats);
      }};
  static const TeamMeasure scoring{
      "#0.0", Best::Highest, [](const TeamRecord& t) { return t.ReplayWins + t.ReplayLosses > 0; },
      [](const TeamRecord& t) { return static_cast<double>(t.TeamRunTotals[1].RunsScored) / (t.ReplayWins + t.ReplayLosses); }};
  static const TeamMeasure era{
      "###0.00", Best::Lowest, [](const TeamRecord& t) { return t.TeamPitchingTotals[1].OutsPitched > 0; },
      [](const TeamRecord& t) {
        // Nine innings are 27 outs, so 50 earned runs in 270 outs give 5.00.
        return 27.0 * t.TeamPitchingTotals[1].EarnedRuns / t.TeamPitchingTotals[1].OutsPitched;
      }};
  if (caption == "Team Batting") return &batting;
  if (caption == "Team Scoring") return &scoring;
  if (caption == "Team ERA") return &era;
  return nullptr;
}

}  // namespace

std::string LeaderValueText(int category, int value) {
  switch (category) {
    case 0:
    case 7: return FormatNumber(value / 1000.0, "#.000");
    // This category is stored as 10000 less a hundred times the average, so a lower average has
    // the higher stored value: 9650 reads as 3.50.
    case 8: return FormatNumber((10000 - value) / 100.0, "##0.00");
    // The value is counted in thirds and the remainder is dropped, so 200 shows as 66.
    case 11: return " " + std::to_string(value / 3);
    default: return " " + std::to_string(value);
  }
}

LeaderTable PlayerLeaderTable(const SeasonLeadersRecord& r, int grid, const std::string& caption, int category,
                              int rows, bool ticker) {
  LeaderTable t{grid, caption, false, std::vector<std::array<std::string, 3>>(U(rows))};
  for (int rank = 1; rank <= rows; ++rank) {
    const std::size_t at = U(LeaderElement(category, rank));
    // A rank without a positive value leaves its row blank instead of moving later ranks up. The
    // mask is applied after this test, so under the ticker rule only filled ranks show asterisks.
    if (r.LeaderValue[at] <= 0) continue;
    auto& row = t.rows[U(rank - 1)];
    if (ticker) row = {kMask, kMask, kMask};
    else row = {r.LeaderName[at], r.LeaderTeamCode[at], LeaderValueText(category, r.LeaderValue[at])};
  }
  return t;
}

LeaderTable TeamLeaderTable(Program& p, int grid, const std::string& caption, bool ticker, const LeaderTable* previous) {
  // Rows start from the previous table when one is given, so a row for which no team is found
  // keeps its old text; otherwise it is blank. The resize holds the table at five rows whatever
  // the previous one had.
  LeaderTable t{grid, caption, true, previous ? previous->rows : std::vector<std::array<std::string, 3>>(5)};
  t.rows.resize(5);
  const TeamMeasure* m = MeasureOf(caption);
  if (!m) return t;
  std::vector<int> listed;
  const std::vector<int> teams = TeamsInUse(p);
  // Each pass looks for the best team not yet listed, so the rows come out in rank order without
  // sorting the team list.
  for (int row = 0; row < 5; ++row) {
    int best = 0;
    double bestValue = 0;
    for (int team : teams) {
      if (std::find(listed.begin(), listed.end(), team) != listed.end()) continue;
      const TeamRecord& r = p.directory->TeamTable[U(team)];
      if (!m->qualifies(r)) continue;
      const double v = m->value(r);
      // For a highest measure a value of 0 is not listed and a tie stays with the earlier team.
      // For a lowest measure 0 can lead, and the later team takes a tie, so two teams at 3.50 come
      // out in reverse order of the team list.
      if (m->best == Best::Highest ? (v > 0 && (best == 0 || v > bestValue)) : (best == 0 || v <= bestValue)) {
        best = team;
        bestValue = v;
      }
    }
    if (best == 0) continue;
    listed.push_back(best);
    if (ticker) t.rows[U(row)] = {kMask, kMask, kMask};
    else t.rows[U(row)] = {p.directory->TeamTable[U(best)].TeamCity, "", FormatNumber(bestValue, m->format)};
  }
  return t;
}

std::vector<LeaderTable> LeadersMainTables(Program& p, const std::vector<LeaderTable>& previous) {
  const SeasonLeadersRecord& r = SeasonLeadersInMemory(p);
  const bool ticker = Ticker(p);
  const LeaderTable* teamEra = nullptr;
  // Only the team ERA table carries rows over from the last display; the other three are built
  // without regard to it.
  for (const LeaderTable& t : previous)
    if (t.grid == 21) teamEra = &t;
  return {PlayerLeaderTable(r, 18, "Batting Average", 0, 9, ticker), PlayerLeaderTable(r, 19, "ERA", 8, 9, ticker),
          TeamLeaderTable(p, 20, "Team Batting", ticker), TeamLeaderTable(p, 21, "Team ERA", ticker, teamEra)};
}

std::vector<LeaderTable> BattingLeaderTables(Program& p, RandomSource& screen) {
  const SeasonLeadersRecord& r = SeasonLeadersInMemory(p);
  const bool ticker = Ticker(p);
  // The empty first entry lets a draw of 1 to 4 index the list directly. The category is the draw
  // plus 2, so a draw of 3 gives "Triples" with category 5; the list order must match the category
  // numbers.
  static const char* kFifth[] = {"", "Stolen Bases", "Doubles", "Triples", "Runs"};
  const int draw = Draw(screen, 4);
  return {PlayerLeaderTable(r, 0, "Batting Average", 0, 9, ticker), PlayerLeaderTable(r, 1, "Home Runs", 1, 5, ticker),
          PlayerLeaderTable(r, 2, "Runs Batted In", 2, 5, ticker), PlayerLeaderTable(r, 3, "OPS", 7, 5, ticker),
          PlayerLeaderTable(r, 4, kFifth[draw], draw + 2, 5, ticker), TeamLeaderTable(p, 5, "Team Scoring", ticker),
          TeamLeaderTable(p, 6, "Team Batting", ticker)};
}

std::vector<LeaderTable> PitchingLeaderTables(Program& p, RandomSource& screen) {
  const SeasonLeadersRecord& r = SeasonLeadersInMemory(p);
  const bool ticker = Ticker(p);
  auto category = [&] {
    const int d = Draw(screen, 10);
    // Out of ten draws, one gives category 14, one 15, five (3 to 7) give 11 and three (8 to 10)
    // give 13.
    return d == 1 ? 14 : d == 2 ? 15 : d <= 7 ? 11 : 13;
  };
  auto caption = [](int c) {
    return c == 14 ? "Complete Games" : c == 15 ? "Shutouts" : c == 11 ? "Innings Pitched" : "Games";
  };
  const int year = p.directory->TeamTable[1].TeamSeasonYear;
  int first = category();
  for (;;) {
    // Every part of the test draws, as the whole condition is always evaluated.
    const bool rare = first == 14 || first == 15;
    const bool often = Draw(screen, 10) <= 8;
    // For a season of 2005 the draws 1 to 5 pass, so this holds half the time; it holds for every
    // draw from 2010 on and for none up to 2000. A complete games or shutouts pick in a later
    // season is therefore often drawn again.
    const bool recent = year >= 2000 + Draw(screen, 10);
    if (!(rare && often && recent)) break;
    first = category();
  }
  // The second pick is redrawn only until it differs from the first; the season test is not
  // applied to it.
  int second = category();
  while (second == first) second = category();
  return {PlayerLeaderTable(r, 8, "ERA", 8, 9, ticker),          PlayerLeaderTable(r, 9, "Wins", 9, 5, ticker),
          PlayerLeaderTable(r, 10, "Saves", 10, 5, ticker),      PlayerLeaderTable(r, 11, "Strikeouts", 12, 5, ticker),
          PlayerLeaderTable(r, 12, caption(first), first, 5, ticker), PlayerLeaderTable(r, 13, caption(second), second, 5, ticker),
          TeamLeaderTable(p, 14, "Team ERA", ticker)};
}

std::vector<NewsSlot> DisplayNews(Program& p, int calendarMonth, int calendarDay) {
  const CalendarState& c = *p.calendar;
  std::vector<int> order;
  std::vector<double> keys;
  std::vector<NewsItemRecord> items(U(c.NewsCount + 1));
  const int limit = DateKey(calendarMonth, calendarDay);
  // Items are numbered from 1, and the loop stops at the shorter of the count and the table.
  for (int n = 1; n <= c.NewsCount && U(n) < c.NewsTable.size(); ++n) {
    items[U(n)] = DecodeNewsItem(c.NewsTable[U(n)]);
    const int key = DateKey(items[U(n)].NewsMonth, items[U(n)].NewsDay);
    order.push_back(n);
    // An item dated after the calendar day gets key 0, which sorts it behind the dated ones and
    // leaves its slot empty below.
    keys.push_back(key <= limit ? key : 0);
  }
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i + 1; j < order.size(); ++j)
      if (keys[j] > keys[i]) {
        // Keys and item numbers are swapped together, as position i of both lists must describe
        // the same item.
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
      }
  std::vector<NewsSlot> slots(14);
  // Fourteen slots are returned whatever the number of items, and the unfilled ones keep their
  // default values. Pictures are looked up only here, after sorting, so player records are read
  // just for items that are shown.
  for (std::size_t s = 0; s < 14 && s < order.size(); ++s) {
    if (keys[s] == 0) continue;
    const NewsItemRecord& n = items[U(order[s])];
    NewsSlot& slot = slots[s];
    slot.item = order[s];
    slot.headline = TableText(p.settings->tables.MonthNames, n.NewsMonth) + " " + std::to_string(n.NewsDay);
    slot.text = Trim(n.NewsText);
    const TeamRecord& t = p.directory->TeamTable[U(n.NewsTeamNumber)];
    slot.foreColor = t.HomeForeColor;
    slot.backColor = t.HomeBackColor;
    slot.boxName = Trim(n.NewsBoxName);
    slot.picture = NewsPictureOf(p, n);
  }
  return slots;
}

namespace {

bool LeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// The first player of the league table with that shown name and replay at-bats
// (a batter) or replay outs (a pitcher); 0 when none.
int FindLeader(Program& p, bool pitcher, const std::string& name) {
  const auto& players = p.working->LeaguePlayerTable;
  for (std::size_t n = 1; n < players.size(); ++n) {
    const PlayerRecord& r = players[n];
    // The leader table holds only a name, so the match is on the full text; a namesake without
    // replay at-bats or outs is passed over.
    if (Trim(r.FirstName) + " " + Trim(r.LastName) != name) continue;
    const bool played = pitcher ? r.PitchingTotals[1].OutsPitched > 0 : CombinedLine(r.SplitBattingLines, 2).AtBats > 0;
    if (played) return static_cast<int>(n);
  }
  return 0;
}

// A picture file of the user's folder that passes the name test, is longer than
// `minBytes` less one, and reads as a picture; GIF files only where `gif` allows.
std::optional<MediaFile> UserPicture(const std::filesystem::path& folder, const std::string& name, bool wmf, bool gif,
                                     std::uintmax_t minBytes) {
  PictureTestOptions rule;
  rule.acceptWmf = wmf;
  rule.acceptGif = gif;
  rule.minBytes = minBytes;
  return PictureFileTest(folder, name, rule);
}

}  // namespace

LeaderPictureView LeaderPictureOf(Program& p, bool pitcher, const std::string& leaderName) {
  LeaderPictureView v;
  v.picture.pitcher = pitcher;
  // These defaults are set first so that each early return below already carries a complete
  // answer.
  v.picture.leftHanded = true;  // what any failure shows
  v.picture.shows = SchedulePicture::Shows::Generic;
  if (Ticker(p)) {
    v.picture.shows = SchedulePicture::Shows::Nothing;
    v.keepCaption = true;
    return v;
  }
  const std::string name = Trim(leaderName);
  int found = FindLeader(p, pitcher, name);
  if (found == 0) {
    // The batter's table may be stale: it is read afresh for the next look.
    if (!pitcher) FillLeaguePlayerTable(p, ReadPlayerFileImage(p.LeagueFile(kPlayerFileName)));
    return v;
  }
  // The table supplies only the record number; hand, team, names and photo come from the player's
  // record read now.
  const PlayerRecord r = ReadPlayerRecord(p, p.working->LeaguePlayerTable[U(found)].PlayerRecordNumber);
  // Anything but 'R' counts as left-handed here, including a blank, whereas NewsPictureOf counts
  // only 'L'.
  v.picture.leftHanded = (pitcher ? r.Throws : r.Bats) != 'R';
  v.caption = Trim(r.LastName);
  // A team number outside the league ranges or past the table leaves the caption with the last
  // name alone and the colours at their defaults. The size test is needed as well, because the
  // ranges reach up to 240.
  if (LeagueTeam(r.PlayerTeamNumber) && U(r.PlayerTeamNumber) < p.directory->TeamTable.size()) {
    const TeamRecord& t = p.directory->TeamTable[U(r.PlayerTeamNumber)];
    v.caption += "\r" + Trim(t.TeamCity);
    v.foreColor = t.HomeForeColor;
    v.backColor = t.HomeBackColor;
  }
  v.tip = "  " + Trim(r.FirstName) + " " + Trim(r.LastName) + "  ";
  // A metafile passes the name test but only the other kinds are shown.
  if (auto photo = UserPicture(p.settings->PlayerPhotoFolder, r.PhotoFile, false, true, 51)) {
    v.picture.shows = SchedulePicture::Shows::File;
    v.picture.file = photo->path;
  }
  return v;
}

SchedulePicture NewsPictureOf(Program& p, const NewsItemRecord& item) {
  SchedulePicture v;
  if (item.NewsKind == 'T') {
    // The height share is set for team items whether or not a logo is found.
    v.heightShare = 0.66;
    if (item.NewsTeamNumber > 0 && item.NewsTeamNumber < p.directory->TeamTable.size()) {
      const TeamRecord& t = p.directory->TeamTable[item.NewsTeamNumber];
      if (auto logo = UserPicture(p.settings->TeamLogoFolder, t.TeamLogoFile, true, false, 21)) {
        v.shows = SchedulePicture::Shows::File;
        v.file = logo->path;
      }
    }
    return v;
  }
  // A news item of another kind, or one without a player number, keeps the default picture
  // settings.
  if (item.NewsKind != 'P' || item.NewsPlayerNumber <= 0) return v;
  const PlayerRecord r = ReadPlayerRecord(p, item.NewsPlayerNumber);
  if (auto photo = UserPicture(p.settings->PlayerPhotoFolder, r.PhotoFile, true, false, 21)) {
    v.shows = SchedulePicture::Shows::File;
    v.file = photo->path;
    return v;
  }
  v.shows = SchedulePicture::Shows::Generic;
  // A player counts as a pitcher unless at-bats exceed batters faced: 12 at-bats against 300 faced
  // make a pitcher, 400 against 0 a batter. A tie, such as 0 and 0, counts as a pitcher.
  v.pitcher = !(r.CombinedBattingLine.AtBats > r.PitchingTotals[0].BattersFaced);
  v.leftHanded = (v.pitcher ? r.Throws : r.Bats) == 'L';
  return v;
}

}  // namespace bb
