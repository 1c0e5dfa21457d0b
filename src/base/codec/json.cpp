#include "base/codec/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace Vantle {
namespace {

using Json = nlohmann::json;

// A parsed document laid flat: one node for each value and each key, with the items of a list, or the keys and
// values of a record in turn, given as a run of node numbers. A long list of records thus costs a few arrays, not a
// tree of maps and strings that each take memory of their own.
class JsonDocument {
 public:
  struct Node {
    ValueKind kind = ValueKind::Null;
    uint32_t first = 0;  // Of a text, its offset among the texts; of a list or record, its first among the runs.
    uint32_t size = 0;   // Of a text, its bytes; of a list, its items; of a record, its keys and values.
    union {
      bool flag;
      int64_t integer;
      double real = 0;
    };
  };

  const Node& At(const void* node) const { return *static_cast<const Node*>(node); }
  const Node* Root() const { return &nodes[root]; }
  std::string_view Text(const Node& node) const { return std::string_view(texts).substr(node.first, node.size); }
  const Node* Child(const Node& node, size_t index) const { return &nodes[runs[node.first + index]]; }

  // The handler of the parser's events.
  class Builder {
   public:
    explicit Builder(JsonDocument& document, size_t inputBytes) : document(document) {
      // No decoded text is longer than the input that spells it.
      document.texts.reserve(inputBytes);
    }

    bool null() { return Scalar({}); }
    bool boolean(bool value) {
      Node node{.kind = ValueKind::Bool};
      node.flag = value;
      return Scalar(node);
    }
    bool number_integer(Json::number_integer_t value) {
      Node node{.kind = ValueKind::Integer};
      node.integer = value;
      return Scalar(node);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
      Node node{.kind = value > INT64_MAX ? ValueKind::Real : ValueKind::Integer};
      if (value > INT64_MAX) {
        node.real = static_cast<double>(value);
      } else {
        node.integer = static_cast<int64_t>(value);
      }
      return Scalar(node);
    }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) {
      Node node{.kind = ValueKind::Real};
      node.real = value;
      return Scalar(node);
    }
    bool string(Json::string_t& value) { return Scalar(TextNode(value)); }
    bool key(Json::string_t& value) { return Scalar(TextNode(value)); }
    bool binary(Json::binary_t& /*value*/) { return Scalar({.kind = ValueKind::Other}); }
    bool start_object(size_t /*size*/) { return Open(ValueKind::Map); }
    bool start_array(size_t /*size*/) { return Open(ValueKind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    template <class Exception>
    bool parse_error(size_t /*position*/, const std::string& /*token*/, const Exception& error) {
      if constexpr (std::is_same_v<Exception, Json::parse_error>) {
        throw DecodeError(fmt::format("the text is no JSON at byte {}", error.byte));
      } else {
        throw DecodeError("the text holds a number out of range");
      }
    }

   private:
    struct OpenNode {
      uint32_t node;
      size_t firstPending;
    };

    Node TextNode(const std::string& value) {
      Node node{.kind = ValueKind::Text,
                .first = Narrow(document.texts.size()),
                .size = Narrow(value.size())};
      document.texts += value;
      return node;
    }

    uint32_t Add(const Node& node) {
      const uint32_t index = Narrow(document.nodes.size());
      document.nodes.push_back(node);
      if (open.empty()) {
        document.root = index;
      } else {
        pending.push_back(index);
      }
      return index;
    }

    bool Scalar(const Node& node) {
      Add(node);
      return true;
    }

    bool Open(ValueKind kind) {
      open.push_back({Add({.kind = kind}), pending.size()});
      return true;
    }

    bool Close() {
      const OpenNode closed = open.back();
      open.pop_back();
      Node& node = document.nodes[closed.node];
      node.first = Narrow(document.runs.size());
      node.size = Narrow(pending.size() - closed.firstPending);
      document.runs.insert(document.runs.end(), pending.begin() + static_cast<ptrdiff_t>(closed.firstPending),
                           pending.end());
      pending.resize(closed.firstPending);
      return true;
    }

    static uint32_t Narrow(size_t value) {
      if (value > UINT32_MAX) throw DecodeError("the text is too long");
      return static_cast<uint32_t>(value);
    }

    JsonDocument& document;
    std::vector<OpenNode> open;
    std::vector<uint32_t> pending;  // The items and entries of the open lists and records, innermost last.
  };

 private:
  std::vector<Node> nodes;
  std::vector<uint32_t> runs;
  std::string texts;
  uint32_t root = 0;
};

class JsonSource final : public ValueSource {
 public:
  JsonSource(const JsonDocument& document, size_t inputBytes) : ValueSource(inputBytes), document(document) {}

  ValueKind Kind(const void* node) const override { return At(node).kind; }
  bool Bool(const void* node) const override { return At(node).flag; }
  int64_t Integer(const void* node) const override { return At(node).integer; }
  double Real(const void* node) const override { return At(node).real; }
  std::string_view Text(const void* node) const override { return document.Text(At(node)); }
  size_t Size(const void* array) const override { return At(array).size; }
  const void* Item(const void* array, size_t index) const override { return document.Child(At(array), index); }
  // Of a key given twice, the last value counts.
  const void* Member(const void* map, std::string_view name) const override {
    const JsonDocument::Node& record = At(map);
    for (size_t key = record.size; key >= 2; key -= 2) {
      if (Text(document.Child(record, key - 2)) == name) return document.Child(record, key - 1);
    }
    return nullptr;
  }
  // In the order of the keys, each once with its last value.
  void ForEachEntry(const void* map, EntryVisitor visit, void* context) const override {
    const JsonDocument::Node& record = At(map);
    std::vector<size_t> keys;
    keys.reserve(record.size / 2);
    for (size_t key = 0; key + 1 < record.size; key += 2) keys.push_back(key);
    const auto name = [&](size_t key) { return Text(document.Child(record, key)); };
    std::stable_sort(keys.begin(), keys.end(), [&](size_t a, size_t b) { return name(a) < name(b); });
    for (size_t index = 0; index < keys.size(); ++index) {
      if (index + 1 < keys.size() && name(keys[index]) == name(keys[index + 1])) continue;
      visit(context, {*this, document.Child(record, keys[index])}, {*this, document.Child(record, keys[index] + 1)});
    }
  }
  bool HasPositionalRecords() const override { return false; }

 private:
  const JsonDocument::Node& At(const void* node) const { return document.At(node); }

  const JsonDocument& document;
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
  JsonDocument document;
  JsonDocument::Builder builder(document, text.size());
  Json::sax_parse(text.begin(), text.end(), &builder);
  const JsonSource source(document, text.size());
  target.Read({source, document.Root()});
}

}  // namespace Vantle
