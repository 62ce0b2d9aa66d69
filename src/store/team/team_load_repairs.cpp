#include "store/team/team_load_repairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/bytes/byte_or.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "store/gameday/player_availability.h"
#include "store/team/player_notes.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/team/team_load_derivations.h"
#include "records/team_record.h"

namespace bb {
namespace {

constexpr int kReal = 1;
constexpr int kReplay = 2;

// Read in place: asked of the team's city for every player of every load.
bool StartsWith(std::string_view s, std::string_view w) { return s.substr(0, w.size()) == w; }
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// A line of a six-line block by split and kind. Every split and kind asked for here
// is 1 or 2, so the line is read without the checked look-up: every place of every
// roster passes through these passes on every load.
StatLine& Line(StatBlock& block, int split, int kind) {
  return block[static_cast<std::size_t>(StatLineIndex(split, kind))];
}
const StatLine& Line(const StatBlock& block, int split, int kind) {
  return block[static_cast<std::size_t>(StatLineIndex(split, kind))];
}

int TeamReplayGames(const TeamRecord& t) { return t.ReplayWins + t.ReplayLosses; }
int ReplayGamesPlayed(const PlayerRecord& r) { return r.BattingExtrasByKind[1].GamesPlayed; }
int ReplayGamesPitched(const PlayerRecord& r) { return r.PitchingTotals[1].GamesPitched; }

// Whether any of `count` bytes is above 210, eight at a time (every load checks
// six tables of every player). A byte above 210 has its top bit set and its low
// seven bits above 82, so adding 45 to those bits carries into the top bit.
bool AnyByteAbove210(const char* bytes, std::size_t count) {
  constexpr std::uint64_t kTop = 0x8080808080808080ULL, kLow = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t kAdd = 0x2D2D2D2D2D2D2D2DULL;
  // Mostly no byte of the table even reaches 128 (most are 0): all the words are
  // gathered first and their top bits looked at once.
  if ((OrOfBytes(bytes, count) & kTop) == 0) return false;
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes + i, 8);
    if ((((w & kLow) + kAdd) & w & kTop) != 0) return true;
  }
  for (; i < count; ++i)
    if (static_cast<std::uint8_t>(bytes[i]) > 210) return true;
  return false;
}

bool HasReplayGames(const PlayerRecord& r) { return ReplayGamesPlayed(r) != 0 || ReplayGamesPitched(r) != 0; }
int RealGamesAt(const PlayerRecord& r, int pos) { return r.FieldingByPosition[FieldingIndex(kReal, pos)].GamesAtPosition; }

// Read in place, letters in either case: asked twice for every player of every load.
bool IsProjectionLeague(const TeamLoadContext& c) {
  static constexpr std::string_view kEnd = "PROJECTION\\";
  const std::string& f = c.LeagueFolderText;
  if (f.size() < kEnd.size()) return false;
  const std::size_t from = f.size() - kEnd.size();
  for (std::size_t i = 0; i < kEnd.size(); ++i) {
    const char ch = f[from + i];
    if ((ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch) != kEnd[i]) return false;
  }
  return true;
}

// The highest park 1..700 whose name begins "Marlins", or 0.
int RenamedMarlinsPark(const ParkNameLookup& parkName) {
  int found = 0;
  for (int n = 1; n <= 700; ++n)
    if (StartsWith(parkName(n), "Marlins")) found = n;
  return found;
}

// The leading number of a text, as the photo rule reads it ("12345.jpg" -> 12345).
double LeadingNumber(const std::string& s) {
  std::string t = Trim(s);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  return std::isfinite(v) ? v : 0;
}

std::string NamePhoto(const std::string& a, const std::string& b) {
  std::string name = Trim(a) + "_" + Trim(b);
  if (name.size() > 26) name.resize(26);
  return Trim(name) + ".jpg";
}

}  // namespace

// ---- Team record ----------------------------------------------------------------

void RepairRenamedHomePark(TeamRecord& t, const ParkNameLookup& parkName) {
  if (t.TeamSeasonYear != 2017 || t.TeamHomeParkNumber <= 0) return;
  if (!StartsWith(parkName(t.TeamHomeParkNumber), "Sun Life")) return;
  if (int park = RenamedMarlinsPark(parkName)) t.TeamHomeParkNumber = static_cast<std::int16_t>(park);
}

void RepairAbbreviationAndRealRecord(TeamRecord& t) {
  static const std::string kForbidden = "/\\*!@?#=";
  std::string code = t.TeamAbbreviation.substr(0, std::min<std::size_t>(3, t.TeamAbbreviation.size()));
  if (code.find_first_of(kForbidden) != std::string::npos)
    t.TeamAbbreviation = Trim(t.TeamCity.substr(0, std::min<std::size_t>(3, t.TeamCity.size())));
  if (t.TeamSeasonYear == 1969 && Trim(t.TeamCity) == "Los Angeles" && t.RealWins == 91) {
    t.RealWins = 85;
    t.RealLosses = 77;
  }
}

