// The calendar side of an injury and the league's injury history: when a hurt
// player is back, and the one line each injury adds to "ZTInjuryHistory.txt" in the
// league folder.
#pragma once

#include <string>

namespace bb {

struct Program;
struct PlayerRecord;

// The league's injury history, a line each injury.
inline constexpr const char* kInjuryHistoryFileName = "ZTInjuryHistory.txt";

struct ReturnDate {
  int month = 0;
  int day = 0;
  friend bool operator==(const ReturnDate&, const ReturnDate&) = default;
};

// Days out for an injury of base length `injuryLengthBase`: the base times 1.2,
// rounded to the nearest whole day, and no more than `maximumDays` when that limit is
// set (0 = no limit).
int InjuryDaysOut(int injuryLengthBase, int maximumDays);

// The day a player hurt on (month, day) is back after `days` days out, counted on the
// game calendar (real month lengths, February 28 days). A stay that would end on the
// game day itself ends the next day; nobody is out past 31 December.
ReturnDate InjuryReturnDate(int month, int day, int days);

// How the line ends: the return date, or one of the fixed remarks.
enum class InjuryHistoryKind { ReturnDate, TodayOnly, GameOnly, Temporary };

// One line of the injury history, in its fixed layout: the game date ("Jun 20",
// padded or cut to 8), the team city padded or cut to 15, a blank and the trimmed
// first and last names, a blank and the position abbreviation, then the kind
// (" (Jul 20)", " (Today Only)", " (Game Only)" or " (Temporary)").
struct InjuryHistoryItem {
  int gameMonth = 0;
  int gameDay = 0;
  std::string teamCity;
  std::string firstName;
  std::string lastName;
  std::string position;
  InjuryHistoryKind kind = InjuryHistoryKind::ReturnDate;
  ReturnDate back;
};
std::string InjuryHistoryLine(const InjuryHistoryItem& item);

// The position of a history line: the position 1..9 he played most in his real
// season (the first on a tie), "DH" when none.
std::string MainPositionText(const PlayerRecord& r);

// Appends a line to the league's injury history file (created when missing).
void AppendInjuryHistoryLine(Program& p, const std::string& line);

}  // namespace bb
