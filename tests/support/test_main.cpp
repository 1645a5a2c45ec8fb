#include "foundation/model/TW_ClassRegistry.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // As the program does at start-up: every class number is known before any object is loaded.
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
