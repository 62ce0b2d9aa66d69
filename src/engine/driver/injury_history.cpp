/*
 * Works out how long an injury lasts and when the player is back, and builds and stores the line
 * that records it. InjuryDaysOut and InjuryReturnDate do the arithmetic, and InjuryHistoryLine
 * puts a finished item into text. Only AppendInjuryHistoryLine touches the program's state; the
 * rest depend on their arguments alone.
 */
#include "engine/driver/injury_history.h"

#include <algorithm>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/date_journal.h"
#include "platform/numbers/numbers.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

std::string Trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::string Fixed(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, std::min(s.size(), width));
  out.resize(width, ' ');
  return out;
}
}  // namespace

int InjuryDaysOut(int injuryLengthBase, int maximumDays) {
  // The limit is applied after the factor: base 25 makes 30 days, and a limit of 15 cuts that to
  // 15.
  int days = static_cast<int>(RoundHalfEven(injuryLengthBase * 1.2));
  if (maximumDays > 0 && maximumDays < days) days = maximumDays;
  return std::max(days, 0);
}

ReturnDate InjuryReturnDate(int month, int day, int days) {
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, DaysInMonth(month));
  // Zero or negative days still take one step, so 0 days from June 20 gives June 21.
  int steps = std::max(days, 1);
  for (int i = 0; i < steps; ++i) {
    // Ends the count on the year's last day: 5 days from December 30 stop at December 31 after one
    // step.
    if (month == 12 && day == 31) break;
    StepForwardOneDay(month, day);
  }
  return {month, day};
}

std::string InjuryHistoryLine(const InjuryHistoryItem& item) {
  std::string line = Fixed(ShortMonthName(item.gameMonth) + NumberText(item.gameDay), 8);
  line += Fixed(item.teamCity, 15);
  line += " " + Trimmed(item.firstName) + " " + Trimmed(item.lastName);
  line += " " + item.position;
  switch (item.kind) {
    case InjuryHistoryKind::ReturnDate:
      line += " (" + ShortMonthName(item.back.month) + NumberText(item.back.day) + ")";
      break;
    case InjuryHistoryKind::TodayOnly: line += " (Today Only)"; break;
    case InjuryHistoryKind::GameOnly: line += " (Game Only)"; break;
    case InjuryHistoryKind::Temporary: line += " (Temporary)"; break;
  }
  return line;
}

std::string MainPositionText(const PlayerRecord& r) {
  int best = 0, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    int g = r.FieldingByPosition[FieldingIndex(kRealKind, pos)].GamesAtPosition;
    // Only a strictly larger count replaces the best, so equal counts keep the lower position
    // number.
    if (g > games) {
      games = g;
      best = pos;
    }
  }
  return best == 0 ? "DH" : PositionAbbreviation(best);
}

void AppendInjuryHistoryLine(Program& p, const std::string& line) { AppendGameLine(p, kInjuryHistoryFileName, line); }

}  // namespace bb
