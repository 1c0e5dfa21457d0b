/*
 * Pairs well-formed samples of outside data with functions that push a changed copy through the
 * real decoders and then use what comes out, since damage can decode without complaint and only
 * show in play. Master rows travel through an overlay into the stores, then through a login into a
 * battle; area replies and checkpoints go into a battle directly, and scripts and bundles onto the
 * stage. The feeds share process-wide state: the stores, TestSession(), the stage and files under
 * fixed names. So a feed does its setup when it is made, and its function puts the new input in
 * place before reading anything back.
 */
#include "robust/support/feeds.h"

#include <zip.h>

#include <algorithm>

#include "base/codec/json.h"
#include "base/codec/message_pack.h"
#include "base/files.h"
#include "base/format.h"
#include "base/require.h"
#include "base/text.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/start/battle_setup.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/board_services.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/field/footprints.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/storage/back_up_data.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "data/save_master_data.h"
#include "data/wire/endpoints/character_dto.h"
#include "data/wire/endpoints/equipment_dto.h"
#include "data/wire/endpoints/friend_dto.h"
#include "data/wire/endpoints/gacha_dto.h"
#include "data/wire/endpoints/item_dto.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/endpoints/mission_dto.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/endpoints/reward_dto.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "data/wire/master_codec.h"
#include "domain/friend/friend_information.h"
#include "domain/mission/mission_area_information.h"
#include "domain/organization/organization_information.h"
#include "domain/story/story.h"
#include "engine/layout/layouts.h"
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
#include "tutorial/tutorial_manager.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {
namespace {

// Throws instead of recording a test failure, so the first broken rule ends the case and nothing
// further runs on an unsound state.
void Expect(bool condition, const char* failure) {
  if (!condition) throw Unsound(failure);
}

std::string Served(const std::string& fileName) {
  return Deref(Files::Read(Files::ShareDirectory() + "/served/" + fileName));
}

// Keeps the first rows of every master table, enough for each decoder and few enough for thousands of cases.
struct FirstRows {
  // VisitFields hands over a name, which is not needed here, and the fields as one pack; the fold
  // trims them one after another.
  template <class... Fields>
  void operator()(const char*, Fields&... fields) {
    (Trim(fields), ...);
  }
  // Overload resolution prefers this to the catch-all below for any vector, so tables are cut and
  // other fields pass through untouched.
  template <class Row>
  void Trim(std::vector<Row>& rows) {
    // The size check keeps resize from growing a short table: 10 rows become 3, but 2 rows stay 2
    // and gain no default row.
    if (rows.size() > 3) rows.resize(3);
  }
  void Trim(auto&) {}
};

// Lays a decoded master over a whole one: each decoded table takes the place of as many first rows, so that a small
// master still meets the rows that a battle of the sample game asks for.
class MasterOverlay {
 public:
  // The first visit records where the fields of `whole` lie, so `whole` must outlive this object
  // and its fields must stay where they are.
  explicit MasterOverlay(GetMasterResponseDto& whole) { whole.VisitFields(*this); }

  // Works on its own copy and walks the fields in the same order as the recording visit, which is
  // what pairs each decoded table with its whole one.
  GetMasterResponseDto Over(GetMasterResponseDto decoded) {
    // Without this reset a second call would go on counting past the end of `table`.
    next = 0;
    decoded.VisitFields(*this);
    return decoded;
  }

  template <class... Fields>
  void operator()(const char*, Fields&... fields) {
    // An empty table marks the recording visit; later visits complete. This counts on a visit
    // passing all its fields in one call, because a second call would find the table filled and
    // start completing too early.
    if (table.empty()) {
      (table.push_back(&fields), ...);
    } else {
      (Complete(fields), ...);
    }
  }

 private:
  template <class Row>
  void Complete(std::vector<Row>& rows) {
    // The cast back from void* holds because both visits run over the same DTO type in the same
    // order, so the entry at `next` was recorded from a field of this very type.
    const auto& whole = *static_cast<const std::vector<Row>*>(table.at(next++));
    // Rows are matched by position, not by id. Three decoded rows over a whole table of 10 stay in
    // front and are followed by whole rows 3 to 9; an empty table becomes the whole one, and a
    // table already as long is left alone.
    if (rows.size() < whole.size())
      rows.insert(rows.end(), whole.begin() + static_cast<ptrdiff_t>(rows.size()), whole.end());
  }
  // A field that is not a table keeps its decoded value but must still be counted, or the tables
  // after it would be paired with the wrong entries.
  void Complete(auto&) { ++next; }

