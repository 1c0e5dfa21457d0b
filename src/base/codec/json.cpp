#include "base/codec/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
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

 private:
  friend class JsonReader;

  std::vector<Node> nodes;
  std::vector<uint32_t> runs;
  std::string texts;
  uint32_t root = 0;
};

// Reads JSON text, in UTF-8 after an optional byte order mark, into a flat document in one pass. Lists and records
// are kept open on a stack of their own, so that no depth of nesting deepens the call stack. It takes what JSON allows
// and refuses the rest: texts are checked for UTF-8 and for escapes, numbers for their grammar.
class JsonReader {
 public:
  JsonReader(std::string_view text, JsonDocument& document) : text(text), document(document) {
    // No decoded text is longer than the input that spells it.
    document.texts.reserve(text.size());
  }

  void Read() {
    if (ByteAt(0) == 0xEFu) {
      if (ByteAt(1) != 0xBBu || ByteAt(2) != 0xBFu) Fail();
      at = 3;
    }
    SkipSpace();
    ReadValue();
    SkipSpace();
    // A nul after the value ends the text, as it always has: what follows it is not read.
    if (at != text.size() && text[at] != '\0') Fail();
  }

 private:
  using Node = JsonDocument::Node;

  struct OpenNode {
    uint32_t node;
    size_t firstPending;
    bool isRecord;
  };

  unsigned ByteAt(size_t index) const { return index < text.size() ? static_cast<unsigned char>(text[index]) : 0u; }
  // The current character, or a nul past the end: no nul is JSON outside a text, nor unescaped within one.
  char Peek() const { return at < text.size() ? text[at] : '\0'; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  [[noreturn]] void Fail() const { throw DecodeError(fmt::format("the text is no JSON at byte {}", at + 1)); }

  void SkipSpace() {
    while (at < text.size()) {
      const char c = text[at];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++at;
    }
  }

  void SkipDigits() {
    while (IsDigit(Peek())) ++at;
  }

  // One value, with all that it holds.
  void ReadValue() {
    for (;;) {
      const char first = Peek();
      if (first == '[' || first == '{') {
        const bool isRecord = first == '{';
        ++at;
        const uint32_t node = Add({.kind = isRecord ? ValueKind::Map : ValueKind::Array});
        open.push_back({node, pending.size(), isRecord});
        SkipSpace();
        if (Peek() != (isRecord ? '}' : ']')) {
          if (isRecord) ReadKey();
          continue;
        }
        ++at;
        Close();
      } else {
        ReadScalar();
      }
      // After a value: the next one of its list or record, or the end of one or more of them.
      for (;;) {
        if (open.empty()) return;
        SkipSpace();
        const bool isRecord = open.back().isRecord;
        const char next = Peek();
        if (next == ',') {
          ++at;
          SkipSpace();
          if (isRecord) ReadKey();
          break;
        }
        if (next != (isRecord ? '}' : ']')) Fail();
        ++at;
        Close();
      }
    }
  }

  // A record's key, and the colon after it.
  void ReadKey() {
    if (Peek() != '"') Fail();
    Add(ReadText());
    SkipSpace();
    if (Peek() != ':') Fail();
    ++at;
    SkipSpace();
  }

  void ReadScalar() {
    const char first = Peek();
    Node node;
    if (first == '"') {
      node = ReadText();
    } else if (first == 't' || first == 'f') {
      const bool value = first == 't';
      ReadWord(value ? "true" : "false");
      node.kind = ValueKind::Bool;
      node.flag = value;
    } else if (first == 'n') {
      ReadWord("null");
    } else if (first == '-' || IsDigit(first)) {
      node = ReadNumber();
    } else {
      Fail();
    }
    Add(node);
  }

  void ReadWord(std::string_view word) {
    if (text.substr(at, word.size()) != word) Fail();
    at += word.size();
  }

  // From the opening quote to past the closing one. Runs of plain characters are copied whole.
  Node ReadText() {
    ++at;
    const size_t start = document.texts.size();
    for (;;) {
      const size_t run = at;
      while (at < text.size()) {
        const unsigned byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80u) {
          at += Utf8Length();
        } else if (byte >= 0x20u && byte != '"' && byte != '\\') {
          ++at;
        } else {
          break;
        }
      }
      document.texts.append(text.data() + run, at - run);
      const char stop = Peek();
      if (at < text.size() && stop == '"') break;
      if (at >= text.size() || stop != '\\') Fail();  // The end, or a control character, which must be escaped.
      ReadEscape();
    }
    ++at;
    return {.kind = ValueKind::Text, .first = Narrow(start), .size = Narrow(document.texts.size() - start)};
  }

