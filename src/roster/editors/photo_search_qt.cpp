/*
 * Builds a web search address from a player's name and hands it to the desktop.
 * SearchWebForPlayerPhotos finds the record, PhotoSearchAddress adds the text from PhotoSearchText
 * to the address in the settings, and the opener passed in does the opening.
 */
#include "roster/editors/photo_search_qt.h"
#include "platform/desktop/desktop_open_qt.h"

#include <QDesktopServices>
#include <QUrlQuery>

#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/editors/player_editor.h"

namespace bb {

DesktopUrlOpener DefaultDesktopUrlOpener() {
  return [](const QUrl& address) { return OpenWithDesktop(address); };
}

std::optional<QUrl> PhotoSearchAddress(const std::string& searchAddress, const std::string& firstName,
                                       const std::string& lastName) {
  if (searchAddress.empty()) return std::nullopt;
  QUrl address(QString::fromStdString(searchAddress));
  // Text without a scheme still parses as a relative address, so validity alone is not enough.
  if (!address.isValid() || address.scheme().isEmpty()) return std::nullopt;
  // Delimiters in a name ("&", "#", "+") must stay part of the text, not split the query.
  QString text = QString::fromStdString(Cp1252ToUtf8(PhotoSearchText(firstName, lastName)));
  // The percent sign must be replaced first. Done last, it would encode the others again, turning
  // "&" into "%26" and then "%2526".
  text.replace('%', "%25").replace('&', "%26").replace('#', "%23").replace('+', "%2B").replace('=', "%3D");
  // Starting from the address's own query keeps the items it already has; "q" is added after them.
  QUrlQuery query(address);
  query.addQueryItem("q", text);
  address.setQuery(query);
  return address;
}

bool SearchWebForPlayerPhotos(Program& p, int slot, int rosterIndex, const DesktopUrlOpener& open) {
  bool opened = false;
  if (slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces) {
    const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
    if (auto address = PhotoSearchAddress(p.settings->PlayerSearchAddress, r.FirstName, r.LastName))
      opened = open ? open(*address) : DefaultDesktopUrlOpener()(*address);
  }
  // A place out of range, an unusable address and a refusal by the desktop all end in this one
  // message.
  if (!opened) p.Prompt().Message(kSearchPageRefused, kSearchPageRefused);
  return opened;
}

}  // namespace bb
