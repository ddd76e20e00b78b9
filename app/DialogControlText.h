// DialogControlText: the control texts of a dialog, as row synchronisation reads and writes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ControlText.h"
#include "framework/Win32.h"

class CWnd;

class DialogControlText : public ControlText {
public:
    explicit DialogControlText(CWnd& dialog) : m_dialog(dialog) {}

    std::string GetText(int controlId) override;
    void ReadText(int controlId, std::string& text) override;
    void SetText(int controlId, const std::string& text) override;

private:
    HWND Control(int controlId);

    CWnd& m_dialog;
    // Looking a control up by its ID is a round trip to the window server under Wine (about a
    // tenth of a millisecond on a busy machine), once per text: each control is looked up once
    // for the dialog's window, which keeps its controls for its whole life.
    HWND m_cachedFor = nullptr;
    std::vector<std::pair<int, HWND>> m_controls;
    std::wstring m_wide;
};
