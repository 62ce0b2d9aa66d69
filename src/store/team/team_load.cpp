#include "store/save_failure.h"
#include "store/team/team_load.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>

#include "store/league/data_folders.h"
#include "program/program.h"
#include "store/team/famous_uniforms.h"
#include "store/team/stat_corrections.h"
#include "store/team/salary_value.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "store/team/depth/position_depth.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "store/league/game_results.h"
#include "store/gameday/game_day_derivations.h"
#include "store/gameday/game_day_inputs.h"
#include "store/gameday/game_day_port.h"
#include "store/league/league_data.h"
#include "records/manager_record.h"
#include "store/team/manager_upgrades.h"
#include "store/team/missing_players.h"
#include "store/team/modern_defaults.h"
#include "store/team/name_tables.h"
#include "store/team/opponent_stats_upgrade.h"
#include "store/gameday/player_availability.h"
#include "store/team/player_nicknames.h"
#include "store/team/player_notes.h"
#include "program/rules_state.h"
#include "store/team/load_derivations.h"
#include "store/team/team_load_derivations.h"
#include "store/team/team_load_repairs.h"
#include "store/team/team_name_repairs.h"
#include "records/team_record.h"
#include "store/team/team_slots.h"
#include "store/team/team_io.h"
#include "records/team_sounds.h"
#include "program/working_set.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// The data tables read from the program folder once per load.
struct NameData {
  TeamColorData colors;
  TeamNicknameData teamNicknames;
  PlayerNicknameTable nicknames;
  PlayerNotesTable notes;
};

NameData ReadNameData(Program& p) {
  NameData d;
  d.colors = LoadTeamColorData(p.ProgramFile(kTeamColorsFileName));
  d.teamNicknames = LoadTeamNicknameData(p.ProgramFile(kTeamNicknamesFileName));
  d.nicknames = PlayerNicknameTable::Load(p.ProgramFile(kPlayerNicknamesFileName));
  d.notes = PlayerNotesTable::Load(p.ProgramFile(kPlayerNotesFileName));
  return d;
}

// The program folder as the system last saw it: its identity and its times.
struct FolderStamp {
  bool known = false;
  std::uint64_t device = 0, inode = 0;
  std::int64_t modified = 0, changed = 0;  // nanoseconds
  bool operator==(const FolderStamp&) const = default;
};

FolderStamp StampFolder(const std::filesystem::path& folder) {
  FolderStamp s;
  struct stat st{};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return s;
  s.known = true;
  s.device = static_cast<std::uint64_t>(st.st_dev);
  s.inode = static_cast<std::uint64_t>(st.st_ino);
  s.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return s;
}

bool FileMissing(const std::filesystem::path& file) {
  struct stat st{};
  return ::stat(file.c_str(), &st) != 0 && errno == ENOENT;
}

// Most program folders hold none of the four tables, and every team load would look
// for each of them again. While the folder itself is unchanged they are still
// missing (a file made in the folder, renamed into it or removed from it changes
// the folder's times), and the tables read then are the tables a read now gives.
// A folder changed too lately for its times to tell a later change apart on a
// coarse clock is not trusted, nor one that changed while the tables were read.
struct MissingTables {
  bool valid = false;
  std::string folder;
  FolderStamp stamp;
  NameData data;
};

// `fresh`: a load moments ago found the folder as the tables kept here describe it.
NameData ReadNameDataOnce(Program& p, MissingTables& kept, bool fresh) {
  const std::filesystem::path& folder = p.folders.ProgramFolder;
  if (fresh && kept.valid && kept.folder == folder.native()) return kept.data;
  const FolderStamp before = StampFolder(folder);
  if (kept.valid && before.known && kept.folder == folder.native() && kept.stamp == before) return kept.data;
  kept.valid = false;
  bool allMissing = true;
  for (const char* name : {kTeamColorsFileName, kTeamNicknamesFileName, kPlayerNicknamesFileName, kPlayerNotesFileName})
    allMissing = allMissing && FileMissing(p.ProgramFile(name));
  NameData d = ReadNameData(p);
  if (!allMissing || !before.known || !(StampFolder(folder) == before)) return d;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t settled = (static_cast<std::int64_t>(now.tv_sec) - 2) * 1000000000 + now.tv_nsec;
  if (before.modified >= settled || before.changed >= settled) return d;
  kept.folder = folder.native();
  kept.stamp = before;
  kept.data = d;
  kept.valid = true;
  return d;
}

// The played dates of the team a load was told comes next, and the results table
// they were marked from (valid false: none kept).
struct NextTeamDates {
  bool valid = false;
  int team = 0;
  ResultsTableLook look;
  TeamPlayedOnDateTable dates{};
  LatestPlayedDate latest;
};

// What a program's team loads keep from one load to the next (ProgramCache::kTeamLoad).
struct TeamLoadMemo {
  MissingTables missing;
  NextTeamDates next;
  // The program's last team load checked the league folder, read the program
  // folder's tables and the played games, and has not been followed by another load.
  bool lastChecked = false;
};

