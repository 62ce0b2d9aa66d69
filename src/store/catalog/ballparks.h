// The ballpark catalogue of the program folder: standard parks in PARKS (parks 1..200
// and 701..1000) and the user's parks in Parks-User (parks 201..700), loaded whole
// into BallparkTable with their repairs and upgrades, the name-sorted index, and the
// writer.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct BallparkRecord;

inline constexpr const char* kStandardParksFile = "PARKS";
inline constexpr const char* kUserParksFile = "Parks-User";
inline constexpr int kFirstUserPark = 201;
inline constexpr int kLastUserPark = 700;
// The seasons a blank park is given.
inline constexpr int kBlankParkYear = 2020;

// LoadBallparksWith the default park picture of the settings record.
void LoadBallparks(Program& p);
// Reads both files into BallparkTable, repairs and upgrades the records, writes back
// user parks that are blank (unused), builds the sorted index and saves the whole
// catalogue when the picture-grid upgrade ran. `defaultParkPhoto` is the settings'
// default park picture, given to parks whose pictures were never set.
void LoadBallparksWith(Program& p, const std::string& defaultParkPhoto);
// Writes all 1000 parks to the two files.
void SaveBallparks(Program& p);
// Rebuilds BallparkSortKeys and BallparkSortIndex from the current names.
void SortBallparksByName(Program& p);
// Sorts keys[1..n] ascending by character code, carrying index[1..n] along, into
// the order the park lists have always had: that of the exchange pass that, for each
// place a and each place b, swaps the two when the key at a is less than the key at
// b. Parks of equal keys end in the order that pass leaves them, which is not the
// order they came in. Element 0 of both is left alone.
void ExchangeSortOrder(std::vector<std::string>& keys, std::vector<int>& index);

// The park number stored at record `record` of PARKS (1..500), and back.
int StandardParkNumber(int record);
// The blank park: "No Name" in "Anycity", seasons year..year, average weather and
// fences, the factors of park 1. Pictures, layout and markers are left as they are.
void SetBlankPark(Program& p, BallparkRecord& park, int year);
// True for a user park nobody made: the blank city or seasons, and no name of its own.
bool IsUnusedUserPark(const BallparkRecord& park);

}  // namespace bb
