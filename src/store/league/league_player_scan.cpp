#include "store/league/league_player_scan.h"

#include <algorithm>

#include "program/directory_state.h"
#include "program/program.h"
#include "records/player_file_image.h"
#include "records/player_record.h"

namespace bb {

namespace {

bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

}  // namespace

double FlyBallShareOf(double outfieldPutouts, double infieldAssists) {
  if (outfieldPutouts <= 500 || infieldAssists <= 500) return 0;
  return outfieldPutouts / (outfieldPutouts + infieldAssists);
}

double CatcherFlyShareOf(double catcherPutouts, double strikeouts, double allPutouts) {
  const double others = allPutouts - strikeouts;
  if (catcherPutouts <= 500 || others <= 500) return 0;
  return std::max(0.0, catcherPutouts - strikeouts) / others;
}

LeaguePlayerFacts ScanLeaguePlayers(const Program& p) {
  LeaguePlayerFacts facts;
  PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  int referenceYear = 0;
  bool haveReference = false;
  bool scaleFound = false;
  double outfieldPutouts = 0, infieldAssists = 0;
  double catcherPutouts = 0, allPutouts = 0, strikeouts = 0;
  for (std::int64_t n = 1; n <= image.count; ++n) {
    PlayerRecord r = image.Read(n);
    int team = r.PlayerTeamNumber;
    for (int pos = 1; pos <= 9; ++pos) {
      const FieldingLine& real = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
      if (pos >= 7) outfieldPutouts += real.Putouts;
      else if (pos != 2) infieldAssists += real.Assists;
      if (pos == 2) catcherPutouts += real.Putouts;
      allPutouts += real.Putouts;
    }
    strikeouts += r.CombinedPitchingLine.Strikeouts;
    if (IsLeagueTeam(team)) {
      if (!haveReference) {
        referenceYear = r.StatYear;
        haveReference = true;
      }
      int homePark = p.directory->TeamTable[static_cast<std::size_t>(team)].TeamHomeParkNumber;
      bool otherSeason = r.StatYear != 1999 && (r.StatYear - referenceYear > 3 || referenceYear - r.StatYear > 3);
      if (otherSeason || r.StatParkNumber != homePark) facts.RealParksSeason = 0;
    }
    if (!scaleFound && r.StatYear == 2020 && team >= 1 && team <= 80 &&
        r.BattingExtrasByKind[0].GamesPlayed >= 75) {
      facts.Season2020Scale = 2.7;
      scaleFound = true;
    }
  }
  facts.FlyBallShare = FlyBallShareOf(outfieldPutouts, infieldAssists);
  facts.CatcherFlyShare = CatcherFlyShareOf(catcherPutouts, strikeouts, allPutouts);
  return facts;
}

}  // namespace bb
