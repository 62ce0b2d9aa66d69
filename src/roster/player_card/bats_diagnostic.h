// A developer's check behind a click on the card's bats label: the player's real
// figures beside what his rated percentages give against his season's league rates.
// It is offered only where the diagnostic folder setting names a folder that exists.
#pragma once

#include <optional>
#include <string>

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;

// The message's text (lines separated by line feeds), or nothing when the setting is
// empty or its folder is missing.
std::optional<std::string> BatsDiagnosticText(const Program& p, const PlayerRecord& r, const PlayerExtraRecord& x);

}  // namespace bb
