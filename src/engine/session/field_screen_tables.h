// Where things stand on the park picture of the game screen, in twips of the game
// window: the fielders' spots and the zones between them by BallLocation, the bases
// and home plate, the fence and the grandstands, the batter's boxes. The screen's
// layout writes them; the ball marker and the field animation read them. A headless
// game never fills them.
#pragma once

#include <array>

namespace bb {

struct FieldScreenTables {
  // By BallLocation: 1..9 the fielders' spots, 30, 43, 50, 56, 64, 70, 78, 89, 90
  // the zones between them.
  std::array<int, 100> FielderSpotTop{}, FielderSpotLeft{};
  // Bases 1..3 and 4 home plate, computed once a game; the saved copy's first
  // element is 0 until they are.
  std::array<int, 5> BaseScreenLeft{}, BaseScreenTop{};
  std::array<int, 5> SavedBaseScreenLeft{}, SavedBaseScreenTop{};
  // By zone 70, 78, 8, 89, 90 (LF, LCF, CF, RCF, RF).
  std::array<int, 100> FenceBottomLeft{}, FenceBottomTop{}, FenceTopTop{};
  // 1 first-base stands, 2 backstop, 3 third-base stands, 7 left field, 9 right field.
  std::array<int, 10> GrandstandLeft{}, GrandstandTop{};
  int BatterBoxLeftX = 0, BatterBoxRightX = 0;
  // The layout of the park picture in use (0: none in the file matched it).
  int ParkLayoutIndex = 0;

  // A new game computes the base spots afresh.
  void ForgetBaseSpots() {
    SavedBaseScreenLeft = {};
    SavedBaseScreenTop = {};
  }
  friend bool operator==(const FieldScreenTables&, const FieldScreenTables&) = default;
};

}  // namespace bb