  // The bytes of the character of UTF-8 that starts here. Overlong forms, surrogates and what lies past U+10FFFF are
  // refused, as are a lead or a follower alone.
  size_t Utf8Length() const {
    constexpr unsigned Low = 0x80, High = 0xBF;
    const unsigned lead = ByteAt(at);
    const auto follows = [&](size_t index, unsigned least, unsigned most) {
      const unsigned byte = ByteAt(at + index);
      return byte >= least && byte <= most;
    };
    size_t length = 0;
    if (lead >= 0xC2u && lead <= 0xDFu) {
      length = follows(1, Low, High) ? 2 : 0;
    } else if (lead == 0xE0u) {
      length = follows(1, 0xA0u, High) && follows(2, Low, High) ? 3 : 0;
    } else if (lead == 0xEDu) {
      length = follows(1, Low, 0x9Fu) && follows(2, Low, High) ? 3 : 0;
    } else if (lead >= 0xE1u && lead <= 0xEFu) {
      length = follows(1, Low, High) && follows(2, Low, High) ? 3 : 0;
    } else if (lead == 0xF0u) {
      length = follows(1, 0x90u, High) && follows(2, Low, High) && follows(3, Low, High) ? 4 : 0;
    } else if (lead >= 0xF1u && lead <= 0xF3u) {
      length = follows(1, Low, High) && follows(2, Low, High) && follows(3, Low, High) ? 4 : 0;
    } else if (lead == 0xF4u) {
      length = follows(1, Low, 0x8Fu) && follows(2, Low, High) && follows(3, Low, High) ? 4 : 0;
    }
    if (length == 0) Fail();
    return length;
  }

  // From the backslash to past the escape; a surrogate is taken only as the first half of a pair.
  void ReadEscape() {
    ++at;
    std::string& texts = document.texts;
    switch (Peek()) {
      case '"': texts += '"'; break;
      case '\\': texts += '\\'; break;
      case '/': texts += '/'; break;
      case 'b': texts += '\b'; break;
      case 'f': texts += '\f'; break;
      case 'n': texts += '\n'; break;
      case 'r': texts += '\r'; break;
      case 't': texts += '\t'; break;
      case 'u': {
        ++at;
        uint32_t code = ReadHex();
        if (code >= 0xDC00 && code <= 0xDFFF) Fail();
        if (code >= 0xD800 && code <= 0xDBFF) {
          if (Peek() != '\\' || ByteAt(at + 1) != 'u') Fail();
          at += 2;
          const uint32_t low = ReadHex();
          if (low < 0xDC00 || low > 0xDFFF) Fail();
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code);
        return;
      }
      default: Fail();
    }
    ++at;
  }

  uint32_t ReadHex() {
    uint32_t code = 0;
    for (int digit = 0; digit < 4; ++digit) {
      const char c = Peek();
      uint32_t value = 0;
      if (c >= '0' && c <= '9') {
        value = static_cast<uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value = static_cast<uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value = static_cast<uint32_t>(c - 'A' + 10);
      } else {
        Fail();
      }
      code = code * 16 + value;
      ++at;
    }
    return code;
  }

  void AppendUtf8(uint32_t code) {
    std::string& texts = document.texts;
    const auto put = [&](uint32_t byte) { texts += static_cast<char>(byte); };
    if (code < 0x80) {
      put(code);
    } else if (code < 0x800) {
      put(0xC0 | (code >> 6));
      put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      put(0xE0 | (code >> 12));
      put(0x80 | ((code >> 6) & 0x3F));
      put(0x80 | (code & 0x3F));
    } else {
      put(0xF0 | (code >> 18));
      put(0x80 | ((code >> 12) & 0x3F));
      put(0x80 | ((code >> 6) & 0x3F));
      put(0x80 | (code & 0x3F));
    }
  }

