// The set-up script installs only what is missing, so a machine it has set up once
// passes its check and never reaches apt again. That holds only when every name it
// lists is a real package whose installed state dpkg reports.
#include "support/test_paths.h"
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> ListedPackages() {
  std::ifstream in(bb::test::SourceDir() / "scripts" / "setup.sh");
  std::string line;
  std::vector<std::string> names;
  bool inList = false;
  while (std::getline(in, line)) {
    if (line.rfind("packages=(", 0) == 0) {
      inList = true;
      continue;
    }
    if (!inList) continue;
    if (line.find(')') != std::string::npos) break;
    std::istringstream words(line);
    std::string name;
    while (words >> name) names.push_back(name);
  }
  return names;
}

std::string Shell(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) return out;
  std::array<char, 256> buf{};
  while (fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
  return out;
}

TEST(SetupScript, EveryListedPackageIsARealInstalledPackage) {
  if (Shell("command -v dpkg-query").empty()) GTEST_SKIP() << "not a Debian machine";
  auto names = ListedPackages();
  ASSERT_GT(names.size(), 10u);
  for (const auto& name : names) {
    EXPECT_EQ(Shell("dpkg-query -W -f='${Status}' '" + name + "' 2>/dev/null"), "install ok installed") << name;
  }
}

}  // namespace
