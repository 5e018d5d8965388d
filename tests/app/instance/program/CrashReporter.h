// The test builds' account of a crash: a program the tests start that ends by a fault or an abort
// writes where its threads stood to its error output, where the test's own output shows it, and
// keeps the same report in a file under the build folder, which outlives the test's temporary
// folder. Never part of the program itself.
#pragma once

namespace CrashReporter {
// First thing in main. Only the signals whose handling is still the default one are taken: a
// sanitizer that reports a fault itself keeps it.
void install(const char *program);
// A fault (SIGSEGV) or an abort (SIGABRT) here and now, for the tests of the report.
[[noreturn]] void crashHere(int signal);
} // namespace CrashReporter
