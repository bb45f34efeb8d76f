#pragma once

#include "link/cable_test.h"

#include <QStringList>

// What the cable test found, for the Test Cable window and qx2480-cli
// cable-test: a headline, then what it means and what to do.
QStringList CableVerdictLines(const CableTestResult &result);
