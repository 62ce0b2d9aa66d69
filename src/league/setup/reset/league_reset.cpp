#include "league/setup/reset/league_reset.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "league/setup/league_rewrite.h"
#include "league/setup/reset/encyclopedia_append.h"
#include "store/encyclopedia/encyclopedia.h"
#include "league/setup/reset/player_file_pass.h"
#include "league/setup/staged_league.h"
#include "league/setup/stat_zeroing.h"
#include "manager/gm/computer_gm.h"
#include "manager/gm/roster_count.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/record_book_record.h"
#include "records/team_record.h"
#include "store/gameday/game_day_inputs.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/league_switch.h"
#include "store/league/record_book.h"
#include "store/team/team_io.h"
#include "store/team/team_pictures.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramBoxTitle = "Varnix! PC Baseball";

void Tell(const LeagueJobProgress& progress, const std::string& text) {
  if (progress) progress(text);
}

// A saved game, its second copy or a game film, by the patterns the league uses
// ("*.HAL*", "*.HA2*", "*.flm*", any letter case).
bool IsSavedGameOrFilm(const std::string& name) {
  const std::string folded = FoldCase(name);
  return folded.find(".hal") != std::string::npos || folded.find(".ha2") != std::string::npos ||
         folded.find(".flm") != std::string::npos;
}

// An emptied league file (a missing one is made empty).
void EmptyLeagueFile(Program& p, const char* name) { WriteWholeFile(p.LeagueFile(name), {}); }

// Every record of the player file changed by `change` and written back, one commit.
template <class Change>
void RewritePlayerFile(Program& p, Change change) {
  Journal j(p.folders.ActiveLeagueFolder);
  PlayerFilePass players(p, j);
  players.ForEach([&](PlayerRecord& r, std::int64_t) {
    change(r);
    return true;
  });
  players.Queue(j);
  j.Commit();
}

// Whether the run may write the league folder and every file in it (`files`, its listing).
std::string UnwritableLeagueFile(const fs::path& folder, const std::vector<fs::path>& files) {
  if (::access(folder.c_str(), W_OK) != 0) return folder.string();
  for (const fs::path& file : files)
    if (::access(file.c_str(), W_OK) != 0) return file.string();
  return {};
}

// What the commit into the league folder changes, and how to take it back.
struct FolderChange {
  struct Undo {
    std::string name;
    std::optional<Bytes> old;  // a changed file's bytes; nothing: the file is new or kept aside
    fs::path keptAside;        // a removed file, linked beside the stage until the run ends
  };
  std::vector<Undo> undo;
};

// The stage's files laid over the league folder as one commit: changed files written,
// new ones added, those the run removed deleted (each first linked into `aside`, so
// taking the commit back costs no copy of saved games and films). Returns what takes
// it back. `targetFiles` is the league folder's listing, taken before the stage was
// made (the run leaves the folder alone until this commit).
FolderChange CommitStageInto(const fs::path& stage, const fs::path& target, const std::vector<fs::path>& targetFiles,
                             const fs::path& aside) {
  FolderChange change;
  Journal j(target);
  std::map<std::string, fs::path> staged;
  for (const fs::path& file : LeagueFilesOf(stage)) staged[FoldCase(file.filename().string())] = file;
  std::error_code ec;
  for (const fs::path& there : targetFiles) {
    const std::string name = there.filename().string();
    const auto it = staged.find(FoldCase(name));
    if (it == staged.end()) {
      if (!fs::exists(aside, ec)) fs::create_directory(aside, ec);
      const fs::path kept = aside / name;
      fs::create_hard_link(there, kept, ec);
      // A folder that takes no links (another file system) gets a copy instead.
      if (ec) fs::copy_file(there, kept, fs::copy_options::overwrite_existing, ec);
      if (ec) throw std::runtime_error("the file " + there.string() + " cannot be kept aside (" + ec.message() + ")");
      j.RemoveFile(there);
      change.undo.push_back({name, std::nullopt, kept});
      continue;
    }
    Bytes old = ReadWholeFile(there);
    Bytes now = ReadWholeFile(it->second);
    staged.erase(it);
    if (now == old) continue;
    if (now.size() == old.size()) QueueChangedImage(j, there, old, now);
    else j.ReplaceFile(there, now);
    change.undo.push_back({name, std::move(old), {}});
  }
  for (auto& [folded, file] : staged) {
    j.AddNewFile(target / file.filename(), ReadWholeFile(file));
    change.undo.push_back({file.filename().string(), std::nullopt, {}});
  }
  if (!j.Empty()) j.Commit();
  return change;
}

