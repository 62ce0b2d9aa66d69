// Every include under src/ points down the layer order that cmake/Sources.cmake builds the
// libraries in, so that the compile-time wall and this list cannot drift apart unnoticed:
// the order is read from the build file itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// The layers of cmake/Sources.cmake's BB_LAYERS, lowest first.
std::vector<std::string> LayerOrder() {
  std::ifstream in(test::SourceDir() / "cmake" / "Sources.cmake");
  std::string line;
  const std::regex layers(R"(^set\(BB_LAYERS ([a-z_ ]+)\))");
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_match(line, m, layers)) {
      std::istringstream words(m[1].str());
      std::vector<std::string> order;
      for (std::string w; words >> w;) order.push_back(w);
      return order;
    }
  }
  return {};
}

bool IsWindowFile(const fs::path& file) {
  static const std::regex window(R"(.*_(window|dialog|widget|view|qt)$)");
  return std::regex_match(file.stem().string(), window);
}

std::vector<std::string> ProjectIncludes(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\".*)");
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    out.push_back(std::regex_match(line, m, include) ? m[1].str() : std::string());
  }
  return out;
}

struct Layers {
  std::vector<std::string> order;
  fs::path src = test::SourceDir() / "src";

  // The rank of a layer name: its place in the order; the windows above every layer and
  // main() above them.
  int Rank(const std::string& layer) const {
    if (layer == "windows") return static_cast<int>(order.size());
    if (layer == "main") return static_cast<int>(order.size()) + 1;
    auto it = std::find(order.begin(), order.end(), layer);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  }

  // The layer of a file under src/, as the build assigns it; nullopt for a folder that
  // is no layer.
  std::optional<std::string> Of(const fs::path& file) const {
    const fs::path rel = fs::relative(file, src);
    const std::string top = rel.begin()->string();
    if (rel == fs::path("app/main.cpp")) return "main";
    if (IsWindowFile(file)) return "windows";
    if (Rank(top) >= 0) return top;
    return std::nullopt;
  }
};

std::vector<fs::path> SourceFiles(const fs::path& src) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const auto ext = e.path().extension();
    if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(LayerOrder, TheBuildNamesTheLayersLowestFirst) {
  const std::vector<std::string> order = LayerOrder();
  ASSERT_FALSE(order.empty()) << "BB_LAYERS not found in cmake/Sources.cmake";
  EXPECT_EQ(order.front(), "platform");
  for (const char* layer : {"records", "program", "store", "engine", "manager", "media", "game", "app"}) {
    EXPECT_NE(std::find(order.begin(), order.end(), layer), order.end()) << layer;
  }
  auto at = [&](const char* l) { return std::find(order.begin(), order.end(), l) - order.begin(); };
  EXPECT_LT(at("records"), at("program"));
  EXPECT_LT(at("program"), at("store"));
  EXPECT_LT(at("store"), at("engine"));
  EXPECT_LT(at("engine"), at("manager"));
  EXPECT_LT(at("manager"), at("media"));
  EXPECT_LT(at("media"), at("game"));
}

TEST(LayerOrder, EverySourceFileBelongsToALayer) {
  Layers layers{LayerOrder()};
  std::vector<std::string> strays;
  for (const fs::path& f : SourceFiles(layers.src)) {
    if (!layers.Of(f)) strays.push_back(fs::relative(f, layers.src).string());
  }
  EXPECT_TRUE(strays.empty()) << "files outside every layer:\n  " << [&] {
    std::string all;
    for (const auto& s : strays) all += s + "\n  ";
    return all;
  }();
}

TEST(LayerOrder, NoIncludePointsUp) {
  Layers layers{LayerOrder()};
  ASSERT_FALSE(layers.order.empty());
  std::vector<std::string> arrows;
  for (const fs::path& f : SourceFiles(layers.src)) {
    const auto from = layers.Of(f);
    if (!from) continue;
    const std::vector<std::string> includes = ProjectIncludes(f);
    for (size_t i = 0; i < includes.size(); ++i) {
      if (includes[i].empty()) continue;
      // A quoted include is looked up beside the including file first, so a relative
      // one ("../game/x.h") is checked where it really points.
      const fs::path beside = (f.parent_path() / includes[i]).lexically_normal();
      const fs::path target = fs::exists(beside) ? beside : layers.src / includes[i];
      if (!fs::exists(target)) continue;  // a header of the tests or the build
      const auto to = layers.Of(target);
      const int toRank = to ? layers.Rank(*to) : layers.Rank("windows");
      if (toRank > layers.Rank(*from)) {
        arrows.push_back(fs::relative(f, layers.src).string() + ":" + std::to_string(i + 1) + " (" + *from +
                         ") includes " + includes[i] + " (" + (to ? *to : std::string("no layer")) + ")");
      }
    }
  }
  std::string all;
  for (const auto& a : arrows) all += "  " + a + "\n";
  EXPECT_TRUE(arrows.empty()) << arrows.size() << " include(s) against the layer order:\n" << all;
}

}  // namespace
}  // namespace bb
