/*
 * Turns a row of the player feed into a player record by walking a table of item numbers and store
 * functions. PlayerFeedItems builds the table on first use and keeps it, ReadPlayerFeed splits the
 * file into a header and rows without interpreting them, and ApplyFeedRow runs each table entry on
 * one row and gathers the items whose value did not fit. The team code is not in the table:
 * FeedTeamCode translates it, and the caller looks up the team.
 */
#include "history/tools/vendor/vendor_player_feed.h"

#include <array>
#include <cctype>

#include "history/tools/vendor/vendor_season_files.h"
#include "platform/numbers/numbers.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

// A number item into the field `pick` chooses in the record.
template <class Pick>
FeedItem FeedNumber(std::size_t item, std::string contents, Pick pick) {
  // `pick` returns a reference, so one function serves fields of different widths and
  // StoreVendorCount sees the real type. It is captured by value because the entry outlives the
  // call that made it.
  return {item, std::move(contents),
          [pick](PlayerRecord& r, std::string_view t) { return StoreVendorCount(pick(r), LeadingNumber(t)); }};
}

// The fields of a split group, by their place 2..12 in the group of 14.
using LineField = std::int16_t StatLine::*;
using LineByte = std::uint8_t StatLine::*;

// Entries are added in item order, and items count from 1. Items 1 and 4, the player's id and his
// team code, have no entry; the season conversion reads them from the row directly.
std::vector<FeedItem> BuildFeedItems() {
  std::vector<FeedItem> items;
  // Text entries return false, since only numbers are reported as not fitting.
  items.push_back({2, "first name", [](PlayerRecord& r, std::string_view t) {
                     r.FirstName = VendorFieldText(t, 15);
                     return false;
                   }});
  items.push_back({3, "last name (and short name)", [](PlayerRecord& r, std::string_view t) {
                     r.LastName = VendorFieldText(t, 15);
                     // Taken from the record and not from the item, so the short name is the last
                     // name as already fitted to its field.
                     r.ShortName = r.LastName;
                     return false;
                   }});
  // The `auto&` return type matters in these lambdas: without it they would return a copy instead
  // of the field to be set.
  items.push_back(FeedNumber(5, "uniform number", [](PlayerRecord& r) -> auto& { return r.UniformNumber; }));
  items.push_back(FeedNumber(6, "age", [](PlayerRecord& r) -> auto& { return r.Age; }));
  // Only the first character counts, and an empty item is stored as a blank. The throwing hand
  // below works the same way.
  items.push_back({7, "bats", [](PlayerRecord& r, std::string_view t) {
                     r.Bats = t.empty() ? ' ' : t.front();
                     return false;
                   }});
  items.push_back({8, "throws", [](PlayerRecord& r, std::string_view t) {
                     r.Throws = t.empty() ? ' ' : t.front();
                     return false;
                   }});
  // These two pick the lines that hold the counts kept outside the combined lines. The entries
  // capture them by value, because the table is used long after this function has returned.
  auto extras = [](PlayerRecord& r) -> BattingExtraLine& { return r.BattingExtrasByKind[0]; };
  auto totals = [](PlayerRecord& r) -> PitchingTotalsLine& { return r.PitchingTotals[0]; };
  items.push_back(FeedNumber(9, "games", [=](PlayerRecord& r) -> auto& { return extras(r).GamesPlayed; }));
  items.push_back(FeedNumber(10, "at-bats", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.AtBats; }));
  items.push_back(FeedNumber(11, "hits", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.BaseHits; }));
  items.push_back(FeedNumber(12, "doubles", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.Doubles; }));
  items.push_back(FeedNumber(13, "triples", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.Triples; }));
  items.push_back(FeedNumber(14, "home runs", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.HomeRuns; }));
  // Item numbers need not be consecutive: 15 to 17 are not used, so the table goes from 14 to 18.
  items.push_back(FeedNumber(18, "runs", [=](PlayerRecord& r) -> auto& { return extras(r).BatterRuns; }));
  items.push_back(
      FeedNumber(19, "runs batted in", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.RunsBattedIn; }));
  items.push_back(FeedNumber(20, "walks", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.BasesOnBalls; }));
  items.push_back(
      FeedNumber(21, "intentional walks", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.IntentionalWalks; }));
  items.push_back(FeedNumber(22, "strikeouts", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.Strikeouts; }));
  items.push_back(FeedNumber(23, "hit by pitch", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.HitByPitch; }));
  items.push_back(
      FeedNumber(24, "sacrifice hits", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.SacrificeHits; }));
  items.push_back(
      FeedNumber(25, "sacrifice flies", [](PlayerRecord& r) -> auto& { return r.CombinedBattingLine.SacrificeFlies; }));
  items.push_back(FeedNumber(26, "stolen bases", [=](PlayerRecord& r) -> auto& { return extras(r).StolenBases; }));
  items.push_back(FeedNumber(27, "caught stealing", [=](PlayerRecord& r) -> auto& { return extras(r).CaughtStealing; }));
  items.push_back(FeedNumber(29, "grounded into double plays",
                             [=](PlayerRecord& r) -> auto& { return extras(r).GroundedIntoDoublePlays; }));

  // The four split groups of 14 items: place 1 unused, 2..12 the line, 13 and 14 unused.
  struct SplitGroup {
    // Item number of the group's place 1. An item is first + place - 1, so hits against left,
    // place 3 of the group at 33, are item 35.
    std::size_t first;
    bool pitching;
    int split;
    const char* what;
  };
  // Each pair lies end to end: 33 + 14 is 47 and 87 + 14 is 101. The pitching pair ends at item
  // 114, just before the fielding groups.
  const SplitGroup groups[] = {{33, false, 1, "batting vs left"},
                               {47, false, 2, "batting vs right"},
                               {87, true, 1, "pitching vs left"},
                               {101, true, 2, "pitching vs right"}};
  struct Place {
    std::size_t place;
    const char* what;
    // Exactly one of `wide` and `narrow` is set, by whether the field has sixteen bits or eight.
    // The loop below tells them apart by testing `wide`, so a new place must keep to this.
    LineField wide;
    LineByte narrow;
  };
  const Place places[] = {{2, "at-bats", &StatLine::AtBats, nullptr},
                          {3, "hits", &StatLine::BaseHits, nullptr},
                          {4, "doubles", nullptr, &StatLine::Doubles},
                          {5, "triples", nullptr, &StatLine::Triples},
                          {6, "home runs", nullptr, &StatLine::HomeRuns},
                          {7, "runs batted in", &StatLine::RunsBattedIn, nullptr},
                          {8, "walks", &StatLine::BasesOnBalls, nullptr},
                          {9, "strikeouts", &StatLine::Strikeouts, nullptr},
                          {10, "sacrifice hits", nullptr, &StatLine::SacrificeHits},
                          {11, "sacrifice flies", nullptr, &StatLine::SacrificeFlies},
                          {12, "hit by pitch", nullptr, &StatLine::HitByPitch}};
  // Adds one entry for each place of a group at the point in the table where it is called.
  auto splitItems = [&](const SplitGroup& g) {
    for (const Place& pl : places) {
      // Copied out of `g`, because the groups are gone by the time an entry runs.
      const bool pitching = g.pitching;
      const int split = g.split;
      auto line = [pitching, split](PlayerRecord& r) -> StatLine& {
        return BlockLine(pitching ? r.SplitPitchingLines : r.SplitBattingLines, split, kRealKind);
      };
      const std::string what = std::string(g.what) + ": " + pl.what;
      // Both branches do the same with a different pointer type. At-bats have sixteen bits and
      // room up to 32767, home runs a byte and room up to 255; a larger value is kept within the
      // field and reported.
      if (pl.wide) {
        items.push_back(FeedNumber(g.first + pl.place - 1, what, [line, f = pl.wide](PlayerRecord& r) -> auto& {
          return line(r).*f;
        }));
      } else {
        items.push_back(FeedNumber(g.first + pl.place - 1, what, [line, f = pl.narrow](PlayerRecord& r) -> auto& {
          return line(r).*f;
        }));
      }
    }
  };
  // The batting splits go in here and the pitching splits after item 85, which keeps the table in
  // item order.
  splitItems(groups[0]);
  splitItems(groups[1]);

  items.push_back(FeedNumber(61, "games pitched", [=](PlayerRecord& r) -> auto& { return totals(r).GamesPitched; }));
  items.push_back(FeedNumber(62, "games started", [=](PlayerRecord& r) -> auto& { return totals(r).GamesStarted; }));
  items.push_back(FeedNumber(63, "complete games", [=](PlayerRecord& r) -> auto& { return totals(r).CompleteGames; }));
  items.push_back(FeedNumber(64, "games finished", [=](PlayerRecord& r) -> auto& { return totals(r).GamesFinished; }));
  // Stored as outs and not as innings: an item of 150.2 is stored as 452.
  items.push_back({65, "innings pitched (thirds after the point)", [=](PlayerRecord& r, std::string_view t) {
                     return StoreVendorCount(totals(r).OutsPitched, FeedOutsFromInnings(LeadingNumber(t)));
                   }});
  items.push_back(FeedNumber(66, "batters faced", [=](PlayerRecord& r) -> auto& { return totals(r).BattersFaced; }));
  // Pitching items go either to the combined pitching line or to the totals line. At-bats, doubles
  // and triples against the pitcher have no item here; the season conversion adds them up from the
  // splits.
  items.push_back(FeedNumber(67, "hits allowed", [](PlayerRecord& r) -> auto& { return r.CombinedPitchingLine.BaseHits; }));
  items.push_back(FeedNumber(68, "runs allowed", [=](PlayerRecord& r) -> auto& { return totals(r).PitcherRunsAllowed; }));
  items.push_back(FeedNumber(69, "earned runs", [=](PlayerRecord& r) -> auto& { return totals(r).EarnedRuns; }));
  items.push_back(
      FeedNumber(70, "home runs allowed", [](PlayerRecord& r) -> auto& { return r.CombinedPitchingLine.HomeRuns; }));
  items.push_back(FeedNumber(71, "sacrifice hits allowed",
                             [](PlayerRecord& r) -> auto& { return r.CombinedPitchingLine.SacrificeHits; }));
  items.push_back(FeedNumber(72, "sacrifice flies allowed",
                             [](PlayerRecord& r) -> auto& { return r.CombinedPitchingLine.SacrificeFlies; }));
  items.push_back(FeedNumber(73, "hit batsmen", [](PlayerRecord& r) -> auto& { return r.CombinedPitchingLine.HitByPitch; }));
  items.push_back(FeedNumber(74, "walks", [](PlayerRecord& r) -> auto& { return r.CombinedPitchingLine.BasesOnBalls; }));
  items.push_back(FeedNumber(75, "intentional walks",
                             [](PlayerRecord& r) -> auto& { return r.CombinedPitchingLine.IntentionalWalks; }));
  items.push_back(FeedNumber(76, "strikeouts", [](PlayerRecord& r) -> auto& { return r.CombinedPitchingLine.Strikeouts; }));
  items.push_back(FeedNumber(77, "wild pitches", [=](PlayerRecord& r) -> auto& { return totals(r).WildPitches; }));
  items.push_back(FeedNumber(78, "balks", [=](PlayerRecord& r) -> auto& { return totals(r).Balks; }));
  items.push_back(FeedNumber(79, "wins", [=](PlayerRecord& r) -> auto& { return totals(r).Wins; }));
  items.push_back(FeedNumber(80, "losses", [=](PlayerRecord& r) -> auto& { return totals(r).Losses; }));
  items.push_back(FeedNumber(82, "shutouts", [=](PlayerRecord& r) -> auto& { return totals(r).Shutouts; }));
  items.push_back(FeedNumber(83, "saves", [=](PlayerRecord& r) -> auto& { return totals(r).Saves; }));
  items.push_back(FeedNumber(84, "save opportunities", [=](PlayerRecord& r) -> auto& { return totals(r).SaveOpportunities; }));
  items.push_back(FeedNumber(85, "holds", [=](PlayerRecord& r) -> auto& { return totals(r).Holds; }));
  splitItems(groups[2]);
  splitItems(groups[3]);

  // Nine fielding groups of 10 items from 115.
  for (int pos = 1; pos <= 9; ++pos) {
    // Position 1 starts at item 115 and position 9 at 195, whose tenth item is 204, the last of
    // the row.
    const std::size_t first = 115 + 10 * static_cast<std::size_t>(pos - 1);
    const std::string at = "position " + std::to_string(pos) + ": ";
    // `pos` is captured by value, so each entry keeps the position of its own turn of the loop.
    auto line = [pos](PlayerRecord& r) -> FieldingLine& {
      return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
    };
    items.push_back(FeedNumber(first, at + "games", [line](PlayerRecord& r) -> auto& { return line(r).GamesAtPosition; }));
    items.push_back(
        FeedNumber(first + 1, at + "games started", [line](PlayerRecord& r) -> auto& { return line(r).GamesStartedAtPosition; }));
    // Innings at a position have an array of their own that counts from 0, so position 9 is
    // element 8. They are not turned into outs as item 65 is.
    items.push_back(FeedNumber(first + 2, at + "innings", [pos](PlayerRecord& r) -> auto& {
      return r.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)];
    }));
    items.push_back(FeedNumber(first + 3, at + "putouts", [line](PlayerRecord& r) -> auto& { return line(r).Putouts; }));
    items.push_back(FeedNumber(first + 4, at + "assists", [line](PlayerRecord& r) -> auto& { return line(r).Assists; }));
    items.push_back(FeedNumber(first + 5, at + "errors", [line](PlayerRecord& r) -> auto& { return line(r).FieldingErrors; }));
    items.push_back(
        FeedNumber(first + 6, at + "double plays", [line](PlayerRecord& r) -> auto& { return line(r).DoublePlaysTurned; }));
    // Position 2 is the catcher, the only one whose passed balls are taken: 125 + 9 is item 134.
    if (pos == 2)
      items.push_back(FeedNumber(first + 9, at + "passed balls", [](PlayerRecord& r) -> auto& { return r.PassedBalls[0]; }));
  }
  return items;
}

}  // namespace