bool TeamTotalsNeedReset(const TeamRecord& t) {
  if (TeamReplayGames(t) == 0) return true;
  for (int split = 1; split <= 2; ++split) {
    const TeamStatLine& b = t.TeamBattingLines[TeamLineIndex(split, kReplay)];
    const TeamStatLine& p = t.TeamPitchingLines[TeamLineIndex(split, kReplay)];
    if (b.AtBats > 15000 || p.AtBats > 15000) return true;
    if (b.Triples > 5000 || p.Doubles > 5000) return true;
    if (b.SacrificeHits > 5000 || p.HitByPitch > 5000) return true;
    if (b.SacrificeFlies > 5000 || p.IntentionalWalks > 5000) return true;
    if (b.Strikeouts > 5000 || p.BasesOnBalls > 5000) return true;
  }
  return false;
}

void RepairTeamCountsAndStamps(TeamRecord& t, int team) {
  if (t.TeamSeasonYear == 2016 && Trim(t.TeamCity) == "Colorado" && t.RealWins == 78) t.RealWins = 75;
  if (t.TeamSeasonYear == 1963 && StartsWith(t.TeamCity, "Los Angeles") && team > 40 && t.RosterPlayerNumbers[100] == 0)
    t.RosterPlayerNumbers[100] = 463;
  TeamPitchingTotals& p = t.TeamPitchingTotals[1];
  if (p.StarterBullpenMarker != 99) {
    p.StarterBullpenMarker = 99;
    p.StarterOuts = p.StarterEarnedRuns = p.RelieverOuts = p.RelieverEarnedRuns = 0;
  }
}

bool TeamLogoUnusable(const TeamRecord& t) {
  std::string name = Trim(t.TeamLogoFile);
  if (name.size() < 6) return true;
  std::string end = Upper(name.substr(name.size() - 4));
  return !(end == ".JPG" || end == "JPEG" || end == ".WMF" || end == ".BMP");
}

void RepairTeamBoundsAndRoster(TeamRecord& t, int team) {
  for (auto& w : t.WinsVersusTeam)
    if (w > 199) w = 0;
  for (int k = 0; k < 2; ++k) {
    if (t.TeamTriplePlays[k] > 10 || t.TeamTriplePlays[k] < 0) t.TeamTriplePlays[k] = 0;
    if (t.TeamErrors[k] > 5200 || t.TeamErrors[k] < 0) t.TeamErrors[k] = 0;
    if (t.TeamLeftOnBase[k] > 3000 || t.TeamLeftOnBase[k] < 0) t.TeamLeftOnBase[k] = 0;
  }
  TeamPitchingTotals& p = t.TeamPitchingTotals[1];
  if (p.EarnedRuns > 3000 || p.EarnedRuns < 0) p.EarnedRuns = p.RunsAllowed = p.OutsPitched = 0;
  TeamFieldingTotals& f = t.TeamFieldingTotals[1];
  if (f.Errors > 1000 || f.Assists > 10000) f.Errors = f.Assists = f.Putouts = 0;
  const int games = TeamReplayGames(t);
  if (p.Shutouts > games) p.Shutouts = 0;
  if (p.CompleteGames > games) p.CompleteGames = 0;
  if (t.TeamSeasonYear == 1969 && Trim(t.TeamCity) == "Los Angeles" && team == 12) {
    auto& roster = t.RosterPlayerNumbers;
    if (std::find(roster.begin() + 1, roster.end(), 265) == roster.end()) {
      auto empty = std::find(roster.begin() + 1, roster.end(), 0);
      if (empty != roster.end()) *empty = 265;
    }
  }
}

void RepairRealWonLostBounds(TeamRecord& t) {
  if (t.RealWins > 162 || t.RealWins < 0 || t.RealLosses > 162 || t.RealLosses < 0) t.RealWins = t.RealLosses = 0;
}

void RepairTeamCompleteGames(TeamRecord& t, const std::vector<const PlayerRecord*>& playersOfTeam) {
  int sum = 0;
  for (const PlayerRecord* r : playersOfTeam) sum += r->PitchingTotals[1].CompleteGames;
  if (sum > t.TeamPitchingTotals[1].CompleteGames) t.TeamPitchingTotals[1].CompleteGames = ClampToInt16(sum);
}

// ---- First pass -----------------------------------------------------------------

