#include "engine/ratings/league_average_rating.h"

#include "engine/ratings/rating_generation.h"

namespace bb {

void RateVersusLeagueAverage(Program& p, PlayerRecord& player, PlayerExtraRecord&) {
  // The generators look the season up by their own rules; they see the corrected one,
  // and the record keeps the season it was stored with.
  const LeagueSeason season = CorrectLeagueSeason(player.StatLeague, player.StatYear, EraRule::SacrificeBunt);
  PlayerList one(2);
  one[1] = player;
  one[1].StatLeague = static_cast<std::int16_t>(season.league);
  one[1].StatYear = static_cast<std::int16_t>(season.year);

  DefaultRatingChoices choices;
  choices.OutfieldArm = choices.DoublePlayPivot = choices.CatcherArm = choices.PassedBall = true;
  choices.PitcherType = choices.PitcherHold = choices.BattingType = choices.BatterGroundFly = true;
  choices.BaseRunning = choices.Bunting = choices.HitAndRun = choices.Power = choices.StealJump = true;
  // Only the range reads the override table, and it does not run here.
  RatingInputs inputs;
  inputs.OverridesLoaded = true;
  RateListWith(one, MakeRatingContext(p, inputs), choices);

  one[1].StatLeague = player.StatLeague;
  one[1].StatYear = player.StatYear;
  player = one[1];
}

}  // namespace bb
