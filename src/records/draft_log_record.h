// The league's draft state (DRAFTLOG, two 30000-byte records): record 1 holds the
// draft screen's choices, the draft options, the draft order and the general
// manager kinds; record 2 the general managers' priorities and the picks made.
// Files of the older 80-team layout are upgraded when the league is opened.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kDraftLogRecordLength = 30000;
inline constexpr const char* kDraftLogFileName = "DRAFTLOG";
inline constexpr std::uint8_t kDraftLayoutMarkerValue = 199;
inline constexpr int kDraftRounds = 40;
inline constexpr int kDraftPicks = 240;  // pick numbers and team numbers 1..240
inline constexpr int kLegacyDraftRounds = 50;
inline constexpr int kLegacyDraftTeams = 80;

// Record 1.
struct DraftStateRecord {
  std::uint8_t DraftBatsFilter = 0;
  std::uint8_t DraftThrowsFilter = 0;
  std::uint8_t DraftPlayerFilter = 0;
  std::uint8_t DraftAtBatMinimum = 0;
  std::uint8_t DraftInningsMinimum = 0;
  std::uint8_t DraftMode = 0;
  std::uint8_t Rounds = 0;
  std::uint8_t DraftStyle = 0;
  std::uint8_t DraftPause = 0;
  std::uint8_t DraftDisplayView = 0;
  std::uint8_t DraftHeaderSpare = 0;
  // Older layout: (round 1..50, pick 1..80) at (pick - 1) * 50 + (round - 1).
  std::array<std::uint8_t, 4000> LegacyDraftOrder{};
  std::array<std::int16_t, 4000> LegacyDraftPicks{};
  std::array<std::uint8_t, 80> LegacyManagerKinds{};         // team t at t - 1
  std::array<std::uint8_t, 800> LegacyManagerPriorities{};   // (k - 1) * 80 + (t - 1)
  std::uint8_t DraftLayoutMarker = 0;
  // (round 1..40, pick 1..240) at (pick - 1) * 40 + (round - 1); 0 = no team.
  std::array<std::uint8_t, 9600> DraftOrder{};
  std::array<std::uint8_t, 240> GeneralManagerKind{};  // team t at t - 1: 0 human, 1 computer
  std::string DraftReservedText;                       // 1000

  std::uint8_t& Order(int round, int pick) { return DraftOrder.at(static_cast<std::size_t>((pick - 1) * 40 + (round - 1))); }
  std::uint8_t& ManagerKind(int team) { return GeneralManagerKind.at(static_cast<std::size_t>(team - 1)); }

  Bytes raw;
};

// Record 2.
struct DraftPickRecord {
  // Priority k (1..10) of team t (1..240) at (k - 1) * 240 + (t - 1).
  std::array<std::uint8_t, 2400> GeneralManagerPriority{};
  // Player record number chosen with (round, pick) at (pick - 1) * 40 + (round - 1); 0 = not made.
  std::array<std::int16_t, 9600> DraftPicks{};

  std::uint8_t& Priority(int team, int k) {
    return GeneralManagerPriority.at(static_cast<std::size_t>((k - 1) * 240 + (team - 1)));
  }
  std::int16_t& Pick(int round, int pick) { return DraftPicks.at(static_cast<std::size_t>((pick - 1) * 40 + (round - 1))); }

  Bytes raw;
};

// Both records, held in memory while a league is open.
struct DraftLogRecord {
  DraftStateRecord State;
  DraftPickRecord Picks;
};

DraftStateRecord DecodeDraftStateRecord(const Bytes& bytes);
Bytes EncodeDraftStateRecord(const DraftStateRecord& r);
std::vector<FieldSpan> DraftStateRecordFieldSpans();
DraftPickRecord DecodeDraftPickRecord(const Bytes& bytes);
Bytes EncodeDraftPickRecord(const DraftPickRecord& r);
std::vector<FieldSpan> DraftPickRecordFieldSpans();

// Moves a record of the older 80-team layout into the 240-team tables: marker
// set, rounds capped at 40, numbers 1..80 copied (rounds 41..50 dropped), numbers
// 201..240 cleared, 81..200 left alone. Returns false (changing nothing) when the
// record already has the new layout.
bool UpgradeDraftLog(DraftLogRecord& log);

}  // namespace bb