void PlayerFirstPass(PlayerRecord& r, std::int16_t& rosterEntry, const TeamRecord& t, const TeamLoadContext& c,
                     const ParkNameLookup& parkName) {
  const int team = c.Team;
  if (r.LayoutMarker != 251) {
    r.LayoutMarker = 251;
    r.PlayerTeamNumber = r.LegacyTeamByte;
  }
  if (r.PlayerTeamNumber >= 0 && r.PlayerTeamNumber < 99) r.LegacyTeamByte = static_cast<std::uint8_t>(r.PlayerTeamNumber);

  // A one-off: this record belongs to the team in that season. It must hold before
  // the membership test, or the player would be dropped from the roster first.
  if (t.TeamSeasonYear == 1963 && StartsWith(t.TeamCity, "Los Angeles") && team > 40 && rosterEntry == 463)
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);

  if (r.PlayerTeamNumber != team) {
    if (r.PlayerTeamNumber == team + 100) {
      if (!HasReplayGames(r)) {
        rosterEntry = 0;
        r.PlayerTeamNumber = 0;
      }
    } else {
      rosterEntry = 0;
    }
  }

  if (r.CombinedBattingLine.AtBats == 0) {
    r.DepthChartChoice[8] = 0;
    r.DepthChartChoice[17] = 0;
    r.PinchHitterChoice = {0, 0};
  }
  if (IsProjectionLeague(c)) {
    for (int pos = 2; pos <= 9; ++pos) {
      FieldingLine& f = r.FieldingByPosition[FieldingIndex(kReal, pos)];
      f.GamesStartedAtPosition = 0;
      r.RealInningsAtPosition[pos - 1] = ClampToInt16(9 * f.GamesAtPosition);
    }
  }
  if (StartsWith(r.ShortName, "NoName")) r.ShortName = r.LastName;
  if (r.TradedCopyMarker != 99) {
    r.TradedCopyMarker = 99;
    r.TradedCopy = 0;
  }
  if (r.StatYear == 2017 && StartsWith(parkName(r.StatParkNumber), "Sun Life")) {
    if (int park = RenamedMarlinsPark(parkName)) r.StatParkNumber = static_cast<std::int16_t>(park);
  }
  // Hands: a switch hitter stored as "B" is a switch hitter.
  if (r.Bats == 'B') r.Bats = 'S';
  if (r.Bats != 'L' && r.Bats != 'R' && r.Bats != 'S') r.Bats = 'R';
  if (r.Throws != 'L' && r.Throws != 'R') r.Throws = 'R';

  if (r.PlayerRecordNumber == 0 && !HasReplayGames(r) && TeamReplayGames(t) == 0 && t.ReplayWins == 0)
    r.PlayerRecordNumber = rosterEntry;
  if (r.PlayerRecordNumber == 0) r.PlayerTeamNumber = 0;

  if ((c.GameInProgress && c.Exhibition) || r.ConsecutiveDaysPlayed > ReplayGamesPlayed(r)) r.ConsecutiveDaysPlayed = 0;
  if (r.StatYear > 2050 || r.StatYear < 1800) r.StatYear = t.TeamSeasonYear;
  if (r.StatLeague > 20 || r.StatLeague < 1) r.StatLeague = team > 40 ? 2 : 1;

  ApplyFirstPassAvailability(r, c);

  if (r.DontPitchWhenLeading > 1) r.DontPitchWhenLeading = 0;
  if (r.DontPitchWhenBehind > 1) r.DontPitchWhenBehind = 0;
  if (r.ReachedOnInterference > 20) r.ReachedOnInterference = 0;
  if (r.PullForCloser > 1) r.PullForCloser = 1;
  if (r.PullWhenTired > 1) r.PullWhenTired = 1;
  if (r.FormLevel == 0 || r.FormLevel > 7) r.FormLevel = 0;
  if (r.StatYear == 1974 && r.PitchingTotals[0].GamesPitched > 99) {
    r.DontPitchWhenBehind = 0;
    r.PullWhenTired = 1;
  }
  if (t.ReplayLosses == -t.ReplayWins && r.PitchingTotals[0].GamesPitched == 0) {
    for (int pos = 2; pos <= 9; ++pos)
      if (RealGamesAt(r, pos) > 0) r.ListWithBatters = 1;
  }
  FieldingLine& mound = r.FieldingByPosition[FieldingIndex(kReal, 1)];
  if (mound.GamesAtPosition < r.PitchingTotals[0].GamesPitched) mound.GamesAtPosition = r.PitchingTotals[0].GamesPitched;
}

bool RealLinesNeedEstimate(const PlayerRecord& r, const TeamLoadContext& c) {
  for (int split = 1; split <= 2; ++split) {
    for (const StatLine* s : {&Line(r.SplitBattingLines, split, kReal), &Line(r.SplitPitchingLines, split, kReal)}) {
      if (s->Strikeouts < 0 || s->BasesOnBalls < 0 || s->AtBats < s->BaseHits) return true;
    }
  }
  if (IsProjectionLeague(c)) {
    for (const StatBlock* block : {&r.SplitBattingLines, &r.SplitPitchingLines}) {
      const StatLine& a = Line(*block, 1, kReal);
      const StatLine& b = Line(*block, 2, kReal);
      if (a.AtBats > 10 && b.AtBats > 10 &&
          std::abs(a.BaseHits / static_cast<double>(a.AtBats) - b.BaseHits / static_cast<double>(b.AtBats)) > .101)
        return true;
    }
  }
  return false;
}

// ---- All places -----------------------------------------------------------------

