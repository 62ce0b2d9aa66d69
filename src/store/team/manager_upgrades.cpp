/*
 * Brings a loaded team's records up to date in memory. Most one-time steps follow one pattern: if
 * a stamp does not hold its expected value, it is set and the reset or derivation beside it runs,
 * so later loads of the saved record leave the user's own settings alone. UpgradeManagerRecords
 * does the first group and hands back flags for two steps its caller must carry out. The other
 * functions work on the records passed to them and can run without it, though AdvanceNextLineups
 * relies on the lineup ranges that RepairNextLineupBounds enforces. Nothing here writes to disk,
 * so a stamp lasts only if the caller saves its record.
 */
#include "store/team/manager_upgrades.h"

#include <algorithm>

#include "platform/bytes/bytes.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

// Changes only the letters a to z; other bytes, accented letters included, pass through whatever
// the locale.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}
// The size test must come first: with a shorter `s` the unsigned subtraction would wrap round.
bool EndsWith(const std::string& s, const std::string& w) {
  return s.size() >= w.size() && s.compare(s.size() - w.size(), w.size(), w) == 0;
}

// The day after (month, day) as the display date counts it (month 12 rolls to 13).
void RollDisplayDate(int& month, int& day) {
  // Adds no day itself: the caller has already done so, and this only carries a day standing one
  // past the month's end. 4/31 becomes 5/1 and 12/32 becomes 13/1. February ends at 28 in every
  // year, so 2/29 becomes 3/1.
  bool roll = false;
  if (month == 2 && day == 29) roll = true;
  if ((month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12) && day == 32)
    roll = true;
  if (!(month == 2 || month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 ||
        month == 12) &&
      day == 31)
    roll = true;
  if (roll) {
    month += 1;
    day = 1;
  }
}

}  // namespace

void RepairLineupRulesAndGm(ManagerRecord& m) {
  if (m.LineupRuleMarker != 11) {
    m.LineupRuleMarker = 11;
    m.SubForUsagePace = 1;
    m.SubForTiredPlayers = 1;
    m.MinimumPresetLineupPlayers = 7;
    m.NeverSubAbovePa = 0;
    m.NeverAlterPresetLineups = 0;
  }
  if (m.ComputerGmMarker != 99) {
    m.ComputerGmMarker = 99;
    m.ComputerGMAllowed = 1;
  }
  // Stands outside the stamp, so the bound is applied on every call.
  if (m.ComputerGMAllowed > 1) m.ComputerGMAllowed = 1;
}

