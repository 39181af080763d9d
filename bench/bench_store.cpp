// Profile files of every size the program reads: a settings file of a few real lines and then millions
// of blank ones (the worst a file within the size limit can hold), read and rewritten.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "store/profile_file.h"
#include "store/settings.h"

namespace ratoba {
namespace {

// A settings file in a fresh folder, removed with it afterwards.
class BlankLinesFile {
 public:
  explicit BlankLinesFile(std::size_t blankLines) {
    char pattern[] = "/tmp/ratoba-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    path_ = folder_ + "/ratoba.INI";
    std::ofstream(path_, std::ios::binary) << "[Setup]\nSkill=2\nJoker=-1\n" << std::string(blankLines, '\n');
  }
  ~BlankLinesFile() {
    ::unlink(path_.c_str());
    ::rmdir(folder_.c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

void BM_ReadSettings(benchmark::State& state) {
  const BlankLinesFile file(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ReadSettings(file.Path()));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadSettings)->Arg(1000)->Arg(15'000'000)->Unit(benchmark::kMillisecond);

void BM_WriteSetting(benchmark::State& state) {
  const BlankLinesFile file(static_cast<std::size_t>(state.range(0)));
  const ProfileEntry decay{"Decay", "-1"};
  for (auto _ : state)
    benchmark::DoNotOptimize(WriteProfileStrings(file.Path(), "Setup", std::span(&decay, 1)));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteSetting)->Arg(1000)->Arg(15'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ratoba

BENCHMARK_MAIN();