void PlayerAllPlacesPass(PlayerRecord& r, std::int16_t& rosterEntry) {
  if (r.NeverPullForPinchRunner == 1) r.PullForPinchRunner = 0;
  if (r.QualityStarts[1] > r.PitchingTotals[1].GamesStarted) r.QualityStarts[1] = r.PitchingTotals[1].GamesStarted;
  for (std::uint8_t* rating : {&r.BuntSacRating, &r.BuntHitRating}) {
    if (*rating < 100) *rating = 0;
    if (*rating > 110) *rating = 110;
  }
  if (RealGamesAt(r, 7) == 0 && RealGamesAt(r, 8) == 0 && RealGamesAt(r, 9) == 0) {
    r.OutfieldArm = 0;
    r.FieldingRange[6] = r.FieldingRange[7] = r.FieldingRange[8] = 0;
  }
  if (RealGamesAt(r, 2) == 0) {
    r.CatcherArm = 0;
    r.PassedBallRate = 0;
  }
  if (RealGamesAt(r, 4) == 0 && RealGamesAt(r, 6) == 0) r.DoublePlayPivot = 0;
  EstimateBattersFaced(r);
  if (r.DemotionCount > 99) r.DemotionCount = 0;

  bool negative = false;
  for (int split = 1; split <= 2; ++split)
    for (int kind = kReal; kind <= kReplay; ++kind)
      if (Line(r.SplitBattingLines, split, kind).AtBats < 0 || Line(r.SplitPitchingLines, split, kind).AtBats < 0)
        negative = true;
  if (negative || r.PlayerRecordNumber < 1) {
    r.PlayerTeamNumber = 0;
    r.PlayerRecordNumber = 0;
    rosterEntry = 0;
  }
  if (r.ContractYear < 1850 || r.ContractYear > 2100) r.ContractYear = 0;
  if (r.ConsecutiveGamesCaught > 170 || r.ConsecutiveGamesCaught < 0) r.ConsecutiveGamesCaught = 0;
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = Line(r.SplitPitchingLines, split, kReal);
    s.RunsBattedIn = ClampToInt16(std::abs(static_cast<int>(s.RunsBattedIn)));
  }

  auto clearSituational = [&] {
    r.MonthlyAtBats.fill(0);
    r.MonthlyHits.fill(0);
    r.MonthlyHomeRuns.fill(0);
    r.RispAtBats = 0;
    r.RispHits = r.RispHomeRuns = 0;
    r.TwoOutRispAtBats = r.TwoOutRispHits = r.TwoOutRispHomeRuns = 0;
    r.LoadedAtBats = r.LoadedHits = r.LoadedHomeRuns = 0;
  };
  if (!HasReplayGames(r)) {
    clearSituational();
    for (StatLine* s : {&r.ClutchBattingLine, &r.PinchBattingLine}) {
      s->AtBats = 0;
      s->HomeRuns = s->Triples = s->Doubles = 0;
      s->BaseHits = s->BasesOnBalls = s->Strikeouts = s->RunsBattedIn = 0;
    }
  }
  PitchingTotalsLine& real = r.PitchingTotals[0];
  if (real.SaveOpportunities < real.Saves) real.SaveOpportunities = real.Saves;

  auto fillCombined = [&](StatLine& combined, const StatBlock& block) {
    const StatLine& a = Line(block, 1, kReal);
    const StatLine& b = Line(block, 2, kReal);
    if (combined.HitByPitch == 0) combined.HitByPitch = ClampToByte(a.HitByPitch + b.HitByPitch);
    if (combined.SacrificeHits == 0) combined.SacrificeHits = ClampToByte(a.SacrificeHits + b.SacrificeHits);
    if (combined.SacrificeFlies == 0) combined.SacrificeFlies = ClampToByte(a.SacrificeFlies + b.SacrificeFlies);
  };
  fillCombined(r.CombinedBattingLine, r.SplitBattingLines);
  fillCombined(r.CombinedPitchingLine, r.SplitPitchingLines);
  for (auto& totals : {&r.PitchingTotals[0], &r.PitchingTotals[1]})
    if (totals->GamesStarted > totals->GamesPitched) totals->GamesStarted = totals->GamesPitched;
  if (ReplayGamesPitched(r) == 0) {
    Line(r.SplitPitchingLines, 1, kReplay).IntentionalWalks = 0;
    Line(r.SplitPitchingLines, 2, kReplay).IntentionalWalks = 0;
  }

  const int replayHits = Line(r.SplitBattingLines, 1, kReplay).BaseHits + Line(r.SplitBattingLines, 2, kReplay).BaseHits;
  const int replayAtBats = Line(r.SplitBattingLines, 1, kReplay).AtBats + Line(r.SplitBattingLines, 2, kReplay).AtBats;
  if (replayHits < r.RispHits || replayHits < r.TwoOutRispHits || replayHits < r.LoadedHits || r.RispHits > 150 ||
      r.TwoOutRispHits > 150 || r.LoadedHits > 150 || r.RispAtBats < r.RispHits || r.TwoOutRispAtBats < r.TwoOutRispHits ||
      r.LoadedAtBats < r.LoadedHits || r.LeftOnBaseCount[0] > 250 || (replayAtBats == 0 && r.LeftOnBaseCount[0] > 20)) {
    r.RispAtBats = 0;
    r.RispHits = r.RispHomeRuns = 0;
    r.TwoOutRispAtBats = r.TwoOutRispHits = r.TwoOutRispHomeRuns = 0;
    r.LoadedAtBats = r.LoadedHits = r.LoadedHomeRuns = 0;
    r.LeftOnBaseCount = {0, 0};
  }
  if (r.Bats == ' ' || r.Bats == '\0') r.Bats = 'R';
  if (r.Throws == ' ' || r.Throws == '\0') r.Throws = 'R';
  DistributeSplitCounts(r);
}

