// Seeded damage to everything that the client reads from outside, fed to the real decoders and loaders. Each case must
// end in a clear error (a DecodeError or a broken invariant) or in a sane result; never in a crash, a hang, another
// kind of exception or a huge allocation, which AddressSanitizer is told to report.
#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "base/codec/json.h"
#include "base/codec/message_pack.h"
#include "base/files.h"
#include "base/text.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/start/battle_setup.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/rules/board/board_services.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/field/footprints.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/status/wave_information.h"
#include "core/random/random_generator.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "data/save_master_data.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/master_codec.h"
#include "domain/story/story.h"
#include "engine/layout/template.h"
#include "engine/platform/blob_store.h"
#include "engine/resources/asset.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/support/frames.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "server/test_client.h"
#include "services/login/setup_login_response_service.h"
#include "story/story_payload_renderer.h"
#include "story/story_screen.h"
#include "support/log_expectations.h"

// No single allocation that a damaged input brings about may come near this.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256"; }

namespace Vantle {
namespace {

constexpr float LongestCaseSeconds = 20;

// Ends the program, naming the case, when one case runs for too long: a hang would otherwise meet only the timeout.
class Watchdog {
 public:
  Watchdog()
      : thread([this] {
          std::unique_lock lock(mutex);
          while (!stopping) {
            const auto started = caseStart;
            if (wake.wait_for(lock, std::chrono::milliseconds(200), [&] { return stopping; })) return;
            if (started == caseStart &&
                std::chrono::steady_clock::now() - started > std::chrono::duration<float>(LongestCaseSeconds)) {
              std::fprintf(stderr, "a case hung: %s\n", caseName.c_str());
              std::abort();
            }
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();
  }

  void Begin(std::string name) {
    std::lock_guard lock(mutex);
    caseName = std::move(name);
    caseStart = std::chrono::steady_clock::now();
  }

 private:
  std::mutex mutex;
  std::condition_variable wake;
  std::string caseName;
  std::chrono::steady_clock::time_point caseStart = std::chrono::steady_clock::now();
  bool stopping = false;
  std::thread thread;
};

// Damage of the kinds that a bad disk, a bad network or a hostile server brings: flipped bits, cut and doubled
// stretches, huge numbers and lengths, and values of another type.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : dice(seed) {}

  std::string Mutate(std::string bytes, bool isText) {
    for (int count = 1 + dice.Next(3); count > 0; --count) MutateOnce(bytes, isText);
    return bytes;
  }

 private:
  size_t Position(const std::string& bytes) {
    return static_cast<size_t>(dice.Next(static_cast<int>(bytes.size()) + 1));
  }

  void MutateOnce(std::string& bytes, bool isText) {
    static const std::string textTokens[] = {"99999999999999999999",
                                             "-2147483649",
                                             "2147483648",
                                             "1e309",
                                             "-1",
                                             "NaN",
                                             "null",
                                             "true",
                                             "\"\"",
                                             "[]",
                                             "{}",
                                             "\"\\ud800\"",
                                             "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
                                             "<color=#ff0000>",
                                             "<size=99999999>",
                                             "</color>",
                                             "<",
                                             "\xe3\x81",
                                             "\xff"};
    static const std::string binaryTokens[] = {std::string("\xdd\xff\xff\xff\xff", 5),
                                               std::string("\xdf\xff\xff\xff\xff", 5),
                                               std::string("\xdb\xff\xff\xff\xff", 5),
                                               std::string("\xc6\xff\xff\xff\xff", 5),
                                               std::string("\xcf\xff\xff\xff\xff\xff\xff\xff\xff", 9),
                                               std::string("\xcb\x7f\xf8\0\0\0\0\0\0", 9),
                                               std::string("\xd3\x80\0\0\0\0\0\0\0", 9),
                                               std::string("\xc1", 1),
                                               std::string("\xc0", 1),
                                               std::string(64, '\x91')};
    if (bytes.empty()) {
      bytes = "\0";
      return;
    }
    const size_t at = static_cast<size_t>(dice.Next(static_cast<int>(bytes.size())));
    switch (dice.Next(isText ? 7 : 6)) {
      case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Next(8))); break;
      case 1: bytes.resize(at); break;
      case 2: {
        const size_t length = std::min<size_t>(bytes.size() - at, 1 + static_cast<size_t>(dice.Next(256)));
        bytes.insert(Position(bytes), bytes.substr(at, length));
        break;
      }
      case 3: bytes.erase(at, 1 + static_cast<size_t>(dice.Next(64))); break;
      case 4: bytes[at] = static_cast<char>(dice.Next(256)); break;
      case 5: {
        const auto& tokens = isText ? textTokens : binaryTokens;
        const int count = static_cast<int>(isText ? std::size(textTokens) : std::size(binaryTokens));
        bytes.insert(at, tokens[dice.Next(count)]);
        break;
      }
      default: ReplaceValue(bytes, at, textTokens[dice.Next(12)]);
    }
  }