TeamLoadMemo& TeamLoads(Program& p) { return p.caches.Of<TeamLoadMemo>(ProgramCache::kTeamLoad); }

ParkNameLookup ParkNames(Program& p) {
  return [&p](int n) -> std::string {
    const auto& parks = p.catalog->BallparkTable;
    if (n < 1 || n >= static_cast<int>(parks.size())) return "";
    return Trim(parks[static_cast<std::size_t>(n)].ParkName);
  };
}

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

std::string Upper(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  return s;
}

// The load of one team, step by step. Each step names what it does; the order is
// the order the league files expect.
class TeamLoader {
 public:
  TeamLoader(Program& p, const TeamLoadContext& c)
      : p_(p),
        d_(p.Derivations()),
        c_(c),
        w_(*p.working),
        slot_(c.Slot),
        team_(c.Team),
        // An invalid slot loads nothing; until then it points at the unused row 0.
        players_(w_.PlayerTable[ValidSlot(c.Slot) ? c.Slot : 0]),
        extras_(w_.PlayerExtraTable[ValidSlot(c.Slot) ? c.Slot : 0]),
        parkName_(ParkNames(p)) {}

  void Run() {
    // The opponent's load made the checks below only if it got as far as marking
    // its played dates; any other load in between leaves them to be made again.
    TeamLoadMemo& memo = TeamLoads(p_);
    const bool checked = c_.AfterOpponentsLoad && memo.lastChecked;
    memo.lastChecked = false;
    if (!checked) EnsureLeagueFolder(p_);
    if (!IsTeamNumber(team_) || !ValidSlot(slot_)) return;
    // The record moves read the team and slot from the program's selectors.
    w_.CurrentTeam = team_;
    w_.TeamSlot = slot_;
    data_ = ReadNameDataOnce(p_, memo.missing, checked);
    w_.RemovedFromRoster[slot_].clear();
    ++w_.RosterLoads;
    p_.session.BusyFlag = 0;
    ReadTeamAndSounds();
    RepairTeam();
    ReadPlayers();
    ReadExtrasAndOpponents();
    if (!checked) LoadGameScores(p_);
    MarkPlayedDates(checked);
    datesMarked_ = w_.CurrentTeam == team_;
    memo.lastChecked = true;
    LoadRosterPitchCounts(p_);
    PhotosAndExhibition();
    SecondPass();
    GameDayDerivations();
    ManagerRecords();
    LaterPlayerSteps();
    FinalSteps();
  }

 private:
  TeamRecord& Team() { return p_.directory->TeamTable[team_]; }
  ManagerRecord& Manager() { return p_.directory->ManagerTable[team_]; }
  ManagerLineupRecord& Plan() { return p_.directory->ManagerPlanTable[team_]; }
  std::int16_t& Entry(int k) { return Team().RosterPlayerNumbers[k]; }
  bool OfTeam(int k) const { return players_[k].PlayerTeamNumber == team_; }
  bool GameSlot() const { return slot_ < 3; }

  // The team's played dates from the results as the table holds them. The load
  // just before, told this team came next, marked its dates in its own walk over
  // the results: they are taken when the table is still the one it walked.
  void MarkPlayedDates(bool checked) {
    NextTeamDates& next = TeamLoads(p_).next;
    marked_ = ResultsTableLook::Of(*p_.calendar);
    const bool kept = checked && next.valid && next.team == w_.CurrentTeam && next.look == marked_;
    next.valid = false;
    if (kept) {
      w_.TeamPlayedOnDate = next.dates;
      latest_ = next.latest;
    } else if (IsTeamNumber(c_.NextTeam) && c_.NextTeam != w_.CurrentTeam) {
      latest_ = MarkTeamPlayedDatesInTable(p_, c_.NextTeam, next.dates, next.latest);
      next.valid = true;
      next.team = c_.NextTeam;
      next.look = marked_;
      KeepPlayedDates(p_, c_.NextTeam, marked_, next.dates);
    } else {
      latest_ = MarkTeamPlayedDatesInTable(p_);
    }
    // The day's gatherings of the game-day inputs (this load's and the game set-up's)
    // ask whether the team played on the game date: the marks answer them.
    KeepPlayedDates(p_, w_.CurrentTeam, marked_, w_.TeamPlayedOnDate);
  }

  void ReadTeamAndSounds() {
    LoadTeamRecordIntoTable(p_);
    RepairRenamedHomePark(Team(), parkName_);
    LoadTeamSoundsIntoTable(p_);
  }

  void RepairTeam() {
    RepairAbbreviationAndRealRecord(Team());
    w_.StatSet = 2;
    if (TeamTotalsNeedReset(Team()) && GameSlot()) {
      w_.CurrentTeam = team_;
      // A team without games has its totals reset at every load; the file is written
      // only when that changed them.
      const TeamRecord before = Team();
      ZeroTeam(p_);
      if (EncodeTeamRecord(Team()) != EncodeTeamRecord(before))
        RepairSaveOrTell(p_, "The team's season totals", [&] { WriteTeamRecord(p_, team_, Team()); });
    }
    RepairTeamCountsAndStamps(Team(), team_);
    if (TeamLogoUnusable(Team()) && GameSlot()) ApplyTeamLogoFromCode(Team());
    RepairTeamBoundsAndRoster(Team(), team_);
  }

