#include "game/cards/game_leaders.h"

#include <algorithm>
#include <fstream>

#include "game/screen/panel_tools.h"
#include "program/settings_state.h"
#include "game/screen/screen_tools.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/leader_lists.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

constexpr int kRanks = 20;

struct Leader {
  int record = 0;
  double value = 0;  // the value the list is sorted by
  std::string text;  // the value as printed
  std::string name;
  std::string team;
};

// How one list ranks and shows its value.
struct ListSpec {
  const char* heading;
  bool rate;       // a rate list: only qualifying players
  bool ascending;  // best first is the lowest (earned run average)
  std::function<bool(const PlayerRecord&, Leader&)> value;  // false: nothing to print
  // A list kept among the league's leader lists gives the order; the others are
  // ranked here from the player file.
  const LeaderListKind* order = nullptr;
};

constexpr LeaderListKind kAverageList = LeaderListKind::Average, kHomeRunList = LeaderListKind::HomeRuns,
                         kRbiList = LeaderListKind::Rbi, kDoublesList = LeaderListKind::Doubles,
                         kTriplesList = LeaderListKind::Triples;

std::string CountText(int n) { return screen::RightN("  " + std::to_string(n), 3); }

Leader Named(Program& p, const PlayerRecord& r, Leader l, int nameWidth) {
  l.record = r.PlayerRecordNumber;
  l.name = screen::LeftN(Trim(r.LastName), static_cast<std::size_t>(nameWidth));
  const auto& teams = p.directory->TeamTable;
  std::size_t team = r.PlayerTeamNumber;
  l.team = screen::RightN(team < teams.size() ? Trim(teams[team].TeamAbbreviation) : std::string(), 3);
  return l;
}

// The list's 20 ranks. A rank whose player has no value to print stays in the list
// with `printed` false, so the ranks below keep their numbers.
struct RankedLeader {
  Leader leader;
  bool printed = false;
};

std::vector<RankedLeader> Ranked(const std::vector<PlayerRecord>& players, const ListSpec& column, const LeaderOptions& o,
                                 Program& p, int nameWidth) {
  std::vector<RankedLeader> out;
  if (column.order != nullptr) {
    // The kept list's order, read afresh for the values; players of a league left
    // out are passed over.
    for (int number : LeaderListOf(p, *column.order)) {
      if (out.size() == kRanks) break;
      if (number <= 0 || static_cast<std::size_t>(number) >= players.size()) continue;
      const PlayerRecord& r = players[static_cast<std::size_t>(number)];
      if (o.leagueIncluded && !o.leagueIncluded(r.StatLeague)) continue;
      RankedLeader ranked;
      ranked.printed = column.value(r, ranked.leader);
      ranked.leader = Named(p, r, ranked.leader, nameWidth);
      out.push_back(ranked);
    }
    return out;
  }
  std::vector<Leader> all;
  for (const PlayerRecord& r : players) {
    if (r.PlayerRecordNumber <= 0) continue;
    if (o.leagueIncluded && !o.leagueIncluded(r.StatLeague)) continue;
    if (column.rate && !(o.qualifies ? o.qualifies(r) : true)) continue;
    Leader l;
    if (!column.value(r, l)) continue;
    all.push_back(Named(p, r, l, nameWidth));
  }
  std::stable_sort(all.begin(), all.end(), [&](const Leader& a, const Leader& b) {
    return column.ascending ? a.value < b.value : a.value > b.value;
  });
  if (all.size() > kRanks) all.resize(kRanks);
  for (const Leader& l : all) out.push_back({l, true});
  return out;
}

// Print tab positions of the three lists (columns 1, 33 and 63).
void TabTo(std::string& line, std::size_t column) {
  if (line.size() < column - 1) line.resize(column - 1, ' ');
  else if (!line.empty()) line += ' ';
}

