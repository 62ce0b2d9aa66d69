#include "platform/files/text_file.h"

#include "platform/files/file_bytes_cache.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"

namespace bb {

void WriteFieldLines(const std::filesystem::path& file, const std::vector<TextField>& fields) {
  std::string content;
  for (const auto& f : fields) {
    content += f.quoted ? "\"" + f.text + "\"" : f.text;
    content += "\r\n";
  }
  WriteWholeFile(file, Bytes(content.begin(), content.end()));
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  Bytes raw = ReadWholeFile(file);
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char c = static_cast<char>(raw[i]);
    if (c == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) {
    if (cur.back() == '\r') cur.pop_back();
    lines.push_back(cur);
  }
  return lines;
}

void AppendLine(const std::filesystem::path& file, const std::string& line) {
  // Opened straight for appending, a stat and a stream's set-up spared: a game adds
  // its injuries' lines one by one. Only a missing file is looked into first, so the
  // folder's index learns of the new name.
  int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    const FolderTime before = FolderTimeOfFile(file);
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd >= 0) NoteAdded(file, before);
  }
  if (fd < 0) throw std::runtime_error("cannot append to " + file.string());
  const std::string s = line + "\r\n";
  bool ok = true;
  for (std::size_t done = 0; ok && done < s.size();) {
    const ssize_t wrote = ::write(fd, s.data() + done, s.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    ok = wrote > 0;
    if (ok) done += static_cast<std::size_t>(wrote);
  }
  ok = ::close(fd) == 0 && ok;
  NoteFileChanged(file);  // a kept copy is read again, a look taken again
  if (!ok) throw std::runtime_error("cannot append to " + file.string());
}

std::string UnquoteField(const std::string& line) {
  auto first = line.find('"');
  if (first == std::string::npos) return Trim(line);
  auto second = line.find('"', first + 1);
  if (second == std::string::npos) return line.substr(first + 1);
  return line.substr(first + 1, second - first - 1);
}

}  // namespace bb
