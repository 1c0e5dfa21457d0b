#include "base/static_store.h"

namespace Vantle {
namespace {
StaticStoreBase* latestStore = nullptr;
}

void StaticStoreBase::Register() { next = std::exchange(latestStore, this); }

void ResetStaticStores() {
  // A destructor may use another store again, which then rejoins the list.
  while (StaticStoreBase* store = latestStore) {
    latestStore = store->next;
    store->Reset();
  }
}

}  // namespace Vantle
