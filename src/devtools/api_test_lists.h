// The API test forms: the main list with the environment switch, and one form for each area of the game.
#pragma once

#include "devtools/api_test_form.h"

namespace Vantle {

// Main list: user, login, master data, friends, orders, tutorial and member sale, over the normal panel.
class TestApiList : public ApiTestForm {
 public:
  void Bind(Binder& bind) override;

  // One for each environment toggle. Turning one on switches; turning it off does nothing.
  void LocalConnection(bool isOn);
  void DevConnection(bool isOn);
  void StableConnection(bool isOn);
  void OnSetDebugServerComplete() {}

 protected:
  const ApiTestTable& Table() const override;
  void OnStart() override;

 private:
  void Connect(bool isOn, const std::string& settingName);
};

class TestCharacterApiList : public ApiTestForm {
 protected:
  const ApiTestTable& Table() const override;
};

class TestItemApiList : public ApiTestForm {
 protected:
  const ApiTestTable& Table() const override;
};

class TestMissionApiList : public ApiTestForm {
 protected:
  const ApiTestTable& Table() const override;
};

class TestPresentApiList : public ApiTestForm {
 protected:
  const ApiTestTable& Table() const override;
};

class TestGachaApiList : public ApiTestForm {
 protected:
  const ApiTestTable& Table() const override;
};

// The login reply as JSON, with its keys masked.
std::string MaskedLoginJson(const struct LoginResponseDto& reply);

}  // namespace Vantle
