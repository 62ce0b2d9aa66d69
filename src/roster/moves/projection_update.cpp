/*
 * Brings a file of player records into the active league: players who match by name and age are
 * refreshed, those on a new team are moved, the rest are added, and free agents who double a
 * team's player lose their place in the pool. ApplyProjectionFile checks the file, lets
 * ProjectionWork run its passes in memory, and commits the changed players, teams and satellite
 * records in one journal. The passes depend on their order, since each relies on team numbers and
 * used_ marks left by the earlier ones. They change the program's shared team table directly, so a
 * failure has to load that table again. RunProjectionUpdate puts the questions and messages around
 * this, and the reset of depth charts is a commit of its own.
 */
#include "roster/moves/projection_update.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/moves/move_records.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "store/save_failure.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

namespace fs = std::filesystem;

std::size_t At(std::int64_t n) { return static_cast<std::size_t>(n); }
constexpr std::size_t kNameWidth = 15;
// Where a player record keeps the fields the passes read before decoding it.
constexpr std::size_t kLastNameOffset = 0;
// These offsets must agree with the layout DecodePlayerRecord reads. If they differed, a record
// would change its name or team by being decoded.
constexpr std::size_t kFirstNameOffset = 15;
constexpr std::size_t kTeamNumberOffset = 1181;

// Upper case of one Windows-1252 character (accented letters too).
char UpperCp1252(char c) {
  // Plain char may be signed, which would make accented letters negative and fail the range tests
  // below.
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  // The accented small letters lie 32 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the
  // division sign and has no capital.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  // These three small letters lie 16 above their capitals: 0x9A becomes 0x8A.
  if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<char>(u - 16);
  if (u == 0xFF) return static_cast<char>(0x9F);
  return c;
}

// The whole field as the record holds it, blank-padded, upper-cased.
std::string NameField(const std::string& s) {
  // Cutting and padding to 15 makes a name compare equal whether or not its trailing blanks were
  // kept.
  std::string out = s.substr(0, kNameWidth);
  out.resize(kNameWidth, ' ');
  for (char& c : out) c = UpperCp1252(c);
  return out;
}

// Both halves have a fixed width, so the key is 30 characters and letters cannot slip from one
// name to the other: "AB" with "C" differs from "A" with "BC".
std::string NameKey(const PlayerRecord& r) { return NameField(r.FirstName) + NameField(r.LastName); }

// The file may be a season ahead or behind: a league age of 27 matches 26, 27 and 28.
bool AgesMatch(const PlayerRecord& a, const PlayerRecord& b) { return std::abs(int{a.Age} - int{b.Age}) <= 1; }

bool IsLeagueTeam(int team) { return team >= 1 && team <= 80; }
bool IsRosterTeam(int team) { return IsLeagueTeam(team) || (team >= 201 && team <= 240); }

// Kinds are numbered from 1 while the arrays start at 0. Games as a batter or as a pitcher are
// enough.
bool HasReplayGames(const PlayerRecord& r) {
  return r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed != 0 || r.PitchingTotals[kReplayKind - 1].GamesPitched != 0;
}

// ---- The file's records ----

bool TeamTheLeagueCanHold(int team) {
  // 0 is no team and 99 the free-agent pool. 101..180 and 301..340 are former players of teams
  // 1..80 and 201..240, kept as the team number plus 100.
  return (team >= 0 && team <= 80) || team == 99 || (team >= 101 && team <= 180) || (team >= 201 && team <= 240) ||
         (team >= 301 && team <= 340);
}

// The explicit length 2 makes the zero byte part of the set; without it the literal would end
// after the blank. An empty string is blank too.
bool Blank(const std::string& s) { return s.find_first_not_of(" \0", 0, 2) == std::string::npos; }

bool CountsInRange(const StatLine& s) {
  return s.AtBats >= 0 && s.BaseHits >= 0 && s.BasesOnBalls >= 0 && s.Strikeouts >= 0 && s.RunsBattedIn >= 0 &&
         s.BaseHits <= s.AtBats;
}

// A rating kept as 100 + a step of its scale, 0 where it does not apply.
bool ScaleRating(std::uint8_t v, int lastStep) { return v == 0 || (v >= 100 && v <= 100 + lastStep); }

