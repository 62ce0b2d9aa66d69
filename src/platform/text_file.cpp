/*
 * Writes, reads and extends text files whose lines are written with CR LF, and takes the text out
 * of a quoted field. Whole files go through record_file's functions, while AppendLine opens the
 * file itself and so has to tell the cache of the change.
 */
#include "platform/text_file.h"

#include "platform/file_bytes_cache.h"

#include <cstdio>
#include <stdexcept>

#include "platform/bytes.h"
#include "platform/paths.h"
#include "platform/record_file.h"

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
      // Drops one CR before the LF, so files with either line ending read alike; an empty line is
      // kept as an empty string.
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // A last line without a line end still counts, while a final line end adds no empty line.
  if (!cur.empty()) {
    if (cur.back() == '\r') cur.pop_back();
    lines.push_back(cur);
  }
  return lines;
}

void AppendLine(const std::filesystem::path& file, const std::string& line) {
  bool existed = FileExists(file);
  FolderTime before = existed ? FolderTime{} : FolderTimeOfFile(file);
  std::FILE* f = std::fopen(file.c_str(), "ab");
  if (!f) throw std::runtime_error("cannot append to " + file.string());
  if (!existed) NoteAdded(file, before);
  std::string s = line + "\r\n";
  bool ok = std::fwrite(s.data(), 1, s.size(), f) == s.size();
  // The close comes first in the condition so that it runs even after a short write.
  ok = std::fclose(f) == 0 && ok;
  NoteFileChanged(file);  // a kept copy is read again, a look taken again
  if (!ok) throw std::runtime_error("cannot append to " + file.string());
}

// Takes what stands between the first two quotes, untrimmed: x"ab "y gives "ab " with its blank.
// Without a closing quote the rest of the line is taken; without any quote the whole line is
// trimmed.
std::string UnquoteField(const std::string& line) {
  auto first = line.find('"');
  if (first == std::string::npos) return Trim(line);
  auto second = line.find('"', first + 1);
  if (second == std::string::npos) return line.substr(first + 1);
  return line.substr(first + 1, second - first - 1);
}

}  // namespace bb