ManagerUpgradeEffects UpgradeManagerRecords(ManagerRecord& m, ManagerLineupRecord& l, TeamRecord& t,
                                            SlotPlayers& players, SlotExtras& extras, const TeamLoadContext& c,
                                            int teamsInUse) {
  ManagerUpgradeEffects fx;
  RepairLineupRulesAndGm(m);
  // The stamp is set before the work is done, so the caller has to act on the flag from this call;
  // a saved record will not raise it again.
  if (l.NicknameRepairMarker != 22) {
    l.NicknameRepairMarker = 22;
    fx.RunAltNickname = true;
  }
  if (m.FontMarker != 99) {
    m.FontMarker = 99;
    m.TeamFontName = "Arial";
  }
  const std::string folder = Upper(c.LeagueFolderText);
  // The folder text must end in a backslash to match. All 100 places get the team's season,
  // occupied or not.
  if ((EndsWith(folder, "GREATSNL\\") || EndsWith(folder, "GREATSAL\\")) && m.LeagueFolderRepairMarker != 99) {
    m.LeagueFolderRepairMarker = 99;
    for (int k = 1; k <= 100; ++k) players[k].StatYear = t.TeamSeasonYear;
  }
  if (l.WinsVsTeamMarker != 99) {
    l.WinsVsTeamMarker = 99;
    l.WinsVsTeam.fill(0);
    // The target is indexed by team number and the source from 0, so team 1 takes
    // WinsVersusTeam[0] and team 80 takes WinsVersusTeam[79].
    for (int team = 1; team <= 80; ++team) l.WinsVsTeam[team] = t.WinsVersusTeam[team - 1];
  }
  if (m.VictorySongMarker != 99) {
    m.VictorySongMarker = 99;
    m.VictorySongFile = "VPC Cheer Long 1.mp3";
  }
  if (m.UsagePreferenceMarker != 199) {
    m.UsagePreferenceMarker = 199;
    // With 32 teams in use the preference becomes 1, with 31 it becomes 0.
    m.PlayerUsagePreference = IsLargeLeague(teamsInUse) ? 1 : 0;
  }
  if (m.ThirdColor > 17000000 || m.ThirdColor < 0) m.ThirdColor = 0;
  if (m.DhRuleMarker != 99) {
    m.DhRuleMarker = 99;
    m.TeamDhRule = 0;
  }
  if (m.RosterPrefMarker != 33) {
    m.RosterPrefMarker = 33;
    m.RosterPrefPitchers = m.RosterPrefStarters = m.RosterPrefCatchers = 0;
    m.RosterPrefInfielders = m.RosterPrefOutfielders = 0;
  }
  // Moves both numbers on by one, once. Lineups 1..5 are used against left-handers and 6..10
  // against right-handers, and each number wraps within its own group: 5 goes to 1 and 10 goes to
  // 6.
  if (m.NextLineupMarker != 99) {
    m.NextLineupMarker = 99;
    m.NextLineupVsLeft = static_cast<std::uint8_t>(m.NextLineupVsLeft + 1);
    if (m.NextLineupVsLeft > 5) m.NextLineupVsLeft = 1;
    m.NextLineupVsRight = static_cast<std::uint8_t>(m.NextLineupVsRight + 1);
    if (m.NextLineupVsRight < 6 || m.NextLineupVsRight > 10) m.NextLineupVsRight = 6;
  }
  if (m.AdvanceLineupMarker != 99) {
    m.AdvanceLineupMarker = 99;
    m.AdvanceNextLineup = 1;
  }
  if (m.LegacyAliasMarker != 99) {
    m.LegacyAliasMarker = 99;
    for (int k = 1; k <= 3; ++k) m.LegacyAliasAbbreviations[k] = "   ";
  }
  // Must follow the legacy block above, which blanks the three old abbreviations when they were
  // never stamped; copying first would carry over their unset contents.
  if (m.AliasMarker != 199) {
    m.AliasMarker = 199;
    for (int k = 1; k <= 3; ++k) m.TeamAliasAbbreviations[k] = m.LegacyAliasAbbreviations[k];
    for (int k = 4; k <= 6; ++k) m.TeamAliasAbbreviations[k] = "   ";
  }
  if (m.PickoffResetMarker != 99) {
    m.PickoffResetMarker = 99;
    for (int k = 1; k <= 100; ++k)
      for (auto& totals : players[k].PitchingTotals) totals.Pickoffs = 0;
  }
  if (m.ExtraRecordResetMarker != 99) {
    m.ExtraRecordResetMarker = 99;
    for (int k = 1; k <= 100; ++k) extras[k].CatcherPickoffs.fill(0);
  }
  if (m.UniformMarker != 99) {
    m.UniformMarker = 99;
    m.UniformPictureFiles[0] = "Uni-Road-" + Trim(t.TeamCity) + ".jpg";
    m.UniformPictureFiles[1] = "Uni-Home-" + Trim(t.TeamCity) + ".jpg";
  }
  if (m.ManagerPhotoMarker != 99) {
    m.ManagerPhotoMarker = 99;
    // Appends to the stored name, so running it twice would give "x.jpg.jpg"; the stamp prevents
    // that.
    m.ManagerPhotoFile = Trim(m.ManagerPhotoFile) + ".jpg";
  }
  // A work slot gets neither stamp nor flag, so the step stays due for a later load into another
  // slot.
  if (m.RegionMarker != kRegionMarkerValue && !c.WorkSlot()) {
    m.RegionMarker = kRegionMarkerValue;
    fx.RunTeamRegion = true;
  }
  if (l.LineupNamesMarker != 222) {
    static const char* kNames[] = {"1 vs Left",  "2 vs Left",  "3 vs Left",  "4 vs Left",  "5 vs Left",
                                   "1 vs Right", "2 vs Right", "3 vs Right", "4 vs Right", "5 vs Right"};
    l.LineupNamesMarker = 222;
    // Names 1..5 and 6..10 follow the same left and right grouping as the next-lineup numbers. The
    // lineups tied to opposing pitchers are cleared under the same stamp.
    for (int k = 1; k <= 10; ++k) l.SavedLineupNames[k] = kNames[k - 1];
    l.OpposingPitcherIds.fill(0);
    l.OpposingPitcherLineups.fill(0);
  }
  if (l.OffSeasonGridMarker != 4326) {
    l.OffSeasonGridMarker = 4326;
    l.DailyLineupPlayersJanFeb.fill(0);
    l.DailyLineupPositionsJanFeb.fill(0);
    l.DailyLineupPlayersNovDec.fill(0);
    l.DailyLineupPositionsNovDec.fill(0);
  }
  return fx;
}