  void ReadPlayers() {
    // The box-score id repair works from a table of corrected record numbers that
    // only the repair's own caller fills: a load starts it empty and unrequested.
    w_.BoxIdCorrectionRequested = 0;
    w_.CorrectedRecordNumbers.fill(0);
    LoadRosterPlayoffRecords(p_);
    // An empty place gets the blank record as the all-places pass leaves it; the
    // steps of the places before it touch only their own records, so the pass would
    // find it so and is not run again. The day's checks below read nothing but the
    // record and the load's context: on an empty place they would find that same
    // blank every time, so they are made once, on the blank, before it is laid.
    const bool dayChecks = !c_.StatsReloadFlag;
    std::optional<PlayerRecord> emptyForTheDay;
    DayFlags emptyFlags;
    if (dayChecks) {
      emptyForTheDay.emplace(EmptyPlaceAfterAllPlacesPass());
      DecideDayAvailability(*emptyForTheDay, c_, emptyFlags);
      DeriveHandLimits(*emptyForTheDay);
    }
    LoadRosterPlayers(p_, emptyForTheDay ? &*emptyForTheDay : &EmptyPlaceAfterAllPlacesPass());
    for (int k = 1; k <= kRosterPlaces; ++k) {
      PlayerRecord& r = players_[k];
      const std::int16_t entry = Entry(k);
      if (entry > 0) {
        PlayerFirstPass(r, Entry(k), Team(), c_, parkName_);
        d_.RatePlayerPower(p_, slot_, k);
        if (r.PowerRating[0] == 0 && r.PowerRating[1] == 0) {
          w_.StatSet = 1;
          const std::array<std::string, 3> slugging = d_.RealSluggingTexts(p_, slot_, k);
          DerivePowerRating(r, p_.era->EraTable, slugging[1], slugging[2]);
        }
        if (RealLinesNeedEstimate(r, c_)) EstimateBatterSplits(p_, slot_, k);
      }
      if (entry > 0) PlayerAllPlacesPass(r, Entry(k));
      if (entry > 0 && Entry(k) == 0 && r.PlayerTeamNumber == 0) w_.RemovedFromRoster[slot_].push_back(entry);
      if (dayChecks && entry < 1) {
        w_.PlayerUnavailable[slot_][k] = emptyFlags.PlayerUnavailable;
        w_.PlayerOutByDate[slot_][k] = emptyFlags.PlayerOutByDate;
      } else if (dayChecks) {
        DayFlags flags;
        DecideDayAvailability(r, c_, flags);
        w_.PlayerUnavailable[slot_][k] = flags.PlayerUnavailable;
        w_.PlayerOutByDate[slot_][k] = flags.PlayerOutByDate;
        DeriveHandLimits(r);
      }
    }
  }

  // The steps that read or stamp the players' extra records keep off a slot whose
  // extras were left unread: they would take blanks for the players' figures.
  bool ExtrasLoaded() const { return !c_.SkipSecondRecords; }

  void ReadExtrasAndOpponents() {
    w_.ExtrasNotLoaded[slot_] = !ExtrasLoaded();
    if (!ExtrasLoaded()) {
      // Blanks, not what the slot held before: nothing of another team may pass
      // for this one's.
      static const PlayerExtraRecord blankExtra{};
      static const PlayerVsTeamRecord blankVs{};
      for (int k = 1; k <= kRosterPlaces; ++k) {
        extras_[k] = blankExtra;
        w_.PlayerRecord3Table[slot_][k] = blankVs;
      }
    } else {
      ReadExtrasAndVsTeamRecords();
    }
    std::vector<const PlayerRecord*> ofTeam;
    ofTeam.reserve(kRosterPlaces);
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (OfTeam(k)) ofTeam.push_back(&players_[k]);
    RepairTeamCompleteGames(Team(), ofTeam);
    const std::string abbreviation =
        IsTeamNumber(c_.SlotTeam) ? p_.directory->TeamTable[c_.SlotTeam].TeamAbbreviation : std::string();
    for (int k = 1; k <= kRosterPlaces; ++k)
      StampOriginalTeam(players_[k], abbreviation, players_[k].PlayerTeamNumber == c_.SlotTeam);
  }

  void ReadExtrasAndVsTeamRecords() {
    std::vector<char> checked;
    LoadRosterExtraRecords(p_, &checked);
    // The older per-opponent tables of an empty place need no look either: nothing
    // reads them there, a save writes no empty place, and a player who comes to the
    // place brings his own record, read and looked at then. Most places of a roster
    // are empty, and the look reads sixty scattered words of each.
    // One notes matcher for the whole roster, told the place by reference, rather
    // than one made for each of the hundred places.
    int place = 1;
    const std::function<void()> matchNotes = [&] { MatchNotes(place); };
    for (; place <= kRosterPlaces; ++place)
      ExtraRecordUpgrades(extras_[place], players_[place], Team(), c_, matchNotes,
                          checked[place] != 0 || Entry(place) < 1);
    LoadRosterVsTeamRecords(p_);
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (Entry(k) > 0) CheckVsTeamRecord(extras_[k], w_.PlayerRecord3Table[slot_][k]);
  }