  // Addresses of the whole master's fields in visit order, untyped because the tables hold
  // different row types.
  std::vector<void*> table;
  size_t next = 0;
};

// What a battle built from outside data must hold for the game to go on with it.
void ExpectPlayableField() {
  const CurrentBattle battle(TestSession().Battle);
  const PuzzleField& field = *battle.Field;
  // The size is checked along with the position, since a large piece can start on the board and
  // still reach over its edge.
  const auto expectOnBoard = [](const auto& pieces, const char* failure) {
    for (const auto& piece : pieces) Expect(FitsOnBoard(piece->Position, piece->Size), failure);
  };
  expectOnBoard(field.Characters, "a character stands off the board");
  expectOnBoard(field.FloorGimmicks, "a gimmick lies off the board");
  expectOnBoard(field.BuildingGimmicks, "a building stands off the board");
  expectOnBoard(field.Items, "an item lies off the board");
  expectOnBoard(field.Barricades, "a barricade stands off the board");
  // The block itself is not wanted; the lookup is made so that a cell the board cannot answer for
  // shows up here rather than in the middle of a turn.
  for (const auto cell : AllBoardCells()) (void)battle.Board->GetBlock(cell);
}

// A few turns in which the player stays put and everyone else acts, so that a damaged battle shows itself.
void PlayTurns(int turns) {
  // One pass follows the order of a turn: start, player, block removal, non-player characters,
  // gimmicks, enemies, end. A service that reports any status but None ends the play at once, so
  // no later service acts on a battle whose wave has moved on.
  for (int turn = 0; turn < turns; ++turn) {
    TurnStartActService(TestSession()).Act();
    if (PlayerActStartService(TestSession()).Start()->Status != WaveAdvanceStatus::None) return;
    // The path is the single cell that the player already stands on. It is read afresh each turn,
    // as the others may have moved the player in the turn before.
    if (PlayerActService(TestSession()).Move({CurrentBattle(TestSession().Battle).Player->Position}, false)->Status !=
        WaveAdvanceStatus::None)
      return;
    RemoveBlockService(TestSession()).RemoveSelectedBlock();
    if (NonPlayerCharacterActService(TestSession()).Act()->Status != WaveAdvanceStatus::None) return;
    if (GimmickActService(TestSession()).Act(false)->Status != WaveAdvanceStatus::None) return;
    if (EnemyActService(TestSession()).Act()->Status != WaveAdvanceStatus::None) return;
    if (TurnEndActService(TestSession()).Act()->Status != WaveAdvanceStatus::None) return;
  }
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

// The areas of the sample game as the stand-in server lays them out, and the account that plays them.
struct ServedAreas {
  struct Area {
    int id = 0;
    int missionId = 0;
    std::vector<InGameAreaWaveDto> waves;
    std::vector<InGameAreaWaveEnemyDto> enemies;
    VANTLE_FIELDS(id, missionId, waves, enemies)
  };
  struct Player {
    UserInformationDto profile;
    VANTLE_FIELDS(profile)
  };
  std::vector<Area> areas;
  LoginResponseDto readyAccount;
  std::vector<Player> players;
  VANTLE_FIELDS(areas, readyAccount, players)
};

// Logs the sample game's account in over the master rows in the stores, and plays the first area of the first
// mission (the tutorial's has no master row) for a while.
class FirstBattle {
 public:
  FirstBattle() : game(FromJson<ServedAreas>(Served("server.json"))) {
    // The user record is replaced whole, so the fields not named here take their defaults and
    // nothing of the file's own user is left.
    game.readyAccount.userDto = UserDto{.id = 1, .staminaTime = "0", .sex = 1, .levelId = 1, .partySetNumber = 1};
    game.readyAccount.userTutorialDto.reset();
  }

  // Expects the master rows to be in the stores already. The login is repeated on every call
  // because the rows under it may have changed since the last one.
  void Play() const {
    SetupLoginResponseService().Setup(game.readyAccount);
    // Searches by the missionId member and takes the first match, so the order of the areas in
    // server.json decides which one is played.
    const auto first = std::ranges::find(game.areas, 1, &ServedAreas::Area::missionId);
    Require(first != game.areas.end(), "the sample game has a first mission");
    const ServedAreas::Area& served = *first;
    AreaStartResult reply;
    reply.inGameAreaWaveDtoList = served.waves;
    reply.inGameAreaWaveEnemyDtoList = served.enemies;
    reply.inGameAreaWaveEnemyDto.reset();
    const auto support = SupportPlayerInformationFactory().Create(1, game.players.at(0).profile);
    // The area, the organization and the supporter are looked up only now, after the login, so
    // they are built from the rows of this case and damage in those rows can surface in the
    // lookups too.
    BattleSetup(TestSession())
        .Build(reply, MissionAreaInformationFactory().Create(served.id),
               Deref(OrganizationInformationRepository().Find(1)), support);
    ExpectPlayableField();
    PlayTurns(3);
  }

 private:
  ServedAreas game;
};

// The master feeds share their setup: the whole master under the decoded one, and the battle after it.
std::function<bool(const GetMasterResponseDto&)> MasterIntoBattle() {
  // The objects are shared so that copies of the returned function use the same ones. `whole` is
  // captured although the body never names it: the overlay holds bare pointers into it, which
  // would dangle once this function returned.
  auto whole = std::make_shared<GetMasterResponseDto>(ServedMaster());
  auto overlay = std::make_shared<MasterOverlay>(*whole);
  auto battle = std::make_shared<FirstBattle>();
  return [whole, overlay, battle](const GetMasterResponseDto& decoded) {
    // The rows must be stored before the battle, which reads them from the stores. The function
    // never answers false, so a refusal can only come as an exception from the decoder, the stores
    // or the battle.
    SaveMasterData(overlay->Over(decoded));
    battle->Play();
    return true;
  };
}

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

ZipEntries ReadZip(const std::string& path) {
  zip_t* archive = NotNull(zip_open(path.c_str(), ZIP_RDONLY, nullptr), "a zip file");
  ZipEntries entries;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat);
    // zip_fread fills a buffer that the caller provides, so the string is given the entry's
    // uncompressed size first.
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    // The name belongs to the archive and is copied into a string here, before the archive is let
    // go.
    entries.emplace_back(stat.name, std::move(bytes));
  }
  // Nothing was changed, so the archive is released without writing anything back.
  zip_discard(archive);
  return entries;
}

