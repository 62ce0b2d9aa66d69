/*
 * Moves records between the active league's files and their decoded forms, finding each file
 * through the program's league folder at the time of the call. The records kept beside a player
 * share two helpers that check the number and read or write the bytes, while the codecs from
 * src/records turn bytes into fields. The whole-file loaders instead fill tables in the working
 * set, indexed by record number, so element 0 stays blank.
 */
#include "store/league/league_records.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "store/league/league_data.h"

namespace bb {
namespace {

Bytes ReadSatellite(Program& p, const char* file, std::int64_t n, std::size_t length) {
  // Records are numbered from 1, so a player number of 0 (no player) is stopped here before it
  // becomes a position in the file.
  if (n < 1) throw std::invalid_argument("satellite record number below 1");
  Bytes buf;
  ReadRecord(p.LeagueFile(file), n, length, buf, ShortRecord::Clear);
  return buf;
}

void WriteSatellite(Program& p, const char* file, std::int64_t n, std::size_t length, const Bytes& bytes) {
  if (n < 1) throw std::invalid_argument("satellite record number below 1");
  WriteRecord(p.LeagueFile(file), n, length, bytes);
}

}  // namespace

std::int64_t PlayerRecordCount(Program& p) { return PlayerRecordCount(p.LeagueFile(kPlayerFileName)); }

PlayerRecord ReadPlayerRecord(Program& p, std::int64_t n) {
  return ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), n);
}

void WritePlayerRecord(Program& p, const PlayerRecord& r) {
  WritePlayerRecordTo(p.LeagueFile(kPlayerFileName), r);
}

std::int16_t AppendPlayerRecord(Program& p, PlayerRecord& r) {
  // The number comes from the file as it stands now, so a new player must be written before the
  // next one is numbered.
  std::int64_t next = PlayerRecordCount(p) + 1;
  // Record numbers are kept in 16 signed bits: 32767 is the last that fits, and the cast below
  // would not hold 32768.
  if (next > 32767) throw std::runtime_error("the player file holds no more records");
  // The number goes into the caller's record before the write, because the write takes its
  // position from the record itself.
  r.PlayerRecordNumber = static_cast<std::int16_t>(next);
  WritePlayerRecord(p, r);
  return r.PlayerRecordNumber;
}

PlayerExtraRecord ReadPlayerExtraRecord(Program& p, std::int64_t n) {
  return DecodePlayerExtraRecord(ReadSatellite(p, kPlayerExtraFileName, n, kPlayerExtraRecordLength));
}
void WritePlayerExtraRecord(Program& p, std::int64_t n, const PlayerExtraRecord& r) {
  WriteSatellite(p, kPlayerExtraFileName, n, kPlayerExtraRecordLength, EncodePlayerExtraRecord(r));
}
PlayerVsTeamRecord ReadPlayerVsTeamRecord(Program& p, std::int64_t n) {
  return DecodePlayerVsTeamRecord(ReadSatellite(p, kPlayerVsTeamFileName, n, kPlayerVsTeamRecordLength));
}
void WritePlayerVsTeamRecord(Program& p, std::int64_t n, const PlayerVsTeamRecord& r) {
  WriteSatellite(p, kPlayerVsTeamFileName, n, kPlayerVsTeamRecordLength, EncodePlayerVsTeamRecord(r));
}
PlayoffStatsRecord ReadPlayoffStatsRecord(Program& p, std::int64_t n) {
  return DecodePlayoffStatsRecord(ReadSatellite(p, kPlayoffStatsFileName, n, kPlayoffStatsRecordLength));
}
void WritePlayoffStatsRecord(Program& p, std::int64_t n, const PlayoffStatsRecord& r) {
  WriteSatellite(p, kPlayoffStatsFileName, n, kPlayoffStatsRecordLength, EncodePlayoffStatsRecord(r));
}
PitchCountRecord ReadPitchCountRecord(Program& p, std::int64_t n) {
  return DecodePitchCountRecord(ReadSatellite(p, kPitchCountFileName, n, kPitchCountRecordLength));
}
void WritePitchCountRecord(Program& p, std::int64_t n, const PitchCountRecord& r) {
  WriteSatellite(p, kPitchCountFileName, n, kPitchCountRecordLength, EncodePitchCountRecord(r));
}