// A record the update can use: both names, a team the league can hold, an age, an
// active flag and the scale ratings of their ranges, and real figures that are not
// negative.
bool UsableRecord(const PlayerRecord& r) {
  if (Blank(r.FirstName) || Blank(r.LastName)) return false;
  if (!TeamTheLeagueCanHold(r.PlayerTeamNumber)) return false;
  if (r.Age < 1 || r.Age > 99 || r.ActiveFlag > 1) return false;
  // With a last step of 8, a pitcher type passes as 0 or 100..108, while 1..99 and 109 or more
  // refuse the record.
  if (!ScaleRating(r.PitcherType, 8) || !ScaleRating(r.SpecialtyPitch, 10) || !ScaleRating(r.BuntSacRating, 10) ||
      !ScaleRating(r.BuntHitRating, 10))
    return false;
  const int real = kRealKind - 1;
  if (!CountsInRange(r.CombinedBattingLine) || !CountsInRange(r.CombinedPitchingLine)) return false;
  for (int split = 1; split <= 2; ++split)
    if (!CountsInRange(BlockLine(r.SplitBattingLines, split, kRealKind)) ||
        !CountsInRange(BlockLine(r.SplitPitchingLines, split, kRealKind)))
      return false;
  if (r.BattingExtrasByKind[At(real)].GamesPlayed < 0) return false;
  const PitchingTotalsLine& t = r.PitchingTotals[At(real)];
  if (t.EarnedRuns < 0 || t.PitcherRunsAllowed < 0 || t.BattersFaced < 0 || t.OutsPitched < 0) return false;
  // Positions count from 1 to 9, and FieldingIndex turns kind and position into the place in one
  // flat array.
  for (int pos = 1; pos <= 9; ++pos) {
    const FieldingLine& f = r.FieldingByPosition[At(FieldingIndex(kRealKind, pos))];
    if (f.Putouts < 0 || f.Assists < 0) return false;
  }
  return true;
}

// ---- The match pass's copy ----

void CopyRatings(PlayerRecord& to, const PlayerRecord& from) {
  // What is not listed here keeps the league's value, so a rating added to the record later is not
  // refreshed until it gets a line of its own.
  to.SpecialtyPitch = from.SpecialtyPitch;
  to.Durability = from.Durability;
  to.BaseRunningRating = from.BaseRunningRating;
  to.ClutchPitchingRating = from.ClutchPitchingRating;
  to.HitAndRunRating = from.HitAndRunRating;
  to.HoldRunnersRating = from.HoldRunnersRating;
  to.BuntSacRating = from.BuntSacRating;
  to.BuntHitRating = from.BuntHitRating;
  to.GroundBallTendency = from.GroundBallTendency;
  to.PitcherType = from.PitcherType;
  to.StealJumpRating = from.StealJumpRating;
  to.OutfieldArm = from.OutfieldArm;
  to.CatcherArm = from.CatcherArm;
  to.FieldingRange = from.FieldingRange;
}

void CopyRealFigures(PlayerRecord& to, const PlayerRecord& from) {
  // The arrays by kind are written only at the real kind, so the replay statistics a league has
  // gathered survive the update.
  const std::size_t real = At(kRealKind - 1);
  BattingExtraLine& e = to.BattingExtrasByKind[real];
  const BattingExtraLine& fe = from.BattingExtrasByKind[real];
  e.GamesPlayed = fe.GamesPlayed;
  e.BatterRuns = fe.BatterRuns;
  e.StolenBases = fe.StolenBases;
  e.CaughtStealing = fe.CaughtStealing;
  e.GrandSlams = fe.GrandSlams;
  e.GroundedIntoDoublePlays = fe.GroundedIntoDoublePlays;
  to.CombinedBattingLine = from.CombinedBattingLine;
  to.CombinedPitchingLine = from.CombinedPitchingLine;
  for (int split = 1; split <= 2; ++split) {
    BlockLine(to.SplitBattingLines, split, kRealKind) = BlockLine(from.SplitBattingLines, split, kRealKind);
    BlockLine(to.SplitPitchingLines, split, kRealKind) = BlockLine(from.SplitPitchingLines, split, kRealKind);
  }
  to.PitchingTotals[real] = from.PitchingTotals[real];
  for (int pos = 1; pos <= 9; ++pos) {
    const std::size_t i = At(FieldingIndex(kRealKind, pos));
    FieldingLine& f = to.FieldingByPosition[i];
    const FieldingLine& ff = from.FieldingByPosition[i];
    f.GamesAtPosition = ff.GamesAtPosition;
    f.GamesStartedAtPosition = ff.GamesStartedAtPosition;
    f.Putouts = ff.Putouts;
    f.Assists = ff.Assists;
    f.FieldingErrors = ff.FieldingErrors;
    f.DoublePlaysTurned = ff.DoublePlaysTurned;
    f.TriplePlaysTurned = ff.TriplePlaysTurned;
  }
}

