// A long, seeded, reproducible run of random user actions in the real program, checked after each
// action against a model of the five registers that the test keeps itself. A failure names the
// seed and the step, so `scripts/soak.sh ACTIONS SEED` replays it.
//
// TRELVIK_SOAK_ACTIONS (default 250) and TRELVIK_SOAK_SEED (default fixed) set the run;
// TRELVIK_SOAK_VERBOSE=1 prints every action.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/RowControls.h"
#include "gui/mainwindow/RowPopup.h"
#include "gui/soak/ProcessObjects.h"
#include "gui/soak/RegisterModel.h"
#include "gui/support/PopupMenuScreen.h"
#include "gui/support/Program.h"
#include "res/resource.h"

namespace {

using guitest::Program;
using soak::Command;
using soak::RegisterModel;

constexpr int kParameterBoxes[] = {IDC_SHIFT_COUNT, IDC_BIT_COUNT, IDC_CONSTANT};
constexpr int kWidthEdit = 1028, kWidthSave = 1029;
constexpr int kBitSave = 1103, kBitAll = 1105, kBitNone = 1106;
constexpr wchar_t kErrorCaption[] = L"Ошибка!";

// Check box of each bit of the bit editor, by bit number (bit 0 first).
int BitCheckId(int bit) {
    static const int byPosition[64] = {1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1055, 1056, 1058, 1059,
                                       1060, 1061, 1062, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078, 1087, 1088,
                                       1089, 1090, 1091, 1092, 1093, 1094, 1167, 1168, 1169, 1170, 1171, 1172, 1173,
                                       1174, 1182, 1183, 1184, 1185, 1186, 1187, 1188, 1189, 1198, 1199, 1200, 1201,
                                       1202, 1203, 1204, 1205, 1214, 1215, 1216, 1217, 1218, 1219, 1220, 1221};
    return byPosition[63 - bit];
}

unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

std::wstring Widen(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

std::string To1251(const std::wstring& text) {
    if (text.empty()) return std::string();
    std::string bytes(text.size() * 2 + 1, '\0');
    const int n = ::WideCharToMultiByte(1251, 0, text.data(), static_cast<int>(text.size()), &bytes[0],
                                        static_cast<int>(bytes.size()), "?", nullptr);
    bytes.resize(n > 0 ? n : 0);
    return bytes;
}

std::string Printable(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text.substr(0, 80)) {
        if (c >= 32 && c < 127)
            out += static_cast<char>(c);
        else
            out += "\\u" + std::to_string(static_cast<unsigned>(c));
    }
    if (text.size() > 80) out += "...(" + std::to_string(text.size()) + " characters)";
    return out;
}

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, guitest::kTimeoutMs, &length))
        return L"<no answer>";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                          guitest::kTimeoutMs, &copied);
    text.resize(std::min<size_t>(copied, length));
    return text;
}

struct TopLevel {
    HWND hwnd;
    std::wstring className, caption;
};

struct Collect {
    DWORD pid;
    std::vector<TopLevel>* list;
};

BOOL CALLBACK CollectVisible(HWND hwnd, LPARAM lParam) {
    auto* c = reinterpret_cast<Collect*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid != c->pid || !::IsWindowVisible(hwnd)) return TRUE;
    wchar_t name[64] = {}, caption[128] = {};
    ::GetClassNameW(hwnd, name, 64);
    ::GetWindowTextW(hwnd, caption, 128);
    c->list->push_back(TopLevel{hwnd, name, caption});
    return TRUE;
}

class RandomUse {
public:
    RandomUse(Program& program, unsigned long seed) : m_program(program), m_seed(seed), m_rng(seed) {}

    RegisterModel model;

    // Runs one action and checks the program; false after the first failure.
    bool Step(int step) {
        m_step = step;
        m_action.clear();
        const int pick = Below(100);
        static const int kindLimits[] = {14, 22, 28, 50, 58, 65, 72, 79, 88, 92, 94, 96, 100};
        for (int kind = 0; kind < 13; ++kind) {
            if (pick < kindLimits[kind]) {
                m_kindsSeen |= 1u << kind;
                break;
            }
        }
        if (pick < 14)
            TypeIntoRowBox();
        else if (pick < 22)
            PasteIntoBox();
        else if (pick < 28)
            TypeParameter();
        else if (pick < 50)
            RunCommand();
        else if (pick < 58)
            ClickRadio();
        else if (pick < 65)
            WidthDialog();
        else if (pick < 72)
            BitEditor();
        else if (pick < 79)
            RowMenu();
        else if (pick < 88)
            KeypadEntry();
        else if (pick < 92)
            ToggleKeypadOption();
        else if (pick < 94)
            AboutWindow();
        else if (pick < 96)
            CodeTable();
        else
            Resize();
        if (m_verbose) std::printf("%s\n", Where().c_str());
        return !::testing::Test::HasFailure() && Check();
    }

