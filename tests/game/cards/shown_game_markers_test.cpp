/*
 * Plays whole games twice from one seed, once without a view and once with a screen that shows
 * markers, cards, crowd ticks and, in one test, the leaders, and expects both to end alike.
 * PlayGame builds a new program for each run, so the seed and the options are all that two runs
 * share. After a shown play it takes the script out of the game, steps it to its end on the screen
 * model and then works the other displays. The random draw count is compared along with the score,
 * so a display that draws from the game's generator is caught even when the score happens to
 * agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/driver/play_driver.h"
#include "engine/game_fixture.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/headless_game.h"
#include "game/cards/after_play_markers.h"
#include "game/cards/crowd_ambience.h"
#include "game/cards/game_leaders.h"
#include "game/cards/player_card.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/presentation/play_script_player.h"
#include "game/screen/screen_layout.h"
#include "platform/media/media_port.h"
#include "program/leader_lists.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb::test {
namespace {

// The game window as the engine sees it: its screen is shown and takes the
// runner-advancement markers.
class MarkerScreenView : public GameView {
 public:
  GameScreenModel model;
  std::string raceMarker;
  bool Shown() const override { return true; }
  GameScreenModel* Screen() override { return &model; }
  void PlaceBallMarker(const std::string& text) override {
    // Only the first text since the last clear is kept; PlayGame empties it before each play.
    if (raceMarker.empty()) raceMarker = text;
  }
};

// What two runs must agree on. The defaulted comparison covers each field, so a field added here
// is compared too.
struct GameEnd {
  std::uint64_t draws = 0;
  int runs1 = 0, runs2 = 0, hits = 0, plays = 0;
  bool over = false;
  friend bool operator==(const GameEnd&, const GameEnd&) = default;
};

// The markers and milestones count steps found in the scripts; the other three count plays after
// which the item was visible on the screen.
struct ShownCounts {
  int markers = 0, milestones = 0, cards = 0, shownMarkers = 0, leaderViews = 0;
};

// The fixture players' real seasons become their replay seasons too, and both
// teams are written to the player file; with `lists` the league's leader lists are
// filled from it, so the game has leaders to talk about.
enum class Leaders { None, SeasonsOnly, Lists };
// Changes the working table in place and writes the same records to the player file. BlockLine
// takes the kind number itself, while the two plain arrays start at zero and need kind - 1.
void GiveTheLeagueItsSeasons(Program& p, Leaders leaders) {
  for (int slot = 1; slot <= 2; ++slot) {
    for (int place = 1; place <= kFixturePlayersPerTeam; ++place) {
      PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
      for (int split = 1; split <= 2; ++split) {
        BlockLine(r.SplitBattingLines, split, kReplayKind) = BlockLine(r.SplitBattingLines, split, kRealKind);
        BlockLine(r.SplitPitchingLines, split, kReplayKind) = BlockLine(r.SplitPitchingLines, split, kRealKind);
      }
      r.BattingExtrasByKind[kReplayKind - 1] = r.BattingExtrasByKind[kRealKind - 1];
      r.PitchingTotals[kReplayKind - 1] = r.PitchingTotals[kRealKind - 1];
      WritePlayerRecord(p, r);
    }
  }
  if (leaders != Leaders::Lists) return;
  // Must follow the loop, since the lists are ranked from the file that the loop writes. A last
  // place that is not zero shows that the list was filled to its end.
  FillLeaderListsFromPlayerFile(p);
  EXPECT_NE(LeaderListOf(p, LeaderListKind::HomeRuns).back(), 0) << "both teams' 50 batters are ranked";
}

// A fixture game between two computer managers; shown, every marker, card, banner
// and crowd tick is played on its screen after each play. With leader lists a shown
// game also opens the batting and pitching leaders by turns after each play.
GameEnd PlayGame(std::uint64_t seed, bool shown, ShownCounts* counts = nullptr, Leaders leaders = Leaders::None) {
  TestProgram t(seed);
  Program& p = t.p();
  LoadFixtureTeams(p);
  if (leaders != Leaders::None) GiveTheLeagueItsSeasons(p, leaders);
  SettingsRecord& s = p.settings->record;
  s.Set(setting::ComputerGameSpeed, static_cast<std::uint8_t>(1));
  s.Set(setting::MouseOverPlayerDisplay, static_cast<std::uint8_t>(1));
  // With this edition's stamp the tips count as already seen, so no message comes up during the
  // game.
  s.Set(setting::CardTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  s.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  s.Set(setting::ShowMilestoneBanner, static_cast<std::uint8_t>(1));
  s.Set(setting::PostPlayCardCloseDelay, static_cast<std::uint8_t>(2));
  s.Set(setting::PlayByPlaySpeed, static_cast<std::int16_t>(0));
  Set(s, setting::PostPlayOutcomeIcons, 0, 1);
  for (std::size_t e = 0; e < 9; ++e) Set(s, setting::PostPlayCardEvents, e, 1);
  MarkerScreenView* view = nullptr;
  if (shown) {
    auto v = std::make_unique<MarkerScreenView>();
    // The program takes ownership of the view below; this plain pointer keeps access to its model
    // and also marks the run as shown.
    view = v.get();
    p.SetView(std::move(v));
  }
  StartHeadlessGame(p);
  p.game->QuickPlayMode = 0;
  PlayerCardState card;
  CrowdAmbienceState crowd;
  SilentMediaPort media;
  if (view != nullptr) {
    LoadGameScreen(p, view->model, view->model.Measure());
    ArrangeGameScreen(p, view->model, view->model.Measure());
  }
  GameEnd end;
  // The limit on plays ends a game that would never finish; over then stays false and the tests
  // fail instead of hanging.
  while (p.session.GameInProgress == "Y" && p.session.GameOver != "Y" && end.plays < 20000) {
    if (view != nullptr) view->raceMarker.clear();
    PlayNextPlay(p);
    ++end.plays;
    // The play is counted before this point, so both runs count alike although the headless one
    // skips all the display work.
    if (view == nullptr) continue;
    GameScreenModel& m = view->model;
    ScriptPlayer player;
    AttachMarkerSteps(p, m, card, player);
    player.script = std::move(p.game->presentation.Script);
    // A moved-from script has no promised content, so the game gets a new empty one for its next
    // play.
    p.game->presentation.Script = PlayScript{};
    if (!view->raceMarker.empty()) {
      ScriptStep race;
      race.kind = ScriptStepKind::Marker;
      race.text = view->raceMarker;
      // The race marker reached the view directly and not through the script, so it is put in
      // front to be shown before the other steps.
      player.script.steps.insert(player.script.steps.begin(), race);
    }
    // Counted before the script is played, so these figures say what the play asked for, not what
    // was seen.
    for (const ScriptStep& step : player.script.steps) {
      counts->markers += step.kind == ScriptStepKind::Marker && step.code == kBallMarker;
      counts->milestones += step.kind == ScriptStepKind::Marker && step.code == kMilestoneMarker;
    }
    // A result of zero or more means that there is more to play. The loop goes on at once, without
    // waiting.
    while (PlayScriptSteps(m, player) >= 0) {
    }
    counts->shownMarkers += m.Item("BallMarkerLabel").visible;
    counts->cards += CardShown(m);
    // The true also takes down a pinned card, which a plain hide would leave up.
    HideCard(m, card, true);
    // The mouse passes over the shortstop, and the crowd's timer ticks.
    HoverCard(p, m, card, ItemId{"Dlab2", 6});
    // The crowd draws from the screen model's own generator, so its ticks do not move the game's
    // draw count.
    CrowdAmbienceTick(p, media, crowd, m.rng, CrowdTickContext{true});
    if (leaders == Leaders::Lists) {
      // The flag changes with each play: false after play 1, true after play 2.
      ShowGameLeaders(p, m, end.plays % 2 == 0);
      counts->leaderViews += m.Item("BoxPicture", 0, ItemKind::Shape).visible;
      // Closed each time, so that the next count sees a newly opened picture and not one left
      // over.
      HideBoxPicture(m);
    }
  }
  end.draws = p.rng.DrawCount();
  end.runs1 = p.game->RunsBySide[1];
  end.runs2 = p.game->RunsBySide[2];
  end.hits = p.game->HitsBySide[1] + p.game->HitsBySide[2];
  end.over = p.session.GameOver == "Y";
  return end;
}

TEST(ShownGameMarkers, AGameShownWithMarkersCardsAndTheCrowdIsTheGamePlayedWithoutAScreen) {
  for (std::uint64_t seed : {3u, 11u}) {
    GameEnd headless = PlayGame(seed, false);
    ShownCounts counts;
    GameEnd shown = PlayGame(seed, true, &counts);
    EXPECT_TRUE(headless.over);
    EXPECT_EQ(shown, headless) << "seed " << seed;
    // Without these checks the comparison would also pass if the shown run displayed nothing.
    EXPECT_GT(counts.markers, 0) << "seed " << seed;
    EXPECT_GT(counts.shownMarkers, 0) << "seed " << seed;
    EXPECT_GT(counts.milestones, 0) << "seed " << seed;
  }
}

TEST(ShownGameMarkers, AGameShownWithTheLeadersLookedAtIsTheGamePlayedWithoutAScreen) {
  for (std::uint64_t seed : {3u, 11u}) {
    GameEnd headless = PlayGame(seed, false, nullptr, Leaders::Lists);
    ShownCounts counts;
    GameEnd shown = PlayGame(seed, true, &counts, Leaders::Lists);
    EXPECT_TRUE(headless.over);
    EXPECT_EQ(shown, headless) << "seed " << seed;
    // The leaders must open after each play, so the count of views equals the count of plays.
    EXPECT_EQ(counts.leaderViews, shown.plays) << "seed " << seed;
  }
}

}  // namespace
}  // namespace bb::test
