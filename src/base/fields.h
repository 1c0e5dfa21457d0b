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

// What a reply reporting success must give of its record's fields; the rest may be left out, and then keep their
// defaults. The declarations name the members themselves, and the names that a reply is checked for are taken from the
// record's field list (MemberDemandsOf), so a declaration cannot outlive a renamed field. Every reply record says one
// of VANTLE_SUCCESS_HOLDS and VANTLE_SUCCESS_HOLDS_NOTHING: a request of a record that says neither does not compile.

// Members a success must give, neither omitted nor null: without them it does not say what the server did.
#define VANTLE_SUCCESS_HOLDS(...)      \
  template <class V>                   \
  void VisitSuccessHolds(V& visitor) { \
    visitor(__VA_ARGS__);              \
  }

// A success holds nothing beyond the common fields: its code alone says what the server did.
#define VANTLE_SUCCESS_HOLDS_NOTHING() \
  template <class V>                   \
  void VisitSuccessHolds(V&) {}

// Beside either of the two: members a success must name, though null is a value of its own (none), while an omitted
// one would stand for a default that misstates what the server did.
#define VANTLE_SUCCESS_NAMES(...)      \
  template <class V>                   \
  void VisitSuccessNames(V& visitor) { \
    visitor(__VA_ARGS__);              \
  }
