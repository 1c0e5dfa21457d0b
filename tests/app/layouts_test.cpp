/*
 * Loads every layout once, then builds the battle page in one go and in slices and compares the
 * two. Describe turns a node tree into text, so any difference in what it records becomes a
 * difference between two strings. For the second build the page has to be defined again and
 * prepared, and then given time until no work is wanted.
 */
#include "engine/layout/layouts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/files.h"
#include "base/format.h"
#include "base/sliced_job.h"
#include "engine/resources/resources.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

TEST(LayoutsTest, EveryLayoutLoads) {
  // ADD_FAILURE does not end the test, so one run lists every broken layout.
  for (const std::string& error : Layouts::CheckAll()) ADD_FAILURE() << "resources/" << error;
}

// A line a node: its place, flags, components, pictures and texts, and then its children.
void Describe(const Node& node, int depth, std::string& out) {
  // The indent is the depth, so a node under the wrong parent shows even if the rest is equal. -99
  // is written where a node sets no sorting layer or order.
  out += Format("{0}{1} {2} {3},{4} {5},{6} {7},{8} {9},{10} {11},{12} {13} {14} {15} {16}:", std::string(depth, ' '),
                node.Name, node.IsActive(), node.AnchorMin.x, node.AnchorMin.y, node.AnchorMax.x, node.AnchorMax.y,
                node.Pivot.x, node.Pivot.y, node.AnchoredPosition.x, node.AnchoredPosition.y, node.SizeDelta.x,
                node.SizeDelta.y, node.Scale.x, node.EulerAngles.z, node.SortingLayer.value_or(-99),
                node.SortingOrder.value_or(-99));
  for (const auto& component : node.Components()) {
    out += " " + component->TypeName() + (component->IsEnabled() ? "" : "(off)");
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      out += Format("[{0} {1}]", image->Sprite ? image->Sprite->Name() : "-", image->Color.a);
    }
    if (const auto* label = dynamic_cast<const Label*>(component.get())) out += "[" + label->Text + "]";
  }
  out += "\n";
  for (const auto& child : node.Children()) Describe(*child, depth + 1, out);
}

std::string Describe(const Node& root) {
  std::string out;
  Describe(root, 0, out);
  return out;
}

// Built a slice at a time, with the frame's own work between the slices, the battle page is the one built at once.
TEST(LayoutsTest, TheBattlePageBuiltInSlicesIsTheOneBuiltAtOnce) {
  const std::string scene = "InGameScene";
  const std::string atOnce = Describe(*Layouts::BuildScene(scene));
  // Defined again, the page is forgotten and built afresh.
  const std::string file = "battle/in_game_scene.xml";
  Layouts::Define(*Files::Read(Resources::Root() + "/" + file), file);
  Layouts::PrepareScene(scene, false);
  int slices = 0;
  while (SpareTime::IsWanted() && slices < 100'000) {
    SpareTime::Give(std::chrono::steady_clock::now() + std::chrono::milliseconds(10), std::chrono::milliseconds(2),
                    [&] {
                      ++slices;
                      // Other builds run between the slices; state that the page's unfinished
                      // build shared with them would show up in the comparison.
                      Layouts::BuildAsset("ChargeBurst");
                      Layouts::Build(R"(<group><group name="between"/></group>)")->Destroy();
                    });
  }
  // A page finished in a few slices would hardly have been interrupted, and the comparison would
  // prove little.
  EXPECT_GT(slices, 10);
  const std::string inSlices = Describe(*Layouts::BuildScene(scene));
  // Two empty pages would also be equal, so the page must have more than 5000 lines.
  EXPECT_GT(std::count(atOnce.begin(), atOnce.end(), '\n'), 5000);
  // mismatch stops at the end of the shorter text, so both ends are tested: "ab" against "abc"
  // leaves the first at its end and the second on "c".
  const auto [differs, other] = std::mismatch(atOnce.begin(), atOnce.end(), inSlices.begin(), inSlices.end());
  if (differs != atOnce.end() || other != inSlices.end()) {
    const auto lineOf = [](const std::string& text, size_t at) {
      // Searches from the character before, so that a difference on a line break itself yields the
      // line it ends. In "a\nbc", position 3 finds the break at 1 and the line starts at 2.
      const size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
      return text.substr(start == std::string::npos ? 0 : start + 1, 200);
    };
    ADD_FAILURE() << "at once:   " << lineOf(atOnce, differs - atOnce.begin())
                  << "\nin slices: " << lineOf(inSlices, other - inSlices.begin());
  }
}

}  // namespace
}  // namespace Vantle