  void MatchNotes(int k) {
    PlayerRecord& r = players_[k];
    auto notes = BuildPlayerNotes(data_.notes, r.FirstName, r.LastName, r.StatYear);
    if (notes) extras_[k].PlayerNotes = *notes;
  }

  void PhotosAndExhibition() {
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (OfTeam(k)) RepairPhotoFileName(players_[k]);
    RepairRealWonLostBounds(Team());
    if (SeasonPhotoSchemeApplies(Team()))
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (OfTeam(k)) ApplySeasonPhotoScheme(players_[k]);
    if (c_.GameInProgress && c_.Exhibition)
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (OfTeam(k)) ClearExhibitionFatigue(players_[k]);
  }

  void SecondPass() {
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (OfTeam(k)) PlayerSecondPass(players_[k], Team(), c_, p_.era->EraTable, parkName_);
  }

  void GameDayDerivations() {
    // The rating writes each player's durability and season games, none of which
    // the game-day inputs read, so one gathering serves the whole roster. The
    // pitch-count data set next changes only the pitches per batter among them, and
    // the rest, fatigue and injury steps write nothing the inputs read: the one
    // gathering, with those estimates read again, serves them all (every gathering
    // scans the season's results).
    GameDayInputs& inputs = dayInputs_;
    inputs = GatherGameDayInputs(p_, slot_);
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (OfTeam(k)) RateSlotPlayerFromStats(p_, slot_, k, inputs);
    d_.SetPitchCountData(p_, slot_);
    GatherPitchesPerBatter(p_, slot_, inputs);
    SetPreviousFourDates(p_, inputs);
    ComputePitcherRestAndFatigue(p_, slot_, inputs);
    PrepareInjuryOutlook(p_, slot_, inputs);
    for (int k = 1; k <= kRosterPlaces; ++k) {
      w_.NeedsRest[slot_][k] = 0;
      DayFlags flags;
      ComputePlayingTimeFactor(p_, slot_, k);
      const double limit = w_.CatchingStreakLimit[slot_][k];
      MarkCatcherRest(players_[k], static_cast<int>(limit), c_.CatcherFatigue, flags);
      w_.NeedsRest[slot_][k] = flags.NeedsRest;
    }
    if (c_.GameInProgress) {
      int month = c_.ScheduleMonth, day = c_.ScheduleDay;
      PreviousWindowDate(month, day);
      // A former player's days in a row are those he played for the team, which
      // none of its later days changes.
      if (!PlayedOn(month, day))
        for (int k = 1; k <= kRosterPlaces; ++k)
          if (OfTeam(k)) players_[k].ConsecutiveDaysPlayed = 0;
    }
  }

  // Whether the team played a game dated `month`/`day`. The dates marked earlier in
  // this load came from the results as read then, and nothing of the load writes
  // them: a date those marks cover is answered from them, without asking the disk
  // again whether the results changed. Any other date reads the results as before.
  bool PlayedOn(int month, int day) {
    const CalendarState& cal = *p_.calendar;
    const auto& results = cal.GameResultTable;
    const bool covered = datesMarked_ && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
                         cal.GameResultCount >= 0 &&
                         results.size() == static_cast<std::size_t>(cal.GameResultCount) + 1;
    if (covered) {
      // The marks pass over the unused record 0; the scan does not.
      const GameResultRecord& unused = results[0];
      const bool unusedMatches = unused.ScheduledMonth == month && unused.ScheduledDay == day &&
                                 (unused.GameTeamNumbers[1] == team_ || unused.GameTeamNumbers[2] == team_);
      return unusedMatches ||
             w_.TeamPlayedOnDate[static_cast<std::size_t>(day)][static_cast<std::size_t>(month)] != 0;
    }
    LoadGameScores(p_);
    return TeamPlayedOn(p_.calendar->GameResultTable, team_, month, day);
  }

  int LeagueTeamsInUse() const {
    int n = 0;
    for (int t = 1; t <= 80; ++t)
      if (p_.directory->TeamTable[t].TeamInUse == 1) ++n;
    return n;
  }

