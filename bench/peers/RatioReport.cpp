// Runs the peer benchmarks and then prints, for each budget, the ratio of the
// two times measured in this run (the least of the repetitions when they are
// asked for: --benchmark_repetitions=N).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Keeps the time per iteration of each benchmark while the console shows them.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            // With repetitions, the least time; else the one run's.
            const bool least = r.run_type == Run::RT_Aggregate && r.aggregate_name == "min";
            if (r.run_type == Run::RT_Aggregate && !least) continue;
            const std::string name = r.run_name.function_name;
            if (least || !fromLeast_.count(name))
                ns_[name] = r.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                            benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (least) fromLeast_.insert(name);
        }
    }
    const std::map<std::string, double>& times() const { return ns_; }

private:
    std::map<std::string, double> ns_;
    std::set<std::string> fromLeast_;
};

// "faster": the peer's time over ours, at least `budget`.
// "of memset": our time over the memset's, at most `budget`.
struct Ratio {
    const char* work;
    const char* ours;
    const char* peer;
    bool faster;
    double budget;
};

const Ratio kRatios[] = {
    {"10,000 random lines vs cv::line", "BM_OursLines", "BM_CvLines", true, 3},
    {"circle r = 100, aspect 1, vs cv::circle", "BM_OursCircle", "BM_CvCircle", true, 5},
    {"circle r = 100, default aspect, vs cv::ellipse 100 x 42", "BM_OursEllipse", "BM_CvEllipse", true, 8},
    {"Ctrl-F10 vs memset of 16 KB", "BM_OursCtrlF10", "BM_Memset16K", false, 1.5},
    {"Ctrl-F9 on the whole drawing area vs memset", "BM_OursCtrlF9WholeBlock", "BM_Memset16K", false, 1.5},
    {"blank-page fill vs memset", "BM_OursFillBlank", "BM_Memset16K", false, 5},
    {"blank-page fill vs cv::floodFill", "BM_OursFillBlank", "BM_CvFillBlank", true, 0},
    {"comb-page fill vs cv::floodFill", "BM_OursFillComb", "BM_CvFillComb", true, 5},
    {"box-page fill vs cv::floodFill", "BM_OursFillBox", "BM_CvFillBox", true, 0},
};

// The ratio table, with names as the reporter gave them; a pair with a time
// missing (no OpenCV, or filtered out) is left out.
void printRatios(const std::map<std::string, double>& ns) {
    std::printf("\n%-58s %12s %12s %9s %9s\n", "work", "ours ns", "peer ns", "ratio", "budget");
    for (const Ratio& r : kRatios) {
        const auto ours = ns.find(r.ours), peer = ns.find(r.peer);
        if (ours == ns.end() || peer == ns.end()) continue;
        const double ratio = r.faster ? peer->second / ours->second : ours->second / peer->second;
        char budget[32] = "-";
        if (r.budget > 0) std::snprintf(budget, sizeof budget, "%s %.1f", r.faster ? ">=" : "<=", r.budget);
        const bool met = r.budget <= 0 || (r.faster ? ratio >= r.budget : ratio <= r.budget);
        std::printf("%-58s %12.1f %12.1f %8.2fx %9s%s\n", r.work, ours->second, peer->second, ratio, budget,
                    met ? "" : "  MISSED");
    }
#ifndef DOTSMITH_WITH_OPENCV
    std::printf("(built without OpenCV: only the memset ratios)\n");
#endif
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter.times());
    return 0;
}