  // Swaps the first number or text at or after `at` for another value.
  static void ReplaceValue(std::string& text, size_t at, const std::string& value) {
    const size_t start = text.find_first_of("-0123456789\"", at);
    if (start == std::string::npos) return;
    size_t end = start + 1;
    if (text[start] == '"') {
      end = text.find('"', end);
      if (end == std::string::npos) return;
      ++end;
    } else {
      end = text.find_first_not_of("0123456789.eE+-", end);
      if (end == std::string::npos) end = text.size();
    }
    text.replace(start, end - start, value);
  }

  RandomGenerator dice;
};

// What a feed throws for a result that is not sane: unlike a clear error, it fails the case.
class Unsound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Expect(bool condition, const char* failure) {
  if (!condition) throw Unsound(failure);
}

struct Outcome {
  int sane = 0;
  int refused = 0;
};

// Feeds the sample itself and then its mutations, and fails on anything but a clear error. A feed answers false, or
// throws a clear error, for input that it refuses; a decoder must refuse some.
void Feed(const std::string& name, const std::string& sample, bool isText, int cases,
          const std::function<bool(const std::string&)>& feed, bool refusesSome = true) {
  Watchdog watchdog;
  watchdog.Begin(name + ", undamaged");
  EXPECT_TRUE(feed(sample)) << name << ": the undamaged sample";
  AllowLoggedError("");  // What damage brings about may well be logged.
  // VANTLE_MUTATION_SEED tries other damage by hand.
  const char* seed = std::getenv("VANTLE_MUTATION_SEED");
  Mutator mutator(std::hash<std::string>()(name) + (seed ? std::strtoull(seed, nullptr, 10) : 0));
  Outcome outcome;
  for (int index = 0; index < cases; ++index) {
    const std::string bytes = mutator.Mutate(sample, isText);
    watchdog.Begin(Format("{0}, case {1}", name, index));
    try {
      ++(feed(bytes) ? outcome.sane : outcome.refused);
    } catch (const DecodeError&) {
      ++outcome.refused;
    } catch (const InvariantError&) {
      ++outcome.refused;
    } catch (const std::exception& error) {
      ADD_FAILURE() << name << ", case " << index << ": " << error.what() << "\n  input: " << ToJson(bytes);
    }
  }
  std::printf("%s: %d cases, %d sane, %d refused\n", name.c_str(), cases, outcome.sane, outcome.refused);
  if (refusesSome) {
    EXPECT_GT(outcome.refused, 0) << name << ": the damage never showed";
  }
}

// Keeps the first rows of every master table, enough for each decoder and few enough for thousands of cases.
struct FirstRows {
  template <class... Fields>
  void operator()(const char*, Fields&... fields) {
    (Trim(fields), ...);
  }
  template <class Row>
  void Trim(std::vector<Row>& rows) {
    if (rows.size() > 3) rows.resize(3);
  }
  void Trim(auto&) {}
};

GetMasterResponseDto ServedMaster() {
  return FromJson<GetMasterResponseDto>(Deref(Files::Read(Files::ShareDirectory() + "/served/master.json")));
}

GetMasterResponseDto SmallMaster() {
  GetMasterResponseDto master = ServedMaster();
  FirstRows trim;
  master.VisitFields(trim);
  return master;
}

std::string ServedBundle(const std::string& fileName) {
  return Deref(Files::Read(Files::ShareDirectory() + "/served/bundles/" + fileName));
}

// A battle of every kind of piece, in two waves.
Sortie RichSortie() {
  Sortie sortie;
  sortie.Wave({3, 2})
      .Enemy(Sortie::Brawler, {1, 7})
      .Enemy(Sortie::Giant, {5, 6})
      .Enemy(Sortie::Trapper, {7, 8})
      .Gimmick(Sortie::Turret, {1, 1})
      .Gimmick(Sortie::Tower, {6, 3})
      .Barricade(Sortie::Rock, {2, 5})
      .Item(Sortie::Potion, {4, 4})
      .Npc({4, 2});
  sortie.Wave({2, 2}, WaveType::Nomal, 5).Enemy(Sortie::Pusher, {6, 6}).Barricade(Sortie::Boulder, {3, 6});
  return sortie;
}

// What a battle built from outside data must hold for the game to go on with it.
void ExpectPlayableField() {
  const CurrentBattle battle;
  const PuzzleField& field = *battle.Field;
  const auto expectOnBoard = [](const auto& pieces, const char* failure) {
    for (const auto& piece : pieces) Expect(FitsOnBoard(piece->Position, piece->Size), failure);
  };
  expectOnBoard(field.Characters, "a character stands off the board");
  expectOnBoard(field.FloorGimmicks, "a gimmick lies off the board");
  expectOnBoard(field.BuildingGimmicks, "a building stands off the board");
  expectOnBoard(field.Items, "an item lies off the board");
  expectOnBoard(field.Barricades, "a barricade stands off the board");
  for (const auto cell : AllBoardCells()) (void)battle.Board->GetBlock(cell);
}

// A few turns in which the player stays put and everyone else acts, so that a damaged battle shows itself.
void PlayTurns(int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    TurnStartActService().Act();
    if (PlayerActStartService().Start()->Status != WaveAdvanceStatus::None) return;
    if (PlayerActService().Move({CurrentBattle().Player->Position}, false)->Status != WaveAdvanceStatus::None) return;
    RemoveBlockService().RemoveSelectedBlock();
    if (NonPlayerCharacterActService().Act()->Status != WaveAdvanceStatus::None) return;
    if (GimmickActService().Act(false)->Status != WaveAdvanceStatus::None) return;
    if (EnemyActService().Act()->Status != WaveAdvanceStatus::None) return;
    if (TurnEndActService().Act()->Status != WaveAdvanceStatus::None) return;
  }
}