// ---- One update in memory ----

class ProjectionWork {
 public:
  ProjectionWork(Program& p, std::vector<PlayerRecord> projection, ProjectionCounts& counts)
      : p_(p), file_(projection), counts_(counts) {}

  // Reads the player file and runs the passes; false when the file would pass its
  // largest record number.
  bool Run() {
    // Orphans are released first so that the later passes see them as free agents. The match pass
    // comes before the move pass because it marks the file records whose player is already on the
    // right team; unmarked, they would be appended again.
    ReadLeague();
    ReleaseOrphans();
    IndexFile();
    used_.assign(file_.size(), 0);
    MatchPass();
    if (!MovePass()) return false;
    // The comma yields true after the deletion, which runs only when every addition fitted. It
    // comes last because moved and added players can also make a free agent a duplicate.
    return AddPass() && (DeleteDuplicateFreeAgents(), true);
  }

  // Everything the passes changed, queued in `j`.
  void Queue(Journal& j) {
    // Takes the state after all passes, so it must follow a Run that returned true. Numbers up to
    // leagueCount were read from the file; those from firstNew_ to `last` were appended.
    const fs::path players = p_.LeagueFile(kPlayerFileName);
    const auto leagueCount = static_cast<std::int64_t>(readCount_);
    std::int64_t changed = 0;
    std::vector<Bytes> encoded(league_.size());
    // Only the records a pass changed are encoded and compared.
    std::vector<char> differs(league_.size(), 0);
    for (std::int64_t n = 1; n <= leagueCount; ++n) {
      if (!touched_[At(n)]) continue;
      encoded[At(n)] = EncodePlayerRecord(league_[At(n)]);
      // A touched record may still encode to the bytes it was read from, for instance when the
      // same update is applied twice. Such a record is not written.
      differs[At(n)] = SameAsRead(n, encoded[At(n)]) ? 0 : 1;
      changed += differs[At(n)];
    }
    const std::int64_t last = static_cast<std::int64_t>(league_.size()) - 1;
    for (std::int64_t n = leagueCount + 1; n <= last; ++n) encoded[At(n)] = EncodePlayerRecord(league_[At(n)]);
    // More than a quarter is the limit: of 1000 records, 250 changed ones are written one by one
    // (1000 is not above 1000), while 251 bring a new file.
    if (changed * 4 > leagueCount) {
      // Most of the file changes: it is written anew in one piece.
      Bytes whole(original_.begin(), original_.end());
      // Fills a partial last record up to full length with zeros, so the first new record starts
      // on a record boundary.
      whole.resize(At(firstNew_ - 1) * kPlayerRecordLength, 0);
      for (std::int64_t n = 1; n <= last; ++n) {
        // Unchanged records and the unused rows before firstNew_ keep the bytes copied from the
        // original.
        if ((n <= leagueCount && !differs[At(n)]) || (n > leagueCount && n < firstNew_)) continue;
        const std::size_t at = At(n - 1) * kPlayerRecordLength;
        if (whole.size() < at + kPlayerRecordLength) whole.resize(at + kPlayerRecordLength, 0);
        std::memcpy(whole.data() + at, encoded[At(n)].data(), kPlayerRecordLength);
      }
      j.AddNewFile(players, std::move(whole));
    } else {
      for (std::int64_t n = 1; n <= leagueCount; ++n)
        if (differs[At(n)]) j.WriteRecord(players, n, kPlayerRecordLength, encoded[At(n)]);
      for (std::int64_t n = firstNew_; n <= last; ++n) j.WriteRecord(players, n, kPlayerRecordLength, encoded[At(n)]);
    }
    QueueClearedSatellites(j, last);
    // Teams are encoded here, after all passes, so a team that gained several players is written
    // once with its final roster.
    for (int team : changedTeams_)
      j.WriteRecord(p_.LeagueFile(kTeamFileName), team, kTeamRecordLength,
                    EncodeTeamRecord(p_.directory->TeamTable[At(team)]));
  }

