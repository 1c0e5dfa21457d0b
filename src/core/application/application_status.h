#pragma once

namespace Vantle {

// How far the login has come. It is back at Prepare whenever the game returns to the title.
struct ApplicationStatus {
  enum class LoginStatus : int { Prepare = 0, Wait = 1, Complete = 2 };

  static LoginStatus LoginState();
  static void SetLoginStatus(LoginStatus loginStatus);

  static void SetLoginPrepare() { SetLoginStatus(LoginStatus::Prepare); }
  static void SetLoginWait() { SetLoginStatus(LoginStatus::Wait); }
  static void SetLoginComplete() { SetLoginStatus(LoginStatus::Complete); }
  static bool IsLoginComplete() { return LoginState() == LoginStatus::Complete; }
};

}  // namespace Vantle
