// A whole season played headless and posted: a generated league of 30 teams with a
// 162-game round robin (2,430 games) that the benchmark lays out itself, marked and
// played by the auto-play run as the scheduled-games window plays it. Each game loads
// its two teams, is played to its end and is posted; a date's games go out in one
// commit (with "each" on the command line, every game in a commit of its own).
// Prints, per tenth of the season, the seconds it took, the folder listings made and
// the bytes the league folder holds, and at the end the seconds of the plays apart
// from those of the set-up and the posting. The seconds leave out the time these
// reports take (printed apart). The last lines add the processor seconds, the bytes
// written per game (as handed to the file system and as the disk wrote them) and the
// syncs per commit, which are the syncs per date unless "each" is asked for, and the
// commits' waits for them (syncs made side by side waited for once).
//
// The league plays under its default rules (films of every game kept) with every
// step of posting; "alltime" on the command line also applies its records to the
// all-time record book, and "nofilms" keeps no film of any game (what posting
// writes without them).
//
// Usage: season_bench [games] [each] [alltime] [nofilms]   (all 2,430 when no number is given)
//        [keep DIR]: the computer's date and time fixed, and the league folder copied to
//                    DIR at the end, so that two builds' seasons can be compared byte for byte
//                    (with "alltime", the all-time book copied beside it, to DIR-all-time-book)
//        season_bench replay ...                 (the historical seasons: season_replay.h)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

#include "bench_program.h"
#include "page_preparation.h"
#include "season_loop.h"
#include "thread_times.h"
#include "season_replay.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_completion.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "season/autoplay/auto_play.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/record_book.h"
#include "program/rules_state.h"
#include "store/settings/text_tables.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "support/test_paths.h"
#include "store/team/team_io.h"

// The fixture players the tests use, made by the same code.
#include "../tests/support/fixture_league.cpp"
#include "store/league/league_records.h"

namespace {

namespace fs = std::filesystem;
using namespace bb;
using bench::ThreadTimes;
using bench::ThreadTimesNow;

constexpr int kTeams = 30;
constexpr int kGamesPerTeam = 162;

// Thirty teams of 25 fixture players each, written to the league's files.
void WriteTeams(Program& p) {
  for (int team = 1; team <= kTeams; ++team) {
    std::string city = "City" + std::to_string(team);
    test::LoadFixtureTeam(p, 1, {team, city, "Nine" + std::to_string(team), "C" + std::to_string(team), 1985});
    for (int place = 1; place <= test::kFixturePlayersPerTeam; ++place) WritePlayerRecord(p, p.working->PlayerTable[1][place]);
  }
}

// Day d of the season (0 = April 1) as month and day.
std::pair<int, int> SeasonDate(int d) {
  static const int kDays[] = {30, 31, 30, 31, 31, 30, 31};  // April .. October
  int month = 4;
  for (int days : kDays) {
    if (d < days) return {month, d + 1};
    d -= days;
    ++month;
  }
  return {10, 31};
}

// The circle method: 29 rounds of 15 pairings, repeated; each round is one day and
// home and away alternate between repeats.
void WriteSchedule(Program& p) {
  CalendarState& c = *p.calendar;
  c.ScheduleTable.assign(1, BlankScheduleGame());
  std::vector<int> ring(kTeams);
  for (int i = 0; i < kTeams; ++i) ring[static_cast<std::size_t>(i)] = i + 1;
  Bytes file;
  for (int day = 0; day < kGamesPerTeam; ++day) {
    auto [month, date] = SeasonDate(day);
    for (int i = 0; i < kTeams / 2; ++i) {
      int a = ring[static_cast<std::size_t>(i)], b = ring[static_cast<std::size_t>(kTeams - 1 - i)];
      if ((day / (kTeams - 1)) % 2 == 1) std::swap(a, b);
      ScheduleGameRecord e = BlankScheduleGame();
      e.GameTeamNumbers = {0, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
      e.ScheduledMonth = static_cast<std::uint8_t>(month);
      e.ScheduledDay = static_cast<std::uint8_t>(date);
      e.ScheduledSeasonYear = 1985;
      e.ScheduledGameStatus = 'U';
      e.GameNumberOfDay = 1;
      e.SideManagerKinds = {' ', 'C', 'C'};
      c.ScheduleTable.push_back(e);
      Bytes rec = EncodeScheduleGame(e);
      file.insert(file.end(), rec.begin(), rec.end());
    }
    std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
  }
  c.ScheduledGameCount = static_cast<std::int32_t>(c.ScheduleTable.size() - 1);
  WriteWholeFile(p.LeagueFile(c.ScheduleFileName), file);
}

std::uint64_t FolderBytes(const fs::path& folder) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) total += it->file_size();
  return total;
}