// Returns the players ranked in each list.
std::vector<std::vector<RankedLeader>> AddBlock(std::vector<std::string>& out, const std::vector<PlayerRecord>& players,
                                                const std::vector<ListSpec>& lists, const LeaderOptions& o, Program& p,
                                                int nameWidth) {
  static constexpr std::size_t kTabs[] = {1, 33, 63};
  std::vector<std::vector<RankedLeader>> ranked;
  std::string heading;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    ranked.push_back(Ranked(players, lists[i], o, p, nameWidth));
    TabTo(heading, kTabs[i]);
    heading += lists[i].heading;
  }
  out.push_back(heading);
  for (int rank = 1; rank <= kRanks; ++rank) {
    std::string line;
    for (std::size_t i = 0; i < lists.size(); ++i) {
      const std::vector<RankedLeader>& list = ranked[i];
      if (static_cast<std::size_t>(rank) > list.size() || !list[static_cast<std::size_t>(rank - 1)].printed) continue;
      const Leader& l = list[static_cast<std::size_t>(rank - 1)].leader;
      TabTo(line, kTabs[i]);
      line += std::string(i == 0 ? "   " : "") + screen::RightN(std::to_string(rank), 2) + " " + l.name + l.team + " " + l.text;
    }
    out.push_back(TrimRight(line));
  }
  out.push_back("");
  return ranked;
}

StatLine Batting(const PlayerRecord& r, int kind) { return screen::SumLines(r.SplitBattingLines, kind); }

// The player file read afresh into LeaguePlayerTable (by record number, element 0
// unused): the lists' readers look their players' teams up there.
const std::vector<PlayerRecord>& LeaguePlayers(Program& p) {
  FillLeaguePlayerTable(p, ReadPlayerFileImage(p.LeagueFile(kPlayerFileName)));
  return p.working->LeaguePlayerTable;
}

LeaderOptions WithDefaultQualification(const LeaderOptions& o, bool pitching) {
  const int k = o.statSet == 1 ? 1 : 2;
  LeaderOptions options = o;
  if (!options.qualifies) {
    options.qualifies = [k, pitching](const PlayerRecord& r) {
      return pitching ? r.PitchingTotals[static_cast<std::size_t>(k - 1)].OutsPitched > 0 : Batting(r, k).AtBats > 0;
    };
  }
  return options;
}