 private:
  void ReadLeague() {
    const fs::path players = p_.LeagueFile(kPlayerFileName);
    original_ = ReadWholeFile(players);
    // Rounds to the nearest whole record, while firstNew_ rounds up and goes one further. A file
    // of 2.3 record lengths gives readCount_ 2 and firstNew_ 4; one of 2.6 lengths gives 3 and 4.
    // New players therefore never land on a partial record.
    readCount_ = (original_.size() + kPlayerRecordLength / 2) / kPlayerRecordLength;
    firstNew_ = static_cast<std::int64_t>((original_.size() + kPlayerRecordLength - 1) / kPlayerRecordLength) + 1;
    // A record is decoded when a pass needs more of it than its names and team:
    // most of a league's records never are.
    league_.assign(readCount_ + 1, PlayerRecord{});
    decoded_.assign(readCount_ + 1, 0);
    // Element 0 stands for no record. Marking it decoded keeps Rec from working out a position
    // before the start of the file.
    decoded_[0] = 1;
    // A partial last record counted as one is decoded at once (padded with zeros).
    if (readCount_ > 0 && readCount_ * kPlayerRecordLength > original_.size()) Rec(readCount_);
    // The rows between a partial last record not counted and the first new number
    // stay unused (a partial record is never overwritten).
    if (static_cast<std::int64_t>(readCount_) + 1 < firstNew_) {
      // Brings the size of league_ to firstNew_, so the next record pushed on gets exactly that
      // number.
      league_.resize(At(firstNew_ - 1) + 1);
      decoded_.resize(league_.size(), 1);
    }
    // Sized after the rows above were added: league_, decoded_ and touched_ must stay equally
    // long, and Append pushes onto all three.
    touched_.assign(league_.size(), 0);
  }

  // Decodes record n at its first use. The reference holds only until the next Append, which may
  // move league_ in memory; MovePass therefore goes through league_[i] again each time.
  PlayerRecord& Rec(std::size_t n) {
    if (!decoded_[n]) {
      const std::size_t at = (n - 1) * kPlayerRecordLength;
      const std::size_t end = std::min(original_.size(), at + kPlayerRecordLength);
      league_[n] = DecodePlayerRecord(Bytes(original_.begin() + static_cast<std::ptrdiff_t>(at),
                                            original_.begin() + static_cast<std::ptrdiff_t>(end)));
      decoded_[n] = 1;
    }
    return league_[n];
  }
  // The team and the match key of record n, read from the file's bytes while it is
  // not decoded.
  int TeamAt(std::size_t n) const {
    // Once decoded, the record in league_ is the valid one, because the passes change team numbers
    // there and never in original_.
    if (decoded_[n]) return league_[n].PlayerTeamNumber;
    return GetI16(original_, (n - 1) * kPlayerRecordLength + kTeamNumberOffset);
  }
  std::string KeyAt(std::size_t n) const {
    if (decoded_[n]) return NameKey(league_[n]);
    const std::size_t at = (n - 1) * kPlayerRecordLength;
    return NameField(GetText(original_, at + kFirstNameOffset, kNameWidth)) +
           NameField(GetText(original_, at + kLastNameOffset, kNameWidth));
  }

  // Finds the record number from the address, so `r` must be an element of league_ itself and not
  // a copy.
  void Touch(const PlayerRecord& r) { touched_[At(&r - league_.data())] = 1; }

  bool SameAsRead(std::int64_t n, const Bytes& bytes) const {
    const std::size_t at = At(n - 1) * kPlayerRecordLength;
    // A last record the file holds only in part has nothing complete to compare with, so it counts
    // as different.
    if (at + kPlayerRecordLength > original_.size()) return false;
    return std::memcmp(original_.data() + at, bytes.data(), kPlayerRecordLength) == 0;
  }

  // A player on a team whose roster does not list him is a free agent.
  void ReleaseOrphans() {
    // One mark serves all rosters: being listed by any roster team, 201..240 included, keeps a
    // player from being released.
    std::vector<char> rostered(league_.size(), 0);
    for (int team : AllTeamNumbers()) {
      if (!IsRosterTeam(team)) continue;
      for (int k = 1; k <= kRosterPlaces; ++k) {
        const int n = p_.directory->TeamTable[At(team)].RosterPlayerNumbers[At(k)];
        // Empty places and numbers beyond the player file are passed over.
        if (n > 0 && At(n) < rostered.size()) rostered[At(n)] = 1;
      }
    }
    for (std::size_t n = 1; n <= readCount_; ++n) {
      // Only players of teams 1..80 are released. Former players and teams from 201 up keep their
      // number.
      if (IsLeagueTeam(TeamAt(n)) && !rostered[n]) {
        PlayerRecord& r = Rec(n);
        r.PlayerTeamNumber = 99;
        Touch(r);
        ++counts_.released;
      }
    }
  }

