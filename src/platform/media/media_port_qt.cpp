#include "platform/media/media_port_qt.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QtGlobal>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace bb {

namespace {

bool Valid(int player) { return player >= 0 && player < MediaPort::kPlayerCount; }

bool PluginThere(const char* file) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/multimedia/";
  return QFileInfo::exists(folder + file);
}

// The GStreamer backend builds its players from "playbin" and the audio converters
// of the base plugins; without them it dereferences the elements it could not make.
bool GStreamerBasePluginsThere() {
  QStringList folders;
  const QByteArray own = qgetenv("GST_PLUGIN_SYSTEM_PATH");
  if (!own.isEmpty()) folders = QString::fromLocal8Bit(own).split(':', Qt::SkipEmptyParts);
  folders << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/gstreamer-1.0";
  for (const QString& folder : folders) {
    if (QFileInfo::exists(folder + "/libgstplayback.so") && QFileInfo::exists(folder + "/libgstaudioconvert.so")) return true;
  }
  return false;
}

bool DecideBackend() {
  const QByteArray chosen = qgetenv("QT_MEDIA_BACKEND").trimmed().toLower();
  if (chosen == "gstreamer") return GStreamerBasePluginsThere();
  if (!chosen.isEmpty()) return true;  // the person's own choice
  if (PluginThere("libffmpegmediaplugin.so")) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return true;
  }
  return PluginThere("libgstreamermediaplugin.so") && GStreamerBasePluginsThere();
}

}  // namespace

bool ChooseMediaBackend() {
  static const bool usable = [] {
    const bool ok = DecideBackend();
    if (!ok) qWarning("Sound is off: no multimedia backend that can play here (install the FFmpeg or the GStreamer base plugins of Qt Multimedia).");
    return ok;
  }();
  return usable;
}

bool SoundCanPlay() {
  static const bool can = [] {
    if (!ChooseMediaBackend()) return false;
    // The players write to the default output; without one (no sound server, no
    // card) the backend's audio thread writes to nothing and the program dies.
    if (QMediaDevices::audioOutputs().isEmpty()) {
      qWarning("Sound is off: this computer has no audio output.");
      return false;
    }
    return true;
  }();
  return can;
}

struct QtMediaPort::Player {
  QAudioOutput output;
  QMediaPlayer player;
  Player() { player.setAudioOutput(&output); }
};

QtMediaPort::QtMediaPort() {
  volume_.fill(100);
  if (!SoundCanPlay()) {
    failed_ = true;
    return;
  }
  for (std::size_t n = 0; n < players_.size(); ++n) {
    players_[n] = std::make_unique<Player>();
    QObject::connect(&players_[n]->player, &QMediaPlayer::errorOccurred,
                     [this](QMediaPlayer::Error error, const QString& text) { Fail(error, text.toStdString()); });
  }
}

QtMediaPort::~QtMediaPort() = default;

void QtMediaPort::Fail(int error, const std::string& why) {
  // A file that cannot be read or decoded costs that sound alone; anything else
  // means the desktop cannot play at all, and the players stop for good.
  const bool fileOnly = error == QMediaPlayer::ResourceError || error == QMediaPlayer::FormatError;
  if (!noted_) {
    noted_ = true;
    qWarning("%s: %s", fileOnly ? "A sound could not be played" : "Sound is off for this game", why.c_str());
  }
  if (fileOnly || failed_) return;
  failed_ = true;
  for (auto& p : players_) {
    if (p) p->player.stop();
  }
}

void QtMediaPort::SetSource(int player, const std::string& file) {
  if (!Valid(player) || failed_) return;
  const std::size_t n = static_cast<std::size_t>(player);
  QMediaPlayer& m = players_[n]->player;
  // A file that is not there leaves the player idle: nothing to open, nothing to note.
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
    m.stop();
    m.setSource(QUrl());
    source_[n].clear();
    return;
  }
  // The file it holds already starts again from its beginning, without opening it anew.
  if (source_[n] == file && m.mediaStatus() != QMediaPlayer::InvalidMedia && m.mediaStatus() != QMediaPlayer::NoMedia) {
    m.setPosition(0);
    m.play();
    return;
  }
  source_[n] = file;
  m.setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
  if (!failed_) m.play();
}

void QtMediaPort::SetVolume(int player, int volume) {
  if (!Valid(player)) return;
  const std::size_t n = static_cast<std::size_t>(player);
  volume_[n] = std::clamp(volume, 0, 100);
  if (players_[n]) players_[n]->output.setVolume(static_cast<float>(volume_[n]) / 100.0f);
}

int QtMediaPort::Volume(int player) const { return Valid(player) ? volume_[static_cast<std::size_t>(player)] : 0; }

void QtMediaPort::Play(int player) {
  if (Valid(player) && !failed_ && !source_[static_cast<std::size_t>(player)].empty())
    players_[static_cast<std::size_t>(player)]->player.play();
}

void QtMediaPort::Stop(int player) {
  if (Valid(player) && !failed_) players_[static_cast<std::size_t>(player)]->player.stop();
}

void QtMediaPort::Pause(int player) {
  if (Valid(player) && !failed_) players_[static_cast<std::size_t>(player)]->player.pause();
}

std::string QtMediaPort::Status(int player) const {
  if (!Valid(player) || failed_) return "Ready";
  const QMediaPlayer& m = players_[static_cast<std::size_t>(player)]->player;
  if (m.source().isEmpty()) return "Ready";
  switch (m.mediaStatus()) {
    case QMediaPlayer::LoadingMedia: return "Opening";
    case QMediaPlayer::InvalidMedia: return "Stopped";
    default: break;
  }
  switch (m.playbackState()) {
    case QMediaPlayer::PlayingState: return "Playing";
    case QMediaPlayer::PausedState: return "Paused";
    default: return "Stopped";
  }
}

double QtMediaPort::Position(int player) const {
  return Valid(player) && !failed_ ? players_[static_cast<std::size_t>(player)]->player.position() / 1000.0 : 0;
}

double QtMediaPort::Duration(int player) const {
  return Valid(player) && !failed_ ? players_[static_cast<std::size_t>(player)]->player.duration() / 1000.0 : 0;
}

std::unique_ptr<MediaPort> MakeDesktopMediaPort() {
  if (!SoundCanPlay()) return std::make_unique<SilentMediaPort>();
  return std::make_unique<QtMediaPort>();
}

}  // namespace bb