  void ManagerRecords() {
    ReadManagerRecords(p_, team_);
    ManagerRecord& m = Manager();
    ManagerLineupRecord& l = Plan();
    // The catchers' pickoff reset is made in the extras: left unread, they are reset
    // by the next full load, whose marker is left for it.
    const auto extraResetMarker = m.ExtraRecordResetMarker;
    ManagerUpgradeEffects fx = UpgradeManagerRecords(m, l, Team(), players_, extras_, c_, LeagueTeamsInUse());
    if (!ExtrasLoaded()) m.ExtraRecordResetMarker = extraResetMarker;
    if (fx.RunAltNickname) ApplyTeamAltNickname(Team(), team_, players_, l, data_.teamNicknames);
    if (fx.RunTeamRegion) {
      ApplyTeamRegionFromCity(Team(), m);
      WriteManagerRecord(p_, team_);
    }
    w_.LargeLeagueFlag = m.PlayerUsagePreference;

    PositionDepth depth;
    depth.LineupSpotsFilled.fill(1);
    if (GameSlot()) depth = CountPositionDepth(p_, slot_);
    AdvanceNextLineups(m, depth.LineupSpotsFilled);
    if (GameSlot()) FixTeamSeasonDepthCharts(p_, slot_);
    for (int k = 1; k <= kRosterPlaces; ++k) ApplyHomePark2010(p_, players_[k]);
    if (GameSlot()) CreateMissingPlayers(p_, slot_, team_);
    ManagerDefaults();
    CleanPresetLineups(players_, team_);
  }

  // The default-manager steps: each marker guards its routines, which run once and
  // are then stamped so that a profile made or edited since is never overwritten.
  void ManagerDefaults() {
    ManagerRecord& m = Manager();
    if (m.DepthChartMarker != 123) {
      if (GameSlot()) d_.SetDefaultDepthChart(p_, slot_);
      m.DepthChartMarker = 123;
    }
    RepairManagerCounters(m, Team());
    // The players' default settings are partly kept in the extras.
    if (m.PlayerSettingsMarker != 55 && ExtrasLoaded()) {
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (OfTeam(k)) d_.SetDefaultPlayerManagerSettings(p_, slot_, k);
      m.PlayerSettingsMarker = 55;
    }
    if (m.PitcherFlagRepairMarker != 99) {
      m.PitcherFlagRepairMarker = 99;
      for (int k = 1; k <= kRosterPlaces; ++k) DeriveBlowoutUsage(players_[k]);
    }
    DefaultProfileSteps profile;
    profile.usageLimitsAt110 = profile.tendencies = profile.eraClass = true;
    profile.depthChart = profile.pitcherRoles = true;
    if (m.FirstLoadDefaultsMarker != 55 && GameSlot()) {
      d_.RunDefaultProfile(p_, slot_, team_, profile);
      m.FirstLoadDefaultsMarker = 55;
      WriteManagerRecords(p_, team_);
    }
    const int season = Team().TeamSeasonYear;
    if ((season == 1968 || season == 1902) && m.DefaultLineupsMarker != 199) {
      profile.lineups = true;
      d_.RunDefaultProfile(p_, slot_, team_, profile);
      m.DefaultLineupsMarker = 199;
      WriteManagerRecords(p_, team_);
    }
    if (m.PinchHitterOrderMarker != 133 && GameSlot()) {
      d_.SetDefaultPinchHitterOrder(p_, slot_);
      m.PinchHitterOrderMarker = 133;
      WriteManagerRecords(p_, team_);
    }
    RepairRoadColors(Team());
    RepairNextLineupBounds(m);
    if (m.ReliefChoiceMarker != 99) {
      m.ReliefChoiceGrid.fill(0);
      m.ReliefChoiceMarker = 99;
    }
    std::vector<PlayerRecord*> ofTeam;
    ofTeam.reserve(kRosterPlaces);
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (OfTeam(k)) ofTeam.push_back(&players_[k]);
    ShortenSharedLastNames(ofTeam);
  }

  void LaterPlayerSteps() {
    ManagerRecord& m = Manager();
    if (GameSlot())
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (OfTeam(k)) SetSalaryValue(p_, slot_, k, players_[k]);
    if (GameSlot()) SetPlayerUsageFlags(p_, slot_);
    Nicknames();
    if (GameSlot()) AssignFamousUniformNumbers(p_, slot_);
    for (int k = 1; k <= kRosterPlaces; ++k) StampUniformNumber(players_[k]);

    TeamRecord& t = Team();
    if (m.ThirdColor > 17000000 || m.ThirdColor < 0 || t.HomeForeColor > 17000000 || t.HomeBackColor > 17000000 ||
        t.RoadForeColor > 17000000 || t.RoadBackColor > 17000000 ||
        (Trim(t.TeamAbbreviation) == "NYY" && team_ < 41 && t.TeamSeasonYear < 1987))
      m.ColourCheckMarker = 22;
    if (m.ColourCheckMarker != 4) {
      ApplyTeamColorsFromCity(t, m, data_.colors);
      m.ColourCheckMarker = 4;
    }
    if (m.EarlyStatRepairMarker != 99) {
      m.EarlyStatRepairMarker = 99;
      if (t.TeamSeasonYear <= 1905)
        for (int k = 1; k <= kRosterPlaces; ++k) SwapOldSeasonStrikeouts(players_[k]);
    }
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (OfTeam(k)) DeriveClutchPitchingRating(players_[k]);
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (OfTeam(k)) RepertoireChecks(k);
    if (c_.AlternateRealityRatings && ExtrasLoaded())
      for (int k = 1; k <= kRosterPlaces; ++k) {
        if (!OfTeam(k)) continue;
        const PlayerRecord& r = players_[k];
        if ((r.BattingExtrasByKind[1].GamesPlayed < 3 && r.PitchingTotals[1].GamesPitched < 3) ||
            extras_[k].AltBatHits == 0)
          RollAlternateRealityRatings(p_, slot_, k);
      }
  }

