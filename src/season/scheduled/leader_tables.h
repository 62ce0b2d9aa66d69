// The leaders and news tabs of the scheduled-games window: the player and team
// tables of the "Leaders", "Batting" and "Pitching" tabs from the league leaders,
// and the fourteen newest news items of the "Highlights" tab.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct SeasonLeadersRecord;
class RandomSource;

// A leader value as its category shows it.
std::string LeaderValueText(int category, int value);

struct LeaderTable {
  int grid = 0;  // LeaderGrid index
  std::string caption;
  bool teamTable = false;
  std::vector<std::array<std::string, 3>> rows;  // rows 1..n; an empty row keeps nothing
};

LeaderTable PlayerLeaderTable(const SeasonLeadersRecord& r, int grid, const std::string& caption, int category,
                              int rows, bool ticker);
// "Team Batting", "Team Scoring" and "Team ERA": the five best teams in use; a row
// without a team keeps `previous` (empty when none).
LeaderTable TeamLeaderTable(Program& p, int grid, const std::string& caption, bool ticker,
                            const LeaderTable* previous = nullptr);

// The tables of a tab. The random captions of the "Batting" and "Pitching" tabs
// draw from `screen`, the window's own generator, never the game's.
std::vector<LeaderTable> LeadersMainTables(Program& p, const std::vector<LeaderTable>& previous);
std::vector<LeaderTable> BattingLeaderTables(Program& p, RandomSource& screen);
std::vector<LeaderTable> PitchingLeaderTables(Program& p, RandomSource& screen);

// What a leader's or a news item's picture shows: a picture file, a generic
// figure of a batter or a pitcher facing by hand, or nothing.
struct SchedulePicture {
  enum class Shows : std::uint8_t { Nothing, File, Generic } shows = Shows::Nothing;
  std::filesystem::path file;
  bool pitcher = false, leftHanded = false;  // the generic figure
  double heightShare = 1;                    // of the news pictures' base height
};

// The picture of the batting-average leader (`pitcher` false) or of the earned run
// average leader, found by his shown name among the league's players with replay
// at-bats (outs); the caption is his last name over his team's city in the team's
// colours, or the last name alone in white on black.
struct LeaderPictureView {
  SchedulePicture picture;
  bool keepCaption = false;  // the ticker is on: the caption keeps its text
  std::string caption, tip;
  std::int32_t foreColor = 0xFFFFFF, backColor = 0;
};
LeaderPictureView LeaderPictureOf(Program& p, bool pitcher, const std::string& leaderName);

struct NewsItemRecord;
// A news item's picture: a team's logo (at 0.66 of the base height) or a player's
// photo, else his generic figure; nothing for a player item without a player.
SchedulePicture NewsPictureOf(Program& p, const NewsItemRecord& item);

struct NewsSlot {
  int item = 0;  // NewsOrder: the news item shown (0 = slot hidden)
  std::string headline, text;
  std::int32_t foreColor = 0, backColor = 0;
  std::string boxName;
  SchedulePicture picture;
};
// The news items dated on or before the calendar's date, newest first, in at most
// fourteen slots.
std::vector<NewsSlot> DisplayNews(Program& p, int calendarMonth, int calendarDay);

}  // namespace bb
