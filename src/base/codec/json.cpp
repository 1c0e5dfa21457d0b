#include "base/codec/json.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace Vantle {
namespace {

using Json = nlohmann::json;

class JsonSource final : public ValueSource {
 public:
  explicit JsonSource(size_t inputBytes) : ValueSource(inputBytes) {}

  ValueKind Kind(const void* node) const override {
    switch (At(node).type()) {
      case Json::value_t::null: return ValueKind::Null;
      case Json::value_t::boolean: return ValueKind::Bool;
      case Json::value_t::number_integer: return ValueKind::Integer;
      case Json::value_t::number_unsigned:
        return At(node).get<uint64_t>() > INT64_MAX ? ValueKind::Real : ValueKind::Integer;
      case Json::value_t::number_float: return ValueKind::Real;
      case Json::value_t::string: return ValueKind::Text;
      case Json::value_t::array: return ValueKind::Array;
      case Json::value_t::object: return ValueKind::Map;
      default: return ValueKind::Other;
    }
  }
  bool Bool(const void* node) const override { return At(node).get<bool>(); }
  int64_t Integer(const void* node) const override { return At(node).get<int64_t>(); }
  double Real(const void* node) const override { return At(node).get<double>(); }
  std::string_view Text(const void* node) const override { return At(node).get_ref<const std::string&>(); }
  size_t Size(const void* array) const override { return At(array).size(); }
  const void* Item(const void* array, size_t index) const override { return &At(array)[index]; }
  const void* Member(const void* map, std::string_view name) const override {
    const auto found = At(map).find(name);
    return found == At(map).end() ? nullptr : &*found;
  }
  void ForEachEntry(const void* map, EntryVisitor visit, void* context) const override {
    for (const auto& entry : At(map).get_ref<const Json::object_t&>()) {
      const Json key = entry.first;
      visit(context, {*this, &key}, {*this, &entry.second});
    }
  }
  bool HasPositionalRecords() const override { return false; }

 private:
  static const Json& At(const void* node) { return *static_cast<const Json*>(node); }
};

class JsonWriter final : public ValueWriter {
 public:
  void Null() override { Scalar("null"); }
  void Bool(bool value) override { Scalar(value ? "true" : "false"); }
  void Integer(int64_t value) override { Scalar(std::to_string(value)); }
  void Real(float value) override { std::isfinite(value) ? Scalar(fmt::format("{}", value)) : Null(); }
  void Real(double value) override { std::isfinite(value) ? Scalar(fmt::format("{}", value)) : Null(); }
  void Text(std::string_view value) override {
    Separate();
    text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  void BeginArray(size_t) override { Begin('[', ']'); }
  void BeginMap(size_t) override { Begin('{', '}'); }
  void End() override {
    text += open.back().closer;
    open.pop_back();
  }
  bool HasPositionalRecords() const override { return false; }

  std::string text;

 private:
  struct Container {
    char closer;
    size_t written = 0;
  };

  // Writes what goes before the next value, and answers whether that value is a key.
  bool Separate() {
    if (open.empty()) return false;
    const bool isMap = open.back().closer == '}';
    const size_t index = open.back().written++;
    if (index > 0) text += isMap && index % 2 == 1 ? ':' : ',';
    return isMap && index % 2 == 0;
  }

  void Scalar(const std::string& literal) { text += Separate() ? '"' + literal + '"' : literal; }

  void Begin(char opener, char closer) {
    Separate();
    text += opener;
    open.push_back({closer});
  }

  std::vector<Container> open;
};

}  // namespace

std::string WriteJson(const Slot& source) {
  JsonWriter writer;
  source.Write(writer);
  return std::move(writer.text);
}

void ReadJson(std::string_view text, const Slot& target) {
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw DecodeError(fmt::format("the text is no JSON at byte {}", error.byte));
  } catch (const Json::exception&) {
    throw DecodeError("the text holds a number out of range");
  }
  const JsonSource source(text.size());
  target.Read({source, &document});
}

}  // namespace Vantle
