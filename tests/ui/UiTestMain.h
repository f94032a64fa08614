#pragma once

#include "TApplication.h"

#include <QTest>

// Runs a QtTest class inside the layer's application object, so the layer's behaviours hold.
#define LETTERSTAT_UI_TEST_MAIN(TestClass)                                                         \
    int main(int argc, char** argv) {                                                              \
        TApplication application(argc, argv);                                                      \
        application.Initialize();                                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
