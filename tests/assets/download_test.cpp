#include <cerrno>
#include <random>

#include <gmock/gmock.h>
#include <httplib.h>

#include "assets/bundles/asset_bundle_shelf.h"
#include "assets/download/asset_bundle_download_manager.h"
#include "assets/loading_ui.h"
#include "assets/screens/login_resource_services.h"
#include "assets/support/asset_fixtures.h"
#include "assets/web/banner_load_resource_service.h"
#include "assets/web/web_resource_loader.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/format.h"
#include "core/application/application_setting.h"
#include "core/scene/thread_manager.h"
#include "core/storage/local_storage_manager.h"
#include "core/texts/errors.h"
#include "core/texts/messages.h"
#include "data/wire/endpoints/login_dto.h"
#include "engine/http/http.h"
#include "engine/platform/directories.h"
#include "engine/resources/asset_bundle.h"
#include "engine/support/frames.h"
#include "support/file_size_cap.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Downloads = AssetBundleDownloadManager;

// What the server below answers for a name that ends in ".zip": a bundle that holds the name.
std::string Served(const std::string& name) { return BundleBytes({{"data/name.txt", name}}); }

// A bundle of a quarter of a megabyte, which no packing makes much smaller. It is made once, as a capped device could
// not make it.
const std::string& LargeBundle() {
  static const std::string bundle = [] {
    std::mt19937 noise(7);
    std::string bytes(1 << 18, '\0');
    for (char& byte : bytes) byte = static_cast<char>(noise());
    return BundleBytes({{"data/noise.bin", bytes}});
  }();
  return bundle;
}

// Answers every path on a loopback port: with a bundle if it ends in ".zip", a picture if it ends in ".svg", else with
// its own name.
class FileServer {
 public:
  enum class Answer { Whole, NotFound, CutShort, Stalled, Damaged, Large };

  FileServer() {
    server.new_task_queue = [] { return new httplib::ThreadPool(24); };
    server.set_keep_alive_max_count(1);
    server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request.matches[1], response);
    });
    // Ten downloads connect at once, which is more than the library's own backlog takes.
    server.set_socket_options([this](socket_t socket) { listener = socket; });
    Address = Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
    listen(listener, 64);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~FileServer() {
    AnswerAllWhole();
    server.stop();
    thread.join();
  }

  void Set(const std::string& name, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[name] = answer;
  }
  void AnswerAllWhole() {
    const std::lock_guard lock(mutex);
    answers.clear();
    changed.notify_all();
  }
  std::vector<std::string> Requests() {
    const std::lock_guard lock(mutex);
    return requests;
  }
  void ForgetRequests() {
    const std::lock_guard lock(mutex);
    requests.clear();
  }

  std::string Address;

 private:
  void Serve(const std::string& name, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(name);
    // Made before the wait, so that a test can fail the device's writes while a download is on its way.
    const std::string bytes = name.ends_with(".svg")   ? SquareSvg(std::stoi(name))
                              : name.ends_with(".zip") ? Served(name)
                                                       : name;
    changed.wait(lock, [&] { return answers[name] != Answer::Stalled; });
    if (answers[name] == Answer::CutShort) {
      response.set_content_provider(100, "application/zip", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
      return;
    }
    response.status = answers[name] == Answer::NotFound ? 404 : 200;
    if (answers[name] == Answer::Damaged) return response.set_content(std::string(300, '\0'), "application/zip");
    if (answers[name] == Answer::Large) return response.set_content(LargeBundle(), "application/zip");
    response.set_content(bytes, "application/octet-stream");
  }

  httplib::Server server;
  socket_t listener = -1;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;
};

struct RecordingUi : LoadingUi {
  bool isMasked = false;
  bool isBarShown = false;
  int barsPlayed = 0;
  std::string retryMessage;
  Handler<> retry;

  void ShowClearFrontMask() override { isMasked = true; }
  void HideFrontMask() override { isMasked = false; }
  void HideAllMasks() override { isMasked = false; }
  void OpenRetryPopup(const std::string& message, const Handler<>& handler) override {
    retryMessage = message;
    retry = handler;
  }
  void PlayProgressBar() override {
    isBarShown = true;
    ++barsPlayed;
  }
  void StopProgressBar() override { isBarShown = false; }
  void WaitPlayComplete(const Handler<>& callback) override {
    Stage::Host()->Delay(0, [this, callback] {
      isBarShown = false;
      callback();
    });
  }
};

