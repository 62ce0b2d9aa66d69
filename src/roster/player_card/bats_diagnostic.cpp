/*
 * Sets a player's actual batting and pitching counts beside the counts his rated percentages would
 * give in his season's league, as plain text. BatsDiagnosticText checks the folder setting, picks
 * the era record, and has Side write the same block twice, first from the batting line and then
 * from the pitching splits. Each row shows the actual figure first and the rated one second.
 */
#include "roster/player_card/bats_diagnostic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/text/trimmed.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// The player's season in the era table; a season it does not hold reads as 2000 of
// league 1, as the card's other era readers do.
const EraRecord& DiagnosticEra(const Program& p, const PlayerRecord& r) {
  // The league test stands first, so Contains is asked about leagues 1 and 2 alone.
  const bool known = r.StatLeague >= 1 && r.StatLeague <= 2 && EraRecordTable::Contains(r.StatLeague, r.StatYear);
  return known ? p.era->EraTable(r.StatLeague, r.StatYear) : p.era->EraTable(1, 2000);
}

struct Figures {
  int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0;
};

// Adds two lines because pitching is held as two splits; the batting caller passes an already
// combined line with an empty second one.
Figures FiguresOf(const StatLine& a, const StatLine& b) {
  return {a.AtBats + b.AtBats,           a.BaseHits + b.BaseHits, a.Doubles + b.Doubles,
          a.Triples + b.Triples,         a.HomeRuns + b.HomeRuns, a.BasesOnBalls + b.BasesOnBalls,
          a.Strikeouts + b.Strikeouts};
}

// The "Ave" line and the five count lines of one side.
void Side(std::string& out, const Figures& f, const std::array<int, 6>& percent, const EraRecord& era) {
  // A player without at bats counts as having one, which keeps the average from dividing by zero
  // and leaves the rated counts near zero.
  const int ab = std::max(f.atBats, 1);
  // percent[0] belongs to hits and scales the league's hits per 1000 at bats: 260 at 110 percent
  // gives .286.
  out += "Ave   " + FormatNumber(static_cast<double>(f.hits) / ab, "#.000") + "   " +
         FormatNumber(era.EraHits * percent[0] / 100.0 / 1000.0, "#.000") + "\n\n";
  const std::array<const char*, 5> labels{"D   ", "T   ", "HR   ", "W   ", "K   "};
  const std::array<int, 5> actual{f.doubles, f.triples, f.homeRuns, f.walks, f.strikeouts};
  const std::array<double, 5> rates{era.EraDoubles, era.EraTriples, era.EraHomeRuns, era.EraWalks, era.EraStrikeouts};
  // The percentages run one place ahead of the labels because hits hold place 0, hence i + 1.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Rates are per 1000 at bats: 500 at bats, 120 percent and a league rate of 30 give 0.5 * 1.2
    // * 30 = 18.
    const double rated = ab / 1000.0 * percent[i + 1] / 100.0 * rates[i];
    out += std::string(labels[i]) + SignedText(actual[i]) + " " +
           SignedText(static_cast<long long>(std::floor(rated + 0.5))) + "\n";
  }
}

}  // namespace

std::optional<std::string> BatsDiagnosticText(const Program& p, const PlayerRecord& r, const PlayerExtraRecord& x) {
  const std::filesystem::path& folder = p.settings->CardDiagnosticFolder;
  if (folder.empty() || !FolderExists(folder)) return std::nullopt;
  const EraRecord& era = DiagnosticEra(p, r);
  std::string out = std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName)) + "\n\n---Batting---\n";
  Side(out, FiguresOf(r.CombinedBattingLine, StatLine{}),
       {x.AltBatHits, x.AltBatDoubles, x.AltBatTriples, x.AltBatHomeRuns, x.AltBatWalks, x.AltBatStrikeouts}, era);
  out += "\n\n---Pitching---\n";
  Side(out,
       FiguresOf(r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))],
                 r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(2, kRealKind))]),
       {x.AltPitHits, x.AltPitDoubles, x.AltPitTriples, x.AltPitHomeRuns, x.AltPitWalks, x.AltPitStrikeouts}, era);
  out += "\n\nDurability " + SignedText(r.Durability) + " " + SignedText(x.AltDurability);
  return out;
}

}  // namespace bb
