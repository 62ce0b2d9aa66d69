// After each posted game, for the team in TeamSlot: the season leaders, the league's
// top single-game performances and each player's own game highs.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/session/game_state.h"
#include "game/game_completion.h"
#include "game/posting_steps.h"
#include "game/posting/posting_common.h"
#include "game/posting/ranked_lists.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/league/ranked_tables.h"
#include "records/player/player_satellites.h"
#include "records/game/posting_records.h"
#include "records/team_record.h"

namespace bb {
namespace {

constexpr int kCountingFrom = 1;

bool EntersAlways(int c) { return c == 0 || c == 7 || c == 8; }

// A player's season lines (both splits), summed once for all the categories.
struct SeasonLines {
  StatLine b, pit;
};

int LeaderValueOf(const PlayerRecord& r, const SeasonLines& lines, int c, int teamGames) {
  const StatLine& b = lines.b;
  const StatLine& pit = lines.pit;
  const BattingExtraLine& e = r.BattingExtrasByKind[kReplayKind - 1];
  const PitchingTotalsLine& t = r.PitchingTotals[kReplayKind - 1];
  switch (c) {
    case 0: {
      const int pa = b.AtBats + b.BasesOnBalls + b.HitByPitch + b.SacrificeHits + b.SacrificeFlies;
      if (b.AtBats <= 0 || pa < 3.1 * teamGames) return 0;
      return static_cast<int>(1000.0 * b.BaseHits / b.AtBats + 0.5);
    }
    case 1: return b.HomeRuns;
    case 2: return b.RunsBattedIn;
    case 3: return e.StolenBases;
    case 4: return b.Doubles;
    case 5: return b.Triples;
    case 6: return e.BatterRuns;
    case 7: {
      const int den = b.AtBats + b.BasesOnBalls + b.HitByPitch + b.SacrificeFlies;
      if (b.AtBats <= 0 || den < 3.1 * teamGames) return 0;
      const double obp = static_cast<double>(b.BaseHits + b.BasesOnBalls + b.HitByPitch) / den;
      const double slg = static_cast<double>(b.BaseHits + b.Doubles + 2 * b.Triples + 3 * b.HomeRuns) / b.AtBats;
      return static_cast<int>(1000.0 * (obp + slg) + 0.5);
    }
    case 8: {
      if (t.OutsPitched <= 0 || t.OutsPitched < 3 * (teamGames + 1)) return 0;
      const double era = 9.0 * t.EarnedRuns / (t.OutsPitched / 3.0);
      return 10000 - static_cast<int>(100.0 * era + 0.5);
    }
    case 9: return t.Wins;
    case 10: return t.Saves;
    case 11: return t.OutsPitched;
    case 12: return pit.Strikeouts;
    case 13: return t.GamesPitched;
    case 14: return t.CompleteGames;
    case 15: return t.Shutouts;
    default: return 0;
  }
}

void InitialiseLeaders(SeasonLeadersRecord& t) {
  t.LeadersMarker = kLeadersMarkerValue;
  for (int c = kCountingFrom; c < kLeaderCategories; ++c) {
    for (int place = 1; place <= 10; ++place) {
      const std::size_t e = U(LeaderElement(c, place));
      t.LeaderTeamCode[e] = "0";
      t.LeaderName[e].clear();
      t.LeaderValue[e] = 0;
    }
  }
}

void InitialiseTop(TopPerformancesRecord& t) {
  t.TopMarker = kTopMarkerValue;
  for (int c = 1; c < kTopCategories; ++c) {
    for (int rank = 0; rank < kTopRanks; ++rank) {
      const std::size_t e = U(TopElement(c, rank));
      t.TopValue[e] = t.TopTeamNumber[e] = t.TopOpponentNumber[e] = t.TopMonth[e] = t.TopDay[e] = 0;
      t.TopRosterIndex[e] = 0;
      t.TopGameNumber[e] = 0;
      t.TopTeamCode[e] = std::string(3, ' ');
      t.TopPlayerName[e] = std::string(15, ' ');
    }
  }
}

// A player takes part when he entered the lineup or threw a pitch.
bool TakesPart(Program& p, int side, int k) {
  const GameState& g = *p.game;
  return OnSideTeam(p, side, k) && (g.LineupSpotCode[U(side)][U(k)] > 0 || g.GamePitchCount[U(side)][U(k)] > 0);
}

// This game's value of a single-game category (26 and 27 are worked out apart).
int TopCategoryValue(const GameFigures& f, int c, int pitches, bool starter, bool highs) {
  const StatLine& b = f.bat;
  switch (c) {
    case 1: return f.PlateAppearances();
    case 2: return b.AtBats;
    case 3: return b.BaseHits;
    case 4: return b.Doubles;
    case 5: return b.Triples;
    case 6: return b.HomeRuns;
    case 7: return f.ext->BatterRuns;
    case 8: return b.RunsBattedIn;
    case 9: return b.BasesOnBalls;
    case 10: return b.Strikeouts;
    case 11: return f.ext->StolenBases;
    case 12: return f.TotalBases();
    case 13: return f.Errors();
    case 14: return BattingGameScore(f, true);
    case 20: return pitches;
    case 21: return f.Outs();
    case 22: return f.pit.BaseHits;
    case 23: return f.tot->EarnedRuns;
    case 24: return f.pit.BasesOnBalls;
    case 25: return f.pit.Strikeouts;
    case 28: return starter ? PitchingGameScore(f, highs) : 0;
    default: return 0;
  }
}

}  // namespace

namespace {

// The leaders of the team's players of the side (players of `team` only) in `t`.
void RankLeaders(Program& p, int side, int team, SeasonLeadersRecord& t) {
  WorkingSet& w = *p.working;
  if (t.LeadersMarker != kLeadersMarkerValue) InitialiseLeaders(t);
  const TeamRecord& tr = TeamOf(p, team);
  const int teamGames = tr.ReplayWins + tr.ReplayLosses;
  const std::string code = Trim(tr.TeamAbbreviation);
  // Each player's name is built in the one buffer.
  std::string name;
  auto nameOf = [](const PlayerRecord& r, std::string& to) {
    to.assign(TrimmedView(r.FirstName));
    to += ' ';
    to.append(TrimmedView(r.LastName));
  };
  // The player whose name and code place 10 of a category is still to take. Place 10
  // takes every player who is not listed, and mostly the next one's name and code
  // over his: they are written when the sort reads them, or at the end.
  std::array<const PlayerRecord*, 16> atTen{};
  auto writeTen = [&](int c) {
    const PlayerRecord* r = atTen[U(c)];
    if (!r) return;
    const std::size_t e = U(LeaderElement(c, 10));
    nameOf(*r, t.LeaderName[e]);
    t.LeaderTeamCode[e] = code;
    atTen[U(c)] = nullptr;
  };
  // Whether a category's places 1..10 are known to be highest first: they are after
  // its first sort, and then a value set at one place leaves them so when its
  // neighbours still are, which the sort would find without an exchange.
  std::array<bool, 16> sorted{};
  auto inOrder = [&t](int c, int place) {
    auto value = [&t, c](int q) { return t.LeaderValue[U(LeaderElement(c, q))]; };
    return place == 0 || ((place == 1 || value(place - 1) >= value(place)) && (place == 10 || value(place) >= value(place + 1)));
  };
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = w.PlayerTable[U(side)][U(k)];
    if (r.PlayerTeamNumber != team) continue;
    nameOf(r, name);
    const SeasonLines lines{CombinedLine(r.SplitBattingLines, kReplayKind), CombinedLine(r.SplitPitchingLines, kReplayKind)};
    for (int c = 0; c <= 15; ++c) {
      const int value = LeaderValueOf(r, lines, c, teamGames);
      if (!EntersAlways(c) && value <= t.LeaderValue[U(LeaderElement(c, 10))]) continue;
      int place = 10;
      for (int q = 0; q <= 9; ++q) {
        const std::size_t e = U(LeaderElement(c, q));
        if (SameText(t.LeaderName[e], name) && SameText(t.LeaderTeamCode[e], code)) place = q;
      }
      const std::size_t e = U(LeaderElement(c, place));
      t.LeaderValue[e] = ClampToInt16(value);
      // A place found holds this name and code already.
      if (place == 10) atTen[U(c)] = &r;
      if (sorted[U(c)] && inOrder(c, place)) continue;
      writeTen(c);
      SortLeaderCategory(t, c);
      sorted[U(c)] = true;
    }
  }
  for (int c = 0; c <= 15; ++c) writeTen(c);
}

// What the top performances take of the game, read when they are handed over.
struct TopGame {
  int side = 1, team = 0, opponent = 0, starter = 0, month = 0, day = 0, gameNumber = 0;
  std::string code;
};

TopGame TopGameOf(Program& p) {
  const GameState& g = *p.game;
  TopGame m;
  m.side = std::clamp(p.working->TeamSlot, 1, 2);
  m.team = SlotTeam(p, m.side);
  m.opponent = SlotTeam(p, 3 - m.side);
  m.code = TeamOf(p, m.team).TeamAbbreviation;
  m.starter = PitcherUsed(p, m.side, 1);
  m.month = g.ScheduleMonth;
  m.day = g.ScheduleDay;
  m.gameNumber = g.NextScoresRecord;
  return m;
}

// The side's players who took part offered to each category of `t`. Reads of the game
// only who entered the lineup and the pitches each threw.
void RankTop(Program& p, const TopGame& game, TopPerformancesRecord& t) {
  const GameState& g = *p.game;
  if (t.TopMarker != kTopMarkerValue) InitialiseTop(t);
  const int side = game.side, team = game.team, opponent = game.opponent, starter = game.starter;
  const int month = game.month, day = game.day, gameNumber = game.gameNumber;
  const std::string& code = game.code;
  struct Taking {
    int k = 0;
    const PlayerRecord* r = nullptr;
    GameFigures f;
    int pitches = 0;
  };
  // The list keeps its storage from posting to posting, one for each side: the two
  // sides' lists may be ranked on the crew one beside the other.
  auto& lists = p.caches.Of<std::array<std::vector<Taking>, 3>>(ProgramCache::kTopPerformersScratch);
  std::vector<Taking>& players = lists[static_cast<std::size_t>(std::clamp(side, 0, 2))];
  players.clear();
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (!TakesPart(p, side, k)) continue;
    const PlayerRecord& r = SlotPlayer(p, side, k);
    players.push_back(Taking{k, &r, FiguresOf(r), g.GamePitchCount[U(side)][U(k)]});
  }
  // Each category is a list of its own: taking the categories one at a time for all
  // the players leaves the table as taking the players one at a time does.
  auto category = [&](int c, bool pitching) {
    TopPerformanceOffers offers(t, c);
    for (const Taking& m : players) {
      if (pitching ? m.pitches <= 0 : m.f.PlateAppearances() <= 0) continue;
      const int value = std::clamp(TopCategoryValue(m.f, c, m.pitches, pitching && m.k == starter, false), 0, 255);
      if ((pitching && value <= 0) || value < offers.Last()) continue;
      offers.Offer(TopPerformanceEntry{static_cast<std::uint8_t>(value), ClampToByte(team), ClampToByte(opponent),
                                       ClampToByte(month), ClampToByte(day), m.k, ClampToInt16(gameNumber), code,
                                       m.r->ShortName});
    }
  };
  for (int c = 1; c <= 14; ++c) category(c, false);
  for (int c = 20; c <= 28; ++c) category(c, true);
}

}  // namespace

