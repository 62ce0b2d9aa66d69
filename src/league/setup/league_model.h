// Modelling a league into a new season: a new league folder keeps the old league's
// teams (names, colours, parks, managers) one season later and is filled with the
// players of a new-data folder, each on the team on which the same player (same
// names, bats and throws, born within five years) played in the old league; every
// other new-data player is a free agent.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bb {

struct Program;

struct ModelFolders {
  std::string oldText;     // "Original League Folder": the league whose teams go on
  std::string sourceText;  // "Use New Data From": whose players fill the new league
  std::string newText;     // "New League Folder": the folder to make
};

// What the model window proposes: the active league as the original, the seasons
// folder's "New Folder" as the new league.
ModelFolders ProposedModelFolders(const Program& p);

struct ModelResult {
  bool modelled = false;
  std::filesystem::path league;  // the new active league, once made
  std::string problem;           // why not (empty after a No, or a missing folder the person was told of)
  int players = 0;               // new-data players taken
  int matched = 0;               // of them put on a team
};

// The "Begin Model" run. The three folders must be named ("Missing folder"), the
// new one must be a folder name that is neither the original nor the new-data
// folder nor inside either, nor the active league; a new folder that holds files is
// asked about first. The new league is built beside its place and put there whole,
// then made the active league; whatever stops the run leaves every folder as it
// was. The original and new-data folders are only read.
ModelResult ModelLeague(Program& p, const ModelFolders& folders, const std::function<void(bool)>& busy = {});

}  // namespace bb