  void Nicknames() {
    if (!ExtrasLoaded()) {
      for (int k = 1; k <= kRosterPlaces; ++k) w_.PlayerNickname[slot_][k].clear();
      return;
    }
    for (int k = 1; k <= kRosterPlaces; ++k) {
      PlayerRecord& r = players_[k];
      PlayerExtraRecord& x = extras_[k];
      std::string& shown = w_.PlayerNickname[slot_][k];
      // Trimmed and cut in place, into the strings' own storage: every place of the
      // roster passes here on every load.
      shown.assign(TrimmedView(x.Nickname));
      // The stamp is asked for only for a player of the slot's team: most places are empty.
      if (r.PlayerTeamNumber == c_.SlotTeam && r.PlayerRecordNumber > 0 &&
          x.NicknameMarker != NicknameStampFor(r.StatYear)) {
        const int stamp = NicknameStampFor(r.StatYear);
        shown = DrawPlayerNickname(p_, data_.nicknames, r.FirstName, r.LastName, r.StatYear);
        x.NicknameMarker = static_cast<std::uint8_t>(stamp);
      }
      x.Nickname.assign(shown, 0, 25);
      if (TrimmedView(x.Nickname).size() <= 2 || TrimmedView(shown).size() <= 2) {
        x.Nickname.clear();
        shown.clear();
      }
    }
  }

  void RepertoireChecks(int k) {
    PlayerRecord& r = players_[k];
    if (r.SpecialtyPitch > 150 || r.SpecialtyPitch < 100) SetPitchRepertoire(p_, slot_, k);
    if (r.StatYear > 2005) {
      if (r.FastballSpeed > 110 || (r.FastballSpeed < 76 && r.PitchingTotals[0].GamesPitched > 0) ||
          r.VelocityMarker != 55) {
        SetPitcherVelocity(p_, slot_, k);
        r.VelocityMarker = 55;
      }
    } else if (r.VelocityMarker != 111) {
      SetPitcherVelocity(p_, slot_, k);
      r.VelocityMarker = 111;
    }
  }

  void FinalSteps() {
    ManagerRecord& m = Manager();
    ManagerLineupRecord& l = Plan();
    TeamRecord& t = Team();
    const auto& calendar = *p_.calendar;
    // The team's latest game was found when its dates were marked, from the table
    // as it still is.
    const LatestPlayedDate latest = datesMarked_ && ResultsTableLook::Of(calendar) == marked_
                                        ? latest_
                                        : LatestPlayedDateOf(calendar.GameResultTable, calendar.GameResultCount, team_);
    DisplayDate shown =
        SetRosterDisplayDate(m, t, team_, calendar.ScheduleTable, calendar.ScheduledGameCount, latest);
    if (shown.Set) {
      w_.DisplayMonth = shown.Month;
      w_.DisplayDay = shown.Day;
    }
    FormFactors();
    if (m.StarterFlagRepairMarker != 22) {
      m.StarterFlagRepairMarker = 22;
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (OfTeam(k)) ApplyCloserExclusions(players_[k]);
    }
    if (l.ActivationRepairMarker != 55) {
      l.ActivationRepairMarker = 55;
      for (int k = 1; k <= kRosterPlaces; ++k) DeriveActivationFlags(players_[k]);
    }
    std::vector<PlayerRecord*> all;
    all.reserve(kRosterPlaces);
    for (int k = 1; k <= kRosterPlaces; ++k) all.push_back(&players_[k]);
    ClearUniformOriginalTeams(all, c_.SlotTeam);

    if (c_.GameInProgress && c_.CurrentScheduleGame > 0 && c_.UseDailyLineups == 1 && c_.CurrentGameOfDay > 0)
      ActivateFromDailyLineup();
    ClearPresetLineupsOfUnplayedSeason();
    ModernDefaults();
    if (m.EarlySeasonCorrectionMarker != 22) {
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (OfTeam(k) && players_[k].StatYear < 1921) EstimateBatterSplits(p_, slot_, k);
      m.EarlySeasonCorrectionMarker = 22;
    }
    int place = 1;
    const std::function<void()> estimate = [&] { EstimateBatterSplits(p_, slot_, place); };
    for (; place <= kRosterPlaces; ++place) RepairPitchingTotalsAndRuns(p_, players_[place], OfTeam(place), estimate);
    // A team set up for the game in progress was corrected by its set-up's load (an
    // instant game's teams are not corrected at all): its reloads skip the chain.
    if (!(c_.GameInProgress && w_.TeamLoadedForPlay[team_] == 1)) {
      w_.CurrentTeam = team_;
      for (int k = 1; k <= kRosterPlaces; ++k) {
        if (!OfTeam(k)) continue;
        ApplyHistoricalStatCorrections(p_, slot_, k);
        if (ExtrasLoaded()) extras_[k].CorrectionsStamp = 99;
      }
    }
    ApplyHomeParkAndCityRepairs(t, team_, players_, parkName_);
    if (m.AdvanceNextLineup > 1) m.AdvanceNextLineup = 1;
    if (t.TeamSeasonYear <= 1915) FixDeadBallEraTeam();
    LaterManagerSteps();
    for (int kind = 0; kind < 2; ++kind) {
      int sum = 0;
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (OfTeam(k)) sum += players_[k].PitchingTotals[kind].SaveOpportunities;
      t.TeamPitchingTotals[kind].SaveOpportunities = static_cast<std::int16_t>(std::min(sum, 32767));
    }
    w_.StatSet = 3;
    // Of the day's inputs the limits read only the team being loaded, its replay
    // games and the league's durability rules. Those are taken as they stand now; the
    // rest of the inputs gathered for the game-day steps serve again, which spares a
    // second walk over the season's results.
    GameDayInputs& limits = dayInputs_;
    limits.CurrentTeam = w_.CurrentTeam;
    limits.CurrentTeamReplayGames = TeamReplayGames(p_, limits.CurrentTeam);
    const LeagueRulesRecord& rules = p_.rules->LeagueRules;
    limits.UniversalDurability = rules.LeagueRuleOptions[rule_option::kUniversalDurability];
    limits.AlternateReality = rules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 1;
    SetConsecutiveDaysLimits(p_, slot_, limits);
  }

