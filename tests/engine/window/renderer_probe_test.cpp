/*
 * Checks how a renderer is judged to be software or hardware from the output of a separate
 * program. ReadProbeAnswer is tested alone on sample outputs, then RendererProbe is run with small
 * system commands that print, fail or hang.
 */
#include "engine/window/renderer_probe.h"

#include <gtest/gtest.h>

namespace Vantle {
namespace {

using namespace std::chrono_literals;

TEST(RendererProbe, ReadsTheRendererLine) {
  const struct {
    std::string_view Output;
    bool EndedWell;
    ProbeAnswer Expected;
  } cases[] = {
      {"renderer: llvmpipe (LLVM 15.0.6, 256 bits)\n", true, ProbeAnswer::Software},
      {"a warning\nrenderer: SwiftShader Device\n", true, ProbeAnswer::Software},
      {"renderer: Mesa Intel(R) UHD Graphics 620 (KBL GT2)\n", true, ProbeAnswer::Hardware},
      {"renderer: NVIDIA GeForce GTX 1060/PCIe/SSE2", true, ProbeAnswer::Hardware},
      {"renderer: llvmpipe\n", false, ProbeAnswer::Unknown},
      {"renderer: \n", true, ProbeAnswer::Unknown},
      {"llvmpipe\n", true, ProbeAnswer::Unknown},
      {"", true, ProbeAnswer::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadProbeAnswer(c.Output, c.EndedWell), c.Expected) << c.Output;
}

TEST(RendererProbe, AnswersFromTheProgramsOutput) {
  EXPECT_EQ(RendererProbe("/bin/echo", {"renderer: llvmpipe"}, 3s).Answer(), ProbeAnswer::Software);
  EXPECT_EQ(RendererProbe("/bin/echo", {"renderer: Radeon RX 580"}, 3s).Answer(), ProbeAnswer::Hardware);
}

TEST(RendererProbe, CannotTellFromASilentFailingOrMissingProgram) {
  // Ending well is not enough: without output there is nothing to judge by.
  EXPECT_EQ(RendererProbe("/bin/true", {}, 3s).Answer(), ProbeAnswer::Unknown);
  EXPECT_EQ(RendererProbe("/bin/false", {}, 3s).Answer(), ProbeAnswer::Unknown);
  EXPECT_EQ(RendererProbe("/nonexistent/probe", {}, 3s).Answer(), ProbeAnswer::Unknown);
}

TEST(RendererProbe, GivesUpOnAHangingProgramAtTheTimeout) {
  // Taken before the probe is built, so the limit also covers starting the program. The 2 s leave
  // room for a slow machine but are far below the 10 s sleep.
  const auto start = std::chrono::steady_clock::now();
  RendererProbe probe("/bin/sleep", {"10"}, 200ms);
  EXPECT_EQ(probe.Answer(), ProbeAnswer::Unknown);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  // Asking again after the timeout gives the same answer.
  EXPECT_EQ(probe.Answer(), ProbeAnswer::Unknown);
}

}  // namespace
}  // namespace Vantle
