/*
 * Carries the draft forward pick by pick and writes its results. FindPickOnTheClock searches the
 * draft log for the first open pick and stores the team in the pool and the round and pick in
 * DraftFlow; PutPlayerOnTeam reads those shared values to place a player, and ContinueDraft
 * repeats the pair for computer teams until a person must choose, a pause is due or the picks run
 * out. DraftPlayerCommand enters a person's choice and then resumes that loop. A manual draft
 * chooses its team with ChooseManualDraftTeam and enters no pick.
 */
#include "roster/draft/draft_flow.h"

#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/ratings/rating_frame.h"
#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "roster/draft/computer_draft.h"
#include "roster/draft/draft_state.h"
#include "roster/draft/draft_teams.h"
#include "roster/draft/free_agent_pool.h"
#include "roster/draft/general_managers.h"
#include "store/journal/journal.h"
#include "store/league/league_records.h"
#include "store/save_failure.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

void Tell(Program& p, const std::string& text) { p.Prompt().Message(text, text); }

DraftPoolState& Pool(Program& p) { return p.working->DraftPool; }

// The player file's size in records while the pool is not built, else the pool's.
int PlayerCount(Program& p) {
  const int pooled = Pool(p).LeaguePlayerCount;
  if (pooled > 0) return pooled;
  return static_cast<int>(PlayerRecordCount(p.LeagueFile(kPlayerFileName)));
}

// A pick passed because the team was full stays open in the log, so the flow's own set has to rule
// it out; otherwise the search would return to it for ever.
bool OpenAndNotPassed(const DraftLogRecord& log, const DraftFlow& f, int round, int pick, int count) {
  return DraftPickOpen(log, round, pick, count) && !f.PassedPicks.contains({round, pick});
}

std::string PositionText(const Program& p, int position) {
  const std::string& shown = TableText(p.settings->tables.PositionAbbreviations, position);
  return shown.empty() ? PositionAbbreviation(position) : shown;
}

std::string Right(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }
std::string Left(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }
std::string Padded(const std::string& s, std::size_t n) { return s.size() >= n ? s : s + std::string(n - s.size(), ' '); }

// Round r's number as the draft's texts print it.
std::string Number(int n) { return std::to_string(n); }

// Reads from the player file when the table does not reach `n`, so names can be listed before the
// table is filled.
PlayerRecord LeaguePlayer(Program& p, int n) {
  const auto& table = p.working->LeaguePlayerTable;
  if (n >= 1 && static_cast<std::size_t>(n) < table.size()) return table[static_cast<std::size_t>(n)];
  return ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), n);
}

}  // namespace

DraftClock NoTeamClock(bool manual) {
  DraftClock c;
  c.TeamLabel = manual ? " Select Draft Team " : " Draft Complete ";
  return c;
}

DraftClock TeamClock(const Program& p, int team, const std::string& pickLabel) {
  DraftClock c;
  c.PickLabel = pickLabel;
  c.TeamLabel = DraftTeamCity(p, team);
  const DraftTeamColours colours = DraftTeamLabelColours(p, team);
  c.ForeColor = colours.Fore;
  c.BackColor = colours.Back;
  c.Open = true;
  return c;
}

// The search starts from round 1 on each call, so an earlier pick that is open again comes up
// before later ones. Team, round and pick are set together, and zero in the three of them means
// that no pick is left.
DraftClock FindPickOnTheClock(Program& p, DraftFlow& f) {
  const DraftLogRecord& log = p.rules->DraftLog;
  const int count = PlayerCount(p);
  const int rounds = ReadRounds(log.State);
  for (int r = 1; r <= rounds; ++r) {
    for (int k = 1; k <= kDraftPicks; ++k) {
      if (!OpenAndNotPassed(log, f, r, k, count)) continue;
      const int team = DraftTeamAt(log.State, r, k);
      Pool(p).DraftingTeam = team;
      f.CurrentDraftRound = r;
      f.CurrentPickNumber = k;
      return TeamClock(p, team, "Round:" + Number(r));
    }
  }
  Pool(p).DraftingTeam = 0;
  f.CurrentDraftRound = 0;
  f.CurrentPickNumber = 0;
  DraftClock c = NoTeamClock(false);
  if (rounds > 0) c.PickLabel = "Round:" + Number(rounds);
  return c;
}

