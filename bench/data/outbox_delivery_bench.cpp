// Delivering an outbox of waiting posts to a form that takes each at once: the bytes the program writes
// meanwhile (the "written" counter, from the kernel's count for the process) must stay a small multiple
// of the file ("written_per_file"), however many posts wait, since the file is rewritten once per batch.
#include "engine/base/log.h"
#include "engine/net/outbox_file.h"
#include "engine/net/web_form_outbox.h"
#include "engine/services/atomic_file.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class InstantForm final : public engine::IHttpTransport {
  public:
    engine::HttpAnswer PostForm(std::string_view, const engine::FormFields&, std::stop_token) override {
        return {200, {}};
    }
};

// Bytes this process has handed to write() so far.
long long BytesWrittenByProcess() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "wchar:") return value;
    return 0;
}

std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dictation-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temp folder");
    return pattern;
}

// A typical picture: a name, an author and some forty runs of moves.
std::string OutboxOf(int64_t posts) {
    std::vector<engine::FormFields> waiting;
    for (int64_t post = 0; post < posts; ++post)
        waiting.push_back(
            {{"entry.474520548", fmt::format("1.4.0:Picture {}:Ann:{}", post,
                                             std::string(80, static_cast<char>('1' + post % 8)))}});
    return engine::OutboxText(waiting);
}

void BM_DeliverWaitingPosts(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path folder = FreshFolder();
    const std::filesystem::path file = folder / "Outbox.json";
    const std::string text = OutboxOf(state.range(0));
    long long written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::WriteFileAtomically(file, text);
        const long long before = BytesWrittenByProcess();
        state.ResumeTiming();
        {
            engine::WebFormOutbox outbox(file, "https://example.com/form", std::make_unique<InstantForm>());
            while (outbox.WaitingCount() != 0) std::this_thread::yield();
        }
        state.PauseTiming();
        written += BytesWrittenByProcess() - before;
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    const double perRun = static_cast<double>(written) / static_cast<double>(state.iterations());
    state.counters["file"] = static_cast<double>(text.size());
    state.counters["written"] = perRun;
    state.counters["written_per_file"] = perRun / static_cast<double>(text.size());
}

BENCHMARK(BM_DeliverWaitingPosts)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
