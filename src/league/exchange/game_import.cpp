#include "league/exchange/game_import.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/driver/injury_history.h"
#include "engine/session/date_journal.h"
#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/game_completion.h"
#include "game/posting/season_bookkeeping.h"
#include "game/playoff_lines.h"
#include "game/posting_steps.h"
#include "game/resume/rebuild_stats.h"
#include "league/exchange/export_file.h"
#include "league/exchange/import_traded.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/playoff_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/playoffs.h"
#include "store/league/ranked_tables.h"
#include "store/league/schedule.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

constexpr const char* kRefusalTitle = "Game Will Not Be Imported!";

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

std::string City(Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return team > 0 && U(team) < t.size() ? Trim(t[U(team)].TeamCity) : std::string();
}

std::string MonthName(Program& p, int month) { return TableText(p.settings->tables.MonthFullNames, month); }

// A number as the number-to-text conversion writes it: a leading blank for 0 and up.
std::string Spaced(int n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

bool TeamUsable(Program& p, int team) {
  return IsTeamNumber(team) && U(team) < p.directory->TeamTable.size() && p.directory->TeamTable[U(team)].TeamInUse == 1;
}

std::string Cut(const std::string& s, std::size_t n) { return TrimRight(s.substr(0, std::min(n, s.size()))); }

int PitcherUsedInBox(const BoxScoreHeaderRecord& h, int side, int n) {
  if (n < 1 || n > 20 || n > h.SavedPitchersUsedCount[BoxSide(side)]) return 0;
  return h.SavedPitchersUsed[U((side - 1) * 20 + n - 1)];
}

int BoxHomeRuns(const BoxScoreHeaderRecord& h, int side) {
  int total = 0;
  for (int line = 1; line <= kBoxLinesPerSide; ++line) {
    if (h.BoxPlayerId[BoxSideLine(side, line)] == 0) continue;
    for (int hand = 1; hand <= 2; ++hand) total += h.BattingLines[BoxHandSideLine(hand, side, line)].HomeRuns;
  }
  return total;
}

// The played-game record of an imported game, from its box header alone.
GameResultRecord ResultOf(Program& p, const BoxScoreHeaderRecord& h, int number, bool playoff, int entry) {
  GameResultRecord r;
  InitResultExtension(r);
  r.BoxScoreName = "BOX" + std::to_string(number);
  r.BoxFormatCode = static_cast<std::int16_t>(kBoxFormatYear);
  r.ScheduledDay = h.GameDay;
  r.ScheduledMonth = h.GameMonth;
  r.ScheduledSeasonYear = h.GameYear;
  r.InningsPlayed = h.SavedInning;
  r.WinningPitcherText = Cut(h.WinningPitcherText, 20);
  r.LosingPitcherText = Cut(h.LosingPitcherText, 20);
  r.SavePitcherText = Cut(h.SavePitcherText, 20);
  r.DatePlayed = Cut(h.SavedOnDate, 10);
  r.GameHeadline = Cut(h.ScheduleNote, 58);
  r.GameInjuryNote = Cut(p.game->BoxSet.BoxTextTable.SavedInjuryNote, 16);
  r.ResultGameKind = playoff ? 'P' : 'L';
  r.RainedOutFlag = h.RainedOut == 1 ? 'Y' : 'N';
  r.ScheduleIndexOfGame = static_cast<std::int16_t>(entry);
  r.GameIdentity = h.GameIdentity;
  r.GameNumberOfDay = 1;
  const CalendarState& c = *p.calendar;
  if (entry > 0 && U(entry) < c.ScheduleTable.size()) r.GameNumberOfDay = c.ScheduleTable[U(entry)].GameNumberOfDay;
  r.ExtensionText.assign(75, ' ');
  for (int side = 1; side <= 2; ++side) {
    const auto sd = BoxSide(side);
    r.GameTeamNumbers[U(side)] = h.TeamNumber[sd];
    r.FinalRuns[U(side)] = h.Runs[sd];
    r.FinalHits[U(side)] = h.Hits[sd];
    r.FinalErrors[U(side)] = h.Errors[sd];
    r.RecordAfterGame[U(side)] = Cut(h.TeamRecordText[sd], 7);
    r.HomeRunsBySide[U(side)] = Byte(BoxHomeRuns(h, side));
    r.TeamNotes[U(side)] = h.StarsTeamNote[sd];
  }
  for (std::size_t i = 0; i < r.StarLines.size(); ++i) {
    r.StarLines[i] = h.StarLine[i];
    r.StarScores[i] = h.StarScore[i];
  }
  return r;
}

void PostScheduleEntry(Program& p, Journal& j, const GameResultRecord& r, int entry) {
  CalendarState& c = *p.calendar;
  if (entry < 1 || entry > c.ScheduledGameCount || U(entry) >= c.ScheduleTable.size()) return;
  ScheduleGameRecord& e = c.ScheduleTable[U(entry)];
  e.ScheduledGameStatus = 'P';
  e.BoxFormatCode = r.BoxFormatCode;
  e.WinningPitcherText = r.WinningPitcherText;
  e.LosingPitcherText = r.LosingPitcherText;
  e.SavePitcherText = r.SavePitcherText;
  e.FinalRuns = r.FinalRuns;
  e.FinalHits = r.FinalHits;
  e.FinalErrors = r.FinalErrors;
  // The schedule keeps the records after the game unpadded.
  for (std::size_t side = 1; side < e.RecordAfterGame.size(); ++side) e.RecordAfterGame[side] = Trim(r.RecordAfterGame[side]);
  e.BoxScoreName = r.BoxScoreName;
  e.GameHeadline = r.GameHeadline;
  e.GameInjuryNote = r.GameInjuryNote;
  e.RainedOutFlag = r.RainedOutFlag;
  e.InningsPlayed = r.InningsPlayed;
  j.WriteRecord(p.LeagueFile(c.ScheduleFileName), entry, kScheduleRecordLength, EncodeScheduleGame(e));
}

// The bracket and series of a playoff game: the last series of any bracket that
// pairs its two teams, in either order.
void FindPlayoffSeries(Program& p, const BoxScoreHeaderRecord& h) {
  CalendarState& c = *p.calendar;
  GameState& g = *p.game;
  const int visitor = h.TeamNumber[0], home = h.TeamNumber[1];
  c.PlayoffNumber = 1;
  g.GamePlayoffSeries = 0;
  for (int b = 1; b <= kPlayoffBracketCount; ++b) {
    const PlayoffStateRecord& r = c.PlayoffTable[U(b)];
    for (int s = 1; s <= kPlayoffSeriesCount; ++s) {
      const int a = r.SeriesHomeTeam[U(s)], o = r.SeriesOtherTeam[U(s)];
      if ((a == visitor && o == home) || (a == home && o == visitor)) {
        c.PlayoffNumber = b;
        g.GamePlayoffSeries = s;
        g.GamePlayoffRound = PlayoffRoundOfSeries(s);
      }
    }
  }
}

void RefusalBox(Program& p, const std::string& text) {
  p.Prompt().Message(text, kRefusalTitle, PromptButtons::Ok, PromptIcon::Critical);
}

// The date mark of the writer: sets saved from December 2019 on carry the outs by
// position and the fielding-value counts.
void MarkPositionTables(BoxScoreHeaderRecord& h) {
  const std::string s = Trim(h.SavedOnDate);
  if (s.size() < 6) return;
  const int year = std::atoi(s.substr(s.size() - 4).c_str());
  const int month = std::atoi(s.substr(0, 2).c_str());
  if (year >= 2020 || (year >= 2019 && month >= 12)) h.PositionTablesMarker = kBoxTableMarker;
}

// Both teams of the game are posted, the played game and its schedule entry, the
// news, the bracket and the box-score file: all in `j`.
void PostGame(Program& p, Journal& j, const Bytes& set, int entry, bool playoff, int number, TradedPlayerIndex& traded) {
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  const BoxScoreHeaderRecord& h = g.BoxSet.BoxHeaderRecord;
  p.session.GameKind = "L";
  p.session.GameInProgress = "N";
  g.PlayoffGameFlag = playoff ? "Y" : "N";
  g.CurrentScheduleGame = entry;
  g.ScheduledGameFlag = entry > 0 ? "Y" : "N";
  g.ScheduleMonth = h.GameMonth;
  g.ScheduleDay = h.GameDay;
  g.WinningPitcher = h.WinningPitcherSlot;
  g.LosingPitcher = h.LosingPitcherSlot;
  g.SavePitcher = h.SavePitcherSlot;
  g.GameMvpIndex = h.GameMvpSlot;
  g.LeadingSide = h.Runs[0] > h.Runs[1] ? 1 : 2;
  g.TrailingSide = 3 - g.LeadingSide;
  g.NextScoresRecord = number;
  g.RegulationInnings = 9;
  if (entry > 0 && p.calendar->ScheduleTable[U(entry)].GameNumberOfDay == 2) {
    const int innings = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kDoubleheaderInning];
    if (innings >= 1 && innings <= 9) g.RegulationInnings = innings;
  }
  if (playoff) FindPlayoffSeries(p, h);
  // Both teams into slots 1 and 2, every player's lines of this game and the season
  // figures a game credits while it is played, from the box lines.
  // The loads' own write-backs of the manager records go into the game's commit, so
  // that a stop before it leaves no part of the game behind.
  ManagerWriteBackTo writeBack(p, j);
  // A player traded since the game keeps his old team's share: his former-player
  // record plays the game for it again. A synchronisation left that record as it
  // stood, holding the game already: then the game counts only for his old team.
  ReturnedPlayers returned;
  returned.keepRecords = p.session.SyncInProgress == 1;
  RebuildStatsFromBox(p, RebuildKind::Posting, &returned);
  // A playoff game's figures go into the players' playoff records, where a game
  // played here credits them as it is played.
  if (playoff) RestorePlayoffGameLines(p);
  // The lines of players who have left the team since the game was played.
  CreditTradedPlayers(p, j, traded);
  const GameResultRecord result = ResultOf(p, h, number, playoff, entry);
  j.WriteRecord(p.LeagueFile(kScoresFileName), number, kGameResultRecordLength, EncodeGameResult(result));
  // The injuries of the game go into the league's history as the game's plays wrote them.
  const BoxTextRecord& t = g.BoxSet.BoxTextTable;
  for (int n = 1; n <= std::min<int>(t.InjuryLineCount, 7); ++n)
    QueueLineAtEnd(j, p.LeagueFile(kInjuryHistoryFileName), TrimRight(t.InjuryLines[U(n - 1)]));
  for (int slot = 1; slot <= 2; ++slot) {
    w.TeamSlot = slot;
    w.CurrentTeam = w.SlotTeamNumber[U(slot)];
    // What only the end of a game credits, as a game played here credits it.
    CreditSpecialGames(p);
    CreditGameEnd(p);
    TakeInjuriesFromBox(p, slot);
    UpdateRecordBooks(p);
    UpdateLeagueLeaders(p);
    if (!playoff) {
      UpdateTopPerformers(p);
      UpdatePlayerGameHighs(p);
    }
    // The side's news reads its players' lines of the game, a returned player's
    // among them: before he is sent back (with his kept record, which holds none).
    if (!playoff) PostGameNews(p, j, slot);
    // GameInProgress is "N": the save writes the team and posts nothing again.
    SendBackReturnedPlayers(p, returned, slot);
    TeamSaveContext save = GatherTeamSaveContext(p);
    SaveTeamInto(p, save, j);
  }
  if (!playoff) {
    PostScheduleEntry(p, j, result, entry);
    PostStandingsSnapshots(p, j);
  } else {
    UpdatePlayoffSeries(p, j);
  }
  j.ReplaceFile(p.LeagueFile(result.BoxScoreName + ".BOX"), set);
  QueueRankedTables(p, j);
}

}  // namespace