void AdvanceNextLineups(ManagerRecord& m, const std::array<int, 11>& spotsFilled) {
  if (m.AdvanceNextLineup != 1) return;
  auto filled = [&](int lineup) { return lineup >= 1 && lineup <= 10 && spotsFilled[lineup] > 0; };
  // Five tries cover a whole group, so if none of its lineups is filled the number comes back to
  // where it began. From 4 with only lineup 2 filled it goes 5, 1, 2, and the remaining tries
  // change nothing. The starting numbers must already lie in 1..5 and 6..10, since `filled`
  // accepts any lineup from 1 to 10.
  int left = m.NextLineupVsLeft;
  for (int i = 0; i < 5; ++i)
    if (!filled(left)) {
      left += 1;
      if (left == 6) left = 1;
    }
  int right = m.NextLineupVsRight;
  for (int i = 0; i < 5; ++i)
    if (!filled(right)) {
      right += 1;
      if (right == 11) right = 6;
    }
  m.NextLineupVsLeft = static_cast<std::uint8_t>(left);
  m.NextLineupVsRight = static_cast<std::uint8_t>(right);
}

void RepairManagerCounters(ManagerRecord& m, const TeamRecord& t) {
  if (m.PlayoffWins > 50 || m.PlayoffWins < 0) m.PlayoffWins = 0;
  if (m.PlayoffLosses > 50 || m.PlayoffLosses < 0) m.PlayoffLosses = 0;
  auto bad16 = [](int v) { return v > 150 || v < 0; };
  bool reset = bad16(m.VsLeftWins) || bad16(m.VsLeftLosses) || bad16(m.VsRightWins) || bad16(m.VsRightLosses) ||
               m.OneRunWins > 150 || m.OneRunLosses > 150 || m.ExtraInningWins > 150 || m.ExtraInningLosses > 150;
  // No split can exceed the team's own total: with 40 replay wins, 41 wins against left-handers
  // marks the counters as bad.
  for (int w : {int(m.VsLeftWins), int(m.VsRightWins), int(m.OneRunWins), int(m.ExtraInningWins)})
    if (w > t.ReplayWins) reset = true;
  for (int l : {int(m.VsLeftLosses), int(m.VsRightLosses), int(m.OneRunLosses), int(m.ExtraInningLosses)})
    if (l > t.ReplayLosses) reset = true;
  // One bad counter clears all eight, as they describe the same games. The playoff counters above
  // are repaired one by one.
  if (reset) {
    m.VsLeftWins = m.VsLeftLosses = m.VsRightWins = m.VsRightLosses = 0;
    m.OneRunWins = m.OneRunLosses = m.ExtraInningWins = m.ExtraInningLosses = 0;
  }
}

void RepairNextLineupBounds(ManagerRecord& m) {
  // An outside value goes to the first lineup of its group, not to the nearest bound: 12 against
  // right-handers becomes 6.
  if (m.NextLineupVsLeft == 0 || m.NextLineupVsLeft > 5) m.NextLineupVsLeft = 1;
  if (m.NextLineupVsRight < 6 || m.NextLineupVsRight > 10) m.NextLineupVsRight = 6;
}

void RepairRoadColors(TeamRecord& t) {
  if (t.RoadColorsMarker == 7) return;
  t.RoadForeColor = t.HomeBackColor;
  t.RoadBackColor = t.HomeForeColor;
  t.RoadColorsMarker = 7;
}

