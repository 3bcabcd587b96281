// What the benchmarks of the program's windows share: Qt's offscreen platform without its
// one warning per shown window, and the run of the registered benchmarks around one main
// window, a failure thrown out of them printed and counted.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <QString>
#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace bench {

// The offscreen platform says on every show that it cannot raise a window; nothing else of
// Qt's is dropped.
inline void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith("This plugin does not support"))
    return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

// Before the application object: the offscreen platform unless another was asked for.
inline void UseOffscreenPlatform() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietOffscreen);
}

// Runs the registered benchmarks with a `Program` made for them and reachable through
// `slot` while they run; 0, or 1 when something was thrown.
template <class Program> int RunWithProgram(Program*& slot) {
  try {
    Program program;
    slot = &program;
    benchmark::RunSpecifiedBenchmarks();
    slot = nullptr;
    return 0;
  } catch (const std::exception& failure) {
    slot = nullptr;
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}

} // namespace bench
