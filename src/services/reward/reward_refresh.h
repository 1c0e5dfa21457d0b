// Fetches what a battle may have changed on the server, so that the footer's badges are right.
#pragma once

namespace Vantle {

void RefreshMandates();

}  // namespace Vantle
