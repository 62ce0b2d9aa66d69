/*
 * Builds the state of the card printing window and carries out its commands without touching a
 * widget. ActivatePrintCards makes a fresh PrintCardsView, the selection functions change its
 * flags, and RunPrintCardsCommand turns the flags into a print run. The view's playerIndex,
 * playerLines and selected run in parallel, so entry i of each means the same player. Questions
 * and messages go through the program's prompt, and the print surface comes from a function the
 * caller supplies.
 */
#include "reports/player_cards/print_cards.h"

#include <algorithm>

#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "reports/player_cards/print_run.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"

namespace bb {

namespace {

std::string CardsTrimmed(const std::string& s) { return std::string(TrimmedView(s)); }

// The same text serves as message and as title, converted because the prompt is given UTF-8.
void SayCards(Program& p, const std::string& text) {
  p.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(text), PromptButtons::Ok);
}

}  // namespace

PrintCardsView ActivatePrintCards(Program& p, const std::vector<int>& listPlayerIndex) {
  PrintCardsView v;
  v.statSets = {"Real Statistics", "Computer Statistics"};
  v.statSetChoice = 0;
  // Comes before the stored style is read below, so that the view starts from the settings as
  // loaded here.
  LoadSetupFile(p);
  const int team = p.working->CurrentTeam;
  std::string city;
  if (team >= 1 && static_cast<std::size_t>(team) < p.directory->TeamTable.size()) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    city = CardsTrimmed(t.TeamCity);
    v.foreColor = t.HomeForeColor;
    v.backColor = t.HomeBackColor;
  }
  v.teamLabel = "  " + city + " Player Cards  ";
  v.caption = "Print player cards for " + city;
  // A stored 0 means small and anything from 1 up means large. A stored 3, for example, shows as
  // large and is also written back as the value of Large, so the next activation finds it in
  // range.
  const std::uint8_t stored = p.settings->record.Get(setting::CardStyle);
  v.style = stored >= 1 ? CardStyle::Large : CardStyle::Small;
  if (stored > 1) ChooseCardStyle(p, v, CardStyle::Large);
  std::vector<int> indexes;
  // Entry 0 is skipped, and so are numbers outside 1 to kRosterPlaces, since each one kept is used
  // as an index into PlayerTable. After sorting and removing duplicates, a list of 0, 12, 5, 12
  // gives 5, 12.
  for (std::size_t i = 1; i < listPlayerIndex.size(); ++i)
    if (listPlayerIndex[i] >= 1 && listPlayerIndex[i] <= kRosterPlaces) indexes.push_back(listPlayerIndex[i]);
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  const auto slot = static_cast<std::size_t>(p.working->TeamSlot);
  for (int k : indexes) {
    const PlayerRecord& r = p.working->PlayerTable[slot][static_cast<std::size_t>(k)];
    v.playerIndex.push_back(k);
    v.playerLines.push_back(CardsTrimmed(r.LastName) + "," + CardsTrimmed(r.FirstName));
  }
  // One flag for each listed player; the selection functions rely on this length.
  v.selected.assign(v.playerIndex.size(), false);
  return v;
}

void SelectAllCards(PrintCardsView& v) { v.selected.assign(v.playerIndex.size(), true); }
void UnselectAllCards(PrintCardsView& v) { v.selected.assign(v.playerIndex.size(), false); }
void InvertCardSelection(PrintCardsView& v) {
  for (std::size_t i = 0; i < v.selected.size(); ++i) v.selected[i] = !v.selected[i];
}

void ChooseCardStyle(Program& p, PrintCardsView& v, CardStyle style) {
  v.style = style;
  p.settings->record.Set(setting::CardStyle, static_cast<std::uint8_t>(style));
  SaveSetupFile(p);
}

// Stops at the shorter of the two lists, so a view whose flags do not match its players is not
// read past its end.
std::vector<int> CardSelection(const PrintCardsView& v) {
  std::vector<int> out;
  for (std::size_t i = 0; i < v.playerIndex.size() && i < v.selected.size(); ++i)
    if (v.selected[i]) out.push_back(v.playerIndex[i]);
  return out;
}

// A default CardDestination stands for the printer, and an empty optional tells the caller to stop
// without a further message.
std::optional<CardDestination> ChooseCardDestination(Program& p, bool printerAvailable) {
  if (printerAvailable) return CardDestination{};
  const std::string offer =
      "No printer is set up.\rSave the cards as PDF files instead, one file for each page, in a folder you choose?";
  if (p.Prompt().Message(offer, "No Printer", PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
    return std::nullopt;
  FileChoice choice;
  choice.title = "Folder For The Card Pages";
  choice.folder = p.folders.ActiveLeagueFolder.string();
  choice.folderOnly = true;
  const std::optional<std::string> folder = p.Prompt().ChooseFile(choice);
  // A cancelled choice and an empty folder name both count as declining.
  if (!folder || folder->empty()) return std::nullopt;
  return CardDestination{true, *folder};
}

void RunPrintCardsCommand(Program& p, const PrintCardsView& v, bool printerAvailable, const CardSurfaceOpener& open,
                          PixelSize brand) {
  // Runs before the selection is checked, so it happens even when nothing gets printed.
  EnsurePhotoFolders(p);
  const std::vector<int> selection = CardSelection(v);
  if (selection.empty()) {
    SayCards(p, "No players have been selected to print!");
    return;
  }
  const std::string question = "Print " + std::to_string(selection.size()) + " " +
                               (v.style == CardStyle::Large ? "large" : "small") + " cards?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo) != PromptAnswer::Yes) return;
  // Asked only after the Yes, and the surface is opened later still, so declining at either point
  // creates no surface.
  const std::optional<CardDestination> destination = ChooseCardDestination(p, printerAvailable);
  if (!destination) return;
  std::unique_ptr<PrintSurface> surface = open(*destination);
  // A null surface ends the command without a message from here.
  if (!surface) return;
  CardRunRequest request;
  request.style = v.style;
  // The list choice counts from 0 and the statistic sets from 1: choice 1, "Computer Statistics",
  // is set 2.
  request.statSet = v.statSetChoice + 1;
  request.slot = p.working->TeamSlot;
  request.team = p.working->CurrentTeam;
  request.selection = selection;
  request.brand = brand;
  const CardRunResult result = PrintPlayerCards(p, *surface, request);
  if (!result.ok) {
    p.Prompt().Message(CardRunFailureText(result), "Printing Stopped!", PromptButtons::Ok, PromptIcon::Warning);
    return;
  }
  SayCards(p, "Printing Complete!");
}

}  // namespace bb
