#include <gtest/gtest.h>

#include <array>
#include <map>

#include "base/codec/json.h"
#include "base/codec/message_pack.h"
#include "base/ordered_map.h"

namespace Vantle {
namespace {

using namespace std::string_literals;

enum class Suit : int { Spade = 1 };

struct Row {
  int id = 7;
  float rate = 0;
  VANTLE_FIELDS(id, rate)
};

struct Reply : Row {
  std::optional<std::string> name;
  std::optional<Row> nested = Row{};
  std::vector<std::shared_ptr<Row>> rows;
  OrderedMap<int, Suit> suits;
  std::array<bool, 2> flags{};
  bool shown = false;
  VANTLE_DERIVED_FIELDS(Row, name, nested, rows, suits, flags, shown)
};

constexpr std::string_view FullReply =
    R"({"id":-1,"rate":1.2,"name":"時計\n\"","nested":null,"rows":[{"id":2,"rate":0},null],"suits":{"3":99},"flags":[false,true],"shown":true})";

TEST(Codec, EveryEncodingGivesBackWhatWasWritten) {
  const auto reply = FromJson<Reply>(FullReply);
  EXPECT_EQ(ToJson(reply), FullReply);
  EXPECT_EQ(ToJson(Unpack<Reply>(PackKeyed(reply))), FullReply);
  EXPECT_EQ(ToJson(Unpack<Reply>(PackPositional(reply))), FullReply);
  EXPECT_EQ(PackPositional(Row{1, 1.5f}), "\x92\x01\xca\x3f\xc0\x00\x00"s);
}

TEST(Codec, AnOmittedMemberKeepsItsDefault) {
  const auto reply = FromJson<Reply>(R"({"unknown":[1]})");
  EXPECT_EQ(reply.id, 7);
  EXPECT_TRUE(reply.nested);
  EXPECT_FALSE(reply.name);
}

// A key given twice counts with its last value, and a map's entries come in the order of their keys' texts.
TEST(Codec, JsonKeysGivenTwiceAndMapOrder) {
  const auto reply =
      FromJson<Reply>(R"({"id":1,"rows":[{"id":2},{"id":3,"id":4}],"id":5,"rate":18446744073709551615})");
  EXPECT_EQ(reply.id, 5);
  ASSERT_EQ(reply.rows.size(), 2u);
  EXPECT_EQ(reply.rows[1]->id, 4);
  EXPECT_FLOAT_EQ(reply.rate, 18446744073709551615.0f);
  const auto suits = FromJson<OrderedMap<int, int>>(R"({"9":1,"10":2,"9":3,"2":4})");
  std::vector<std::pair<int, int>> entries(suits.begin(), suits.end());
  EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{10, 2}, {2, 4}, {9, 3}}));
}

// Texts and numbers as JSON spells them, after a byte order mark or not, and nesting of any depth.
TEST(Codec, JsonTakesEveryTextAndNumberThatJsonAllows) {
  const std::vector<std::pair<std::string, std::string>> texts{
      {R"(["a\"\\\/\b\f\n\r\t"])", "a\"\\/\b\f\n\r\t"},
      {R"(["\u00e9\u3042\ud83d\ude00"])",
       "é"
       "あ"
       "\xf0\x9f\x98\x80"},
      {"\xef\xbb\xbf [\"\xc3\xa9\xe3\x81\x82\xf4\x8f\xbf\xbf\x7f\"] ",
       "é"
       "あ"
       "\xf4\x8f\xbf\xbf\x7f"},
      {R"(["\u0000"])", "\0"s},
  };
  for (const auto& [text, decoded] : texts) {
    EXPECT_EQ(FromJson<std::vector<std::string>>(text), std::vector<std::string>{decoded}) << text;
  }
  EXPECT_EQ(FromJson<std::vector<int64_t>>("[-9223372036854775808,9223372036854775807,-0,0]"),
            (std::vector<int64_t>{INT64_MIN, INT64_MAX, 0, 0}));
  EXPECT_EQ(FromJson<std::vector<double>>("[-9223372036854775809,18446744073709551616,1e-400,2.5E+2,0.125]"),
            (std::vector<double>{-9223372036854775809.0, 18446744073709551616.0, 0, 250, 0.125}));
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(FromJson<Reply>(R"({"unknown":)" + deep + R"(,"id":3})").id, 3);
}

