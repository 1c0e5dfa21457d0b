// A record lists its fields once, in a public section; every encoding in base/codec/ walks that list.
//
//   struct MasterOrderItemDto {
//     int id = 0;
//     int amount = 0;
//     VANTLE_FIELDS(id, amount)
//   };
//
// A field is a bool, a number, an enumeration, a std::string, another record, or a vector, array, pair, optional,
// shared_ptr, map or OrderedMap of such. Private members may be listed too.
#pragma once

#define VANTLE_FIELDS(...)                            \
  template <class V>                                  \
  void VisitFields(V& visitor) {                      \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// The base's fields, followed by these.
#define VANTLE_DERIVED_FIELDS(Base, ...)              \
  template <class V>                                  \
  void VisitFields(V& visitor) {                      \
    Base::VisitFields(visitor);                       \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// The fields that a reply reporting success must give, neither omitted nor null (ReadJsonNotingAbsent): without them
// it does not say what the server did. The compiler refuses a name that is not a member. Every reply record says one
// of the two: a request of a record that says neither does not compile.
#define VANTLE_SUCCESS_HOLDS(...)                           \
  static constexpr const char* SuccessHolds = #__VA_ARGS__; \
  template <class V>                                        \
  void VisitSuccessHolds(V& visitor) {                      \
    visitor(#__VA_ARGS__, __VA_ARGS__);                     \
  }

// A success holds nothing beyond the common fields: its code alone says what the server did.
#define VANTLE_SUCCESS_HOLDS_NOTHING()            \
  static constexpr const char* SuccessHolds = ""; \
  template <class V>                              \
  void VisitSuccessHolds(V&) {}
