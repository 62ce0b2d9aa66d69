// Build step: the program folder's players' notes table from the public hall-of-fame
// and award tables.
//   build_player_notes <lahman folder> <program folder>
#include <cstdio>
#include <string>

#include "history/tools/history_files/award_notes_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <lahman folder> <program folder>\n", argv[0]);
    return 2;
  }
  std::string problem;
  if (!bb::WritePlayerNotesTable(argv[1], argv[2], &problem)) {
    std::fprintf(stderr, "build_player_notes: %s\n", problem.c_str());
    return 1;
  }
  return 0;
}