    // Every kind of action has run (each dialog, menu and box has been built once).
    bool EveryKindSeen() const { return m_kindsSeen == (1u << 13) - 1; }

    std::string Where() const {
        std::ostringstream out;
        out << "seed " << m_seed << ", step " << m_step << ": " << m_action;
        return out.str();
    }

    bool Check() {
        SCOPED_TRACE(Where());
        DWORD_PTR ignored = 0;
        if (!m_program.IsRunning() || !::SendMessageTimeoutW(m_program.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG,
                                                             guitest::kTimeoutMs, &ignored)) {
            ADD_FAILURE() << "the program is not responding";
            return false;
        }
        for (const TopLevel& w : Visible()) {
            if (w.hwnd == m_program.Window() || w.className == L"tooltips_class32") continue;
            ADD_FAILURE() << "unexpected window " << Printable(w.className) << " \"" << Printable(w.caption) << "\"";
            return false;
        }
        const bool agree = guitest::WaitUntil([&] { return RowsShown() == RowsExpected(); });
        if (!agree) {
            ADD_FAILURE() << "rows shown:\n" << RowsShown() << "model:\n" << RowsExpected();
            return false;
        }
        for (int row = 0; row < soak::kRows; ++row) {
            const bool a = m_program.IsChecked(kRadioAIds[row]), b = m_program.IsChecked(kRadioBIds[row]),
                       c = m_program.IsChecked(kRadioCIds[row]);
            if (a != (model.a == row) || b != (model.b == row) || c != (model.c == row)) {
                ADD_FAILURE() << "radio buttons of row " << row << " differ from A=" << model.a << " B=" << model.b
                              << " C=" << model.c;
                return false;
            }
        }
        return true;
    }

private:
    int Below(int n) { return static_cast<int>(m_rng() % static_cast<unsigned long long>(n)); }
    bool Coin() { return Below(2) == 0; }

    void Say(const std::string& what) {
        if (!m_action.empty()) m_action += "; ";
        m_action += what;
    }