// The report; `averageRanks`, when given, receives the record numbers the batting
// average list ranked.
std::vector<std::string> LeaderReport(Program& p, const std::vector<PlayerRecord>& players, bool pitching,
                                      const LeaderOptions& o, std::vector<int>* averageRanks) {
  const int k = o.statSet == 1 ? 1 : 2;
  const LeaderOptions options = WithDefaultQualification(o, pitching);
  auto count = [](int n, Leader& l) {
    l.value = n;
    l.text = CountText(n);
    return n > 0;  // only a value above 0 is printed
  };
  std::vector<std::string> out{""};
  if (!pitching) {
    ListSpec average{"      Batting Average", true, false, [k](const PlayerRecord& r, Leader& l) {
                       StatLine s = Batting(r, k);
                       if (s.AtBats <= 0) return false;
                       l.value = static_cast<double>(s.BaseHits) / s.AtBats;
                       l.text = FormatNumber(l.value, "#.000");
                       return l.value > 0;
                     }, &kAverageList};
    ListSpec homeRuns{"   Home Runs", false, false, [k, count](const PlayerRecord& r, Leader& l) { return count(Batting(r, k).HomeRuns, l); }, &kHomeRunList};
    ListSpec rbi{"   RBI", false, false, [k, count](const PlayerRecord& r, Leader& l) { return count(Batting(r, k).RunsBattedIn, l); }, &kRbiList};
    ListSpec doubles{"     Doubles", false, false, [k, count](const PlayerRecord& r, Leader& l) { return count(Batting(r, k).Doubles, l); }, &kDoublesList};
    ListSpec triples{"   Triples", false, false, [k, count](const PlayerRecord& r, Leader& l) { return count(Batting(r, k).Triples, l); }, &kTriplesList};
    ListSpec steals{"   Stolen Bases", false, false, [k, count](const PlayerRecord& r, Leader& l) {
                      return count(r.BattingExtrasByKind[static_cast<std::size_t>(k - 1)].StolenBases, l);
                    }};
    const auto first = AddBlock(out, players, {average, homeRuns, rbi}, options, p, 14);
    AddBlock(out, players, {doubles, triples, steals}, options, p, 14);
    if (averageRanks != nullptr) {
      averageRanks->clear();
      for (const RankedLeader& ranked : first[0]) averageRanks->push_back(ranked.leader.record);
    }
    return out;
  }
  auto totals = [k](const PlayerRecord& r) -> const PitchingTotalsLine& { return r.PitchingTotals[static_cast<std::size_t>(k - 1)]; };
  ListSpec era{"      Earned Run Average", true, true, [totals](const PlayerRecord& r, Leader& l) {
                 const PitchingTotalsLine& t = totals(r);
                 l.value = t.OutsPitched > 0 ? t.EarnedRuns * 27.0 / t.OutsPitched : 0;
                 l.text = FormatNumber(l.value, "#0.00");
                 return true;  // printed whenever a pitcher is taken
               }};
  ListSpec wins{"   Wins", false, false, [totals, count](const PlayerRecord& r, Leader& l) { return count(totals(r).Wins, l); }};
  ListSpec saves{"   Saves", false, false, [totals, count](const PlayerRecord& r, Leader& l) { return count(totals(r).Saves, l); }};
  ListSpec strikeouts{"     Strikeouts", false, false, [k, count](const PlayerRecord& r, Leader& l) {
                        return count(screen::SumLines(r.SplitPitchingLines, k).Strikeouts, l);
                      }};
  AddBlock(out, players, {era, wins, saves}, options, p, 15);
  AddBlock(out, players, {strikeouts}, options, p, 15);
  return out;
}

void FillLeaderLists(Program& p, const std::vector<PlayerRecord>& players, const LeaderOptions& o) {
  const int k = o.statSet == 1 ? 1 : 2;
  const LeaderOptions options = WithDefaultQualification(o, false);
  struct Row {
    int record;
    StatLine line;
    bool qualified;
  };
  std::vector<Row> rows;
  for (const PlayerRecord& r : players) {
    // A batter of a team with a plate appearance; free agents are never ranked.
    if (r.PlayerRecordNumber <= 0 || r.PlayerTeamNumber == 0 || r.PlayerTeamNumber == 99) continue;
    StatLine line = Batting(r, k);
    if (line.AtBats + line.BasesOnBalls < 1) continue;
    rows.push_back({r.PlayerRecordNumber, line, options.qualifies(r)});
  }
  // Best first; of two equal figures the higher record number comes first.
  auto fill = [&](LeaderListKind kind, auto key, bool qualifiedOnly) {
    std::vector<const Row*> order;
    for (const Row& row : rows) {
      if (!qualifiedOnly || row.qualified) order.push_back(&row);
    }
    std::sort(order.begin(), order.end(), [&](const Row* a, const Row* b) {
      const double x = key(a->line), y = key(b->line);
      return x != y ? x > y : a->record > b->record;
    });
    std::vector<int> numbers;
    for (const Row* row : order) numbers.push_back(row->record);
    SetLeaderList(p, kind, numbers);
  };
  fill(LeaderListKind::HomeRuns, [](const StatLine& s) { return double(s.HomeRuns); }, false);
  fill(LeaderListKind::Rbi, [](const StatLine& s) { return double(s.RunsBattedIn); }, false);
  fill(LeaderListKind::Doubles, [](const StatLine& s) { return double(s.Doubles); }, false);
  fill(LeaderListKind::Triples, [](const StatLine& s) { return double(s.Triples); }, false);
  fill(LeaderListKind::Average,
       [](const StatLine& s) { return s.AtBats > 0 ? static_cast<double>(s.BaseHits) / s.AtBats : 0.0; }, true);
}

}  // namespace