  void IndexFile() {
    // Several file records can share a name, such as two stints of one season, so a key leads to a
    // list of positions in file order.
    for (std::size_t k = 0; k < file_.size(); ++k) fileByName_[NameKey(file_[k])].push_back(k);
  }

  // The file's records with league record n's names (nullptr: none).
  const std::vector<std::size_t>* FileRecordsNamed(std::size_t n) const {
    auto found = fileByName_.find(KeyAt(n));
    return found == fileByName_.end() ? nullptr : &found->second;
  }

  // Applies every file record of the same name and a near age, in file order, so the last one's
  // ratings and figures stand. The figures are taken even when the teams differ; the move itself
  // is left to MovePass.
  void MatchPass() {
    for (std::size_t r = 1; r <= readCount_; ++r) {
      const std::vector<std::size_t>* named = FileRecordsNamed(r);
      if (!named) continue;
      PlayerRecord& l = Rec(r);
      bool refreshed = false;
      for (std::size_t k : *named) {
        const PlayerRecord& f = file_[k];
        if (f.PlayerTeamNumber <= 0 || !AgesMatch(l, f)) continue;
        l.ActiveFlag = f.ActiveFlag;
        // The file knows him as a former player of his present team: a league 12 against a file
        // 112 becomes 112. The next line compares the new number, so this record then counts as
        // used and is not added again.
        if (f.PlayerTeamNumber == l.PlayerTeamNumber + 100) l.PlayerTeamNumber = f.PlayerTeamNumber;
        if (f.PlayerTeamNumber == l.PlayerTeamNumber) used_[k] = 1;
        CopyRatings(l, f);
        CopyRealFigures(l, f);
        Touch(l);
        refreshed = true;
      }
      // Counts the league player once, however many file records refreshed him.
      if (refreshed) ++counts_.refreshed;
    }
  }

  // The player at roster place `k` of `team` as the team's load would see him there:
  // nullptr for an empty place.
  PlayerRecord* RosteredAt(int team, int k) {
    const int n = p_.directory->TeamTable[At(team)].RosterPlayerNumbers[At(k)];
    if (n < 1 || At(n) >= league_.size()) return nullptr;
    PlayerRecord& r = Rec(At(n));
    // A former player keeps his place while he has replay games; without them the place counts as
    // empty.
    if (r.PlayerTeamNumber == team || (r.PlayerTeamNumber == team + 100 && HasReplayGames(r))) return &r;
    return nullptr;
  }

