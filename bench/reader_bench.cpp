// Times BvhReader::parse beside a bare std::from_chars pass over the same file. The two take turns,
// so that a change in the machine's speed affects both alike; "ratio" is the figure to watch.

#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <random>

#include "motion/bvh_reader.h"
#include "tests/support/files.h"

namespace {

constexpr int channelCount = 96;

std::string generateClip(int frameCount) {
    constexpr int jointCount = channelCount / 3;
    const std::string body = " Bone { OFFSET 0 1 0 CHANNELS 3 Zrotation Xrotation Yrotation\n";
    std::string text = "HIERARCHY\nROOT" + body + repeat("JOINT" + body, jointCount - 1) +
                       "End Site { OFFSET 0 1 0 }\n" + repeat("}\n", jointCount) +
                       "MOTION\nFrames: " + std::to_string(frameCount) + "\nFrame Time: 0.008333\n";

    std::mt19937 random(1);
    std::uniform_real_distribution<float> angle(-90, 90);
    for (int i = 1; i <= frameCount * channelCount; ++i) {
        char digits[16];
        const auto written =
            std::to_chars(digits, std::end(digits), angle(random), std::chars_format::fixed, 4);
        text.append(digits, written.ptr) += i % channelCount ? ' ' : '\n';
    }
    return text;
}

// Has the text in memory already, checks nothing and keeps nothing.
void barePass(std::string_view text) {
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next < end;) {
        float value = 0;
        next = std::from_chars(next, end, value).ptr + 1;
        benchmark::DoNotOptimize(value);
    }
}

double milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void readClip(benchmark::State& state) {
    const TempFolder folder;
    const std::string text = generateClip(static_cast<int>(state.range(0)));
    const std::string path = folder.write("clip.bvh", text);

    double parseTime = 0;
    double bareTime = 0;
    for (auto _ : state) {
        deleteModel();
        BvhReader reader;
        reader.fileName = path;
        bool accepted = false;
        parseTime += milliseconds([&] { accepted = reader.parse(); });
        bareTime += milliseconds([&] { barePass(text); });
        if (!accepted) {
            state.SkipWithError("the clip was refused");
            return;
        }
    }
    state.counters["parse_ms"] = {parseTime, benchmark::Counter::kAvgIterations};
    state.counters["from_chars_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = parseTime / bareTime;
}

}  // namespace

// The shorter clip shows that the time grows in step with the file.
BENCHMARK(readClip)->ArgName("frames")->Arg(10'000)->Arg(100'000)->Iterations(10)->Unit(
    benchmark::kMillisecond);

BENCHMARK_MAIN();