const PlayerRecord& EmptyPlaceAfterAllPlacesPass() {
  static const PlayerRecord passed = [] {
    PlayerRecord blank{};
    std::int16_t entry = 0;
    PlayerAllPlacesPass(blank, entry);
    return blank;
  }();
  return passed;
}

// ---- Second pass ----------------------------------------------------------------

void PlayerSecondPass(PlayerRecord& r, const TeamRecord& t, const TeamLoadContext& c, const EraRecordTable& era,
                      const ParkNameLookup& parkName) {
  if (r.Bats == 'B') r.Bats = 'S';
  for (auto& v : r.CloserChoice)
    if (v > 7) v = 0;
  for (auto& v : r.SetupChoice)
    if (v > 7) v = 0;
  if (r.LongReliefChoice > 7) r.LongReliefChoice = 0;
  if (r.BlowoutReliefChoice > 7) r.BlowoutReliefChoice = 0;
  if (r.RotationSlot > 14) r.RotationSlot = 0;
  for (std::uint8_t* v : {&r.GroundBallTendency, &r.PitcherType, &r.StealJumpRating, &r.BuntSacRating, &r.BuntHitRating})
    if (*v < 100) *v = 100;
  DerivePitcherType(r, era);
  for (auto& v : r.DepthChartChoice)
    if (v > 7) v = 0;
  if (!IsOfTeam(r.PlayerTeamNumber, c)) return;
  if (r.StatYear < 1876) r.StatYear = t.TeamSeasonYear;
  if (r.StatLeague < 1) r.StatLeague = t.TeamLeagueNumber;
  if (r.StatParkNumber < 1) r.StatParkNumber = 1;
  if (r.StatParkNumber > 1000) r.StatParkNumber = 0;
  if (parkName(r.StatParkNumber) == "No Name") r.StatParkNumber = t.TeamHomeParkNumber;
  ApplySecondPassAvailability(r, c);
}

// ---- Extra records --------------------------------------------------------------

namespace {

// Whether a table of counts holds nothing but zeros (compared as bytes, whole).
template <class Table>
bool AllZero(const Table& t) {
  static constexpr Table kZero{};
  return std::memcmp(t.data(), kZero.data(), sizeof(Table)) == 0;
}

bool ReplayFieldingExtrasClear(const PlayerExtraRecord& x) {
  return AllZero(x.CatcherPlays) && AllZero(x.OutsAtPosition) && AllZero(x.FieldingPlays) &&
         AllZero(x.HomeRunsRobbed) && AllZero(x.OutfieldArmPlays);
}

// Every empty place of every roster passes here on every load, its figures mostly
// cleared already: they are looked at before they are written.
void ClearReplayFieldingExtras(PlayerExtraRecord& x) {
  if (ReplayFieldingExtrasClear(x)) return;
  x.CatcherPlays = {0, 0};
  x.OutsAtPosition.fill(0);
  x.FieldingPlays.fill(0);
  x.HomeRunsRobbed.fill(0);
  x.OutfieldArmPlays.fill(0);
}

void ClearCountsExceptIntentionalWalks(StatLine& s) {
  std::uint8_t ibb = s.IntentionalWalks;
  s = StatLine{};
  s.IntentionalWalks = ibb;
}

constexpr std::size_t kLegacyBase = 136;  // disk offset of the older per-opponent block

}  // namespace

bool OlderOpponentTablesNeedClearing(const PlayerExtraRecord& x) {
  // Bytes past the block read as zeros and never fail the check.
  static constexpr std::size_t kCheckedTables[] = {376, 1016, 1096, 2136, 2616, 2696};
  const std::string& block = x.LegacyVsTeamBlock;
  // Every place of every roster is checked on every load, and its tables almost
  // never hold a byte of 128 or more: a whole block's six tables are gathered into
  // one word first, and only a top bit among them calls for the closer look.
  if (block.size() >= 2696 + 80 - kLegacyBase) {
    // Sixty words at places known here, so that the whole gathering is laid out
    // as straight loads with no loop to run.
    std::uint64_t any = 0;
    const char* bytes = block.data();
    for (std::size_t j = 0; j < 60; ++j) {
      std::uint64_t w;
      std::memcpy(&w, bytes + (kCheckedTables[j / 10] - kLegacyBase) + 8 * (j % 10), 8);
      any |= w;
    }
    if ((any & 0x8080808080808080ULL) == 0) return false;
  }
  for (std::size_t table : kCheckedTables) {
    const std::size_t from = table - kLegacyBase, to = std::min(from + 80, block.size());
    if (from < to && AnyByteAbove210(block.data() + from, to - from)) return true;
  }
  return false;
}

