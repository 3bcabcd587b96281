#include "worker_pool.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace orvest {
namespace {

TEST(RunThreadCount, TheSettingCapsTheMachinesThreads) {
  struct Case {
    unsigned hardware;
    const char* setting;
    int expected;
  };
  constexpr Case kCases[] = {
      {8, nullptr, 8}, // no setting: every hardware thread
      {8, "4", 4},     // a cap below the machine
      {8, "16", 8},    // a cap above it changes nothing
      {8, "1", 1},     // serial
      {8, "0", 8},     // not a positive number: ignored
      {8, "-3", 8},
      {8, "", 8},
      {8, "four", 8},
      {8, "4 threads", 8},
      {8, "99999999999999999999", 8}, // out of range
      {0, nullptr, 1},                // the machine cannot tell: one thread
      {0, "4", 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.setting != nullptr ? c.setting : "(unset)");
    EXPECT_EQ(run_thread_count(c.hardware, c.setting), c.expected);
  }
}

TEST(RunThreadCount, ReadsTheEnvironmentAtEachCall) {
  const char* saved = std::getenv(THREAD_CAP_SETTING);
  const std::optional<std::string> previous =
      saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
  setenv(THREAD_CAP_SETTING, "1", 1);
  EXPECT_EQ(run_thread_count(), 1);
  unsetenv(THREAD_CAP_SETTING);
  EXPECT_EQ(run_thread_count(),
            static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  if (previous)
    setenv(THREAD_CAP_SETTING, previous->c_str(), 1);
}

TEST(WorkerPool, HelpersJoinAnOpenJobOnceAndTheSameThreadsServeEveryJob) {
  WorkerPool pool(4);
  ASSERT_EQ(pool.worker_count(), 4);
  std::vector<std::thread::id> first_ids;
  for (int job_number = 0; job_number < 100; ++job_number) {
    std::vector<std::atomic<int>> calls(4);
    std::vector<std::thread::id> ids(4);
    std::atomic<int> arrived{0};
    // Every call waits for the others, so the caller's call stays open until all four
    // workers have joined.
    auto job = [&](int worker) {
      calls[static_cast<std::size_t>(worker)].fetch_add(1);
      ids[static_cast<std::size_t>(worker)] = std::this_thread::get_id();
      arrived.fetch_add(1);
      while (arrived.load() < 4)
        std::this_thread::yield();
    };
    pool.run_on_all(job);
    for (int w = 0; w < 4; ++w)
      ASSERT_EQ(calls[static_cast<std::size_t>(w)].load(), 1) << "job " << job_number;
    EXPECT_EQ(ids[0], std::this_thread::get_id());
    if (job_number == 0)
      first_ids = ids;
    else
      ASSERT_EQ(ids, first_ids) << "job " << job_number;
  }
}

TEST(WorkerPool, AHelperThatWakesLateIsNotWaitedForAndNeverSeesAnOldJob) {
  WorkerPool pool(4);
  for (int job_number = 0; job_number < 2000; ++job_number) {
    // The job lives on this stack frame only: a helper calling it after run_on_all has
    // returned would use it after its end (the sanitizer build reports that).
    std::vector<std::atomic<int>> calls(4);
    auto job = [&calls](int worker) { calls[static_cast<std::size_t>(worker)].fetch_add(1); };
    pool.run_on_all(job);
    ASSERT_EQ(calls[0].load(), 1);
    for (int w = 1; w < 4; ++w)
      ASSERT_LE(calls[static_cast<std::size_t>(w)].load(), 1);
  }
}

TEST(WorkerPool, OneThreadRunsTheJobOnTheCaller) {
  for (const int requested : {1, 0, -2}) {
    SCOPED_TRACE(requested);
    WorkerPool pool(requested);
    EXPECT_EQ(pool.worker_count(), 1);
    std::thread::id seen;
    auto job = [&](int worker) {
      EXPECT_EQ(worker, 0);
      seen = std::this_thread::get_id();
    };
    pool.run_on_all(job);
    EXPECT_EQ(seen, std::this_thread::get_id());
  }
}

} // namespace
} // namespace orvest
