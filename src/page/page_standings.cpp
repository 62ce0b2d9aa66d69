/*
 * Turns the team directory, the schedule and the page's team grid into the labels, frames and
 * logos of the standings picture. PaintStandings builds a Painter for one paint. Run sorts the
 * grid, assigns display divisions, picks replay or real records and counts the games left, then
 * hands the divisions to PaintDivision one by one. Next adds a label at a place its caller
 * computes, mostly from the label before it, so the order of the calls is the layout. The counters
 * for column, blocks and teams carry over from block to block and decide where the next one goes.
 * Labels stay hidden until the walk is over.
 */
#include "page/page_standings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "page/page_grids.h"
#include "page/page_lookups.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/picture_names.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"

namespace bb {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;
constexpr char kBorder[] = "StandingsBorder";
constexpr char kLogo[] = "DivisionLeaderImage";

bool LeagueTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// The display division of a team: blocks of ten, 201..240 in 9..12; with the
// league as one division every team of league 1 in 1 and of league 2 in 2.
int DisplayDivision(int team, bool oneDivision) {
  if (oneDivision) return (team >= 41 && team <= 80) || (team >= 221 && team <= 240) ? 2 : 1;
  // Adding 0.999 before the cut makes a block end on its round number: team 10 gives 1.999 and
  // division 1, team 11 gives 2.099 and division 2. From 201 on the count starts again and is
  // moved by 8, so team 211 gives 2 + 8 = 10.
  if (team >= 201) return static_cast<int>(0.999 + (team - 200) / 10.0) + 8;
  return static_cast<int>(0.999 + team / 10.0);
}

// The division shown at walk position k (1..12): league 1's, then league 2's.
int DivisionAt(int k, bool reverse) {
  // Positions 1..4 give divisions 1..4, 5 and 6 give 9 and 10, 7..10 give 5..8, and 11 and 12
  // stay. Reversing flips 1..4 and 5..8 within themselves, so position 7 gives 8; divisions 9..12
  // keep their places.
  int d = k <= 4 ? k : k <= 6 ? k + 4 : k <= 10 ? k - 2 : k;
  if (reverse) {
    if (d >= 1 && d <= 4) d = 5 - d;
    else if (d >= 5 && d <= 8) d = 13 - d;
  }
  return d;
}

bool RightColumnDivision(int d) { return (d >= 5 && d <= 8) || d == 11 || d == 12; }

struct TeamLine {
  int wins = 0, losses = 0;
};

class Painter {
 public:
  Painter(Program& p, OpeningPageModel& page, const StandingsInput& in) : p_(p), page_(page), in_(in) {}

  StandingsResult Run();

 private:
  DisplayItem& Next(double left, double top, double width, const std::string& caption, TextAlign align);
  const PanelFrame::Place& Last() const { return places_.back(); }
  bool PaintDivision(int d);  // false: it did not fit and the walk stops