std::vector<std::string> LeaderReportLines(Program& p, bool pitching, const LeaderOptions& o) {
  return LeaderReport(p, LeaguePlayers(p), pitching, o, nullptr);
}

void FillLeaderListsFromPlayerFile(Program& p, const LeaderOptions& o) { FillLeaderLists(p, LeaguePlayers(p), o); }


void ShowGameLeaders(Program& p, GameScreenModel& m, bool pitching, const LeaderOptions& options) {
  // The joining computer waits for the host while its control light is red.
  const DisplayItem* control = m.Find("ControlShape");
  if (p.session.InternetClientFlag == "Y" && control != nullptr && control->backColor == 0x0000FF) {
    p.Prompt().Beep();
    return;
  }
  // The batting lists are ranked afresh from the player file (until the opening
  // page keeps them); the report then lists its own top 20 batting averages in them.
  // The file is read once for both.
  const std::vector<PlayerRecord>& players = LeaguePlayers(p);
  std::vector<int> averageRanks;
  if (!pitching) FillLeaderLists(p, players, options);
  // 3 .. 6. The report file, rewritten, then read back line by line.
  const std::filesystem::path file = p.LeagueFile("VPC.txt");
  {
    std::ofstream os(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : LeaderReport(p, players, pitching, options, &averageRanks)) os << line << "\r\n";
  }
  if (!pitching) SetLeaderList(p, LeaderListKind::Average, averageRanks);
  PrintIntoBoxPicture(m, ReadLines(file), BoxPicturePlacement::Report);
}

void PrintIntoBoxPicture(GameScreenModel& m, const std::vector<std::string>& lines, BoxPicturePlacement placement) {
  const bool sheet = placement == BoxPicturePlacement::ScoreSheet;
  // The box-score picture over most of the window.
  DisplayItem& box = m.Item("BoxPicture", 0, ItemKind::Shape);
  box.rect = {screen::Twips(0.025 * m.W()), 0, screen::Twips(0.95 * m.W()), screen::Twips((sheet ? 0.9 : 0.95) * m.H())};
  box.filled = true;
  box.backColor = 0xFFFFFF;
  box.borderWidth = 2;
  box.z = 60;
  DisplayItem& text = m.Item("BoxPictureText");
  if (text.parent.name != "BoxPicture") m.SetParent(text, "BoxPicture");
  text.font = FontSpec{"Courier New", 9 * m.s(), false, false};
  text.foreColor = 0;
  text.rect = {60, 60, box.rect.width - 120, box.rect.height - 120};
  std::string caption;
  for (const std::string& line : lines) caption += line + " \r";
  m.SetCaption(text, caption);
  text.visible = true;
  // "Hide": a report's 200 twips in from the right edge, the score sheet's centred;
  // both 100 up from the bottom.
  DisplayItem& hide = m.Item("HideBoxPictureCommand");
  if (hide.parent.name != "BoxPicture") m.SetParent(hide, "BoxPicture");
  hide.backOpaque = true;
  hide.backColor = 0xC0C0C0;
  hide.borderWidth = 1;
  hide.align = TextAlign::Center;
  hide.rect.width = screen::Twips(900 * m.s());
  hide.rect.height = screen::Twips(360 * m.s());
  m.SetCaption(hide, "Hide");
  hide.rect.left = sheet ? (box.rect.width - hide.rect.width) / 2 : box.rect.width - hide.rect.width - 200;
  hide.rect.top = box.rect.height - hide.rect.height - 100;
  hide.visible = true;
  box.visible = true;
  m.Touch();
}

void HideBoxPicture(GameScreenModel& m) {
  m.Item("BoxPicture", 0, ItemKind::Shape).visible = false;
  m.Touch();
}

}  // namespace bb
