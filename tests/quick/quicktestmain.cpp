// Entry of every Qt Quick Test suite: the shared setup, then the suite's
// tst_*.qml files.
#include "quicktestsetup.h"

#include <QtQuickTest>

// One level of indirection so that the suite's name is expanded before the
// macro turns it into text.
#define THERMIQA_QUICK_TEST_MAIN(name, setup) QUICK_TEST_MAIN_WITH_SETUP(name, setup)
THERMIQA_QUICK_TEST_MAIN(THERMIQA_QUICK_TEST_NAME, thermiqa_test::QuickTestSetup)