void ExtraRecordUpgrades(PlayerExtraRecord& x, PlayerRecord& r, const TeamRecord& t, const TeamLoadContext& c,
                         const std::function<void()>& matchNotes, bool olderTablesChecked) {
  const bool teamWithoutGames = t.ReplayWins == 0 && t.ReplayLosses == 0;
  if (x.SpecialCountsStamp != 99) {
    x.SpecialCountsStamp = 99;
    x.BuntSingles[0] = 0;
    x.InsideParkHomeRuns[0] = 0;
    x.OneHitters = 0;
    x.Cycles = 0;
    x.MultiHitGames.fill(0);
    x.MultiRbiGames.fill(0);
  }
  if (x.BaseRunningStamp != 99) {
    x.BaseRunningStamp = 99;
    RaisePitcherBaseRunning(r);
  }
  if (teamWithoutGames) x.ActiveStatusMirror = r.ActiveStatusCopy;
  if (x.ActiveStatusMirror != 0 && x.ActiveStatusMirror != 99) x.ActiveStatusMirror = r.ActiveStatusCopy;
  if (x.PlateMusicStamp != 99) {
    x.PlateMusicStamp = 99;
    x.PlateMusicChoice = 0;
  }
  if (x.GamesMissedSuspended > 15) x.GamesMissedSuspended = 1;
  if (c.GameInProgress && x.DayToDayFlag != 0 && r.InjuredUntilMonth > 0 && r.InjuredUntilMonth < 99 &&
      r.InjuredUntilDay != 0) {
    if (r.InjuredUntilDay > c.ScheduleDay + 10 || (r.InjuredUntilMonth > c.ScheduleMonth && c.ScheduleDay > 7))
      x.DayToDayFlag = 0;
  }
  if (x.CloserDefaultsStamp != 88) {
    x.CloserDefaultsStamp = 88;
    DerivePullForCloserDefaults(r);
  }
  if (x.SituationEraStamp != 99) {
    x.SituationEraStamp = 99;
    x.SituationOuts.fill(0);
    x.SituationEarnedRuns.fill(0);
  }
  if (x.NoHitterStamp != 99) {
    x.NoHitterStamp = 99;
    x.NoHitters = 0;
    x.PerfectGames = 0;
  }
  if (r.PitchingTotals[0].GamesPitched > 0 && x.PitcherBuntStamp != 123 && r.CombinedBattingLine.SacrificeHits == 0)
    DerivePitcherBuntRating(r, x);
  if (x.CatcherInterferenceStamp != 99) {
    x.CatcherInterferenceStamp = 99;
    x.CatcherInterferences = 0;
  }
  if (x.DhStamp != 199) {
    x.DhStamp = 199;
    x.DhGamesStarted = {0, 0};
    x.DhGames = {0, 0};
  }
  if (x.SpreadsheetStatsStamp != 99) {
    x.SpreadsheetStatsStamp = 99;
    x.SpreadsheetStatsFlag = 0;
  }
  if (x.OpenerStamp != 99) {
    x.OpenerStamp = 99;
    DeriveOpenerSetting(r, x);
  }
  if (r.StatYear > 2017 && x.Salary > 499999 && x.Weight >= 100 && x.Weight <= 400 && x.HeightFeet > 3 &&
      x.HeightInches < 12)
    x.BodyDataStamp = 88;
  if (x.BodyDataStamp != 88) {
    x.BodyDataStamp = 88;
    x.HeightFeet = x.HeightInches = 0;
    x.Weight = 0;
    x.Salary = 0;
    ClearReplayFieldingExtras(x);
  }
  if (!HasReplayGames(r)) ClearReplayFieldingExtras(x);
  if (!HasReplayGames(r) && x.NotesMarker != NotesStampFor(r.StatYear)) {
    x.NotesMarker = static_cast<std::uint8_t>(NotesStampFor(r.StatYear));
    if (matchNotes) matchNotes();
  }
  if (x.MonthlyPitchingStamp != 99) {
    x.MonthlyPitchingStamp = 99;
    x.MonthlyGamesPitched.fill(0);
    x.MonthlyWins.fill(0);
    x.MonthlyLosses.fill(0);
    x.MonthlySaves.fill(0);
    x.MonthlyOutsPitched.fill(0);
    x.MonthlyEarnedRuns.fill(0);
  }
  if (x.DisciplineStamp != 55) {
    x.DisciplineStamp = 55;
    x.Ejections = 0;
    x.GamesMissedSuspended = 0;
    x.GamesMissedInjured = 0;
    x.DayToDayFlag = 0;
  }
  if (x.PoorPlaysStamp != 99) {
    x.PoorPlaysStamp = 99;
    std::fill(x.PoorPlays.begin(), x.PoorPlays.begin() + 9, 0);
  }
  x.SourcePlayerId.assign(9, ' ');
  if (x.RunSupportStamp != 99 || x.RunSupportRuns[0] > 1000 || x.RunSupportOuts[0] > 2000) {
    x.RunSupportStamp = 99;
    x.RunSupportRuns[0] = 0;
    x.RunSupportOuts[0] = 0;
  }
  if (x.ListFlagsStamp != 99) {
    x.ListFlagsStamp = 99;
    DeriveDisplayLists(r);
  }

  if (IsOfTeam(r.PlayerTeamNumber, c)) {
    PitchingTotalsLine& replay = r.PitchingTotals[1];
    if (replay.PitcherGidpInduced > 150) replay.PitcherGidpInduced = 150;
    if (replay.GamesPitched == 0) replay.PitcherGidpInduced = 0;
    if (x.StreakStamp != 99) {
      x.StreakStamp = 99;
      x.DecisionStreak = 0;
      x.LongestWinStreak = 0;
      x.StreakCounters = {0, 0};
    }
    if (x.InheritedRunnersStamp != 99) {
      if (replay.GamesPitched > 0) x.InheritedRunnersPartial = 1;
      x.InheritedRunnersStamp = 99;
      x.InheritedRunners[0] = 0;
      x.InheritedRunnersScored[0] = 0;
    }
    if (x.PitchTotalsStamp != 99) {
      if (replay.GamesPitched > 0) x.PitchTotalsPartial = 1;
      x.PitchTotalsStamp = 99;
      x.PitchesThrown = 0;
      x.StrikesThrown = 0;
    }
    if (x.StartsAtPositionStamp != 111) {
      x.StartsAtPositionStamp = 111;
      if (HasReplayGames(r) || !teamWithoutGames) x.StartsAtPositionPartial = 1;
      for (int pos = 1; pos <= 9; ++pos) {
        r.FieldingByPosition[FieldingIndex(kReal, pos)].GamesStartedAtPosition = 0;
        r.FieldingByPosition[FieldingIndex(kReplay, pos)].GamesStartedAtPosition = 0;
      }
    }
    if (x.TopGamesStamp != 33) {
      x.TopGamesStamp = 33;
      x.TopGameTieBreaks = {0, 0};
      x.SpecialCounts4.fill(0);
      for (auto& g : x.TopGames) g = TopGameEntry{0, 0, 0, 0, 0, "  "};
    }
  }

  if (x.RangeCapStamp != 99) {
    x.RangeCapStamp = 99;
    CapFieldingRanges(r);
  }
  if (x.ExtraLayoutStamp != 123) {
    x.ExtraLayoutStamp = 123;
    for (auto& s : x.DayNightBattingLines) ClearCountsExceptIntentionalWalks(s);
    for (auto& s : x.DayNightPitchingLines) ClearCountsExceptIntentionalWalks(s);
    x.LegacyVsTeamBlock.assign(kLegacyVsTeamBlockLength, '\0');
  }
  if (!olderTablesChecked && OlderOpponentTablesNeedClearing(x)) x.LegacyVsTeamBlock.assign(kLegacyVsTeamBlockLength, '\0');
}