TEST(Mutation, MasterReply) {
  const GetMasterResponseDto master = SmallMaster();
  const auto decode = [](const std::string& body) {
    SaveMasterData(DecodeMasterReply(body));
    return true;
  };
  Feed("master reply", EncodeMasterReply(master), false, 1500, decode);
  Feed("master rows", PackPositional(master), false, 3000,
       [&](const std::string& rows) { return decode(WrapMessagePack(rows)); });
}

TEST(Mutation, LoginReply) {
  SaveMasterData(ServedMaster());
  Server::Api api(Server::TestSettings(Server::AccountKind::Veteran));
  const std::string reply = ToJson(Server::TestClient(api).login);
  Feed("login reply", reply, true, 1500, [](const std::string& text) {
    SetupLoginResponseService().Setup(FromJson<LoginResponseDto>(text));
    return true;
  });
}

TEST(Mutation, AreaStartReplyAndWaveLayout) {
  const Sortie sortie = RichSortie();
  const AreaStartResult reply = sortie.FinishReply();
  const auto build = [&](const AreaStartResult& damaged) {
    BattleSetup().Build(damaged, sortie.Area, *sortie.Team, sortie.Support);
    ExpectPlayableField();
    PlayTurns(3);
    return true;
  };
  Feed("area start reply", ToJson(reply), true, 1500,
       [&](const std::string& text) { return build(FromJson<AreaStartResult>(text)); });
  Feed("wave layout", reply.inGameAreaWaveDtoList.at(0).fieldData, true, 3000, [&](const std::string& text) {
    AreaStartResult damaged = reply;
    damaged.inGameAreaWaveDtoList.at(0).fieldData = text;
    return build(damaged);
  });
}

TEST(Mutation, Checkpoint) {
  const Sortie sortie = RichSortie();
  BattleSetup().Build(sortie.FinishReply(), sortie.Area, *sortie.Team, sortie.Support);
  const std::string file = LocalStorage::GetFileName<InGameSuspendData>();
  const std::string checkpoint = Deref(BlobStore::Load(file));
  Feed("checkpoint", checkpoint, false, 2000, [&](const std::string& bytes) {
    BlobStore::Save(file, bytes);
    const auto data = InGameSuspendData::Load();
    Files::Remove(BlobStore::PathOf(file) + ".damaged-1");  // Where a damaged file was set aside.
    if (!data) return false;
    BattleSetup().Resume(*data);
    ExpectPlayableField();
    PlayTurns(3);
    return true;
  });
}

TEST(Mutation, SaveFile) {
  UserLocalData record;
  record.Initialize();
  record.uuId = "0b6c5d9e-8a43-4b7e-9a51-1f2e3d4c5b6a";
  record.regularMandateReadingTime[3] = 1'800'000'000;
  record.characterBookReadingTime[1] = 1'800'000'100;
  record.serviceKey = "KX7Q2M";
  record.optionPayload = std::make_shared<OptionPayload>();
  LocalStorage::SaveToFile(record);
  const std::string file = LocalStorage::GetFileName<UserLocalData>();
  Feed("save file", Deref(BlobStore::Load(file)), false, 1500, [&](const std::string& bytes) {
    BlobStore::Save(file, bytes);
    const bool isTaken = LocalStorage::LoadFromFile<UserLocalData>() != nullptr;
    // An unreadable file stays as it was, for the player to take the account over.
    Expect(isTaken || BlobStore::Load(file) == bytes, "an unreadable file was not kept as it was");
    return isTaken;
  });
}

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