  void FormFactors() {
    if (!c_.GameInProgress) return;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (!OfTeam(k)) continue;
      double batter = 1, pitcher = 1;
      if (c_.AlternateRealityRatings) {
        const double realRuns = d_.TotalRunsCreatedPer27(p_, slot_, k, 1);
        const double replayRuns = d_.TotalRunsCreatedPer27(p_, slot_, k, 2);
        batter = BatterFormFactorOf(players_[k], realRuns, replayRuns);
        const double realEra = d_.EarnedRunAverage(p_, slot_, k, 1);
        const double replayEra = d_.EarnedRunAverage(p_, slot_, k, 2);
        pitcher = PitcherFormFactorOf(players_[k], realEra, replayEra);
      }
      w_.BatterFormFactor[slot_][k] = batter;
      w_.PitcherFormFactor[slot_][k] = pitcher;
    }
  }

  void ActivateFromDailyLineup() {
    std::vector<PlayerRecord> row(players_.begin(), players_.end());
    std::vector<DayFlags> flags(kRosterPlaces + 1);
    for (int k = 1; k <= kRosterPlaces; ++k)
      flags[k] = {w_.PlayerUnavailable[slot_][k], w_.PlayerOutByDate[slot_][k], w_.NeedsRest[slot_][k]};
    ActivateDailyLineupPlayers(row, flags, Manager(), Plan(), c_);
    for (int k = 1; k <= kRosterPlaces; ++k) {
      players_[k].ActiveFlag = row[k].ActiveFlag;
      w_.PlayerUnavailable[slot_][k] = flags[k].PlayerUnavailable;
      w_.PlayerOutByDate[slot_][k] = flags[k].PlayerOutByDate;
    }
  }

  void ClearPresetLineupsOfUnplayedSeason() {
    const auto& teams = p_.directory->TeamTable;
    std::array<int, 6> seasons = {teams[1].TeamSeasonYear,  teams[2].TeamSeasonYear,  teams[3].TeamSeasonYear,
                                  teams[41].TeamSeasonYear, teams[42].TeamSeasonYear, teams[43].TeamSeasonYear};
    if (ClearUnplayedPresetLineups(Manager(), players_, Team(), seasons)) WriteManagerRecords(p_, team_);
  }

  void ModernDefaults() {
    if (Team().TeamSeasonYear <= 2013 || !ExtrasLoaded()) return;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      PlayerRecord& r = players_[k];
      if (r.PlayerTeamNumber != c_.SlotTeam || r.StatYear <= 2013 || extras_[k].ModernDefaultsMarker == 77) continue;
      extras_[k].ModernDefaultsMarker = 77;
      w_.RosterIndex = k;
      InitModernPlayerDefaults(p_, slot_, k);
    }
  }

  void FixDeadBallEraTeam() {
    bool anyExtraBase = false;
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (OfTeam(k) && (players_[k].CombinedPitchingLine.Doubles > 0 || players_[k].CombinedPitchingLine.Triples > 0))
        anyExtraBase = true;
    if (!anyExtraBase)
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (OfTeam(k)) EstimateExtraBaseHitsAllowed(players_[k], p_.era->EraTable);
    const std::string& folder = c_.LeagueFolderText;
    if (folder.size() >= 17 && Upper(folder.substr(folder.size() - 17)) == "UNIONASSOCIATION\\")
      for (int k = 1; k <= kRosterPlaces; ++k) players_[k].StatLeague = 4;
  }

  void LaterManagerSteps() {
    ManagerRecord& m = Manager();
    TeamRecord& t = Team();
    if (m.DepthRepairMarker != 99) CheckDepthChartAtThinPositions(m, players_, team_);
    if (t.TeamPitchingTotals[0].PoorPlaysMarker != 99 && ExtrasLoaded()) SumTeamPoorPlays(t, players_, extras_, team_);
    if (t.TeamSeasonYear == 2020 && m.UsageLimit2020Marker != 99) {
      d_.CopyRealUsageLimits(p_, slot_);
      m.UsageLimit2020Marker = 99;
    }
    if (m.PinchRunMarker != 99) {
      SetStealTendency(m, players_, team_);
      WriteManagerRecords(p_, team_);
    }
    if ((t.TeamSeasonYear == 1948 || t.TeamSeasonYear == 1949) && m.TeamNameRepairMarker != 99) {
      m.TeamNameRepairMarker = 99;
      t.TeamNickname = t.TeamCity;
    }
    if (c_.UseDailyLineups == 1 && m.DailyLineupGmMarker != 99) {
      m.DailyLineupGmMarker = 99;
      m.ComputerGMAllowed = 0;
    }
    if (m.HistoricalDefaultsMarker != 144) {
      bool run = FolderCallsForHistoricalDefaults(c_.LeagueFolderText, t);
      if (run) {
        d_.SetDefaultDepthChart(p_, slot_);
        d_.CreateDefaultLineups(p_, slot_);
      }
      m.HistoricalDefaultsMarker = 144;
    }
  }

  Program& p_;
  // The derivations from the layers above, run at their places in the load.
  LoadDerivations& d_;
  TeamLoadContext c_;
  WorkingSet& w_;
  int slot_;
  int team_;
  SlotPlayers& players_;
  SlotExtras& extras_;
  ParkNameLookup parkName_;
  NameData data_;
  // The day's inputs as the game-day steps gathered them.
  GameDayInputs dayInputs_;
  // The team's played dates are marked from the results read in this load.
  bool datesMarked_ = false;
  // The results table the dates were marked from, and the team's latest game in it.
  ResultsTableLook marked_;
  LatestPlayedDate latest_;
};

}  // namespace

