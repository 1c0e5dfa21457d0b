// The tutorial's scripts come from the resources, and its marks from this device's preferences.
#include "base/installable.h"
#include "domain/tutorial/tutorial_storage.h"
#include "engine/platform/preferences.h"
#include "engine/resources/resources.h"

namespace Vantle {
namespace {

class TutorialFiles final : public TutorialStorage {
 public:
  std::optional<std::string> ScriptText(const std::string& path) override {
    const auto file = Resources::Load<TextAsset>(path);
    return file ? std::optional(file->Text) : std::nullopt;
  }
  int Mark(const std::string& key) override { return Preferences::GetInt(key); }
  void SetMark(const std::string& key, int value) override { Preferences::SetInt(key, value); }
};

const bool madeByDefault = TutorialStorage::MakeByDefault(
    []() -> std::shared_ptr<TutorialStorage> { return std::make_shared<TutorialFiles>(); });

}  // namespace
}  // namespace Vantle