  // A whole number that fits 64 bits is an integer (a real past the largest signed one); any other number is a real.
  Node ReadNumber() {
    const size_t start = at;
    const bool negative = Peek() == '-';
    if (negative) ++at;
    if (!IsDigit(Peek())) Fail();
    if (Peek() == '0') {
      ++at;
    } else {
      SkipDigits();
    }
    bool whole = true;
    if (Peek() == '.') {
      whole = false;
      ++at;
      if (!IsDigit(Peek())) Fail();
      SkipDigits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      whole = false;
      ++at;
      if (Peek() == '+' || Peek() == '-') ++at;
      if (!IsDigit(Peek())) Fail();
      SkipDigits();
    }
    const std::string_view number = text.substr(start, at - start);
    Node node;
    if (whole) {
      constexpr uint64_t LeastMagnitude = uint64_t{1} << 63;  // That of the least signed integer.
      const std::optional<uint64_t> magnitude = Magnitude(number.substr(negative ? 1 : 0));
      if (magnitude && !negative) {
        if (*magnitude <= static_cast<uint64_t>(INT64_MAX)) {
          node.kind = ValueKind::Integer;
          node.integer = static_cast<int64_t>(*magnitude);
        } else {
          node.kind = ValueKind::Real;
          node.real = static_cast<double>(*magnitude);
        }
        return node;
      }
      if (magnitude && *magnitude <= LeastMagnitude) {
        node.kind = ValueKind::Integer;
        node.integer = *magnitude == LeastMagnitude ? INT64_MIN : -static_cast<int64_t>(*magnitude);
        return node;
      }
    }
    node.kind = ValueKind::Real;
    node.real = ReadReal(number);
    return node;
  }

  // The value of a run of digits, unless it passes 64 bits.
  static std::optional<uint64_t> Magnitude(std::string_view digits) {
    uint64_t value = 0;
    for (const char digit : digits) {
      const auto next = static_cast<uint64_t>(digit - '0');
      if (value > (UINT64_MAX - next) / 10) return std::nullopt;
      value = value * 10 + next;
    }
    return value;
  }

  // The nearest double. One too large for a double is refused; one too small for it is read by the C library, in
  // the decimal point of the locale, which gives the nearest value there is near zero.
  double ReadReal(std::string_view number) const {
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error == std::errc::result_out_of_range) {
      std::string copy(number);
      std::replace(copy.begin(), copy.end(), '.', *std::localeconv()->decimal_point);
      value = std::strtod(copy.c_str(), nullptr);
    } else if (error != std::errc() || stop != end) {
      Fail();
    }
    if (!std::isfinite(value)) throw DecodeError("the text holds a number out of range");
    return value;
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

  void Close() {
    const OpenNode closed = open.back();
    open.pop_back();
    Node& node = document.nodes[closed.node];
    node.first = Narrow(document.runs.size());
    node.size = Narrow(pending.size() - closed.firstPending);
    document.runs.insert(document.runs.end(), pending.begin() + static_cast<ptrdiff_t>(closed.firstPending),
                         pending.end());
    pending.resize(closed.firstPending);
  }

  static uint32_t Narrow(size_t value) {
    if (value > UINT32_MAX) throw DecodeError("the text is too long");
    return static_cast<uint32_t>(value);
  }

  std::string_view text;
  JsonDocument& document;
  size_t at = 0;
  std::vector<OpenNode> open;
  std::vector<uint32_t> pending;  // The items and entries of the open lists and records, innermost last.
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

void ReadJson(std::string_view text, const Slot& target) { ReadJsonNotingAbsent(text, target, {}); }

std::vector<std::string> ReadJsonNotingAbsent(std::string_view text, const Slot& target, const MemberDemands& demands) {
  JsonDocument document;
  JsonReader(text, document).Read();
  const JsonSource source(document, text.size());
  const Value root(source, document.Root());
  target.Read(root);
  const auto member = [&root](const std::string& name) {
    return root.Kind() == ValueKind::Map ? root.Member(name) : std::nullopt;
  };
  std::vector<std::string> absent;
  for (const std::string& name : demands.Held) {
    const std::optional<Value> given = member(name);
    if (!given || given->IsNull()) absent.push_back(name);
  }
  for (const std::string& name : demands.Named) {
    if (!member(name)) absent.push_back(name);
  }
  return absent;
}

}  // namespace Vantle
