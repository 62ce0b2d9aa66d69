// A team loaded while the team files are kept reads what a load from disk reads:
// on a first and a second load, after records changed on file by another hand, and
// after a save of changed records; the team's own record, its sounds and its
// manager records as well as its players'.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/file_path_memo.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"
#include "records/player/player_record.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "records/team_sounds.h"
#include "store/team/kept_team_files.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// Every record a load put in the slot's tables, as it would be written, and each
// player's texts as they stand in memory (a record that encodes the same may still
// hold a text cut or padded otherwise than decoding gives).
std::vector<Bytes> LoadedRecords(Program& p, int team, int slot) {
  WorkingSet& w = *p.working;
  w.CurrentTeam = team;
  w.TeamSlot = slot;
  LoadTeam(p);
  std::vector<Bytes> out;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (w.PlayerTable[slot][k].PlayerTeamNumber != team) continue;
    out.push_back(EncodePlayerRecord(w.PlayerTable[slot][k]));
    out.push_back(EncodePlayerExtraRecord(w.PlayerExtraTable[slot][k]));
    out.push_back(EncodePlayerVsTeamRecord(w.PlayerRecord3Table[slot][k]));
    out.push_back(EncodePlayoffStatsRecord(w.PlayerPlayoffTable[slot][k]));
    out.push_back(EncodePitchCountRecord(w.PitchCountTable[slot][k]));
    const PlayerRecord& r = w.PlayerTable[slot][k];
    const PlayerExtraRecord& x = w.PlayerExtraTable[slot][k];
    std::string texts;
    for (const std::string* t : {&r.LastName, &r.FirstName, &r.ShortName, &r.PhotoFile, &r.OriginalTeam,
                                 &r.AcquiredFromTeam, &x.Nickname, &x.PlayerNotes, &x.SourcePlayerId})
      texts += *t + "|";
    out.emplace_back(texts.begin(), texts.end());
  }
  const auto t = static_cast<std::size_t>(team);
  out.push_back(EncodeTeamRecord(p.directory->TeamTable[t]));
  out.push_back(EncodeTeamSoundsRecord(w.TeamSoundTable[t]));
  const ManagerRecord& m = p.directory->ManagerTable[t];
  const ManagerLineupRecord& l = p.directory->ManagerPlanTable[t];
  out.push_back(EncodeManager(m));
  out.push_back(EncodeManagerLineup(l));
  // The managers' texts as they stand in memory, as the players' above.
  std::string texts = m.VictorySongFile + "|" + l.AlternateNickname + "|" + m.TeamAliasAbbreviations[2] + "|";
  for (const std::string& name : l.SavedLineupNames) texts += name + "|";
  out.emplace_back(texts.begin(), texts.end());
  return out;
}

// Record n of a file as another program would change it: read, changed, written.
template <class T>
void ChangeOnFile(Program& p, const char* name, std::int64_t n, std::size_t length, T (*decode)(const Bytes&),
                  Bytes (*encode)(const T&), void (*change)(T&)) {
  Bytes bytes(length, 0);
  ReadRecord(p.LeagueFile(name), n, length, bytes, ShortRecord::Clear);
  T r = decode(bytes);
  change(r);
  WriteRecord(p.LeagueFile(name), n, length, encode(r));
}

// The fixture league with `team` saved once from `slot` (its files hold what a save
// writes), and with `keepFiles` the team files kept from then on.
class SavedFixture {
 public:
  SavedFixture(int team, int slot, bool keepFiles) {
    Program& p = tp_.p();
    test::LoadFixtureTeams(p);
    p.working->CurrentTeam = team;
    p.working->TeamSlot = slot;
    SaveTeam(p);
    if (keepFiles) keep_.emplace(p);
  }
  Program& p() { return tp_.p(); }

 private:
  test::TestProgram tp_;
  std::optional<KeepTeamFiles> keep_;  // closed before the program goes
};

