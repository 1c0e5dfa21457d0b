#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "base/files.h"
#include "base/moments.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

// The moments of two processes fall into one file, in the order in which they came; none are noted without the file.
TEST(Moments, TwoProcessesNoteIntoOneFileInTheOrderOfTheirMoments) {
  const std::string path = TestDirectory() + "/moments";
  Moments::Note("before the file is named");
  ASSERT_EQ(::setenv(Moments::FileVariable, path.c_str(), 1), 0);
  Moments::Note("the parent begins");
  const pid_t child = ::fork();
  if (child == 0) {
    Moments::Note("the child runs");
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  Moments::Note("the parent ends");
  ::unsetenv(Moments::FileVariable);
  Moments::Note("after the file is no longer named");

  std::vector<std::string> names;
  int64_t last = 0;
  for (const Moments::Moment& moment : Moments::Read(path)) {
    names.push_back(moment.Name);
    EXPECT_GE(moment.Nanoseconds, last);
    last = moment.Nanoseconds;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"the parent begins", "the child runs", "the parent ends"}));
}

}  // namespace
}  // namespace Vantle
