// ControlText: reading and setting a control's text by ID, all that row synchronisation needs
// of a window. The main dialog implements it with GetDlgItemText/SetDlgItemText; tests and
// benchmarks use an in-memory table.
#pragma once

#include <string>

class ControlText {
 public:
  virtual ~ControlText() = default;
  virtual std::string GetText(int controlId) = 0;
  virtual void SetText(int controlId, const std::string& text) = 0;
};
