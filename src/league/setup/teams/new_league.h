// New leagues made from nothing: the blank league (an empty folder whose files the
// loaders fill with their defaults) and the draft league (teams imported from
// another league or generated, players imported as free agents with one record
// each, no statistics and no injuries). Each is built beside its place under the
// seasons folder, put there whole and made the active league.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

// The folder a typed name makes under the seasons folder; empty when the name is
// no single folder name a person may type.
std::filesystem::path NewLeagueFolder(const Program& p, const std::string& typed);

// "Create Folder" of the blank-league window. Refuses a name that is taken
// (" already exists!") or cannot be a league folder; true when made active.
bool CreateBlankLeague(Program& p, const std::string& typed);

enum class DraftTeams { None, Import, Generate };

struct DraftLeagueRequest {
  std::string folderName;       // the new folder's name
  int year = 0;                 // the season year of the teams
  DraftTeams teams = DraftTeams::None;
  std::string teamFolder;       // seasons sub-folder to take Teamdata from (Import)
  int leagues = 2, divisions = 2, teamsPerDivision = 8;  // Generate
  bool importPlayers = false;
  std::string playerFolder;     // seasons sub-folder to take ZTPLAYER from
};

// The league folders under the seasons folder by name (at most 998, folders being
// built left out).
std::vector<std::string> SeasonFolderNames(const Program& p);
// The line that stands first in the draft window's folder lists, for no choice.
std::string NoFolderChoice();
// The entries of the draft window's folder lists: that line, then the season
// folder names longer than two characters, in order.
std::vector<std::string> DraftFolderChoices(const std::vector<std::string>& seasonFolderNames);

// "Create League" of the draft window: the refusals of a missing choice or name, a
// taken or unusable name, then the league built and made active. Tells "New Folder
// Created!" and returns true when made.
bool CreateDraftLeague(Program& p, const DraftLeagueRequest& request);

// Keeps, of the records with the same first and last name as stored, those with the
// most real at-bats (batting and pitching, both splits; a count outside 0..1500
// counts and is stored as 0): the others get team 0. Every record is written back.
// Returns how many were marked.
int DeletePartialPlayers(const std::filesystem::path& playerFile);

}  // namespace bb