// Replaces whatever is at `path`: ZIP_TRUNCATE drops the old entries, so none of the previous
// case's contents remain.
void WriteZip(const std::string& path, const ZipEntries& entries) {
  zip_t* archive = NotNull(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), "a new zip file");
  for (const auto& [name, bytes] : entries) {
    // The source only points at the bytes, as the final 0 leaves their ownership with the caller,
    // and they are not read until zip_close. The loop therefore binds to `entries` by reference; a
    // copy made inside the loop would be gone by then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  // The compressing and writing happen here; until now the entries were only queued.
  zip_close(archive);
}

// Opens the bundle as the game does and loads every asset, placing each template on the stage.
bool LoadBundle(const std::string& path) {
  const auto bundle = AssetBundle::Open(path);
  if (!bundle) return false;
  bool isWhole = true;
  for (const std::string& asset : bundle->AssetNames()) {
    const AssetPtr loaded = bundle->Load(asset);
    // One asset that fails to load makes the answer false for good, but the loop goes on so that
    // the remaining assets still meet their loaders.
    isWhole = isWhole && loaded;
    if (const auto layout = AssetAs<Template>(loaded)) layout->Instantiate(&Stage::Root())->Destroy();
  }
  // Frames run after the placed nodes were told to go, so work that the engine puts off to a frame
  // falls within this case and not the next.
  RunFrames();
  return isWhole;
}

// Splits "first line\nrest".
std::pair<std::string, std::string> FirstLine(const std::string& text) {
  // "a\nb\nc" splits into "a" and "b\nc", so the rest may hold line breaks of its own. Damage can
  // remove the only break; the whole text then counts as the first line and the rest is empty.
  const size_t end = text.find('\n');
  if (end == std::string::npos) return {text, ""};
  return {text.substr(0, end), text.substr(end + 1)};
}

