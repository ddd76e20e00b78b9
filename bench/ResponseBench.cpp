// Round trips into the running main window, timed from outside the program: a command button
// click to the result row rewritten, a HEX text committed by a focus change to the row's DEC box
// rewritten, and one resize step (the layout pass of the registered controls). Each is measured
// beside the same round trip into bench_floor.exe (the main window's template under a do-nothing
// procedure), which is what the window system itself costs.
// Usage: bench_response [steps per figure, default 1000] [path\to\trelvik.exe]
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "BenchProcess.h"
#include "res/resource.h"

namespace {

constexpr UINT kTimeoutMs = 2000;

struct Figure {
    std::vector<double> ms;
    std::string failure;  // why the program's side has no figure
};

bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr) {
    DWORD_PTR answer = 0;
    const bool ok = SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kTimeoutMs, &answer) != 0;
    if (result) *result = static_cast<LRESULT>(answer);
    return ok;
}

std::wstring Text(HWND control) {
    wchar_t text[128] = {};
    Send(control, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
    return text;
}

// Polls a little while for the text, for a program that answers later than the round trip.
bool WaitForText(HWND control, const std::wstring& expected, double seconds) {
    const double until = bench::Now() + seconds;
    do {
        if (Text(control) == expected) return true;
        Sleep(1);
    } while (bench::Now() < until);
    return false;
}

// BM_CLICK on "+" with constant 1, A = C = row 0 of width 64: row 0 counts up by one per click.
Figure MeasureCommand(HWND window, int steps, bool checkRow) {
    Figure figure;
    HWND add = GetDlgItem(window, IDC_ADD);
    HWND dec = GetDlgItem(window, IDC_DEC0);
    Send(GetDlgItem(window, IDC_CONSTANT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1"));
    if (checkRow) {
        LRESULT a = 0, c = 0;
        Send(GetDlgItem(window, IDC_RADIO_A0), BM_GETCHECK, 0, 0, &a);
        Send(GetDlgItem(window, IDC_RADIO_C0), BM_GETCHECK, 0, 0, &c);
        if (a != BST_CHECKED || c != BST_CHECKED) {
            figure.failure = "A and C are not row 0";
            return figure;
        }
    }
    for (int i = 1; i <= steps; ++i) {
        const double t0 = bench::Now();
        const bool answered = Send(add, BM_CLICK, 0, 0);
        const double t1 = bench::Now();
        if (!answered) {
            figure.failure = "the click got no answer";
            break;
        }
        if (checkRow && Text(dec) != std::to_wstring(i)) {
            if (i == 1 && !WaitForText(dec, L"1", 0.5)) {
                const std::wstring shown = Text(dec);
                figure.failure = "no response (DEC box still \"" + std::string(shown.begin(), shown.end()) + "\")";
            } else {
                figure.failure = "row C's DEC box is not the count of clicks after click " + std::to_string(i);
            }
            figure.ms.clear();
            break;
        }
        figure.ms.push_back((t1 - t0) * 1000);
    }
    return figure;
}

// Focus into row 1's HEX box, a new text into it, then the timed step: WM_NEXTDLGCTL posted, so
// that it comes through the dialog's message loop as a Tab would, moves the focus on; the box's
// kill-focus reads the text and rewrites the row. The step ends when the DEC box shows the value
// (polled by WM_GETTEXT, which the program answers as soon as it is back in its loop). On the
// floor, which rewrites nothing, it ends at the first answer after the focus reached the DEC box.
Figure MeasureHexCommit(HWND window, int steps, bool checkRow) {
    Figure figure;
    HWND hex = GetDlgItem(window, IDC_HEX1);
    HWND dec = GetDlgItem(window, IDC_DEC1);
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    for (int i = 1; i <= steps; ++i) {
        const unsigned long long value = 0x1F00000000ull + static_cast<unsigned long long>(i);
        wchar_t hexText[32];
        swprintf(hexText, 32, L"%llX", value);
        const std::wstring expected = std::to_wstring(value);
        Send(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hex), TRUE);
        Send(hex, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(hexText));
        const double t0 = bench::Now();
        PostMessageW(window, WM_NEXTDLGCTL, 0, 0);
        bool done = false;
        double t1 = t0;
        while (!done && t1 - t0 < 1.0) {
            // The sent WM_GETTEXT is answered only once the program is back in its loop, on both sides.
            const bool rewritten = Text(dec) == expected;
            if (checkRow) {
                done = rewritten;
            } else {
                GUITHREADINFO info = {};
                info.cbSize = sizeof info;
                done = GetGUIThreadInfo(thread, &info) && info.hwndFocus == dec;
            }
            t1 = bench::Now();
        }
        if (!done) {
            figure.failure = i == 1 ? "no response: the DEC box was not rewritten"
                                    : "the DEC box is wrong after commit " + std::to_string(i);
            figure.ms.clear();
            break;
        }
        figure.ms.push_back((t1 - t0) * 1000);
    }
    return figure;
}

// The window one pixel wider, then back, and so on: every step is a layout pass in which the
// right-hand controls move by a pixel.
Figure MeasureResize(HWND window, int steps, bool checkLayout) {
    Figure figure;
    RECT outer;
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    HWND rowMenu = GetDlgItem(window, IDC_ROWMENU0);
    RECT before;
    GetWindowRect(rowMenu, &before);
    for (int i = 0; i < steps; ++i) {
        const double t0 = bench::Now();
        SetWindowPos(window, nullptr, 0, 0, width + (i % 2 == 0 ? 1 : 0), height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const double t1 = bench::Now();
        if (checkLayout && i == 0) {
            RECT after;
            GetWindowRect(rowMenu, &after);
            if (after.left != before.left + 1) {
                figure.failure = "no layout: the row menu button did not follow the right edge";
                break;
            }
        }
        figure.ms.push_back((t1 - t0) * 1000);
    }
    return figure;
}

struct Subject {
    std::wstring source;
    bool isProgram;
    Figure command, hex, resize;
};

bool Run(Subject& subject, int steps, const std::wstring& tag) {
    bench::ProgramCopy copy(subject.source, L"trelvik.exe", tag);
    // Not a first start (no help window after two seconds); rows 0 and 1 wide enough not to wrap.
    if (!copy.ok() || !copy.WriteSettings("[Main]\r\nHelp=1\r\nB0=64\r\nB1=64\r\n")) return false;
    bench::Started started;
    if (!bench::StartAndFindWindow(copy, started)) return false;
    // Wait for the first paint to be over, then bring it to the front as a user would see it.
    SetForegroundWindow(started.window);
    Send(started.window, WM_NULL, 0, 0);
    subject.command = MeasureCommand(started.window, steps, subject.isProgram);
    subject.hex = MeasureHexCommit(started.window, steps, subject.isProgram);
    subject.resize = MeasureResize(started.window, steps, subject.isProgram);
    return bench::CloseAndWait(started) >= 0;
}

void PrintRow(const char* what, const Figure& program, const Figure& floor) {
    char left[128];
    if (!program.failure.empty()) {
        std::snprintf(left, sizeof left, "%s", program.failure.c_str());
    } else {
        std::snprintf(left, sizeof left, "%7.3f / %7.3f", bench::Median(program.ms), bench::Quantile(program.ms, 0.99));
    }
    std::printf("%-46s %-28s %7.3f / %7.3f\n", what, left, bench::Median(floor.ms), bench::Quantile(floor.ms, 0.99));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int steps = std::max(argc > 1 ? _wtoi(argv[1]) : 1000, 1);
    Subject program{argc > 2 ? argv[2] : bench::BuildFolder() + L"\\app\\trelvik.exe", true, {}, {}, {}};
    Subject floor{bench::OwnFolder() + L"\\bench_floor.exe", false, {}, {}, {}};
    if (!Run(program, steps, L"response-program") || !Run(floor, steps, L"response-floor")) return 1;

    std::printf(
        "Response in the running main window, %d round trips each, from outside the program\n"
        "(SendMessage or SetWindowPos returns when the program has handled it; the HEX commit is\n"
        "posted and ends when the DEC box shows the value).\n\n",
        steps);
    std::printf("%-46s %-28s %s\n", "ms, median / 99th percentile", "trelvik.exe", "floor (a), same messages");
    PrintRow("\"+\" click to row C's DEC box rewritten", program.command, floor.command);
    PrintRow("HEX commit by focus change to DEC rewritten", program.hex, floor.hex);
    PrintRow("resize by one pixel: layout of 23 controls", program.resize, floor.resize);
    return 0;
}