struct DownloadTest : testing::Test {
  void SetUp() override {
    PlaceAssetManagers();
    LoadingUi::Install(ui);
    GameConfigResponseDto config;
    config.assetbundleUrl = server.Address;
    ApplicationSetting::SetGameConfigResponse(config);
    Downloads::GetInstance()->AllAssetBundleLoad = true;
  }

  // Frames take no game time here, so that a slow machine cannot time a download out.
  static bool RunUntil(const std::function<bool()>& condition) {
    for (const double start = Clock::MonotonicSeconds(); !condition();) {
      if (Clock::MonotonicSeconds() - start > 20) return false;
      Http::WaitForActivity(1);
      Http::Poll();
      Stage::Step(0);
    }
    return true;
  }

  void StartLoginLoad() {
    const auto service = std::make_shared<LoginLoadResourceService>();
    service->OnCompleteHander = [this] { ++completions; };
    service->Load();
  }

  static void AddBundleRows(int count) {
    for (int id = 1; id <= count; ++id) AddBundleRow(id);
  }
  static std::vector<std::string> CachedFiles() { return Files::List(Downloads::GetDirectoryPath()); }

  FileServer server;
  std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
  int completions = 0;
};

TEST_F(DownloadTest, FetchesTenAtATimeBehindTheMaskAndTheBar) {
  AddBundleRows(25);
  for (int id = 6; id <= 25; ++id) server.Set(Format("{0}.zip", id), FileServer::Answer::Stalled);
  StartLoginLoad();
  ASSERT_TRUE(RunUntil([&] { return server.Requests().size() >= 15; }));
  RunFrames(3);
  EXPECT_EQ(server.Requests().size(), 15u);
  EXPECT_EQ(Downloads::GetInstance()->Progress, 0.2f);
  EXPECT_TRUE(ui->isMasked && ui->isBarShown);

  server.AnswerAllWhole();
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_FALSE(ui->isMasked || ui->isBarShown);
  EXPECT_EQ(CachedFiles().size(), 25u);
  EXPECT_EQ(Files::Read(Downloads::GetFilePath("file25")), Served("25.zip"));
}

TEST_F(DownloadTest, FetchesOnlyWhatIsMissingOrOfAnotherVersion) {
  for (int id = 1; id <= 4; ++id) AddCachedBundle(id);
  StartLoginLoad();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ui->barsPlayed, 0);

  MasterAssetbundleRepository().Find(2)->version = 2;
  MasterAssetbundleRepository().Find(3)->version = 0;
  StartLoginLoad();
  ASSERT_TRUE(RunUntil([&] { return completions == 2; }));
  EXPECT_THAT(server.Requests(), testing::UnorderedElementsAre("2.zip", "3.zip"));

  server.ForgetRequests();
  Downloads::CacheClear();
  StartLoginLoad();
  ASSERT_TRUE(RunUntil([&] { return completions == 3; }));
  EXPECT_EQ(server.Requests().size(), 4u);
}

// A cached file that does not open, as one cut short, zeroed or renamed inside by a failing disk, is not used as it is:
// it is set aside, its version forgotten, and the check downloads it again as it would a missing one.
TEST_F(DownloadTest, ACachedFileThatDoesNotOpenCountsAsMissing) {
  const std::string kept = BundleBytes({{"data/empty.txt", ""}});
  for (int id = 1; id <= 3; ++id) AddCachedBundle(id);
  Files::Write(Downloads::GetFilePath("file1"), std::string(kept.size(), '\0'));
  Files::Write(Downloads::GetFilePath("file2"), kept.substr(0, kept.size() / 2));
  std::string renamed = kept;
  renamed[renamed.rfind("data/empty.txt")] = 'D';  // In the directory at the end, which the entry's header contradicts.
  Files::Write(Downloads::GetFilePath("file3"), renamed);

  StartLoginLoad();
  EXPECT_EQ(Downloads::GetAssetBundleVersion(1), 0);
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_EQ(ui->barsPlayed, 1);
  EXPECT_THAT(server.Requests(), testing::UnorderedElementsAre("1.zip", "2.zip", "3.zip"));
  EXPECT_EQ(Files::Read(Downloads::GetFilePath("file1")), Served("1.zip"));
  EXPECT_EQ(Files::Read(Downloads::GetFilePath("file1.damaged")), std::string(kept.size(), '\0'));
  EXPECT_EQ(Downloads::GetAssetBundleVersion(1), 1);

  server.ForgetRequests();
  StartLoginLoad();
  EXPECT_EQ(completions, 2);
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(LoggedMessages(), testing::Contains(testing::HasSubstr("is damaged")).Times(3));
}

