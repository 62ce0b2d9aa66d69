// A game for the extra-base tests: the hit game with a batter who has a real season
// (doubles, triples and home runs), a remarks file written on demand into the
// program folder, and a loop that plays one result over many seeds.
#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "engine/plays/hits/hit_support.h"
#include "program/program.h"
#include "store/catalog/announcer_remarks.h"
#include "records/player/player_record.h"

namespace bb::test {

class ExtraBaseGame : public HitGame {
 public:
  ExtraBaseGame() {
    RealSeason(1, 4, 20, 500, 30, 5);
    g.QuickPlayMode = 0;  // a continuation is left for the presentation
    g.SideManagerKind[1] = "H";  // a person manages: the play is left open for the screen
  }
  // The player's real season and combined line: home runs, at-bats, doubles, triples.
  void RealSeason(int side, int idx, int homers, int atBats, int doubles, int triples) {
    PlayerRecord& r = Player(side, idx);
    for (int split = 1; split <= 2; ++split) {
      StatLine& real = BlockLine(r.SplitBattingLines, split, kRealKind);
      real.HomeRuns = static_cast<std::uint8_t>(homers / 2);
      real.AtBats = static_cast<std::int16_t>(atBats / 2);
      real.Doubles = static_cast<std::uint8_t>(doubles / 2);
      real.Triples = static_cast<std::uint8_t>(triples / 2);
    }
    r.CombinedBattingLine.HomeRuns = static_cast<std::uint8_t>(homers);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
    r.CombinedBattingLine.Doubles = static_cast<std::uint8_t>(doubles);
    r.CombinedBattingLine.Triples = static_cast<std::uint8_t>(triples);
  }
  // The remarks file of the program folder, read again at the next remark.
  void WriteRemarks(const std::string& text) {
    std::ofstream(p.ProgramFile(kAnnouncerRemarksFileName)) << text;
    p.catalog->AnnouncerRemarksLoaded = false;
  }
  void NamePark(const std::string& name, const std::string& city) {
    p.catalog->BallparkTable[1].ParkName = name;
    p.catalog->BallparkTable[1].ParkCity = city;
  }
  // Plays `result` with `bases` and `outs` for seeds 1..count, calling `check`
  // after each play.
  void Seeds(int count, const std::string& result, const std::string& bases, int outs,
             const std::function<void(ExtraBaseGame&)>& resolve, const std::function<void()>& check) {
    for (int seed = 1; seed <= count; ++seed) {
      p.rng.Seed(static_cast<std::uint64_t>(seed));
      Play(result, bases, outs);
      resolve(*this);
      check();
    }
  }
  int Earned(int side, int idx) { return Pitching(side, idx, kGameKind).EarnedRuns; }
};

}  // namespace bb::test