ZipEntries ReadZip(const std::string& path) {
  zip_t* archive = NotNull(zip_open(path.c_str(), ZIP_RDONLY, nullptr), "a zip file");
  ZipEntries entries;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat);
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    entries.emplace_back(stat.name, std::move(bytes));
  }
  zip_discard(archive);
  return entries;
}

void WriteZip(const std::string& path, const ZipEntries& entries) {
  zip_t* archive = NotNull(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), "a new zip file");
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  zip_close(archive);
}

// Opens the bundle as the game does and loads every asset, placing each template on the stage.
bool LoadBundle(const std::string& path) {
  const auto bundle = AssetBundle::Open(path);
  if (!bundle) return false;
  bool isWhole = true;
  for (const std::string& asset : bundle->AssetNames()) {
    const AssetPtr loaded = bundle->Load(asset);
    isWhole = isWhole && loaded;
    if (const auto layout = AssetAs<Template>(loaded)) layout->Instantiate(&Stage::Root())->Destroy();
  }
  RunFrames();
  return isWhole;
}

TEST(Mutation, Bundle) {
  const std::string path = TestDirectory() + "/bundle.zip";
  for (const char* name : {"enemy000001.zip", "character000001.zip"}) {
    Feed(name, ServedBundle(name), false, 500, [&](const std::string& bytes) {
      Files::Write(path, bytes);
      return LoadBundle(path);
    });
  }
  // Whole zip files whose entries are damaged: a template and the pictures that it places.
  Files::Write(path, ServedBundle("enemy000001.zip"));
  const ZipEntries entries = ReadZip(path);
  for (size_t index = 0; index < entries.size(); ++index) {
    const auto& [entryName, sample] = entries[index];
    Feed(entryName, sample, true, 300, [&](const std::string& bytes) {
      ZipEntries damaged = entries;
      damaged[index].second = bytes;
      WriteZip(path, damaged);
      return LoadBundle(path);
    });
  }
}

TEST(Mutation, StoryScript) {
  const std::string path = TestDirectory() + "/story.zip";
  Files::Write(path, ServedBundle("story000001.zip"));
  const std::string script = Deref(AssetAs<TextAsset>(Deref(AssetBundle::Open(path)).Load("story000001_data"))).Text;
  const Ref<Node> root = Scenes::LoadNow("StoryScene");
  root->GetComponent<StoryScene>()->SetEnabled(false);
  const auto screen = root->GetComponentInChildren<StoryScreen>();
  screen->Initialize();
  const auto player = root->GetComponentInChildren<StoryPayloadRenderer>();
  Feed("story script", script, true, 2000, [&](const std::string& text) {
    const auto story = StoryFactory().Create(1, FromJson<StoryScriptData>(text));
    bool isOver = false;
    player->OnCompleteHandler = [&] { isOver = true; };
    player->Render({story->Actors, story->Actions});
    // A player taps through; a story that will not end is left, as the game lets the player skip it.
    for (int tap = 0; tap < 60 && !isOver; ++tap) {
      screen->OnScreenClick();
      RunFrames(10);
    }
    return isOver;
  });
}

TEST(Mutation, MarkedUpText) {
  const std::string sample =
      "<color=#e60000>有償ダイヤ</color>は<size=40>無償</size>ダイヤに<color=yellow>変更</color>されます。\n"
      "ご了承下さい。<b>そのまま</b>";
  Feed(
      "marked-up text", sample, true, 3000,
      [](const std::string& text) {
        const std::vector<StyledCharacter> characters = ParseText(text, 26, true);
        for (const StyledCharacter& character : characters) {
          Expect(character.Code <= 0x10FFFF && character.Size > 0 && character.Size <= 400, "an impossible character");
        }
        const TextBlock block = LayOutText(text, {.Wrap = true, .Markup = true}, 420, 300);
        Expect(block.Glyphs.size() == characters.size(), "the layout lost characters");
        // Escaped, a text reads as it was typed.
        std::vector<char32_t> plain, escaped;
        for (const auto& character : ParseText(text, 26, false))
          plain.push_back(character.Code == U'<' ? U'＜' : character.Code);
        for (const auto& character : ParseText(EscapeMarkup(text), 26, true)) escaped.push_back(character.Code);
        Expect(plain == escaped, "an escaped text still held markup");
        return true;
      },
      false);
}

}  // namespace
}  // namespace Vantle
