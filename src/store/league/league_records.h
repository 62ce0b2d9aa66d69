// The records of the active league's files, read and written by number through the
// program's league folder: players and the four records kept beside each, teams and
// their stadium sounds. The record layouts and their codecs are in src/records.
#pragma once

#include <cstdint>

#include "platform/bytes/bytes.h"

#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "records/team_sounds.h"

namespace bb {

struct Program;
struct PlayerFileImage;

// The player file: its record count, record n (a record past the end reads as
// zeros), a player written at his own PlayerRecordNumber (which must be 1 or
// more), and a new player, who takes the number one past the current count.
std::int64_t PlayerRecordCount(Program& p);
PlayerRecord ReadPlayerRecord(Program& p, std::int64_t n);
void WritePlayerRecord(Program& p, const PlayerRecord& r);
std::int16_t AppendPlayerRecord(Program& p, PlayerRecord& r);

// The records kept beside a player, at his record number n (1 or more); a record
// past the end of its file reads as zeros.
PlayerExtraRecord ReadPlayerExtraRecord(Program& p, std::int64_t n);
void WritePlayerExtraRecord(Program& p, std::int64_t n, const PlayerExtraRecord& r);
PlayerVsTeamRecord ReadPlayerVsTeamRecord(Program& p, std::int64_t n);
void WritePlayerVsTeamRecord(Program& p, std::int64_t n, const PlayerVsTeamRecord& r);
PlayoffStatsRecord ReadPlayoffStatsRecord(Program& p, std::int64_t n);
void WritePlayoffStatsRecord(Program& p, std::int64_t n, const PlayoffStatsRecord& r);
PitchCountRecord ReadPitchCountRecord(Program& p, std::int64_t n);
void WritePitchCountRecord(Program& p, std::int64_t n, const PitchCountRecord& r);

// The team file (record n = team n; a record past the end reads as zeros).
TeamRecord ReadTeamRecord(Program& p, int team);
void WriteTeamRecord(Program& p, int team, const TeamRecord& r);

// The team sounds file (a record past the end reads as zeros).
TeamSoundsRecord ReadTeamSoundsRecord(Program& p, int team);
void WriteTeamSoundsRecord(Program& p, int team, const TeamSoundsRecord& r);

// Fills the program's LeaguePlayerTable (index 0 unused) with records 1..count of
// the image.
void FillLeaguePlayerTable(Program& p, const PlayerFileImage& image);

// Reads the whole player file once, front to back, into LeaguePlayerTable and sets
// LeaguePlayerCount (Int(length / 1200 + 0.5), cut to `limit` when above 0).
void ReadLeaguePlayerTable(Program& p, std::int64_t limit = 0);
// Reads the whole second player file once into LeaguePlayerExtraTable (index 0
// unused; a record cut short by the file's end reads as zeros past it) and returns
// its record count, Int(length / 5000 + 0.5).
std::int64_t ReadLeaguePlayerExtraTable(Program& p);
// The same from the file's bytes already read.
std::int64_t FillLeaguePlayerExtraTable(Program& p, const Bytes& bytes);

}  // namespace bb