// Changes the player and the pick in memory, saves them with the roster, and on failure puts
// memory back. `enterPick` is false for a manual draft, which fills a roster place but leaves the
// draft log's picks alone. The caller must have set the drafting team.
PickPlacement PutPlayerOnTeam(Program& p, DraftFlow& f, int player, bool enterPick) {
  WorkingSet& w = *p.working;
  const int team = Pool(p).DraftingTeam;
  if (!LeagueTeamNumber(team) || player < 1 || static_cast<std::size_t>(player) >= w.LeaguePlayerTable.size())
    return PickPlacement::NotSaved;
  TeamRecord record = ReadTeamRecord(p, team);
  int place = 0;
  // Takes the lowest empty place; places count from 1, so 0 still standing after the loop means a
  // full roster.
  for (int k = 1; k <= kRosterPlaces && place == 0; ++k)
    if (record.RosterPlayerNumbers[static_cast<std::size_t>(k)] == 0) place = k;
  if (place == 0) {
    Tell(p, "This team is full!");
    return PickPlacement::TeamFull;
  }
  const bool pickOnTheClock = enterPick && f.CurrentDraftRound > 0 && f.CurrentPickNumber > 0;
  PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(player)];
  // `r` refers to the table entry itself and is altered before the save, so a copy is kept for
  // undoing.
  const PlayerRecord before = r;
  const TeamRecord teamBefore = p.directory->TeamTable[static_cast<std::size_t>(team)];
  std::int16_t pickBefore = 0;
  if (pickOnTheClock) pickBefore = p.rules->DraftLog.Picks.Pick(f.CurrentDraftRound, f.CurrentPickNumber);

  // A manual draft keeps no round.
  r.DraftRound = static_cast<std::uint8_t>(pickOnTheClock ? f.CurrentDraftRound : 0);
  record.RosterPlayerNumbers[static_cast<std::size_t>(place)] = static_cast<std::int16_t>(player);

  // His manager settings are made on a copy in slot 1 as a player of the team.
  const int savedSlot = w.TeamSlot, savedIndex = w.RosterIndex, savedTeam = w.CurrentTeam;
  PlayerRecord& slot = w.PlayerTable[1][1];
  slot = r;
  // Positions without a real game lose their range before the manager settings are made; the array
  // starts at 0, so position 1 is entry 0.
  for (int pos = 1; pos <= 9; ++pos)
    if (RealGamesAt(slot, pos) == 0) slot.FieldingRange[static_cast<std::size_t>(pos - 1)] = 0;
  slot.PlayerTeamNumber = static_cast<std::int16_t>(team);
  // The current slot, place and team are shared through the working set, so they point at the copy
  // just for the call and are then put back. Place 1 of slot 1 keeps the copy.
  w.TeamSlot = 1;
  w.RosterIndex = 1;
  w.CurrentTeam = team;
  SetDefaultPlayerManagerSettings(p, 1, 1);
  r = slot;
  w.TeamSlot = savedSlot;
  w.RosterIndex = savedIndex;
  w.CurrentTeam = savedTeam;

  const PitchingTotalsLine& t = AgentTotals(r);
  r.UsageLimitAtBats = r.CombinedBattingLine.AtBats;
  r.UsageLimitGames = t.GamesPitched;
  r.UsageLimitStarts = t.GamesStarted;
  // Whole innings: 200 outs give a limit of 66.
  r.UsageLimitInnings = static_cast<std::int16_t>(t.OutsPitched / 3);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  if (team <= 99) r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  // The log is filled before the save because the journal's records are encoded from it.
  if (pickOnTheClock)
    p.rules->DraftLog.Picks.Pick(f.CurrentDraftRound, f.CurrentPickNumber) = static_cast<std::int16_t>(player);

  const DraftLogRecord& log = p.rules->DraftLog;
  const bool saved = SaveOrTell(p, "The draft pick", [&] {
    Journal j(p.folders.ActiveLeagueFolder);
    j.WriteRecord(p.LeagueFile(kTeamFileName), team, kTeamRecordLength, EncodeTeamRecord(record));
    j.WriteRecord(p.LeagueFile(kPlayerFileName), player, kPlayerRecordLength, EncodePlayerRecord(r));
    j.WriteRecord(p.LeagueFile(kDraftLogFileName), 1, kDraftLogRecordLength, EncodeDraftStateRecord(log.State));
    j.WriteRecord(p.LeagueFile(kDraftLogFileName), 2, kDraftLogRecordLength, EncodeDraftPickRecord(log.Picks));
    j.Commit();
  });
  if (!saved) {
    r = before;
    p.directory->TeamTable[static_cast<std::size_t>(team)] = teamBefore;
    if (pickOnTheClock) p.rules->DraftLog.Picks.Pick(f.CurrentDraftRound, f.CurrentPickNumber) = pickBefore;
    return PickPlacement::NotSaved;
  }
  p.directory->TeamTable[static_cast<std::size_t>(team)] = record;
  auto& marks = Pool(p).RosteredPlayerMark;
  if (static_cast<std::size_t>(player) < marks.size()) marks[static_cast<std::size_t>(player)] = 1;
  return PickPlacement::Placed;
}

