#pragma once

namespace Vantle {

// The base of the payloads that renderers accept as one kind: those of the battle, and the home screen's.
class DomainPayloadObjectBase {
 public:
  virtual ~DomainPayloadObjectBase() = default;

 protected:
  DomainPayloadObjectBase() = default;
};

}  // namespace Vantle
