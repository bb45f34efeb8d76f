#pragma once

class QMdiSubWindow;

// A child window's Close command carries the desktop's close keys, which on
// some platforms lack Ctrl+F4 or Ctrl+W; it gets both, so either key closes
// the active child window everywhere.
void AddChildCloseKeys(QMdiSubWindow *window);
