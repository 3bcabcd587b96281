/*
 * Drives RunController with scripted bodies in place of the real model, so each test decides when
 * a run starts, what it returns and when it ends. Test and worker threads meet through
 * ScriptedRun's mutex and condition variable: the test waits until the body has started, acts on
 * the controller, then releases the body and polls for the final state. Two further tests build
 * their own controller, for destruction during a run and for a thread that cannot start.
 */
#include "run_controller.h"

#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include "name_tables.h"
#include "sarovan/navaid_exports.h"

namespace orvest {
namespace {

// A run body that the test releases and that reports what it was given.
class ScriptedRun {
public:
  // Runs on the worker thread and blocks until release is called. The wait gives up the mutex, so
  // the test can read folder and name meanwhile.
  int body(const std::string& folder, const std::string& name, RunSignals signals) {
    std::unique_lock<std::mutex> lock(mutex_);
    folder_ = folder;
    name_ = name;
    // RunSignals arrives by value but refers to the controller's atomics, so this pointer stays
    // valid after the body returns, as long as the controller lives.
    signals_progress_ = &signals.progress_percent;
    started_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
    // Both flags are reset for the next run on the same fixture; a leftover started_ would let
    // wait_until_started return before the new body has begun.
    released_ = false;
    started_ = false;
    // A stop request outranks the result given to release.
    return signals.stop_requested.load() ? RESULT_STOPPED : result_;
  }
  void wait_until_started() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return started_; });
  }
  void release(int result) {
    std::lock_guard<std::mutex> lock(mutex_);
    result_ = result;
    released_ = true;
    changed_.notify_all();
  }
  // Takes no lock, so call it after wait_until_started, which guarantees that the pointer is set
  // and visible to the test thread.
  void set_progress(int percent) { signals_progress_->store(percent); }
  std::string folder() {
    std::lock_guard<std::mutex> lock(mutex_);
    return folder_;
  }
  std::string name() {
    std::lock_guard<std::mutex> lock(mutex_);
    return name_;
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
  bool released_ = false;
  int result_ = 0;
  std::string folder_;
  std::string name_;
  std::atomic<int>* signals_progress_ = nullptr;
};

class RunControllerTest : public testing::Test {
protected:
  // Waits for the worker to publish its final state.
  int finished_state() {
    int percent = 0;
    int state = RUN_STATE_RUNNING;
    // Once the state has left RUNNING the thread may still be ending; the next start joins it.
    while ((state = controller_.progress(&percent)) == RUN_STATE_RUNNING)
      std::this_thread::yield();
    return state;
  }

  // Declared before controller_ so that it is destroyed after it: the controller's destructor
  // joins a worker that may still be inside body. That destructor's stop does not wake the body,
  // so every started run needs a release.
  ScriptedRun script_;
  RunController controller_{
      [this](const std::string& folder, const std::string& name, RunSignals signals) {
        return script_.body(folder, name, signals);
      }};
};

// Starting from -1 shows that progress really writes the 0; a null pointer is accepted and still
// yields the state.
TEST_F(RunControllerTest, IdleAfterLoad) {
  int percent = -1;
  EXPECT_EQ(controller_.progress(&percent), RUN_STATE_IDLE);
  EXPECT_EQ(percent, 0);
  EXPECT_EQ(controller_.progress(nullptr), RUN_STATE_IDLE);
}

TEST_F(RunControllerTest, ProgressIsClampedWhileRunning) {
  ASSERT_EQ(controller_.start("run", "/data/"), VOR_START_OK);
  script_.wait_until_started();
  struct Case {
    int stored, reported;
  };
  // Values on both sides of the 1..99 range, with 42 passing unchanged. The body is blocked, so
  // the state cannot change between the store and the poll.
  for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{42, 42}, Case{100, 99}}) {
    SCOPED_TRACE(c.stored);
    script_.set_progress(c.stored);
    int percent = -1;
    EXPECT_EQ(controller_.progress(&percent), RUN_STATE_RUNNING);
    EXPECT_EQ(percent, c.reported);
  }
  script_.release(RESULT_DONE);
  EXPECT_EQ(finished_state(), RUN_STATE_FINISHED);
  int percent = -1;
  controller_.progress(&percent);
  EXPECT_EQ(percent, 100);
}

// The name still being "first" shows that the refused call did not reach the body.
TEST_F(RunControllerTest, SecondStartWhileRunningIsRefused) {
  ASSERT_EQ(controller_.start("first", "/data/"), VOR_START_OK);
  script_.wait_until_started();
  EXPECT_EQ(controller_.start("second", "/other/"), VOR_START_ALREADY_RUNNING);
  EXPECT_EQ(script_.name(), "first");
  script_.release(RESULT_DONE);
  EXPECT_EQ(finished_state(), RUN_STATE_FINISHED);
}

