// What a tap on a banner does.
#pragma once

namespace Vantle {

struct MasterBannerDto;

class BannerClickActionExecuteService {
 public:
  void Execute(const MasterBannerDto& masterBannerDto) const;
};

}  // namespace Vantle
