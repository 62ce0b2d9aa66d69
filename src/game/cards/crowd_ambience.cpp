/*
 * Sets the crowd volume from the score and inning, and on each timer tick decides which sounds to
 * start, fade or silence. The tick first works out the loudness and the chances of page, home
 * crowd and vendor, then the effects factor, and only then handles the two-player loop. Several
 * early returns skip the loop and the final early-inning limits, so the order of steps matters.
 * What must last between ticks lives in the caller's state and the game's sound state.
 */
#include "game/cards/crowd_ambience.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/screen/panel_tools.h"
#include "program/settings_state.h"
#include "platform/media/media_port.h"
#include "media/crowd_between_plays.h"
#include "media/line_sounds.h"
#include "platform/numbers/random_source.h"
#include "records/team_sounds.h"

namespace bb {
namespace {

int RandomIntOf(RandomSource& rng, int n) { return static_cast<int>(std::floor(rng.Uniform() * n)) + 1; }
int RoundInt(double v) { return static_cast<int>(RoundHalfEven(v)); }
bool Playing(const MediaPort& m, int player) { return m.Status(player).rfind("Playing", 0) == 0; }

int Pref(Program& p, I16Field f) { return p.settings->record.Get(f); }
int Pref(Program& p, U8Field f) { return p.settings->record.Get(f); }

}  // namespace

double CrowdLoudness(int I, int N, int R1, int R2, int battingSide) {
  const int D = std::abs(R1 - R2);
  // Innings 1 to 4 start lower: inning 2 gives 0.7 - 3 * 0.05 = 0.55.
  double level = I >= 1 && I <= 4 ? 0.7 - (5 - I) * 0.05 : 0.7;
  if (R2 < R1 + 3) {
    double k = I >= N - 1 ? 1.5 : 1;
    // A home deficit quietens the crowd and a lead of one or two lifts it: four runs behind in the
    // ninth of nine gives 1 - 4 * 0.07 * 1.5 = 0.58. The floor of 0.1 keeps a large deficit from
    // turning the level negative.
    level *= std::max(0.1, 1 - (R1 - R2) * 0.07 * k);
  }
  if (I > 5 && D < 3) {
    double m = D == 2 ? 1.12 : 1.24;
    if (I >= N - 1 && D < 2) m += 0.12;
    level *= I >= N && R1 == R2 ? m + 0.12 : m;
  }
  if (I > 5 && D > 6) {
    if (R2 > R1) level *= 0.9;
    else level *= I == 6 ? 0.8 : 0.7;
  }
  if (D <= 1) {
    double b = I >= N - 2 ? 1.1 : 1;
    if (I >= N - 1) b += 0.1;
    if (I >= N) b += 0.1;
    // The close-game factors multiply: ninth of nine, tied, home side batting gives 0.7 * 1.48 *
    // 1.4, about 1.45, so the result can exceed 1.
    level *= R1 == R2 && I >= N - 1 && battingSide == 2 ? b + 0.1 : b;
  }
  return level;
}

void CrowdAmbienceTick(Program& p, MediaPort& media, CrowdAmbienceState& s, RandomSource& rng, const CrowdTickContext& at) {
  GameState& g = *p.game;
  // No game, or the window hidden: silence.
  if (p.session.GameInProgress != "Y" || !at.windowShown) {
    for (int player = 0; player <= 2; ++player) media.SetSource(player, "");
    return;
  }
  const int V = Pref(p, setting::AmbientCrowdVolume);
  const int I = g.Inning;
  bool underway = p.session.GameUnderway == "Y";
  bool calm = g.presentation.ScreenBusy != 1 && g.QuickPlayMode != 1;
  if (underway && calm) {
    // Loudness.
    s.AmbienceLevel = CrowdLoudness(I, g.RegulationInnings, g.RunsBySide[1], g.RunsBySide[2], g.BattingSide);
    // A public-address page, very rarely.
    if (RandomIntOf(rng, 28800) == 1) AnnouncePublicAddressPage(p, rng);
    // The home crowd while the home team bats.
    int& rallyTicks = g.sound.RallyTickCount;
    if (rallyTicks < 9999) rallyTicks += 1;
    // The wait is drawn afresh each tick, 11 to 20, and the count also runs while the visitors
    // bat.
    if (rallyTicks >= RandomIntOf(rng, 10) + 10 && g.BattingSide == 2) {
      PlayCrowdAmbience(p, media, rng);
      rallyTicks = 0;
    }
    // The vendor.
    s.VendorTicks += 1;
    int pDraw = RandomIntOf(rng, 300), q = RandomIntOf(rng, 8), r = RandomIntOf(rng, 10);
    bool runnerOn = g.Runners.RunnerOnBase(1) > 0 || g.Runners.RunnerOnBase(2) > 0 || g.Runners.RunnerOnBase(3) > 0;
    // The count must pass a limit drawn from 301 to 600, one tick in ten is let through, and q
    // favours late innings: inning 4 passes half the time, inning 8 always. The first inning also
    // needs a runner on.
    if (s.VendorTicks > pDraw + 300 && I >= q && r == 1 && underway && (I > 1 || runnerOn)) {
      s.VendorTicks = 0;
      int row = RandomIntOf(rng, 10) - 1, column = RandomIntOf(rng, 2) + 8;
      const auto& sounds = p.working->TeamSoundTable;
      int team = p.working->CurrentTeam;
      s.VendorSoundFile = team >= 0 && static_cast<std::size_t>(team) < sounds.size() ? Trim(sounds[static_cast<std::size_t>(team)].File(row, column)) : "";
      int volume = RoundInt(V * (0.4 + 0.3 * rng.Uniform()));
      if (s.VendorSoundFile == "VPC Vendor Hot Dog 1.mp3") volume = static_cast<int>(RoundHalfEven(0.6 * volume));
      media.SetVolume(8, volume);
      StartSound(p, media, 8, s.VendorSoundFile);
    }
    // The narrator's information lowers the effects.
    double& factor = g.sound.SoundVolumeFactor;
    // Reset here before the settings are read, so the reduction ends with the first such tick
    // after narration is turned off.
    factor = 1;
    if (Pref(p, setting::NarratorOn) == 1 &&
        (Pref(p, setting::BatterAnnouncementMode) == 1 || Pref(p, setting::NarratePitchers) != 0 ||
         Pref(p, setting::NarrateFullPlayByPlay) != 0 || Pref(p, setting::NarrateInningRecap) != 0 ||
         Pref(p, setting::NarratePlaySynopsis) != 0))
      factor = 0.2;
    // The end of the game stops the timer.
    if (p.session.GameOver == "Y") {
      if (Pref(p, setting::SoundVideoCompatibilityMode) == 1) {
        for (int player = 0; player <= 2; ++player) media.SetSource(player, "");
        StopAllSounds(media);
        for (int player = 0; player < MediaPort::kPlayerCount; ++player) media.SetVolume(player, 0);
      }
      s.TimerRunning = false;
      return;
    }
    // Sound effects off: the loop is paused at volume 0.
    if (Pref(p, setting::SoundEffectsOn) == 0) {
      for (int player = 0; player <= 1; ++player) {
        media.SetVolume(player, 0);
        media.Pause(player);
      }
      return;
    }
    // Nothing to play; the first inning waits for both starting pitchers.
    if (V == 0 || (I == 1 && (g.PlayerAtPosition[1][1] == 0 || g.PlayerAtPosition[2][1] == 0))) return;
    {
      // Turn-taking.
      if (s.ActiveAmbiencePlayer == 0) {
        s.NextAmbiencePlayer = 1;
      } else {
        s.NextAmbiencePlayer = 0;
        s.ActiveAmbiencePlayer = 1;
      }
      const int active = s.ActiveAmbiencePlayer, next = s.NextAmbiencePlayer;
      // A stopped player counts as 0 seconds left, so the first pass goes straight to starting the
      // other clip.
      int a = Playing(media, active) ? CrowdClipSecondsLeft(media, active) : 0;
      // Loud while the clip has time left; cross-faded into the next clip at its end.
      if (a > 4) {
        media.SetVolume(active, RoundInt(s.AmbienceLevel * V * factor));
        media.SetSource(next, "");
      } else {
        if (!Playing(media, next)) StartSound(p, media, next, g.sound.CrowdBackgroundFiles[static_cast<std::size_t>(RandomIntOf(rng, 4) - 1)]);
        // At 2 seconds left the old clip is at 2/5 and the new one at 4/6 of the level; at 0 the
        // new one has all of it and becomes the active player.
        media.SetVolume(active, RoundInt(s.AmbienceLevel * V * a / 5 * factor));
        media.SetVolume(next, RoundInt(s.AmbienceLevel * V * (6 - a) / 6 * factor));
        if (a == 0) s.ActiveAmbiencePlayer = next;
      }
    }
  }
  // Early innings are capped, then a quiet start.
  if (I >= 1 && I <= 5) {
    // Comes after the fade so that it also binds the volumes set there: inning 3 allows at most
    // 30.
    for (int player = 0; player <= 1; ++player)
      if (media.Volume(player) > I * 10) media.SetVolume(player, I * 10);
  }
  if (I == 1 && g.Outs < 2) {
    // Follows the cap and overrides it: a setting of 60 gives 6 until the second out.
    for (int player = 0; player <= 1; ++player) media.SetVolume(player, RoundInt(V * 0.1));
  }
}

}  // namespace bb