TeamRecord ReadTeamRecord(Program& p, int team) { return ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), team); }

void WriteTeamRecord(Program& p, int team, const TeamRecord& r) {
  WriteTeamRecordTo(p.LeagueFile(kTeamFileName), team, r);
}

void SetDefaultTeamSounds(Program& p, int team) {
  const SoundSettingsRecord& program = p.settings->sounds;
  // This changes the table in memory; WriteTeamSoundsRecord is what puts a team's sounds in the
  // file. A team beyond the table makes at() throw.
  FillDefaultTeamSounds(p.working->TeamSoundTable.at(static_cast<std::size_t>(team)),
                        [&](int event, int variant) { return program.Name(event, variant); });
}

TeamSoundsRecord ReadTeamSoundsRecord(Program& p, int team) {
  if (team < 1) throw std::invalid_argument("team sounds record number below 1");
  Bytes buf;
  ReadRecord(p.LeagueFile(kTeamSoundsFileName), team, kTeamSoundsRecordLength, buf, ShortRecord::Clear);
  return DecodeTeamSoundsRecord(buf);
}

void WriteTeamSoundsRecord(Program& p, int team, const TeamSoundsRecord& r) {
  if (team < 1) throw std::invalid_argument("team sounds record number below 1");
  WriteRecord(p.LeagueFile(kTeamSoundsFileName), team, kTeamSoundsRecordLength, EncodeTeamSoundsRecord(r));
}

void ReadLeaguePlayerTable(Program& p, std::int64_t limit) {
  const PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName), limit);
  FillLeaguePlayerTable(p, image);
  p.working->LeaguePlayerCount = image.count;
}

std::int64_t ReadLeaguePlayerExtraTable(Program& p) {
  return FillLeaguePlayerExtraTable(p, ReadWholeFile(p.LeagueFile(kPlayerExtraFileName)));
}

std::int64_t FillLeaguePlayerExtraTable(Program& p, const Bytes& bytes) {
  const auto length = static_cast<std::int64_t>(kPlayerExtraRecordLength);
  // Rounds to the nearest whole record: 12400 bytes make 2 records and the last 2400 bytes are
  // left out, while 12500 bytes make 3, the third being half there.
  const std::int64_t count = (static_cast<std::int64_t>(bytes.size()) + length / 2) / length;
  auto& table = p.working->LeaguePlayerExtraTable;
  table.assign(static_cast<std::size_t>(count + 1), PlayerExtraRecord{});
  Bytes record(kPlayerExtraRecordLength);
  for (std::int64_t n = 1; n <= count; ++n) {
    const std::size_t from = static_cast<std::size_t>((n - 1) * length);
    // For those 12500 bytes, record 3 starts at 10000 and has 2500 bytes to copy.
    const std::size_t have = std::min(bytes.size() - std::min(bytes.size(), from), kPlayerExtraRecordLength);
    // The buffer is used again for each record, so without the clearing a short last record would
    // end with the tail of the one before it.
    std::fill(record.begin(), record.end(), std::uint8_t{0});
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), have, record.begin());
    table[static_cast<std::size_t>(n)] = DecodePlayerExtraRecord(record);
  }
  return count;
}

void FillLeaguePlayerTable(Program& p, const PlayerFileImage& image) {
  auto& table = p.working->LeaguePlayerTable;
  // assign replaces the old contents, so no player of a league loaded earlier remains.
  // LeaguePlayerCount is not touched here; a caller that needs it sets it, as
  // ReadLeaguePlayerTable does.
  table.assign(static_cast<std::size_t>(image.count + 1), PlayerRecord{});
  for (std::int64_t n = 1; n <= image.count; ++n) table[static_cast<std::size_t>(n)] = image.Read(n);
}

}  // namespace bb