namespace {

// The pause after a round comes when no later pick of the same round is still open: with pick 5
// just made, the search runs from 6 up to kDraftPicks.
bool PauseAfterPick(Program& p, const DraftFlow& f) {
  const DraftLogRecord& log = p.rules->DraftLog;
  switch (ReadDraftPause(log.State)) {
    case DraftPauseChoice::AfterEachPick: return true;
    case DraftPauseChoice::AfterEachRound: {
      const int count = PlayerCount(p);
      for (int k = f.CurrentPickNumber + 1; k <= kDraftPicks; ++k)
        if (OpenAndNotPassed(log, f, f.CurrentDraftRound, k, count)) return false;
      return true;
    }
    case DraftPauseChoice::AfterDraft: return false;
  }
  return false;
}

}  // namespace

// Each turn looks up the pick afresh and either stops with a reason or handles one computer
// choice. Passed picks do not count in PicksMade.
DraftRun ContinueDraft(Program& p, DraftFlow& f, const std::function<void()>& afterPick) {
  DraftRun run;
  // A request left from an earlier run would otherwise stop this one at once.
  f.PauseRequested = false;
  for (;;) {
    // The next pick is found before the pause is tested, so a paused draft already has the next
    // team. It also means that a pause after the last pick returns Paused, and the draft is
    // reported complete on the following call.
    FindPickOnTheClock(p, f);
    if (f.PauseRequested) {
      run.Stop = DraftStop::Paused;
      return run;
    }
    const int team = Pool(p).DraftingTeam;
    if (team == 0) {
      Tell(p, "Round-By-Round Draft Is Complete (" + Number(ReadRounds(p.rules->DraftLog.State)) + " Rounds)!");
      run.Stop = DraftStop::Complete;
      return run;
    }
    const int kind = p.rules->DraftLog.State.ManagerKind(team);
    if (kind == kHumanGeneralManager) {
      LoadAgents(p);
      run.Stop = DraftStop::HumanOnTheClock;
      return run;
    }
    if (kind != kComputerGeneralManager) {
      run.Stop = DraftStop::UnknownManager;
      return run;
    }
    const DraftSuggestion s = ComputerSuggestPlayer(p, team);
    Pool(p).SelectedPlayerIndex = s.Player;
    if (s.Player == 0) {
      Tell(p, "There are no more available free agents!");
      run.Stop = DraftStop::NoFreeAgents;
      return run;
    }
    const PickPlacement placed = PutPlayerOnTeam(p, f, s.Player, true);
    if (placed == PickPlacement::NotSaved) {
      run.Stop = DraftStop::NotSaved;
      return run;
    }
    if (placed == PickPlacement::TeamFull) f.PassedPicks.insert({f.CurrentDraftRound, f.CurrentPickNumber});
    else ++run.PicksMade;
    Pool(p).SelectedPlayerIndex = 0;
    // Set before `afterPick`, so that a pause requested inside the callback is not overwritten.
    f.PauseRequested = PauseAfterPick(p, f);
    if (afterPick) afterPick();
  }
}

