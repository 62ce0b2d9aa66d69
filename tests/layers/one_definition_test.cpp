// No two files under src/ define a class, struct, union or enum of one name in one
// named namespace. Every layer links into the one program, so two such definitions
// are one type with two layouts there: undefined behaviour that only the optimised
// program's link-time pass reports, which the test build never runs. Types inside an
// unnamed namespace belong to their file and may repeat.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// The text without comments, string and character literals and preprocessor lines,
// each replaced by a blank so that the tokens around them stay apart.
std::string CodeOnly(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  bool lineStart = true;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (lineStart && c == '#') {
      // A directive runs to the end of its line, with its continuations.
      while (i < s.size() && !(s[i] == '\n' && s[i - 1] != '\\')) ++i;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const std::size_t end = s.find("*/", i + 2);
      i = end == std::string::npos ? s.size() : end + 2;
      out += ' ';
      continue;
    }
    if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') {
      // A raw string: R"delim( ... )delim".
      const std::size_t open = s.find('(', i + 2);
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = s.find(close, open);
      i = end == std::string::npos ? s.size() : end + close.size();
      out += ' ';
      continue;
    }
    if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
      // A digit separator (1'000) is not a character literal.
      ++i;
      while (i < s.size() && s[i] != c) i += s[i] == '\\' ? 2 : 1;
      ++i;
      out += ' ';
      continue;
    }
    if (c == '\n') lineStart = true;
    else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
    out += c;
    ++i;
  }
  return out;
}

std::vector<std::string> Tokens(const std::string& code) {
  std::vector<std::string> tokens;
  for (std::size_t i = 0; i < code.size();) {
    const unsigned char c = static_cast<unsigned char>(code[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (std::isalnum(c) || c == '_') {
      std::size_t j = i;
      while (j < code.size() && (std::isalnum(static_cast<unsigned char>(code[j])) || code[j] == '_')) ++j;
      tokens.push_back(code.substr(i, j - i));
      i = j;
    } else if (c == ':' && i + 1 < code.size() && code[i + 1] == ':') {
      tokens.emplace_back("::");
      i += 2;
    } else {
      tokens.emplace_back(1, code[i]);
      ++i;
    }
  }
  return tokens;
}

bool IsIdentifier(const std::string& t) {
  return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

// The type a statement's head defines before its "{" (tokens from the statement's
// start): its name, or empty when the head defines none (a function, a namespace, a
// specialisation, an initialiser).
std::string DefinedType(std::vector<std::string> head) {
  // A template's parameter list goes first: its "class T" names no definition.
  if (!head.empty() && head[0] == "template") {
    std::size_t i = 1, depth = 0;
    for (; i < head.size(); ++i) {
      if (head[i] == "<") ++depth;
      else if (head[i] == ">" && --depth == 0) break;
    }
    head.erase(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, head.size())));
  }
  std::size_t k = 0;
  while (k < head.size() && head[k] != "struct" && head[k] != "class" && head[k] != "union" && head[k] != "enum") {
    if (head[k] == "(" || head[k] == "=") return {};
    ++k;
  }
  if (k == head.size()) return {};
  ++k;
  if (k < head.size() && (head[k] == "class" || head[k] == "struct")) ++k;  // enum class
  // Attributes and alignment before the name.
  while (k < head.size() && (head[k] == "[" || head[k] == "alignas")) {
    int depth = 0;
    do {
      if (head[k] == "[" || head[k] == "(") ++depth;
      else if (head[k] == "]" || head[k] == ")") --depth;
      ++k;
    } while (k < head.size() && depth > 0);
  }
  if (k >= head.size() || !IsIdentifier(head[k])) return {};
  // A name qualified from outside (struct std::hash<X>) or a specialisation.
  if (k + 1 < head.size() && (head[k + 1] == "<" || head[k + 1] == "::")) return {};
  return head[k];
}

// Every type defined directly in a named namespace of the file, qualified.
std::vector<std::string> NamespaceTypes(const std::string& text) {
  const std::vector<std::string> tokens = Tokens(CodeOnly(text));
  struct Scope {
    enum Kind { Namespace, Anonymous, Other } kind;
    std::string name;
  };
  std::vector<Scope> scopes;
  std::vector<std::string> types;
  std::vector<std::string> head;
  auto atNamespaceScope = [&scopes] {
    for (const Scope& s : scopes)
      if (s.kind != Scope::Namespace) return false;
    return !scopes.empty();
  };
  auto qualified = [&scopes](const std::string& name) {
    std::string q;
    for (const Scope& s : scopes) q += s.name + "::";
    return q + name;
  };
  for (const std::string& t : tokens) {
    if (t == "{") {
      if (!head.empty() && (head[0] == "namespace" || (head[0] == "inline" && head.size() > 1 && head[1] == "namespace"))) {
        std::string name;
        for (std::size_t i = head[0] == "namespace" ? 1 : 2; i < head.size(); ++i) name += head[i];
        scopes.push_back({name.empty() ? Scope::Anonymous : Scope::Namespace, name});
      } else if (head.size() == 1 && head[0] == "extern") {
        scopes.push_back({Scope::Namespace, ""});  // extern "C" (its literal was blanked)
      } else {
        const std::string type = DefinedType(head);
        if (!type.empty() && atNamespaceScope()) types.push_back(qualified(type));
        scopes.push_back({Scope::Other, type});
      }
      head.clear();
    } else if (t == "}") {
      if (!scopes.empty()) scopes.pop_back();
      head.clear();
    } else if (t == ";") {
      head.clear();
    } else if (t == ":" && !head.empty() && (head.back() == "public" || head.back() == "private" || head.back() == "protected")) {
      head.clear();
    } else {
      head.push_back(t);
    }
  }
  return types;
}

TEST(OneDefinition, TheFinderSeesNamespaceTypesAndLeavesFileLocalOnesAlone) {
  const std::string sample = R"(
#include <string>
#define SHAPE struct Hidden {
namespace bb {
// struct InComment {};
struct Outer { struct Nested {}; int f() { struct InBody {}; return 0; } };
enum class Kind : int { A, B };
template <class T> struct Box { T t; };
template <> struct Box<int> { int t; };
class [[nodiscard]] Marked final : public Outer {};
struct Declared;
int Answer(struct Declared* d);
const char* text = "struct InString {";
namespace {
struct FileLocal {};
}
namespace inner {
union Bits { int i; };
}
}
namespace std { template <> struct hash<bb::Outer> { }; }
)";
  const std::vector<std::string> want = {"bb::Outer", "bb::Kind", "bb::Box", "bb::Marked", "bb::inner::Bits"};
  EXPECT_EQ(NamespaceTypes(sample), want);
}

TEST(OneDefinition, NoTypeIsDefinedInTwoFiles) {
  std::map<std::string, std::set<std::string>> where;
  for (const auto& e : fs::recursive_directory_iterator(test::SourceDir() / "src")) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = fs::relative(e.path(), test::SourceDir()).string();
    for (const std::string& type : NamespaceTypes(text.str())) where[type].insert(file);
  }
  ASSERT_GT(where.size(), 500u);
  for (const auto& [type, files] : where) {
    if (files.size() < 2) continue;
    std::string list;
    for (const std::string& f : files) list += " " + f;
    ADD_FAILURE() << type << " is defined in" << list;
  }
}

}  // namespace
}  // namespace bb