// ---- Later passes ---------------------------------------------------------------

void StampOriginalTeam(PlayerRecord& r, const std::string& slotTeamAbbreviation, bool ofSlotTeam) {
  if (r.OriginalTeamMarker == 99 && !TrimmedView(r.OriginalTeam).empty()) return;
  r.OriginalTeamMarker = 99;
  // Written into the field's own storage: every place of every roster passes here
  // on every load.
  if (ofSlotTeam)
    r.OriginalTeam.assign(TrimmedView(slotTeamAbbreviation));
  else
    r.OriginalTeam.clear();
}

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Whether `name` ends in `suffix` (given in capitals), letters compared in either case.
bool EndsWithAnyCase(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  const std::size_t from = name.size() - suffix.size();
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (UpperAscii(name[from + i]) != suffix[i]) return false;
  return true;
}

// Whether `name` holds a slash of either kind.
bool HasSlash(std::string_view name) {
  return !name.empty() && (std::memchr(name.data(), '/', name.size()) != nullptr ||
                           std::memchr(name.data(), '\\', name.size()) != nullptr);
}

// `name` without the blanks and NULs at its end. A fixed-width field is mostly
// padding: eight bytes at a time are passed over while each is a blank or a NUL
// (the only two byte values with no bit set but 0x20).
std::string_view WithoutTrailingBlanks(std::string_view name) {
  std::size_t end = name.size();
  for (; end >= 8; end -= 8) {
    std::uint64_t w;
    std::memcpy(&w, name.data() + end - 8, 8);
    if ((w & ~0x2020202020202020ULL) != 0) break;
  }
  while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == '\0')) --end;
  return name.substr(0, end);
}

}  // namespace