int ImportOutcome::Posted() const {
  return static_cast<int>(std::count_if(games.begin(), games.end(),
                                        [](const ImportedGame& g) { return g.refusal == ImportRefusal::None; }));
}

std::string HeaderRefusal(Program& p, const BoxScoreHeaderRecord& h) {
  const int visitor = h.TeamNumber[0], home = h.TeamNumber[1];
  if (!TeamUsable(p, visitor) || !TeamUsable(p, home) || visitor == home)
    return "The teams of the game to be imported are not teams of this league!\rVisitor:" + Spaced(visitor) +
           "\rHome:" + Spaced(home);
  if (h.GameMonth < 1 || h.GameMonth > 12 || h.GameDay < 1 || h.GameDay > DaysInMonth(h.GameMonth))
    return "The game to be imported has no real date!\rMonth:" + Spaced(h.GameMonth) + "\rDay:" + Spaced(h.GameDay);
  auto place = [](int k) { return k >= 0 && k <= kRosterPlaces; };
  bool placesOk = place(h.WinningPitcherSlot) && place(h.LosingPitcherSlot) && place(h.SavePitcherSlot) &&
                  place(h.GameMvpSlot) && h.SavedPitchersUsedCount[0] <= 20 && h.SavedPitchersUsedCount[1] <= 20;
  for (int side = 1; side <= 2 && placesOk; ++side)
    for (int n = 1; n <= h.SavedPitchersUsedCount[BoxSide(side)]; ++n)
      placesOk = placesOk && place(PitcherUsedInBox(h, side, n));
  for (int line = 1; line <= 2 * kBoxLinesPerSide && placesOk; ++line)
    placesOk = h.BoxPlayerId[U(line - 1)] >= 0;
  if (!placesOk) return "The game to be imported names roster places outside its box score!";
  if (h.ScheduleGameNumber < 0 || h.ScheduleGameNumber > p.calendar->ScheduledGameCount)
    return "The game to be imported has a schedule number outside the schedule!\rGame ID:" + Spaced(h.ScheduleGameNumber);
  if (h.PlayoffSeriesNumber > kPlayoffSeriesCount)
    return "The game to be imported names a playoff series outside the bracket!\rSeries:" + Spaced(h.PlayoffSeriesNumber);
  return {};
}

