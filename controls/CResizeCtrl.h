// CRPItemState, CResizeArray, CResizeCtrl: makes a dialog laid out at one fixed size resizable.
// The manager subclasses the window, gives it a sizing border, moves and stretches registered
// child controls by shares of each client size change, draws a size grip, enforces tracking
// limits and keeps the window's place and size in the settings file.
#pragma once

#include <cstdint>
#include <string>

#include "controls/ResizeLayout.h"
#include "framework/CArray.h"
#include "framework/Win32.h"

// One registered control: its window, then its remainders and shares (in 1/base pixels and
// 1/base of a size change), the part a layout pass computes with; then whether it is a
// single-line edit box, which a pass shows afresh when its width changed (ShowEditAfresh).
struct CRPItemState {
    HWND control;
    ResizeItemLayout layout;
    bool singleLineEdit;
};

// Entries in registration order, which is also the order of a layout pass.
class CResizeArray : public CArray<CRPItemState, CRPItemState> {};

class CResizeCtrl {
public:
    CResizeCtrl();
    virtual ~CResizeCtrl();
    CResizeCtrl(const CResizeCtrl&) = delete;
    CResizeCtrl& operator=(const CResizeCtrl&) = delete;

    BOOL Attach(HWND window);
    BOOL Activate(BOOL on);
    // Shares are in hundredths; a request with a share or a sum of left+width or top+height
    // above 100, for a non-window, or before Attach, is ignored.
    void AddControl(HWND control, int left, int top, int width, int height);
    void ShowGrip();
    void LockMinimumSize();
    void RestoreGeometry(const char* section, const std::wstring& settingsPath);
    // The next RestoreGeometry reads a place stored at display scaling `fromDpi` for a window now
    // at `toDpi`: the stored size is scaled by the ratio (the minimum size still holding) and the
    // window kept on the work area of its monitor. Scaled or not, a restored size is at most
    // that work area (the minimum still holding).
    void ScaleRestoredSize(int fromDpi, int toDpi);
    void SaveGeometry(const char* section, const std::wstring& settingsPath);

private:
    static LRESULT CALLBACK ResizeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void Unbound(void* owner);
    bool ProcessMessage(WNDPROC oldProc, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void LayoutControls(int width, int height);
    // An edit box keeps the sideways scroll it had at its old width: scrolled, it is shown from
    // its first character again, as a fresh write shows it.
    static void ShowEditAfresh(HWND edit);
    // Repaints, children included, the part of the client area that lies beyond the last size.
    void RedrawGainedArea(int width, int height);
    void SetSizingBorder(BOOL on);
    void UpdateGripRect();
    RECT AddedBorder() const;
    void KeepOnWorkArea(bool rescaled, int64_t& left, int64_t& top, int64_t& right, int64_t& bottom) const;

    BOOL m_makeSizeable;
    BOOL m_hadSizingBorder;
    WNDPROC m_oldWndProc;
    BOOL m_active;
    int m_base;
    HWND m_window;
    int m_lastWidth;
    int m_lastHeight;
    CResizeArray* m_items;
    int m_maxTrackWidth;
    int m_maxTrackHeight;
    int m_minTrackWidth;
    int m_minTrackHeight;
    BOOL m_inLayout;
    int m_dragHit;
    int m_dragDX;
    int m_dragDY;
    BOOL m_inDragMove;
    RECT m_gripRect;
    BOOL m_grip;
    int m_restoreFromDpi = 0;
    int m_restoreToDpi = 0;
};
