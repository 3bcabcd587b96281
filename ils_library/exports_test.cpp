// Loads libLanvik.so by name, as the main program's loader does, and drives a run
// through the exports alone.
#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "sarovan/navaid_exports.h"

namespace {

using namespace std::chrono_literals;

// The library's entry points as function pointers. A pointer stays null when its name cannot be
// found, so the pointers must be checked before a call.
struct Exports {
  ILSCalc_Start_fn start = nullptr;
  ILSCalc_Stop_fn stop = nullptr;
  ILSCalc_GetProgress_fn get_progress = nullptr;
  ILSPost_fn post = nullptr;
};

// As the main program does: the library by its name, from the program's own folder.
std::filesystem::path library_path() {
  // The link names the running binary itself, so the library is found whatever the working
  // directory is.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libLanvik.so";
}

// dlsym returns null for a name that is not exported. Nothing is reported here; the first test
// asserts on the four pointers.
Exports resolve(void* library) {
  Exports exports;
  exports.start = reinterpret_cast<ILSCalc_Start_fn>(dlsym(library, "ILSCalc_Start"));
  exports.stop = reinterpret_cast<ILSCalc_Stop_fn>(dlsym(library, "ILSCalc_Stop"));
  exports.get_progress =
      reinterpret_cast<ILSCalc_GetProgress_fn>(dlsym(library, "ILSCalc_GetProgress"));
  exports.post = reinterpret_cast<ILSPost_fn>(dlsym(library, "ILSPost"));
  return exports;
}

std::filesystem::path make_folder(const char* tag) {
  // The process id keeps test processes that run at the same time out of each other's folders, and
  // the tag separates the tests within one process.
  const auto path = std::filesystem::temp_directory_path() /
                    ("lanvik_exports_" + std::string(tag) + std::to_string(::getpid()));
  // A folder left behind under the same name would otherwise mix old results with new ones.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

void copy_fixture(const std::filesystem::path& folder, const std::string& name,
                  const char* fixture = "localizer_direct.dat") {
  // The fixture path is relative, so the tests must run from the directory that holds testdata.
  // The copy is named after the run, because start is given the bare name without .dat.
  std::filesystem::copy_file(std::filesystem::path("testdata") / fixture, folder / (name + ".dat"));
}

// Returns when the run leaves the running state or after 60 seconds, without telling which, so the
// caller has to check the state afterwards.
void wait_for_end(const Exports& exports) {
  int percent = 0;
  // The steady clock does not jump when the system time is set, so the limit holds.
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  while (exports.get_progress(&percent) == RUN_STATE_RUNNING &&
         std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(1ms);
}

// The request the host writes for one analog CDI trace of the course array, in DDM.
void write_course_cdi_request(const std::filesystem::path& folder, const std::string& name) {
  const std::string course = "      4.00      0.000        0.0  1.000000";
  const std::string no_clearance =
      "      0.00      0.000        0.0       0.00       0.00          1          1";
  const std::string disabled = " 0  0  0  2  0  0  0";
  // Binary mode writes the CR LF pairs exactly as they stand in the text.
  std::ofstream request(folder / "ilspost.tmp", std::ios::binary);
  request << folder.string() << "/\r\n"
          << name << "\r\n"
          << name << "\r\n"
          << " 0             84\r\n"
          << "  10000.00        0.00        0.00\r\n"
          << " 0  0  0\r\n"
          << " 1  1  0  2  0  0  1\r\n";
  // The request holds four trace blocks. The switch line of the first is already written above, so
  // only the other three put a disabled line before their course and clearance lines.
  for (int trace = 0; trace < 4; ++trace) {
    if (trace > 0)
      request << disabled << "\r\n";
    request << course << "\r\n" << no_clearance << "\r\n";
  }
}

// The second column of every row after the plot file's blank line.
std::vector<double> plotted_values(const std::filesystem::path& plot_file) {
  std::ifstream in(plot_file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The search runs from the end, so the last blank line counts; adding 4 skips its two CR LF
  // pairs and leaves the text at the first row. The extraction treats the CR at a row's end as
  // white space.
  std::istringstream rows(text.substr(text.rfind("\r\n\r\n") + 4));
  std::vector<double> values;
  double x = 0, value = 0;
  // Reading stops at the end of the text or at the first thing that is not a pair of numbers.
  while (rows >> x >> value)
    values.push_back(value);
  return values;
}

TEST(LanvikExports, ResolveByNameAndRunThroughTheExportsOnly) {
  // RTLD_NOW binds the functions at once, so an unresolved one fails here and not in the middle of
  // a run. RTLD_LOCAL keeps the library's names out of the global lookup, leaving dlsym as the way
  // in.
  void* library = dlopen(library_path().c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const Exports exports = resolve(library);
  ASSERT_NE(exports.start, nullptr);
  ASSERT_NE(exports.stop, nullptr);
  ASSERT_NE(exports.get_progress, nullptr);
  ASSERT_NE(exports.post, nullptr);
  // This is the mangled name of RunController::instance, which has C++ linkage and must not be
  // among the exported symbols.
  EXPECT_EQ(dlsym(library, "_ZN6lanvik13RunController8instanceEv"), nullptr)
      << "internals stay hidden";

  // Starting from -1 proves that the call writes the percentage even when no run was started.
  int percent = -1;
  EXPECT_EQ(exports.get_progress(&percent), RUN_STATE_IDLE);
  EXPECT_EQ(percent, 0);

  const std::filesystem::path folder = make_folder("run");
  copy_fixture(folder, "loc");
  const std::string dir = folder.string() + "/";
  ASSERT_EQ(exports.start("loc", dir.c_str(), dir.c_str(), 0), ILS_START_OK);
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  while (exports.get_progress(&percent) == RUN_STATE_RUNNING &&
         std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(1ms);
  EXPECT_EQ(exports.get_progress(&percent), RUN_STATE_FINISHED);
  EXPECT_EQ(percent, 100);
  // 20 bytes and three times 312 make 956, so a missing or half-written record would change the
  // size.
  EXPECT_EQ(std::filesystem::file_size(folder / "scratch" / "loc.fld"), 20u + 3u * 312u);
  // Stopping after the run has ended must leave the library fit to unload.
  exports.stop();
  EXPECT_EQ(dlclose(library), 0);
  std::filesystem::remove_all(folder);
}

// A symmetric localizer flown across its course on an orbit from -4 to +4 degrees: the
// run and the post-processor together give DDM 0 on the course, opposite signs either
// side of it and a deviation that grows linearly near the course.
TEST(LanvikExports, RunThenPostGivesAZeroCourseWithLinearDeviationEitherSide) {
  void* library = dlopen(library_path().c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const Exports exports = resolve(library);
  const std::filesystem::path folder = make_folder("post");
  copy_fixture(folder, "orbit", "localizer_orbit.dat");
  const std::string dir = folder.string() + "/";
  ASSERT_EQ(exports.start("orbit", dir.c_str(), dir.c_str(), 0), ILS_START_OK);
  wait_for_end(exports);
  int percent = 0;
  // Catches both a failed run and a wait that reached its time limit, before the results are used.
  ASSERT_EQ(exports.get_progress(&percent), RUN_STATE_FINISHED);

  const std::filesystem::path scratch = folder / "scratch";
  write_course_cdi_request(scratch, "orbit");
  // The post-processor is given the scratch folder, where the request was written and where it
  // leaves the plot file.
  ASSERT_EQ(exports.post(scratch.c_str()), ILS_POST_DONE);
  const std::vector<double> ddm = plotted_values(scratch / "orbit.PTS");
  // Nine points over -4 to +4 degrees are one degree apart, so index 4 is the course and 4 + k
  // lies k degrees to one side.
  ASSERT_EQ(ddm.size(), 9u);
  EXPECT_NEAR(ddm[4], 0.0, 1e-9);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(ddm[4 + k], -ddm[4 - k], 1e-9);
    // Without this a trace of zeros would pass the symmetry check.
    EXPECT_NE(ddm[4 + k], 0.0);
  }
  EXPECT_GT(ddm[5] * ddm[6], 0.0) << "one side keeps one sign";
  // Two degrees off course must show twice the deviation of one degree, within 2.5 percent.
  EXPECT_NEAR(ddm[6] / ddm[5], 2.0, 0.05) << "linear near the course";
  EXPECT_EQ(dlclose(library), 0);
  std::filesystem::remove_all(folder);
}

TEST(LanvikExports, UnloadingDuringARunJoinsTheWorker) {
  const std::filesystem::path folder = make_folder("unload");
  {
    // The inner block ends the stream's life, so the file is flushed and closed before the run
    // starts reading it.
    std::ofstream input(folder / "long.dat", std::ios::binary);
    input << "SY\nLOC SINGLE AUTO GROUND\n110.1\nCO\n79 F M D\n0 0 8 0\n";
    // Writes one line for each of the 79 elements announced above.
    for (int i = 0; i < 79; ++i)
      input << "E     0 " << i << " 0 1 0 1 0\n";
    // The many elements and the fine step of 0.001 between 0 and 360 make a long run, so the
    // worker is still busy when the library is unloaded.
    input << "D 0\nFP\nC F F F\n0 0 0\n0 360 0.001 20000 1000\n200\nEN\n";
  }
  void* library = dlopen(library_path().c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const Exports exports = resolve(library);
  const std::string dir = folder.string() + "/";
  ASSERT_EQ(exports.start("long", dir.c_str(), dir.c_str(), 0), ILS_START_OK);
  // Lets the worker get under way. The test never calls stop, so unloading alone has to end the
  // run.
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(dlclose(library), 0); // must not return while the worker still runs library code
  // The folder goes last, once no worker can still be writing into it.
  std::filesystem::remove_all(folder);
}

} // namespace
