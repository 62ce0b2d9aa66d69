// The author tools' transaction lists, each through its import into the small
// league: the second vendor's feed in the league folder, the master list of the old
// seasons, the text list of a season and the first vendor's list. The first byte
// picks the list.
//
// Only the active league's folder is written. A tool that says it stopped left it
// byte for byte as it was; one that finished changed the player records in their
// availability window and inactive periods alone, which is all a transaction tool
// owns, and the league's other files not at all.
#include <string>
#include <vector>

#include "history/tools/transactions/feed_transactions.h"
#include "history/tools/transactions/old_season_transactions.h"
#include "history/tools/transactions/transactions_text.h"
#include "history/tools/transactions/vendor_transactions.h"
#include "records/player/availability_dates.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/tool_inputs.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

fuzz::FuzzWorld& World();

enum Pick : std::size_t { kFeed, kMaster, kText, kVendor, kPickCount };

fs::path Lists(const Program& p) { return p.folders.ProgramFolder.parent_path() / "lists"; }

fs::path FileOf(const Program& p, std::size_t pick) {
  switch (pick) {
    case kFeed: return p.LeagueFile("Trans_csv.txt");
    case kMaster: return Lists(p) / kMasterTransactionFile;
    case kText: return Lists(p) / kTransactionsTextFile;
    default: return Lists(p) / "Transactions_1990.csv";
  }
}

bool Import(Program& p, std::size_t pick) {
  switch (pick) {
    case kFeed: return ImportFeedTransactions(p);
    case kMaster: return ImportOldSeasonTransactions(p, Lists(p));
    case kText: return RegisterTransactionsText(p, Lists(p));
    default: return ImportVendorTransactions(p, Lists(p));
  }
}

void ClearDates(PlayerRecord& r) { SetNeutralAvailabilityDates(r); }

void ImportAndCheck(Program& p, std::size_t pick) {
  fuzz::SayYes(p);
  const fuzz::FolderStamps before(World(), fuzz::LeagueFolder(p));
  const std::string players = fuzz::PlayerFileBytes(p);
  if (!Import(p, pick)) {
    fuzz::RequireUnchanged(before, "a transaction import");
    return;
  }
  fuzz::RequirePlayersChangedOnlyIn(players, fuzz::PlayerFileBytes(p), ClearDates, "a transaction import");
  for (const std::string& change : before.Changes())
    if (change != std::string(kPlayerFileName) + " changed") fuzz::Fail("a transaction import: " + change);
}

void LeagueTables(Program& p) {
  fuzz::SettleToolLeague(p);
}

// The fixture league (Springfield "Spr" with Al, Bo, Cy, Di; Shelbyville "She" with
// Ed, Fay, Gus, Hal, each "Player<first>", season 1990), its teams loaded and saved
// once so that a tool's loads and saves find them settled, and one small list of
// each kind naming its players.
void Prepare(Program& p) {
  fuzz::WriteToolLeague(p);
  // Teams by the vendor's full names: 1 and 2 are the league's numbers 1 and 2.
  fuzz::WriteText(FileOf(p, kFeed),
                  "1,PlayerAl,Al,10-JUN-90,5,ARIZONA DIAMONDBACKS,COLORADO ROCKIES\n"
                  "2,PlayerEd,Ed,01-MAY-90,40,COLORADO ROCKIES,\n"
                  "3,PlayerEd,Ed,21-MAY-90,2,COLORADO ROCKIES,\n"
                  "4;PlayerBo;Bo;08-AUG-90;14;ARIZONA DIAMONDBACKS;COLORADO ROCKIES\n"
                  "last line\n");
  fuzz::WriteText(FileOf(p, kMaster),
                  "Date,First,Last,From,To\n"
                  "06/15/1990,Al,PlayerAl,Springfield,Shelbyville\n"
                  "05/01/1990,Ed,PlayerEd,Shelbyville,DL\n"
                  "05/20/1990,Ed,PlayerEd,DL,Shelbyville\n"
                  "03/01/1990,Bo,PlayerBo,Springfield,NONE\n"
                  "06/01/1989,Cy,PlayerCy,Springfield,NONE\n");
  fuzz::WriteText(FileOf(p, kText),
                  "1990,6/1/1990,x,SPR,\"PlayerAl, Al\",a,b,D,\"T\"\n"
                  "1990,6/1/1990,x,SHE,\"PlayerAl, Al\",a,b,A,\"T\"\n"
                  "1990,5/2/1990,x,SHE,\"PlayerFay, F\",a,b,D,\"M\"\n"
                  "1990,5/20/1990,x,SHE,\"PlayerFay, F\",a,b,A,\"C\"\n"
                  "1989,4/2/1989,x,SPR,\"PlayerBo, B\",a,b,A,\"F\"\n");
  const auto row = [](int id, const std::string& name, int off, int on, const std::string& team,
                      const std::string& other, const std::string& start, const std::string& end) {
    return std::to_string(id) + ",\"" + name + "\",x,x,x," + (off ? "1" : "0") + ",x," + (on ? "1" : "0") +
           ",x,x," + team + ",x," + other + "," + start + "," + end + ",x\n";
  };
  fuzz::WriteText(FileOf(p, kVendor),
                  "c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,c14,c15,c16\n" +
                      row(1, "Al PlayerAl", 0, 0, "SPR", "SHE", "6/1/1990", "6/1/1990") +
                      row(2, "Ed PlayerEd", 1, 0, "SHE", "", "5/1/1990", "5/20/1990") +
                      row(3, "Ed PlayerEd", 0, 1, "SHE", "", "5/20/1990", "5/20/1990") +
                      row(3, "Ed PlayerEd", 0, 1, "SHE", "", "5/20/1990", "5/20/1990") +
                      row(4, "Hal PlayerHal", 1, 0, "SHE", "", "8/2/1990", "") );
  LeagueTables(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("transaction_lists", Prepare, LeagueTables);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kPickCount);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) { fuzz::WriteFile(FileOf(p, input.pick), input.bytes); };
  check.load = [&](Program& p) { ImportAndCheck(p, input.pick); };
  check.allowed = [](Program& p) -> std::vector<fs::path> { return {p.folders.ActiveLeagueFolder}; };
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kPickCount; ++k)
    fuzz::WriteFile(folder / ("list-" + std::to_string(k)), fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
}

void FuzzPrepareWorld() { World(); }
