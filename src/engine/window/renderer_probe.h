// Which renderer GL would give, asked of a short-lived copy of the program, so that the game itself loads GL only
// where it will draw with it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantle {

// The option that makes the program a probe; it must come alone, before any other.
inline constexpr std::string_view ProbeRendererOption = "--probe-renderer";

// Opens a hidden GL window, prints "renderer: NAME" and ends the process, with 0 where it found a name. Nothing else of
// the game is started.
[[noreturn]] void RunRendererProbe();

// Mesa's, and the like, name themselves so in their renderer string.
bool NamesSoftwareRasteriser(std::string_view renderer);

enum class ProbeAnswer { Software, Hardware, Unknown };

// What a probe's output says; Unknown where it printed no renderer line or did not end well.
ProbeAnswer ReadProbeAnswer(std::string_view output, bool endedWell);

class RendererProbe {
 public:
  // Starts the program with the arguments, without a shell, its output read through a pipe.
  RendererProbe(const std::string& program, const std::vector<std::string>& arguments,
                std::chrono::milliseconds timeout);
  // The program itself, as a probe.
  static RendererProbe OfThisProgram();
  RendererProbe(RendererProbe&& other) noexcept;
  RendererProbe& operator=(RendererProbe&&) = delete;
  ~RendererProbe();

  // Waits for the probe, until the timeout counted from its start; a probe still running then is killed.
  ProbeAnswer Answer();

 private:
  void Stop();

  int process = -1;
  int output = -1;
  std::chrono::steady_clock::time_point deadline;
  std::optional<ProbeAnswer> answer;
};

}  // namespace Vantle
