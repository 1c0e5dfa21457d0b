/*
 * Keeps a single login state for the whole program; any status may follow any other, as no order
 * is checked.
 */
#include "core/application/application_status.h"

#include "base/static_store.h"

namespace Vantle {
namespace {

StaticStore<ApplicationStatus::LoginStatus> loginState;

}  // namespace

ApplicationStatus::LoginStatus ApplicationStatus::LoginState() { return *loginState; }

void ApplicationStatus::SetLoginStatus(LoginStatus loginStatus) { *loginState = loginStatus; }

}  // namespace Vantle