// Each value stands where the record skips it, so that only its spelling can be refused.
TEST(Codec, JsonRefusesWhatJsonDoesNotAllow) {
  for (const std::string& value : {"01"s,
                                   "1."s,
                                   "-"s,
                                   "+1"s,
                                   ".5"s,
                                   "1e"s,
                                   "[1,]"s,
                                   "[,1]"s,
                                   R"({"a":1,})"s,
                                   "{,}"s,
                                   R"({"a" 1})"s,
                                   "tru"s,
                                   "nul"s,
                                   "1x"s,
                                   "1 2"s,
                                   R"("a)"s,
                                   R"("\x")"s,
                                   R"("\u12")"s,
                                   R"("\ud83d")"s,
                                   R"("\ude00")"s,
                                   R"("\ud83d\u0041")"s,
                                   "\"\x01\""s,
                                   "\"\xc0\x80\""s,
                                   "\"\xed\xa0\x80\""s,
                                   "\"\xf4\x90\x80\x80\""s,
                                   "\"\xf5\x80\x80\x80\""s,
                                   "\"\xe3\x81\""s,
                                   "\"\x80\""s,
                                   "\xc3\xa9"s,
                                   "1e999"s,
                                   " "s,
                                   "1\0"s}) {
    EXPECT_THROW(FromJson<Reply>(R"({"unknown":)" + value + "}"), DecodeError) << value;
  }
  EXPECT_NO_THROW(FromJson<Reply>("\xef\xbb\xbf{}"));
  EXPECT_EQ(FromJson<Reply>("{\"id\":2} \0{"s).id, 2);  // A nul ends the text.
  for (const std::string& text : {"\xef\xbb{}"s, "{}\xef\xbb\xbf"s, "{} {}"s, "\0{}"s}) {
    EXPECT_THROW(FromJson<Reply>(text), DecodeError) << text;
  }
}

TEST(Codec, RefusesWhatDoesNotFit) {
  for (const char* text : {"", "{", "[1,2]", R"({"id":"x"})", R"({"id":1.5})", R"({"id":4294967296})",
                           R"({"rate":1e999})", R"({"rows":{}})", R"({"flags":[true]})"}) {
    EXPECT_THROW(FromJson<Reply>(text), DecodeError) << text;
  }
  for (const std::string& bytes :
       {""s, "\x91\x01"s, "\x92\xa1x\x01"s, "\xdd\x7f\xff\xff\xff"s, "\x92\x01\x01\x01"s, std::string(10000, '\x91')}) {
    EXPECT_THROW(Unpack<Row>(bytes), DecodeError);
  }
}

// Unpack reads straight from the bytes; ReadMessagePack parses a tree first. Damaged in every byte, cut anywhere, or
// nested too deep, a reply is taken by both alike or refused by both.
TEST(Codec, ReadingStraightFromTheBytesTakesWhatTheTreeTakes) {
  const auto reply = FromJson<Reply>(FullReply);
  const auto read = [](const std::string& bytes, bool straight) -> std::optional<std::string> {
    try {
      if (straight) return ToJson(Unpack<std::vector<Reply>>(bytes));
      std::vector<Reply> replies;
      ReadMessagePack(bytes, Slot(&replies));
      return ToJson(replies);
    } catch (const DecodeError&) {
      return std::nullopt;
    }
  };
  const std::string packed = "\x92"s + PackPositional(reply) + PackKeyed(reply);
  std::vector<std::string> inputs;
  for (size_t at = 0; at < packed.size(); ++at) {
    inputs.push_back(packed.substr(0, at));
    for (const char byte :
         "\x00\x02\x7f\x80\x81\x90\x93\xa1\xc0\xc1\xc2\xc3\xca\xcb\xcc\xcf\xd0\xd3\xd9\xdc\xdd\xff"s) {
      std::string damaged = packed;
      damaged[at] = byte;
      inputs.push_back(damaged);
    }
  }
  const std::string positional = PackPositional(reply);
  ASSERT_EQ(positional[0], '\x98');
  for (const size_t depth : {29, 30, 31}) {
    // A reply with an item too many, lists inside lists, in a list of replies.
    inputs.push_back("\x91\x99"s + positional.substr(1) + std::string(depth, '\x91') + "\x01");
  }
  inputs.push_back(packed + "\x01");
  size_t taken = 0;
  for (const std::string& input : inputs) {
    const auto straight = read(input, true);
    EXPECT_EQ(straight, read(input, false)) << testing::PrintToString(input);
    taken += straight.has_value();
  }
  EXPECT_GT(taken, inputs.size() / 10);
  EXPECT_EQ(read(packed, true), "[" + ToJson(reply) + "," + ToJson(reply) + "]");
}