PlayoffProgress PlayoffProgressOf(Program& p) {
  PlayoffProgress out;
  const CalendarState& c = *p.calendar;
  for (int b = 1; b <= kPlayoffBracketCount && !out.underWay; ++b)
    for (int s = 1; s <= kPlayoffSeriesCount; ++s)
      if (c.PlayoffTable[U(b)].SeriesHomeWins[U(s)] > 0 || c.PlayoffTable[U(b)].SeriesOtherWins[U(s)] > 0) out.underWay = true;
  if (!out.underWay) return out;
  for (int n = 1; n <= c.GameResultCount && U(n) < c.GameResultTable.size(); ++n) {
    const GameResultRecord& r = c.GameResultTable[U(n)];
    if (r.ResultGameKind == 'P') out.firstPlayoffDate = std::min(out.firstPlayoffDate, r.ScheduledMonth * 100 + r.ScheduledDay);
  }
  return out;
}

ScheduleMatch MatchSchedule(Program& p, const BoxScoreHeaderRecord& h) {
  ScheduleMatch m;
  if (Trim(h.PlayoffFlag) == "Y") return m;
  const CalendarState& c = *p.calendar;
  const int n = h.ScheduleGameNumber;
  const int visitor = h.TeamNumber[0], home = h.TeamNumber[1];
  if (n < 1 || n > c.ScheduledGameCount || U(n) >= c.ScheduleTable.size()) return m;
  const ScheduleGameRecord& e = c.ScheduleTable[U(n)];
  m.entry = n;
  const std::string importDate = MonthName(p, h.GameMonth) + Spaced(h.GameDay);
  if (e.ScheduledGameStatus == 'P') {
    m.refusal = ImportRefusal::AlreadyPlayed;
    m.message = "Game Already Played: " + importDate + ", " + City(p, visitor) + " @ " + City(p, home) + "\r" +
                "Game Results: " + MonthName(p, e.ScheduledMonth) + Spaced(e.ScheduledDay) + ", " +
                City(p, e.GameTeamNumbers[1]) + Spaced(e.FinalRuns[1]) + " " + City(p, e.GameTeamNumbers[2]) +
                Spaced(e.FinalRuns[2]);
  }
  if (e.GameTeamNumbers[1] != visitor || e.GameTeamNumbers[2] != home) {
    const bool played = e.ScheduledGameStatus == 'P';
    m.refusal = ImportRefusal::OtherTeams;
    m.message = "Teams for the game to be imported do not match the schedule!\rGame ID:" + Spaced(n) + "\rSchedule:" +
                MonthName(p, e.ScheduledMonth) + Spaced(e.ScheduledDay) + ", " + City(p, e.GameTeamNumbers[1]) +
                (played ? Spaced(e.FinalRuns[1]) : std::string()) + " @ " + City(p, e.GameTeamNumbers[2]) +
                (played ? Spaced(e.FinalRuns[2]) : std::string()) + "\r\rImport: " + importDate + ", " +
                City(p, visitor) + " @ " + City(p, home);
  }
  if (m.refusal == ImportRefusal::None) return m;
  // The rescue: the last unplayed entry of the game's date and teams takes it.
  int rescue = 0;
  for (int i = 1; i <= c.ScheduledGameCount && U(i) < c.ScheduleTable.size(); ++i) {
    const ScheduleGameRecord& o = c.ScheduleTable[U(i)];
    if (o.ScheduledGameStatus != 'P' && o.ScheduledMonth == h.GameMonth && o.ScheduledDay == h.GameDay &&
        o.GameTeamNumbers[1] == visitor && o.GameTeamNumbers[2] == home)
      rescue = i;
  }
  if (rescue > 0) return ScheduleMatch{rescue, ImportRefusal::None, {}};
  m.entry = 0;
  return m;
}

