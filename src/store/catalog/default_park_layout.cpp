#include "store/catalog/default_park_layout.h"

#include "store/settings/settings.h"

namespace bb {

const DefaultFieldPoints& DefaultFieldLayoutPoints() {
  static const DefaultFieldPoints kPoints = [] {
    DefaultFieldPoints d;
    // Home plate low in the middle of the picture, the diamond above it and the
    // outfield fence as an oval arc; the stands fill what lies outside the fence.
    d.fielder = {{{0, 0}, {50, 67}, {50, 89}, {66, 62}, {58, 50}, {34, 62}, {42, 50}, {22, 33}, {50, 24}, {78, 33}}};
    d.base = {{{0, 0}, {63, 69}, {50, 54}, {37, 69}}};
    d.homePlate = {50, 84};
    d.batterBox = {{{0, 0}, {45, 82}, {52, 82}}};
    d.onDeck = {{{0, 0}, {30, 88}, {70, 88}}};
    d.fenceBottom = {{{0, 0}, {7, 40}, {24, 21}, {50, 14}, {76, 21}, {93, 40}}};
    d.fenceTop = {{{0, 0}, {5, 39}, {22, 19}, {50, 11}, {78, 19}, {95, 39}}};
    d.standsLF = {5, 70};
    d.standsRF = {95, 70};
    d.stands1B = {84, 92};
    d.stands3B = {16, 92};
    d.backstop = {50, 96};
    d.scoreboard = {31, 0};
    d.fieldCentre = {50, 54};
    d.grassRadiusX = 46;
    d.grassRadiusY = 40;
    d.wallRadiusX = 48;
    d.wallRadiusY = 43;
    d.dirtTopLeft = {33, 46};
    d.dirtBottomRight = {67, 88};
    d.infieldGrassTopLeft = {41, 58};
    d.infieldGrassBottomRight = {59, 79};
    d.mound = {50, 69};
    d.moundRadius = 2;
    d.batterBoxWidth = 3;
    d.batterBoxHeight = 6;
    return d;
  }();
  return kPoints;
}

ParkLayoutRecord DefaultParkLayout() {
  const DefaultFieldPoints& d = DefaultFieldLayoutPoints();
  ParkLayoutRecord r = BlankParkLayout();
  r.LayoutPictureName = kDefaultParkPhoto;
  for (std::size_t i = 1; i <= 9; ++i) {
    r.FielderLeft[i] = d.fielder[i].left;
    r.FielderTop[i] = d.fielder[i].top;
  }
  for (std::size_t i = 1; i <= 3; ++i) {
    r.RunnerLeft[i] = d.base[i].left;
    r.RunnerTop[i] = d.base[i].top;
  }
  for (std::size_t i = 1; i <= 2; ++i) {
    r.BatterLeft[i] = d.batterBox[i].left;
    r.BatterTop[i] = d.batterBox[i].top;
    r.OnDeckLeft[i] = d.onDeck[i].left;
    r.OnDeckTop[i] = d.onDeck[i].top;
  }
  for (std::size_t k = 1; k <= 5; ++k) {
    r.FenceBottomLeft[k] = d.fenceBottom[k].left;
    r.FenceBottomTop[k] = d.fenceBottom[k].top;
    r.FenceTopLeft[k] = d.fenceTop[k].left;
    r.FenceTopTop[k] = d.fenceTop[k].top;
  }
  r.GrandstandLF = {d.standsLF.left, d.standsLF.top};
  r.GrandstandRF = {d.standsRF.left, d.standsRF.top};
  r.Grandstand1B = {d.stands1B.left, d.stands1B.top};
  r.Grandstand3B = {d.stands3B.left, d.stands3B.top};
  r.GrandstandBackstop = {d.backstop.left, d.backstop.top};
  r.ScoreboardLeft = d.scoreboard.left;
  r.ScoreboardTop = d.scoreboard.top;
  r.InfieldRepairMarker = kLayoutInfieldRepairValue;
  r.GrandstandMarker = kLayoutGrandstandValue;
  r.ScoreboardMarker = kLayoutScoreboardValue;
  r.SizeMarker = kLayoutSizeValue;
  r.StatDisplayMarker = kLayoutStatDisplayValue;
  r.OnDeckMarker = kLayoutOnDeckValue;
  r.PlayByPlayBoxSize = r.FieldPhotoSize = r.MainPhotoSize = r.StatDisplaySize = 2;
  return r;
}

}  // namespace bb