// The reference stays valid to the end of the program, so a caller may keep it.
const std::vector<FeedItem>& PlayerFeedItems() {
  // Built once: the table is the same for every feed and every Program.
  static const std::vector<FeedItem> items = BuildFeedItems();
  return items;
}

int FeedOutsFromInnings(double innings) {
  // For 150.2 the whole part is 150 and 3 * 150.2 is 450.6, cut to 450; the fraction times ten
  // adds 2, which makes 452. The product of the fraction can come out just under 2 in binary, so
  // the sum is rounded; cutting it would lose an out.
  const double whole = static_cast<double>(IntFloor(innings));
  return static_cast<int>(RoundHalfEven(static_cast<double>(IntFloor(3 * innings)) + 10 * (innings - whole)));
}

std::string FeedTeamCode(std::string_view item) {
  std::string code(item);
  // toupper is not defined for negative values, so each character goes through unsigned char
  // first.
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLeagueCodes{{
      {"LAD", "LAN"}, {"NYM", "NYN"}, {"NYY", "NYA"}, {"CWS", "CHA"}, {"CHC", "CHN"}}};
  // The capitals above come first because the list is compared exactly. A code outside the list
  // comes back unchanged but for its capitals.
  for (const auto& [feed, league] : kLeagueCodes)
    if (code == feed) return std::string(league);
  return code;
}

