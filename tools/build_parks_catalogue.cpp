// Build step: turns the public park tables into the program folder's park catalogue.
//   build_parks_catalogue <Lahman folder> <Retrosheet folder> <program folder>
#include <cstdio>
#include <string>

#include "history/park_catalogue_build.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <Lahman folder> <Retrosheet folder> <program folder>\n", argv[0]);
    return 2;
  }
  std::string problem;
  if (!bb::BuildParkCatalogueFile(argv[1], argv[2], argv[3], &problem)) {
    std::fprintf(stderr, "build_parks_catalogue: %s\n", problem.c_str());
    return 1;
  }
  return 0;
}
