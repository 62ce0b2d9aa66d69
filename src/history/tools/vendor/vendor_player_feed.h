// The second data vendor's player feed: one comma-separated file in the league
// folder, one player a row of 204 items (biography, batting, batting splits,
// pitching, pitching splits, fielding at the nine positions), after a header of 204
// items. Which item fills which field is a table, one row per item used.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/csv_items.h"

namespace bb {

struct PlayerRecord;

inline constexpr const char* kPlayerFeedFileName = "quorvant_mlb.csv";
inline constexpr std::size_t kPlayerFeedItems = 204;
inline constexpr std::size_t kFeedTeamCodeItem = 4;

// One item used and how it is stored: numbers converted to the field's width and
// kept within it (true when the value did not fit), names as the record holds them.
struct FeedItem {
  std::size_t item;
  std::string contents;
  std::function<bool(PlayerRecord&, std::string_view)> store;
};
// Every item used, in item order.
const std::vector<FeedItem>& PlayerFeedItems();

// Innings in baseball notation, the digit after the point counting thirds:
// 150.2 gives 452 outs.
int FeedOutsFromInnings(double innings);
// Item 4 in capitals, with the five feed codes that differ from the league's
// abbreviations replaced ("LAD" is "LAN").
std::string FeedTeamCode(std::string_view item);

struct PlayerFeedRows {
  bool found = false;
  bool cutShort = false;  // the file ended inside a row (the rows before are kept)
  CsvRecord header;
  std::vector<CsvRecord> rows;
};
PlayerFeedRows ReadPlayerFeed(const std::filesystem::path& file);

// A row's items into the record; returns the items whose value did not fit.
std::vector<std::size_t> ApplyFeedRow(const CsvRecord& row, PlayerRecord& r);

}  // namespace bb