// Puts the league folder back as it was before `change`: the changed and new files
// in one commit, the removed ones linked back.
void TakeBack(const fs::path& target, const FolderChange& change) {
  Journal j(target);
  for (const FolderChange::Undo& u : change.undo) {
    if (!u.keptAside.empty()) continue;
    const fs::path there = InFolder(target, u.name);
    if (!u.old) j.RemoveFile(there);
    else if (FileExists(there)) j.ReplaceFile(there, *u.old);
    else j.AddNewFile(target / u.name, *u.old);
  }
  if (!j.Empty()) j.Commit();
  for (const FolderChange::Undo& u : change.undo) {
    if (u.keptAside.empty()) continue;
    std::error_code ec;
    fs::create_hard_link(u.keptAside, target / u.name, ec);
    if (ec && !FileExists(target / u.name)) fs::copy_file(u.keptAside, target / u.name, ec);
    if (ec && !FileExists(target / u.name))
      throw std::runtime_error("the file " + u.name + " cannot be put back (" + ec.message() + ")");
  }
}

// The steps that change the league folder, run in the folder active now (the stage).
// Returns the encyclopedia's records when the season is to be added.
// `allTime` tells whether the person confirmed emptying the all-time record book,
// which is written only after the league's commit.
Bytes RunLeagueSteps(Program& p, const LeagueResetOptions& o, bool transactionDates, bool& allTime,
                     const LeagueJobProgress& progress, const ResetStepHook& hook) {
  auto step = [&](const char* name) {
    if (hook) hook(name);
  };
  Bytes encyclopedia;
  if (o.OriginalActiveStatus) {
    step("original status");
    SetAllPlayersOriginalActive(p, progress);
  }
  if (o.ZeroStatistics) {
    step("saved games");
    std::error_code ec;
    for (const fs::path& file : LeagueFilesOf(p.folders.ActiveLeagueFolder))
      if (IsSavedGameOrFilm(file.filename().string()) && !fs::remove(file, ec))
        throw std::runtime_error("the file " + file.string() + " cannot be deleted");
  }
  step("game scores");
  LoadGameScores(p);
  if (o.ZeroStatistics) {
    EmptyLeagueFile(p, kNewsFileName);
    if (o.AddToEncyclopedia) {
      step("encyclopedia records");
      Tell(progress, "Adding stats to encyclopedia..");
      encyclopedia = LeagueSeasonForEncyclopedia(p);
    }
    step("zero statistics");
    ZeroStats(p, progress);
    step("team pictures");
    Journal teams(p.folders.ActiveLeagueFolder);
    RewriteTeamsInUse(p, teams, [&](int) { PurgeBrokenTeamPhotos(p); });
    teams.Commit();
  }
  if (o.DeleteInjuries) {
    step("injuries");
    DeleteInjuries(p);
  }
  if (o.PitcherRestDays > 0) {
    step("rest");
    RestPitchers(p, std::min(o.PitcherRestDays, 5), progress);
  }
  if (o.ClearPreviousTeams) {
    step("previous teams");
    RewritePlayerFile(p, [](PlayerRecord& r) {
      r.OriginalTeam.clear();
      r.OriginalTeamMarker = 99;
    });
  }
  if (o.LeagueRecords) {
    step("league records");
    EmptyLeagueFile(p, kRecordBookFileName);
    p.rules->RecordBookTable = RecordBookTable{};
  }
  step("emptied files");
  for (const char* name : {"ZtTop", "ZTTICKER", "ZTInjuryHistory.txt", "ZtLeaders"}) EmptyLeagueFile(p, name);
  if (o.AllTimeRecords)
    allTime = p.Prompt().Message("Reset All-Time Records? Are you sure?", "Reset All-Time Records? Are you sure?",
                                 PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes;
  if (o.ZeroStatistics) {
    step("pitch counts");
    EmptyLeagueFile(p, kPitchCountFileName);
  }
  if (o.ActivateAll) {
    step("activate");
    Tell(progress, "Activating All Players..");
    RewritePlayerFile(p, [](PlayerRecord& r) { r.ActiveFlag = 0; });
  }
  if (o.PreSeasonInjuries && !transactionDates) {
    step("pre-season injuries");
    Tell(progress, "Creating Pre-Season Injuries..");
    CreatePreSeasonInjuries(p);
  }
  if (o.OpeningDayRosters && !transactionDates) {
    step("opening-day rosters");
    Tell(progress, "Generating Active Rosters..");
    GenerateOpeningDayRosters(p);
  }
  return encyclopedia;
}

}  // namespace

std::string OpeningDayRosterCaption(int limit) {
  if (limit > 10 && limit <= 40) return "Generate " + std::to_string(limit) + " Man Rosters";
  return "Generate 25 Man Rosters";
}

