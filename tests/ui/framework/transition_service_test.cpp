/*
 * Checks that the way to the store opens the address saved for this platform, and nothing when
 * just the other platform's is known.
 */
#include "ui/transitions/transition_service.h"

#include <gtest/gtest.h>

#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "engine/window/desktop.h"

namespace Vantle {
namespace {

TEST(TransitionToStore, OpensTheSavedAddressOfThisPlatformAndNoOther) {
  const auto user = LocalStorage::LoadFromFile<UserLocalData>();
  user->appleStoreUri = "https://vantle.test/other-platform";
  LocalStorage::SaveToFile(user);
  TransitionService::TransitionToStore();
  EXPECT_EQ(Desktop::LastOpenedUrl(), "");

  user->GooglePlayUri = "https://vantle.test/this-platform";
  // The service gets no argument and reads the stored data, so a changed address counts once
  // saved.
  LocalStorage::SaveToFile(user);
  TransitionService::TransitionToStore();
  EXPECT_EQ(Desktop::LastOpenedUrl(), "https://vantle.test/this-platform");
}

}  // namespace
}  // namespace Vantle
