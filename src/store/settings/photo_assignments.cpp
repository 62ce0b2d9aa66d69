/*
 * Saves which photo each player of the league has, and later puts the photos back by matching the
 * players themselves rather than their record numbers. Saving builds one record per player from
 * the player file and replaces the assignments file; restoring turns that file into a map from key
 * to photo and looks up the players now on a team. The key joins name, at-bats and outs pitched,
 * so the save must store the very totals the restore reads. Each direction asks first and
 * refreshes the player table in memory from the file image it worked on.
 */
#include "store/settings/photo_assignments.h"

#include <unordered_map>

#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "records/player/player_file_image.h"
#include "records/record_fields.h"
#include "records/team_record.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

constexpr std::uint64_t kMinimumFileBytes = 100;
constexpr std::size_t kNameWidth = 15;

// One field map drives decoding, encoding and the span list, so a moved field moves in all of
// them. The fields fill bytes 0 to 86 without gaps, so widening one means shifting the offsets
// after it.
template <class IO>
void MapPhotoAssignmentRecord(IO& io, PhotoAssignmentRecord& r) {
  io.Text(0, 15, r.AssignedFirstName);
  io.Text(15, 15, r.AssignedLastName);
  io.Text(30, 20, r.AssignedTeamName);
  io.Text(50, 3, r.AssignedTeamCode);
  io.I16(53, r.AssignedOutsPitched);
  io.I16(55, r.AssignedAtBats);
  io.Text(57, 30, r.AssignedPhotoFile);
}

bool Ask(Program& p, const std::string& question) {
  // The question doubles as the window title, and any answer other than Yes counts as a refusal.
  return p.Prompt().Message(question, question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

bool OnATeam(int team) { return IsTeamNumber(team); }

PhotoAssignmentRecord AssignmentOf(Program& p, const PlayerRecord& r) {
  PhotoAssignmentRecord a;
  a.AssignedFirstName = r.FirstName;
  a.AssignedLastName = r.LastName;
  if (OnATeam(r.PlayerTeamNumber)) {
    const TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(r.PlayerTeamNumber)];
    a.AssignedTeamName = team.TeamCity;
    a.AssignedTeamCode = team.TeamAbbreviation;
  } else if (r.PlayerTeamNumber == 99) {
    // A player who is neither on a team nor numbered 99 leaves name and code unset. These fields
    // take no part in the match, so a player who changed teams after the save is still found.
    a.AssignedTeamName = "FA";
    a.AssignedTeamCode = "FA";
  }
  a.AssignedOutsPitched = r.PitchingTotals[0].OutsPitched;
  a.AssignedAtBats = r.CombinedBattingLine.AtBats;
  a.AssignedPhotoFile = r.PhotoFile;
  return a;
}

// Names compare over their whole 15 characters, letter case and blanks included.
std::string MatchKey(const std::string& first, const std::string& last, int atBats, int outs) {
  // The fixed width marks where the first name ends, and the bars keep the numbers apart: 12
  // at-bats with 3 outs give 12|3, while 1 with 23 gives 1|23.
  return PadRight(first, kNameWidth).substr(0, kNameWidth) + PadRight(last, kNameWidth).substr(0, kNameWidth) + "|" +
         std::to_string(atBats) + "|" + std::to_string(outs);
}

std::string NotFoundText(Program& p) {
  std::string folder = p.folders.ActiveLeagueFolder.string();
  return "Photo-Assignments file not found in " + folder + "!";
}

}  // namespace

PhotoAssignmentRecord DecodePhotoAssignmentRecord(const Bytes& bytes) {
  PhotoAssignmentRecord r;
  r.raw = bytes;
  // A cut-off last record still decodes, its absent bytes reading as zeros.
  r.raw.resize(kPhotoAssignmentRecordLength, 0);
  ByteDecoder io(r.raw);
  MapPhotoAssignmentRecord(io, r);
  return r;
}

