// The player-card printing window's work without the window: the list of the roster
// view's players, the selection commands, the stored card style, and the print
// command with its questions and messages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/print_surface.h"
#include "reports/player_cards/card_layout.h"

namespace bb {

struct Program;

struct PrintCardsView {
  std::vector<std::string> statSets;  // the statistic-set list
  int statSetChoice = 0;              // 0 "Real Statistics", 1 "Computer Statistics"
  std::string caption;
  std::string teamLabel;
  std::int32_t foreColor = 0, backColor = 0;
  CardStyle style = CardStyle::Small;
  std::vector<int> playerIndex;         // list entry i: its roster index in slot TeamSlot
  std::vector<std::string> playerLines; // "Last,First"
  std::vector<bool> selected;
};

// Activation: the settings read again, the team label and caption of CurrentTeam, the
// stored style (above 1 taken as 1 and saved), and one unselected entry for each
// player the roster view lists (`listPlayerIndex`, element 0 unused), in ascending
// roster index.
PrintCardsView ActivatePrintCards(Program& p, const std::vector<int>& listPlayerIndex);

void SelectAllCards(PrintCardsView& v);
void UnselectAllCards(PrintCardsView& v);
void InvertCardSelection(PrintCardsView& v);
// The style option: stored in the settings, which are saved at once.
void ChooseCardStyle(Program& p, PrintCardsView& v, CardStyle style);
// The selected roster indexes in list order.
std::vector<int> CardSelection(const PrintCardsView& v);

// Where the pages go: the printer, or numbered PDF files in a folder.
struct CardDestination {
  bool pdf = false;
  std::string pdfFolder;
};
// With a printer: the printer. Without one the person is offered PDF files and picks
// their folder; nothing when he declines or cancels.
std::optional<CardDestination> ChooseCardDestination(Program& p, bool printerAvailable);

using CardSurfaceOpener = std::function<std::unique_ptr<PrintSurface>(const CardDestination&)>;

// "Print Cards": nothing selected is a message; otherwise the question, and only on
// Yes the destination and the run, then "Printing Complete!" or, when a page
// failed, which pages went out. `brand` is the mark's natural size.
void RunPrintCardsCommand(Program& p, const PrintCardsView& v, bool printerAvailable, const CardSurfaceOpener& open,
                          PixelSize brand);

}  // namespace bb