// Without a file `found` stays false; a file without a full header gives `found` and no rows. The
// caller has to test both flags before it uses the rows.
PlayerFeedRows ReadPlayerFeed(const std::filesystem::path& file) {
  PlayerFeedRows out;
  std::optional<CsvItemReader> reader = CsvItemReader::OpenFile(file);
  if (!reader) return out;
  out.found = true;
  if (!reader->ReadRecord(kPlayerFeedItems, out.header, CsvItemReader::ItemRead::Unconditional)) {
    out.cutShort = reader->CutShort();
    return out;
  }
  CsvRecord row;
  while (reader->ReadRecord(kPlayerFeedItems, row, CsvItemReader::ItemRead::Unconditional)) out.rows.push_back(row);
  // Asked after the loop, because ReadRecord returns false at the end of the file as well as
  // inside a row.
  out.cutShort = reader->CutShort();
  return out;
}

// Overwrites the fields in the table and leaves the others, so values set before the call survive
// there. An item that does not fit does not end the loop: its number is noted and the items after
// it are still stored.
std::vector<std::size_t> ApplyFeedRow(const CsvRecord& row, PlayerRecord& r) {
  std::vector<std::size_t> saturated;
  for (const FeedItem& item : PlayerFeedItems())
    if (item.store(r, row.Text(item.item))) saturated.push_back(item.item);
  return saturated;
}

}  // namespace bb
