#include "net/endpoints/get_master_api.h"

#include <execinfo.h>

#include <array>
#include <memory>
#include <new>

#include "base/allocation_faults.h"
#include "base/log.h"
#include "base/moments.h"
#include "base/require.h"
#include "core/scene/thread_manager.h"
#include "data/wire/master_codec.h"

namespace Vantle {
namespace {

// The frames of the worker where the decoding failed, one a line, innermost first. A C++ exception carries no trace
// of its own, so this is the trace of the place that caught it.
std::string StackTrace() {
  std::array<void*, 48> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
  if (!symbols) return "(no stack trace)";
  std::string trace;
  for (int i = 0; i < count; ++i) trace += (i > 0 ? "\n  at " : "  at ") + std::string(symbols.get()[i]);
  return trace;
}

}  // namespace

void GetMasterApi::Request(const GetMasterRequestDto& requestDto, Handler<void(std::shared_ptr<Response>)> callback) {
  Moments::Note("the master is asked for");
  _SendPost(GetMasterRequestDto::Path, ToJson(requestDto), [callback](OriginalResponseDto& response) {
    Moments::Note("the master's bytes have come");
    auto decoded = std::make_shared<std::shared_ptr<Response>>();
    // Megabytes of a large master, which nothing else reads: the worker takes them.
    Deref(ThreadManager::GetInstance(), "the thread manager")
        .Run([response = std::move(response), decoded] { *decoded = ThreadProcess(response); },
             [callback, decoded] {
               Moments::Note("the decoded master is back on the main thread");
               callback(*decoded);
             });
  });
}

// Must not throw, or the completion would never run.
std::shared_ptr<GetMasterResponseDto> GetMasterApi::ThreadProcess(const OriginalResponseDto& response) {
  Moments::Note("a worker takes the master");
  if (response.errorFlag()) return ResponseWithCode<Response>(response);
  try {
    const AllocationFaults::WayIn wayIn(AllocationFaults::Step::Decoding, GetMasterRequestDto::Path);
    return std::make_shared<Response>(DecodeMasterReply(response.jsonData));
  } catch (const std::bad_alloc&) {
    Log::Warning("No memory to decode the master of {0} bytes", response.jsonData.size());
    return ResponseWithCode<Response>(ResultCode::FAILED, FailureCause::OutOfMemory);
  } catch (const std::exception& error) {
    Log::Error("{0}\n{1}\n{2}\n{0}\n", "########### exception on thread process ###########", error.what(),
               StackTrace());
    return ResponseWithCode<Response>(ResultCode::JSON_PARSE_ERROR, FailureCause::Damaged);
  }
}

}  // namespace Vantle
