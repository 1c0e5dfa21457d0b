/*
 * Forwards the three server credentials from ApiCredentials at each call and returns each as a
 * string of its own.
 */
#include "core/constants/game_constant.h"

#include "data/wire/api_credentials.h"

namespace Vantle {

std::string GameConstant::APP_ID() { return ApiCredentials::AppId(); }

std::string GameConstant::AUTH_SECRET_KEY() { return ApiCredentials::AuthSecretKey(); }

std::string GameConstant::AUTH_TOKEN() { return ApiCredentials::AuthToken(); }

}  // namespace Vantle