void DrawPreSeasonInjury(Program& p, PlayerRecord& r, PlayerExtraRecord& x, int eraSeasonGames) {
  r.InjuredUntilMonth = r.InjuredUntilDay = 0;
  x.InjuryType = 0;
  const int durability = r.Durability;
  const int a = RandomInt(p, 10);
  const int b = RandomInt(p, 6);
  const int c = RandomInt(p, 15);
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  const int gamesPlayed = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
  const bool injured = (a <= 10 - durability && b == 1) || (real.GamesPitched < 3 && gamesPlayed < eraSeasonGames && c == 1);
  if (!injured) return;
  int m = 0, d = 0;
  auto maybeLater = [&](int later) {
    if (RandomInt(p, 2) == 1) {
      m = later;
      d = RandomInt(p, 30);
    }
  };
  switch (durability) {
    case 0: m = 8, d = RandomInt(p, 30); break;
    case 1: m = 7, d = RandomInt(p, 30); maybeLater(8); break;
    case 2: m = 7, d = RandomInt(p, 30); break;
    case 3: m = 6, d = RandomInt(p, 30); maybeLater(7); break;
    case 4: m = 6, d = RandomInt(p, 30); break;
    case 5: m = 5, d = RandomInt(p, 30); maybeLater(6); break;
    case 6: m = 5, d = RandomInt(p, 30); break;
    case 7: m = 4, d = RandomInt(p, 30); maybeLater(5); break;
    case 8: m = 4, d = RandomInt(p, 30); break;
    case 9: m = 4, d = RandomInt(p, 15); break;
    case 10: m = 4, d = RandomInt(p, 5); break;
    default: break;
  }
  // A catcher who caught much may come back sooner, or not be hurt at all.
  const int caught = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition;
  if (caught > RandomInt(p, 10) + 5) {
    const int e = RandomInt(p, 2);
    if (e == 1 && m >= 5) m -= 1;
    const int f = RandomInt(p, 2);
    if (f == 1) m = d = 0;
  }
  const int g = RandomInt(p, 10);
  const int h = RandomInt(p, 4);
  if (h == 1 && m >= 4 && d >= g + 20) {
    m += 1;
    d = RandomInt(p, 10);
  }
  const int k = RandomInt(p, 4);
  if (k == 1 && m >= 5) {
    m -= RandomInt(p, m - 4);
    if (RandomInt(p, 3) == 1 && durability < 9) d = RandomInt(p, 30);
  }
  // Regulars are back by April.
  if (m >= 5 && (r.CombinedBattingLine.AtBats > 300 || real.OutsPitched > 400 || real.GamesPitched > 39)) {
    m = 4;
    d = RandomInt(p, 29);
  }
  if (m == 5 || m == 7 || m == 8 || m == 10) {
    const int pd = RandomInt(p, 10);
    const int q = RandomInt(p, 10);
    if (q == 1 && d >= pd + 20) d = 31;
  }
  if (m > 0 && d > 0) {
    r.InjuredUntilMonth = static_cast<std::uint8_t>(m);
    r.InjuredUntilDay = static_cast<std::uint8_t>(d);
  }
}

void DrawTeamPreSeasonInjuries(Program& p, int team) {
  WorkingSet& w = *p.working;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(kRosterPlaces); ++k) {
    PlayerRecord& r = w.PlayerTable[1][k];
    if (r.PlayerTeamNumber != team) continue;
    int year = r.StatYear;
    if (year < 1876 || year > 2010) year = 2014;
    DrawPreSeasonInjury(p, r, w.PlayerExtraTable[1][k], EraSeasonGamesOf(p.era->EraTable, 1, year));
  }
}

void CreatePreSeasonInjuries(Program& p) {
  Journal j(p.folders.ActiveLeagueFolder);
  RewriteTeamsInUse(p, j, [&](int team) { DrawTeamPreSeasonInjuries(p, team); });
  j.Commit();
}

void GenerateOpeningDayRosters(Program& p) {
  WorkingSet& w = *p.working;
  Journal j(p.folders.ActiveLeagueFolder);
  RewriteTeamsInUse(p, j, [&](int) {
    for (std::size_t k = 1; k <= static_cast<std::size_t>(kRosterPlaces); ++k) {
      PlayerRecord& r = w.PlayerTable[1][k];
      w.PlayerUnavailable[1][k] = r.InjuredUntilMonth != 0 ? 1 : 0;
      r.ActiveFlag = r.AlwaysActiveIfAvailable == 1 ? 0 : 1;
      r.DemotionCount = 0;
      w.PlayerOutByDate[1][k] = 0;
    }
    if (p.calendar->ActiveRosterLimit == 0 || p.calendar->ActiveRosterLimit > 40) p.calendar->ActiveRosterLimit = 25;
    // The league's own rule comes back when its rules are read again at the end.
    p.rules->LeagueRules.ComputerGmRosterChanges = 1;
    CountRosterByPositionGroup(p, 1);
    RunComputerRosterMoves(p, 1, true);
  });
  j.Commit();
}