  // The lowest place of `team` a new player may take (0: none). A former player
  // without games who stood there leaves the roster with no team, as the team's
  // load would leave him.
  int TakePlace(int team) {
    TeamRecord& t = p_.directory->TeamTable[At(team)];
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (RosteredAt(team, k)) continue;
      const int n = t.RosterPlayerNumbers[At(k)];
      // RosteredAt has already decoded this record, so league_ can be read directly. It also
      // returned nullptr, so a player with team + 100 has no replay games here and can be let go.
      if (n > 0 && At(n) < league_.size() && league_[At(n)].PlayerTeamNumber == team + 100) {
        league_[At(n)].PlayerTeamNumber = 0;
        Touch(league_[At(n)]);
      }
      return k;
    }
    return 0;
  }

  // `f` appended to the player file on `team`, and placed on its roster when the
  // team is one of the league's with room. False past the largest record number.
  bool Append(const PlayerRecord& f, int team) {
    const auto n = static_cast<std::int64_t>(league_.size());
    // The limit is tested before anything of this player changes, but players appended earlier
    // stay in memory. The caller has to drop the whole work on false.
    if (n > kLastPlayerRecordNumber) return false;
    PlayerRecord added = f;
    added.PlayerRecordNumber = static_cast<std::int16_t>(n);
    added.PlayerTeamNumber = static_cast<std::int16_t>(team);
    league_.push_back(std::move(added));
    decoded_.push_back(1);
    touched_.push_back(1);
    // Free agents have no roster to go on.
    if (!IsLeagueTeam(team)) return true;
    // When the roster is full, the record still joins the file under the team's number, without a
    // roster place.
    if (int place = TakePlace(team)) {
      p_.directory->TeamTable[At(team)].RosterPlayerNumbers[At(place)] = static_cast<std::int16_t>(n);
      if (std::find(changedTeams_.begin(), changedTeams_.end(), team) == changedTeams_.end())
        changedTeams_.push_back(team);
    }
    return true;
  }

  bool MovePass() {
    // Stops at readCount_, so players appended during this pass are not themselves looked at for a
    // move.
    for (std::size_t i = 1; i <= readCount_; ++i) {
      const std::vector<std::size_t>* named = FileRecordsNamed(i);
      if (!named) continue;
      // The loop below reads league_[i] directly, so the record has to be decoded first.
      Rec(i);
      for (std::size_t k : *named) {
        const PlayerRecord& f = file_[k];
        // Read afresh for every file record, because an earlier one may have turned his 12 into
        // 112, and a number above 99 ends his moves.
        const int from = league_[i].PlayerTeamNumber, to = f.PlayerTeamNumber;
        if (used_[k] || from == to || from < 1 || from > 99 || to < 1 || to > 99 || !AgesMatch(league_[i], f))
          continue;
        used_[k] = 1;
        // A free agent's old record stays in the pool for now. If the file has him on team 12, the
        // new record goes to 12 and DeleteDuplicateFreeAgents later sets the old one to no team.
        if (from != 99 && IsLeagueTeam(from)) {
          // His record, and any other of the roster that matches, becomes the earlier
          // stint with the old team.
          for (int place = 1; place <= kRosterPlaces; ++place)
            if (PlayerRecord* r = RosteredAt(from, place); r && SamePlayer(*r, f)) {
              // A move from 12 to 30 leaves the old record at 112 with its replay statistics,
              // while the file's record is appended for 30. The old roster line remains until
              // TakePlace needs the place.
              r->PlayerTeamNumber = static_cast<std::int16_t>(from + 100);
              Touch(*r);
            }
        }
        if (!Append(f, to)) return false;
        ++counts_.moved;
      }
    }
    return true;
  }

  bool AddPass() {
    for (std::size_t k = 0; k < file_.size(); ++k) {
      const int team = file_[k].PlayerTeamNumber;
      // Whatever the two earlier passes left unused is added, provided it belongs to a league team
      // or the pool. Former stints, teams from 201 up and records without a team are not added.
      if (used_[k] || !(IsLeagueTeam(team) || team == 99)) continue;
      if (!Append(file_[k], team)) return false;
      ++counts_.added;
    }
    return true;
  }

  void DeleteDuplicateFreeAgents() {
    std::unordered_map<std::string, std::vector<std::size_t>> rosteredByName;
    // Covers the appended players too. TeamAt and KeyAt read undecoded records from their bytes,
    // so only real name matches are decoded below.
    for (std::size_t i = 1; i < league_.size(); ++i)
      if (IsLeagueTeam(TeamAt(i))) rosteredByName[KeyAt(i)].push_back(i);
    for (std::size_t r = 1; r < league_.size(); ++r) {
      if (TeamAt(r) != 99) continue;
      auto found = rosteredByName.find(KeyAt(r));
      if (found == rosteredByName.end()) continue;
      PlayerRecord& agent = Rec(r);
      for (std::size_t i : found->second) {
        if (i == r || !AgesMatch(agent, Rec(i))) continue;
        // The record stays in the file with no team. Removing it would shift the numbers the
        // rosters refer to.
        agent.PlayerTeamNumber = 0;
        Touch(agent);
        ++counts_.duplicates;
        // One matching player is enough, and the free agent must be counted only once.
        break;
      }
    }
  }

  // Moved and added players start with no history beside their records.
  void QueueClearedSatellites(Journal& j, std::int64_t last) const {
    // With nothing appended, `last` is firstNew_ - 1 and there is nothing to clear.
    if (last < firstNew_) return;
    const PlayerRecordSet blank = ClearedSatellites(PlayerRecord{});
    const auto count = At(last - firstNew_ + 1);
    // Writes the blank records of one file as a single run. With firstNew_ 501 and `last` 503,
    // that is three records starting at 500 record lengths. The satellite files share the player
    // file's numbering, so leftovers at those numbers would otherwise be taken for the new
    // players'.
    auto queueRun = [&](const char* name, std::size_t length, const Bytes& one) {
      Bytes run;
      run.reserve(count * length);
      for (std::size_t k = 0; k < count; ++k) run.insert(run.end(), one.begin(), one.end());
      j.WriteAt(p_.LeagueFile(name), At(firstNew_ - 1) * length, std::move(run));
    };
    queueRun(kPlayerExtraFileName, kPlayerExtraRecordLength, EncodePlayerExtraRecord(blank.extra));
    queueRun(kPlayerVsTeamFileName, kPlayerVsTeamRecordLength, EncodePlayerVsTeamRecord(blank.vsTeam));
    queueRun(kPlayoffStatsFileName, kPlayoffStatsRecordLength, EncodePlayoffStatsRecord(blank.playoff));
    queueRun(kPitchCountFileName, kPitchCountRecordLength, EncodePitchCountRecord(blank.pitchCounts));
  }

  Program& p_;
  std::vector<PlayerRecord> file_;
  ProjectionCounts& counts_;
  // The player file as read, never changed: undecoded records are read from it and SameAsRead
  // compares against it.
  Bytes original_;
  std::size_t readCount_ = 0;
  // The number the first appended player gets, past any partial record at the end of the file.
  std::int64_t firstNew_ = 1;
  std::vector<PlayerRecord> league_;  // by record number; element 0 unused
  // By position in file_: 1 once a record needs no new player of its own.
  std::vector<char> used_;
  std::vector<char> decoded_;  // by record number: league_ holds the record
  std::vector<char> touched_;  // by record number: changed by a pass
  std::unordered_map<std::string, std::vector<std::size_t>> fileByName_;
  // Teams whose roster gained a player, each listed once.
  std::vector<int> changedTeams_;
};