// The requests of every JSON endpoint that a client sends.
#define VANTLE_JSON_REQUESTS(X)                \
  X(GameConfigRequestDto)                      \
  X(CreateUniqueKeyRequestDto)                 \
  X(LoginRequestDto)                           \
  X(AreaStartRequestDto)                       \
  X(EventAreaStartRequestDto)                  \
  X(EliteAreaStartRequestDto)                  \
  X(AreaClearRequestDto)                       \
  X(EventAreaClearRequestDto)                  \
  X(EliteAreaClearRequestDto)                  \
  X(AreaClearFailedRequestDto)                 \
  X(SaveAreaContinueRequestDto)                \
  X(GetEventAreasRequestDto)                   \
  X(SupportUserListRequestDto)                 \
  X(SavePartyRequestDto)                       \
  X(MixRequestDto)                             \
  X(EvolutionRequestDto)                       \
  X(SaveFavoriteRequestDto)                    \
  X(GetCharacterBookRequestDto)                \
  X(SaveCharacterMaximumBreakRequestDto)       \
  X(Net::Character::SaveSaleRequestDto)        \
  X(Net::Item::SaveSaleRequestDto)             \
  X(SaveForgeEquipmentRequestDto)              \
  X(SaveEquipmentLevelUpRequestDto)            \
  X(SaveEquipmentFavoriteRequestDto)           \
  X(SaveSaleEquipmentRequestDto)               \
  X(GetFriendUsersRequestDto)                  \
  X(GetFriendRequestsRequestDto)               \
  X(GetFriendsSearchRequestDto)                \
  X(SaveFriendProposeRequestDto)               \
  X(SaveFriendAcceptRequestDto)                \
  X(SaveFriendResponseRejectRequestDto)        \
  X(SaveDivorceRequestDto)                     \
  X(SaveFriendRequestCancelRequestDto)         \
  X(GetGachaScheduleListRequestDto)            \
  X(SaveGachaRequestDto)                       \
  X(GetItemBoxListRequestDto)                  \
  X(SaveUsedStaminaRecoveryItemRequestDto)     \
  X(SaveStaminaFullRecoveryRequestDto)         \
  X(SaveCharacterBoxExtensionRequestDto)       \
  X(SavePlayerEquipmentBoxExtensionRequestDto) \
  X(GetMoneyInformationRequestDto)             \
  X(SaveProfileRequestDto)                     \
  X(SaveRankUpOccupationRequestDto)            \
  X(SaveOccupationMaximumBreakRequestDto)      \
  X(GenerateBackupKeyRequestDto)               \
  X(GetBackupUserRequestDto)                   \
  X(SaveGenerateInquiryKeyRequestDto)          \
  X(GetMyOrdersRequestDto)                     \
  X(SaveClearOrderRequestDto)                  \
  X(GetPresentBoxListRequestDto)               \
  X(GetLogPresentBoxListRequestDto)            \
  X(SavePresentReceivedRequestDto)             \
  X(SaveTutorialStartRequestDto)               \
  X(SaveTutorialClearRequestDto)               \
  X(SaveFunctionUnlockRequestDto)              \
  X(UserDefaultRequestDto)

// Request types that share no base are brought to one form here: a path, a default request as
// JSON, and a plain function that knows the reply type.
struct Endpoint {
  std::string path;
  std::string emptyRequest;
  void (*decodeReply)(const std::string& body);
};

// Request must be default-constructible and have a Path and a nested Response. The lambda captures
// nothing, which is what lets it turn into the function pointer that Endpoint holds.
template <class Request>
Endpoint EndpointOf() {
  return {Request::Path, ToJson(Request{}),
          [](const std::string& body) { (void)FromJson<typename Request::Response>(body); }};
}

// Built on the first call and kept until the program ends, so callers may hold on to references to
// its elements.
const std::vector<Endpoint>& Endpoints() {
#define VANTLE_ENDPOINT(Request) EndpointOf<Request>(),
  static const std::vector<Endpoint> endpoints{VANTLE_JSON_REQUESTS(VANTLE_ENDPOINT)};
#undef VANTLE_ENDPOINT
  return endpoints;
}

// A logged-in client of a stand-in server in this process, which signs what it is given.
class SigningClient {
 public:
  SigningClient() : api(Server::TestSettings(Server::AccountKind::Veteran)), client(api) {}