TEST_F(DownloadTest, AStartAfterAKillFinishesTheRest) {
  AddBundleRows(3);
  server.Set("2.zip", FileServer::Answer::Stalled);
  StartLoginLoad();
  ASSERT_TRUE(RunUntil([&] {
    return Downloads::GetAssetBundleVersion(1) == 1 && Downloads::GetAssetBundleVersion(3) == 1 &&
           server.Requests().size() == 3;
  }));

  Stage::Clear();
  ResetStaticStores();
  server.AnswerAllWhole();
  server.ForgetRequests();
  SetUp();
  AddBundleRows(3);
  StartLoginLoad();
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_THAT(server.Requests(), ElementsAre("2.zip"));
}

// The bundles are written on a worker thread and vouched for only once it has finished: a program that ends while
// they are written keeps no version of them, and downloads them again.
TEST_F(DownloadTest, AnEndWhileTheBundlesAreWrittenLeavesThemNoVersion) {
  AddBundleRows(3);
  server.Set("3.zip", FileServer::Answer::Large);
  StartLoginLoad();
  // Right after the frame that handed bundles to the writer, which runs what comes of the write only in a later one.
  ASSERT_TRUE(RunUntil([] { return ThreadManager::IsBusy() || Files::Exists(Downloads::GetFilePath("file1")); }));
  Stage::Clear();
  ResetStaticStores();
  server.ForgetRequests();
  SetUp();
  AddBundleRows(3);
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(Downloads::GetAssetBundleVersion(id), 0) << id;
  for (const std::string& name : CachedFiles()) EXPECT_THAT(name, testing::MatchesRegex("file[0-9]+"));

  StartLoginLoad();
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_THAT(server.Requests(), UnorderedElementsAre("1.zip", "2.zip", "3.zip"));
  EXPECT_EQ(Files::Read(Downloads::GetFilePath("file3")), LargeBundle());
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(Downloads::GetAssetBundleVersion(id), 1) << id;
}

TEST_F(DownloadTest, AFailedDownloadIsNeverABundleAndCanBeRetried) {
  ExpectLoggedError("DownloadError:");
  AddBundleRows(2);
  server.Set("1.zip", FileServer::Answer::Stalled);
  server.Set("2.zip", FileServer::Answer::NotFound);
  StartLoginLoad();
  for (const auto nextAnswer : {FileServer::Answer::CutShort, FileServer::Answer::Damaged, FileServer::Answer::Whole}) {
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui->retry); }));
    EXPECT_EQ(ui->retryMessage, GameString::AssetBundleDownloadFailedMessage);
    EXPECT_FALSE(ui->isMasked || ui->isBarShown);
    EXPECT_THAT(CachedFiles(), IsEmpty());
    EXPECT_EQ(completions, 0);
    server.Set("2.zip", nextAnswer);
    ui->retry.CallOnce();
  }
  server.AnswerAllWhole();
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_THAT(CachedFiles(), ElementsAre("file1", "file2"));
}

// Whatever the device answers a write, it is its own failure, which no place with a better signal would mend: an I/O
// error too, which was told as the network's.
TEST_F(DownloadTest, AWriteThatTheDeviceFailsIsToldAsTheDevices) {
  ExpectLoggedError("SaveFile Failed:");
  AddBundleRows(1);
  const std::pair<int, const char*> faults[] = {{ENOSPC, GameString::StorageFullMessage},
                                                {EROFS, GameString::StorageUnwritableMessage},
                                                {EIO, GameString::StorageUnwritableMessage}};
  for (const auto& [fault, message] : faults) {
    SCOPED_TRACE(fault);
    // The device fails once the bundle is on its way.
    server.Set("1.zip", FileServer::Answer::Stalled);
    const size_t asked = server.Requests().size();
    ui->retry ? ui->retry.CallOnce() : StartLoginLoad();
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() > asked; }));
    Files::SetWriteFault(fault);
    server.AnswerAllWhole();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui->retry); }));
    Files::SetWriteFault(0);
    EXPECT_EQ(ui->retryMessage, message);
    EXPECT_THAT(CachedFiles(), IsEmpty());
  }
  ui->retry.CallOnce();
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_THAT(CachedFiles(), ElementsAre("file1"));
}