void UpdateLeagueLeaders(Program& p) {
  if (RankedListsHandedAhead(p)) return;
  const WorkingSet& w = *p.working;
  const int side = std::clamp(w.TeamSlot, 1, kSlotCount);
  RankLeaders(p, side, w.CurrentTeam, SeasonLeadersInMemory(p));
}

void UpdateTopPerformers(Program& p) {
  if (RankedListsHandedAhead(p)) return;
  TopPerformancesRecord& t = TopPerformancesInMemory(p);
  RankTop(p, TopGameOf(p), t);
}

struct RankedListsUpdate::Inputs {
  int side = 1, team = 0;
  SeasonLeadersRecord* leaders = nullptr;
  TopPerformancesRecord* top = nullptr;
  TopGame game;
};

RankedListsUpdate::RankedListsUpdate(Program& p) : p_(p), in_(std::make_unique<Inputs>()) {
  const WorkingSet& w = *p.working;
  in_->side = std::clamp(w.TeamSlot, 1, kSlotCount);
  in_->team = w.CurrentTeam;
  in_->leaders = &SeasonLeadersInMemory(p);
  in_->top = &TopPerformancesInMemory(p);
  in_->game = TopGameOf(p);
}

RankedListsUpdate::~RankedListsUpdate() = default;

void RankedListsUpdate::Run() const {
  RankLeaders(p_, in_->side, in_->team, *in_->leaders);
  RankTop(p_, in_->game, *in_->top);
}

