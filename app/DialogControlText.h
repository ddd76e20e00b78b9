// DialogControlText: the control texts of a dialog, as row synchronisation reads and writes them.
#pragma once

#include <string>

#include "core/ControlText.h"

class CWnd;

class DialogControlText : public ControlText {
public:
    explicit DialogControlText(CWnd& dialog) : m_dialog(dialog) {}

    std::string GetText(int controlId) override;
    void SetText(int controlId, const std::string& text) override;

private:
    CWnd& m_dialog;
};
