#include "platform/media/media_port_qt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace bb {
namespace {

std::vector<std::string>* gNotes = nullptr;

void KeepNote(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (gNotes != nullptr && type == QtWarningMsg) gNotes->push_back(text.toStdString());
}

void Put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A quarter second of a quiet tone, 8 kHz mono 16-bit.
void WriteWave(const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  const std::uint32_t samples = 2000, bytes = samples * 2;
  out << "RIFF";
  Put32(out, 36 + bytes);
  out << "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, 8000);
  Put32(out, 16000);
  Put16(out, 2);
  Put16(out, 16);
  out << "data";
  Put32(out, bytes);
  for (std::uint32_t n = 0; n < samples; ++n) Put16(out, static_cast<std::uint16_t>((n / 8) % 2 ? 900 : -900));
}

void Pump(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The game screen makes its eleven players as a game starts. With the backend the
// multimedia library takes by itself, a machine without the GStreamer base plugins
// (what the setup installs) crashed right there; the FFmpeg backend's players crash
// in their audio thread where the computer has no audio output. Either way the port
// plays what it can, or stays silent with one note in the log, and never dies. A
// file that is not there leaves its player idle.
TEST(MediaPortQt, ThePlayersPlayOrStaySilentWithOneNoteAndAMissingFileLeavesItsPlayerIdle) {
  ASSERT_EQ(std::getenv("QT_MEDIA_BACKEND"), nullptr) << "the test checks the program's own choice";
  std::vector<std::string> notes;
  gNotes = &notes;
  const QtMessageHandler before = qInstallMessageHandler(KeepNote);
  QTemporaryDir folder;
  const std::string wave = (folder.path() + "/tone.wav").toStdString();
  WriteWave(wave);
  {
    QtMediaPort port;
    EXPECT_TRUE(ChooseMediaBackend());
    EXPECT_STREQ(std::getenv("QT_MEDIA_BACKEND"), "ffmpeg");
    const bool silent = !SoundCanPlay();
    EXPECT_EQ(port.Failed(), silent);
    port.SetVolume(3, 40);
    EXPECT_EQ(port.Volume(3), 40);
    EXPECT_EQ(port.Status(0), "Ready");
    port.SetSource(0, wave);
    port.SetSource(1, (folder.path() + "/missing.wav").toStdString());
    port.SetSource(2, (folder.path() + "/also-missing.wav").toStdString());
    Pump(600);
    std::size_t aboutFiles = 0, soundOff = 0;
    for (const std::string& n : notes) {
      aboutFiles += n.find("could not be played") != std::string::npos ? 1 : 0;
      soundOff += n.find("Sound is off") != std::string::npos ? 1 : 0;
    }
    if (silent) {
      // Nothing was tried: one note, every player ready and quiet.
      EXPECT_EQ(soundOff, 1u);
      EXPECT_EQ(aboutFiles, 0u);
      EXPECT_EQ(port.Status(0), "Ready");
      EXPECT_EQ(port.Position(0), 0);
      QtMediaPort second;
      second.SetSource(0, wave);
      EXPECT_EQ(soundOff, 1u) << "the note is given once";
    } else {
      // The missing files leave their players idle, with nothing to note; the port
      // still plays what it can.
      EXPECT_EQ(aboutFiles, 0u);
      EXPECT_FALSE(port.Failed());
      for (int player : {1, 2}) {
        EXPECT_EQ(port.Status(player), "Ready") << player;
        EXPECT_FALSE(MediaBusy(port.Status(player))) << player;
      }
      const std::string first = port.Status(0);
      EXPECT_TRUE(first == "Playing" || first == "Stopped" || first == "Opening") << first;
      // Played again, the file it holds starts over without opening it anew.
      port.SetSource(0, wave);
      EXPECT_NE(port.Status(0), "Ready");
      port.Stop(0);
      EXPECT_FALSE(MediaPlaying(port.Status(0)));
    }
    port.SetSource(0, "");
    EXPECT_EQ(port.Status(0), "Ready");
    std::unique_ptr<MediaPort> desktop = MakeDesktopMediaPort();
    EXPECT_EQ(dynamic_cast<QtMediaPort*>(desktop.get()) == nullptr, silent);
  }
  qInstallMessageHandler(before);
  gNotes = nullptr;
}

}  // namespace
}  // namespace bb