DisplayDate SetRosterDisplayDate(ManagerRecord& m, const TeamRecord& t, int team,
                                 const std::vector<ScheduleGameRecord>& schedule, int scheduleCount,
                                 const LatestPlayedDate& latest) {
  DisplayDate out;
  // Runs only when the record still shows another season. April 1 is the fallback for an unplayed
  // team; the earliest scheduled game found below replaces it.
  if (m.DisplaySeasonYear != t.TeamSeasonYear) {
    m.DisplaySeasonYear = t.TeamSeasonYear;
    if (t.ReplayWins + t.ReplayLosses == 0) {
      m.DisplayDateMonth = 4;
      m.DisplayDateDay = 1;
    }
    int best = 0;
    // Entry 0 is unused, and the vector's size also bounds the loop in case the count is larger.
    for (int i = 1; i <= scheduleCount && i < static_cast<int>(schedule.size()); ++i) {
      const ScheduleGameRecord& g = schedule[i];
      if (g.GameTeamNumbers[1] != team && g.GameTeamNumbers[2] != team) continue;
      int month = g.ScheduledMonth, day = g.ScheduledDay;
      RollDisplayDate(month, day);
      // Month times 100 plus day sorts by calendar: 4/5 is 405 and comes before 10/1 at 1001. The
      // range test below rejects blank dates and the month 13 that a roll can produce.
      int key = month * 100 + day;
      if ((best == 0 || key < best) && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        best = key;
        m.DisplayDateMonth = static_cast<std::uint8_t>(month);
        m.DisplayDateDay = static_cast<std::uint8_t>(day);
      }
    }
  }
  // For a team that has played, the day after its latest game overrides the date chosen above:
  // 4/30 becomes 4/31 and then rolls to 5/1. Only this path sets `Set`; otherwise the date is
  // found in the record alone.
  if (t.ReplayWins + t.ReplayLosses != 0) {
    int lm = latest.Month, ld = latest.Day;
    if (latest.Key > 0) {
      ld += 1;
      RollDisplayDate(lm, ld);
      m.DisplayDateMonth = static_cast<std::uint8_t>(lm);
      m.DisplayDateDay = static_cast<std::uint8_t>(ld);
      out = {lm, ld, true};
    }
  }
  return out;
}

void CleanPresetLineups(SlotPlayers& players, int team) {
  // The team's places, in place order, found once for the ten lineups.
  std::array<PlayerRecord*, 100> members;
  std::size_t count = 0;
  for (int k = 1; k <= 100; ++k) {
    if (players[k].PlayerTeamNumber == team) {
      members[count++] = &players[k];
      continue;
    }
    players[k].PresetLineupSpot.fill(0);
    players[k].PresetLineupPosition.fill(0);
  }
  for (int lineup = 0; lineup < 10; ++lineup) {
    // 256 entries let any stored byte serve as an index. Zero means no claim and is never marked,
    // so many players may hold it.
    std::array<bool, 256> spotTaken{}, positionTaken{};
    for (std::size_t m = 0; m < count; ++m) {
      PlayerRecord& r = *members[m];
      std::uint8_t spot = r.PresetLineupSpot[lineup], pos = r.PresetLineupPosition[lineup];
      bool clash = (spot != 0 && spotTaken[spot]) || (pos != 0 && positionTaken[pos]);
      // A clash on either value removes both, and neither is marked as taken. If the first player
      // has spot 3 and position 6, a second with spot 3 and position 7 loses both, and a third can
      // still claim position 7.
      if (clash) {
        r.PresetLineupSpot[lineup] = 0;
        r.PresetLineupPosition[lineup] = 0;
        continue;
      }
      if (spot != 0) spotTaken[spot] = true;
      if (pos != 0) positionTaken[pos] = true;
    }
  }
}

