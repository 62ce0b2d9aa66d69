/*
 * Picks the dated configuration of a park for a season and fills in the screen positions of its
 * BallparkRecord. The era functions end in ParkConfigurationForSeason and leave their answer in
 * ParkEra, while PrepareParkLayout writes default positions, reloads the layout table and then
 * copies matching layouts over the defaults. Both paths find the park through the catalog's
 * ParkNumber, so that must be set first.
 */
#include "store/catalog/park_config.h"

#include <cctype>

#include "program/program.h"
#include "platform/bytes/bytes.h"
#include "records/park/ballpark_record.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "records/team_record.h"
#include "program/working_set.h"
#include "store/catalog/park_layout.h"
#include "records/park/park_layout_record.h"

namespace bb {
namespace {

std::string LayoutKey(const std::string& name) {
  std::string key = Trim(name);
  // The cast matters: toupper is undefined for a negative char, which an accented letter can be.
  for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// Grandstand, scoreboard, on-deck and size fields are not set here, so they keep their earlier
// values when no layout matches. Fence labels land at x 30, 40, 50, 60 and 70, runners at 35, 50
// and 65, batters at 45 and 55.
void SetDefaultPositions(BallparkRecord& park) {
  for (int k = 1; k <= 5; ++k) {
    auto i = static_cast<std::size_t>(k);
    park.FenceTopLabelX[i] = park.FenceBottomLabelX[i] = static_cast<std::uint8_t>(10 * k + 20);
    park.FenceTopLabelY[i] = 25;
    park.FenceBottomLabelY[i] = 30;
  }
  for (int k = 1; k <= 9; ++k) {
    park.FielderMarkX[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(10 * k);
    park.FielderMarkY[static_cast<std::size_t>(k)] = 50;
  }
  for (int k = 1; k <= 3; ++k) {
    park.RunnerMarkX[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(15 * k + 20);
    park.RunnerMarkY[static_cast<std::size_t>(k)] = 70;
  }
  for (int k = 1; k <= 2; ++k) {
    park.BatterMarkX[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(10 * k + 35);
    park.BatterMarkY[static_cast<std::size_t>(k)] = 90;
  }
}

void CopyLayout(const ParkLayoutRecord& l, BallparkRecord& park) {
  park.FielderMarkX = l.FielderLeft;
  park.FielderMarkY = l.FielderTop;
  park.RunnerMarkX = l.RunnerLeft;
  park.RunnerMarkY = l.RunnerTop;
  park.BatterMarkX = l.BatterLeft;
  park.BatterMarkY = l.BatterTop;
  park.FenceTopLabelX = l.FenceTopLeft;
  park.FenceTopLabelY = l.FenceTopTop;
  park.FenceBottomLabelX = l.FenceBottomLeft;
  park.FenceBottomLabelY = l.FenceBottomTop;
  // The order of this list fixes the slots of GrandstandMarks: left field goes to 0 and 1, the
  // backstop to 8 and 9, and the scoreboard follows at 10 and 11.
  const std::array<std::uint8_t, 2>* points[] = {&l.GrandstandLF, &l.GrandstandRF, &l.Grandstand1B, &l.Grandstand3B,
                                                 &l.GrandstandBackstop};
  for (std::size_t i = 0; i < 5; ++i) {
    park.GrandstandMarks[2 * i] = (*points[i])[0];
    park.GrandstandMarks[2 * i + 1] = (*points[i])[1];
  }
  park.GrandstandMarks[10] = l.ScoreboardLeft;
  park.GrandstandMarks[11] = l.ScoreboardTop;
  park.PlayByPlayBoxSize = l.PlayByPlayBoxSize;
  park.FieldPhotoSize = l.FieldPhotoSize;
  park.MainPhotoSize = l.MainPhotoSize;
  park.OnDeckMarkX = l.OnDeckLeft;
  park.OnDeckMarkY = l.OnDeckTop;
}

}  // namespace

int ParkConfigurationForSeason(const BallparkRecord& park, int season) {
  int era = 0;
  // Counting down lets the lowest number overwrite the others: with 1950-1960 as 1 and 1955-1970
  // as 2, season 1958 sets 2, then 1.
  for (int n = 3; n >= 1; --n) {
    auto i = static_cast<std::size_t>(n);
    if (park.ParkEraFirstYear[i] <= season && season <= park.ParkEraLastYear[i]) era = n;
  }
  return era;
}

void FindParkConfiguration(Program& p) {
  int home = p.working->SlotTeamNumber[2];
  int season = IsTeamNumber(home) ? p.directory->TeamTable[static_cast<std::size_t>(home)].TeamSeasonYear : 0;
  FindParkConfigurationForSeason(p, season);
}

void FindParkConfigurationForSeason(Program& p, int homeSeason) {
  auto& table = p.catalog->BallparkTable;
  int number = p.catalog->ParkNumber;
  // Cleared before the range check, so a park number outside the table does not keep the era of an
  // earlier park.
  p.catalog->ParkEra = 0;
  if (number < 1 || number >= static_cast<int>(table.size())) return;
  p.catalog->ParkEra = ParkConfigurationForSeason(table[static_cast<std::size_t>(number)], homeSeason);
}

void PrepareParkLayout(Program& p) {
  auto& c = *p.catalog;
  if (c.ParkNumber < 1) c.ParkNumber = 1;
  if (c.ParkNumber > kParkCount || c.BallparkTable.size() != kParkCount + 1) return;
  BallparkRecord& park = c.BallparkTable[static_cast<std::size_t>(c.ParkNumber)];
  SetDefaultPositions(park);
  // Must come before the search: it refills the table and sets ParkLayoutCount, which bounds the
  // loop below.
  LoadParkLayouts(p);
  std::string key = LayoutKey(p.session.GameInProgress == "Y" ? c.ParkPhotoFile : park.ParkPhotoFiles[0]);
  if (key.empty()) return;  // no picture: blank, unused layouts must not match
  for (int n = 1; n <= c.ParkLayoutCount; ++n) {
    const ParkLayoutRecord& layout = c.ParkLayoutTable[static_cast<std::size_t>(n)];
    if (LayoutKey(layout.LayoutPictureName) == key) CopyLayout(layout, park);
  }
}

}  // namespace bb