// The bundles that come in one frame are written together, and their versions after them. A device that refuses one of
// them fails the batch and leaves no version that vouches for a file that is not whole, after a restart as well.
TEST_F(DownloadTest, AVersionNeverVouchesForAFileThatIsNotWhole) {
  ExpectLoggedError("SaveFile Failed:");
  AddBundleRows(12);
  server.Set("12.zip", FileServer::Answer::Large);
  LargeBundle();
  {
    const FileSizeCap cap(1 << 16);
    StartLoginLoad();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui->retry); }));
  }
  EXPECT_EQ(ui->retryMessage, GameString::StorageUnwritableMessage);

  Stage::Clear();
  ResetStaticStores();
  SetUp();
  AddBundleRows(12);
  for (int id = 1; id <= 12; ++id) {
    SCOPED_TRACE(id);
    const auto file = Files::Read(Downloads::GetFilePath(Format("file{0}", id)));
    if (Downloads::GetAssetBundleVersion(id) != 0) {
      EXPECT_EQ(file, Served(Format("{0}.zip", id)));
    }
  }
  EXPECT_EQ(Downloads::GetAssetBundleVersion(12), 0);
  for (const std::string& name : CachedFiles()) EXPECT_THAT(name, testing::MatchesRegex("file[0-9]+"));

  server.ForgetRequests();
  StartLoginLoad();
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_THAT(server.Requests(), testing::Contains("12.zip"));
  EXPECT_EQ(Files::Read(Downloads::GetFilePath("file12")), LargeBundle());
  for (int id = 1; id <= 12; ++id) EXPECT_EQ(Downloads::GetAssetBundleVersion(id), 1);
}

TEST_F(DownloadTest, ThirtySecondsWithoutProgressEndTheBatchOnce) {
  AddBundleRows(3);
  std::vector<Downloads::Result> results;
  for (const char* name : {"1.zip", "2.zip", "3.zip"}) server.Set(name, FileServer::Answer::Stalled);
  Downloads::GetInstance()->StartDownload({1, 2, 3},
                                          [&](Downloads::Result result, FailureCause) { results.push_back(result); });
  RunSeconds(29);
  EXPECT_THAT(results, IsEmpty());
  RunSeconds(3);
  EXPECT_THAT(results, ElementsAre(Downloads::Result::TimeOut));
  EXPECT_FALSE(Http::IsBusy());
}

TEST_F(DownloadTest, RefusesFileNamesThatLeaveTheCacheAndAddressesThatAreNone) {
  ExpectLoggedError("DownloadError:");
  auto& row = AddBundleRow(1);
  const auto fails = [] {
    std::optional<Downloads::Result> result;
    Downloads::GetInstance()->StartDownload({1}, [&](Downloads::Result reported, FailureCause) { result = reported; });
    return RunUntil([&] { return result.has_value(); }) && result == Downloads::Result::Failed;
  };
  for (const std::string& name : std::vector<std::string>{"../escaped", "", "..", "a\\b", std::string("a\0b", 3)}) {
    row.fileName = name;
    EXPECT_TRUE(fails()) << name;
  }
  row.fileName = "file1";
  ApplicationSetting::SetGameConfigResponse({});
  EXPECT_TRUE(fails());
  EXPECT_THAT(CachedFiles(), IsEmpty());
  EXPECT_FALSE(Files::Exists(Directories::PersistentData() + "/escaped"));
}

TEST_F(DownloadTest, ASecondBatchWaitsItsTurnButOneStartedByAHandlerDoesNot) {
  AddBundleRows(3);
  const auto downloads = Downloads::GetInstance();
  std::string order;
  downloads->StartDownload({}, [&](auto, auto) { order += "empty "; });
  downloads->StartDownload({1}, [&](auto, auto) {
    order += "first ";
    downloads->StartDownload({1}, [&](auto, auto) { order += "inner "; });
    order += "returned ";
  });
  downloads->StartDownload({2}, [&](auto, auto) { order += "second "; });
  downloads->StartDownload({3}, [&](auto, auto) { order += "third"; });
  ASSERT_TRUE(RunUntil([&] { return order.ends_with("third"); }));
  EXPECT_EQ(order, "empty first inner returned second third");
  EXPECT_EQ(CachedFiles().size(), 3u);
}