bool ClearUnplayedPresetLineups(ManagerRecord& m, SlotPlayers& players, const TeamRecord& t,
                                const std::array<int, 6>& seasons) {
  if (t.TeamSeasonYear >= 2002 || m.Pre2002RepairMarker == 123) return false;
  // Stamped before the remaining tests, so a team that fails them now is not tried again while the
  // stamp stands.
  m.Pre2002RepairMarker = 123;
  if (t.ReplayWins + t.ReplayLosses != 0) return false;
  for (int s : seasons)
    if (s != t.TeamSeasonYear) return false;
  // The first four places must also have their statistics from the team's present home park.
  for (int k = 1; k <= 4; ++k)
    if (players[k].StatParkNumber != t.TeamHomeParkNumber) return false;
  for (int k = 1; k <= 100; ++k) {
    players[k].PresetLineupSpot.fill(0);
    players[k].PresetLineupPosition.fill(0);
  }
  return true;
}

void CheckDepthChartAtThinPositions(ManagerRecord& m, const SlotPlayers& players, int team) {
  for (int k = 1; k <= 100; ++k) {
    const PlayerRecord& r = players[k];
    if (r.PlayerTeamNumber != team) continue;
    for (int pos = 2; pos <= 9; ++pos) {
      int games = r.FieldingByPosition[FieldingIndex(1, pos)].GamesAtPosition;
      // Three games or fewer make a position thin, none at all included.
      if (games > 3) continue;
      for (int chart = 0; chart < 2; ++chart)
        if (r.DepthChartChoice[chart * 9 + (pos - 2)] > 3) {
          m.DepthRepairMarker = 99;
          return;
        }
    }
  }
}

void SumTeamPoorPlays(TeamRecord& t, const SlotPlayers& players, const SlotExtras& extras, int team) {
  int sum = 0;
  for (int k = 1; k <= 100; ++k) {
    int owner = players[k].PlayerTeamNumber;
    // Players numbered team + 100 count too: for team 5, both 5 and 105.
    if (owner != team && owner != team + 100) continue;
    for (int pos = 0; pos < 9; ++pos) sum += extras[k].PoorPlays[pos];
  }
  t.TeamPitchingTotals[0].PoorPlaysMarker = 99;
  // Clamped because the field has 16 bits and a larger sum would not fit.
  t.TeamPitchingTotals[0].TeamPoorPlays = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
}

void SetStealTendency(ManagerRecord& m, const SlotPlayers& players, int team) {
  m.PinchRunMarker = 99;
  m.ManagerTendencies[9] = 2;
  int sum = 0;
  bool specialist = false;
  for (int k = 1; k <= 100; ++k) {
    const PlayerRecord& r = players[k];
    if (r.PlayerTeamNumber != team) continue;
    const BattingExtraLine& e = r.BattingExtrasByKind[0];
    sum += e.StolenBases + e.CaughtStealing;
    int ab = r.CombinedBattingLine.AtBats;
    // A specialist has more than 10 steals and fewer at-bats than steals, such as 12 steals in 11
    // at-bats.
    if (e.StolenBases > 10 && (ab < 10 || ab < e.StolenBases)) specialist = true;
  }
  // The order matters: 2 is the default, 200 attempts or more raise it to 3, and a single
  // specialist sets 4 whatever the sum.
  if (sum >= 200) m.ManagerTendencies[9] = 3;
  if (specialist) m.ManagerTendencies[9] = 4;
}

bool FolderCallsForHistoricalDefaults(const std::string& leagueFolderText, const TeamRecord& t) {
  // The folder's own name below the seasons folder, whatever the folders above it
  // are called on this machine.
  std::string name = leagueFolderText;
  while (!name.empty() && (name.back() == '\\' || name.back() == '/')) name.pop_back();
  auto cut = name.find_last_of("\\/");
  if (cut != std::string::npos) name = name.substr(cut + 1);
  name = Upper(name);
  // These prefixes decide at once, even after the team has played; the year test below also needs
  // a team without games.
  for (const char* prefix : {"ZTCLASSIC", "ZTFRANCHISE", "ZTBEST", "ZTGREATS"})
    if (name.rfind(prefix, 0) == 0) return true;
  if (name.size() >= 6 && t.ReplayWins == 0 && t.ReplayLosses == 0) {
    // Takes characters three to six, so "ZT1955" gives 1955; the first two and anything after the
    // sixth are not examined. The digit check keeps std::stoi from throwing.
    std::string digits = name.substr(2, 4);
    bool numeric = std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (numeric) {
      int year = std::stoi(digits);
      if (year >= 1880 && year <= 2001) return true;
    }
  }
  return false;
}

}  // namespace bb