  Program& p_;
  OpeningPageModel& page_;
  const StandingsInput& in_;
  StandingsResult r_;
  // Entry 0 is a dummy, so the index equals the label number and Last() has something to return
  // before the first label. Places are kept unrounded, so rounding errors do not add up along a
  // row.
  std::vector<PanelFrame::Place> places_{PanelFrame::Place{}};  // by label number
  std::array<int, 241> division_{};
  std::array<int, 241> remaining_{};
  std::array<TeamLine, 241> line_{};
  // One entry more than the divisions need: PaintDivision also reads the count of d + 1, which for
  // division 12 is entry 13 and stays 0.
  std::array<int, 14> teamCount_{};
  std::array<int, 13> inUse_{}, hasGames_{}, painted_{};
  int e_ = 0;
  bool replay_ = false;
  double top_ = 0, left_ = 141;
  int shown_ = 0, column_ = 1, movedRight_ = 0, teamsInColumn_ = 0;
};

DisplayItem& Painter::Next(double left, double top, double width, const std::string& caption, TextAlign align) {
  ++r_.labelCount;
  places_.push_back({left, top, width, in_.labelHeight});
  DisplayItem& item = page_.Item(kStandingsLabel, r_.labelCount, ItemKind::Text);
  if (item.parent.name.empty()) page_.SetParent(item, kNewsPicture);
  item.rect = {RoundTwips(left), RoundTwips(top), RoundTwips(width), RoundTwips(in_.labelHeight)};
  item.caption = caption;
  item.align = align;
  item.backOpaque = true;
  item.visible = false;
  item.z = 1;
  return item;
}

bool Painter::PaintDivision(int d) {
  const double w = in_.width, h = in_.height, h1 = in_.labelHeight;
  const double margin = p_.page->PageTopMargin;
  ++shown_;
  painted_[static_cast<std::size_t>(d)] = 1;
  // The heading's top follows the label before it.
  if (r_.labelCount + 1 >= 2) top_ = Last().top + Last().height + 189;
  // Three ways into the right column: a second-league division from the fifth block on, the second
  // of just two blocks (which also covers a league shown as one division), and a fourth block from
  // division 5 up when more than four are in use.
  if (shown_ >= 5 && RightColumnDivision(d)) left_ = 0.51 * w;
  if (r_.divisionsInUse == 2 && shown_ == 2) left_ = 0.51 * w;
  if (r_.divisionsInUse > 4 && shown_ == 4 && d >= 5) left_ = 0.51 * w;
  // Entering the right column restarts at the top margin, but once: without movedRight_ the later
  // blocks there would be laid over the first.
  if (left_ > 0.5 * w && column_ == 1 && movedRight_ == 0) {
    movedRight_ = 1;
    column_ = 2;
    top_ = margin;
    left_ = 0.51 * w;
  }
  // Makes room for the leader's logo. With 232-twip labels it is about 446 high and stands on a
  // row 227 below the heading's top, so it rises 219 above the heading. The 189 between blocks
  // would not clear that; 189 + 150 = 339 does.
  if (top_ > 500) top_ += 150;
  const int count = teamCount_[static_cast<std::size_t>(d)];
  const int countAfter = teamCount_[static_cast<std::size_t>(d + 1)];
  bool newColumn = false;
  // The heading counts as one line, so ten teams at 232 twips need 11 * 232 = 2552. The next
  // division is tested from the same top, so a larger neighbour can also send this block to a new
  // column.
  if (RightColumnDivision(d) && ((1 + count) * h1 + top_ > 0.72 * h || (1 + countAfter) * h1 + top_ > 0.72 * h)) newColumn = true;
  if (r_.divisionsInUse == 4 && shown_ == 3) newColumn = true;
  if (shown_ == 4 && (1 + count) * h1 + top_ > 0.99 * h) newColumn = true;
  // The order of these tests matters: being in the right column cancels the requests above, 30
  // teams overrule that, and the second page overrules everything.
  if (movedRight_ == 1) newColumn = false;
  if (teamsInColumn_ >= 30) newColumn = true;
  if (in_.secondPage) newColumn = false;
  if (newColumn) {
    // left_ starts at 141, so 1000 or more means the right column is already in use. The walk then
    // stops before a label of this block is made, and shown_ is all that has to be taken back.
    if (left_ >= 1000) {
      --shown_;
      return false;
    }
    left_ = 0.51 * w;
    top_ = margin;
    movedRight_ = 1;
    teamsInColumn_ = 0;
  }

  const double e = e_;
  const double columnLeft = left_;
  const auto& rules = p_.rules->LeagueRules;
  // The name gives up 0.05 of the width when the E column is shown, so the shares add up to 0.48
  // either way: .24 + .05 + .05 + .07 + .07, or .19 + .24 + .05.
  DisplayItem& name = Next(left_, top_, (0.24 - 0.05 * e) * w, "        " + LeftIn(rules.DivisionNames[static_cast<std::size_t>(d - 1)], 20), TextAlign::Left);
  name.backColor = kBlack;
  name.foreColor = kWhite;
  name.font.bold = true;
  DisplayItem& border = page_.Item(kBorder, d, ItemKind::Shape);
  if (border.parent.name.empty()) page_.SetParent(border, kNewsPicture);
  border.rect.left = RoundTwips(left_);
  border.rect.top = RoundTwips(top_);
  struct Head {
    const char* caption;
    double share;
  };
  std::vector<Head> heads = {{"  W ", .05}, {"  L ", .05}, {"  Pct ", .07}, {"  GB  ", .07}};
  if (e_ == 1) heads.push_back({"   E ", .05});
  for (const Head& head : heads) {
    DisplayItem& label = Next(Last().left + Last().width - 7, Last().top, head.share * w, head.caption, TextAlign::Right);
    label.backColor = kBlack;
    label.foreColor = kWhite;
    label.font.bold = true;
  }

  const TextGrid& grid = p_.page->TeamGrid;
  int leader = 0, leaderDiff = 0, divisionTeams = 0, logoTeam = 0;
  const auto& settings = p_.settings->record;
  // Run has sorted the grid, so the first team of the division met here is the leader, and later
  // rows are measured against it.
  for (std::size_t row = 1; row < grid.cells.size(); ++row) {
    if (grid.cells[row].empty()) continue;
    const int team = static_cast<int>(LeadingNumber(grid.cells[row][0]));
    if (!LeagueTeamNumber(team) || division_[static_cast<std::size_t>(team)] != d) continue;
    const TeamRecord& record = p_.directory->TeamTable[static_cast<std::size_t>(team)];
    const TeamLine& mine = line_[static_cast<std::size_t>(team)];
    ++divisionTeams;
    ++teamsInColumn_;
    std::string prefix = "   ";
    double gb = 0;
    if (divisionTeams == 1) {
      leader = team;
      leaderDiff = mine.wins - mine.losses;
      // The pursuer is the rival that can still reach the most wins, wins so far plus games left.
      // On a tie the lower team number stays.
      int pursuer = 0, best = 0;
      for (int t = 1; t <= 240; ++t) {
        if (t == team || !LeagueTeamNumber(t) || division_[static_cast<std::size_t>(t)] != d) continue;
        const int reach = remaining_[static_cast<std::size_t>(t)] + line_[static_cast<std::size_t>(t)].wins;
        if (reach > best) {
          best = reach;
          pursuer = t;
        }
      }
      const int pursuerLosses = pursuer > 0 ? line_[static_cast<std::size_t>(pursuer)].losses : 0;
      // The leader's games left and losses, plus 1, less the pursuer's losses. With 3 left, 60
      // losses and a pursuer at 64 this is 0 and the leader is marked; at 63 it is 1 and he is
      // not. A team alone in its division has no pursuer, stays above 0 and gets no mark.
      const double magic = std::floor(0.5 + 1 + remaining_[static_cast<std::size_t>(team)] + mine.losses - pursuerLosses);
      if (magic <= 0) prefix = "x-";
    } else {
      // Half the gap in wins minus losses: 60-40 against 55-44 gives (20 - 11) / 2 = 4.5. Rows are
      // ordered by percentage, so this can be negative: a 40-25 team behind a 10-5 leader gets (5
      // - 15) / 2 = -5.
      gb = (leaderDiff - (mine.wins - mine.losses)) / 2.0;
    }
    const bool favourite = IsFavoriteTeam(p_, team);
    const int display = settings.Get(setting::StandingsTeamNameDisplay);
    std::string text = LeftIn(record.TeamCity, 15);
    if (p_.page->ShowTeamYears == 1) text += " " + BareText(record.TeamSeasonYear);
    if (display == 1 || (display == 2 && favourite)) text = LeftIn(record.TeamNickname, 15);
    if (settings.Get(setting::FavoriteTeamsUpperCase) == 1 && favourite) {
      for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::size_t nameRoom = 15 + 5 * static_cast<std::size_t>(p_.page->ShowTeamYears == 1);
    const int firstLabel = r_.labelCount + 1;
    DisplayItem& nameLabel = Next(columnLeft, Last().top + Last().height - 5, (0.24 - 0.05 * e) * w,
                                  RightIn("           " + prefix, 7) + text.substr(0, std::min(text.size(), nameRoom)),
                                  TextAlign::Left);
    const int nameIndex = r_.labelCount;
    auto column = [&](const std::string& caption, double share) -> DisplayItem& {
      return Next(Last().left + Last().width - 7, Last().top, share * w, caption, TextAlign::Right);
    };
    // Must come before the name is widened: the wins start where the name's stored width ends, so
    // widening first would push the figures to the right.
    column(BareText(mine.wins) + " ", .05);
    // The name reaches under the figures, so a long name is not cut at its column.
    places_[static_cast<std::size_t>(nameIndex)].width = 0.4 * w;
    nameLabel.rect.width = RoundTwips(0.4 * w);
    nameLabel.z = 0;
    column(BareText(mine.losses) + " ", .05);
    std::string pct = MaskText(0, mask::Average) + " ";
    if (record.ReplayWins + record.ReplayLosses > 0) {
      pct = MaskText(static_cast<double>(record.ReplayWins) / (record.ReplayWins + record.ReplayLosses), mask::Average) + " ";
    }
    if (!replay_ && record.RealWins + record.RealLosses > 0) {
      pct = MaskText(static_cast<double>(record.RealWins) / (record.RealWins + record.RealLosses), mask::Average) + " ";
    }
    column(pct, .07);
    column(gb == 0 ? "-  " : gb < -9 ? "" : MaskText(gb, mask::ShortTenths) + "  ", .07);
    if (e_ == 1) {
      std::string eText = "  - ";
      if (team != leader) {
        // Half the games both teams have left, plus 1, less the games behind, rounded. With 6 and
        // 4 left and 4.5 back it is floor(1.5 + 5 - 4.5) = 2; with 3 and 4 left and 5 back it is
        // 0, shown as E.
        const double n = std::floor(0.5 + 1 + (remaining_[static_cast<std::size_t>(team)] + remaining_[static_cast<std::size_t>(leader)]) / 2.0 - gb);
        eText = n <= 0 ? "  E " : SignedText(static_cast<long long>(n)) + " ";
      }
      DisplayItem& label = column(eText, .05);
      label.backColor = kWhite;
      label.foreColor = kBlack;
    }
    const TwipRect lastRect = page_.Find(kStandingsLabel, r_.labelCount)->rect;
    border.rect.width = lastRect.Right() - border.rect.left;
    border.rect.height = lastRect.Bottom() - border.rect.top;
    border.borderWidth = 1;
    border.filled = false;
    border.visible = true;
    border.z = 2;
    // A team whose two colours are one (a record never given colours) keeps black on
    // white, which can be read.
    const bool coloured = (favourite || rules.LeagueRuleFlags[rule_flag::kHighlightAllTeamsInStandings] == 1 ||
                           (rules.HighlightDivisionLeaders == 1 && divisionTeams == 1 && record.ReplayWins > 0)) &&
                          record.HomeBackColor != record.HomeForeColor;
    for (int i = firstLabel; i <= r_.labelCount; ++i) {
      page_.StandingsLabelTeam[i] = team;
    }
    for (int i = firstLabel; i <= r_.labelCount; ++i) {
      DisplayItem& label = *page_.Find(kStandingsLabel, i);
      if (coloured) {
        label.backColor = record.HomeBackColor;
        label.foreColor = record.HomeForeColor;
      }
    }
    // logoTeam keeps the logo to the first row. Its bottom lies on that row's top, and a wide
    // window shrinks it from about 446 to 387 twips at 232-twip labels.
    if (hasGames_[static_cast<std::size_t>(d)] == 1 && logoTeam == 0) {
      logoTeam = team;
      const double f = 1.4 * (in_.wideWindow ? 0.85 : 0.98);
      const double side = 1.4 * f * h1;
      DisplayItem& image = page_.Item(kLogo, d, ItemKind::Picture);
      if (image.parent.name.empty()) page_.SetParent(image, kNewsPicture);
      const PanelFrame::Place& row = places_[static_cast<std::size_t>(nameIndex)];
      image.rect = {RoundTwips(row.left - 65), RoundTwips(row.top - side), RoundTwips(side), RoundTwips(side)};
      image.z = 3;
      ShowTeamLogo(p_, image, team);
    }
  }
  return true;
}

StandingsResult Painter::Run() {
  page_.StandingsLabelTeam.clear();
  for (int i = 1; i <= kStandingsLabelLast; ++i) {
    DisplayItem* label = page_.Find(kStandingsLabel, i);
    if (label == nullptr) continue;
    BlankPageLabel(*label);
    label->visible = false;
  }
  for (int d = 1; d <= 12; ++d) {
    if (DisplayItem* border = page_.Find(kBorder, d)) {
      border->visible = false;
      border->rect = {-99, -99, 5, 5};
    }
    if (DisplayItem* image = page_.Find(kLogo, d)) image->visible = false;
  }
  p_.page->TeamGrid.SortGeneric(page_col::kPct, false);

  const auto& rules = p_.rules->LeagueRules;
  const bool oneDivision = rules.StandingsAsOneDivision == 1;
  const auto& teams = p_.directory->TeamTable;
  bool anyReplay = false;
  for (int t = 1; t <= 240; ++t) {
    if (!LeagueTeamNumber(t) || teams[static_cast<std::size_t>(t)].TeamInUse != 1) continue;
    const TeamRecord& record = teams[static_cast<std::size_t>(t)];
    const int d = DisplayDivision(t, oneDivision);
    division_[static_cast<std::size_t>(t)] = d;
    inUse_[static_cast<std::size_t>(d)] = 1;
    ++teamCount_[static_cast<std::size_t>(d)];
    ++r_.teamsInUse;
    if (record.ReplayWins + record.ReplayLosses > 0) {
      hasGames_[static_cast<std::size_t>(d)] = 1;
      anyReplay = true;
    }
  }
  for (int d = 1; d <= 12; ++d) r_.divisionsInUse += inUse_[static_cast<std::size_t>(d)];
  // This needs the whole directory looked through, so the records are filled in a second pass. One
  // team with a replayed game switches the whole table over, and teams without one then show 0-0.
  replay_ = anyReplay && p_.page->ShowRealStandings != 1;
  for (int t = 1; t <= 240; ++t) {
    if (division_[static_cast<std::size_t>(t)] == 0) continue;
    const TeamRecord& record = teams[static_cast<std::size_t>(t)];
    line_[static_cast<std::size_t>(t)] = replay_ ? TeamLine{record.ReplayWins, record.ReplayLosses}
                                                 : TeamLine{record.RealWins, record.RealLosses};
  }
  const auto& cal = *p_.calendar;
  int unplayed = 0, played = 0;
  for (int g = 1; g <= cal.ScheduledGameCount && g < static_cast<int>(cal.ScheduleTable.size()); ++g) {
    const ScheduleGameRecord& game = cal.ScheduleTable[static_cast<std::size_t>(g)];
    const char status = game.ScheduledGameStatus;
    // U and N both count towards the season's length, but only U games go into remaining_.
    if (status == 'U' || status == 'N') ++unplayed;
    if (status == 'P') ++played;
    if (status != 'U') continue;
    for (int side : {1, 2}) {
      const int team = game.GameTeamNumbers[static_cast<std::size_t>(side)];
      if (LeagueTeamNumber(team)) ++remaining_[static_cast<std::size_t>(team)];
    }
  }

  // The caption under the standings.
  DisplayItem& caption = page_.Item("RealLifeStandingsLabel", 0, ItemKind::Text);
  if (caption.parent.name.empty()) page_.SetParent(caption, kNewsPicture);
  caption.caption = replay_ ? " Replay Standings - " + in_.nextGameDateText + " " : " Real Standings ";
  caption.backOpaque = true;
  caption.foreColor = kWhite;
  caption.backColor = p_.settings->record.Get(setting::ThemeColor);
  caption.font.bold = true;
  page_.AutoSize(caption);
  caption.rect.left = RoundTwips(in_.width / 2 - caption.rect.width / 2.0);
  caption.rect.top = RoundTwips(in_.height - caption.rect.height - 80);
  caption.visible = true;

  const double total = unplayed + played;
  // Progress is measured against played and unplayed games together: of 2430 games, mode 1 shows
  // the column from 608 played, as 0.25 * 2430 = 607.5. With no games counted 0 >= 0 holds, so
  // modes 1 to 3 show it.
  switch (p_.settings->record.Get(setting::StandingsMagicNumberMode)) {
    case 1: e_ = played >= 0.25 * total; break;
    case 2: e_ = played >= 0.5 * total; break;
    case 3: e_ = played >= 0.75 * total; break;
    case 4: e_ = 1; break;
    default: e_ = 0; break;
  }
  r_.elimination = e_;

  top_ = p_.page->PageTopMargin;
  const bool reverse = p_.settings->record.Get(setting::ReverseDivisionOrder) == 1;
  for (int k = in_.secondPage ? 5 : 1; k <= 12; ++k) {
    if (shown_ >= 12) break;
    const int d = DivisionAt(k, reverse);
    // Still needed although the second page starts at position 5, because positions 5 and 6 are
    // the first league's divisions 9 and 10.
    if (in_.secondPage && ((d >= 1 && d <= 4) || d == 9 || d == 10)) continue;
    if (inUse_[static_cast<std::size_t>(d)] != 1 || painted_[static_cast<std::size_t>(d)] == 1) continue;
    const int before = r_.labelCount;
    if (!PaintDivision(d)) {
      r_.labelCount = before;
      break;
    }
    if (teamsInColumn_ >= 60) break;
  }
  r_.divisionsPainted = shown_;
  // On the second page the first league's blocks are not painted, so if it has divisions in use
  // the count falls short and the scroll bar stays for the way back.
  r_.scrollShown = r_.teamsInUse >= 41 || r_.divisionsPainted < r_.divisionsInUse;
  for (int i = 1; i <= r_.labelCount; ++i) page_.Find(kStandingsLabel, i)->visible = true;
  for (int i = r_.labelCount + 1; i <= kStandingsLabelLast; ++i) {
    if (DisplayItem* label = page_.Find(kStandingsLabel, i)) label->visible = false;
  }
  // With the default sizes the caption's bottom moves from 9000 - 80 = 8920 up to 9000 - 255 - 120
  // = 8625, above the scroll bar.
  if (r_.scrollShown) caption.rect.top = RoundTwips(in_.height - in_.scrollHeight - 90 - 30 - caption.rect.height);
  page_.Touch();
  return r_;
}

}  // namespace

// A new Painter per call starts the counters and tables at zero. Run adds to them without clearing
// them, so a Painter serves for one run.
StandingsResult PaintStandings(Program& p, OpeningPageModel& page, const StandingsInput& in) {
  Painter painter(p, page, in);
  return painter.Run();
}

// Expects a league team's number and does not check whether the team is in use.
int StandingsDivision(const Program& p, int team) {
  return DisplayDivision(team, p.rules->LeagueRules.StandingsAsOneDivision == 1);
}

}  // namespace bb