TEST(KeptTeamFiles, LoadsReadWhatALoadFromDiskReads) {
  const int team = test::kFixtureVisitors, slot = 1;
  const int changed = (team - 1) * test::kFixturePlayersPerTeam + 3;
  struct Steps {
    std::vector<std::vector<Bytes>> loads;
    std::string changedName, savedName, changedCity, changedSound, changedSong;
    // A figure in an older opponent table after the save and a load: one above 210
    // is cleared with its block, 210 stays.
    std::vector<int> olderFigures;
  };
  auto run = [&](bool keepFiles) {
    SavedFixture fixture(team, slot, keepFiles);
    Program& p = fixture.p();
    WorkingSet& w = *p.working;
    Steps s;
    s.loads.push_back(LoadedRecords(p, team, slot));
    s.loads.push_back(LoadedRecords(p, team, slot));
    // Another hand changes a player's record and his record against the teams.
    PlayerRecord r = ReadPlayerRecord(p, changed);
    r.LastName = "Changedname";
    WritePlayerRecord(p, r);
    Bytes vsBytes(kPlayerVsTeamRecordLength, 0);
    ReadRecord(p.LeagueFile(kPlayerVsTeamFileName), changed, kPlayerVsTeamRecordLength, vsBytes, ShortRecord::Clear);
    PlayerVsTeamRecord vs = DecodePlayerVsTeamRecord(vsBytes);
    vs.VsTeamHits[4] = 9;
    WriteRecord(p.LeagueFile(kPlayerVsTeamFileName), changed, kPlayerVsTeamRecordLength, EncodePlayerVsTeamRecord(vs));
    ChangeOnFile<TeamRecord>(p, kTeamFileName, team, kTeamRecordLength, DecodeTeamRecord, EncodeTeamRecord,
                             [](TeamRecord& r) { r.TeamCity = "Elsewhere"; });
    ChangeOnFile<TeamSoundsRecord>(p, kTeamSoundsFileName, team, kTeamSoundsRecordLength, DecodeTeamSoundsRecord,
                                   EncodeTeamSoundsRecord, [](TeamSoundsRecord& r) {
                                     r.TeamSoundsMarker = kTeamSoundsMarkerValue;
                                     r.File(2, 3) = "cheer.wav";
                                   });
    ChangeOnFile<ManagerRecord>(p, kManagerFileName, ManagerRecordNumber(team), kManagerRecordLength, DecodeManager,
                                EncodeManager, [](ManagerRecord& r) { r.VictorySongFile = "song.wav"; });
    s.loads.push_back(LoadedRecords(p, team, slot));
    s.changedCity = Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity);
    s.changedSound = Trim(w.TeamSoundTable[static_cast<std::size_t>(team)].File(2, 3));
    s.changedSong = Trim(p.directory->ManagerTable[static_cast<std::size_t>(team)].VictorySongFile);
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (w.PlayerTable[slot][k].PlayerRecordNumber == changed) s.changedName = Trim(w.PlayerTable[slot][k].LastName);
    // A save of changed records, then two loads.
    w.PlayerRecord3Table[slot][1].VsTeamHits[5] = 7;
    w.PlayerRecord3Table[slot][2].VsTeamAtBats[6] = -300;
    w.PlayerTable[slot][2].LastName = "Saved";
    constexpr std::size_t kCheckedFigure = 376 - 136;  // the first checked table, in the older block
    for (int k : {1, 2}) {
      std::string& block = w.PlayerExtraTable[slot][k].LegacyVsTeamBlock;
      if (block.size() <= kCheckedFigure) block.resize(kCheckedFigure + 1, '\0');
      block[kCheckedFigure] = static_cast<char>(k == 1 ? 211 : 210);
    }
    SaveTeam(p);
    s.loads.push_back(LoadedRecords(p, team, slot));
    s.savedName = Trim(w.PlayerTable[slot][2].LastName);
    for (int k : {1, 2}) {
      const std::string& block = w.PlayerExtraTable[slot][k].LegacyVsTeamBlock;
      s.olderFigures.push_back(block.size() > kCheckedFigure ? static_cast<unsigned char>(block[kCheckedFigure]) : -1);
    }
    s.loads.push_back(LoadedRecords(p, team, slot));
    return s;
  };
  const Steps fromDisk = run(false);
  const Steps kept = run(true);
  ASSERT_EQ(fromDisk.loads.size(), kept.loads.size());
  for (std::size_t i = 0; i < kept.loads.size(); ++i) {
    EXPECT_EQ(kept.loads[i].size(), 6U * test::kFixturePlayersPerTeam + 5) << "load " << i;
    EXPECT_TRUE(kept.loads[i] == fromDisk.loads[i]) << "load " << i;
  }
  EXPECT_EQ(kept.changedName, "Changedname");
  EXPECT_EQ(kept.savedName, "Saved");
  EXPECT_EQ(kept.changedCity, "Elsewhere");
  EXPECT_EQ(kept.changedSound, "cheer.wav");
  EXPECT_EQ(kept.changedSong, "song.wav");
  EXPECT_EQ(kept.olderFigures, (std::vector<int>{0, 210}));
  EXPECT_EQ(fromDisk.olderFigures, kept.olderFigures);
  EXPECT_FALSE(kept.loads[2] == kept.loads[1]);
}