// Values of every length of head: wide numbers, long texts, lists and maps of 16 items or more.
struct Heads {
  int64_t large = -5'000'000'000;
  int64_t larger = 5'000'000'000;
  int negative = -200;
  int positive = 40'000;
  double real = 0.1;
  std::string text = std::string(40, 'a');
  std::string longer = std::string(300, 'b');
  std::vector<int> list = std::vector<int>(20, -1);
  OrderedMap<int, bool> map;
  VANTLE_FIELDS(large, larger, negative, positive, real, text, longer, list, map)
};

// Each field of a keyed record lies within its bytes as it packs alone, also in a map of 16 entries or more; what is no
// whole map keyed by texts is refused.
TEST(Codec, AKeyedRecordHoldsEachFieldAsItPacksAlone) {
  const auto reply = FromJson<Reply>(FullReply);
  const std::string packed = PackKeyed(reply);
  using Fields = std::vector<std::pair<std::string_view, std::string_view>>;
  Heads wide;
  for (int key = 0; key < 20; ++key) wide.map[key * 1000] = key % 2 == 0;
  const std::string wideAlone[] = {PackKeyed(wide.large),    PackKeyed(wide.larger), PackKeyed(wide.negative),
                                   PackKeyed(wide.positive), PackKeyed(wide.real),   PackKeyed(wide.text),
                                   PackKeyed(wide.longer),   PackKeyed(wide.list),   PackKeyed(wide.map)};
  EXPECT_EQ(KeyedFields(PackKeyed(wide)), (Fields{{"large", wideAlone[0]},
                                                  {"larger", wideAlone[1]},
                                                  {"negative", wideAlone[2]},
                                                  {"positive", wideAlone[3]},
                                                  {"real", wideAlone[4]},
                                                  {"text", wideAlone[5]},
                                                  {"longer", wideAlone[6]},
                                                  {"list", wideAlone[7]},
                                                  {"map", wideAlone[8]}}));
  const std::string alone[] = {PackKeyed(reply.id),     PackKeyed(reply.rate), PackKeyed(reply.name),
                               PackKeyed(reply.nested), PackKeyed(reply.rows), PackKeyed(reply.suits),
                               PackKeyed(reply.flags),  PackKeyed(reply.shown)};
  EXPECT_EQ(KeyedFields(packed), (Fields{{"id", alone[0]},
                                         {"rate", alone[1]},
                                         {"name", alone[2]},
                                         {"nested", alone[3]},
                                         {"rows", alone[4]},
                                         {"suits", alone[5]},
                                         {"flags", alone[6]},
                                         {"shown", alone[7]}}));
  EXPECT_EQ(KeyedFields("\xde\x00\x02\xa1x\x05\xa2yz\x91\xc0"s), (Fields{{"x", "\x05"}, {"yz", "\x91\xc0"}}));
  for (const std::string& refused :
       {""s, "\x92\x01\x02"s, "\x81\x01\x02"s, packed.substr(0, packed.size() - 1), "\xde\x00"s}) {
    EXPECT_THROW(KeyedFields(refused), DecodeError) << testing::PrintToString(refused);
  }
}

struct Wide {
  std::array<char, 4096> bytes{};
  int id = 0;
  VANTLE_FIELDS(id)
};