LeagueResetResult ResetLeague(Program& p, const LeagueResetOptions& o, const LeagueJobProgress& progress,
                              const ResetStepHook& hook) {
  LeagueResetResult result;
  Prompter& ask = p.Prompt();
  if (ask.Message("Reset League?", "Reset League?", PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
    return result;
  auto fail = [&](const std::string& why) {
    result.problem = why;
    ask.Message("The league was not reset: " + why + ". Nothing was changed.", "Reset League?", PromptButtons::Ok,
                PromptIcon::Critical);
    return result;
  };

  // Everything the run needs is checked before anything is changed.
  const bool addSeason = o.ZeroStatistics && o.AddToEncyclopedia;
  const std::optional<Encyclopedia> encyclopediaOf = addSeason ? CurrentEncyclopedia(p) : std::nullopt;
  if (addSeason && !encyclopediaOf)
    return fail("the encyclopedia \"" + CurrentEncyclopediaName(p) + "\" has no name that can be a file of the data root");
  const fs::path encyclopediaFile = encyclopediaOf ? encyclopediaOf->PlayerFile() : fs::path{};
  const fs::path target = p.folders.ActiveLeagueFolder;
  ReplayLeagueJournal(p, target);
  // Listed once: a season's films make this the longest listing of the run.
  const std::vector<fs::path> targetFiles = LeagueFilesOf(target);
  if (const std::string locked = UnwritableLeagueFile(target, targetFiles); !locked.empty())
    return fail(locked + " cannot be written");
  if (addSeason && FileExists(encyclopediaFile) && ::access(encyclopediaFile.c_str(), W_OK) != 0)
    return fail(encyclopediaFile.string() + " cannot be written");
  const bool transactionDates = p.rules->LeagueRules.UseTransactionDates != 0;

  ask.SetBusy(true);
  struct NormalPointer {
    Prompter& ask;
    ~NormalPointer() { ask.SetBusy(false); }
  } normal{ask};

  // Beside the stage, not in it (the stage's files are what the commit lays over the
  // league): the files the commit removes wait here until the run has gone through,
  // or has been taken back.
  fs::path bare = target.lexically_normal();
  if (bare.filename().empty()) bare = bare.parent_path();
  const fs::path aside = bare.parent_path() / (".reset-removed-" + bare.filename().string());
  struct RemoveAside {
    fs::path folder;
    ~RemoveAside() {
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  } removeAside{aside};
  {
    std::error_code ec;
    fs::remove_all(aside, ec);
  }
  bool allTime = false;
  FolderChange committed;
  bool folderCommitted = false;
  std::optional<EncyclopediaAppend> appended;
  try {
    StagedLeague stage(target, ".resetting-");
    Bytes encyclopedia;
    {
      UnpublishedFolder unpublished(stage.Folder());
      stage.Begin();
      // Saved games and films the zeroing deletes are not copied: the commit
      // removes them from the league folder.
      for (const fs::path& file : targetFiles)
        if (!o.ZeroStatistics || !IsSavedGameOrFilm(file.filename().string())) stage.CopyIn(file);
      p.folders.ActiveLeagueFolder = stage.Folder();
      struct BackToTarget {
        Program& p;
        const fs::path& target;
        ~BackToTarget() { p.folders.ActiveLeagueFolder = target; }
      } back{p, target};
      encyclopedia = RunLeagueSteps(p, o, transactionDates, allTime, progress, hook);
    }
    if (hook) hook("league commit");
    committed = CommitStageInto(stage.Folder(), target, targetFiles, aside);
    folderCommitted = true;
    if (addSeason) {
      if (hook) hook("encyclopedia");
      appended.emplace(*encyclopediaOf, encyclopedia);
    }
    if (allTime) {
      if (hook) hook("all-time records");
      WriteWholeFile(InFolder(AllTimeRecordsFolder(p), kRecordBookFileName), {});
    }
  } catch (const std::exception& e) {
    std::string why = e.what();
    try {
      if (appended) appended->Undo();
      if (folderCommitted) TakeBack(target, committed);
    } catch (const std::exception& again) {
      why += "; putting the league back failed too (" + std::string(again.what()) + ")";
    }
    p.folders.ActiveLeagueFolder = target;
    ReloadLeague(p);
    LoadGameScores(p);
    Tell(progress, "");
    return fail(why);
  }

  // The league's tables and rules read again: the rules bring back the stored
  // computer general manager rule and roster limits.
  ReloadLeague(p);
  LoadGameScores(p);
  if (allTime) {
    p.rules->RecordsFolder = AllTimeRecordsFolder(p);
    LoadRecordBook(p);
  }
  Tell(progress, "");
  normal.ask.SetBusy(false);
  ask.Message("Reset Complete!", kProgramBoxTitle);
  p.session.BusyFlag = 0;
  result.reset = true;
  return result;
}

}  // namespace bb