// After saves of a team whose sounds the load gave their defaults, its sounds and
// manager records are read as the file holds them: when no one touched the file
// after the save and when another hand changed them.
TEST(KeptTeamFiles, RecordsASaveLeftAreReadAsTheFileHoldsThem) {
  const int team = test::kFixtureHome, slot = 2;
  struct Steps {
    std::vector<std::vector<Bytes>> loads;
    std::string sound, nickname;
  };
  auto run = [&](bool keepFiles) {
    test::TestProgram tp;
    Program& p = tp.p();
    test::LoadFixtureTeams(p);
    std::optional<KeepTeamFiles> keep;
    if (keepFiles) keep.emplace(p);
    WorkingSet& w = *p.working;
    Steps s;
    EXPECT_NE(ReadTeamSoundsRecord(p, team).TeamSoundsMarker, kTeamSoundsMarkerValue);  // the load sets the defaults
    s.loads.push_back(LoadedRecords(p, team, slot));
    SaveTeam(p);
    s.loads.push_back(LoadedRecords(p, team, slot));
    SaveTeam(p);
    s.loads.push_back(LoadedRecords(p, team, slot));
    ChangeOnFile<TeamSoundsRecord>(p, kTeamSoundsFileName, team, kTeamSoundsRecordLength, DecodeTeamSoundsRecord,
                                   EncodeTeamSoundsRecord, [](TeamSoundsRecord& r) { r.File(0, 1) = "horn.wav"; });
    ChangeOnFile<ManagerLineupRecord>(p, kManagerFileName, ManagerLineupRecordNumber(team), kManagerRecordLength,
                                      DecodeManagerLineup, EncodeManagerLineup,
                                      [](ManagerLineupRecord& r) { r.AlternateNickname = "Elsewhere"; });
    s.loads.push_back(LoadedRecords(p, team, slot));
    s.sound = Trim(w.TeamSoundTable[static_cast<std::size_t>(team)].File(0, 1));
    s.nickname = Trim(p.directory->ManagerPlanTable[static_cast<std::size_t>(team)].AlternateNickname);
    return s;
  };
  const Steps fromDisk = run(false);
  const Steps kept = run(true);
  ASSERT_EQ(fromDisk.loads.size(), kept.loads.size());
  for (std::size_t i = 0; i < kept.loads.size(); ++i) EXPECT_TRUE(kept.loads[i] == fromDisk.loads[i]) << "load " << i;
  EXPECT_EQ(kept.sound, "horn.wav");
  EXPECT_EQ(kept.nickname, "Elsewhere");
}