  // Both the signature and the final text are made from the same header, so it must be complete
  // before either. The signature also covers the body and the full URL, which is why the origin
  // and API root are put in front of the path.
  std::string Authorization(const std::string& path, const std::string& body) {
    const ApiHeaderDto header{.AppId = ApiCredentials::AppId(),
                              .AuthNonce = ToText(++nonce),
                              .AuthTimestamp = "1",
                              .AuthToken = client.login.sessionKey};
    const std::string url = Server::Origin + (ApiSignature::ApiRoot + path);
    return ApiSignature::FormatAuthorization(header, ApiSignature::Create(header, body, url, client.secret));
  }

  // Signs exactly the body that it passes on, damaged or not, so the signature fits and the damage
  // gets past that check to the code behind it.
  std::optional<std::string> Post(const std::string& path, const std::string& body) {
    return api.Handle(path, Authorization(path, body), body, "127.0.0.1");
  }

  // Must be declared before `client`, which is constructed from it; members are initialized in the
  // order of declaration.
  Server::Api api;
  Server::TestClient client;

 private:
  int nonce = 1'000'000;
};

}  // namespace

GetMasterResponseDto ServedMaster() { return FromJson<GetMasterResponseDto>(Served("master.json")); }

GetMasterResponseDto SmallMaster() {
  GetMasterResponseDto master = ServedMaster();
  FirstRows trim;
  master.VisitFields(trim);
  return master;
}

// The encoded reply is damaged as a whole, so the damage can hit its outer encoding as well as the
// rows inside.
FormatFeed MasterReplyFeed() {
  auto play = MasterIntoBattle();
  return {"master reply", EncodeMasterReply(SmallMaster()), false,
          [play](const std::string& body) { return play(DecodeMasterReply(body)); }};
}

// The rows are damaged first and wrapped afterwards. The wrapping is therefore intact, and the
// damage reaches the row decoder instead of being stopped at the outer layer.
FormatFeed MasterRowsFeed() {
  auto play = MasterIntoBattle();
  return {"master rows", PackPositional(SmallMaster()), false,
          [play](const std::string& rows) { return play(DecodeMasterReply(WrapMessagePack(rows))); }};
}

FormatFeed LoginReplyFeed() {
  // The sample and the later setups rely on a master in the stores, so it is saved before anything
  // else.
  SaveMasterData(ServedMaster());
  // The server is needed only to produce the sample; the feed function does not use it and it may
  // go when this function returns.
  Server::Api api(Server::TestSettings(Server::AccountKind::Veteran));
  return {"login reply", ToJson(Server::TestClient(api).login), true, [](const std::string& text) {
            SetupLoginResponseService().Setup(FromJson<LoginResponseDto>(text));
            return true;
          }};
}

FormatFeed AreaStartReplyFeed() {
  // Only the reply counts as outside data. The area, team and supporter come from this one
  // undamaged sortie, which the feed function keeps alive.
  const auto sortie = std::make_shared<Sortie>(RichSortie());
  return {
      "area start reply", ToJson(sortie->FinishReply()), true, [sortie](const std::string& text) {
        BattleSetup(TestSession()).Build(FromJson<AreaStartResult>(text), sortie->Area, *sortie->Team, sortie->Support);
        ExpectPlayableField();
        PlayTurns(3);
        return true;
      }};
}

// Damages just the field text of the first wave and leaves the reply around it whole, so the cases
// are spent on the layout's own parser and not on the JSON that carries it.
FormatFeed WaveLayoutFeed() {
  const auto sortie = std::make_shared<Sortie>(RichSortie());
  const auto reply = std::make_shared<AreaStartResult>(sortie->FinishReply());
  return {"wave layout", reply->inGameAreaWaveDtoList.at(0).fieldData, true, [sortie, reply](const std::string& text) {
            // A fresh copy for each case, so that damage does not pile up in the shared reply.
            AreaStartResult damaged = *reply;
            damaged.inGameAreaWaveDtoList.at(0).fieldData = text;
            BattleSetup(TestSession()).Build(damaged, sortie->Area, *sortie->Team, sortie->Support);
            ExpectPlayableField();
            PlayTurns(3);
            return true;
          }};
}