void UpdatePlayerGameHighs(Program& p) {
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  const int side = std::clamp(w.TeamSlot, 1, 2);
  const int opponent = SlotTeam(p, 3 - side);
  const int starter = PitcherUsed(p, side, 1);
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (!TakesPart(p, side, k)) continue;
    PlayerExtraRecord& x = SlotExtra(p, side, k);
    const GameFigures f = FiguresOf(SlotPlayer(p, side, k));
    const int pitches = g.GamePitchCount[U(side)][U(k)];
    auto record = [&](int c, int value) {
      TopGameEntry& e = x.TopGames[U(c - 1)];
      e.Value = ClampToInt16(value);
      e.Month = ClampToByte(g.ScheduleMonth);
      e.Day = ClampToByte(g.ScheduleDay);
      e.Opponent = ClampToByte(opponent);
      e.SecondValue = ClampToInt16(g.NextScoresRecord);
    };
    auto stored = [&](int c) { return static_cast<int>(x.TopGames[U(c - 1)].Value); };
    if (f.PlateAppearances() > 0) {
      for (int c = 1; c <= 14; ++c) {
        const int value = TopCategoryValue(f, c, pitches, false, true);
        if (value > 0 && value >= stored(c)) record(c, value);
      }
    }
    if (pitches <= 0) continue;
    for (int c = 20; c <= 25; ++c) {
      const int value = TopCategoryValue(f, c, pitches, false, true);
      if (value >= stored(c)) record(c, value);
    }
    if (k != starter) continue;
    const int outs = f.Outs();
    if (outs >= 15) {
      // Fewest hits and fewest earned runs in a start: the longer start holds a tie.
      const int values[2] = {f.pit.BaseHits, f.tot->EarnedRuns};
      for (int i = 0; i < 2; ++i) {
        double& heldOuts = x.TopGameTieBreaks[U(i)];
        const int c = 26 + i, v = values[i];
        if (v < stored(c) || (v == stored(c) && outs >= heldOuts) || heldOuts == 0) {
          record(c, v);
          heldOuts = outs;
        }
      }
    }
    const int score = PitchingGameScore(f, true);
    if (score >= stored(28)) record(28, score);
  }
}

}  // namespace bb