// The file's usable records; a refusal of the whole file names its reason.
bool ReadProjectionFile(const fs::path& file, std::vector<PlayerRecord>& records, int& skipped, std::string& refusal) {
  std::error_code ec;
  const std::uintmax_t length = fs::file_size(file, ec);
  const std::string name = file.filename().string();
  if (ec) {
    refusal = name + " could not be read!";
    return false;
  }
  // Only whole records can be decoded. An empty file passes and simply yields no records.
  if (length % kPlayerRecordLength != 0) {
    refusal = name + " is not a projection update file: it does not hold whole player records!";
    return false;
  }
  const auto count = static_cast<std::int64_t>(length / kPlayerRecordLength);
  if (count > kProjectionRecordLimit) {
    refusal = name + " holds " + std::to_string(count) + " players; an update holds at most " +
              std::to_string(kProjectionRecordLimit) + "!";
    return false;
  }
  const Bytes all = ReadWholeFile(file);
  // The size was asked before the read, so a read that failed or a file that changed in between
  // shows up here.
  if (all.size() != length) {
    refusal = name + " could not be read!";
    return false;
  }
  for (std::int64_t n = 0; n < count; ++n) {
    const auto at = all.begin() + static_cast<std::ptrdiff_t>(At(n) * kPlayerRecordLength);
    PlayerRecord r = DecodePlayerRecord(Bytes(at, at + static_cast<std::ptrdiff_t>(kPlayerRecordLength)));
    // A bad record is left out and counted for the closing message; the others are still used.
    if (UsableRecord(r)) {
      records.push_back(std::move(r));
    } else {
      ++skipped;
    }
  }
  return true;
}

bool ContainsNoCase(const std::string& text, const std::string& part) {
  auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
    // std::toupper is undefined for negative values, hence the casts to unsigned char.
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

}  // namespace

bool SamePlayer(const PlayerRecord& a, const PlayerRecord& b) {
  return NameKey(a) == NameKey(b) && AgesMatch(a, b);
}

fs::path ProjectionSeasonsFolder(const Program& p) { return SeasonsFolder(p); }

fs::path ProjectionDownloadsFolder(const Program& p) {
  std::error_code ec;
  const fs::path& downloads = p.folders.DownloadsFolder;
  // A folder that is not set or no longer exists falls back to the seasons folder.
  if (!downloads.empty() && fs::is_directory(downloads, ec)) return downloads;
  return ProjectionSeasonsFolder(p);
}

fs::path ProjectionGameFolder(const Program& p) { return p.folders.ProgramFolder; }