    std::vector<TopLevel> Visible() const {
        std::vector<TopLevel> list;
        Collect c = {m_program.ProcessId(), &list};
        ::EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&c));
        return list;
    }

    HWND WaitForTopLevel(const std::function<bool(const TopLevel&)>& match, DWORD timeoutMs = guitest::kTimeoutMs) {
        HWND found = nullptr;
        guitest::WaitUntil(
            [&] {
                for (const TopLevel& w : Visible()) {
                    if (w.hwnd != m_program.Window() && match(w)) return (found = w.hwnd) != nullptr;
                }
                return false;
            },
            timeoutMs);
        return found;
    }

    HWND WaitForDialogWith(int controlId, const wchar_t* caption = nullptr) {
        HWND found = WaitForTopLevel([&](const TopLevel& w) {
            return w.className == L"#32770" && ::GetDlgItem(w.hwnd, controlId) &&
                   (!caption || w.caption.rfind(caption, 0) == 0);
        });
        if (!found) {
            ADD_FAILURE() << Where() << ": no dialog with control " << controlId;
            return nullptr;
        }
        // Keys go to the focus: wait until it is inside the new dialog.
        if (!guitest::WaitUntil([&] { return ::GetAncestor(m_program.Focused(), GA_ROOT) == found; })) {
            ADD_FAILURE() << Where() << ": the dialog with control " << controlId << " has no focus";
        }
        return found;
    }

    std::string RowsShown() const {
        std::string text;
        for (int row = 0; row < soak::kRows; ++row) {
            text += To1251(m_program.Text(kWidthButtonIds[row])) + " " + To1251(m_program.Text(kBinButtonIds[row])) +
                    " " + To1251(m_program.Text(kHexEditIds[row])) + " " + To1251(m_program.Text(kDecEditIds[row])) +
                    "\n";
        }
        return text;
    }

    std::string RowsExpected() const {
        std::string text;
        for (int row = 0; row < soak::kRows; ++row) {
            const uint64_t v = model.value[row];
            text += std::to_string(model.width[row]) + " " + soak::BinForm(v, model.width[row]) + " " +
                    soak::HexForm(v) + " " + soak::DecForm(v) + "\n";
        }
        return text;
    }

    // Input is handled in order; a Tab pressed after an action and seen to move the focus tells
    // that the program has worked through everything before it (posted commands included). The
    // focus must first be where the action leaves it (`settled`, or any control of the main
    // window), or the Tab could land back where a still pending click took the focus from.
    void Barrier(HWND settled = nullptr) {
        const bool ready = guitest::WaitUntil([&] {
            HWND focus = m_program.Focused();
            return settled ? focus == settled : focus && ::GetParent(focus) == m_program.Window();
        });
        if (!ready) {
            ADD_FAILURE() << Where() << ": the focus is on " << m_program.FocusedId() << ", not on "
                          << (settled ? ::GetDlgCtrlID(settled) : 0);
            return;
        }
        HWND before = m_program.Focused();
        guitest::PressKey(VK_TAB);
        if (!guitest::WaitUntil([&] { return m_program.Focused() != before; })) {
            ADD_FAILURE() << Where() << ": Tab did not move the focus";
        }
    }

    // Two clicks on one control within the double-click time would make a double click.
    void Click(HWND control) {
        if (control == m_lastClicked) {
            const DWORD since = ::GetTickCount() - m_lastClickTime;
            if (since < ::GetDoubleClickTime() + 50) ::Sleep(::GetDoubleClickTime() + 50 - since);
        }
        guitest::Click(control);
        m_lastClicked = control;
        m_lastClickTime = ::GetTickCount();
    }

    void Focus(HWND control) {
        guitest::FocusControl(control);
        if (!guitest::WaitUntil([&] { return m_program.Focused() == control; })) {
            HWND front = ::GetForegroundWindow();
            ADD_FAILURE() << Where() << ": the focus did not reach control " << ::GetDlgCtrlID(control) << "; it is on "
                          << m_program.FocusedId() << ", the foreground window is "
                          << (front == m_program.Window() ? "the main window" : Printable(guitest::TextW(front)));
        }
    }

    void WaitForFocusAway(HWND control) {
        if (!guitest::WaitUntil([&] { return m_program.Focused() != control; })) {
            ADD_FAILURE() << Where() << ": the focus stayed on control " << ::GetDlgCtrlID(control);
        }
    }

    static std::wstring Cp1251Char(unsigned char byte) {
        wchar_t c = 0;
        const char b = static_cast<char>(byte);
        ::MultiByteToWideChar(1251, 0, &b, 1, &c, 1);
        return std::wstring(1, c);
    }

    // What a user may type: digits, letters, signs, spaces, Cyrillic and other upper-half
    // characters; now and then a very long text.
    std::wstring TypedText() {
        static const wchar_t plain[] = L"0123456789012345abcdefxyzABCDEFZ+-  ";
        const int length = Below(10) == 0 ? 60 + Below(120) : Below(22);
        std::wstring text;
        for (int i = 0; i < length; ++i) {
            if (Below(8) == 0)
                text += Cp1251Char(static_cast<unsigned char>(0xC0 + Below(64)));
            else
                text += plain[Below(static_cast<int>(std::size(plain)) - 1)];
        }
        return text;
    }

    std::wstring PastedText() {
        static const wchar_t* pieces[] = {L" ",
                                          L"\t",
                                          L"\r\n",
                                          L"\v",
                                          L"\f",
                                          L"-",
                                          L"+",
                                          L"0",
                                          L"1",
                                          L"7",
                                          L"9",
                                          L"FF",
                                          L"18446744073709551616",
                                          L"99999999999",
                                          L"12abc",
                                          L"x"};
        std::wstring text;
        const int parts = Below(12) == 0 ? 400 + Below(800) : Below(8);
        for (int i = 0; i < parts; ++i) {
            if (Below(10) == 0)
                text += Cp1251Char(static_cast<unsigned char>(0x80 + Below(128)));
            else
                text += pieces[Below(static_cast<int>(std::size(pieces)))];
        }
        return text;
    }

    static void SetClipboard(const std::wstring& text) {
        // Another process may hold the clipboard a moment.
        if (!guitest::WaitUntil([] { return ::OpenClipboard(nullptr) != FALSE; })) {
            ADD_FAILURE() << "the clipboard stays taken";
            return;
        }
        ::EmptyClipboard();
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        auto* data = static_cast<wchar_t*>(::GlobalLock(memory));
        std::copy(text.begin(), text.end(), data);
        data[text.size()] = 0;
        ::GlobalUnlock(memory);
        ::SetClipboardData(CF_UNICODETEXT, memory);
        ::CloseClipboard();
    }

    // A row box's text takes effect when the focus leaves it: Tab or Enter.
    void CommitRowBox(int row, bool hex) {
        HWND box = m_program.Control(hex ? kHexEditIds[row] : kDecEditIds[row]);
        const std::string text = To1251(TextOf(box));
        model.value[row] = hex ? soak::ReadHex(text) : soak::ReadDec(text);
        const bool enter = Coin();
        Say(enter ? "Enter" : "Tab");
        guitest::PressKey(enter ? VK_RETURN : VK_TAB);
        WaitForFocusAway(box);
    }

    void TypeIntoRowBox() {
        const int row = Below(soak::kRows);
        const bool hex = Coin();
        const std::wstring typed = TypedText();
        Say(std::string("type \"") + Printable(typed) + "\" into " + (hex ? "HEX" : "DEC") + " " + std::to_string(row));
        HWND box = m_program.Control(hex ? kHexEditIds[row] : kDecEditIds[row]);
        Focus(box);
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(box, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, guitest::kTimeoutMs,
                              &ignored);  // typing replaces it all
        if (typed.empty()) guitest::PressKey(VK_DELETE);
        guitest::TypeText(typed);
        std::wstring expected = typed;
        if (hex && !expected.empty()) ::CharUpperBuffW(&expected[0], static_cast<DWORD>(expected.size()));
        if (!guitest::WaitUntil([&] { return TextOf(box) == expected; })) {
            ADD_FAILURE() << Where() << ": the box shows \"" << Printable(TextOf(box)) << "\"";
            return;
        }
        CommitRowBox(row, hex);
    }

    // Pasting goes around the digits-only filter of the parameter boxes.
    void PasteIntoBox() {
        const int which = Below(13);
        const std::wstring pasted = PastedText();
        SetClipboard(pasted);
        HWND box = which < 10 ? m_program.Control(which % 2 ? kDecEditIds[which / 2] : kHexEditIds[which / 2])
                              : m_program.Control(kParameterBoxes[which - 10]);
        Say("paste \"" + Printable(pasted) + "\" into " + std::to_string(::GetDlgCtrlID(box)));
        Focus(box);
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(box, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, guitest::kTimeoutMs, &ignored);
        ::SendMessageTimeoutW(box, WM_PASTE, 0, 0, SMTO_ABORTIFHUNG, guitest::kTimeoutMs, &ignored);
        if (which < 10) CommitRowBox(which / 2, which % 2 == 0);
    }

    void TypeParameter() {
        static const wchar_t* samples[] = {L"",   L"0",  L"1",   L"5", L"7",  L"8",           L"31", L"32",
                                           L"63", L"64", L"100", L"3", L"12", L"99999999999", L"255"};
        HWND box = m_program.Control(kParameterBoxes[Below(3)]);
        const std::wstring typed = samples[Below(static_cast<int>(std::size(samples)))];
        Say("type \"" + Printable(typed) + "\" into " + std::to_string(::GetDlgCtrlID(box)));
        Focus(box);
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(box, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, guitest::kTimeoutMs, &ignored);
        if (typed.empty()) {
            guitest::PressKey(VK_DELETE);
        } else {
            guitest::TypeText(typed);
        }
        if (!guitest::WaitUntil([&] { return TextOf(box) == typed; })) {
            ADD_FAILURE() << Where() << ": the box shows \"" << Printable(TextOf(box)) << "\"";
        }
    }

    void RunCommand() {
        const Command command = static_cast<Command>(Below(10));
        const int boxId = soak::ParameterBox(command);
        const std::string parameter = boxId ? To1251(m_program.Text(boxId)) : std::string();
        Say(std::string("command ") + soak::NameOf(command) + " with \"" + Printable(Widen(parameter)) + "\"");
        RegisterModel after = model;
        const bool applied = after.Run(command, parameter);
        HWND button = m_program.Control(soak::ButtonOf(command));
        Click(button);
        if (!applied) {
            const guitest::MessageBoxSeen box = m_program.WaitForMessageBox(kErrorCaption);
            if (!box.hwnd) {
                ADD_FAILURE() << Where() << ": no message box";
                return;
            }
            EXPECT_EQ(L"Введите правильное число!", box.text) << Where();
            EXPECT_EQ(m_program.Window(), ::GetWindow(box.hwnd, GW_OWNER)) << Where();
            if (Coin()) {
                guitest::PressKey(VK_RETURN);
                guitest::WaitForWindowGone(box.hwnd);
            } else {
                guitest::AnswerMessageBox(box.hwnd, IDOK);
            }
            if (!guitest::WaitUntil([&] { return m_program.FocusedId() == boxId; })) {
                ADD_FAILURE() << Where() << ": the focus is on " << m_program.FocusedId() << ", not on " << boxId;
            }
            return;
        }
        model = after;
        if (command != Command::ShiftRight && (model.value[model.c] & ~soak::Mask(model.width[model.c])) != 0) {
            ADD_FAILURE() << Where() << ": the model left C wider than its width";
        }
        Barrier(button);
        if (command != Command::ShiftRight) {
            const uint64_t shown = soak::ReadDec(To1251(m_program.Text(kDecEditIds[model.c])));
            if (shown & ~soak::Mask(model.width[model.c])) ADD_FAILURE() << Where() << ": C is wider than its width";
        }
    }

    void ClickRadio() {
        const int column = Below(3), row = Below(soak::kRows);
        const int* ids = column == 0 ? kRadioAIds : column == 1 ? kRadioBIds : kRadioCIds;
        Say(std::string("radio ") + "ABC"[column] + std::to_string(row + 1));
        HWND radio = m_program.Control(ids[row]);
        Click(radio);
        (column == 0 ? model.a : column == 1 ? model.b : model.c) = row;
        Barrier(radio);
    }

    void AnswerError(const wchar_t* expectedText, HWND owner) {
        const guitest::MessageBoxSeen box = m_program.WaitForMessageBox(kErrorCaption);
        if (!box.hwnd) {
            ADD_FAILURE() << Where() << ": no message box";
            return;
        }
        EXPECT_EQ(expectedText, box.text) << Where();
        EXPECT_EQ(owner, ::GetWindow(box.hwnd, GW_OWNER)) << Where();
        guitest::AnswerMessageBox(box.hwnd, IDOK);
    }

    void WidthDialog() {
        static const wchar_t* inputs[] = {L"2", L"64", L"8",  L"16", L"12",   L"33",    L"60", L"63",          L"4",
                                          L"1", L"0",  L"65", L"",   L" 32 ", L"12abc", L"-5", L"99999999999", L"abc"};
        const int row = Below(soak::kRows);
        const std::wstring input = inputs[Below(static_cast<int>(std::size(inputs)))];
        Say("width " + std::to_string(row) + " \"" + Printable(input) + "\"");
        HWND opener = m_program.Control(kWidthButtonIds[row]);
        Click(opener);
        HWND dialog = WaitForDialogWith(kWidthSave);
        if (!dialog) return;
        HWND edit = ::GetDlgItem(dialog, kWidthEdit);
        EXPECT_EQ(Widen(std::to_string(model.width[row])), TextOf(edit)) << Where();
        const int way = Below(4);
        if (way == 0) {  // cancelled after typing
            Say("Esc");
            SetClipboard(input);
            ::SendMessageW(edit, WM_PASTE, 0, 0);
            guitest::PressKey(VK_ESCAPE);
            guitest::WaitForWindowGone(dialog);
            Barrier(opener);
            return;
        }
        SetClipboard(input);
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        ::SendMessageW(edit, WM_PASTE, 0, 0);
        const int width = soak::ReadInt(To1251(input));
        const bool byEnter = way == 1;
        Say(byEnter ? "Enter" : "Save");
        if (byEnter)
            guitest::PressKey(VK_RETURN);
        else
            Click(::GetDlgItem(dialog, kWidthSave));
        if (width < 2 || width > 64) {
            AnswerError(L"Число должно быть от 2 до 64", dialog);
            EXPECT_TRUE(::IsWindow(dialog)) << Where();
            guitest::PressKey(VK_ESCAPE);
            guitest::WaitForWindowGone(dialog);
            Barrier(opener);
            return;
        }
        if (!guitest::WaitForWindowGone(dialog)) return;
        model.width[row] = width;
        model.value[row] &= soak::Mask(width);
        model.widthWritten[row] = true;
        Barrier(opener);
    }

    void BitEditor() {
        const int row = Below(soak::kRows);
        const int width = model.width[row];
        Say("bits " + std::to_string(row));
        HWND opener = m_program.Control(kBinButtonIds[row]);
        Click(opener);
        HWND dialog = WaitForDialogWith(kBitSave, L"Размер, бит: ");
        if (!dialog) return;
        EXPECT_EQ(L"Размер, бит: " + std::to_wstring(width), guitest::TextW(dialog)) << Where();
        uint64_t edited = model.value[row];
        for (int bit = 0; bit < 64; ++bit) {
            const bool checked =
                ::SendMessageW(::GetDlgItem(dialog, BitCheckId(bit)), BM_GETCHECK, 0, 0) == BST_CHECKED;
            if (checked != (((edited >> bit) & 1) != 0)) {
                ADD_FAILURE() << Where() << ": bit " << bit << " shows " << checked;
                break;
            }
        }
        const int toggles = Below(6);
        for (int i = 0; i < toggles; ++i) {
            if (width > 8 && Below(5) == 0) {
                const bool all = Coin();
                Say(all ? "+" : "-");
                Click(::GetDlgItem(dialog, all ? kBitAll : kBitNone));
                edited = all ? edited | soak::Mask(width) : edited & ~soak::Mask(width);
            } else {
                const int bit = Below(width);
                Say("toggle " + std::to_string(bit));
                Click(::GetDlgItem(dialog, BitCheckId(bit)));
                edited ^= uint64_t{1} << bit;
            }
            const uint64_t wanted = edited;
            const bool shown = guitest::WaitUntil([&] {
                for (int bit = 0; bit < width; ++bit) {
                    const bool on =
                        ::SendMessageW(::GetDlgItem(dialog, BitCheckId(bit)), BM_GETCHECK, 0, 0) == BST_CHECKED;
                    if (on != (((wanted >> bit) & 1) != 0)) return false;
                }
                return true;
            });
            if (!shown) ADD_FAILURE() << Where() << ": the bit boxes do not show the clicked bits";
        }
        if (Below(3) == 0) {
            Say("Enter on bit 0");  // moves on and never closes the editor
            HWND bit0 = ::GetDlgItem(dialog, BitCheckId(0));
            Focus(bit0);
            guitest::PressKey(VK_RETURN);
            WaitForFocusAway(bit0);
        }
        const int end = Below(3);
        if (end == 0) {
            Say("Save");
            Click(::GetDlgItem(dialog, kBitSave));
            if (guitest::WaitForWindowGone(dialog)) model.value[row] = edited;
        } else {
            Say(end == 1 ? "Esc" : "Cancel");
            if (end == 1)
                guitest::PressKey(VK_ESCAPE);
            else
                Click(::GetDlgItem(dialog, IDCANCEL));
            guitest::WaitForWindowGone(dialog);
        }
        Barrier(opener);
    }

    void RowMenu() {
        const int row = Below(soak::kRows);
        const int item = Below(4);  // 3: closed without a choice
        Say("menu " + std::to_string(row) + " item " + std::to_string(item));
        HWND button = m_program.Control(kRowMenuButtonIds[row]);
        if (Coin()) {
            Click(button);
        } else {
            Say("space");
            Focus(button);
            guitest::PressKey(VK_SPACE);
        }
        HWND menu = WaitForTopLevel([](const TopLevel& w) { return w.className == L"#32768"; });
        if (!menu) {
            ADD_FAILURE() << Where() << ": no popup menu";
            return;
        }
        if (item == 3) {
            guitest::PressKey(VK_ESCAPE);
        } else {
            // Clicked, as the window tests of the popup do: chosen with the keys, the pointer
            // under the new popup may select an item of its own between them. The three items
            // come first, the popup's additions after them.
            guitest::ClickPopupItem(menu, mainwindow::kRowPopupGroups, item);
        }
        guitest::WaitForWindowGone(menu);
        const uint64_t mask = soak::Mask(model.width[row]);
        if (item == 0) model.value[row] = 0;
        if (item == 1) model.value[row] = mask;
        if (item == 2) model.value[row] ^= mask;
        Barrier(button);
    }

    void KeypadEntry() {
        const int which = Below(13);
        HWND box = which < 10 ? m_program.Control(which % 2 ? kDecEditIds[which / 2] : kHexEditIds[which / 2])
                              : m_program.Control(kParameterBoxes[which - 10]);
        const bool hex = which < 10 && which % 2 == 0;
        Say("keypad on " + std::to_string(::GetDlgCtrlID(box)) + (model.keypad ? "" : " (option off)"));
        Click(box);
        if (!model.keypad) {
            Barrier(box);
            return;
        }
        HWND keypad = WaitForDialogWith(IDC_KEYPAD_OK);
        if (!keypad) return;
        std::wstring entered;
        const int keys = Below(6);
        for (int i = 0; i < keys; ++i) {
            const int key = Below(hex ? 16 : 10);
            static const wchar_t characters[] = L"1234567890ABCDEF";
            Click(::GetDlgItem(keypad, IDC_KEYPAD_KEY_1 + key));
            entered += characters[key];
            if (!guitest::WaitUntil([&] { return TextOf(::GetDlgItem(keypad, IDC_KEYPAD_TEXT)) == entered; })) {
                ADD_FAILURE() << Where() << ": the keypad does not show the keys clicked";
            }
        }
        Say("keys \"" + Printable(entered) + "\"");
        const bool confirm = Below(4) != 0;
        if (confirm) {
            Click(::GetDlgItem(keypad, IDC_KEYPAD_OK));
        } else {
            Say("Esc");
            guitest::PressKey(VK_ESCAPE);
        }
        guitest::WaitForWindowGone(keypad);
        if (confirm && which < 10)
            model.value[which / 2] = hex ? soak::ReadHex(To1251(entered)) : soak::ReadDec(To1251(entered));
        if (confirm && which >= 10) {
            if (!guitest::WaitUntil([&] { return TextOf(box) == entered; })) {
                ADD_FAILURE() << Where() << ": the box does not show the keypad's entry";
            }
        }
        Barrier();
    }

    void ToggleKeypadOption() {
        Say("system menu: keypad");
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(m_program.Window(), WM_SYSCOMMAND, IDM_VIRTKEY, 0, SMTO_ABORTIFHUNG, guitest::kTimeoutMs,
                              &ignored);
        model.keypad = !model.keypad;
        model.keypadWritten = true;
    }

    void AboutWindow() {
        const bool byKey = Coin();
        Say(byKey ? "F1" : "system menu: About");
        if (byKey)
            guitest::PressKey(VK_F1);
        else
            ::PostMessageW(m_program.Window(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        HWND about = WaitForDialogWith(1109, L"О проекте Trelvik");
        if (!about) return;
        guitest::PressKey(VK_F1);  // nothing inside
        const int end = Below(3);
        Say(end == 0 ? "F1, Enter" : end == 1 ? "F1, Esc" : "F1, OK clicked");
        // The F1 is still queued: a close by a posted command would come before it.
        if (end == 2)
            Click(::GetDlgItem(about, IDOK));
        else
            guitest::PressKey(end == 0 ? VK_RETURN : VK_ESCAPE);
        if (!guitest::WaitForWindowGone(about)) ADD_FAILURE() << Where() << ": About stayed open";
        Barrier();
    }

    void CodeTable() {
        Say("system menu: codes");
        ::PostMessageW(m_program.Window(), WM_SYSCOMMAND, IDM_KEYCODE, 0);
        HWND table = WaitForTopLevel([](const TopLevel& w) {
            wchar_t name[64] = {};
            HWND list = ::GetDlgItem(w.hwnd, 1118);
            return w.className == L"#32770" && list && ::GetClassNameW(list, name, 64) &&
                   std::wstring(name) == L"SysListView32";
        });
        if (!table || !guitest::WaitUntil([&] { return ::GetAncestor(m_program.Focused(), GA_ROOT) == table; })) {
            ADD_FAILURE() << Where() << ": no code table with the focus";
            return;
        }
        guitest::PressKey(VK_DOWN);
        guitest::PressKey(Coin() ? VK_RETURN : VK_ESCAPE);
        guitest::WaitForWindowGone(table);
        Barrier();
    }

    void Resize() {
        if (m_minimum.right == 0) m_minimum = m_program.WindowRect();
        const int width = m_minimum.right - m_minimum.left + Below(300);
        const int height = m_minimum.bottom - m_minimum.top + Below(120);
        Say("resize " + std::to_string(width) + "x" + std::to_string(height));
        m_program.ResizeWindowTo(width, height);
    }

    Program& m_program;
    unsigned long m_seed;
    std::mt19937_64 m_rng;
    int m_step = 0;
    std::string m_action;
    HWND m_lastClicked = nullptr;
    DWORD m_lastClickTime = 0;
    RECT m_minimum = {};
    bool m_verbose = EnvNumber("TRELVIK_SOAK_VERBOSE", 0) != 0;
    unsigned m_kindsSeen = 0;
};

TEST(RandomUse, EveryActionKeepsTheRowsAsTheModelSays) {
    const unsigned long actions = EnvNumber("TRELVIK_SOAK_ACTIONS", 250);
    const unsigned long seed = EnvNumber("TRELVIK_SOAK_SEED", 20261222);
    std::mt19937 setup(seed);
    Program program;
    RandomUse run(program, seed);
    std::string settings = "[Main]\r\nHelp=1\r\nVirtKey=0\r\n";
    for (int row = 0; row < soak::kRows; ++row) {
        const int width = static_cast<int>(2 + setup() % 63);
        run.model.width[row] = width;
        settings += "B" + std::to_string(row) + "=" + std::to_string(width) + "\r\n";
    }
    ASSERT_TRUE(program.WriteSettings(settings));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(run.Check());

    // The first use of each dialog, menu and message box, and of rarer paths through them, fills
    // the system's caches (icons, fonts, brushes): the count rises in a few steps early on and
    // then stays. A leak grows with use instead, so the count taken once every kind of action has
    // run and half the run is done must still hold at the end.
    auto objects = [&] {
        guitest::Pump(200);
        return soak::ReadProcessObjects(program.Process(), program.ProcessId());
    };
    soak::ProcessObjects warm;
    unsigned long warmStep = 0;
    for (unsigned long step = 1; step <= actions; ++step) {
        if (!run.Step(static_cast<int>(step))) break;
        if (!warmStep && run.EveryKindSeen() && step >= actions / 2) {
            warm = objects();
            warmStep = step;
        }
        if (step % 50 == 0 && EnvNumber("TRELVIK_SOAK_VERBOSE", 0)) {
            std::printf("objects after %lu: %s\n", step, objects().Describe().c_str());
        }
    }
    ASSERT_FALSE(::testing::Test::HasFailure()) << "replay with: scripts/soak.sh " << actions << " " << seed;

    const soak::ProcessObjects end = objects();
    std::printf("%lu actions (seed %lu):\n  step %lu (every kind of action done, half the run): %s\n  end: %s\n",
                actions, seed, warmStep, warmStep ? warm.Describe().c_str() : "-", end.Describe().c_str());
    ASSERT_NE(0u, warmStep) << "too few actions to see every kind";
    ASSERT_NE(-1, end.gdiObjects) << "the GDI handle table is not readable";
    // No kind of GDI object may grow, but bitmaps a little: the system loads a shared cursor or
    // icon the first time its shape is used and keeps it (two bitmaps each), and a focused edit's
    // caret bitmap comes and goes. A leak grows with the number of times its action runs.
    for (size_t type = 1; type < end.gdiByType.size(); ++type) {
        const int allowed = warm.gdiByType[type] + (type == soak::kGdiBitmapType ? 6 : 0);
        EXPECT_LE(end.gdiByType[type], allowed) << "GDI objects of type " << type << " grew";
    }
    EXPECT_LE(end.windows, warm.windows) << "windows grew";
    if (warm.workingSet) {
        std::printf("  working set: %+.1f %%\n",
                    100.0 * (static_cast<double>(end.workingSet) - static_cast<double>(warm.workingSet)) /
                        static_cast<double>(warm.workingSet));
    }

    guitest::PressKey(VK_ESCAPE);
    ASSERT_TRUE(program.WaitForExit());
    const std::string file = program.ReadSettings();
    for (int row = 0; row < soak::kRows; ++row) {
        EXPECT_EQ(run.model.width[row], guitest::IniInt(file, "Main", "B" + std::to_string(row)).value_or(-1))
            << "row " << row;
    }
    EXPECT_EQ(run.model.keypad ? 1 : 0, guitest::IniInt(file, "Main", "VirtKey").value_or(-1));
}

}  // namespace
