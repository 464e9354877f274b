// Runs the event master-data benchmarks and prints the ratio of first use
// to the raw scan measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/support/ratio_reporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatio("event tables first use / raw scan of the files", "BM_EventFirstUse", "BM_EventRawScan",
                      "target: at most 5x");
  benchmark::Shutdown();
  return 0;
}