Bytes EncodePhotoAssignmentRecord(const PhotoAssignmentRecord& r) {
  Bytes out = StartEncoding(r.raw, kPhotoAssignmentRecordLength);
  ByteEncoder io(out);
  // The shared map takes a changeable record because decoding fills it; the cast is sound only as
  // long as encoding never writes to r.
  MapPhotoAssignmentRecord(io, const_cast<PhotoAssignmentRecord&>(r));
  return out;
}

std::vector<FieldSpan> PhotoAssignmentRecordFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  PhotoAssignmentRecord r;
  MapPhotoAssignmentRecord(io, r);
  return spans;
}

bool SavePhotoAssignments(Program& p) {
  if (!Ask(p, "Save player photo assignments?")) return false;
  // The player file is read afresh, so the file describes the league as it is now.
  PlayerFileImage players = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  // A league without players has nothing to keep: an empty file would only be
  // reported as missing when it is restored, and would replace a good one.
  if (players.count < 1) {
    p.Prompt().Message("This league has no players: no photo assignments were saved.", "Save Photo Assignments");
    return false;
  }
  FillLeaguePlayerTable(p, players);
  Bytes file;
  file.reserve(static_cast<std::size_t>(players.count) * kPhotoAssignmentRecordLength);
  for (std::int64_t r = 1; r <= players.count; ++r) {
    Bytes record = EncodePhotoAssignmentRecord(AssignmentOf(p, players.Read(r)));
    file.insert(file.end(), record.begin(), record.end());
  }
  WriteWholeFile(p.LeagueFile(kPhotoAssignmentsFileName), file);
  p.Prompt().Message("Player photo assignments saved!", "Player photo assignments saved!");
  return true;
}

bool RestorePhotoAssignments(Program& p) {
  auto file = p.LeagueFile(kPhotoAssignmentsFileName);
  // The size is tested before the question, so nobody is asked to confirm a restore that cannot
  // run.
  if (FileLength(file) < kMinimumFileBytes) {
    p.Prompt().Message(NotFoundText(p), "Photo-Assignments file not found!");
    return false;
  }
  if (!Ask(p, "Restore player photo assignments?")) return false;

  // The first assignment of each key wins, as a scan in record order would find it.
  Bytes all = ReadWholeFile(file);
  std::unordered_map<std::string, std::string> photoByKey;
  for (std::size_t at = 0; at < all.size(); at += kPhotoAssignmentRecordLength) {
    std::size_t end = std::min(all.size(), at + kPhotoAssignmentRecordLength);
    PhotoAssignmentRecord a = DecodePhotoAssignmentRecord(Bytes(all.begin() + static_cast<std::ptrdiff_t>(at),
                                                                all.begin() + static_cast<std::ptrdiff_t>(end)));
    photoByKey.emplace(MatchKey(a.AssignedFirstName, a.AssignedLastName, a.AssignedAtBats, a.AssignedOutsPitched),
                       a.AssignedPhotoFile);
  }

  PlayerFileImage players = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  for (std::int64_t n = 1; n <= players.count; ++n) {
    PlayerRecord r = players.Read(n);
    if (!OnATeam(r.PlayerTeamNumber)) continue;  // free agents and players of no team keep theirs
    // Players alike in name and totals share a key: two namesakes with 0 at-bats and 0 outs both
    // receive the photo saved for the first.
    auto found = photoByKey.find(
        MatchKey(r.FirstName, r.LastName, r.CombinedBattingLine.AtBats, r.PitchingTotals[0].OutsPitched));
    // The totals must still be those of the save: a player saved at 120 at-bats who now has 124 is
    // not found and keeps his present photo.
    if (found == photoByKey.end()) continue;
    // A blank saved photo is copied too, so it clears one assigned after the save.
    r.PhotoFile = found->second;
    players.Write(n, r);
  }
  // The save precedes the table refresh, so if it throws, the table in memory still holds the
  // former photos.
  players.Save();
  FillLeaguePlayerTable(p, players);
  p.Prompt().Message("Player photo assignments restored!", "Player photo assignments restored!");
  return true;
}

}  // namespace bb