void FillMissingDecisions(BoxScoreHeaderRecord& h) {
  if (h.WinningPitcherSlot != 0 && h.LosingPitcherSlot != 0) return;
  const int winner = h.Runs[0] > h.Runs[1] ? 1 : 2;
  h.WinningSide = Byte(winner);
  h.LosingSide = Byte(3 - winner);
  h.WinningPitcherSlot = Byte(PitcherUsedInBox(h, winner, 1));
  h.LosingPitcherSlot = Byte(PitcherUsedInBox(h, 3 - winner, 1));
}

int ClearImplausibleLines(BoxScoreHeaderRecord& h) {
  int cleared = 0;
  for (int side = 1; side <= 2; ++side)
    for (int line = 1; line <= kBoxLinesPerSide; ++line) {
      bool implausible = false;
      for (int hand = 1; hand <= 2; ++hand) {
        const BoxBattingLine& bat = h.BattingLines[BoxHandSideLine(hand, side, line)];
        implausible = implausible || bat.AtBats > 30 || bat.BaseHits > 10 ||
                      h.PitchingAllowedLines[BoxHandSideLine(hand, side, line)].AtBats > 130;
      }
      if (!implausible) continue;
      ++cleared;
      const auto at = BoxSideLine(side, line);
      for (int hand = 1; hand <= 2; ++hand) {
        h.BattingLines[BoxHandSideLine(hand, side, line)] = {};
        h.PitchingAllowedLines[BoxHandSideLine(hand, side, line)] = {};
      }
      for (int pos = 1; pos <= 9; ++pos) h.FieldingLines[BoxPosSideLine(pos, side, line)] = {};
      h.BattingExtras[at] = {};
      h.PitchingLines[at] = {};
      h.PinchBattingLines[at] = {};
      h.ClutchBattingLines[at] = {};
    }
  return cleared;
}

