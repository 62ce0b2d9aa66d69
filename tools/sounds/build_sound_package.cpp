// Build step: synthesises every default sound file of the program's sound table (and
// the road boo the program plays by name) and packs them into the sound package.
//   build_sound_package <work folder> <package> <flite> <lame>
// The names come from the table's own defaults, so the package follows the table; an
// event without a recipe stops the build.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/files/zip_archive.h"
#include "records/settings/sound_settings_record.h"
#include "recipes.h"

namespace fs = std::filesystem;

namespace {

// The table's own rule: a slot plays only a name ending in ".wav" or ".mp3".
bool EndsWithSoundType(const std::string& name) { return snd::EndsWith(name, ".mp3") || snd::EndsWith(name, ".wav"); }

// Every distinct default file name, with the first event that names it and its
// default number there (the position of its first appearance among the variants).
std::vector<snd::SoundOrder> OrdersFromTheTable() {
  bb::SoundSettingsRecord table;
  bb::DefaultSounds(table);
  std::vector<snd::SoundOrder> orders;
  std::map<std::string, bool> seen;
  for (int event = 0; event < bb::kSoundEvents; ++event) {
    int number = 0;
    for (int variant = 0; variant < bb::kSoundVariants; ++variant) {
      const std::string name = bb::Trim(table.Name(event, variant));
      if (!EndsWithSoundType(name)) continue;
      if (seen.count(name)) continue;
      seen[name] = true;
      orders.push_back({name, event, ++number});
    }
  }
  orders.push_back({bb::kRoadBooSoundFile, snd::kRoadBooEvent, 1});
  return orders;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <work folder> <package> <flite> <lame>\n", argv[0]);
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const fs::path work = argv[1], package = argv[2];
  const std::string flite = argv[3], lame = argv[4];
  const fs::path files = work / "files", scratch = work / "scratch";
  std::error_code ec;
  fs::remove_all(files, ec);
  fs::remove_all(scratch, ec);
  fs::create_directories(files);
  fs::create_directories(scratch);

  const std::vector<snd::SoundOrder> orders = OrdersFromTheTable();
  for (const auto& o : orders) {
    if (!snd::HasRecipe(o.event)) {
      std::fprintf(stderr, "build_sound_package: no recipe for sound event %d (\"%s\")\n", o.event, o.name.c_str());
      return 1;
    }
  }

  const snd::SpeechTools speech{flite, scratch};
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex report;
  double seconds = 0, slowestSeconds = 0;
  std::string slowest;
  auto worker = [&] {
    for (std::size_t i = next++; i < orders.size() && !failed; i = next++) {
      const auto& o = orders[i];
      const auto begun = std::chrono::steady_clock::now();
      const snd::Samples s = snd::MakeSound(o, speech);
      bool ok = !s.empty();
      const fs::path target = files / o.name;
      if (ok && snd::EndsWith(o.name, ".mp3")) {
        const fs::path pcm = scratch / ("pcm-" + std::to_string(i) + ".wav");
        // Mono at the synthesis rate; a constant rate keeps the players' durations exact.
        ok = snd::WriteWav(pcm, s) &&
             snd::RunProgram({lame, "--quiet", "-m", "m", "-b", "48", "--resample", "22.05", pcm.string(), target.string()});
        fs::remove(pcm, ec);
      } else if (ok) {
        ok = snd::WriteWav(target, s);
      }
      const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
      std::lock_guard<std::mutex> lock(report);
      seconds += snd::SecondsOf(s);
      if (spent > slowestSeconds) slowestSeconds = spent, slowest = o.name;
      if (!ok) {
        std::fprintf(stderr, "build_sound_package: could not make \"%s\"\n", o.name.c_str());
        failed = true;
      }
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> crew;
  for (unsigned t = 0; t < threads; ++t) crew.emplace_back(worker);
  for (auto& t : crew) t.join();
  if (failed) return 1;

  std::vector<bb::ZipSource> sources;
  for (const auto& o : orders) sources.push_back({files / o.name, o.name});
  std::sort(sources.begin(), sources.end(), [](const bb::ZipSource& a, const bb::ZipSource& b) {
    return a.nameInArchive < b.nameInArchive;
  });
  fs::create_directories(package.parent_path());
  const bb::ZipResult zipped = bb::CreateArchive(package, sources);
  if (!zipped.ok) {
    std::fprintf(stderr, "build_sound_package: %s\n", zipped.error.c_str());
    return 1;
  }
  fs::remove_all(scratch, ec);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("build_sound_package: %zu files, %.0f s of sound, %.2f MB, made in %.1f s on %u threads (slowest: \"%s\", %.1f s)\n",
              orders.size(), seconds, static_cast<double>(fs::file_size(package)) / 1e6, took, threads, slowest.c_str(),
              slowestSeconds);
  return 0;
}
