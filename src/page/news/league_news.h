// One day of the league as the news window shows it: the players who join or leave
// a league team that day, the headlines of the games played and the games still to
// be played, all from the schedule in memory and the players of the news window's
// player table. The date the window opens on, the print text of View/Print and a
// headline's box score are worked out here.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

struct NewsDate {
  int month = 12, day = 31;
  int year = 0;  // 0: the calendar keeps its own year
};
// The last day a game was played (the first such game of the latest date), December
// 31 without one, March 30 for a date before March; the schedule's season year.
NewsDate NewsOpeningDate(const Program& p);

struct DailyNews {
  std::string transactionsCaption;  // "Transactions for " and the date
  std::string newsCaption;          // "News for " and the date
  std::vector<std::string> active, inactive;
  std::vector<std::string> headlines, scheduled;
  std::vector<int> headlineGames;  // the schedule entry of each headline
};
DailyNews BuildDailyNews(const Program& p, int month, int day);

// The text View/Print writes: the date, the headlines and the scheduled games.
std::vector<std::string> NewsPrintLines(const Program& p, const DailyNews& news, int month, int day);

// What the window's two actions do while it shows `news`. `PrintingNews` holds off
// headline clicks while the print runs.
class NewsDesk {
 public:
  explicit NewsDesk(Program& p) : p_(p) {}
  const DailyNews& Show(int month, int day);
  const DailyNews& News() const { return news_; }
  // View/Print: the print text as the report file, shown.
  void Print();
  // The box score of headline `entry` (from 0); false when nothing was shown.
  bool HeadlineClicked(int entry);
  bool PrintingNews() const { return printing_; }

 private:
  Program& p_;
  DailyNews news_;
  int month_ = 12, day_ = 31;
  bool printing_ = false;
};

}  // namespace bb