int ImportFileGameCount(const std::filesystem::path& file) { return ExportFileGameCount(FileLength(file)); }

std::vector<std::filesystem::path> ExportFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    if (name.find(".ZTX") != std::string::npos) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

TextGrid ImportFileList(const std::vector<std::filesystem::path>& files, const std::vector<int>& marks) {
  TextGrid grid;
  grid.Reset(1, 3);
  grid.columnWidths = {1000, 8000, 1000};
  grid.cells[0] = {"Import?", "                           ZTX File Name         ", "Games"};
  grid.fixedForeColor = 0xFFFFFF;
  grid.fixedBackColor = 0x800000;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const int row = grid.AddRow();
    grid.Cell(row, 0) = U(row) < marks.size() && marks[U(row)] == 1 ? "Yes" : "";
    grid.Cell(row, 1) = "     " + files[i].filename().string();
    grid.Cell(row, 2) = "  " + Spaced(ImportFileGameCount(files[i])) + " ";
  }
  return grid;
}

ImportOutcome ImportGames(Program& p, const std::vector<std::filesystem::path>& files) {
  ImportOutcome out;
  out.anyMarked = !files.empty();
  if (files.empty()) {
    p.Prompt().Message("There are no games marked for import!", "There are no games marked for import!");
    return out;
  }
  LoadSchedule(p);
  LoadGameScores(p);
  LoadPlayoffs(p);
  const PlayoffProgress progress = PlayoffProgressOf(p);
  const std::string inProgress = p.session.GameInProgress;
  std::vector<std::filesystem::path> deletable;
  TradedPlayerIndex traded;  // read once, when a game first needs it
  for (const std::filesystem::path& file : files) {
    const Bytes bytes = ReadWholeFile(file);
    const int count = ExportFileGameCount(bytes.size());
    if (count == 0) {
      // A file that ends before its first game has gone far (a transfer cut short
      // early, an empty file) holds no game to post: it is refused like a game cut
      // short and kept, not taken away as a file whose games were all posted.
      ImportedGame game;
      game.file = file;
      game.gameInFile = 1;
      game.refusal = ImportRefusal::Truncated;
      game.message = "The game to be imported is cut short: the file ends inside it.\rGame:" + Spaced(1);
      RefusalBox(p, game.message);
      out.games.push_back(std::move(game));
      continue;
    }
    bool keep = false;
    for (int k = 1; k <= count; ++k) {
      ImportedGame game;
      game.file = file;
      game.gameInFile = k;
      if (!ExportGameWhole(bytes, k)) {
        game.refusal = ImportRefusal::Truncated;
        game.message = "The game to be imported is cut short: the file ends inside it.\rGame:" + Spaced(k);
      }
      Bytes set;
      BoxScoreHeaderRecord h;
      if (game.refusal == ImportRefusal::None) {
        set = *ExportGameBytes(bytes, k);
        h = DecodeBoxHeader(Bytes(set.begin(), set.begin() + kBoxRecordLength));
        game.message = HeaderRefusal(p, h);
        if (!game.message.empty()) game.refusal = ImportRefusal::BadHeader;
      }
      if (game.refusal == ImportRefusal::None) {
        MarkPositionTables(h);
        FillMissingDecisions(h);
        if (Trim(h.PlayoffFlag) != "Y" && progress.underWay && h.GameMonth * 100 + h.GameDay >= progress.firstPlayoffDate)
          h.PlayoffFlag = "Y";
        if (Trim(h.PlayoffFlag) == "Y") h.ScheduleGameNumber = 0;
        const ScheduleMatch m = MatchSchedule(p, h);
        game.refusal = m.refusal;
        game.message = m.message;
        game.scheduleEntry = m.entry;
        h.ScheduleGameNumber = static_cast<std::int16_t>(m.entry);
      }
      if (game.refusal == ImportRefusal::None) {
        game.playoff = Trim(h.PlayoffFlag) == "Y";
        // The set as posted: its header carries the changes of the checks.
        const Bytes header = EncodeBoxHeader(h);
        std::copy(header.begin(), header.end(), set.begin());
        *p.game = GameState{};
        p.game->ScheduledGameFlag = h.ScheduleGameNumber > 0 ? "Y" : "N";
        ReadBoxScoreBytes(p, set);
        if (!game.playoff) ClearImplausibleLines(p.game->BoxSet.BoxHeaderRecord);
        CalendarState& c = *p.calendar;
        const int number = static_cast<int>(RecordCount(p.LeagueFile(kScoresFileName), kGameResultRecordLength, 0.99)) + 1;
        // What the posting changes in the tables, kept to be put back should the
        // commit fail: the game's own schedule entry, and a playoff game's bracket.
        const int entry = game.scheduleEntry;
        std::optional<ScheduleGameRecord> scheduled;
        if (entry > 0 && U(entry) < c.ScheduleTable.size()) scheduled = c.ScheduleTable[U(entry)];
        std::optional<std::array<PlayoffStateRecord, 6>> playoffs;
        if (game.playoff) playoffs = c.PlayoffTable;
        try {
          Journal j(p.folders.ActiveLeagueFolder);
          PostGame(p, j, set, game.scheduleEntry, game.playoff, number, traded);
          j.Commit();
          NoteGameResultsWritten(p);
          game.resultRecord = number;
        } catch (const std::exception& e) {
          // Nothing of the game reached the files: the tables go back as they were.
          if (scheduled) c.ScheduleTable[U(entry)] = *scheduled;
          if (playoffs) c.PlayoffTable = *playoffs;
          ForgetRankedTables(p);
          game.refusal = ImportRefusal::WriteFailed;
          game.message = std::string("The game could not be written: ") + e.what();
        }
        for (int slot = 1; slot <= 2; ++slot) p.working->RemovedFromRoster[U(slot)].clear();
      }
      if (game.refusal != ImportRefusal::None) {
        RefusalBox(p, game.message);
        if (game.refusal != ImportRefusal::AlreadyPlayed) keep = true;
      }
      out.games.push_back(std::move(game));
    }
    if (!keep) deletable.push_back(file);
  }
  p.session.GameInProgress = inProgress;
  for (const std::filesystem::path& file : deletable) {
    std::error_code ec;
    if (std::filesystem::remove(file, ec)) out.deleted.push_back(file);
  }
  LoadGameScores(p);
  return out;
}

}  // namespace bb
