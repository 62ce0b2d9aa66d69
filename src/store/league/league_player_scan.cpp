/*
 * Boils the league's player records down to one set of facts about the league. Both entry points
 * feed the same accumulator record by record, one from the player file and one from a table in
 * memory, and then ask it once for the ratios, so both follow the same rules. Record order
 * matters, because the first league-team player fixes the year that later ones are measured
 * against. Fielding and strikeout totals take in free players too, while the year, park and
 * running figures count league teams alone.
 */
#include "store/league/league_player_scan.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

}  // namespace

double FlyBallShareOf(double outfieldPutouts, double infieldAssists) {
  // 12000 putouts and 13000 assists give 12000 / 25000 = 0.48; a total of exactly 500 still gives
  // 0.
  if (outfieldPutouts <= 500 || infieldAssists <= 500) return 0;
  return outfieldPutouts / (outfieldPutouts + infieldAssists);
}

double RunningRatingOf(double ratingTimesAtBats, double atBats) {
  return atBats > 1000 ? ratingTimesAtBats / atBats : 0;
}

double CatcherFlyShareOf(double catcherPutouts, double strikeouts, double allPutouts) {
  // A strikeout is normally scored as a putout for the catcher, so strikeouts leave both sides:
  // 7000 catcher putouts, 6000 strikeouts and 27000 putouts in all give 1000 / 21000, about 0.048.
  const double others = allPutouts - strikeouts;
  if (catcherPutouts <= 500 || others <= 500) return 0;
  return std::max(0.0, catcherPutouts - strikeouts) / others;
}

namespace {

// The facts gathered record by record, in record order.
class FactsScan {
 public:
  explicit FactsScan(const Program& p) : teams_(p.directory->TeamTable) {}
  void Add(const PlayerRecord& r) {
    const int team = r.PlayerTeamNumber;
    for (int pos = 1; pos <= 9; ++pos) {
      const FieldingLine& real = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
      if (pos >= 7) outfieldPutouts_ += real.Putouts;
      else if (pos != 2) infieldAssists_ += real.Assists;
      if (pos == 2) catcherPutouts_ += real.Putouts;
      allPutouts_ += real.Putouts;
    }
    strikeouts_ += r.CombinedPitchingLine.Strikeouts;
    if (IsLeagueTeam(team)) {
      if (!haveReference_) {
        referenceYear_ = r.StatYear;
        haveReference_ = true;
      }
      const int homePark = teams_[static_cast<std::size_t>(team)].TeamHomeParkNumber;
      // With a reference year of 2010, the years 2007 to 2013 pass and 2014 does not. One failing
      // player clears the fact for the whole league, and nothing here sets it back.
      const bool otherSeason =
          r.StatYear != 1999 && (r.StatYear - referenceYear_ > 3 || referenceYear_ - r.StatYear > 3);
      if (otherSeason || r.StatParkNumber != homePark) facts_.RealParksSeason = 0;
      const double atBats = r.CombinedBattingLine.AtBats;
      if (atBats > 0) {
        runningAtBats_ += r.BaseRunningRating * atBats;
        atBats_ += atBats;
      }
    }
    if (!scaleFound_ && r.StatYear == 2020 && team >= 1 && team <= 80 && r.BattingExtrasByKind[0].GamesPlayed >= 75) {
      facts_.Season2020Scale = 2.7;
      scaleFound_ = true;
    }
  }
  LeaguePlayerFacts Finish() {
    facts_.FlyBallShare = FlyBallShareOf(outfieldPutouts_, infieldAssists_);
    facts_.CatcherFlyShare = CatcherFlyShareOf(catcherPutouts_, strikeouts_, allPutouts_);
    facts_.RunningRating = RunningRatingOf(runningAtBats_, atBats_);
    return facts_;
  }

 private:
  const std::vector<TeamRecord>& teams_;
  LeaguePlayerFacts facts_;
  int referenceYear_ = 0;
  bool haveReference_ = false;
  bool scaleFound_ = false;
  double outfieldPutouts_ = 0, infieldAssists_ = 0;
  double catcherPutouts_ = 0, allPutouts_ = 0, strikeouts_ = 0;
  double runningAtBats_ = 0, atBats_ = 0;  // league teams' batters
};

}  // namespace

LeaguePlayerFacts ScanLeaguePlayers(const Program& p) {
  const PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  FactsScan scan(p);
  for (std::int64_t n = 1; n <= image.count; ++n) scan.Add(image.Read(n));
  return scan.Finish();
}

LeaguePlayerFacts LeaguePlayerFactsOf(const Program& p, const std::vector<PlayerRecord>& players,
                                      std::int64_t count) {
  FactsScan scan(p);
  // Element 0 is no player, so the table holds one fewer than its size. An empty table gives -1
  // and the loop does not run; a count beyond the table is cut to what is there.
  const auto held = static_cast<std::int64_t>(players.size()) - 1;
  for (std::int64_t n = 1; n <= std::min(count, held); ++n) scan.Add(players[static_cast<std::size_t>(n)]);
  return scan.Finish();
}

}  // namespace bb
