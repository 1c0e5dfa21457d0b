// An error in the log fails the running test unless the test has announced it.
#pragma once

#include <string>
#include <vector>

namespace Vantle {

// The test must log at least one error that contains `text`, and may log any number of them.
void ExpectLoggedError(const std::string& text);
// The test may log errors that contain `text`.
void AllowLoggedError(const std::string& text);
// Every message of the running test so far, of any level.
std::vector<std::string> LoggedMessages();

// An empty folder of the running test's own, removed when it ends. It is also the test's XDG home.
const std::string& TestDirectory();

}  // namespace Vantle
