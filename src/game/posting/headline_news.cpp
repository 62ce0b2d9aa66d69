// The game's one-line headline and the league news items of a posted game.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "game/posting/posting_common.h"
#include "game/posting_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "records/game/posting_records.h"
#include "records/team_record.h"

namespace bb {
namespace {

std::string N(long long n) { return std::to_string(n); }

// A place outside the roster gives an empty name instead of a lookup past the table.
std::string LastNameOf(Program& p, int side, int k) {
  if (k < 1 || k > kRosterPlaces) return std::string();
  return Trim(SlotPlayer(p, side, k).LastName);
}

// The margin that earns " Pounds " moves with the first draw: a draw of 2 sets it at 9 runs. The
// second draw is made only when that test fails.
std::string WinnerVerb(Program& p, int margin) {
  const int r3 = RandomInt(p, 3);
  if (margin >= r3 + 7) return " Pounds ";
  const int r = RandomInt(p, 10);
  if (margin == 1) return r == 1 ? " Nips " : r == 2 ? " Slips Past " : r == 3 ? " Over " : " Edges ";
  return r == 1 ? " Defeats " : r == 2 ? " Upends " : r == 3 ? " Tops " : r == 4 ? " Over " : " Beats ";
}

// The winner's star: big RBI games, three-hit games, multi-homer games.
std::string WinnerStar(Program& p, int w, int loserRuns, const std::string& headline, int& best) {
  std::string star;
  // All three tests compare with the one running best, so a later feat must beat it outright and a
  // tie keeps the earlier star. With 2 homers and 5 runs batted in, the first test sets 10, then
  // the homer test scores 21 and the text becomes "2 HRs, 5 RBI's".
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (!OnSideTeam(p, w, k)) continue;
    const PlayerRecord& r = SlotPlayer(p, w, k);
    const GameFigures f = FiguresOf(r);
    const int rbi = f.bat.RunsBattedIn, h = f.bat.BaseHits, hr = f.bat.HomeRuns;
    // The texts are made only for a player who becomes the star.
    auto last = [&r] { return Trim(r.LastName); };
    auto rbiTail = [rbi] { return rbi > 3 ? ", " + N(rbi) + " RBI's" : std::string(); };
    // Against a scoreless loser the RBI and hit tests are closed, leaving multi-homer games as the
    // way to a star.
    if (loserRuns > 0 && rbi >= 5 && 2 * rbi > best) {
      best = 2 * rbi;
      star = last() + " " + N(rbi) + " RBI's";
    }
    if (loserRuns > 0 && h >= 3 && headline.size() < 35 && f.TotalBases() > best) {
      best = f.TotalBases();
      star = last() + " " + N(h) + " Hits" + rbiTail();
    }
    if (hr >= 2 && headline.size() < 35 && 1 + 10 * hr > best) {
      best = 1 + 10 * hr;
      star = last() + " " + N(hr) + " HRs" + rbiTail();
    }
  }
  return star;
}

}  // namespace

// The headline starts as a plain result, which a ninth-inning rally or a shutout may replace. The
// winner's star and then the starter's strikeouts are added behind it while their tests on length
// and merit allow.
std::string BuildGameHeadline(Program& p) {
  GameState& g = *p.game;
  const int w = g.LeadingSide >= 1 && g.LeadingSide <= 2 ? g.LeadingSide : WinningSide(p);
  const int l = 3 - w;
  const std::string wc = CityOf(p, SlotTeam(p, w)), lc = CityOf(p, SlotTeam(p, l));
  const int wr = g.RunsBySide[U(w)], lr = g.RunsBySide[U(l)];
  const std::string score = N(wr) + "-" + N(lr);
  std::string h = wc + WinnerVerb(p, std::abs(wr - lr)) + lc;
  // Taking the ninth inning's runs off both totals shows whether the winner trailed going into it.
  // A 5-4 win with three runs in the ninth against none compares 2 with 4 and counts as a rally.
  if (g.Inning == 9 && wr - g.InningRuns[U(w)][9] < lr - g.InningRuns[U(l)][9])
    h = RandomInt(p, 10) <= 3 ? "Late " + wc + " Rally Beats " + lc : wc + " Rallies To Beat " + lc;
  h += " " + score;
  if (g.Inning > 9) h += " in" + NumberText(g.Inning);
  const bool onePitcher = PitchersUsedCount(p, w) == 1;
  // A shutout writes the line afresh, so the verb, the rally and the innings count are dropped and
  // the score has to be added again.
  if (lr == 0) {
    const std::string subject = onePitcher ? LastNameOf(p, w, g.WinningPitcher) : wc;
    const int hits = g.HitsBySide[U(l)];
    // Under four hits the headline is about the lone pitcher's hits allowed; with more hits, or
    // several pitchers, it speaks of the shutout.
    if (onePitcher && hits < 4) h = hits == 0 ? subject + " no hits " + lc : subject + " " + N(hits) + " hits " + lc;
    else h = subject + (RandomInt(p, 10) <= 3 ? " Shuts Out " : " Blanks ") + lc;
    h += " " + score;
    // A no-hitter stands alone, without a star or strikeouts behind it.
    if (onePitcher && hits == 0) return h;
  }
  int best = 0;
  const std::string star = WinnerStar(p, w, lr, h, best);
  // A star text is longer than five characters even without the name, as in " 2 HRs", so this test
  // drops only the empty one.
  if (star.size() > 5) h += ", " + star;
  // A modest star, such as three singles worth 3, still leaves the way open for the starter's
  // strikeouts if the line is short enough.
  if (h.size() < 35 && best < 8) {
    const int starter = PitcherUsed(p, w, 1);
    if (starter > 0) {
      const int k = FiguresOf(SlotPlayer(p, w, starter)).pit.Strikeouts;
      if (k >= 10) {
        const int r = RandomInt(p, 10);
        const char* verb = r <= 2 ? " Fans " : r <= 4 ? " K's " : r <= 6 ? " Whiffs " : " Fans ";
        h += ", " + LastNameOf(p, w, starter) + verb + N(k);
      }
    }
  }
  return h;
}

