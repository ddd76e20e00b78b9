// The minimum-work floor of the history window: its template, modeless as in the program, with
// plain Win32 calls for what the window must do: the sizing border, centred over its owner in one
// move, the five columns, the same 1,000 lines as a virtual list (the program's texts, from its
// core, of the 1,000 "+" steps the benchmark makes first), the newest line shown and the focus in
// the list. The texts are given when the list asks for them, as in the program.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "core/HistoryLines.h"
#include "res/resource.h"

namespace bench {

namespace historyfloor {

// The same widths as the program's, in dialog units.
constexpr int kColumnDlus[kHistoryColumnCount] = {28, 76, 34, 96, 96};
constexpr const wchar_t* kHeadings[kHistoryColumnCount] = {L"№", L"Шаг", L"Строки", L"До", L"После"};

// Row 0 at width 64 counted up from 0 by "+" with the constant 1, `steps` times.
inline const StepHistory& Steps(int steps) {
    static StepHistory history;
    static bool made = false;
    if (!made) {
        RegisterBank bank;
        bank.widths[0] = 64;
        for (int i = 0; i < steps; ++i) {
            const RegisterBank before = bank;
            bank.values[0] += 1;
            history.Record(DiffBanks("C = A + 1", before, bank));
        }
        made = true;
    }
    return history;
}

// The floor's steps are commands, which read the same in every language: no words are needed.
inline const StepTexts g_stepTexts;
inline std::wstring g_cell;
inline int g_steps = 0;

inline void Open(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_HISTORY_LIST);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int column = 0; column < kHistoryColumnCount; ++column) {
        RECT width{0, 0, kColumnDlus[column], 0};
        MapDialogRect(dialog, &width);
        LVCOLUMNW col = {};
        col.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
        col.fmt = LVCFMT_LEFT;
        col.cx = width.right;
        col.pszText = const_cast<wchar_t*>(kHeadings[column]);
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&col));
    }
    const int count = static_cast<int>(Steps(g_steps).Size());
    SendMessageW(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(count), LVSICF_NOSCROLL);
    if (count > 0) SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(count - 1), FALSE);

    // The sizing border and the place over the owner in one move.
    SetWindowLongW(dialog, GWL_STYLE, GetWindowLongW(dialog, GWL_STYLE) | WS_THICKFRAME);
    RECT window, owner;
    GetWindowRect(dialog, &window);
    GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
    const int frame = GetSystemMetrics(SM_CXSIZEFRAME) - GetSystemMetrics(SM_CXFIXEDFRAME);
    const int width = window.right - window.left + 2 * frame;
    const int height = window.bottom - window.top + 2 * frame;
    SetWindowPos(dialog, nullptr, (owner.left + owner.right - width) / 2, (owner.top + owner.bottom - height) / 2,
                 width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ShowWindow(dialog, SW_SHOW);
    SetFocus(list);
}

inline INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: Open(dialog); return FALSE;
    case WM_NOTIFY: {
        auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        if (info->hdr.code != LVN_GETDISPINFOW || !(info->item.mask & LVIF_TEXT)) return FALSE;
        const std::string cell =
            HistoryCell(Steps(g_steps), static_cast<size_t>(info->item.iItem), info->item.iSubItem, g_stepTexts);
        g_cell.assign(cell.size(), L'\0');
        const int n = MultiByteToWideChar(1251, 0, cell.data(), static_cast<int>(cell.size()), &g_cell[0],
                                          static_cast<int>(g_cell.size()));
        g_cell.resize(n > 0 ? n : 0);
        lstrcpynW(info->item.pszText, g_cell.c_str(), info->item.cchTextMax);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) != IDCANCEL) return FALSE;
        DestroyWindow(dialog);
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace historyfloor

// Modeless, as the program's: the host's loop dispatches its messages.
inline void OpenHistoryFloor(HWND owner, int steps) {
    historyfloor::g_steps = steps;
    CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_HISTORY), owner, historyfloor::Proc, 0);
}

}  // namespace bench