DraftPlayerResult DraftPlayerCommand(Program& p, DraftFlow& f, bool manual) {
  DraftPlayerResult out;
  DraftPoolState& pool = Pool(p);
  if (pool.DraftingTeam == 0) {
    Tell(p, "You must specify a team!");
    return out;
  }
  const int n = pool.SelectedPlayerIndex;
  // Only a free agent can be drafted: a player placed already is no choice.
  if (n < 1 || static_cast<std::size_t>(n) >= p.working->LeaguePlayerTable.size() ||
      p.working->LeaguePlayerTable[static_cast<std::size_t>(n)].PlayerTeamNumber != kFreeAgentTeam) {
    Tell(p, "You must specify a player!");
    return out;
  }
  // The round is still 0 when no pick has been looked up. The lookup can replace the drafting
  // team, or clear it when the picks have run out, hence the second test.
  if (!manual && f.CurrentDraftRound == 0) FindPickOnTheClock(p, f);
  if (!manual && pool.DraftingTeam == 0) return out;
  const PickPlacement placed = PutPlayerOnTeam(p, f, n, !manual);
  if (placed == PickPlacement::NotSaved) return out;
  // A full team ends a manual draft's command with the player still selected, while the round
  // draft passes the pick and carries on with Placed false.
  if (placed == PickPlacement::TeamFull) {
    if (manual) return out;
    f.PassedPicks.insert({f.CurrentDraftRound, f.CurrentPickNumber});
  }
  out.Placed = placed == PickPlacement::Placed;
  pool.SelectedPlayerIndex = 0;
  if (!manual) {
    out.Continued = true;
    out.Run = ContinueDraft(p, f);
  }
  return out;
}

int ComputerSuggestCommand(Program& p) {
  DraftPoolState& pool = Pool(p);
  if (pool.DraftingTeam == 0) {
    Tell(p, "You must specify a team!");
    return 0;
  }
  pool.SelectedPlayerIndex = ComputerSuggestPlayer(p, pool.DraftingTeam).Player;
  return pool.SelectedPlayerIndex;
}

// Loads the chosen team into slot 1; team 0 just clears the choice. CurrentTeam is put back, while
// TeamSlot stays at 1.
void ChooseManualDraftTeam(Program& p, int team) {
  Pool(p).DraftingTeam = team;
  if (team == 0) return;
  WorkingSet& w = *p.working;
  const int savedTeam = w.CurrentTeam;
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  LoadTeam(p);
  w.CurrentTeam = savedTeam;
}

namespace {

// The position "View Picks>" names: most real games (a later one only with strictly
// more), a random outfield position without games, the pitcher past five games.
int PicksPosition(Program& p, const PlayerRecord& r) {
  int pos = PrimaryPosition(r);
  if (pos == 0) pos = RandomInt(p, 3) + 6;
  // Tested last so that it wins: 6 games pitched outweigh 100 in the field.
  if (AgentTotals(r).GamesPitched > 5) pos = 1;
  return pos;
}

}  // namespace

// Round 7, pick 4 begins with " 7-4 ", the round set right and the pick set left, so that the
// columns line up. An open pick still gets its line.
std::vector<std::string> DraftPicksLines(Program& p, int team) {
  std::vector<std::string> lines;
  const DraftLogRecord& log = p.rules->DraftLog;
  lines.push_back(Trim(DraftTeam(p, team).TeamCity) + " Draft choices");
  lines.emplace_back();
  const int count = PlayerCount(p);
  const int rounds = ReadRounds(log.State);
  for (int r = 1; r <= rounds; ++r) {
    for (int k = 1; k <= kDraftPicks; ++k) {
      if (DraftTeamAt(log.State, r, k) != team) continue;
      // A pick number of three figures is printed whole rather than cut to two.
      std::string line = Right("   " + Number(r), 2) + "-" + (k < 100 ? Left(Number(k) + "  ", 2) : Number(k)) + "  ";
      const int n = DraftPickAt(log.Picks, r, k, count);
      if (n > 0) {
        const PlayerRecord who = LeaguePlayer(p, n);
        line += Right("  " + PositionText(p, PicksPosition(p, who)), 2) + " " + Trim(who.FirstName) + " " + Trim(who.LastName);
      } else {
        line += " ";
      }
      lines.push_back(line);
    }
  }
  return lines;
}