namespace {

// Separates the lines within one item, and counts toward the 50 characters that are kept.
constexpr char kCr = '\r';

// The items of one side, appended to ZTnews through the commit. The number of a new
// item follows the file's length, counting what the commit already holds.
class NewsWriter {
 public:
  // The date, team and box name are set once here, and each item of this writer carries them.
  // Write changes only the kind, the player and the text.
  NewsWriter(Program& p, Journal& j, int team) : j_(j), file_(p.LeagueFile(kNewsFileName)) {
    const GameState& g = *p.game;
    item_.NewsMonth = ClampToByte(g.ScheduleMonth);
    item_.NewsDay = ClampToByte(g.ScheduleDay);
    item_.NewsTeamNumber = ClampToByte(team);
    item_.NewsBoxName = "BOX" + std::to_string(g.NextScoresRecord);
  }
  // A new item; returns its record number.
  int Add(char kind, int player, const std::string& text) {
    const std::uint64_t length = std::max(FileLength(file_), j_.QueuedLength(file_));
    // Adding 0.9 before the cut counts a last slot that is at least a tenth full as taken. An
    // empty file gives record 1, three full slots give 4, and three and a half give 5.
    const int n = static_cast<int>(static_cast<double>(length) / kNewsSlotLength + 0.9) + 1;
    texts_[n] = text;
    Write(n, kind, player);
    return n;
  }
  // A further line of an item already written.
  void Extend(int n, char kind, int player, const std::string& line) {
    // The number must come from Add, whose full text is kept in the map; the longer text is then
    // written over the same record.
    texts_[n] += std::string(1, kCr) + line;
    Write(n, kind, player);
  }

