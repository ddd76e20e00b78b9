// Whole-program start-up under the real window system, beside three references built here with
// the same toolchain and flags: bench_minimum.exe, the main window's template under a procedure
// that makes directly only the calls the start must make (the floor of the program's work: what
// trelvik.exe takes beyond it is its own overhead), bench_floor.exe, the same template under a
// do-nothing dialog procedure after the program's common controls initialisation (the floor of
// this window), and bench_empty.exe, an empty dialog (the floor of the platform). They run in
// turn, round after round, so that a drift of the machine's load touches all of them alike. A
// second program file (an earlier build, say) may join the rounds as a fifth column.
// Usage: bench_startup [runs per program, default 30] [path\to\trelvik.exe] [path\to\other.exe]
#include <cstdlib>
#include <memory>

#include "BenchProcess.h"

namespace {

struct Subject {
    const char* name;
    std::wstring source;
    std::vector<double> start, close, peak;
};

using Figure = double (*)(const Subject&);

// Subjects 1 to 3 are the floors the ratios are taken against; a fifth one is the other program.
constexpr std::size_t kFloors = 3;
constexpr std::size_t kOther = kFloors + 1;

void PrintHeader(const std::vector<Subject>& subjects) {
    std::printf("%-32s %4s", "", "");
    for (const Subject& subject : subjects) std::printf(" %11s", subject.name);
    std::printf(" %7s %7s %7s\n", "/(m)", "/(a)", "/(b)");
}

void PrintRow(const char* what, const char* unit, const std::vector<Subject>& subjects, Figure figure, int decimals) {
    std::printf("%-32s %4s", what, unit);
    for (const Subject& subject : subjects) std::printf(" %11.*f", decimals, figure(subject));
    for (std::size_t floor = 1; floor <= kFloors; ++floor)
        std::printf(" %7.3f", figure(subjects[0]) / figure(subjects[floor]));
    std::printf("\n");
}

std::vector<double> RoundRatios(const Subject& subject, const Subject& against) {
    std::vector<double> ratios;
    for (std::size_t run = 0; run < subject.start.size(); ++run)
        ratios.push_back(subject.start[run] / against.start[run]);
    return ratios;
}

// The machine's load drifts: each round's own ratio is steadier than a ratio of medians. The
// spread of the ratios against the minimum-work floor says how far one run's figure can be trusted.
void PrintRoundRatios(const std::vector<Subject>& subjects) {
    std::printf("%-32s %4s", "  median of the rounds' ratios", "");
    for (std::size_t i = 0; i < subjects.size(); ++i) std::printf(" %11s", "");
    for (std::size_t floor = 1; floor <= kFloors; ++floor)
        std::printf(" %7.3f", bench::Median(RoundRatios(subjects[0], subjects[floor])));
    std::printf("\n");
    const std::vector<double> againstMinimum = RoundRatios(subjects[0], subjects[1]);
    std::printf("  rounds' ratios to (m): quartiles %.3f / %.3f, range %.3f to %.3f\n",
                bench::Quantile(againstMinimum, 0.25), bench::Quantile(againstMinimum, 0.75),
                bench::Quantile(againstMinimum, 0), bench::Quantile(againstMinimum, 1));
    if (subjects.size() > kOther) {
        std::printf("  trelvik.exe / other, median of the rounds' ratios: %.3f\n",
                    bench::Median(RoundRatios(subjects[0], subjects[kOther])));
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int runs = std::max(argc > 1 ? _wtoi(argv[1]) : 30, 1);
    const std::wstring build = bench::BuildFolder();
    std::vector<Subject> subjects = {
        {"trelvik.exe", argc > 2 ? argv[2] : build + L"\\app\\trelvik.exe", {}, {}, {}},
        {"minimum (m)", bench::OwnFolder() + L"\\bench_minimum.exe", {}, {}, {}},
        {"floor (a)", bench::OwnFolder() + L"\\bench_floor.exe", {}, {}, {}},
        {"empty (b)", bench::OwnFolder() + L"\\bench_empty.exe", {}, {}, {}},
    };
    if (argc > 3) subjects.push_back({"other", argv[3], {}, {}, {}});
    std::vector<std::unique_ptr<bench::ProgramCopy>> copies;
    for (const Subject& subject : subjects) {
        copies.push_back(
            std::make_unique<bench::ProgramCopy>(subject.source, L"trelvik.exe", std::to_wstring(copies.size())));
        if (!copies.back()->ok()) return 1;
    }
    // Every measured start of a program is a later one: no first-run help window. The minimum-work
    // floor reads and saves the same settings.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, kOther}) {
        if (i < copies.size() && !copies[i]->WriteSettings("[Main]\r\nHelp=1\r\n")) return 1;
    }

    // Two rounds that count for nothing: the server's and the file cache's first touches.
    constexpr int kWarmUp = 2;
    for (int round = 0; round < kWarmUp + runs; ++round) {
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            bench::Started started;
            const bool shown = bench::StartAndFindWindow(*copies[i], started);
            const double peak = shown ? bench::PeakWorkingSetMB(started.process.hProcess) : -1;
            const double close = bench::CloseAndWait(started);
            if (!shown || close < 0) {
                std::fprintf(stderr, "%s, round %d: the window %s\n", subjects[i].name, round,
                             shown ? "did not close" : "did not appear");
                return 1;
            }
            if (round < kWarmUp) continue;
            subjects[i].start.push_back((started.visibleAt - started.startedAt) * 1000);
            subjects[i].close.push_back(close * 1000);
            subjects[i].peak.push_back(peak);
        }
    }

    std::printf(
        "Start-up, medians of %d alternating runs each (warm server; a program starts with the\n"
        "settings file its previous run left). (m) = main window template under a procedure that\n"
        "makes only the calls the start must make, (a) = the same template under a do-nothing\n"
        "procedure, both after InitCommonControlsEx, (b) = empty dialog.\n\n",
        runs);
    if (subjects.size() > kOther) std::printf("other = %ls\n\n", subjects[kOther].source.c_str());
    PrintHeader(subjects);
    PrintRow(
        "process start to visible window", "ms", subjects, [](const Subject& s) { return bench::Median(s.start); }, 1);
    PrintRoundRatios(subjects);
    PrintRow(
        "  fastest run", "ms", subjects, [](const Subject& s) { return bench::Quantile(s.start, 0); }, 1);
    PrintRow(
        "close request to process end", "ms", subjects, [](const Subject& s) { return bench::Median(s.close); }, 1);
    PrintRow(
        "peak working set", "MB", subjects, [](const Subject& s) { return bench::Median(s.peak); }, 2);
    PrintRow(
        "program file", "KB", subjects,
        [](const Subject& s) { return static_cast<double>(bench::FileSize(s.source)) / 1024.0; }, 0);
    return 0;
}
