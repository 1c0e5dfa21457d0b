// The master reply of the sample game, grown to 100,000 rows, decoded as the game decodes it and as bare layers.
#include <algorithm>
#include <msgpack/unpack.hpp>

#include "base/codec/json.h"
#include "base/codec/message_pack.h"
#include "base/files.h"
#include "base/require.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/master_codec.h"
#include "measures.h"

namespace Vantle::Bench {
namespace {

constexpr size_t RowCount = 100'000;
constexpr int Rounds = 7;

template <class F>
void ForEachTable(GetMasterResponseDto& master, F&& visit) {
  auto visitor = [&](const char*, auto&... fields) {
    const auto one = [&]<class T>(T& field) {
      if constexpr (requires {
                      field.emplace_back();
                      typename T::value_type;
                    })
        visit(field);
    };
    (one(fields), ...);
  };
  master.VisitFields(visitor);
}

// Copies of every table's rows, each copy with ids of its own, until there are exactly `count` rows.
GetMasterResponseDto Grown(GetMasterResponseDto master, size_t count) {
  size_t rows = 0;
  ForEachTable(master, [&](auto& table) { rows += table.size(); });
  Require(rows > 0 && rows <= count, "the sample game's master is empty or too large");
  const size_t copies = count / rows;  // Whole ones, the original among them.
  size_t missing = count % rows;       // Of one more copy, table by table.
  ForEachTable(master, [&](auto& table) {
    const auto original = table;
    const auto append = [&](size_t copy, size_t take) {
      for (size_t index = 0; index < take; ++index) {
        auto& added = table.emplace_back(original[index]);
        if constexpr (requires { added.id += 1; }) added.id += static_cast<int>(copy) * 1'000'000;
      }
    };
    for (size_t copy = 1; copy < copies; ++copy) append(copy, original.size());
    const size_t take = std::min(missing, original.size());
    append(copies, take);
    missing -= take;
  });
  return master;
}

template <class F>
double FastestMilliseconds(F&& work) {
  double fastest = 0;
  for (int round = 0; round < Rounds; ++round) {
    const auto start = Clock::now();
    work();
    const double taken = Milliseconds(Clock::now() - start);
    if (round == 0 || taken < fastest) fastest = taken;
  }
  return fastest;
}

}  // namespace

MasterFigures MeasureMasterDecoding() {
  const std::string path = Files::ShareDirectory() + "/served/master.json";
  const auto json = Files::Read(path);
  Require(json.has_value(), path + " is missing: build the target \"content\"");
  const GetMasterResponseDto master = Grown(FromJson<GetMasterResponseDto>(*json), RowCount);
  const std::string body = EncodeMasterReply(master);

  size_t decodedRows = 0;
  const double decoding = FastestMilliseconds([&] {
    GetMasterResponseDto decoded = DecodeMasterReply(body);
    decodedRows = 0;
    ForEachTable(decoded, [&](auto& table) { decodedRows += table.size(); });
  });
  Require(decodedRows == RowCount, "the decoded master lacks rows");

  const double bare = FastestMilliseconds([&] {
    const ByteBuffer packed = UnwrapMessagePack(body);
    const msgpack::object_handle document = msgpack::unpack(packed.View().data(), packed.Size());
    Require(document.get().type == msgpack::type::ARRAY, "the master is no array");
  });
  const double unwrapping = FastestMilliseconds([&] { Require(!UnwrapMessagePack(body).IsEmpty(), "no master"); });
  // The rows made from a tree of the parsed values, as they were before they were read straight from the bytes.
  const double throughTree = FastestMilliseconds([&] {
    GetMasterResponseDto decoded;
    ReadMessagePack(UnwrapMessagePack(body).View(), Slot(&decoded));
  });
  return {.Ratio = decoding / bare,
          .DecodeMilliseconds = decoding,
          .BareMilliseconds = bare,
          .UnwrapMilliseconds = unwrapping,
          .ThroughTreeMilliseconds = throughTree};
}

}  // namespace Vantle::Bench