 private:
  void Write(int n, char kind, int player) {
    item_.NewsKind = kind;
    item_.NewsPlayerNumber = ClampToInt16(player);
    // Only the written copy is cut, so the map keeps the whole text, but a line added past 50
    // characters does not reach the record.
    item_.NewsText = texts_[n].substr(0, 50);
    // Record numbers start at 1, so record 1 lies at offset 0.
    j_.WriteAt(file_, static_cast<std::uint64_t>(n - 1) * kNewsSlotLength, EncodeNewsItem(item_));
  }
  Journal& j_;
  std::filesystem::path file_;
  NewsItemRecord item_;
  std::map<int, std::string> texts_;
};

// The strikeouts are those of the side's own batters, while the walks are those its pitchers gave
// up.
struct SideTotals {
  int strikeouts = 0, homeRuns = 0, walksIssued = 0, steals = 0, grandSlams = 0;
};

// A year outside 1880 to 2050 is read as 2009. The result can still be null when the table has no
// such year, so callers must test it.
const EraRecord* EraOf(Program& p, int year) {
  if (year < 1880 || year > 2050) year = 2009;
  if (!EraRecordTable::Contains(1, year)) return nullptr;
  return &p.era->EraTable(1, year);
}

// Each limit is tested on its own, so one game can bring a team several items. They carry kind 'T'
// and player 0.
void TeamItems(Program& p, NewsWriter& news, int side, const SideTotals& s) {
  GameState& g = *p.game;
  const TeamRecord& t = TeamOf(p, SlotTeam(p, side));
  const std::string city = Trim(t.TeamCity.substr(0, 15));
  const std::string cr(1, kCr);
  auto item = [&](const std::string& detail) { news.Add('T', 0, city + detail); };
  if (s.strikeouts >= 15) item(" " + cr + "Whiffed " + N(s.strikeouts) + " Times");
  if (s.homeRuns >= 5) item(" " + cr + N(s.homeRuns) + " Home Runs");
  if (s.walksIssued >= 10) item(cr + "Walked " + N(s.walksIssued) + " Batters");
  if (s.steals >= 5) item(" " + cr + N(s.steals) + " Stolen Bases");
  if (s.grandSlams >= 5) item(cr + N(s.grandSlams) + " Grand Slams");
  if (t.WinStreak > 9) item(cr + N(t.WinStreak) + " Game Winning Streak");
  if (g.HitsBySide[U(side)] > 15) item(cr + N(g.HitsBySide[U(side)]) + " Hits");
  const int errors = g.ErrorsBySide[U(side)];
  // The error limit falls with the team's season: 6 for 1925, 5 for 1926 to 1945, and 4 from 1946.
  const int errorLimit = t.TeamSeasonYear < 1926 ? 6 : t.TeamSeasonYear < 1946 ? 5 : 4;
  if (errors >= errorLimit) item(cr + N(errors) + " Errors");
}

bool In(int n, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), n) != list.end(); }

// The hit count is left out for a single hit and when the hits were all homers: two homers with 5
// runs batted in read "2 HR's 5 RBI".
std::string BattingDetails(const GameFigures& f) {
  const StatLine& b = f.bat;
  std::string d;
  if (b.BaseHits > 1 && b.BaseHits != b.HomeRuns) d += NumberText(b.BaseHits) + " hits ";
  if (b.HomeRuns == 1) d += "HR ";
  if (b.HomeRuns > 1) d += N(b.HomeRuns) + " HR's ";
  if (b.RunsBattedIn > 3) d += N(b.RunsBattedIn) + " RBI ";
  if (f.ext->GrandSlams == 1) d += " GS ";
  if (f.ext->GrandSlams > 1) d += N(f.ext->GrandSlams) + " GS ";
  return Trim(d);
}

// Apart from strikeouts, the figures need seven full innings. 23 outs give 7 innings and 2 outs,
// written as 7.2 IP.
std::string PitchingDetails(const GameFigures& f, bool singleNoHitter) {
  if (singleNoHitter) return "No Hitter!";
  const int outs = f.Outs(), innings = outs / 3;
  const int h = f.pit.BaseHits, er = f.tot->EarnedRuns, k = f.pit.Strikeouts, bb = f.pit.BasesOnBalls;
  std::string d;
  if (innings >= 7) d += NumberText(innings) + "." + N(outs % 3) + " IP " + std::string(1, kCr);
  if (innings >= 7 && h < 5) d += NumberText(h) + " H ";
  if (innings >= 7 && er < 3) d += NumberText(er) + " ER ";
  if (k > 4) d += NumberText(k) + " K's ";
  if (innings >= 7 && bb < 3) d += NumberText(bb) + " BB ";
  return d;
}