// Every player of a roster is looked at on every load: the name is read in place,
// and only a name that needs its repair is rebuilt.
void RepairPhotoFileName(PlayerRecord& r) {
  const std::string_view name = WithoutTrailingBlanks(r.PhotoFile);
  bool usable = (EndsWithAnyCase(name, ".JPG") || EndsWithAnyCase(name, ".BMP") || EndsWithAnyCase(name, ".GIF") ||
                 EndsWithAnyCase(name, ".WMF") || EndsWithAnyCase(name, ".JPEG")) &&
                !HasSlash(name) && name.size() >= 6 && name[0] != ' ';
  if (!usable) r.PhotoFile = NamePhoto(r.FirstName, r.LastName);
  // A kept name is its field without the padding already found above.
  const std::string_view now = usable ? TrimmedView(name) : TrimmedView(r.PhotoFile);
  char first = now.empty() ? ' ' : UpperAscii(now[0]);
  if (!(first >= 'A' && first <= 'Z') && LeadingNumber(std::string(now)) < 1) r.PhotoFile.clear();
  // A usable name was found free of slashes above, and only blanks and NULs follow
  // it in the field: only a rebuilt name needs the look.
  if (!usable && HasSlash(r.PhotoFile)) r.PhotoFile.clear();
}

bool SeasonPhotoSchemeApplies(const TeamRecord& t) {
  const int games = t.RealWins + t.RealLosses;
  return t.TeamSeasonYear == 2008 && t.TeamHomeParkNumber < 2 && games > 10 && games < 90;
}

void ApplySeasonPhotoScheme(PlayerRecord& r) { r.PhotoFile = NamePhoto(r.LastName, r.FirstName); }

namespace {

// A last name with its length and first eight bytes taken as one word: two names
// of a roster mostly differ there, so most pairs are told apart without a compare.
struct LastNameKey {
  std::string_view name;
  std::uint64_t head = 0;
};

LastNameKey KeyOf(std::string_view name) {
  LastNameKey k{name, 0};
  if (!name.empty()) std::memcpy(&k.head, name.data(), std::min<std::size_t>(name.size(), 8));
  return k;
}

bool SameName(const LastNameKey& a, const LastNameKey& b) {
  return a.head == b.head && a.name.size() == b.name.size() &&
         (a.name.size() <= 8 || std::memcmp(a.name.data() + 8, b.name.data() + 8, a.name.size() - 8) == 0);
}

}  // namespace

void ShortenSharedLastNames(std::vector<PlayerRecord*>& players) {
  // Each last name trimmed once, in place: only short names change below, and
  // last names are not among them. A name is shared when another record (a record
  // listed twice shares its name with nobody) holds it too; a roster has some
  // twenty-five players, and every pair is looked at by its key.
  const std::size_t n = players.size();
  std::vector<LastNameKey> keys;
  keys.reserve(n);
  for (const PlayerRecord* r : players) keys.push_back(KeyOf(TrimmedView(WithoutTrailingBlanks(r->LastName))));
  std::vector<char> shared(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t head = keys[i].head;
    for (std::size_t j = i + 1; j < n; ++j)
      if (keys[j].head == head && SameName(keys[i], keys[j]) && players[i] != players[j]) shared[i] = shared[j] = 1;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!shared[i]) continue;
    PlayerRecord* a = players[i];
    const std::string_view last = keys[i].name;
    const std::string_view first = TrimmedView(a->FirstName);
    if (first.empty() || TrimmedView(a->ShortName) != last) continue;
    std::string shortName(last);
    shortName += ", ";
    shortName += first.front();
    a->ShortName = std::move(shortName);
  }
}

void StampUniformNumber(PlayerRecord& r) {
  if (r.UniformMarker == 99) return;
  r.UniformNumber = 101;
  r.UniformMarker = 99;
}

void SwapOldSeasonStrikeouts(PlayerRecord& r) {
  StatLine& vsLeft = Line(r.SplitBattingLines, 1, kReal);
  StatLine& vsRight = Line(r.SplitBattingLines, 2, kReal);
  if (vsRight.Strikeouts < vsLeft.Strikeouts) std::swap(vsLeft.Strikeouts, vsRight.Strikeouts);
}

void ClearUniformOriginalTeams(std::vector<PlayerRecord*>& allPlaces, int slotTeam) {
  // Read in place: every place of every roster is looked at on every load.
  std::string_view first;
  for (PlayerRecord* r : allPlaces)
    if (r->PlayerTeamNumber == slotTeam && !TrimmedView(r->OriginalTeam).empty()) {
      first = TrimmedView(r->OriginalTeam);
      break;
    }
  if (first.empty()) return;
  // `first` stays valid: nothing below changes a name until the last loop.
  for (PlayerRecord* r : allPlaces)
    if (r->PlayerTeamNumber == slotTeam && TrimmedView(r->OriginalTeam) != first) return;
  for (PlayerRecord* r : allPlaces) r->OriginalTeam.clear();
}

}  // namespace bb
