// A print surface that keeps what each job drew, measures every character 0.6 of
// its font's size wide, and can be told to fail a job's start or end.
#pragma once

#include <string>
#include <vector>

#include "platform/print_surface.h"

namespace bb::test {

class RecordingCardSurface : public PrintSurface {
 public:
  struct Drawn {
    std::string text;  // empty for a picture
    PrintPicture picture;
    double x = 0, y = 0;
  };
  struct Job {
    PrintOrientation orientation = PrintOrientation::Portrait;
    std::vector<Drawn> drawn;
    bool ended = false;
  };
  int failBeginAt = 0;  // the job (1, 2, ...) that does not start; 0 none
  int failEndAt = 0;    // the job that does not go out
  std::vector<Job> jobs;
  // Natural size of every picture file (the files need not hold pictures).
  PixelSize filePictures{100, 120};
  bool filesArePictures = true;

  bool BeginJob(PrintOrientation o, std::string& error) override {
    if (static_cast<int>(jobs.size()) + 1 == failBeginAt) {
      error = "the printer is offline.";
      return false;
    }
    jobs.push_back({o, {}, false});
    return true;
  }
  double PageWidth() const override { return jobs.back().orientation == PrintOrientation::Portrait ? 12240 : 15840; }
  double PageHeight() const override { return jobs.back().orientation == PrintOrientation::Portrait ? 15840 : 12240; }
  void DrawText(const PrintFont&, double x, double y, const std::string& text) override {
    jobs.back().drawn.push_back({text, {}, x, y});
  }
  void DrawPicture(const PrintPicture& picture, double x, double y, double, double) override {
    jobs.back().drawn.push_back({{}, picture, x, y});
  }
  bool EndJob(std::string& error) override {
    if (static_cast<int>(jobs.size()) == failEndAt) {
      error = "the paper ran out.";
      return false;
    }
    jobs.back().ended = true;
    return true;
  }
  double TextWidth(const PrintFont& f, const std::string& text) const override {
    return static_cast<double>(text.size()) * f.points * 12;
  }
  double TextHeight(const PrintFont& f, const std::string&) const override { return f.points * 24; }
  std::optional<PixelSize> PictureSize(const PrintPicture& picture) const override {
    if (!picture.file.empty() && !filesArePictures) return std::nullopt;
    return filePictures;
  }

  // Where job j drew that text; (-1, -1) when it did not.
  std::pair<double, double> Place(std::size_t job, const std::string& text) const {
    for (const Drawn& d : jobs.at(job).drawn)
      if (d.text == text) return {d.x, d.y};
    return {-1, -1};
  }
  int Count(std::size_t job, const std::string& text) const {
    int n = 0;
    for (const Drawn& d : jobs.at(job).drawn) n += d.text == text ? 1 : 0;
    return n;
  }
};

}  // namespace bb::test