// The way back to the title leaves the pages that asked: their batches reach nobody, and the login's runs at once.
TEST_F(DownloadTest, AnAbandonedBatchReachesNobodyAndHoldsNoLaterOneBack) {
  AddBundleRows(3);
  server.Set("1.zip", FileServer::Answer::Stalled);
  const auto downloads = Downloads::GetInstance();
  std::string order;
  downloads->StartDownload({1}, [&](auto, auto) { order += "stalled "; });
  downloads->StartDownload({2}, [&](auto, auto) { order += "waiting "; });
  ASSERT_TRUE(RunUntil([&] { return ui->isBarShown && !server.Requests().empty(); }));

  downloads->Abandon();
  EXPECT_FALSE(ui->isBarShown);
  downloads->StartDownload({3}, [&](auto result, auto) { order += std::string(NameOf(result)) + " "; });
  ASSERT_TRUE(RunUntil([&] { return !order.empty(); }));
  RunSeconds(31);
  EXPECT_EQ(order, "Sucess ");
  EXPECT_THAT(CachedFiles(), ElementsAre("file3"));
}

// A sortie checks and downloads the battle's bundles while its curtain closes, and goes on only once it has closed:
// what comes whole is kept with its version at once, but what comes of the load waits for the release, and the bar
// shows only for what is still on its way by then. A batch started meanwhile waits its turn.
TEST_F(DownloadTest, AHeldLoadDownloadsUnseenAndAnswersOnlyOnceReleased) {
  for (int id = 1; id <= 12; ++id) AddCachedBundle(id);
  AddBundleRows(14);  // 13 and 14 are missing.
  server.Set("14.zip", FileServer::Answer::Stalled);
  const auto held = [this] {
    auto service = std::make_shared<LoginLoadResourceService>();
    service->OnCompleteHander = [this] { ++completions; };
    service->Hold();
    service->Load();
    return service;
  };
  const auto service = held();
  ASSERT_TRUE(RunUntil([] { return Downloads::GetAssetBundleVersion(13) == 1; }));
  EXPECT_EQ(Files::Read(Downloads::GetFilePath("file13")), Served("13.zip"));
  std::string later;
  Downloads::GetInstance()->StartDownload({1}, [&](auto result, auto) { later = NameOf(result); });
  RunFrames(5);
  EXPECT_THAT(server.Requests(), UnorderedElementsAre("13.zip", "14.zip"));
  EXPECT_EQ(ui->barsPlayed, 0);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(later.empty());
  EXPECT_TRUE(ui->isMasked);

  service->Release();
  EXPECT_TRUE(ui->isBarShown);
  server.AnswerAllWhole();
  ASSERT_TRUE(RunUntil([&] { return completions == 1 && !later.empty(); }));
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(later, "Sucess");
  EXPECT_FALSE(ui->isMasked || ui->isBarShown);

  // Whole before the release: the release answers at once and shows no bar.
  AddBundleRow(15);
  const auto again = held();
  ASSERT_TRUE(RunUntil([] { return Downloads::GetAssetBundleVersion(15) == 1; }));
  RunFrames(3);
  EXPECT_EQ(completions, 1);
  again->Release();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(ui->barsPlayed, 1);
  EXPECT_FALSE(ui->isMasked);
  EXPECT_EQ(server.Requests().size(), 3u);
}