FormatFeed CheckpointFeed() {
  const Sortie sortie = RichSortie();
  // Nothing here saves a checkpoint by hand: the sample read below is the file that building this
  // battle leaves in the store.
  BattleSetup(TestSession()).Build(sortie.FinishReply(), sortie.Area, *sortie.Team, sortie.Support);
  const std::string file = LocalStorage::GetFileName<InGameSuspendData>();
  return {"checkpoint", Deref(BlobStore::Load(file)), false, [file](const std::string& bytes) {
            // The turns played at the end of a case may write checkpoints too, so the damaged
            // bytes are put in place anew each time, right before the load.
            BlobStore::Save(file, bytes);
            const auto data = InGameSuspendData::Load();
            Files::Remove(BlobStore::PathOf(file) + ".damaged-1");  // Where a damaged file was set aside.
            if (!data) return false;
            BattleSetup(TestSession()).Resume(*data);
            ExpectPlayableField();
            PlayTurns(3);
            return true;
          }};
}

// A damaged save file is set aside and a fresh record takes its place; one that may hold the only key to the account
// is refused and kept as it was.
template <class Record>
FormatFeed LocalFileFeed(const char* name, const std::shared_ptr<Record>& record) {
  // Written by the store's own code and read back raw, so the sample has the exact form that the
  // loader expects.
  LocalStorage::SaveToFile(record);
  const std::string file = LocalStorage::GetFileName<Record>();
  return {name, Deref(BlobStore::Load(file)), false, [file](const std::string& bytes) {
            BlobStore::Save(file, bytes);
            const bool isLoaded = LocalStorage::LoadFromFile<Record>() != nullptr;
            if (!Record::StartsAfreshWhenUnreadable) {
              // Loading may fail for such a record, but then the file must still hold the very
              // bytes that were just put there.
              Expect(isLoaded || BlobStore::Load(file) == bytes, "an unreadable file was not kept as it was");
              return isLoaded;
            }
            // A record that starts afresh is there after every load, so its presence does not tell
            // whether the input was taken. That is read from the file set aside: none means taken,
            // one means refused.
            Expect(isLoaded, "no record after a load");
            const std::string aside = BlobStore::PathOf(file) + ".damaged-1";
            const bool isTaken = !Files::Exists(aside);
            // Removed only after the check above and before the next case, where a leftover would
            // make a good file look refused.
            Files::Remove(aside);
            return isTaken;
          }};
}

FormatFeed SaveFileFeed() {
  auto record = std::make_shared<UserLocalData>();
  record->Initialize();
  record->uuId = "0b6c5d9e-8a43-4b7e-9a51-1f2e3d4c5b6a";
  // These entries, the texts and the option payload are filled in so that the sample has their
  // encodings for the damage to hit.
  record->regularMandateReadingTime[3] = 1'800'000'000;
  record->characterBookReadingTime[1] = 1'800'000'100;
  record->serviceKey = "KX7Q2M";
  record->optionPayload = std::make_shared<OptionPayload>();
  return LocalFileFeed("save file", record);
}

FormatFeed BackupFileFeed() {
  auto record = std::make_shared<BackUpData>();
  record->id = "R4T8W2QZ";
  record->password = "kept-under-the-device-key";
  return LocalFileFeed("backup file", record);
}

FormatFeed BundleFeed(const std::string& fileName) {
  // BundleEntryFeeds uses the same file name. The two do not disturb each other as long as cases
  // run one after another, because a case writes the file before it loads it.
  const std::string path = TestDirectory() + "/bundle.zip";
  return {fileName, Served("bundles/" + fileName), false, [path](const std::string& bytes) {
            Files::Write(path, bytes);
            return LoadBundle(path);
          }};
}

// The feeds keep the order of the entries in the archive. FoundInputsAreRefused picks the feed at
// index 1 as a picture, so another sample bundle or another order would change what that test
// checks.
std::vector<FormatFeed> BundleEntryFeeds() {
  const std::string path = TestDirectory() + "/bundle.zip";
  Files::Write(path, Served("bundles/enemy000001.zip"));
  const auto entries = std::make_shared<const ZipEntries>(ReadZip(path));
  std::vector<FormatFeed> feeds;
  for (size_t index = 0; index < entries->size(); ++index) {
    const auto& [entryName, sample] = entries->at(index);
    // The function captures the index and the shared entries, not the loop's references, so it can
    // outlive this call. Entries are marked as text whatever they hold, which decides the kind of
    // tokens that the mutator inserts.
    feeds.push_back({entryName, sample, true, [path, entries, index](const std::string& bytes) {
                       ZipEntries damaged = *entries;
                       damaged[index].second = bytes;
                       // The zip is written anew around the damaged entry, so its checksum fits
                       // the damaged bytes and they get through to the asset loaders.
                       WriteZip(path, damaged);
                       return LoadBundle(path);
                     }});
  }
  return feeds;
}

