// The transactions desk's commands for the team in working slot 1 and its chosen
// player: a player created in the first free place, released, deleted, players
// imported or drafted, a trade, the two editors and the player card. Each command
// that writes is one commit (a failure is told once); each refusal is one message
// and changes nothing. After a command's modal window the desk's team is shown
// again (which saves it) and, where the command works on a player, he is chosen again.
#pragma once

#include <functional>

#include "roster/moves/player_import.h"
#include "roster/moves/roster_moves.h"

namespace bb {

struct Program;
struct TransactionsDesk;

// The windows the commands open, modally: the call returns once the window is closed.
enum class TransactionWindow { PlayerEditor, StatEditor, PlayerCard, ImportPlayers, Draft, Trade };
using TransactionWindowOpener = std::function<void(TransactionWindow)>;

// What the commands hand to those windows.
struct TransactionHandoff {
  ImportRequest import;   // for the import window
  RosterHandoff roster;   // the trade's marks and the draft's team
};

struct TransactionOutcome {
  bool redraw = false;     // the team (and the chosen player, if any) are shown again
  bool rebuild = false;    // the desk is rebuilt from its first team, as at activation
};

// The common refusals.
bool RefuseNoChosenPlayer(Program& p, const TransactionsDesk& d);
bool RefusePlayoffTeam(Program& p);
// A team has room when some roster place of slot 1 holds a player who is neither the
// team's nor its former player (an empty place counts).
bool TeamHasRoom(const Program& p);

TransactionOutcome CreateTransactionPlayer(Program& p, TransactionsDesk& d, const TransactionWindowOpener& open);
TransactionOutcome ReleaseTransactionPlayer(Program& p, TransactionsDesk& d);
TransactionOutcome DeleteTransactionPlayer(Program& p, TransactionsDesk& d);
TransactionOutcome ImportTransactionPlayers(Program& p, TransactionsDesk& d, TransactionHandoff& h,
                                            const TransactionWindowOpener& open);
TransactionOutcome DraftTransactionPlayers(Program& p, TransactionsDesk& d, TransactionHandoff& h,
                                           const TransactionWindowOpener& open);
TransactionOutcome TradeTransactionPlayer(Program& p, TransactionsDesk& d, TransactionHandoff& h,
                                          const TransactionWindowOpener& open);
TransactionOutcome ModifyTransactionRatings(Program& p, TransactionsDesk& d, const TransactionWindowOpener& open);
TransactionOutcome ModifyTransactionRealStats(Program& p, TransactionsDesk& d, const TransactionWindowOpener& open);
// A double click on a player line: his card (nothing without a chosen player).
void ShowTransactionPlayerCard(Program& p, const TransactionsDesk& d, const TransactionWindowOpener& open);

}  // namespace bb
