#include "framework/DialogTexts.h"

#include <string>

#include "framework/CWinApp.h"
#include "framework/ResourceLanguage.h"

namespace {

const DialogText* g_texts = nullptr;
size_t g_count = 0;

}  // namespace

void UseDialogTexts(const DialogText* texts, size_t count) {
    g_texts = texts;
    g_count = count;
}

void ApplyDialogTexts(HWND dialog, UINT dialogId) {
    for (size_t i = 0; i < g_count; ++i) {
        const DialogText& row = g_texts[i];
        if (row.dialogId != dialogId) continue;
        const HWND window = row.controlId == DialogText::kCaption ? dialog : ::GetDlgItem(dialog, row.controlId);
        if (!window) continue;
        const std::wstring text = LoadStringIn(AfxGetInstanceHandle(), row.textId, ResourceLanguage());
        if (!text.empty()) ::SetWindowTextW(window, text.c_str());
    }
}