FormatFeed StoryScriptFeed() {
  const std::string path = TestDirectory() + "/story.zip";
  Files::Write(path, Served("bundles/story000001.zip"));
  const std::string script = Deref(AssetAs<TextAsset>(Deref(AssetBundle::Open(path)).Load("story000001_data"))).Text;
  const Ref<Node> root = Scenes::LoadNow("StoryScene");
  // The scene's own component is switched off, which leaves the feed to start the screen and hand
  // it the stories.
  root->GetComponent<StoryScene>()->SetEnabled(false);
  const Ref<StoryScreen> screen = root->GetComponentInChildren<StoryScreen>();
  screen->Initialize();
  const Ref<StoryPayloadRenderer> player = root->GetComponentInChildren<StoryPayloadRenderer>();
  return {"story script", script, true, [screen, player](const std::string& text) {
            const auto story = StoryFactory().Create(1, FromJson<StoryScriptData>(text));
            bool isOver = false;
            player->OnCompleteHandler = [&] { isOver = true; };
            player->Render({story->Actors, story->Actions});
            // A player taps through; a story that will not end is left, as the game lets the player skip it.
            for (int tap = 0; tap < 60 && !isOver; ++tap) {
              // At most 60 taps with 10 frames each, so a story gets 600 frames before it is given
              // up. The undamaged script has to end within that, since Feed expects it to answer
              // true.
              screen->OnScreenClick();
              RunFrames(10);
            }
            return isOver;
          }};
}

FormatFeed TutorialScriptFeed() {
  PlaceMainScene();
  const Ref<Node> layer =
      Layouts::Build(R"(<group component="TutorialManager"><group bind="uiCentor"/><TutorialLayer/></group>)");
  const Ref<TutorialManager> manager = layer->GetComponent<TutorialManager>();
  const std::string script =
      Deref(Files::Read(Files::ShareDirectory() + "/resources/Tutorial/tutorial000001_data.json"));
  return {"tutorial script", script, true, [manager](const std::string& text) {
            // The JSON text "null" decodes to an empty optional. The manager then gets no script
            // and the page loop is skipped, but the battle queries below still run against that
            // state.
            const auto script = FromJson<std::optional<TutorialScriptData>>(text);
            manager->SetScriptData(script);
            // Each page that the script names opens in turn, then a few turns of a battle ask for their steps.
            for (int round = 0; script && round < 3; ++round) {
              for (const TutorialScriptParam& param : script->List) {
                manager->OutGameTutorial(manager->GetScriptParamList(param.Scene, PlayTiming::SceneStart, true));
                RunFrames(3);
              }
            }
            for (int turn = 0; turn < 3; ++turn) {
              // Walks the timings by number from 0 up to InGameAfterTurnBonus; a timing placed
              // after that one in the enum would not be asked for.
              for (int timing = 0; timing <= static_cast<int>(PlayTiming::InGameAfterTurnBonus); ++timing)
                (void)manager->GetInGameScriptParamList(static_cast<PlayTiming>(timing), 1, turn, true);
              (void)manager->GetAddBlocks(1, turn, true);
            }
            manager->ClearScriptData();
            return true;
          }};
}

