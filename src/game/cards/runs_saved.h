// A fielder's runs saved at a position in the replay season, for the pop-up card:
// his weighted fielding counts per out against the whole league's at the position.
// The league's totals are the sums over every player record of the league's player
// files, as posting has left them.
#pragma once

#include <array>

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;

struct FieldingRunTable {
  // Positions 1..9 (index 0 unused): the league's replay outs and weighted counts
  // there, and its weighted value per out.
  std::array<double, 10> outs{}, value{}, rate{};
};
void AddToFieldingRunTable(FieldingRunTable& table, const PlayerRecord& player, const PlayerExtraRecord& extra);
// Reads the league's player file and its extra records (missing files count as
// empty).
FieldingRunTable LeagueFieldingRunTable(Program& p);
// The table of the active league kept by the program: read from the league's
// player files at its first use (and when the league changes), then kept current by
// posting.
FieldingRunTable& LeagueFieldingTotals(Program& p);
void DropLeagueFieldingTotals(Program& p);
// Posting keeps the table current without reading the files again: once a game's
// counts are credited, each player of `slot` has his share of the table replaced by
// his share now, so the kept table stays what the files give once the team is
// saved. Nothing happens while no table is kept for the active league.
void KeepSlotInFieldingTotals(Program& p, int slot);
// The runs saved at `position`: outs × (his value per out − the league's), 0 when
// he has no outs there. The league's rate is refreshed first when it has outs at
// the position; otherwise the rate kept in the table stands.
double RunsSaved(FieldingRunTable& table, const PlayerRecord& player, const PlayerExtraRecord& extra, int position);

}  // namespace bb