// A nil or an empty list costs a byte and leaves a whole record; the records that an input may leave are bounded by
// its size, in every encoding, and an honest list of the same length is still read.
TEST(Codec, ABriefInputCannotGrowIntoHugeRecords) {
  constexpr size_t Count = 2000;
  std::string nils = "\xdc"s + static_cast<char>(Count >> 8) + static_cast<char>(Count & 0xff);
  nils.append(Count, '\xc0');
  EXPECT_THROW(Unpack<std::vector<Wide>>(nils), DecodeError);
  std::string empties = "[{}";
  for (size_t index = 1; index < Count; ++index) empties += ",{}";
  EXPECT_THROW(FromJson<std::vector<Wide>>(empties + "]"), DecodeError);
  std::string entries = "{";
  for (size_t index = 0; index < Count; ++index) entries += (index ? ",\"" : "\"") + std::to_string(index) + "\":{}";
  EXPECT_THROW((FromJson<std::map<int, Wide>>(entries + "}")), DecodeError);
  EXPECT_EQ(FromJson<std::vector<Row>>(empties + "]").size(), Count);
}

struct Tables {
  std::vector<Row> rows;
  std::vector<Reply> replies;
  std::vector<Row> more;
  int code = 0;
  VANTLE_FIELDS(rows, replies, more, code)
};

struct WideTables {
  std::vector<Wide> first, second, third;
  VANTLE_FIELDS(first, second, third)
};

// Read side by side, the fields of a record are taken as one pass takes them, and refused as it refuses them, for the
// same reason, wherever the damage lies: in any field, in what ties them together, or in their sharing one budget.
// So are the rows of its lists, cut into pieces of a row or a few rows each.
TEST(Codec, ReadingFieldsSideBySideTakesWhatOnePassTakes) {
  constexpr size_t Workers = 3;
  // Pieces of the input's own size, which leaves inputs this small whole, of one row each, and of a few rows.
  constexpr size_t PieceSizes[] = {0, 1, 12};
  const auto outcome = [](const std::string& bytes, std::optional<size_t> pieceBytes) -> std::string {
    try {
      const auto tables =
          pieceBytes ? UnpackSpread<Tables>(bytes, Workers, *pieceBytes) : Unpack<std::optional<Tables>>(bytes);
      return tables ? ToJson(*tables) : "nil";
    } catch (const DecodeError& error) {
      return "refused: "s + error.what();
    }
  };
  Tables tables{{{1, 0.5f}, {2, 0}, {5, 1}, {6, 2}}, {FromJson<Reply>(FullReply), Reply{}}, {{3, 2}}, 4};
  const std::string packed = PackPositional(tables);
  for (const size_t pieceBytes : PieceSizes) {
    Tables spread;
    ASSERT_TRUE(PackedDetail::ReadSpread(packed, Workers, spread, pieceBytes));
    EXPECT_EQ(ToJson(spread), ToJson(tables));
  }

  std::vector<std::string> inputs = {"\xc0"s, PackKeyed(tables), packed + "\x01", "\x95"s + packed.substr(1) + "\x01"};
  for (size_t at = 0; at < packed.size(); ++at) {
    inputs.push_back(packed.substr(0, at));
    for (const char byte : "\x00\x7f\x80\x90\x93\xa1\xc0\xc1\xc3\xca\xcb\xcf\xd0\xd9\xdc\xff"s) {
      std::string damaged = packed;
      damaged[at] = byte;
      inputs.push_back(damaged);
    }
  }
  size_t taken = 0;
  for (const std::string& input : inputs) {
    const std::string once = outcome(input, std::nullopt);
    for (const size_t pieceBytes : PieceSizes) {
      EXPECT_EQ(outcome(input, pieceBytes), once) << pieceBytes << " " << testing::PrintToString(input);
    }
    taken += !once.starts_with("refused");
  }
  EXPECT_GT(taken, inputs.size() / 10);
  EXPECT_LT(taken, inputs.size() / 2);

  // Each list of nils alone is within the budget of the whole input; the three together are not.
  constexpr size_t Count = 200;
  const std::string nils = "\xdc\x00"s + static_cast<char>(Count) + std::string(Count, '\xc0');
  EXPECT_EQ(Unpack<std::vector<Wide>>(nils).size(), Count);
  for (const size_t pieceBytes : PieceSizes) {
    EXPECT_THROW(UnpackSpread<WideTables>("\x93" + nils + nils + nils, Workers, pieceBytes), DecodeError);
  }
}

}  // namespace
}  // namespace Vantle