FormatFeed MarkedUpTextFeed() {
  const std::string sample =
      "<color=#e60000>有償ダイヤ</color>は<size=40>無償</size>ダイヤに<color=yellow>変更</color>されます。\n"
      "ご了承下さい。<b>そのまま</b>";
  // The closing false tells Feed not to demand refusals: broken markup is still text, and this
  // function answers true or throws.
  return {"marked-up text", sample, true,
          [](const std::string& text) {
            const std::vector<StyledCharacter> characters = ParseText(text, 26, true);
            for (const StyledCharacter& character : characters) {
              // 0x10FFFF is the last Unicode code point. The size limit matters for tags such as
              // <size=99999999>, which must not come out above 400.
              Expect(character.Code <= 0x10FFFF && character.Size > 0 && character.Size <= 400,
                     "an impossible character");
            }
            const TextBlock block = LayOutText(text, {.Wrap = true, .Markup = true}, 420, 300);
            // Each parsed character needs its glyph, even where the text is too long for the 420
            // by 300 box.
            Expect(block.Glyphs.size() == characters.size(), "the layout lost characters");
            // Escaped, a text reads as it was typed.
            std::vector<char32_t> plain, escaped;
            // Read with markup off, "<b>a" gives four characters, and the "<" is mapped to its
            // full-width form. The escaped text read with markup on must give the same four; if a
            // tag were still recognized, its characters would be missing.
            for (const auto& character : ParseText(text, 26, false))
              plain.push_back(character.Code == U'<' ? U'＜' : character.Code);
            for (const auto& character : ParseText(EscapeMarkup(text), 26, true)) escaped.push_back(character.Code);
            Expect(plain == escaped, "an escaped text still held markup");
            return true;
          },
          false};
}

FormatFeed ReplyFeed() {
  SaveMasterData(ServedMaster());
  SigningClient server;
  FormatFeed feed{"reply", "", true, [](const std::string& text) {
                    const auto [path, body] = FirstLine(text);
                    for (const Endpoint& endpoint : Endpoints()) {
                      // A damaged first line matches no endpoint and falls through to false, which
                      // counts as a refusal. A known path answers true unless its decoder throws.
                      if (endpoint.path != path) continue;
                      endpoint.decodeReply(body);
                      return true;
                    }
                    return false;
                  }};
  // The samples are real answers to default requests, each stored as its path, a line break and
  // the body, the form that FirstLine takes apart again.
  for (const Endpoint& endpoint : Endpoints())
    feed.moreSamples.push_back(endpoint.path + "\n" + server.Post(endpoint.path, endpoint.emptyRequest).value());
  feed.sample = feed.moreSamples.front();
  return feed;
}

FormatFeed ServerRequestFeed(bool isSigned) {
  auto server = std::make_shared<SigningClient>();
  // Whatever it was sent, the server answers in the format that a client reads from that path: the master's own, or
  // JSON.
  const auto answer = [](const std::string& path, const std::optional<std::string>& body) {
    // No body means that the server did not answer the request, which counts as a refusal.
    if (!body) return false;
    try {
      if (path == GetMasterRequestDto::Path) {
        (void)DecodeMasterReply(*body);
      } else {
        (void)FromJson<CommonResponseDto>(*body);
      }
    } catch (const DecodeError& error) {
      // Must not leave as a DecodeError: Feed would count that as a refusal of the input, and a
      // malformed reply from the server would go unnoticed.
      throw Unsound(Format("a reply of the server's that no client reads: {0}", error.what()));
    }
    return true;
  };
  FormatFeed feed;
  feed.isText = true;
  for (const Endpoint& endpoint : Endpoints()) {
    const std::string& body = endpoint.emptyRequest;
    // A signed sample holds path and body, and the signature is made later over the damaged body.
    // An unsigned one also carries an authorization line made here from the undamaged request, so
    // later damage to the path or body no longer matches it.
    feed.moreSamples.push_back(endpoint.path + "\n" +
                               (isSigned ? body : server->Authorization(endpoint.path, body) + "\n" + body));
  }
  feed.sample = feed.moreSamples.front();
  if (isSigned) {
    feed.name = "signed request";
    feed.feed = [server, answer](const std::string& text) {
      const auto [path, body] = FirstLine(text);
      return answer(path, server->Post(path, body));
    };
  } else {
    feed.name = "unsigned request";
    feed.feed = [server, answer](const std::string& text) {
      const auto [path, rest] = FirstLine(text);
      // The second split takes the authorization from its own line; what follows is the body.
      const auto [authorization, body] = FirstLine(rest);
      // Calls the server directly because Post would make a new, matching signature and the
      // damaged authorization would never be seen.
      return answer(path, server->api.Handle(path, authorization, body, "127.0.0.1"));
    };
  }
  return feed;
}

}  // namespace Vantle
