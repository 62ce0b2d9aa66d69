// The well-known uniform numbers of famous players, given once per player: a
// number the table sets, or the user changes later, is kept because the load
// marks the player as settled.
#include "store/team/famous_uniforms.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// One row of the table below. The key views a string literal, so it stays valid for the whole run
// and nothing is allocated.
struct FamousNumber {
  std::string_view key;  // first name, one blank, last name, as stored
  int number;
};

// Numbers these players are remembered by, from the public record of retired
// and famous numbers. The first entry of a key wins.
constexpr std::array<FamousNumber, 116> kFamousNumbers{{
    {"Babe Ruth", 3},         {"Lou Gehrig", 4},        {"Joe DiMaggio", 5},     {"Mickey Mantle", 7},
    {"Yogi Berra", 8},        {"Roger Maris", 9},       {"Phil Rizzuto", 10},    {"Thurman Munson", 15},
    {"Whitey Ford", 16},      {"Don Mattingly", 23},    {"Reggie Jackson", 44},  {"Derek Jeter", 2},
    {"Mariano Rivera", 42},   {"Jackie Robinson", 42},  {"Hank Aaron", 44},      {"Willie Mays", 24},
    {"Ted Williams", 9},      {"Carl Yastrzemski", 8},  {"Stan Musial", 6},      {"Bob Gibson", 45},
    {"Lou Brock", 20},        {"Ozzie Smith", 1},       {"Red Schoendienst", 2}, {"Enos Slaughter", 9},
    {"Roberto Clemente", 21}, {"Willie Stargell", 8},   {"Honus Wagner", 33},    {"Ralph Kiner", 4},
    {"Pie Traynor", 20},      {"Bill Mazeroski", 9},    {"Ernie Banks", 14},     {"Ron Santo", 10},
    {"Billy Williams", 26},   {"Ryne Sandberg", 23},    {"Fergie Jenkins", 31},  {"Greg Maddux", 31},
    {"Sandy Koufax", 32},     {"Don Drysdale", 53},     {"Duke Snider", 4},      {"Pee Wee Reese", 1},
    {"Roy Campanella", 39},   {"Gil Hodges", 14},       {"Johnny Bench", 5},     {"Joe Morgan", 8},
    {"Pete Rose", 14},        {"Tony Perez", 24},       {"Frank Robinson", 20},  {"Brooks Robinson", 5},
    {"Jim Palmer", 22},       {"Cal Ripken", 8},        {"Eddie Murray", 33},    {"Al Kaline", 6},
    {"Hank Greenberg", 5},    {"Charlie Gehringer", 2}, {"Alan Trammell", 3},    {"Lou Whitaker", 1},
    {"Jack Morris", 47},      {"Harmon Killebrew", 3},  {"Rod Carew", 29},       {"Tony Oliva", 6},
    {"Kirby Puckett", 34},    {"Bob Feller", 19},       {"Lou Boudreau", 5},     {"Larry Doby", 14},
    {"Jim Thome", 25},        {"Nolan Ryan", 34},       {"George Brett", 5},     {"Robin Yount", 19},
    {"Paul Molitor", 4},      {"Rollie Fingers", 34},   {"Tony Gwynn", 19},      {"Mike Schmidt", 20},
    {"Steve Carlton", 32},    {"Richie Ashburn", 1},    {"Robin Roberts", 36},   {"Warren Spahn", 21},
    {"Eddie Mathews", 41},    {"Phil Niekro", 35},      {"Dale Murphy", 3},      {"Tom Seaver", 41},
    {"Mike Piazza", 31},      {"Willie McCovey", 44},   {"Juan Marichal", 27},   {"Orlando Cepeda", 30},
    {"Barry Bonds", 25},      {"Carl Hubbell", 11},     {"Mel Ott", 4},          {"Bill Terry", 3},
    {"Luke Appling", 4},      {"Nellie Fox", 2},        {"Luis Aparicio", 11},   {"Minnie Minoso", 9},
    {"Frank Thomas", 35},     {"Harold Baines", 3},     {"Ken Griffey", 24},     {"Edgar Martinez", 11},
    {"Randy Johnson", 51},    {"Jeff Bagwell", 5},      {"Craig Biggio", 7},     {"Wade Boggs", 26},
    {"Jim Rice", 14},         {"Carlton Fisk", 27},     {"Bobby Doerr", 1},      {"Joe Cronin", 4},
    {"David Ortiz", 34},      {"Pedro Martinez", 45},   {"Chipper Jones", 10},   {"Don Sutton", 20},
    {"Gary Carter", 8},       {"Tim Raines", 30},       {"Dave Winfield", 31},   {"Steve Garvey", 6},
    {"Catfish Hunter", 27},   {"Dennis Eckersley", 43}, {"Satchel Paige", 29},   {"Rickey Henderson", 24},
}};

}  // namespace

// Compares whole keys from the top of the table and stops at the first match, so "Babe Ruth" gives
// 3 while "babe ruth" or a key with two blanks gives 0. The name is the only thing compared, so
// every player stored under a listed name gets the same number.
int FamousUniformNumber(std::string_view key) {
  for (const FamousNumber& f : kFamousNumbers)
    if (f.key == key) return f.number;
  // 0 means "not in the table", so a row must not use 0 as its number: the caller could not tell
  // it from a missing name.
  return 0;
}

// Works on the records already in memory, so the slot must have been filled and CurrentTeam set
// before the call. The slot is used as an index without a check.
void AssignFamousUniformNumbers(Program& p, int slot) {
  WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
    // Marker 99 guards a settled number: without this test a listed player whose number was
    // changed would get the table's number back on the next load. Records of other teams in the
    // slot are passed over as well.
    if (r.PlayerTeamNumber != team || r.UniformMarker == 99) continue;
    // The names are trimmed before they are joined, because blanks around a stored name would keep
    // it from equalling a key.
    const int number = FamousUniformNumber(Trim(r.FirstName) + " " + Trim(r.LastName));
    // A player who is not listed keeps both his number and his marker, so he is looked up again on
    // a later call.
    if (number == 0) continue;
    // The record keeps one byte, so a table number must stay at or below 255; the largest now is
    // 53.
    r.UniformNumber = static_cast<std::uint8_t>(number);
    // Settled here, so the load's stamp for players without a number passes him
    // by.
    r.UniformMarker = 99;
  }
}

}  // namespace bb
