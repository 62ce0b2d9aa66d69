// The built site opened in a real browser, headless: each page parses into one
// preformatted block, the entry page's anchors lead where the frame wrote them, and
// data text with markup arrives as text. A machine without the browser fails here
// (scripts/setup.sh installs it).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "website_fixture.h"

namespace bb {
namespace {

// Finds a Chromium command by asking the shell, builds a small league's site on disk, then has the
// browser load three of its pages from file URLs and print the tree it parsed. The checks search
// that printed text, so they see the browser's own spelling, with lowercase tags and quoted
// attributes, and not the bytes the site builder wrote. An empty string stands for failure: no
// command found, or no pipe opened.
std::string Browser() {
  for (const char* name : {"chromium", "chromium-browser"}) {
    const std::string probe = std::string("command -v ") + name + " >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) return name;
  }
  return {};
}

// The page's document as the browser built it.
std::string DumpDom(const std::string& browser, const std::filesystem::path& profile, const std::filesystem::path& page) {
  // The single quotes keep a path with blanks in one shell argument. Only standard output reaches
  // the pipe; the browser's messages on stderr are discarded.
  const std::string command = browser + " --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir='" +
                              profile.string() + "' --dump-dom 'file://" + page.string() + "' 2>/dev/null";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buf{};
  // The last block is usually shorter than the buffer, so just the n bytes read are appended; a
  // read of 0 ends the loop.
  for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0;) out.append(buf.data(), n);
  pclose(pipe);
  return out;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(WebsiteBrowserTest, PagesParseIntoOneBlockWithTheirAnchorsAndEscapedText) {
  const std::string browser = Browser();
  ASSERT_FALSE(browser.empty()) << "no chromium on this machine: run scripts/setup.sh";
  test::WebsiteLeague L;
  L.SetTitle("Bat & Ball <League>");
  L.Played(1, 2, 5, 3, "Town1 <b>tops</b> Town2", {"Smith <3> & Co", "second line"});
  L.Scheduled(2, 1, 9, 9);
  WebsiteOptions o;
  o.records = o.battingLeaders = o.teamPages = o.upcomingGames = true;
  o.gameList = 1;
  ASSERT_TRUE(L.Build(o).finished);
  // The profile lives under the test's own root, apart from the user's, and the three page loads
  // share it.
  const std::filesystem::path profile = L.t.root() / "browser-profile";

  const std::string index = DumpDom(browser, profile, L.Site() / "index.htm");
  ASSERT_FALSE(index.empty());
  EXPECT_EQ(Count(index, "<pre>"), 1u) << index;
  for (const char* anchor : {"<a href=\"Records.htm\">League Record Book</a>",
                             "<a href=\"BattingLeaders.htm\">Batting Leaders</a>",
                             "<a href=\"box1.htm\">Town1 &lt;b&gt;tops&lt;/b&gt; Town2</a>", "<a href=\"teampage1.htm\">"})
    EXPECT_NE(index.find(anchor), std::string::npos) << anchor;
  EXPECT_NE(index.find("<title>    Bat &amp; Ball &lt;League&gt;</title>"), std::string::npos);
  // An unescaped <League> in the page body would have become an element, which the browser prints
  // in lowercase, hence the lowercase search.
  EXPECT_EQ(index.find("<league>"), std::string::npos);
  EXPECT_EQ(index.find("<b>"), std::string::npos);

  const std::string team = DumpDom(browser, profile, L.Site() / "teampage1.htm");
  EXPECT_EQ(Count(team, "<pre>"), 1u) << team;
  EXPECT_NE(team.find("Abbott,Sam"), std::string::npos);

  const std::string box = DumpDom(browser, profile, L.Site() / "box1.htm");
  EXPECT_EQ(Count(box, "<pre>"), 1u) << box;
  EXPECT_NE(box.find("Smith &lt;3&gt; &amp; Co"), std::string::npos);
  EXPECT_NE(box.find("<h1>Town1 5 Town2 3</h1>"), std::string::npos);
}

}  // namespace
}  // namespace bb
