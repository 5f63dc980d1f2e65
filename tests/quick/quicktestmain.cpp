// Entry of every Qt Quick Test suite: the shared setup, then the suite's
// tst_*.qml files.
#include "quicktestsetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(THERMIQA_QUICK_TEST_NAME, thermiqa_test::QuickTestSetup)