// Seconds of processor time the program has used (user and system).
// Seconds of processor time used by the whole process (RUSAGE_SELF) or by the calling
// thread alone (RUSAGE_THREAD): the saving thread's own time, which the crew's and the
// writers' threads do not blur and a busy machine moves less than the wall clock.
double CpuSeconds(int who = RUSAGE_SELF) {
  rusage u{};
  getrusage(who, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Processor seconds the host of a virtual machine has taken from all of its
// processors so far (the steal column of /proc/stat), or -1 where none is told.
// A season's seconds move with it far more than with anything the program does.
double HostStealSeconds() {
  std::FILE* f = std::fopen("/proc/stat", "r");
  if (!f) return -1;
  unsigned long long v[8] = {};
  const int read = std::fscanf(f, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4],
                               &v[5], &v[6], &v[7]);
  std::fclose(f);
  const long ticks = sysconf(_SC_CLK_TCK);
  return read == 8 && ticks > 0 ? static_cast<double>(v[7]) / static_cast<double>(ticks) : -1;
}

// The bytes the process has handed to write calls (wchar) and those it has made
// the disk write (write_bytes), from /proc/self/io; zeros where it cannot be read.
struct WrittenBytes {
  unsigned long long handed = 0, toDisk = 0;
};

WrittenBytes BytesWritten() {
  WrittenBytes w;
  std::FILE* f = std::fopen("/proc/self/io", "r");
  if (!f) return w;
  char key[64];
  unsigned long long value = 0;
  while (std::fscanf(f, "%63[^:]: %llu ", key, &value) == 2) {
    const std::string k = key;
    if (k == "wchar") w.handed = value;
    if (k == "write_bytes") w.toDisk = value;
  }
  std::fclose(f);
  return w;
}

using Clock = std::chrono::steady_clock;

// Times the run: the plays of each game apart from the rest (choosing, loading and
// setting up, posting, the date's commits), and a line per tenth of the season.
struct SeasonClock : AutoPlayObserver {
  int total = 0, tenth = 1, played = 0;
  Clock::time_point mark = Clock::now(), tenthStart = mark, seasonStart = mark;
  double playSeconds = 0, setUpSeconds = 0, postSeconds = 0;
  // The plays' seconds on the saving thread split as the scheduler counts them: on
  // a processor, and queued for one (taken by other threads, the machine's load);
  // the rest of their seconds the thread slept. They tell a play slowed by the
  // machine from one that costs more.
  ThreadTimes playTimes, playMark;
  double reportSeconds = 0, reportCpuSeconds = 0, reportThreadCpuSeconds = 0;  // the tenth lines' own
  double cpuStart = CpuSeconds(), tenthCpu = cpuStart;
  long long tenthListings = FolderListings();
  fs::path folder;

  static double Since(Clock::time_point& t) {
    const auto now = Clock::now();
    const double s = std::chrono::duration<double>(now - t).count();
    t = now;
    return s;
  }
  void GameReady(Program&, int) override {
    setUpSeconds += Since(mark);
    playMark = ThreadTimesNow();
  }
  void GamePlayed(Program&, int) override {
    playSeconds += Since(mark);
    const ThreadTimes now = ThreadTimesNow();
    playTimes.onProcessor += now.onProcessor - playMark.onProcessor;
    playTimes.queued += now.queued - playMark.queued;
  }
  bool GameEnded(Program&, int) override {
    postSeconds += Since(mark);
    ++played;
    if (played % tenth == 0 || played == total) {
      auto now = Clock::now();
      const double cpu = CpuSeconds(), threadCpu = CpuSeconds(RUSAGE_THREAD);
      const long long listings = FolderListings();
      std::printf("%5d  %5d  %7.2f  %11.2f  %8lld  %12llu\n", (played + tenth - 1) / tenth, played,
                  std::chrono::duration<double>(now - tenthStart).count(), cpu - tenthCpu, listings - tenthListings,
                  static_cast<unsigned long long>(FolderBytes(folder)));
      std::fflush(stdout);
      // The report's walk over the folder is the benchmark's own work, not the
      // program's: its time and processor time count in no figure.
      const auto after = Clock::now();
      const double reportCpu = CpuSeconds() - cpu;
      reportSeconds += std::chrono::duration<double>(after - now).count();
      reportCpuSeconds += reportCpu;
      reportThreadCpuSeconds += CpuSeconds(RUSAGE_THREAD) - threadCpu;
      tenthStart = after;
      tenthCpu = cpu + reportCpu;
      tenthListings = listings;
      mark = after;
    }
    return played < total;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "replay") return bench::RunSeasonReplay(argc, argv);
  bench::BenchProgram league("season", 19850401);
  Program& p = league.p;
  const std::string era = (test::ProgramFolder() / "Baseball-Era.dat").string();
  if (!test::LoadFixtureEraTable(p, era)) {
    std::fprintf(stderr, "the season benchmark needs the built era table %s\n", era.c_str());
    return 1;
  }
  LoadLeagueRules(p);
  BuildRecordCategoryNames(p);
  bool allTime = false;
  bool noFilms = false;
  fs::path keep;
  for (int i = 1; i < argc; ++i) {
    allTime = allTime || std::string(argv[i]) == "alltime";
    noFilms = noFilms || std::string(argv[i]) == "nofilms";
    if (std::string(argv[i]) == "keep" && i + 1 < argc) keep = argv[i + 1];
  }
  // The box scores carry the computer's date and time.
  if (!keep.empty()) FixComputerDate(CivilDate{2024, 6, 5});
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  rules.SeasonLength = kGamesPerTeam;
  rules.ApplyRecordsToAllTime = allTime ? 1 : 0;
  if (noFilms) {
    rules.SaveComputerGameFilms = 0;
    rules.SaveHumanGameFilms = 0;
  }
  WriteTeams(p);
  WriteSchedule(p);
  LoadGameScores(p);
  bench::PrepareOpeningPageOnce(p);
  const int asked = argc > 1 ? std::atoi(argv[1]) : 0;
  const int total = asked > 0 ? std::min(asked, p.calendar->ScheduledGameCount) : p.calendar->ScheduledGameCount;
  bool each = false;
  for (int i = 2; i < argc; ++i) each = each || std::string(argv[i]) == "each";
  std::printf("films %s  all-time book %s\n", rules.SaveComputerGameFilms == 1 ? "on" : "off", allTime ? "on" : "off");
  std::printf("tenth  games  seconds  cpu seconds  listings  folder bytes\n");
  const WrittenBytes writtenStart = BytesWritten();
  const long long syncsStart = JournalSyncs(), waitsStart = JournalSyncWaits();
  const double threadCpuStart = CpuSeconds(RUSAGE_THREAD);
  const double stealStart = HostStealSeconds();
  SeasonClock clock;
  clock.total = total;
  clock.tenth = std::max(1, total / 10);
  clock.folder = p.folders.ActiveLeagueFolder;
  const AutoPlayOutcome out = bench::PlayMarkedSeason(p, &clock, !each);
  const double seconds = std::chrono::duration<double>(Clock::now() - clock.seasonStart).count() - clock.reportSeconds;
  const double stealEnd = HostStealSeconds();
  const WrittenBytes writtenEnd = BytesWritten();
  const long long syncs = JournalSyncs() - syncsStart, waits = JournalSyncWaits() - waitsStart;
  // The games posted: those the played-games file holds.
  const int posted = p.calendar->GameResultCount;
  std::printf("games %d  posted %d  commits %d  seconds %.2f  cpu seconds %.2f  games/s %.0f\n", clock.played, posted,
              out.commits, seconds, CpuSeconds() - clock.cpuStart - clock.reportCpuSeconds,
              seconds > 0 ? clock.played / seconds : 0.0);
  std::printf("reports %.2f s apart (cpu %.2f s)  saving thread cpu seconds %.2f\n", clock.reportSeconds,
              clock.reportCpuSeconds, CpuSeconds(RUSAGE_THREAD) - threadCpuStart - clock.reportThreadCpuSeconds);
  std::printf("plays %.2f s  set-up and date commits %.2f s  posting %.2f s\n", clock.playSeconds, clock.setUpSeconds,
              clock.postSeconds);
  std::printf("plays on a processor %.2f s (%.3f ms a game), queued for one %.2f s, asleep %.2f s\n",
              clock.playTimes.onProcessor,
              clock.played > 0 ? 1000 * clock.playTimes.onProcessor / clock.played : 0.0, clock.playTimes.queued,
              std::max(0.0, clock.playSeconds - clock.playTimes.onProcessor - clock.playTimes.queued));
  // The bytes take in the tenth lines printed meanwhile, a few hundred in all.
  const double games = std::max(1, clock.played);
  std::printf("bytes written per game %.0f (by the disk %.0f)  syncs %lld, per commit %.2f\n",
              static_cast<double>(writtenEnd.handed - writtenStart.handed) / games,
              static_cast<double>(writtenEnd.toDisk - writtenStart.toDisk) / games, syncs,
              out.commits > 0 ? static_cast<double>(syncs) / out.commits : 0.0);
  // The commits' waits for the disk: syncs made side by side are waited for once.
  std::printf("waits for syncs %lld, per commit %.2f\n", waits,
              out.commits > 0 ? static_cast<double>(waits) / out.commits : 0.0);
  if (stealStart >= 0 && stealEnd >= 0)
    std::printf("taken by the host: %.2f processor-seconds over all processors\n", stealEnd - stealStart);
  if (!keep.empty()) {
    std::error_code ec;
    fs::remove_all(keep, ec);
    fs::copy(p.folders.ActiveLeagueFolder, keep, fs::copy_options::recursive, ec);
    if (ec) std::fprintf(stderr, "cannot copy the league folder to %s: %s\n", keep.c_str(), ec.message().c_str());
    if (allTime) {
      const fs::path book = InFolder(AllTimeRecordsFolder(p), kRecordBookFileName);
      const fs::path copy = keep.string() + "-all-time-book";
      fs::remove(copy, ec);
      fs::copy_file(book, copy, ec);
      if (ec) std::fprintf(stderr, "cannot copy the all-time book to %s: %s\n", copy.c_str(), ec.message().c_str());
    }
  }
  return posted == total ? 0 : 2;
}
