/*
 * Makes a photo file name from a player's name and writes it through the league's player file.
 * AssignDefaultPhotoNames insists on exactly one format, confirms it with an example, then has
 * PhotoNameFor build the name of each record that qualifies. The records are changed in memory by
 * a PlayerFilePass and go out in one commit. A refusal, a No and a failure all return false.
 */
#include "league/setup/reset/photo_names.h"

#include <exception>

#include "league/setup/reset/player_file_pass.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/journal/journal.h"

namespace bb {
namespace {

constexpr std::size_t kPhotoFileWidth = 30;

std::string Cut(const std::string& s) { return s.substr(0, std::min(s.size(), kPhotoFileWidth)); }

// Other numbers, 0 among them, keep the photo name they have.
bool GetsPhotoName(int team) {
  return (team >= 1 && team <= 80) || team == 99 || (team >= 101 && team <= 180) || (team >= 201 && team <= 240);
}

}  // namespace

std::string PhotoNameFor(const PhotoNameOptions& o, PhotoNameFormat format, const std::string& firstName,
                         const std::string& lastName, int statYear, const std::optional<std::string>& team) {
  const std::string first = Trim(firstName), last = Trim(lastName);
  std::string name;
  switch (format) {
    case PhotoNameFormat::FirstLast: name = first + "_" + last; break;
    case PhotoNameFormat::LastFirst: name = last + "_" + first; break;
    case PhotoNameFormat::CommaFirstLast: name = first + "," + last; break;
    case PhotoNameFormat::CommaLastFirst: name = last + "," + first; break;
  }
  if (o.YearPrefix) name = std::to_string(statYear) + "-" + name;
  if (o.YearSuffix) name += "-" + std::to_string(statYear);
  // The team goes on last and so stands outermost: "NYY-1957-John_Smith". A blank abbreviation
  // still leaves its dash, "-John_Smith".
  if (o.TeamPrefix && team) name = Trim(*team) + "-" + name;
  // The inner trim removes a blank left at the cut, which would otherwise stand before the dot. A
  // name of 26 characters and ".jpg" fill the 30 exactly.
  return Cut(Trim(Cut(name)) + "." + o.FileType);
}

bool AssignDefaultPhotoNames(Program& p, const PhotoNameOptions& o) {
  Prompter& ask = p.Prompt();
  const int formats = int(o.FirstLast) + int(o.LastFirst) + int(o.CommaFirstLast) + int(o.CommaLastFirst);
  if (formats == 0) {
    ask.Message("You must select a photo format!", "You must select a photo format!");
    return false;
  }
  if (formats > 1) {
    ask.Message("You may select only one photo format!", "You may select only one photo format!");
    return false;
  }
  // Exactly one flag is set by now, so the last branch needs no test of its own.
  const PhotoNameFormat format = o.FirstLast        ? PhotoNameFormat::FirstLast
                                 : o.LastFirst      ? PhotoNameFormat::LastFirst
                                 : o.CommaFirstLast ? PhotoNameFormat::CommaFirstLast
                                                    : PhotoNameFormat::CommaLastFirst;
  // The example is not cut: it shows the whole pattern.
  static const char* kExamples[] = {"John_Smith", "Smith_John", "John,Smith", "Smith,John"};
  // The format is used as an index, so the examples must stand in the order of the enum. The
  // decorations below follow the order in PhotoNameFor, or the question would show another pattern
  // than the one written.
  std::string example = kExamples[static_cast<int>(format)];
  if (o.YearPrefix) example = "1957-" + example;
  if (o.YearSuffix) example += "-1957";
  if (o.TeamPrefix) example = "NYY-" + example;
  example += "." + o.FileType;
  const std::string question = "Assign photo names in the format: " + example + "?";
  if (ask.Message(question, question, PromptButtons::YesNo) != PromptAnswer::Yes) return false;
  ask.SetBusy(true);
  try {
    Journal j(p.folders.ActiveLeagueFolder);
    PlayerFilePass players(p, j);
    players.ForEach([&](PlayerRecord& r, std::int64_t) {
      const int team = r.PlayerTeamNumber;
      if (!GetsPhotoName(team)) return false;
      // Narrower than GetsPhotoName: players of the pool (99) and of 101..180 get a name but no
      // team prefix.
      const bool onTeam = (team >= 1 && team <= 80) || (team >= 201 && team <= 240);
      std::optional<std::string> abbreviation;
      if (onTeam) abbreviation = p.directory->TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation;
      r.PhotoFile = PhotoNameFor(o, format, r.FirstName, r.LastName, r.StatYear, abbreviation);
      return true;
    });
    // Nothing is queued until every record has been renamed in memory.
    players.Queue(j);
    j.Commit();
  } catch (const std::exception& e) {
    ask.SetBusy(false);
    ask.Message(std::string("No photo name was changed: ") + e.what(), "Default Photo Names", PromptButtons::Ok,
                PromptIcon::Critical);
    return false;
  }
  ask.SetBusy(false);
  ask.Message("Player Photos Have Been Reset!", "Player Photos Have Been Reset!");
  return true;
}

}  // namespace bb
