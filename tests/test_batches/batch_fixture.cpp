// A test program for the batch runner's check: tests that pass, one that fails and one
// that ends its process, each of which leaves a mark file when it runs.
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

void Mark() {
  const char* folder = std::getenv("BB_BATCH_MARKS");
  ASSERT_NE(folder, nullptr);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  std::ofstream(std::string(folder) + "/" + name) << "ran\n";
}

TEST(Batch, First) { Mark(); }
TEST(Batch, Fails) {
  Mark();
  EXPECT_EQ(1, 2);
}
TEST(Batch, EndsTheProcess) {
  Mark();
  std::abort();
}
TEST(Batch, AfterTheEnd) { Mark(); }
TEST(Batch, Last) { Mark(); }

class Seeded : public ::testing::TestWithParam<int> {};
TEST_P(Seeded, Runs) {
  Mark();
  EXPECT_NE(GetParam(), 2);
}
INSTANTIATE_TEST_SUITE_P(Values, Seeded, ::testing::Values(1, 2, 3));

}  // namespace