TEST_F(RunControllerTest, FolderGetsOneTrailingSeparator) {
  struct Case {
    const char* given;
    const char* used;
  };
  for (const Case c : {Case{"/data", "/data/"}, Case{"/data/", "/data/"}, Case{"", "/"}}) {
    SCOPED_TRACE(c.given);
    ASSERT_EQ(controller_.start("run", c.given), VOR_START_OK);
    script_.wait_until_started();
    EXPECT_EQ(script_.folder(), c.used);
    script_.release(RESULT_DONE);
    // Without this wait the next pass could find the run still RUNNING and be refused.
    finished_state();
  }
}

// The same controller is restarted after failures too, so an error state must not block a later
// start.
TEST_F(RunControllerTest, FinalStatesByResult) {
  struct Case {
    int result, state, percent;
  };
  for (const Case c : {Case{RESULT_DONE, RUN_STATE_FINISHED, 100},
                       Case{RESULT_FORMAT_ERROR, RUN_STATE_FINISHED_WITH_ERROR, 0},
                       Case{RESULT_RUNTIME_ERROR, RUN_STATE_FINISHED_WITH_ERROR, 0}}) {
    SCOPED_TRACE(c.result);
    ASSERT_EQ(controller_.start("run", "/data/"), VOR_START_OK);
    script_.wait_until_started();
    script_.release(c.result);
    EXPECT_EQ(finished_state(), c.state);
    int percent = -1;
    controller_.progress(&percent);
    EXPECT_EQ(percent, c.percent);
  }
}

// In both runs the body is released with RESULT_DONE, so the different final states come from the
// stop flag alone. The first run also proves that start cleared the early stop.
TEST_F(RunControllerTest, StopBeforeStartIsClearedAndStopDuringRunInterrupts) {
  controller_.stop();
  ASSERT_EQ(controller_.start("run", "/data/"), VOR_START_OK);
  script_.wait_until_started();
  script_.release(RESULT_DONE);
  EXPECT_EQ(finished_state(), RUN_STATE_FINISHED);

  ASSERT_EQ(controller_.start("run", "/data/"), VOR_START_OK);
  script_.wait_until_started();
  controller_.stop();
  script_.release(RESULT_DONE);
  EXPECT_EQ(finished_state(), RUN_STATE_INTERRUPTED);
}

// The body ends only when it sees the stop flag, and nothing but the destructor sets it here.
// Leaving the inner scope therefore has to both request the stop and wait for the worker; saw_stop
// lives outside so it can be read afterwards.
TEST(RunControllerUnload, StopsAndJoinsARunningWorker) {
  std::atomic<bool> saw_stop{false};
  {
    RunController controller([&](const std::string&, const std::string&, RunSignals signals) {
      while (!signals.stop_requested.load())
        std::this_thread::yield();
      saw_stop.store(true);
      return static_cast<int>(RESULT_STOPPED);
    });
    ASSERT_EQ(controller.start("run", "/data/"), VOR_START_OK);
  }
  EXPECT_TRUE(saw_stop.load());
}

TEST(RunControllerThreadStart, AThreadThatCannotStartGivesStateThree) {
  // The system refuses the thread, or memory runs out while it is made: the start fails
  // with code 3, the run never began, and the next start may still succeed.
  struct Case {
    const char* what;
    std::function<void()> fail;
  };
  // The two exceptions take different routes: system_error is caught in start_run, bad_alloc by
  // the catch-all in start. Both must give the same code and state.
  const Case cases[] = {
      {"system_error",
       [] {
         throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
       }},
      {"bad_alloc", [] { throw std::bad_alloc(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool body_ran = false;
    bool refuse = true;
    RunController controller(
        [&](const std::string&, const std::string&, RunSignals) {
          body_ran = true;
          return static_cast<int>(RESULT_DONE);
        },
        [&](std::function<void()> job) {
          // Throws before a thread is made, so the controller holds nothing to join when it is
          // started again.
          if (refuse)
            c.fail();
          return std::thread(std::move(job));
        });
    int percent = -1;
    EXPECT_EQ(controller.start("run", "/data/"), VOR_START_THREAD_FAILED);
    EXPECT_EQ(controller.progress(&percent), RUN_STATE_FINISHED_WITH_ERROR);
    EXPECT_EQ(percent, 0);
    EXPECT_FALSE(body_ran);

    refuse = false;
    ASSERT_EQ(controller.start("run", "/data/"), VOR_START_OK);
    // A plain bool is enough for body_ran: the worker sets it before storing the final state, and
    // this loop ends after reading that state.
    while (controller.progress(&percent) == RUN_STATE_RUNNING)
      std::this_thread::yield();
    EXPECT_EQ(controller.progress(&percent), RUN_STATE_FINISHED);
    EXPECT_TRUE(body_ran);
  }
}

} // namespace
} // namespace orvest
