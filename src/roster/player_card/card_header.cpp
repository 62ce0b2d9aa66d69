/*
 * Fills the top of the player card: names, colours, park, injury, salary, highlight and rest
 * lines. DisplayPlayer drives it and does more than read: it first corrects totals, double plays
 * and split lines in the working set, then builds the labels from the corrected record. The
 * ratings and the usage pace are fetched by slot and place, so those corrections have to come
 * before them. Helpers return empty text when there is nothing to show. The injury label's click
 * is handled here too and can change the same record.
 */
#include "roster/player_card/card_header.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/desktop/prompt.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_open.h"
#include "roster/player_card/card_rank_line.h"
#include "roster/player_card/player_value.h"
#include "store/gameday/pitcher_roles.h"
#include "store/league/career_totals.h"
#include "store/settings/text_tables.h"
#include "store/team/value/player_totals.h"
#include "store/team/stat_corrections.h"

namespace bb {
namespace {

using card::LeagueTeam;

std::string Upper(std::string s) {
  // The cast to unsigned char matters because toupper is undefined for negative char values.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A real as the number-to-text joins write it: as few digits as it needs.
std::string PlainNumber(double v) {
  std::ostringstream out;
  // Fifteen significant digits hide binary remainders: 0.1 + 0.2 prints as 0.3.
  out.precision(15);
  out << v;
  return out.str();
}

bool GameInProgress(const Program& p) { return p.session.GameInProgress == "Y"; }

// Returns null for a number outside the team table, so callers test the result before using it.
const TeamRecord* TeamOf(const Program& p, int team) {
  if (team < 1 || U(team) >= p.directory->TeamTable.size()) return nullptr;
  return &p.directory->TeamTable[U(team)];
}

std::string ParkNameOf(const Program& p, int park) {
  const auto& parks = p.catalog->BallparkTable;
  if (park < 1 || U(park) >= parks.size()) return {};
  return Trim(parks[U(park)].ParkName);
}

// Name, season and at bats must all match, which keeps a correction off a namesake or a line with
// other totals. The search runs through the whole table, so with several matches the last one
// stands.
void PlayerFormCorrections(PlayerRecord& r, const std::vector<SeasonCorrection>& table) {
  const std::string name = Trim(r.FirstName) + " " + Trim(r.LastName);
  for (const SeasonCorrection& c : table) {
    if (c.fullName == name && c.statYear == r.StatYear && c.atBats == r.CombinedBattingLine.AtBats)
      r.BattingExtrasByKind[kRealKind - 1].GroundedIntoDoublePlays = static_cast<std::uint8_t>(c.groundedIntoDoublePlays);
  }
}

// Signs of an impossible line: negative strikeouts or walks, or more hits than at bats.
bool BadSplitLine(const StatLine& l) { return l.Strikeouts < 0 || l.BasesOnBalls < 0 || l.AtBats < l.BaseHits; }

// Goes by the end of the league folder's name, ignoring case and closing slashes: "My Projection/"
// qualifies, "Projection2" does not.
bool ProjectionLeague(const Program& p) {
  std::string folder = p.folders.ActiveLeagueFolder.generic_string();
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  folder = Upper(folder);
  const std::string tail = "PROJECTION";
  // The length test comes first because the subtraction is unsigned and would wrap for a shorter
  // name.
  return folder.size() >= tail.size() && folder.compare(folder.size() - tail.size(), tail.size(), tail) == 0;
}

double AverageOf(const StatLine& l) { return l.AtBats > 0 ? static_cast<double>(l.BaseHits) / l.AtBats : 0; }

// The split lines look broken, or (in a projection league) too far apart.
bool SplitsNeedEstimate(const Program& p, const PlayerRecord& r) {
  for (int split = 1; split <= 2; ++split) {
    if (BadSplitLine(BlockLine(r.SplitBattingLines, split, kRealKind)) ||
        BadSplitLine(BlockLine(r.SplitPitchingLines, split, kRealKind)))
      return true;
  }
  if (!ProjectionLeague(p)) return false;
  for (const StatBlock* block : {&r.SplitPitchingLines, &r.SplitBattingLines}) {
    const StatLine& left = BlockLine(*block, 1, kRealKind);
    const StatLine& right = BlockLine(*block, 2, kRealKind);
    // Both sides need more than 10 at bats, so a tiny sample does not count. Averages of .320 and
    // .210 differ by .110 and call for an estimate; .300 and .210 do not.
    if (left.AtBats > 10 && right.AtBats > 10 && std::abs(AverageOf(left) - AverageOf(right)) > .101) return true;
  }
  return false;
}

CardLabel OriginalTeamLine(Program& p, const CardHeaderInputs& in, PlayerRecord& r) {
  const int slotTeam = p.working->SlotTeamNumber[U(in.slot)];
  const TeamRecord* team = TeamOf(p, slotTeam);
  // The value 99 marks a record whose original team has been set, so this writes once per player
  // and later displays keep the first answer. A player who is not on the current team gets blanks.
  if (r.OriginalTeamMarker != 99) {
    r.OriginalTeamMarker = 99;
    r.OriginalTeam = r.PlayerTeamNumber == in.currentTeam && team != nullptr ? team->TeamAbbreviation : "   ";
  }
  std::string text;
  // The original team appears only when it differs from the slot's team, with padding and case
  // ignored.
  if (in.rosterIndex >= 1 && in.rosterIndex <= kRosterPlaces && LeagueTeam(slotTeam) && team != nullptr &&
      Upper(Trim(r.OriginalTeam)) != Upper(Trim(team->TeamAbbreviation)))
    text = "(" + Trim(r.OriginalTeam) + ")";
  const std::string& drafted = p.working->PlayerTable[1][1].OriginalTeam;
  // In draft mode a team held in the first place of slot 1 replaces the text chosen above.
  if (in.draftMode && !Trim(drafted).empty()) text = "(" + Trim(drafted) + ")";
  // A blank original team would otherwise show as empty brackets.
  if (Trim(text) == "()" || Trim(text) == "(") text.clear();
  return {text};
}

std::string AvailableLine(Program& p, const PlayerRecord& r) {
  if (p.rules->LeagueRules.UseTransactionDates == 0) return {};
  // A span from month 1 to month 12 counts as the whole year, whatever the days are.
  if (r.AvailableFromMonth == 1 && r.AvailableToMonth == 12) return {};
  const auto& months = p.settings->tables.MonthNames;
  return "Available: " + TableText(months, r.AvailableFromMonth).substr(0, 3) + SignedText(r.AvailableFromDay) + " to " +
         TableText(months, r.AvailableToMonth).substr(0, 3) + SignedText(r.AvailableToDay);
}

std::string SalaryLine(Program& p, int slot, int rosterIndex) {
  if (card::HideRealStats(p)) return {};
  // With rule 0 the line shows a computed value in units of 10000, so 250 reads 2,500,000, and a
  // value of zero or less shows nothing. Under other rules the stored salary is shown, with 0
  // reading as NA.
  if (p.rules->LeagueRules.SalaryValueRule == 0) {
    const std::int32_t value = PlayerValue(p, slot, rosterIndex);
    return value > 0 ? "Value: " + MaskText(static_cast<double>(value) * 10000, "###,###,##0") : std::string();
  }
  const std::int32_t salary = p.working->PlayerExtraTable[U(slot)][U(rosterIndex)].Salary;
  return salary == 0 ? "Salary: NA" : "Salary: " + MaskText(salary, "###,###,##0");
}

}  // namespace

// Maps 101 to 200 and numbers above 300 down by 100, so 150 takes the colours of 50 and 305 those
// of 205; other numbers pass unchanged.
int CardColourTeam(int currentTeam) {
  if ((currentTeam >= 101 && currentTeam <= 200) || currentTeam > 300) return currentTeam - 100;
  return currentTeam;
}

void CardAccent(const Program& p, int currentTeam, std::int32_t& back, std::int32_t& fore) {
  const int t = CardColourTeam(currentTeam);
  const TeamRecord* team = TeamOf(p, t);
  // Numbers still above 240 after the mapping, such as 345 becoming 245, get plain black on white,
  // as does a number without a team record.
  if (t > 240 || team == nullptr) {
    back = kCardWhite;
    fore = kCardBlack;
    return;
  }
  back = team->HomeBackColor;
  fore = team->HomeForeColor;
}

// Later findings override earlier ones: a decision streak replaces a hit streak, and no-hitters or
// one-hitters replace everything. Season milestones are looked at only when there is no streak.
HighlightLines HighlightOf(const PlayerRecord& r, const PlayerExtraRecord& x, bool gameInProgress) {
  HighlightLines out;
  std::string text;
  const BattingExtraLine& replay = r.BattingExtrasByKind[kReplayKind - 1];
  if (replay.CurrentHitStreak > 9) text = BareText(replay.CurrentHitStreak) + " Game Hit Streak";
  if (std::abs(x.DecisionStreak) > 2)
    text = BareText(std::abs(x.DecisionStreak)) + " Game " + (x.DecisionStreak > 0 ? "Winning" : "Losing") + " Streak";
  if (text.empty()) {
    StatLine bat = CombinedLine(r.SplitBattingLines, kReplayKind);
    StatLine pitch = CombinedLine(r.SplitPitchingLines, kReplayKind);
    int steals = replay.StolenBases;
    // Replay lines do not yet hold the running game, so its batting, pitching and steals are
    // added; wins stay as they are.
    if (gameInProgress) {
      AddStatLine(bat, CombinedLine(r.SplitBattingLines, kGameKind));
      AddStatLine(pitch, CombinedLine(r.SplitPitchingLines, kGameKind));
      steals += r.BattingExtrasByKind[kGameKind - 1].StolenBases;
    }
    const int hr = bat.HomeRuns, rbi = bat.RunsBattedIn, k = pitch.Strikeouts;
    const int wins = r.PitchingTotals[kReplayKind - 1].Wins;
    const double avg = bat.AtBats > 0 ? static_cast<double>(bat.BaseHits) / bat.AtBats : 0;
    // The first match wins, and the bands have gaps: 45 home runs match nothing here, so a man
    // with 45 and 98 runs batted in shows "98 Rbi".
    if (hr == 39 || hr == 49 || hr >= 50) text = BareText(hr) + " Home Runs";
    else if ((rbi >= 97 && rbi <= 99) || rbi >= 180) text = BareText(rbi) + " Rbi";
    else if (steals >= 97) text = BareText(steals) + " SB";
    else if (bat.AtBats >= 250 && avg > .390) text = "Batting " + MaskText(avg, mask::Average);
    else if (wins >= 19) text = BareText(wins) + " Wins";
    else if ((k >= 195 && k <= 199) || (k >= 295 && k <= 299) || k >= 350) text = BareText(k) + " Strikeouts";
  }
  if (x.NoHitters != 0 || x.OneHitters != 0) {
    const int nh = x.NoHitters, pg = x.PerfectGames, oh = x.OneHitters;
    std::string a = nh == 0 ? "" : nh == 1 ? "1 No Hitter" : BareText(nh) + " No Hitters";
    std::string b;
    if (pg != 0) {
      // When every no-hitter was perfect the number is left out; 2 no-hitters with 1 perfect game
      // give "(1 Perfect Game)".
      if (pg == nh) b = pg == 1 ? "(Perfect Game)" : "(Perfect Games)";
      else b = pg == 1 ? "(1 Perfect Game)" : "(" + BareText(pg) + " Perfect Games)";
    }
    std::string c = oh == 0 ? "" : oh == 1 ? " 1 One Hitter" : " " + BareText(oh) + " One Hitters";
    text = Trim(a + b + c);
    out.noHitters = text;
  }
  if (text.size() > 2) out.highlight = text;
  return out;
}

// Does not check slot or place; the caller must pass a pair within the tables, as DisplayPlayer
// does.
std::string InjuryLine(Program& p, int slot, int rosterIndex) {
  const PlayerRecord& r = p.working->PlayerTable[U(slot)][U(rosterIndex)];
  const PlayerExtraRecord& x = p.working->PlayerExtraTable[U(slot)][U(rosterIndex)];
  std::string text = "Injury Status: Healthy";
  // The month doubles as a status: 0 is healthy, 1 to 98 reads as a return date and anything above
  // means a day of rest.
  if (r.InjuredUntilMonth > 98) text = "Injury Status: Needs Rest Day";
  else if (r.InjuredUntilMonth >= 1) {
    text = std::string(x.AbsenceIsSuspension == 1 ? "Suspended" : "Injured") + " until" + SignedText(r.InjuredUntilMonth) + "/" + BareText(r.InjuredUntilDay);
    if (x.InjuryType != 0) text += "(" + TableText(p.settings->tables.InjuryNames, x.InjuryType) + ")";
  }
  // Overrides the text above, for the two slots in the running game. The game pointer is tested
  // before it is read.
  if (GameInProgress(p) && p.game && (slot == 1 || slot == 2) && p.game->PlayingHurt[U(slot)][U(rosterIndex)] == 1)
    text = "Playing Hurt";
  return text;
}

bool HeaderEditorsAllowed(const Program& p, bool rosterWindowShown) { return rosterWindowShown && !GameInProgress(p); }

InjuryClick InjuryLabelClicked(Program& p, int slot, int rosterIndex, bool rosterWindowShown) {
  if (!HeaderEditorsAllowed(p, rosterWindowShown)) return InjuryClick::Nothing;
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return InjuryClick::Nothing;
  PlayerRecord& r = p.working->PlayerTable[U(slot)][U(rosterIndex)];
  // Month 0 goes to the editor as well, so a healthy player can be given an injury. From 13 up the
  // user is asked about the rest day instead.
  if (r.InjuredUntilMonth < 13) return InjuryClick::EditInjury;
  const std::string question = Trim(r.LastName) + " needs a day of rest. Clear this setting?";
  // Yes sets the month to 0, which InjuryLine reads as healthy. The result is the same for either
  // answer.
  if (p.Prompt().Message(question, question, PromptButtons::YesNo) == PromptAnswer::Yes) r.InjuredUntilMonth = 0;
  return InjuryClick::RestAsked;
}

CardHeader DisplayPlayer(Program& p, const CardHeaderInputs& in) {
  CardHeader h;
  const int slot = in.slot, index = in.rosterIndex;
  // Set before the range check, so a card without a player still has its colours.
  CardAccent(p, in.currentTeam, h.AccentBack, h.AccentFore);
  if (slot < 1 || slot > kSlotCount || index < 1 || index > kRosterPlaces) return h;
  WorkingSet& w = *p.working;
  PlayerRecord& r = w.PlayerTable[U(slot)][U(index)];
  PlayerExtraRecord& x = w.PlayerExtraTable[U(slot)][U(index)];
  const bool hidden = card::HideRealStats(p);
  h.UsageTargetsVisible = !hidden;

  // Comes first because it works on the table entry that r refers to, and everything below reads
  // r.
  if (r.StatYear < 1931 && BattersFacedFallShort(r)) RecalcPlayerTotals(p, slot, index);
  PlayerFormCorrections(r, in.corrections);
  const CareerTotals* career = CareerTotalsOf(p, r.PlayerRecordNumber);
  // 1 when the career totals lack this season or there are none, so that DisplayBatting adds the
  // replay line without counting a season twice.
  h.AddCurrentSeasonToCareer = career == nullptr || !career->CoversSeason(r.StatYear) ? 1 : 0;

  // The rank line among the league's leaders.
  const std::string rank =
      LeagueRankText(p, r.PlayerRecordNumber, in.currentTeam, p.rules->LeagueRules.PlayerRankDisplayList == 0);
  if (!rank.empty()) {
    const bool team = LeagueTeam(in.currentTeam);
    h.LeagueRankLabel = {"  " + Trim(rank) + "  ", true, team ? h.AccentFore : kCardBlack, team ? h.AccentBack : kCardWhite,
                         rank};
  }
  // Has to precede DisplayRatings, which looks the player up by slot and place and would otherwise
  // work from the broken splits.
  if (SplitsNeedEstimate(p, r)) EstimateBatterSplits(p, slot, index);

  h.OriginalTeamLabel = OriginalTeamLine(p, in, r);
  const BattingExtraLine& replayBat = r.BattingExtrasByKind[kReplayKind - 1];
  // Without replay games batted or pitched there are no figures from another team, so the mark is
  // cleared in the record before the label is decided.
  if (replayBat.GamesPlayed == 0 && r.PitchingTotals[kReplayKind - 1].GamesPitched == 0) r.StatsIncludeOtherTeam = 0;
  if (r.StatsIncludeOtherTeam == 1 && !Trim(r.AcquiredFromTeam).empty())
    h.AcquiredFromLabel = {"Stats include games with " + r.AcquiredFromTeam + "."};
  h.ratings = DisplayRatings(p, slot, index, in.ratingsGridWidth, h.AccentBack, h.AccentFore);
  const std::string nickname = Trim(w.PlayerNickname[U(slot)][U(index)]);
  if (nickname.size() > 1 && LeagueTeam(r.PlayerTeamNumber)) h.PlayerNicknameLabel = {nickname};
  h.AvailableLabel = {AvailableLine(p, r)};

  // Names.
  h.InternetCaption = Trim(r.LastName) + " on the Web";
  h.WindowCaption = TrimRight(r.FirstName) + " " + TrimRight(r.LastName) + " Statistics and Ratings";
  std::string name = TrimRight(r.FirstName) + " " + TrimRight(r.LastName);
  if (LeagueTeam(in.currentTeam)) {
    if (const TeamRecord* team = TeamOf(p, in.currentTeam)) name += " - " + Trim(team->TeamNickname);
    const std::string font = Trim(p.directory->ManagerTable[U(in.currentTeam)].TeamFontName);
    if (!font.empty()) h.PlayerFont = font;
  }
  if (r.UniformNumber != 101 && r.UniformNumber != 0) name += " " + BareText(r.UniformNumber);
  const std::string fullName = Trim(TrimRight(r.FirstName) + " " + TrimRight(r.LastName));
  // A stored 0 also stands for no number, so players who really wore 0 are recognised by full name
  // from the supplied list.
  if (r.UniformNumber == 0 &&
      std::find(in.numberZeroPlayers.begin(), in.numberZeroPlayers.end(), fullName) != in.numberZeroPlayers.end())
    name += " 0";
  h.PLAYERLABEL = {Trim(name), true, h.AccentFore, h.AccentBack};
  h.ThrowsLabel = {std::string(" Throws: ") + r.Throws + " "};
  h.BatsLabel = {std::string(" Bats: ") + r.Bats + " "};

  // Parks.
  if (r.StatParkNumber == 0) r.StatParkNumber = 1;
  if (r.StatYear != 0) h.PARKlabel = {"Real Home: " + BareText(r.StatYear) + " " + ParkNameOf(p, r.StatParkNumber)};
  if (LeagueTeam(r.PlayerTeamNumber)) {
    const TeamRecord* team = TeamOf(p, r.PlayerTeamNumber);
    // A missing team passes park 0, for which ParkNameOf gives an empty name.
    h.ParkLabel2 = {"(Current: " + ParkNameOf(p, team != nullptr ? team->TeamHomeParkNumber : 0) + " )", true};
  }
  h.NotesLabel = {Trim(x.PlayerNotes)};

  const HighlightLines lines = HighlightOf(r, x, GameInProgress(p));
  if (!lines.noHitters.empty()) h.NoHitterLabel = {" " + lines.noHitters + " ", true};
  if (!lines.highlight.empty()) h.HighlightLabel = {" " + Trim(lines.highlight) + " ", true};
  h.SalaryLabel = {SalaryLine(p, slot, index)};
  h.InjuryOutLabel = {InjuryLine(p, slot, index), true};

  // Days in a row, then the catcher's streak over his limit.
  if (r.ConsecutiveDaysPlayed != 0) {
    // Shares its label with the catcher's line below, which replaces this text when it applies.
    std::string days = BareText(r.ConsecutiveDaysPlayed) + " consecutive day(s) played";
    const double limit = w.ConsecutiveDaysLimit[U(slot)][U(index)];
    if (limit > 0) days += "(" + PlainNumber(limit) + ")";
    h.CatcherLabel = {days, true, kCardWhite};
  }
  const double streakLimit = ComputePlayingTimeFactor(p, slot, index);
  // A player without a season stops here, keeping the labels so far but getting no catcher's line,
  // grid recolouring or usage pace.
  if (r.StatYear == 0) return h;
  // The rest flag needs a streak above the limit, while the label's warning starts at the limit:
  // with a limit of 10, the tenth game turns the label yellow and the eleventh sets the flag.
  if (r.ConsecutiveGamesCaught > streakLimit) w.NeedsRest[U(slot)][U(index)] = 1;
  if (r.FieldingByPosition[U(FieldingIndex(kRealKind, 2))].GamesAtPosition != 0 && p.rules->LeagueRules.CatcherFatigue != 0) {
    // The limit is shown rounded down but compared in full: 10.7 reads "Max 10", and 10 in a row
    // is not yet marked.
    std::string caught = "Caught " + BareText(r.ConsecutiveGamesCaught) + " in a row (Max " +
                         BareText(IntFloor(streakLimit)) + ")";
    const bool over = r.ConsecutiveGamesCaught >= streakLimit;
    if (over) caught += "!";
    h.CatcherLabel = {caught, true, over ? kCardYellow : -1};
  }
  h.RecolourGrids = true;
  h.pace = DisplayUsagePace(p, slot, index, in.currentTeam, in.usageGridWidth);
  h.PaceFilled = true;
  return h;
}

}  // namespace bb
