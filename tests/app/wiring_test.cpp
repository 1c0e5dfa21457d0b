// The game wires every small interface of a lower layer as it starts, and one left without an implementation stops
// the start with its name instead of answering nothing.
#include <gmock/gmock.h>

#include <stdexcept>

#include "app/wiring.h"
#include "assets/loading_ui.h"
#include "base/installable.h"
#include "net/errors/error_ui.h"
#include "net/transport/exchange_observer.h"
#include "services/login/login_observer.h"
#include "ui/framework/feature_popups.h"

namespace Vantle {
namespace {

using testing::HasSubstr;

TEST(Wiring, EveryInterfaceIsInstalledAtTheStart) {
  EXPECT_THAT(Installations::Missing(),
              testing::IsSupersetOf({"ErrorUi", "ExchangeObserver", "FeaturePopups", "LoadingUi", "LoginObserver"}));
  WireLayers();
  EXPECT_THAT(Installations::Missing(), testing::IsEmpty());
}

TEST(Wiring, AnInterfaceLeftOutStopsTheStartWithItsName) {
  WireLayers();
  LoginObserver::Install(nullptr);
  FeaturePopups::Install(nullptr);
  EXPECT_THAT([] { Installations::RequireAll(); },
              testing::Throws<std::logic_error>(testing::Property(
                  &std::logic_error::what, testing::StrEq("nothing is installed for FeaturePopups, LoginObserver"))));
}

// What a lower layer asks of an interface that nothing implements fails at once, named, rather than doing nothing.
TEST(Wiring, AnInterfaceWithoutAnImplementationRefusesToAnswer) {
  const auto refusal = [](const char* name) {
    return testing::Throws<std::logic_error>(
        testing::Property(&std::logic_error::what, testing::EndsWith(std::string(" ") + name)));
  };
  EXPECT_THAT([] { ErrorUi::Get().OpenUserProfilePopup(); }, refusal("ErrorUi"));
  EXPECT_THAT([] { ExchangeObserver::Get().PlayLoadingAnimation(); }, refusal("ExchangeObserver"));
  EXPECT_THAT([] { LoadingUi::Get().HideAllMasks(); }, refusal("LoadingUi"));
  EXPECT_THAT([] { LoginObserver::Get().InitializeCommonHeader(); }, refusal("LoginObserver"));
  EXPECT_THAT([] { FeaturePopups::Get().OpenUserProfile(); }, refusal("FeaturePopups"));
}

}  // namespace
}  // namespace Vantle
