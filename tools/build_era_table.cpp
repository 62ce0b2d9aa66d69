// Build step: turns the league season tables into the program folder's era table.
//   build_era_table <era tables folder> <program folder>
#include <cstdio>
#include <string>

#include "history/era_import.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <era tables folder> <program folder>\n", argv[0]);
    return 2;
  }
  std::string problem;
  if (!bb::BuildEraTableFile(argv[1], argv[2], &problem)) {
    std::fprintf(stderr, "build_era_table: %s\n", problem.c_str());
    return 1;
  }
  return 0;
}
