/*
 * Builds the file names of a game from its date, teams and doubleheader state, and recognises
 * saved sets by building the same text again. Names are put together in code page 1252 and turned
 * into UTF-8 as the last step, so cutting a city to 15 bytes can't split a character. Saved sets
 * share GameBase and add an ending; film names start with a four-digit month and day. Changing the
 * base or an ending also changes what IsSavedFileOfGame accepts, so files already on disk may no
 * longer match.
 */
#include "game/saved_game_names.h"

#include <cctype>
#include <cstdio>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"

namespace bb {
namespace {

constexpr const char* kCurrentPlayEnding = "  Current Play.hal";
constexpr const char* kPreviousPlayEnding = "  Previous Play.hal";

// A slot without a valid team number gives an empty city, so the name is still built, with nothing
// on that side of " at ".
std::string SlotCity(Program& p, int slot) {
  int team = p.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
  if (!IsTeamNumber(team)) return std::string();
  return FileSafeCity(Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity.substr(0, 15)));
}

std::string Teams(Program& p) { return SlotCity(p, 1) + " at " + SlotCity(p, 2); }

std::string DayPart(Program& p, bool capitals) {
  const GameState& g = *p.game;
  std::string month = ShortMonthName(g.ScheduleMonth);
  if (capitals)
    for (char& c : month) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string day = month + "-" + std::to_string(g.ScheduleDay);
  if (g.PlayoffGameFlag == "Y") day += "-Playoff";
  return day;
}

// Game date, teams and the doubleheader tag: what every name of this game starts with.
std::string GameBase(Program& p, bool capitals) {
  // The two forms differ in the blanks as well as the month: "Jun-5 Boston at New York" against
  // "JUN-5  Boston at New York".
  std::string base = DayPart(p, capitals) + (capitals ? "  " : " ") + Teams(p);
  if (SecondGameOfDoubleheader(p)) base += " (Game 2)";
  return base;
}

// Tests only the shape, ten characters of digits and dashes and then two blanks. "99-99-9999  "
// passes too, as the date's value plays no part in matching.
bool IsDatePrefix(const std::string& s) {
  if (s.size() < 12) return false;
  for (std::size_t i = 0; i < 10; ++i) {
    bool dash = i == 2 || i == 5;
    if (dash ? s[i] != '-' : !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return s[10] == ' ' && s[11] == ' ';
}

// "-7th.hal" and the like.
bool IsInningEnding(const std::string& s) {
  if (s.size() < 8 || s[0] != '-' || s.compare(s.size() - 4, 4, ".hal") != 0) return false;
  std::size_t i = 1;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  // After the digits exactly six characters must remain, a two-letter suffix and ".hal".
  // "-7th.hal" has 8 characters with i at 2, and "-10th.hal" has 9 with i at 3; both leave 6.
  if (i == 1 || s.size() - i != 6) return false;
  std::string suffix = s.substr(i, 2);
  return suffix == "st" || suffix == "nd" || suffix == "rd" || suffix == "th";
}

bool EndsAGameName(const std::string& ending) {
  return ending == kCurrentPlayEnding || ending == kPreviousPlayEnding || IsInningEnding(ending);
}

}  // namespace

// Replaces one byte with one underscore, so the length stays the same: "A/B" becomes "A_B" and
// ".." becomes "__". An empty city stays empty.
std::string FileSafeCity(const std::string& city) {
  std::string out = city;
  for (char& c : out) {
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
        static_cast<unsigned char>(c) < 32)
      c = '_';
  }
  // A city of dots alone would read as a folder step.
  if (out.find_first_not_of('.') == std::string::npos) out.assign(out.size(), '_');
  return out;
}

bool FirstGameOfDoubleheader(const Program& p) {
  const GameState& g = *p.game;
  const auto& flags = p.calendar->DoubleHeaderFlag;
  const auto game = static_cast<std::size_t>(g.CurrentScheduleGame);
  // The tests for a positive number and for the table's size must come before the lookup, or it
  // could read outside the flags.
  return g.CurrentGameOfDay == 1 && g.ScheduledGameFlag == "Y" && g.CurrentScheduleGame > 0 && game < flags.size() &&
         flags[game] == 1;
}

bool SecondGameOfDoubleheader(Program& p) {
  const GameState& g = *p.game;
  if (g.ScheduledGameFlag != "Y" || g.CurrentScheduleGame <= 0) return false;
  return ScheduleFactsOfGame(p).GameOfDay >= 2;
}

bool AtInningStart(Program& p) {
  const GameState& g = *p.game;
  // The run test is needed beside the outs, bases and count: a leadoff home run leaves those three
  // at zero although a play has taken place.
  return g.BattingSide == 1 && g.Inning >= 2 && g.Outs == 0 && RunnersOnBase(g) == 0 &&
         g.InningRuns[1][static_cast<std::size_t>(InningRow(g.Inning))] == 0 && g.Balls == 0 && g.Strikes == 0;
}

std::string SavedGameFileName(Program& p, SavedGameNameKind kind) {
  std::string base = GameBase(p, false);
  switch (kind) {
    case SavedGameNameKind::PreviousPlay:
      return Cp1252ToUtf8(base + kPreviousPlayEnding);
    case SavedGameNameKind::AfterPlay:
      // A play that ends the 6th inning gives "-7th.hal", a checkpoint later plays don't
      // overwrite; other plays share the current-play name.
      if (AtInningStart(p)) return Cp1252ToUtf8(base + "-" + OrdinalName(p.game->Inning) + ".hal");
      [[fallthrough]];
    case SavedGameNameKind::CurrentPlay:
      break;
  }
  return Cp1252ToUtf8(base + kCurrentPlayEnding);
}

std::string DatedSavedGameFileName(Program&, const std::string& savedGameName) {
  return ComputerDateText() + "  " + savedGameName;
}

bool IsSavedFileOfGame(Program& p, const std::string& fileName) {
  if (!IsDatePrefix(fileName)) return false;
  // IsDatePrefix has made sure of at least 12 characters, so substr can't throw.
  const std::string rest = fileName.substr(12);
  for (bool capitals : {false, true}) {
    const std::string base = Cp1252ToUtf8(GameBase(p, capitals));
    // What follows the base must be a complete ending. For the first game of a doubleheader, a
    // second-game file leaves " (Game 2)  Current Play.hal", which is no ending, so the two games
    // don't claim each other's files.
    if (rest.size() > base.size() && rest.compare(0, base.size(), base) == 0 && EndsAGameName(rest.substr(base.size())))
      return true;
  }
  return false;
}

std::string FilmFileNameOf(Program& p, int month, int day, int visitorTeam, int homeTeam, bool secondGame,
                           const char* joiner) {
  auto city = [&p](int team) {
    const auto& teams = p.directory->TeamTable;
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return std::string();
    return FileSafeCity(Trim(teams[static_cast<std::size_t>(team)].TeamCity.substr(0, 15)));
  };
  char digits[8];
  // The remainders keep both numbers to two digits, so the text fits the 8-byte buffer even with
  // minus signs. June 5 gives "0605", which makes names sort by date within a year.
  std::snprintf(digits, sizeof digits, "%02d%02d", month % 100, day % 100);
  std::string name = std::string(digits) + " " + ShortMonthName(month) + " " + std::to_string(day) + " " + city(visitorTeam) +
                     joiner + city(homeTeam);
  if (secondGame) name += "-2";
  return Cp1252ToUtf8(name + ".flm");
}

// Must give the same text as FilmFileNameOf with its default joiner, or a film written under one
// name would not be found under the other.
std::string GameFilmFileName(Program& p) {
  const GameState& g = *p.game;
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d%02d", g.ScheduleMonth % 100, g.ScheduleDay % 100);
  std::string name = std::string(digits) + " " + ShortMonthName(g.ScheduleMonth) + " " + std::to_string(g.ScheduleDay) +
                     " " + Teams(p);
  if (SecondGameOfDoubleheader(p)) name += "-2";
  return Cp1252ToUtf8(name + ".flm");
}

}  // namespace bb
