/*
 * Holds both sides of a question put to a child process. In the child, RunRendererProbe makes a
 * hidden GL context, prints the renderer's name and exits. In the parent, the constructor starts
 * the child without waiting, and Answer later reads the pipe, waits for the exit and sorts the
 * name. A failed start, a bad exit or a timeout gives Unknown. The object owns the child and the
 * read end of the pipe, each set to -1 once released.
 */
#include "engine/window/renderer_probe.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

extern char** environ;

namespace Vantle {
namespace {

constexpr std::string_view AnswerPrefix = "renderer: ";
constexpr std::size_t LongestOutput = 4096;
constexpr auto ProbeTimeout = std::chrono::seconds(3);

// Never negative, because poll takes a negative timeout as no timeout at all.
int Remaining(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

void RunRendererProbe() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) std::_Exit(1);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString =
      context != nullptr ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
  const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  // The prefix is a view, so its length is passed along instead of relying on a closing zero.
  if (name != nullptr) std::printf("%.*s%s\n", static_cast<int>(AnswerPrefix.size()), AnswerPrefix.data(), name);
  // _Exit does not flush stdio, and output to a pipe is buffered, so without this the answer would
  // be lost.
  std::fflush(stdout);
  // The window, the context and the drivers go with the process; ending it at once leaves their teardown, and what
  // the drivers keep to the end, out of the probe's time.
  std::_Exit(name != nullptr ? 0 : 1);
}

bool NamesSoftwareRasteriser(std::string_view renderer) {
  std::string lower(renderer);
  // The cast to unsigned char is needed, as tolower is undefined for negative values.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "software", "swiftshader"},
                             [&](const char* word) { return lower.find(word) != std::string::npos; });
}

ProbeAnswer ReadProbeAnswer(std::string_view output, bool endedWell) {
  if (!endedWell) return ProbeAnswer::Unknown;
  for (std::size_t start = 0; start < output.size();) {
    // A last line without a line end is read too: npos is cut to the size, and the next start then
    // lies past the end.
    const std::size_t end = std::min(output.find('\n', start), output.size());
    const std::string_view line = output.substr(start, end - start);
    // Other lines that a driver may print are skipped, and so is a prefix without a name.
    // "renderer: llvmpipe" gives Software.
    if (line.starts_with(AnswerPrefix) && line.size() > AnswerPrefix.size()) {
      return NamesSoftwareRasteriser(line.substr(AnswerPrefix.size())) ? ProbeAnswer::Software : ProbeAnswer::Hardware;
    }
    start = end + 1;
  }
  return ProbeAnswer::Unknown;
}

RendererProbe::RendererProbe(const std::string& program, const std::vector<std::string>& arguments,
                             std::chrono::milliseconds timeout)
    : deadline(std::chrono::steady_clock::now() + timeout) {
  std::array<int, 2> ends{-1, -1};
  // Close-on-exec keeps both ends out of the child; the copy that dup2 makes as its standard
  // output does not carry the flag.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) {
    answer = ProbeAnswer::Unknown;
    return;
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held the write end, reading would not come to an end when the child exits.
  close(ends[1]);
  if (failed != 0) {
    close(ends[0]);
    answer = ProbeAnswer::Unknown;
    return;
  }
  process = child;
  output = ends[0];
}

RendererProbe RendererProbe::OfThisProgram() {
  return RendererProbe("/proc/self/exe", {std::string(ProbeRendererOption)},
                       std::chrono::duration_cast<std::chrono::milliseconds>(ProbeTimeout));
}

// The source is left with -1 for both, so its destructor neither kills the child nor closes the
// pipe.
RendererProbe::RendererProbe(RendererProbe&& other) noexcept
    : process(std::exchange(other.process, -1)),
      output(std::exchange(other.output, -1)),
      deadline(other.deadline),
      answer(other.answer) {}

RendererProbe::~RendererProbe() { Stop(); }

ProbeAnswer RendererProbe::Answer() {
  // The first call uses up the child and the pipe, so later calls, and a probe that failed to
  // start, get the stored answer.
  if (answer) return *answer;
  std::string text;
  // Ends at the close of the pipe, an error, the deadline or enough text. The size is checked
  // before each read, so up to 4095 + 512 bytes can gather.
  for (pollfd ready{output, POLLIN, 0}; text.size() < LongestOutput; ready.revents = 0) {
    if (poll(&ready, 1, Remaining(deadline)) <= 0) break;
    std::array<char, 512> chunk{};
    const ssize_t count = read(output, chunk.data(), chunk.size());
    if (count <= 0) break;
    text.append(chunk.data(), static_cast<std::size_t>(count));
  }
  int status = 0;
  bool ended = false;
  // The pipe can close a little before the process ends, and waitpid has no timeout, so the exit
  // is polled until the deadline.
  while (!ended) {
    ended = waitpid(process, &status, WNOHANG) == process;
    if (ended || Remaining(deadline) == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The child has been reaped and its number may be given to another process, which Stop must not
  // kill.
  if (ended) process = -1;
  Stop();
  // A name that was read still counts for nothing if the child was killed, crashed or returned an
  // error.
  answer = ReadProbeAnswer(text, ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return *answer;
}

void RendererProbe::Stop() {
  // The test matters: kill with -1 would signal every process it may reach. Waiting after the kill
  // reaps the child, so no zombie stays behind.
  if (process > 0) {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    process = -1;
  }
  if (output >= 0) close(output);
  output = -1;
}

}  // namespace Vantle