std::vector<std::string> ProjectionFilesIn(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // The error code forms do not throw: an unreadable folder gives an empty list, and an error on
  // the way ends the list with the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The text may stand anywhere in the name and in either case, so "Spring_update.txt" is
    // listed.
    if (it->is_regular_file(ec) && ContainsNoCase(name, "UPDATE.txt")) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool ApplyProjectionFile(Program& p, const fs::path& file, ProjectionCounts& counts, std::string& refusal) {
  std::vector<PlayerRecord> records;
  if (!ReadProjectionFile(file, records, counts.skipped, refusal)) return false;
  // The passes read rosters from the shared team table and change them, so it is loaded from the
  // active league first. A refused file never gets this far.
  LoadTeamDirectory(p);
  ProjectionWork work(p, std::move(records), counts);
  if (!work.Run()) {
    refusal = "The update would take the league's player file past " + std::to_string(kLastPlayerRecordNumber) +
              " players; nothing was changed!";
    // Run may already have given out roster places in the team table; loading it again discards
    // them, and no journal has been made yet.
    LoadTeamDirectory(p);
    return false;
  }
  Journal j(p.folders.ActiveLeagueFolder);
  work.Queue(j);
  try {
    j.Commit();
  } catch (...) {
    // The table already shows the new rosters although the commit failed. It is brought back to
    // what is stored before the error goes on to the caller.
    LoadTeamDirectory(p);
    throw;
  }
  return true;
}

bool ResetAllDepthCharts(Program& p) {
  WorkingSet& w = *p.working;
  // One journal collects all teams, so the league is committed once at the end rather than team by
  // team.
  Journal j(p.folders.ActiveLeagueFolder);
  return SaveOrTell(p, "The depth charts", [&] {
    bool queued = false;
    for (int team : AllTeamNumbers()) {
      if (!IsRosterTeam(team) || p.directory->TeamTable[At(team)].TeamInUse != 1) continue;
      // Slot 1 serves every team in turn: load, set the defaults, queue. LoadTeam needs the slot's
      // team number set first, and the slot is left holding the last team handled.
      w.TeamSlot = 1;
      w.CurrentTeam = team;
      w.SlotTeamNumber[1] = team;
      LoadTeam(p);
      SetDefaultDepthChart(p, 1);
      SetDefaultPitcherRoles(p, 1);
      SetDefaultPinchHitterOrder(p, 1);
      // The save stands to the left of || on purpose: on the right, it would be skipped for every
      // team after the first one queued.
      queued = SaveTeamInto(p, GatherTeamSaveContext(p), j) || queued;
      // The list belongs to the team just queued and must not carry over to the next team in the
      // slot.
      w.RemovedFromRoster[1].clear();
    }
    CommitTeamJournal(p, j, queued);
  });
}

bool RunProjectionUpdate(Program& p, const fs::path& file) {
  const std::string name = file.filename().string();
  // Catches a call without a chosen file: an empty path has an empty file name.
  if (name.size() <= 3) {
    p.Prompt().Message("Please select a .upd file!", "Please select a .upd file!", PromptButtons::Ok);
    return false;
  }
  const std::string question =
      "Update " + p.folders.ActiveLeagueFolder.string() + " with data from " + name + "?";
  if (p.Prompt().Message(question, "Please Confirm!", PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
    return false;
  p.Prompt().SetBusy(true);
  ProjectionCounts counts;
  std::string refusal;
  bool applied = false;
  // A refused file throws nothing, so `applied` carries that result out of the lambda, with its
  // reason in `refusal`. `saved` covers a commit that failed.
  const bool saved = SaveOrTell(p, "The projection update", [&] { applied = ApplyProjectionFile(p, file, counts, refusal); });
  if (!saved || !applied) {
    p.Prompt().SetBusy(false);
    if (!refusal.empty()) p.Prompt().Message(refusal, "Projection Update", PromptButtons::Ok);
    return false;
  }
  const std::string reset = "Reset Depth Charts, Bullpens, and Rotations?";
  // The update is already committed at this point, so answering No leaves it in place with the old
  // depth charts.
  if (p.Prompt().Message(reset, reset, PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes)
    ResetAllDepthCharts(p);
  p.Prompt().SetBusy(false);
  std::string done = "Update Complete!";
  if (counts.skipped > 0)
    done += " " + std::to_string(counts.skipped) + (counts.skipped == 1 ? " record" : " records") +
            " of the file failed their checks and " + (counts.skipped == 1 ? "was" : "were") + " skipped.";
  p.Prompt().Message(done, "Update Complete!", PromptButtons::Ok);
  return true;
}

}  // namespace bb
