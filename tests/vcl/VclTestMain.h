#pragma once

#include "TApplication.h"

#include <QTest>

// A QtTest main whose application object is the layer's own.
#define VCL_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char** argv) {                                                              \
        TApplication application(argc, argv);                                                      \
        application.Initialize();                                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