// A sortie's held load reads its bundles ahead once they are all on the device, until it is released. A bundle that a
// later download writes again is read from its new file.
TEST_F(DownloadTest, AHeldLoadReadsItsBundlesAheadUntilReleased) {
  AddCachedBundle(1, {{"data/name.txt", "cached"}});
  AddBundleRow(2);
  const auto service = std::make_shared<LoginLoadResourceService>();
  service->Hold();
  service->ReadAheadWhileHeld();
  service->Load();
  ASSERT_TRUE(RunUntil([] { return AssetBundleShelf::Find("file2") && !AssetBundleShelf::IsReadingAhead(); }));
  const auto text = [](const std::string& fileName) {
    const auto bundle = AssetBundleShelf::Find(fileName);
    const auto asset = bundle ? bundle->Load<TextAsset>("name") : nullptr;
    return asset ? asset->Text : "";
  };
  EXPECT_EQ(text("file1"), "cached");
  EXPECT_EQ(text("file2"), "2.zip");

  MasterAssetbundleRepository().Find(1)->version = 2;
  std::string result;
  Downloads::GetInstance()->StartDownload({1}, [&](auto outcome, auto) { result = NameOf(outcome); });
  ASSERT_TRUE(RunUntil([&] { return !result.empty(); }));
  EXPECT_EQ(result, "Sucess");
  EXPECT_FALSE(AssetBundleShelf::Find("file1"));
  EXPECT_EQ(text("file2"), "2.zip");
  service->Release();
  EXPECT_FALSE(AssetBundleShelf::IsReadingAhead());
}

// A download that fails while held offers its retry only once released, and then as an unheld one does.
TEST_F(DownloadTest, AHeldLoadThatFailsOffersTheRetryAfterTheRelease) {
  ExpectLoggedError("DownloadError:");
  AddBundleRows(1);
  server.Set("1.zip", FileServer::Answer::NotFound);
  const auto service = std::make_shared<LoginLoadResourceService>();
  service->OnCompleteHander = [this] { ++completions; };
  service->Hold();
  service->Load();
  ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty() && !Downloads::GetInstance()->IsDownLoading; }));
  RunFrames(3);
  EXPECT_FALSE(ui->retry);
  EXPECT_TRUE(ui->isMasked);
  service->Release();
  EXPECT_TRUE(ui->retry);
  EXPECT_EQ(ui->retryMessage, GameString::AssetBundleDownloadFailedMessage);
  EXPECT_EQ(ui->barsPlayed, 0);
  server.AnswerAllWhole();
  ui->retry.CallOnce();
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
}

struct BannerTest : DownloadTest {
  void Start(const std::vector<std::string>& names) {
    BannerLoadResourceService::Banners rows;
    for (const auto& name : names) {
      rows.push_back(std::make_shared<MasterBannerDto>());
      rows.back()->id = static_cast<int>(rows.size());
      rows.back()->imgUrl = server.Address + "/" + name;
    }
    service->OnCompleteHander = [this](const auto& textures, const auto& banners) {
      ++completions;
      ASSERT_EQ(textures.size(), banners.size());
      for (size_t i = 0; i < banners.size(); ++i)
        shown.push_back(Format("{0}:{1}", banners[i]->id, textures[i]->Width()));
    };
    service->Start(rows);
  }

  std::shared_ptr<BannerLoadResourceService> service = std::make_shared<BannerLoadResourceService>();
  std::vector<std::string> shown;  // A banner's id and the width of its picture.
};

TEST_F(BannerTest, UsesCachedPicturesAndLeavesOutThoseThatCannotBeHad) {
  ExpectLoggedError("40.svg\n");
  const std::string folder = LocalStorageManager::GetDirPathBannerImage();
  Files::Write(folder + "20.svg", SquareSvg(99));
  Files::Write(folder + "30.svg", "cut off");
  server.Set("40.svg", FileServer::Answer::NotFound);

  Start({"10.svg", "20.svg", "30.svg", "40.svg", "no_picture.txt", "..", "70.svg"});
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_THAT(shown, ElementsAre("1:10", "2:99", "3:30", "7:70"));
  EXPECT_THAT(server.Requests(), ElementsAre("10.svg", "30.svg", "40.svg", "no_picture.txt", "70.svg"));
  EXPECT_THAT(Files::List(folder), ElementsAre("10.svg", "20.svg", "30.svg", "70.svg"));
  RunFrames();
  EXPECT_EQ(WebResourceLoaderManager::Instance()->GetNode()->ChildCount(), 0);
}

TEST_F(BannerTest, DisposingCancelsTheDownloadAndFreesTheService) {
  server.Set("10.svg", FileServer::Answer::Stalled);
  Start({"10.svg"});
  const std::weak_ptr<BannerLoadResourceService> watched = service;
  std::exchange(service, nullptr)->Dispose();
  RunFrames(2);
  EXPECT_FALSE(Http::IsBusy());
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Vantle
