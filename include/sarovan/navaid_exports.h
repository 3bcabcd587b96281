// The export boundary of the two computation libraries, shared with the program's loader.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define SAROVAN_EXPORT __attribute__((visibility("default")))
#else
#define SAROVAN_EXPORT
#endif

// Run state reported by both libraries' GetProgress exports.
enum NavaidRunState {
  RUN_STATE_IDLE = 0,
  RUN_STATE_RUNNING = 1,
  RUN_STATE_FINISHED = 2,
  RUN_STATE_FINISHED_WITH_ERROR = 3,
  RUN_STATE_INTERRUPTED = 4
};

// ---- Lanvik (ILS) ----

// Results of ILSCalc_Start.
enum IlsStartResult {
  ILS_START_OK = 0,
  ILS_START_ALREADY_RUNNING = 1,
  ILS_START_NO_INPUT = 2,
  ILS_START_CANNOT_CREATE_OUTPUT = 3,
  ILS_START_NO_INPUT_FOLDER = 4
};

// Results of ILSPost.
enum IlsPostResult {
  ILS_POST_DONE = 0,
  ILS_POST_NO_FOLDER = 1,
  ILS_POST_NO_REQUEST = 2,
  ILS_POST_INVALID_REQUEST = 3,
  ILS_POST_PROCESSING_ERROR = 4
};

// Starts a run of <in_dir><name>.dat; the flag is ignored (the host passes 0).
SAROVAN_EXPORT int ILSCalc_Start(const char* name, const char* in_dir, const char* out_dir,
                                 int flag);
SAROVAN_EXPORT void ILSCalc_Stop(void);
// Returns the run state and writes the progress percentage.
SAROVAN_EXPORT int ILSCalc_GetProgress(int* percent);
// Turns the request in <dir> into plot points, in the caller's thread.
SAROVAN_EXPORT int ILSPost(const char* dir);

// ---- Orvest (VOR/TACAN) ----

// Results of VORCalc_Start.
enum VorStartResult {
  VOR_START_OK = 0,
  VOR_START_ALREADY_RUNNING = 1,
  VOR_START_THREAD_FAILED = 3
};

SAROVAN_EXPORT int VORCalc_Start(const char* name, const char* folder);
SAROVAN_EXPORT void VORCalc_Stop(void);
SAROVAN_EXPORT int VORCalc_GetProgress(int* percent);

// Signatures for the loader's dlsym lookups.
typedef int (*ILSCalc_Start_fn)(const char*, const char*, const char*, int);
typedef void (*ILSCalc_Stop_fn)(void);
typedef int (*ILSCalc_GetProgress_fn)(int*);
typedef int (*ILSPost_fn)(const char*);
typedef int (*VORCalc_Start_fn)(const char*, const char*);
typedef void (*VORCalc_Stop_fn)(void);
typedef int (*VORCalc_GetProgress_fn)(int*);

#ifdef __cplusplus
}
#endif
