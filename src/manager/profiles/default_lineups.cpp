// Saved lineups 1 and 6 of a team as the computer would field them against a left-
// and a right-handed starter. The two set-up passes run the lineup builders on
// cleared game tables; everything they touch is put back afterwards, so a tool run
// between games, or a team load while a game is being set up, changes nothing but
// the team's saved lineups.
#include <memory>

#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "manager/default_manager.h"
#include "manager/lineups/lineup_tools.h"
#include "manager/profiles/profile_tools.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

using namespace profile;

namespace {

inline constexpr int kGameSlots = 2;

// Everything the set-up passes change, kept to be put back.
struct SetUpSnapshot {
  explicit SetUpSnapshot(Program& p)
      : game(*p.game),
        inProgress(p.session.GameInProgress),
        underway(p.session.GameUnderway),
        unavailable(p.working->PlayerUnavailable),
        outByDate(p.working->PlayerOutByDate),
        pitchCount(p.working->EstimatedPitchCount),
        slotTeams(p.working->SlotTeamNumber),
        currentTeam(p.working->CurrentTeam),
        teamSlot(p.working->TeamSlot),
        statSet(p.working->StatSet) {
    for (int s = 1; s <= kGameSlots; ++s) players[static_cast<std::size_t>(s)] = p.working->PlayerTable[static_cast<std::size_t>(s)];
  }
  void Restore(Program& p) const {
    *p.game = game;
    p.session.GameInProgress = inProgress;
    p.session.GameUnderway = underway;
    WorkingSet& w = *p.working;
    w.PlayerUnavailable = unavailable;
    w.PlayerOutByDate = outByDate;
    w.EstimatedPitchCount = pitchCount;
    w.SlotTeamNumber = slotTeams;
    w.CurrentTeam = currentTeam;
    w.TeamSlot = teamSlot;
    w.StatSet = statSet;
    for (int s = 1; s <= kGameSlots; ++s) w.PlayerTable[static_cast<std::size_t>(s)] = players[static_cast<std::size_t>(s)];
  }

  GameState game;
  std::string inProgress, underway;
  SlotTable<int> unavailable, outByDate, pitchCount;
  std::array<int, kSlotCount + 1> slotTeams;
  int currentTeam, teamSlot, statSet;
  std::array<std::array<PlayerRecord, kRosterPlaces + 1>, kGameSlots + 1> players{};
};

// The current game's tables of every side and slot, as before a first game.
void ClearGameTables(Program& p) {
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  for (int side = 1; side <= kGameSlots; ++side) {
    auto k = static_cast<std::size_t>(side);
    for (auto& mark : g.SubstitutionMark[k]) mark.clear();
    g.LineupSpotCode[k].fill(0);
    g.PlayerAtPosition[k].fill(0);
    g.BattingOrderPosition[k].fill(0);
    g.BattingOrder[k].fill(0);
    for (PlayerRecord& r : w.PlayerTable[k]) {
      r.BattingExtrasByKind[kGameKind - 1].GamesPlayed = 0;
      r.PitchingTotals[kGameKind - 1].GamesPitched = 0;
    }
  }
  for (auto* table : {&w.PlayerUnavailable, &w.PlayerOutByDate, &w.EstimatedPitchCount})
    for (auto& row : *table) row.fill(0);
}

}  // namespace

void CreateDefaultLineups(Program& p, int slot) { CreateSavedLineups(p, slot, {1, 6}); }

void CreateSavedLineups(Program& p, int slot, std::initializer_list<int> lineups) {
  if (slot < 1 || slot > kGameSlots) return;
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  auto& players = w.PlayerTable[static_cast<std::size_t>(slot)];
  for (PlayerRecord& r : players) {
    r.PresetLineupSpot.fill(0);
    r.PresetLineupPosition.fill(0);
  }
  // Kept on the heap: the game state and two rosters of records are large.
  const auto saved = std::make_unique<SetUpSnapshot>(p);
  p.session.GameInProgress = "N";
  p.session.GameUnderway = "N";
  g.SideManagerKind[static_cast<std::size_t>(slot)] = "C";
  // The builders find the team through the slot it plays from.
  w.SlotTeamNumber[static_cast<std::size_t>(slot)] = ProfileTeam(p);

  std::array<std::array<std::uint8_t, 10>, kRosterPlaces + 1> spots{}, positions{};
  for (int lineup : lineups) {
    if (lineup < 1 || lineup > 10) continue;
    ClearGameTables(p);
    // The pitcher bats only where the team's league has no designated hitter.
    const bool dh = lineup::TeamLeagueUsesDh(p, ProfileTeam(p));
    g.DhInUse = dh ? "Y" : "N";
    g.PitcherBattingSlot[static_cast<std::size_t>(slot)] = dh ? 10 : 9;
    g.DhBattingSlot[static_cast<std::size_t>(slot)] = 0;
    g.manager.LineupHand = lineup <= 5 ? 1 : 2;
    ChooseComputerLineupPlayers(p, slot);
    SetComputerBattingOrder(p, slot);
    auto l = static_cast<std::size_t>(lineup - 1);
    for (int place = 1; place <= 9; ++place) {
      int r = g.BattingOrder[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
      if (r < 1 || r > kRosterPlaces) continue;
      spots[static_cast<std::size_t>(r)][l] = static_cast<std::uint8_t>(place);
      int pos = g.BattingOrderPosition[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
      if (pos > 0) positions[static_cast<std::size_t>(r)][l] = static_cast<std::uint8_t>(pos);
    }
  }
  saved->Restore(p);
  for (int r = 1; r <= kRosterPlaces; ++r) {
    players[static_cast<std::size_t>(r)].PresetLineupSpot = spots[static_cast<std::size_t>(r)];
    players[static_cast<std::size_t>(r)].PresetLineupPosition = positions[static_cast<std::size_t>(r)];
  }
}

}  // namespace bb