// Loads the team into slot 3, not the slot 1 used for placing players; the current slot and team
// are put back afterwards. Pitchers come first, starters before the others, then a rule of dashes,
// then fielders by position.
std::vector<std::string> TeamSnapshotLines(Program& p, int team) {
  WorkingSet& w = *p.working;
  const int savedTeam = w.CurrentTeam, savedSlot = w.TeamSlot;
  w.TeamSlot = 3;
  w.CurrentTeam = team;
  w.SlotTeamNumber[3] = team;
  LoadTeam(p);
  std::vector<std::string> lines;
  auto name = [](const PlayerRecord& r) { return Left(Padded(r.LastName, 15), 12); };
  auto pitcherLine = [&](const PlayerRecord& r) {
    const PitchingTotalsLine& t = AgentTotals(r);
    std::string line = " P " + name(r) + " G-" + Number(t.GamesPitched);
    if (t.GamesStarted > 0) line += " GS-" + Number(t.GamesStarted);
    return line;
  };
  const auto& slot = w.PlayerTable[3];
  for (int block = 1; block <= 2; ++block) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = slot[static_cast<std::size_t>(k)];
      const PitchingTotalsLine& t = AgentTotals(r);
      if (r.PlayerTeamNumber != team || t.GamesPitched == 0) continue;
      // Half the games or more as starts: 10 of 20 is a starter, 10 of 21 is not, because 21 / 2.0
      // is 10.5.
      const bool starter = t.GamesStarted >= t.GamesPitched / 2.0;
      if (starter == (block == 1)) lines.push_back(pitcherLine(r));
    }
  }
  lines.push_back(std::string(75, '-'));
  for (int pos = 2; pos <= 9; ++pos) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = slot[static_cast<std::size_t>(k)];
      if (r.PlayerTeamNumber != team) continue;
      // Pitching games set the mark that a fielding position must beat outright. A player with no
      // games stays at 10 and is listed nowhere; one who pitched but played more games at a
      // fielding position appears in both parts.
      int primary = AgentTotals(r).GamesPitched > 0 ? 1 : 10;
      int games = AgentTotals(r).GamesPitched;
      for (int q = 2; q <= 9; ++q) {
        if (RealGamesAt(r, q) > games) primary = q, games = RealGamesAt(r, q);
      }
      if (primary != pos) continue;
      const std::string abbreviation = PositionText(p, pos);
      std::string line = Right("  " + abbreviation, 2) + " " + name(r) + " " + abbreviation + "-" + Number(games);
      for (int q = 2; q <= 9; ++q)
        if (q != pos && RealGamesAt(r, q) > 0) line += " " + PositionText(p, q);
      lines.push_back(line);
    }
  }
  w.CurrentTeam = savedTeam;
  w.TeamSlot = savedSlot;
  return lines;
}

// Clearing the box resets the start-up screen to 0 just when the draft was the one chosen; another
// choice stays as it is. Nothing is saved when the setting does not change.
void SetDraftOpeningScreen(Program& p, bool checked) {
  SettingsRecord& s = p.settings->record;
  const int was = s.Get(setting::StartUpScreen);
  int now = was;
  if (checked) now = kDraftStartUpScreen;
  else if (was == kDraftStartUpScreen) now = 0;
  if (now == was) return;
  s.Set(setting::StartUpScreen, now);
  SaveOrTell(p, "The settings", [&] { SaveSetupFile(p); });
}

bool DraftOpeningScreenChecked(const Program& p) {
  return p.settings->record.Get(setting::StartUpScreen) == kDraftStartUpScreen;
}

}  // namespace bb
