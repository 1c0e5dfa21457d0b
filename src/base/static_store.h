// Process-wide state that a test, or a restart in the pilot, can reset.
//
//   StaticStore<std::vector<Row>> rows;   // At namespace scope, or as an `inline static` member.
//   rows->push_back(row);
//
// The value starts as T{} on first use; give it other defaults by making T a small struct. Main thread only.
#pragma once

#include <utility>

namespace Vantle {

// Returns every store to its unused state, the latest used first.
void ResetStaticStores();

class StaticStoreBase {
 protected:
  ~StaticStoreBase() = default;
  void Register();

 private:
  friend void ResetStaticStores();
  virtual void Reset() = 0;

  StaticStoreBase* next = nullptr;
};

template <class T>
class StaticStore final : StaticStoreBase {
 public:
  constexpr StaticStore() = default;
  StaticStore(const StaticStore&) = delete;
  StaticStore& operator=(const StaticStore&) = delete;

  T& operator*() {
    if (!value) {
      value = new T{};
      Register();
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  void Reset() override { delete std::exchange(value, nullptr); }

  T* value = nullptr;  // Not freed at exit, so that no destructor depends on the order of static destruction.
};

}  // namespace Vantle
