// Build check: the sound package holds exactly the default sound files of the sound
// table and the road boo, each one decodes, sounds (is not silent, not clipped flat)
// and lasts as long as its kind of sound plausibly does. Fails the build otherwise.
//   check_sound_package <package> <lame> <scratch folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/files/zip_archive.h"
#include "records/settings/sound_settings_record.h"
#include "sound_kit.h"

namespace fs = std::filesystem;

namespace {

struct Expected {
  std::string name;
  double shortest, longest;  // seconds
};

// How long each kind of sound may last, by the event it is the default of.
std::pair<double, double> PlausibleLength(int event) {
  if (event == 0) return {20, 120};                 // the crowd's background, cross-faded
  if (event >= 10 && event <= 12) return {12, 90};  // the stretch song
  if (event == 18 || event == 19) return {10, 60};  // anthems
  if (event >= 31 && event <= 37) return {0.08, 3}; // bat, glove, bodies
  if (event >= 50) return {0.3, 5};                 // umpire calls
  if (event >= 13 && event <= 15) return {1.5, 15}; // organ figures
  return {0.8, 20};                                 // crowd, vendors, fireworks, rally sounds
}

bool IsSoundFileName(const std::string& name) { return snd::EndsWith(name, ".mp3") || snd::EndsWith(name, ".wav"); }

std::vector<Expected> ExpectedFiles() {
  bb::SoundSettingsRecord table;
  bb::DefaultSounds(table);
  std::vector<Expected> out;
  std::set<std::string> seen;
  for (int event = 0; event < bb::kSoundEvents; ++event) {
    for (int variant = 0; variant < bb::kSoundVariants; ++variant) {
      const std::string name = bb::Trim(table.Name(event, variant));
      if (!IsSoundFileName(name) || !seen.insert(name).second) continue;
      const auto [lo, hi] = PlausibleLength(event);
      out.push_back({name, lo, hi});
    }
  }
  out.push_back({bb::kRoadBooSoundFile, 1, 10});
  return out;
}

struct Measure {
  double seconds = 0, peak = 0, rms = 0;
  double soundingShare = 0;  // of 50 ms windows above -50 dBFS
  double clippedShare = 0;   // of samples at full scale
};

Measure MeasureOf(const snd::Samples& s) {
  Measure m;
  m.seconds = snd::SecondsOf(s);
  m.peak = snd::PeakOf(s);
  m.rms = snd::RmsOf(s);
  const std::size_t window = snd::SampleAt(0.05);
  std::size_t windows = 0, sounding = 0, clipped = 0;
  for (std::size_t at = 0; at + window <= s.size(); at += window) {
    double sum = 0;
    for (std::size_t i = at; i < at + window; ++i) sum += static_cast<double>(s[i]) * s[i];
    ++windows;
    if (std::sqrt(sum / static_cast<double>(window)) > 0.00316) ++sounding;
  }
  for (float x : s) clipped += std::fabs(x) >= 0.999f;
  m.soundingShare = windows ? static_cast<double>(sounding) / static_cast<double>(windows) : 0;
  m.clippedShare = s.empty() ? 0 : static_cast<double>(clipped) / static_cast<double>(s.size());
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <package> <lame> <scratch folder>\n", argv[0]);
    return 2;
  }
  const fs::path package = argv[1], scratch = argv[3];
  const std::string lame = argv[2];
  std::error_code ec;
  fs::remove_all(scratch, ec);
  const fs::path unpacked = scratch / "files";
  // Unpacked as the program unpacks it, so a package the program would refuse fails here.
  const bb::ZipResult r = bb::ExtractArchive(package, unpacked);
  if (!r.ok) {
    std::fprintf(stderr, "check_sound_package: %s cannot be unpacked: %s\n", package.c_str(), r.error.c_str());
    return 1;
  }
  std::vector<std::string> problems;
  const std::vector<Expected> expected = ExpectedFiles();
  std::set<std::string> wanted;
  double total = 0;
  for (const auto& e : expected) {
    wanted.insert(e.name);
    const fs::path file = unpacked / e.name;
    if (!fs::is_regular_file(file)) {
      problems.push_back("\"" + e.name + "\" is missing");
      continue;
    }
    snd::Samples s;
    if (snd::EndsWith(e.name, ".mp3")) {
      const fs::path pcm = scratch / "decoded.wav";
      if (snd::RunProgram({lame, "--quiet", "--decode", file.string(), pcm.string()})) s = snd::ReadWav(pcm);
      fs::remove(pcm, ec);
    } else {
      s = snd::ReadWav(file);
    }
    if (s.empty()) {
      problems.push_back("\"" + e.name + "\" does not decode");
      continue;
    }
    const Measure m = MeasureOf(s);
    total += m.seconds;
    char line[256];
    if (m.seconds < e.shortest || m.seconds > e.longest) {
      std::snprintf(line, sizeof line, "\"%s\" lasts %.2f s, outside %.2f..%.0f s", e.name.c_str(), m.seconds, e.shortest,
                    e.longest);
      problems.push_back(line);
    }
    if (m.peak < 0.25 || m.rms < 0.01) {
      std::snprintf(line, sizeof line, "\"%s\" is all but silent (peak %.3f, rms %.4f)", e.name.c_str(), m.peak, m.rms);
      problems.push_back(line);
    }
    // Background murmur must sound throughout; a clip may have its quiet tail.
    const double needed = e.shortest >= 20 ? 0.9 : 0.3;
    if (m.soundingShare < needed) {
      std::snprintf(line, sizeof line, "\"%s\" sounds in only %.0f%% of its length", e.name.c_str(), 100 * m.soundingShare);
      problems.push_back(line);
    }
    if (m.clippedShare > 0.002) {
      std::snprintf(line, sizeof line, "\"%s\" is clipped in %.2f%% of its samples", e.name.c_str(), 100 * m.clippedShare);
      problems.push_back(line);
    }
  }
  for (const auto& entry : bb::ListArchive(package)) {
    if (!wanted.count(entry)) problems.push_back("\"" + entry + "\" is in the package but no default names it");
  }
  const auto bytes = fs::file_size(package);
  if (bytes > 8'000'000) problems.push_back("the package is " + std::to_string(bytes) + " bytes, above 8 MB");
  fs::remove_all(scratch, ec);
  if (!problems.empty()) {
    for (const auto& p : problems) std::fprintf(stderr, "check_sound_package: %s\n", p.c_str());
    return 1;
  }
  std::printf("check_sound_package: %zu files sound, %.0f s in all, each of a plausible length\n", expected.size(), total);
  return 0;
}
