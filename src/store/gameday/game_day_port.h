// The game being set up or played, as the store reads it: its date, schedule entry
// and kind, whether it was posted, the pitches each roster place has thrown in it and
// the pitches per batter a team's load estimated for each roster place. The game
// state is the engine's; the Program holds this view of it, and the engine provides
// it (engine/session/ports/game_state_day_port.h), so the store's loaders and savers read
// the game without knowing its layout.
#pragma once

#include <array>
#include <vector>

namespace bb {

struct Program;

struct GameDayValues {
  int ScheduleMonth = 0;
  int ScheduleDay = 0;
  int CurrentScheduleGame = 0;
  int CurrentGameOfDay = 0;     // 1, or 2 for the second game of a doubleheader; 0 not set
  bool PlayoffGame = false;     // PlayoffGameFlag "Y"
  bool ScheduledGame = false;   // ScheduledGameFlag "Y"
  bool LineupPreview = false;   // a probable lineup is being worked out for display
  bool Posted = false;          // GamePosted "Y"
};

class GameDayView {
 public:
  virtual ~GameDayView() = default;
  virtual GameDayValues Values(const Program& p) const = 0;
  // The pitches thrown in the game by each roster place 0..100 of side 1 or 2.
  virtual std::vector<int> PitchesThrown(const Program& p, int side) const = 0;
  // The overall pitches per batter faced estimated for each roster place 1..100 of
  // `slot` (1..3) when its team was loaded (0 where none was made; index 0 unused).
  virtual std::array<double, 101> PitchesPerBatterEstimates(const Program& p, int slot) const = 0;
};

}  // namespace bb