TeamLoadContext GatherTeamLoadContext(Program& p) {
  TeamLoadContext c;
  const WorkingSet& w = *p.working;
  c.Team = w.CurrentTeam;
  c.Slot = w.TeamSlot;
  c.SlotTeam = (c.Slot >= 1 && c.Slot <= kSlotCount) ? w.SlotTeamNumber[c.Slot] : 0;
  c.GameInProgress = p.session.GameInProgress == "Y";
  c.Exhibition = p.session.GameKind == "E";
  // The date, schedule entry and game of the day of the game being set up; a
  // scheduled game whose game of the day was not set takes its entry's number.
  const GameDayValues game = p.GameDay().Values(p);
  c.ScheduleMonth = game.ScheduleMonth;
  c.ScheduleDay = game.ScheduleDay;
  c.CurrentScheduleGame = game.CurrentScheduleGame;
  c.CurrentGameOfDay = game.CurrentGameOfDay;
  const auto& schedule = p.calendar->ScheduleTable;
  if (c.CurrentGameOfDay == 0 && c.CurrentScheduleGame > 0 &&
      c.CurrentScheduleGame <= p.calendar->ScheduledGameCount &&
      static_cast<std::size_t>(c.CurrentScheduleGame) < schedule.size()) {
    c.CurrentGameOfDay = schedule[static_cast<std::size_t>(c.CurrentScheduleGame)].GameNumberOfDay;
  }
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  c.UseDailyLineups = rules.UseDailyLineups;
  c.UseTransactionDates = rules.UseTransactionDates;
  c.IgnoreAdditionalTransactionDates = rules.IgnoreAdditionalTransactionDates;
  c.ExhibitionRosterRules = rules.ExhibitionRosterRules;
  c.AlternateRealityRatings = rules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 1;
  c.CatcherFatigue = rules.CatcherFatigue == 1;
  c.StatsReloadFlag = w.StatsReloadFlag == "Y";
  c.TransactionsRegistering = w.TransactionsRegistering == "Y";
  c.TransactionImportRunning = w.TransactionImportRunning == "Y";
  c.SkipSecondRecords = p.session.PartialTeamLoad == 1;
  std::string folder = p.folders.ActiveLeagueFolder.string();
  for (char& ch : folder)
    if (ch == '/') ch = '\\';
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  c.LeagueFolderText = folder;
  return c;
}

void LoadTeamWith(Program& p, const TeamLoadContext& c) { TeamLoader(p, c).Run(); }

void LoadTeamSequence(Program& p) { LoadTeamWith(p, GatherTeamLoadContext(p)); }

void LoadTeamBeforeOpponent(Program& p, int opponent) {
  TeamLoadContext c = GatherTeamLoadContext(p);
  c.NextTeam = opponent;
  LoadTeamWith(p, c);
}

void LoadTeamAfterOpponent(Program& p) {
  TeamLoadContext c = GatherTeamLoadContext(p);
  c.AfterOpponentsLoad = true;
  LoadTeamWith(p, c);
}

}  // namespace bb
