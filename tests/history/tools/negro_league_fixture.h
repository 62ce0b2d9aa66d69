// A Negro-league data set of 1945 written in the source files' formats: two leagues
// (two teams, then four), each team nine regulars and four pitchers, and the cases
// the season builder treats apart.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "history/tools/negro_leagues/negro_league_sources.h"

namespace bb::test {

// A row of n fields with the given ones set (1-based), the rest empty.
inline std::string Row(std::size_t n, const std::map<std::size_t, std::string>& set) {
  std::string row;
  for (std::size_t i = 1; i <= n; ++i) {
    if (i > 1) row += ",";
    auto at = set.find(i);
    if (at != set.end()) row += at->second;
  }
  return row + "\n";
}
inline std::string Header(std::size_t n) { return Row(n, {{1, "h1"}, {2, "h2"}}); }

struct Team {
  std::string code, league, name;
  int wins, losses;
};

// The data set of 1945: two leagues (two teams, then four), each team nine regulars
// and four pitchers, a player of two teams, a pitcher who also bats, a switch hitter.
class NegroFixture {
 public:
  explicit NegroFixture(const std::filesystem::path& folder) : folder_(folder) { std::filesystem::create_directories(folder); }

  std::vector<Team> teams = {{"KCM", "NAL", "Kansas City Monarchs", 40, 30}, {"BBB", "NAL", "Birmingham Black Barons", 45, 25},
                             {"HOM", "NNL", "Homestead Grays", 50, 20},     {"NEW", "NNL", "Newark Eagles", 30, 40},
                             {"PHI", "NNL", "Philadelphia Stars", 33, 37},  {"BAL", "NNL", "Baltimore Elite Giants", 35, 35}};
  std::string master = Header(49), batting = Header(23), pitching = Header(34), fielding = Header(22),
              managers = Header(12), schedule = Header(13), teamsFile = Header(56);

  void Person(const std::string& id, const std::string& first, const std::string& last, const std::string& bats) {
    master += Row(49, {{2, id}, {3, "1915"}, {15, first}, {16, last}, {23, "180"}, {24, "73"}, {25, bats}, {26, "R"}});
  }
  void Bat(const std::string& id, const std::string& team, int games, int ab, int hits, int so, int sb, int cs) {
    batting += Row(23, {{1, id}, {2, "1945"}, {4, team}, {6, std::to_string(games)}, {8, std::to_string(ab)},
                        {9, std::to_string(hits)}, {10, "5"}, {12, "2"}, {13, "10"}, {14, "9"}, {15, "12"},
                        {16, std::to_string(so)}, {20, std::to_string(sb)}, {21, std::to_string(cs)}});
  }
  void Pitch(const std::string& id, const std::string& team, int games, int starts, int outs) {
    pitching += Row(34, {{1, id}, {2, "1945"}, {4, team}, {6, "5"}, {7, "4"}, {9, std::to_string(games)},
                         {10, std::to_string(starts)}, {13, std::to_string(outs)}, {14, std::to_string(outs + outs / 3)},
                         {15, std::to_string(outs)}, {16, std::to_string(outs / 3)}, {20, "20"}, {21, "15"},
                         {22, "12"}, {23, "20"}});
  }
  void Field(const std::string& id, const std::string& team, const std::string& pos, int games) {
    fielding += Row(22, {{1, id}, {2, "1945"}, {4, team}, {6, pos}, {7, std::to_string(games)},
                         {10, std::to_string(games * 2)}, {11, std::to_string(games)}, {12, "1"}, {14, "3"}});
  }

  void Build() {
    static const char* kPositions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "C"};
    for (const Team& t : teams) {
      teamsFile += Row(56, {{1, "1945"}, {2, t.league}, {4, t.code}, {10, std::to_string(t.wins)},
                            {11, std::to_string(t.losses)}, {26, t.name}});
      for (int i = 1; i <= 9; ++i) {
        const std::string id = t.code + "b" + std::to_string(i);
        Person(id, "Bat" + std::to_string(i), t.code + "Hitter", i == 3 ? "B" : "R");
        Bat(id, t.code, 60, 200 + i, 60 + i, 20, 2, 1);
        Field(id, t.code, kPositions[i - 1], 55);
      }
      for (int i = 1; i <= 4; ++i) {
        const std::string id = t.code + "p" + std::to_string(i);
        Person(id, "Arm" + std::to_string(i), t.code + "Pitcher", "R");
        Pitch(id, t.code, 15, i <= 3 ? 12 : 0, 240);
        Field(id, t.code, "P", 15);
      }
    }
    // Another season's team row and a manager whose id the master lacks.
    teamsFile += Row(56, {{1, "1944"}, {2, "NAL"}, {4, "OLD"}, {26, "Old Timers"}});
    managers += Row(12, {{1, "KCMb1"}, {2, "1945"}, {3, "KCM"}});
    managers += Row(12, {{1, "nobody"}, {2, "1945"}, {3, "BBB"}});
    // The extras: a runner of 50 at-bats and 5 steals without caught stealing; a player
    // of two teams; a pitcher who bats for his team; a row whose id the master lacks.
    Person("speed", "Quick", "Runner", "S");
    Bat("speed", "KCM", 20, 50, 15, 0, 5, 0);
    Field("speed", "KCM", "CF", 10);
    Person("moved", "Two", "Teams", "L");
    Bat("moved", "KCM", 10, 30, 8, 3, 0, 0);
    Bat("moved", "HOM", 12, 35, 9, 3, 0, 0);
    Field("moved", "HOM", "1B", 12);
    Field("moved", "HOM", "PH", 3);
    Bat("KCMp1", "KCM", 15, 40, 8, 10, 0, 0);
    Bat("ghost", "KCM", 10, 30, 8, 3, 0, 0);
    // Each game twice, once from each side; one of 1944 and one of a team nobody has.
    auto game = [&](const std::string& date, const std::string& code, const std::string& home, const std::string& away) {
      schedule += Row(13, {{1, "1945"}, {2, date}, {3, code}, {4, home}, {6, away}});
      schedule += Row(13, {{1, "1945"}, {2, date}, {3, code}, {4, away}, {6, home}});
    };
    game("5/3/1945", "1", "KCM", "BBB");
    game("5/13/1945", "1", "BBB", "KCM");
    game("5/13/1945", "5", "BBB", "KCM");
    game("10/3/1945", "1", "hom", "NEW");
    game("10/13/1945", "1", "PHI", "BAL");
    game("7/4/1945", "1", "XXX", "BAL");
    schedule += Row(13, {{1, "1944"}, {2, "6/1/1944"}, {4, "KCM"}, {6, "BBB"}});
    schedule += Row(13, {{1, "1944"}, {2, "6/1/1944"}, {4, "BBB"}, {6, "KCM"}});
    Write();
  }
  void Write() {
    Put(kNegroTeamsFile.name, teamsFile);
    Put(kNegroMasterFile.name, master);
    Put(kNegroBattingFile.name, batting);
    Put(kNegroPitchingFile.name, pitching);
    Put(kNegroFieldingFile.name, fielding);
    Put(kNegroManagersFile.name, managers);
    Put(kNegroScheduleFile.name, schedule);
  }
  void Put(const std::string& name, const std::string& text) { std::ofstream(folder_ / name, std::ios::binary) << text; }

 private:
  std::filesystem::path folder_;
};

}  // namespace bb::test
