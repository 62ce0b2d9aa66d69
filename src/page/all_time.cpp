#include "page/all_time.h"

#include <unordered_set>

#include "page/panel_frame.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/calendar_state.h"
#include "program/page_state.h"
#include "program/program_caches.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/career_totals.h"
#include "store/league/game_results.h"

namespace bb {
namespace {

constexpr double kBattingLeft = 141;
// A rank at or above this figure is an unqualified rate and is not shown.
constexpr double kNotShown = 99999;

struct Block {
  int list;
  const char* title;
};

constexpr Block kBlocks[] = {{1, "Average"},      {2, "Hits"},          {3, "Home Runs"},    {4, "Triples"},
                             {5, "Doubles"},      {6, "Runs Batting In"}, {7, "Stolen Bases"}, {8, "On Base%"},
                             {9, "Slugging%"},    {10, "OPS"},          {21, "Earned Run Average"},
                             {22, "Wins"},        {23, "Saves"},        {24, "Strikeouts"},  {25, "Average Allowed"}};

// The last `n` characters of `s` (all of it when shorter).
std::string Right(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

// What the panel's lists were ranked from: the career file, and the league's players
// whose replay season is added (read from the player file at the page's preparation).
// Two looks at a file agree when both found it unchanged or both found none.
bool SameLook(const FileStamp& a, const FileStamp& b) {
  return a.path == b.path && (a.known ? SameFileStamp(a, b) : !b.known);
}

struct AllTimeInputs {
  std::string folder;
  FileStamp career, players;
  int option = 0;
  std::size_t playerRows = 0;
  int playerCount = 0;
  bool operator==(const AllTimeInputs& o) const {
    return folder == o.folder && SameLook(career, o.career) && SameLook(players, o.players) && option == o.option &&
           playerRows == o.playerRows && playerCount == o.playerCount;
  }
};

struct AllTimePanelCache {
  bool built = false;
  AllTimeInputs inputs;
  decltype(ReportState::AllTimeLeaderTable) lists;
  int rankings = 0;
};

AllTimePanelCache& CacheOf(Program& p) { return p.caches.Of<AllTimePanelCache>(ProgramCache::kAllTimePanel); }

AllTimeInputs CurrentInputs(Program& p) {
  AllTimeInputs in;
  in.folder = p.folders.ActiveLeagueFolder.string();
  in.option = p.rules->LeagueRules.DisplayCareerStats;
  const std::filesystem::path career = CurrentCareerFile(p);
  in.career = career.empty() ? FileStamp{} : StampOfFile(career);
  in.players = StampOfFile(p.LeagueFile(kPlayerFileName));
  in.playerRows = p.working->LeaguePlayerTable.size();
  in.playerCount = p.working->LeaguePlayerCount;
  return in;
}

}  // namespace

int AllTimePanelRankings(Program& p) { return CacheOf(p).rankings; }

std::string AllTimeValueText(int list, double v) {
  if (list == 1) return "  " + FormatNumber(v, "#.000") + "  ";
  if (list >= 8 && list <= 10) return "  " + FormatNumber(v, "###.000") + "  ";
  if (list == 21) return "  " + FormatNumber(v, "##0.00");
  if (list == 25) return "  " + FormatNumber(v, "#.000");
  return "  " + Right("   " + BareText(static_cast<long long>(v)), 5) + "  ";
}

void DisplaySnapShotAllTime(PanelFrame& f) {
  Program& p = f.program();
  // The file is ranked again only when it or the league's players changed; other
  // windows rank it into the same lists at other lengths, so the panel keeps its own.
  AllTimePanelCache& cache = CacheOf(p);
  const AllTimeInputs inputs = CurrentInputs(p);
  if (!cache.built || !(cache.inputs == inputs)) {
    p.reports->AllTimeLeadersPerCategory = 5;
    LoadCareerTot(p, AllTimeLeaderLists::Build);
    cache.lists = p.reports->AllTimeLeaderTable;
    cache.inputs = inputs;
    cache.built = true;
    ++cache.rankings;
  } else {
    p.reports->AllTimeLeaderTable = cache.lists;
  }
  DisplayAllTime(f);
}

void DisplayAllTime(PanelFrame& f) {
  Program& p = f.program();
  ReportState& rs = *p.reports;
  rs.AllTimeLeadersPerCategory = 20;
  const double N = f.Metrics().newsWidth;
  const double W = f.Metrics().leaderWidth;
  const double titleWidth = 0.32 * N;
  f.CurrentTop = p.page->PageTopMargin / 2;
  f.CurrentLeft = kBattingLeft;
  f.Heading("All-Time Batting Leaders", titleWidth, true);
  const int battingTitle = f.LeaderLabelIndex;
  f.CurrentLeft = 0.67 * W;
  f.Heading("All-Time Pitching Leaders", titleWidth);
  const int pitchingTitle = f.LeaderLabelIndex;
  if (p.rules->LeagueRules.DisplayCareerStats != 1) return;

  // The league's players by the name the lists write.
  std::unordered_set<std::string> inLeague;
  const auto& players = p.working->LeaguePlayerTable;
  for (std::size_t r = 1; r < players.size(); ++r)
    inLeague.insert(Trim(players[r].FirstName) + " " + Trim(players[r].LastName));

  const double overlap = f.RowOverlap;
  f.RowOverlap = 5;
  for (const Block& b : kBlocks) {
    const double left = b.list <= 5 ? kBattingLeft : b.list <= 10 ? 0.34 * W : 0.67 * W;
    // A column's first block stands under its panel title, the others under the
    // label before them.
    const int previous = b.list == 1 || b.list == 6 ? battingTitle : b.list == 21 ? pitchingTitle : f.LeaderLabelIndex;
    const PanelFrame::Place& above = f.PlaceOf(previous);
    f.CurrentLeft = left;
    f.CurrentTop = above.top + 1.5 * above.height;
    f.Heading(b.title, titleWidth);
    const auto& ranks = rs.AllTimeLeaderTable[static_cast<std::size_t>(b.list)];
    for (std::size_t n = 0; n < ranks.size() && static_cast<int>(n) < rs.AllTimeLeadersPerCategory; ++n) {
      const AllTimeLeader& leader = ranks[n];
      if (!(leader.value > 0 && leader.value < kNotShown)) continue;
      f.CurrentLeft = left;
      f.RowStart(Right("   " + BareText(static_cast<long long>(n + 1)), 2), 0.03 * N, TextAlign::Right);
      const std::string name = Trim(leader.name);
      f.NextColumn("  " + name + (inLeague.count(name) != 0 ? "*" : ""), 0.2 * N, TextAlign::Left);
      f.NextColumn(AllTimeValueText(b.list, leader.value), 0.09 * N, TextAlign::Right);
    }
  }
  f.RowOverlap = overlap;
}

}  // namespace bb