// A player gets at most one batting and one pitching item. The variables batting and pitching hold
// their record numbers, 0 while there is none, so that later milestones can extend an item instead
// of adding another.
void PlayerItems(Program& p, NewsWriter& news, int side, int k, const GameFigures& f) {
  GameState& g = *p.game;
  const PlayerRecord& r = SlotPlayer(p, side, k);
  const TeamRecord& t = TeamOf(p, SlotTeam(p, side));
  const StatLine& b = f.bat;
  const BattingExtraLine& replayExt = r.BattingExtrasByKind[kReplayKind - 1];
  const StatLine season = CombinedLine(r.SplitBattingLines, kReplayKind);
  const EraRecord* era = EraOf(p, r.StatYear);
  // Without an era record the value 0 leads to the strictest pitching limits below: nine innings,
  // no earned runs and one hit.
  const double eraHits = era ? era->EraHits : 0;
  // The item's first line, built only for a player an item is written for (few are).
  auto head = [&] {
    return Trim(r.FirstName) + " " + Trim(r.LastName) + " - " + Trim(t.TeamAbbreviation.substr(0, 3)) + std::string(1, kCr);
  };
  const int player = r.PlayerRecordNumber;
  const int h = eraHits > 270 ? 5 : 4;
  int batting = 0;
  // With h at 4, five runs batted in are enough alone, and four hits need two runs batted in
  // beside them.
  if ((b.HomeRuns > 1 && (b.BaseHits > 2 || b.RunsBattedIn > 3)) || b.RunsBattedIn >= h + 1 ||
      (b.BaseHits >= h && b.RunsBattedIn > 1))
    batting = news.Add('P', player, head() + BattingDetails(f));
  // The record number is captured by reference, so the first milestone may create the item and the
  // following ones extend it.
  auto milestone = [&](const std::string& line) {
    if (batting > 0) news.Extend(batting, 'P', player, line);
    else batting = news.Add('P', player, head() + line);
  };
  if (b.BaseHits > 0 && In(replayExt.CurrentHitStreak, {15, 20, 25, 30, 35, 40, 45, 50, 55, 56, 60, 65, 70, 75}))
    milestone(N(replayExt.CurrentHitStreak) + " game hitting streak");
  // The game's own homers are tested too, because a season total standing at 30 would otherwise
  // bring the same item again after a game without one.
  if (b.HomeRuns > 0 && In(season.HomeRuns, {30, 40, 50, 60, 70, 80, 90, 100})) milestone(N(season.HomeRuns) + " HR's for season");
  if (b.BaseHits > 0 && In(season.BaseHits, {200, 250})) milestone(N(season.BaseHits) + " hits for season");
  if (b.RunsBattedIn > 0 && In(season.RunsBattedIn, {100, 150, 200, 250}))
    milestone(N(season.RunsBattedIn) + " RBI for season");

  // Eras with more hits ask less of a pitcher: at 245 the line is 8 innings, 1 earned run and 2
  // hits.
  const int limit = eraHits <= 240 ? 9 : eraHits <= 250 ? 8 : 7;
  const int allowance = eraHits <= 240 ? 0 : eraHits <= 250 ? 1 : 2;
  const double innings = f.Outs() / 3.0;
  const int er = f.tot->EarnedRuns;
  int pitching = 0;
  if (f.pit.Strikeouts > 9 || (innings >= limit && er <= allowance && f.pit.BaseHits <= allowance + 1) ||
      (innings >= 9 && er == 0)) {
    // A hitless reliever is not credited with a no-hitter, as the side must have used one pitcher.
    const bool single = PitchersUsedCount(p, side) == 1 && f.pit.BaseHits == 0;
    pitching = news.Add('P', player, head() + PitchingDetails(f, single));
  }
  const int wins = r.PitchingTotals[kReplayKind - 1].Wins;
  // Testing for this game's winner keeps the milestone from coming up again in later games while
  // his total stays at 20 or 30.
  if (side == WinningSide(p) && k == g.WinningPitcher && (wins == 20 || wins == 30)) {
    if (pitching > 0) news.Extend(pitching, 'P', player, N(wins) + " wins");
    else news.Add('P', player, head() + N(wins) + " wins");
  }
}

}  // namespace

// The clamp makes an unset or odd slot fall on side 1 or 2, so the side test in the other overload
// passes.
void PostGameNews(Program& p, Journal& j) { PostGameNews(p, j, std::clamp(p.working->TeamSlot, 1, 2)); }

void PostGameNews(Program& p, Journal& j, int side) {
  if (PlayoffPosting(p) || side < 1 || side > 2) return;
  NewsWriter news(p, j, SlotTeam(p, side));
  SideTotals s;
  // The side's players with their figures, taken once for the totals and for their own
  // items; the list keeps its storage from posting to posting.
  auto& players = p.caches.Of<std::vector<std::pair<int, GameFigures>>>(ProgramCache::kNewsScratch);
  // The list is shared between postings, so the last side's players must be cleared out before
  // this side's are added.
  players.clear();
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (!OnSideTeam(p, side, k)) continue;
    // This reference holds only until the next player is added, as the vector may then move its
    // storage.
    const GameFigures& f = players.emplace_back(k, FiguresOf(SlotPlayer(p, side, k))).second;
    s.strikeouts += f.bat.Strikeouts;
    s.homeRuns += f.bat.HomeRuns;
    s.walksIssued += f.pit.BasesOnBalls;
    s.steals += f.ext->StolenBases;
    s.grandSlams += f.ext->GrandSlams;
  }
  // The totals must be complete before this call. Team items therefore come ahead of the players'
  // items, which follow in roster order.
  TeamItems(p, news, side, s);
  for (const auto& [k, f] : players) PlayerItems(p, news, side, k, f);
}

}  // namespace bb
