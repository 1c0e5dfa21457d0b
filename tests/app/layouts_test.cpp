#include "engine/layout/layouts.h"

#include <gtest/gtest.h>

namespace Vantle {
namespace {

TEST(LayoutsTest, EveryLayoutLoads) {
  for (const std::string& error : Layouts::CheckAll()) ADD_FAILURE() << "resources/" << error;
}

}  // namespace
}  // namespace Vantle