// The sounds table keeps a team's sounds between its loads: a load puts back what
// the file holds whatever was changed in memory only, a name trimmed of its padding
// (which encodes the same) included, and leaves them as decoding gives them.
TEST(KeptTeamFiles, ALoadPutsBackSoundsChangedOnlyInMemory) {
  struct Case {
    const char* name;
    void (*change)(TeamSoundsRecord&);
  };
  const Case cases[] = {
      {"a name", [](TeamSoundsRecord& r) { r.File(1, 1) = "memory.wav"; }},
      {"a name trimmed of its padding", [](TeamSoundsRecord& r) { r.File(0, 0) = TrimRight(r.File(0, 0)); }},
      {"the marker", [](TeamSoundsRecord& r) { ++r.TeamSoundsMarker; }},
      {"the bytes past the names", [](TeamSoundsRecord& r) { r.raw[20000] ^= 1; }},
      {"nothing", [](TeamSoundsRecord&) {}},
  };
  const int team = test::kFixtureHome, slot = 2;
  test::TestProgram tp;
  Program& p = tp.p();
  test::LoadFixtureTeams(p);
  WorkingSet& w = *p.working;
  w.CurrentTeam = team;
  w.TeamSlot = slot;
  LoadTeam(p);
  SaveTeam(p);
  KeepTeamFiles keep(p);
  Bytes bytes(kTeamSoundsRecordLength, 0);
  ReadRecord(p.LeagueFile(kTeamSoundsFileName), team, kTeamSoundsRecordLength, bytes, ShortRecord::Clear);
  const TeamSoundsRecord onFile = DecodeTeamSoundsRecord(bytes);
  ASSERT_EQ(onFile.TeamSoundsMarker, kTeamSoundsMarkerValue);
  ASSERT_NE(TrimRight(onFile.File(0, 0)), onFile.File(0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTeam(p);
    TeamSoundsRecord& sounds = w.TeamSoundTable[static_cast<std::size_t>(team)];
    c.change(sounds);
    LoadTeam(p);
    EXPECT_EQ(sounds.TeamSoundsMarker, onFile.TeamSoundsMarker);
    EXPECT_TRUE(sounds.TeamSoundFile == onFile.TeamSoundFile);
    EXPECT_EQ(sounds.raw, onFile.raw);
  }
}

// A save while the team files are kept writes the files as a save from disk does,
// and the next load reads what it wrote: records changed in each of the roster
// files, a player in two roster places (the later place's records end on file) and
// a player whose records lie past the end of the files.
// A load after a save reads what the files hold, whether the save's writes reached
// them or not, and whatever was written over the saved records after them: the
// records a save leaves in memory are taken as they are only while every write to
// their place has been their own bytes.
TEST(KeptTeamFiles, ALoadAfterASaveReadsWhatTheFilesHold) {
  const int team = test::kFixtureVisitors, slot = 1;
  const int second = (team - 1) * test::kFixturePlayersPerTeam + 2;
  enum class After { Committed, Dropped, WrittenOver, SameBytesWritten, SavedAgain, ManagerWrittenOver };
  struct Case {
    const char* name;
    After after;
  };
  const Case cases[] = {{"the save committed", After::Committed},
                        {"the save's journal dropped uncommitted", After::Dropped},
                        {"a saved record written over by another hand", After::WrittenOver},
                        {"a saved record's own bytes written again", After::SameBytesWritten},
                        {"a second save of the records unchanged", After::SavedAgain},
                        {"a saved manager record written over by another hand", After::ManagerWrittenOver}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = [&](bool keepFiles) {
      SavedFixture fixture(team, slot, keepFiles);
      Program& p = fixture.p();
      WorkingSet& w = *p.working;
      std::vector<std::vector<Bytes>> loads;
      loads.push_back(LoadedRecords(p, team, slot));
      for (int k : {1, 2, 3}) {
        w.PlayerRecord3Table[slot][k].VsTeamHits[static_cast<std::size_t>(k + 10)] += 2;
        w.PlayerExtraTable[slot][k].PitchesThrown += 11;
        ++w.PlayerTable[slot][k].PitchingTotals[0].BattersFaced;
      }
      // Texts shorter and longer than their fields: the load gives them cut and
      // padded.
      const auto t = static_cast<std::size_t>(team);
      p.directory->ManagerTable[t].VictorySongFile = "song";
      p.directory->ManagerPlanTable[t].AlternateNickname = "Skip";
      p.directory->ManagerTable[t].TeamAliasAbbreviations[2] = "LONGER";
      p.directory->ManagerPlanTable[t].SavedLineupNames[3] = "Lefties";
      ++p.directory->ManagerPlanTable[t].WinsVsTeam[4];
      if (c.after == After::Dropped) {
        Journal j(p.folders.ActiveLeagueFolder);
        EXPECT_TRUE(SaveTeamInto(p, GatherTeamSaveContext(p), j));
      } else {
        SaveTeam(p);
      }
      const std::filesystem::path vsFile = p.LeagueFile(kPlayerVsTeamFileName);
      Bytes vs(kPlayerVsTeamRecordLength, 0);
      ReadRecord(vsFile, second, kPlayerVsTeamRecordLength, vs, ShortRecord::Clear);
      if (c.after == After::WrittenOver) vs[40] = static_cast<std::uint8_t>(vs[40] + 1);
      if (c.after == After::WrittenOver || c.after == After::SameBytesWritten)
        WriteRecord(vsFile, second, kPlayerVsTeamRecordLength, vs);
      if (c.after == After::ManagerWrittenOver) {
        // Saved again unchanged first, the records are left as the file holds them.
        loads.push_back(LoadedRecords(p, team, slot));
        SaveTeam(p);
        ChangeOnFile<ManagerRecord>(p, kManagerFileName, ManagerRecordNumber(team), kManagerRecordLength, DecodeManager,
                                    EncodeManager, [](ManagerRecord& m) { m.VictorySongFile = "other"; });
        ChangeOnFile<ManagerLineupRecord>(p, kManagerFileName, ManagerLineupRecordNumber(team), kManagerRecordLength,
                                          DecodeManagerLineup, EncodeManagerLineup,
                                          [](ManagerLineupRecord& l) { l.SavedLineupNames[1] = "Righties"; });
      }
      if (c.after == After::SavedAgain) {
        loads.push_back(LoadedRecords(p, team, slot));
        SaveTeam(p);
      }
      loads.push_back(LoadedRecords(p, team, slot));
      loads.push_back(LoadedRecords(p, team, slot));
      return loads;
    };
    const auto fromDisk = run(false);
    const auto kept = run(true);
    ASSERT_EQ(kept.size(), fromDisk.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(kept[i] == fromDisk[i]) << "load " << i;
    // The first place's record against the teams changed in the loads exactly when
    // the save was committed.
    ASSERT_GT(kept[0].size(), 2U);
    EXPECT_EQ(kept[0][2] == kept.back()[2], c.after == After::Dropped);
  }
}

// A save leaves the records it found unchanged where they are, in the slot's
// places, until the next load takes them or lays another player there. Whatever
// happened to such a place or to the file since, a load reads what the files hold:
// the team loaded again into the same slot or into the other one, after another
// team was loaded into its slot, after its places were changed in memory only, and
// after its records were changed on file by another hand.
TEST(KeptTeamFiles, RecordsASaveFoundUnchangedAreReadAsTheFileHoldsThem) {
  const int team = test::kFixtureVisitors, other = test::kFixtureHome;
  const int third = (team - 1) * test::kFixturePlayersPerTeam + 3;
  enum class Step { LoadOtherIntoSlot, ChangePlacesInMemory, ChangeOnFile, SaveOther };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int loadSlot;
  };
  const Case cases[] = {
      {"loaded again into its slot", {}, 1},
      {"loaded into the other slot", {}, 2},
      {"another team loaded into its slot first", {Step::LoadOtherIntoSlot}, 2},
      {"another team loaded and saved from its slot first", {Step::LoadOtherIntoSlot, Step::SaveOther}, 2},
      {"its places changed in memory, loaded again into its slot", {Step::ChangePlacesInMemory}, 1},
      {"its places changed in memory, loaded into the other slot", {Step::ChangePlacesInMemory}, 2},
      {"its places changed in memory, then another team loaded into its slot",
       {Step::ChangePlacesInMemory, Step::LoadOtherIntoSlot}, 2},
      {"its records changed on file, loaded again into its slot", {Step::ChangeOnFile}, 1},
      {"its records changed on file, loaded into the other slot", {Step::ChangeOnFile}, 2},
      {"another team loaded into its slot, then its records changed on file",
       {Step::LoadOtherIntoSlot, Step::ChangeOnFile}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = [&](bool keepFiles) {
      SavedFixture fixture(team, 1, keepFiles);
      Program& p = fixture.p();
      WorkingSet& w = *p.working;
      std::vector<std::vector<Bytes>> loads;
      // The first save writes what the load changed; the second finds the records
      // as the file holds them.
      for (int round = 0; round < 2; ++round) {
        loads.push_back(LoadedRecords(p, team, 1));
        SaveTeam(p);
      }
      for (Step s : c.steps) {
        switch (s) {
          case Step::LoadOtherIntoSlot:
            loads.push_back(LoadedRecords(p, other, 1));
            break;
          case Step::SaveOther:
            SaveTeam(p);
            break;
          case Step::ChangePlacesInMemory:
            for (int k : {1, 3}) {
              w.PlayerRecord3Table[1][k].VsTeamHits[static_cast<std::size_t>(k + 20)] += 3;
              ++w.PlayerPlayoffTable[1][k].PlayoffDhGames[1];
              AddPitchesOnDate(w.PitchCountTable[1][k], 7, 4, 25);
            }
            break;
          case Step::ChangeOnFile:
            ChangeOnFile<PlayerVsTeamRecord>(p, kPlayerVsTeamFileName, third, kPlayerVsTeamRecordLength,
                                             DecodePlayerVsTeamRecord, EncodePlayerVsTeamRecord,
                                             [](PlayerVsTeamRecord& r) { r.VsTeamRuns[6] += 2; });
            ChangeOnFile<PlayoffStatsRecord>(p, kPlayoffStatsFileName, third, kPlayoffStatsRecordLength,
                                             DecodePlayoffStatsRecord, EncodePlayoffStatsRecord,
                                             [](PlayoffStatsRecord& r) { ++r.PlayoffLeftOnBase; });
            break;
        }
      }
      loads.push_back(LoadedRecords(p, team, c.loadSlot));
      loads.push_back(LoadedRecords(p, team, c.loadSlot));
      return loads;
    };
    const auto fromDisk = run(false);
    const auto kept = run(true);
    ASSERT_EQ(kept.size(), fromDisk.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(kept[i] == fromDisk[i]) << "load " << i;
  }
}

TEST(KeptTeamFiles, ASaveWritesWhatASaveFromDiskWrites) {
  const int team = test::kFixtureVisitors, slot = 1;
  constexpr std::size_t kEmptyPlace = test::kFixturePlayersPerTeam + 5;
  // How the player files beside the main one end before the load and save: as
  // saved, empty (a team's first save fills them), or halfway into the team's
  // third player.
  enum class Cut { None, Empty, MidRecord };
  struct Case {
    const char* name;
    bool twice;
    bool pastEnd;
    Cut cut = Cut::None;
    // The record past the end left blank, so that the grown file ends in zeros.
    bool blankPastEnd = false;
  };
  const char* const files[] = {kPlayerFileName,       kPlayerExtraFileName, kPlayerVsTeamFileName,
                               kPlayoffStatsFileName, kPitchCountFileName,  kManagerFileName};
  const std::pair<const char*, std::size_t> cutFiles[] = {{kPlayerExtraFileName, kPlayerExtraRecordLength},
                                                          {kPlayerVsTeamFileName, kPlayerVsTeamRecordLength},
                                                          {kPlayoffStatsFileName, kPlayoffStatsRecordLength},
                                                          {kPitchCountFileName, kPitchCountRecordLength}};
  const int third = (team - 1) * test::kFixturePlayersPerTeam + 3;
  for (const Case& c : {Case{"changed records", false, false}, Case{"a player in two places", true, false},
                        Case{"a player past the end of the files", false, true},
                        Case{"a blank player past the end of the files", false, true, Cut::None, true},
                        Case{"files empty before the save", false, false, Cut::Empty},
                        Case{"files empty and a player past their end", false, true, Cut::Empty},
                        Case{"files ending inside a record", false, false, Cut::MidRecord},
                        Case{"files ending inside a record, a blank player past it", false, true, Cut::MidRecord,
                             true}}) {
    SCOPED_TRACE(c.name);
    auto run = [&](bool keepFiles) {
      SavedFixture fixture(team, slot, keepFiles);
      Program& p = fixture.p();
      WorkingSet& w = *p.working;
      for (const auto& [name, length] : cutFiles) {
        if (c.cut == Cut::Empty) TruncateFile(p.LeagueFile(name), 0);
        if (c.cut == Cut::MidRecord)
          TruncateFile(p.LeagueFile(name), static_cast<std::uint64_t>(third - 1) * length + length / 2);
      }
      LoadTeam(p);
      w.PlayerRecord3Table[slot][1].VsTeamHits[5] = 7;
      w.PlayerRecord3Table[slot][3].VsTeamAtBats[119] = -300;
      ++w.PlayerExtraTable[slot][2].PitchesThrown;
      w.PlayerExtraTable[slot][4].Nickname = "Ace";
      w.PlayerTable[slot][3].LastName = "Saved";
      AddPitchesOnDate(w.PitchCountTable[slot][4], 6, 1, 90);
      ++w.PlayerPlayoffTable[slot][5].PlayoffDhGames[0];
      TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      if (c.twice) {
        t.RosterPlayerNumbers[7] = t.RosterPlayerNumbers[6];
        w.PlayerRecord3Table[slot][6].VsTeamHits[9] = 3;
        w.PlayerRecord3Table[slot][7] = w.PlayerRecord3Table[slot][6];
        w.PlayerRecord3Table[slot][7].VsTeamHits[9] = 4;
        w.PlayerExtraTable[slot][7] = w.PlayerExtraTable[slot][6];
        w.PlayerExtraTable[slot][7].Nickname = "Twice";
      }
      if (c.pastEnd) {
        const auto past = static_cast<std::int16_t>(
            FileLength(p.LeagueFile(kPlayerVsTeamFileName)) / kPlayerVsTeamRecordLength + 3);
        t.RosterPlayerNumbers[kEmptyPlace] = past;
        w.PlayerRecord3Table[slot][kEmptyPlace] = w.PlayerRecord3Table[slot][1];
        w.PlayerRecord3Table[slot][kEmptyPlace].VsTeamHits[2] = 5;
        w.PlayerExtraTable[slot][kEmptyPlace] = w.PlayerExtraTable[slot][2];
        if (c.blankPastEnd) {
          w.PlayerRecord3Table[slot][kEmptyPlace] = PlayerVsTeamRecord{};
          w.PlayerExtraTable[slot][kEmptyPlace] = PlayerExtraRecord{};
          w.PlayerPlayoffTable[slot][kEmptyPlace] = PlayoffStatsRecord{};
          w.PitchCountTable[slot][kEmptyPlace] = PitchCountRecord{};
        }
      }
      SaveTeam(p);
      std::vector<Bytes> out;
      for (const char* name : files) out.push_back(ReadWholeFile(p.LeagueFile(name)));
      // The load after the save reads what the files hold, and a second save of
      // the records it loaded, changed again, writes what a save from disk writes.
      const std::vector<Bytes> loaded = LoadedRecords(p, team, slot);
      out.insert(out.end(), loaded.begin(), loaded.end());
      ++w.PlayerExtraTable[slot][1].PitchesThrown;
      w.PlayerRecord3Table[slot][2].VsTeamHits[3] += 4;
      SaveTeam(p);
      for (const char* name : files) out.push_back(ReadWholeFile(p.LeagueFile(name)));
      return out;
    };
    const std::vector<Bytes> fromDisk = run(false);
    const std::vector<Bytes> kept = run(true);
    ASSERT_EQ(kept.size(), fromDisk.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
      EXPECT_TRUE(kept[i] == fromDisk[i]) << (i < std::size(files) ? files[i] : "a loaded record") << " " << i;
  }
}

// While team files are kept, a load and a save use the league folder in use: in a
// copy of the league, the load reads the copy's records and the save writes there,
// leaving the first folder as it was; back in the first folder, its own records are
// read again.
TEST(KeptTeamFiles, LoadsAndSavesFollowTheLeagueFolderInUse) {
  namespace fs = std::filesystem;
  const int team = test::kFixtureVisitors, slot = 1;
  SavedFixture fixture(team, slot, true);
  Program& p = fixture.p();
  WorkingSet& w = *p.working;
  LoadTeam(p);
  const fs::path first = p.folders.ActiveLeagueFolder;
  const char* const files[] = {kTeamFileName,         kTeamSoundsFileName, kPlayerFileName,
                               kPlayerExtraFileName,  kPlayerVsTeamFileName, kPlayoffStatsFileName,
                               kPitchCountFileName,   "ZTManager"};
  std::vector<Bytes> firstFiles;
  for (const char* name : files) firstFiles.push_back(ReadWholeFile(p.LeagueFile(name)));
  test::TempDir dir;
  const fs::path copy = dir.path() / "Copy";
  fs::copy(first, copy, fs::copy_options::recursive);
  const int n = p.directory->TeamTable[static_cast<std::size_t>(team)].RosterPlayerNumbers[1];
  p.folders.ActiveLeagueFolder = copy;
  ChangeOnFile<PlayerRecord>(p, kPlayerFileName, n, kPlayerRecordLength, DecodePlayerRecord, EncodePlayerRecord,
                             [](PlayerRecord& r) { r.LastName = "Copied"; });
  LoadTeam(p);
  EXPECT_EQ(w.PlayerTable[slot][1].LastName.rfind("Copied", 0), 0u);
  const int hits = w.PlayerRecord3Table[slot][1].VsTeamHits[5] + 3;
  w.PlayerRecord3Table[slot][1].VsTeamHits[5] = static_cast<std::uint8_t>(hits);
  SaveTeam(p);
  EXPECT_EQ(ReadPlayerVsTeamRecord(p, n).VsTeamHits[5], hits);
  p.folders.ActiveLeagueFolder = first;
  for (std::size_t i = 0; i < std::size(files); ++i)
    EXPECT_TRUE(ReadWholeFile(p.LeagueFile(files[i])) == firstFiles[i]) << files[i];
  LoadTeam(p);
  EXPECT_NE(w.PlayerTable[slot][1].LastName.rfind("Copied", 0), 0u);
  EXPECT_EQ(w.PlayerRecord3Table[slot][1].VsTeamHits[5], hits - 3);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// League and program file names answer as the disk resolves them when first asked in
// a keeping scope, again from memory while a scope is open (another hand's renaming
// to a different case goes unseen), for the folder in use, and from the disk again
// once the last scope has closed.
TEST(KeptFilePaths, NamesAnswerAsFirstResolvedUntilTheLastScopeCloses) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const fs::path league = dir.path() / "League", other = dir.path() / "Other", programs = dir.path() / "Program";
  for (const fs::path& f : {league, other, programs}) fs::create_directories(f);
  for (const fs::path& f : {league / "ztplayer", other / "ZTPLAYER", programs / "Colors.txt"}) WriteWholeFile(f, Bytes{1});
  Program p;
  p.folders.ActiveLeagueFolder = league;
  p.folders.ProgramFolder = programs;
  const std::vector<std::string> names = {"ZTPLAYER", "ztplayer", "ZtPlayer", "MISSING"};
  auto answers = [&](const fs::path& folder) {
    std::vector<fs::path> out;
    for (const std::string& n : names) out.push_back(InFolder(folder, n));
    return out;
  };
  auto leagueFiles = [&] {
    std::vector<fs::path> out;
    for (const std::string& n : names) out.push_back(p.LeagueFile(n));
    return out;
  };
  // A folder's time moves in ticks: a rename a moment after the folder last changed
  // shows in its time, so the folder's listing is made again.
  auto renameLater = [](const fs::path& from, const fs::path& to) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    fs::rename(from, to);
  };
  const std::vector<fs::path> before = answers(league);
  ASSERT_EQ(before[0], league / "ztplayer");
  ASSERT_EQ(before[3], league / "MISSING");
  std::vector<fs::path> renamed;
  {
    KeepFilePaths outer(p);
    EXPECT_EQ(leagueFiles(), before);
    EXPECT_EQ(p.ProgramFile("COLORS.TXT"), programs / "Colors.txt");
    renameLater(league / "ztplayer", league / "ZtPlayer");
    renameLater(programs / "Colors.txt", programs / "colors.txt");
    {
      KeepFilePaths inner(p);
      EXPECT_EQ(leagueFiles(), before);
      EXPECT_EQ(p.ProgramFile("COLORS.TXT"), programs / "Colors.txt");
      // Another folder is resolved anew, and so is the first one again.
      p.folders.ActiveLeagueFolder = other;
      EXPECT_EQ(leagueFiles(), answers(other));
      p.folders.ActiveLeagueFolder = league;
      renamed = answers(league);
      ASSERT_EQ(renamed[0], league / "ZtPlayer");
      EXPECT_EQ(leagueFiles(), renamed);
    }
    renameLater(league / "ZtPlayer", league / "ZTPlayer");
    EXPECT_EQ(leagueFiles(), renamed);
  }
  EXPECT_EQ(p.LeagueFile("ztplayer"), league / "ZTPlayer");
  EXPECT_EQ(p.ProgramFile("COLORS.TXT"), programs / "colors.txt");
  EXPECT_EQ(leagueFiles(), answers(league));
}

}  // namespace
}  // namespace bb
