/*
 * Edits the draft log's order and picks in memory, writes them to file, and turns them into the
 * grid and the printed results. Activation comes first: it settles the style and round count and
 * builds the team list whose length N sets the picks of a round for the grid, clicks, random order
 * and report. Team entries, random order and style changes stay in memory until a save, while a
 * new round count, a cleared grid and a cancelled pick are saved at once. Rounds and picks count
 * from 1; a 0 means no team or no pick made.
 */
#include "roster/draft/draft_order.h"

#include <algorithm>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "roster/draft/draft_teams.h"
#include "roster/draft/free_agent_pool.h"
#include "store/journal/journal.h"
#include "store/league/draft_log.h"
#include "store/league/league_records.h"
#include "store/save_failure.h"

namespace bb {

namespace {

DraftLogRecord& Log(const Program& p) { return p.rules->DraftLog; }
int Picks(const DraftOrderState& s) { return static_cast<int>(s.Teams.size()); }
// Str() of a number: a blank before the digits of one not below 0.
std::string SignedText(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

bool Ask(Program& p, const std::string& text, const std::string& title) {
  return p.Prompt().Message(text, title, PromptButtons::YesNo) == PromptAnswer::Yes;
}

// Valid numbers run from 1 to the table's size less one. Anything else gives null, which callers
// must test before they read a name.
const PlayerRecord* LeaguePlayer(const Program& p, int n) {
  const auto& table = p.working->LeaguePlayerTable;
  if (n < 1 || static_cast<std::size_t>(n) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(n)];
}

// Fills the team at pick `pick` of round 1 into the other rounds.
void FillEveryRound(Program& p, int pick, int team, int n, int lastRound) {
  DraftLogRecord& log = Log(p);
  const bool loop = log.State.DraftStyle == 1;
  for (int r = 2; r <= lastRound; ++r) {
    // In a loop draft the even rounds run backwards: with 30 teams, pick 1 of round 1 becomes pick
    // 30 in round 2 and pick 1 again in round 3. Standard keeps the same pick throughout.
    const int target = loop && r % 2 == 0 ? n + 1 - pick : pick;
    if (log.Picks.Pick(r, target) >= 1) continue;
    log.State.Order(r, target) = static_cast<std::uint8_t>(team);
  }
}

}  // namespace

void ActivateDraftOrder(Program& p, DraftOrderState& s) {
  // Record 1 only: the picks made stay as memory holds them.
  const DraftPickRecord picks = Log(p).Picks;
  LoadDraftHeader(p);
  Log(p).Picks = picks;
  DraftStateRecord& state = Log(p).State;
  if (state.DraftStyle == 0 || state.DraftStyle > 2) state.DraftStyle = 2;
  // The rounds list offers 1..40 and shows the nearest of them; the grid draws the same
  // number, so a log that was never given rounds (0) drafts one.
  state.Rounds = static_cast<std::uint8_t>(std::clamp<int>(state.Rounds, 1, kDraftRounds));
  s.Teams = DraftTeamList(p);
}

// Row 0 and column 0 carry the headings, so a cell's row and column are its pick and round
// unchanged, which the click handler counts on. A made pick shows abbreviation and short name, an
// open one only the owning city, and an open pick without a league team stays blank.
TextGrid DraftOrderGrid(const Program& p, const DraftOrderState& s) {
  const DraftLogRecord& log = Log(p);
  const int n = Picks(s);
  const int rounds = std::clamp<int>(log.State.Rounds, 0, kDraftRounds);
  TextGrid g;
  g.Reset(n + 1, rounds + 1);
  g.columnWidths.assign(static_cast<std::size_t>(rounds) + 1, 1800);
  g.columnWidths[0] = 1000;
  for (int k = 1; k <= n; ++k) g.Cell(k, 0) = "Pick" + SignedText(k);
  for (int r = 1; r <= rounds; ++r) g.Cell(0, r) = "Round" + SignedText(r);
  for (int k = 1; k <= n; ++k) {
    for (int r = 1; r <= rounds; ++r) {
      // Both tables keep 40 rounds for each pick, whatever Rounds says: round 3 of pick 2 is at (2
      // - 1) * 40 + 2 = 42.
      const int team = log.State.DraftOrder[static_cast<std::size_t>((k - 1) * 40 + (r - 1))];
      const int made = log.Picks.DraftPicks[static_cast<std::size_t>((k - 1) * 40 + (r - 1))];
      std::string& cell = g.Cell(k, r);
      if (made > 0) {
        const PlayerRecord* who = LeaguePlayer(p, made);
        cell = (LeagueTeamNumber(team) ? TrimRight(DraftTeam(p, team).TeamAbbreviation) : std::string()) + " - " +
               (who ? TrimRight(who->ShortName) : std::string());
      } else if (LeagueTeamNumber(team)) {
        cell = DraftTeamCity(p, team);
      }
    }
  }
  return g;
}

void SetDraftStyle(Program& p, int style) {
  // Other values are ignored. The order already entered is not rearranged; the style only decides
  // how the next round 1 fill or random order spreads a team.
  if (style == 1 || style == 2) Log(p).State.DraftStyle = static_cast<std::uint8_t>(style);
}

bool SaveDraftOrder(Program& p) {
  return SaveOrTell(p, "The draft log", [&] { SaveDraftLog(p); });
}

bool SetDraftRounds(Program& p, int listIndex) {
  Log(p).State.Rounds = static_cast<std::uint8_t>(std::clamp(listIndex + 1, 1, kDraftRounds));
  return SaveDraftOrder(p);
}

void ChooseDraftOrderTeam(DraftOrderState& s, int listIndex) {
  if (listIndex >= 0 && listIndex < Picks(s)) s.SelectedTeam = s.Teams[static_cast<std::size_t>(listIndex)];
}

// Prepares the changed player and team as copies, saves them with the draft log, and only then
// puts them into the tables in memory, so a failed save leaves both tables as they were. An open
// pick returns false with nothing written.
bool CancelDraftPick(Program& p, int round, int pick) {
  DraftLogRecord& log = Log(p);
  const int n = log.Picks.Pick(round, pick);
  if (n < 1) return false;
  WorkingSet& w = *p.working;
  w.DraftPool.SelectedPlayerIndex = n;
  const std::filesystem::path playerFile = p.LeagueFile(kPlayerFileName);
  // A pick naming a record the player file no longer holds only opens again.
  const bool onFile = n <= PlayerRecordCount(playerFile) && static_cast<std::size_t>(n) < w.LeaguePlayerTable.size();
  PlayerRecord player = onFile ? w.LeaguePlayerTable[static_cast<std::size_t>(n)] : PlayerRecord{};
  const int team = player.PlayerTeamNumber;
  player.PlayerTeamNumber = kFreeAgentTeam;
  player.LegacyTeamByte = kFreeAgentTeam;
  player.StatParkNumber = 0;
  TeamRecord record;
  const bool rostered = onFile && LeagueTeamNumber(team);
  if (rostered) {
    record = ReadTeamRecord(p, team);
    // The roster places are 1 to 100. A match is set to 0 where it stands and the others don't
    // move, so the roster may hold gaps; the scan goes on to catch a number entered twice.
    for (int k = 1; k <= 100; ++k)
      if (record.RosterPlayerNumbers[static_cast<std::size_t>(k)] == n) record.RosterPlayerNumbers[static_cast<std::size_t>(k)] = 0;
  }
  // The pick is opened in the log itself because the encoder below reads it from there; the
  // failure branch has to put the number back.
  log.Picks.Pick(round, pick) = 0;
  const bool saved = SaveOrTell(p, "The cancelled pick", [&] {
    Journal j(p.folders.ActiveLeagueFolder);
    if (onFile) j.WriteRecord(playerFile, n, kPlayerRecordLength, EncodePlayerRecord(player));
    if (rostered) j.WriteRecord(p.LeagueFile(kTeamFileName), team, kTeamRecordLength, EncodeTeamRecord(record));
    // Record 1 goes out as well, so order entries still held only in memory are saved along with
    // the cancelled pick.
    j.WriteRecord(p.LeagueFile(kDraftLogFileName), 1, kDraftLogRecordLength, EncodeDraftStateRecord(log.State));
    j.WriteRecord(p.LeagueFile(kDraftLogFileName), 2, kDraftLogRecordLength, EncodeDraftPickRecord(log.Picks));
    j.Commit();
  });
  if (!saved) {
    log.Picks.Pick(round, pick) = static_cast<std::int16_t>(n);
    return false;
  }
  if (onFile) w.LeaguePlayerTable[static_cast<std::size_t>(n)] = player;
  if (rostered) p.directory->TeamTable[static_cast<std::size_t>(team)] = record;
  w.DraftPool.FreeAgentsLoaded = "N";
  LoadAgents(p);
  return true;
}

DraftOrderClick DraftOrderCellClicked(Program& p, DraftOrderState& s, int row, int column) {
  DraftLogRecord& log = Log(p);
  const int n = Picks(s);
  if (row < 1 || column < 1 || row > n || column > std::min<int>(log.State.Rounds, kDraftRounds)) return DraftOrderClick::Nothing;
  const int pick = row, round = column;
  const int made = log.Picks.Pick(round, pick);
  // A made pick is dealt with before any team entry, so a click can't change its owner until the
  // pick is cancelled.
  if (made >= 1) {
    const PlayerRecord* who = LeaguePlayer(p, made);
    const std::string title = (who ? TrimRight(who->ShortName) : std::string()) + " was selected here!";
    if (!Ask(p, "Cancel This Selection?", title)) return DraftOrderClick::Nothing;
    return CancelDraftPick(p, round, pick) ? DraftOrderClick::PickCancelled : DraftOrderClick::Refused;
  }
  if (s.SelectedTeam == 0) {
    p.Prompt().Message("You must select a team to enter.", "You must select a team to enter.");
    return DraftOrderClick::Refused;
  }
  log.State.Order(round, pick) = static_cast<std::uint8_t>(s.SelectedTeam);
  // Only round 1 offers the fill. Unlike Ask, which needs a Yes, this test takes every answer but
  // No as consent.
  if (round == 1 &&
      p.Prompt().Message("Fill this selection for every round?", "Fill this selection for every round?",
                         PromptButtons::YesNo) != PromptAnswer::No)
    FillEveryRound(p, pick, s.SelectedTeam, n, log.State.Rounds);
  return DraftOrderClick::TeamEntered;
}

bool RandomDraftOrder(Program& p, DraftOrderState& s) {
  DraftLogRecord& log = Log(p);
  const int n = Picks(s);
  const int rounds = std::min<int>(log.State.Rounds, kDraftRounds);
  for (int r = 1; r <= rounds; ++r) {
    for (int k = 1; k <= n; ++k) {
      if (log.Picks.Pick(r, k) > 0) {
        p.Prompt().Message("The draft has already begun!", "The draft has already begun!");
        return false;
      }
    }
  }
  if (!Ask(p, "Create random draft order?", "Create random draft order?")) return false;
  log.State.DraftOrder.fill(0);
  std::vector<char> placed(static_cast<std::size_t>(n) + 1, 0);
  const bool loop = log.State.DraftStyle == 1;
  for (int k = 1; k <= n; ++k) {
    int at = 0;
    // Draws until an unplaced team comes; a generator that keeps giving placed ones
    // is given up on after a fixed number of draws, for the first unplaced team.
    for (int tries = 0; tries < 64 * n && at == 0; ++tries) {
      const int drawn = RandomInt(p, n);
      if (drawn >= 1 && drawn <= n && !placed[static_cast<std::size_t>(drawn)]) at = drawn;
    }
    // Takes effect only when the draws found nobody. An unplaced team is sure to remain, since k -
    // 1 are placed before pick k, so `at` is never 0 past this loop.
    for (int q = 1; q <= n && at == 0; ++q)
      if (!placed[static_cast<std::size_t>(q)]) at = q;
    placed[static_cast<std::size_t>(at)] = 1;
    const int team = s.Teams[static_cast<std::size_t>(at - 1)];
    s.SelectedTeam = team;
    log.State.Order(1, k) = static_cast<std::uint8_t>(team);
    // Every round up to kDraftRounds is filled, so raising the number of rounds later finds an
    // order already there. In a loop draft with 30 teams, the team drawn for pick 3 gets pick 28
    // in round 2.
    for (int r = 2; r <= kDraftRounds; ++r) log.State.Order(r, loop && r % 2 == 0 ? n + 1 - k : k) = static_cast<std::uint8_t>(team);
  }
  return true;
}

bool ClearDraftGrid(Program& p) {
  if (!Ask(p, "Clear Draft Grid?", "Clear Draft Grid?")) return false;
  DraftLogRecord& log = Log(p);
  const int rounds = std::min<int>(log.State.Rounds, kDraftRounds);
  for (int r = 1; r <= rounds; ++r) {
    for (int k = 1; k <= kDraftPicks; ++k) {
      log.State.Order(r, k) = 0;
      log.Picks.Pick(r, k) = 0;
    }
  }
  SaveDraftOrder(p);
  return true;
}

namespace {

// The position the results name: most real games above 10 (the lower of equal
// ones), else the designated hitter.
int ResultsPosition(const PlayerRecord& r) {
  // Starting at 10 for both makes the designated hitter the answer unless a position beats 10
  // games. With 12 games at 1B and 12 at 3B, the strict comparison keeps 1B.
  int best = 10, games = 10;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
    if (g > games) best = pos, games = g;
  }
  return best;
}

// Text placed from column `column` (1-based), as a printed tab stop puts it.
void PutAt(std::string& line, int column, const std::string& text) {
  const auto at = static_cast<std::size_t>(column - 1);
  // Text already past the column is never cut: a line of 40 characters asked for column 35 gets
  // one blank, and the new text begins at column 42.
  if (line.size() < at) line.resize(at, ' ');
  else if (line.size() > at) line += ' ';
  line += text;
}

}  // namespace

std::vector<std::string> DraftResultsLines(const Program& p, const DraftOrderState& s) {
  static const char* const kPositions[11] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  const DraftLogRecord& log = Log(p);
  const int rounds = std::min<int>(log.State.Rounds, kDraftRounds);
  const int n = Picks(s);
  std::vector<std::string> lines = {"Draft Grid", ""};
  // Rounds go three to a block, rounded up: 3 rounds give 1.99 and one block, 4 give 2.32 and two.
  const int groups = static_cast<int>(rounds / 3.0 + 0.99);
  auto madeAt = [&](int r, int k) -> int {
    // With 40 rounds the 14th block also asks for rounds 41 and 42. Without this test, round 41
    // would index round 1 of the next pick.
    if (r > kDraftRounds) return 0;
    return log.Picks.DraftPicks[static_cast<std::size_t>((k - 1) * 40 + (r - 1))];
  };
  for (int g = 1; g <= groups; ++g) {
    const int r = 3 * g - 2;
    lines.emplace_back();
    std::string header;
    PutAt(header, 1, "    Round" + SignedText(r));
    PutAt(header, 35, "    Round" + SignedText(r + 1));
    // Five blanks from column 69 put the word at column 74, right above the team abbreviation of
    // an entry that starts at column 70 with a three-character number and a blank.
    PutAt(header, 69, "     Round" + SignedText(r + 2));
    lines.push_back(header);
    for (int k = 1; k <= n; ++k) {
      std::string line;
      const int columns[3] = {1, 35, 70};
      for (int c = 0; c < 3; ++c) {
        const int made = madeAt(r + c, k);
        if (made <= 0) continue;
        const PlayerRecord* who = LeaguePlayer(p, made);
        const int team = log.State.DraftOrder[static_cast<std::size_t>((k - 1) * 40 + (r + c - 1))];
        std::string abbreviation = LeagueTeamNumber(team) ? DraftTeam(p, team).TeamAbbreviation : std::string();
        abbreviation.resize(3, ' ');
        std::string number = std::to_string(k);
        if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
        std::string text = number + " " + abbreviation + " ";
        if (who) text += Trim(who->FirstName) + " " + Trim(who->LastName) + " " + kPositions[ResultsPosition(*who)];
        PutAt(line, columns[c], text);
      }
      lines.push_back(line);
    }
  }
  return lines;
}

void ViewDraftResults(Program& p, const DraftOrderState& s) { PresentReport(p, DraftResultsLines(p, s), "DRAFT"); }

}  // namespace bb
