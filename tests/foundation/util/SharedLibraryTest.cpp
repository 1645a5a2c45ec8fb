/*
 * Checks that a library is opened by name, that a function is taken from it into a typed pointer,
 * and that failures of either step raise EBorlexError. Uses the C library of Linux as a library
 * that is present.
 */
#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_SharedLibrary.h"

#include <gtest/gtest.h>

#include <functional>

namespace SharedLibraryTest {

// The message of the error the work raises, empty when it raises none.
QString RaisedMessage(const std::function<void()>& work)
{
    try {
        work();
    } catch (const EBorlexError& e) {
        // Other exception types pass through and fail the test, and an empty result makes the
        // later name checks fail.
        return QString::fromUtf8(e.what());
    }
    return QString();
}

TEST(SharedLibrary, AFunctionOfAnOpenedLibraryIsCalledThroughItsPointer)
{
    void* library = Ext_OpenSharedLibrary("libc.so.6");
    ASSERT_NE(library, nullptr);
    // Opening the same name twice has to give the same handle.
    EXPECT_EQ(Ext_OpenSharedLibrary("libc.so.6"), library);
    size_t (*length)(const char*) = nullptr;
    // The temporary wrapper is gone after this statement, yet the pointer is called below, so the
    // library must stay loaded beyond it.
    TSharedLibrary("libc.so.6").Take("strlen", length);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("borehole"), 8u);
}

TEST(SharedLibrary, AMissingLibraryOrFunctionRaisesAnErrorNamingTheLibrary)
{
    const QString noLibrary = RaisedMessage([] { Ext_OpenSharedLibrary("libborlex-missing.so.7"); });
    EXPECT_TRUE(noLibrary.contains(QStringLiteral("libborlex-missing.so.7"))) << noLibrary.toStdString();
    void* library = Ext_OpenSharedLibrary("libc.so.6");
    const QString noFunction = RaisedMessage(
        [library] { Ext_SharedLibraryFunction(library, "libc.so.6", "borlex_missing_function"); });
    EXPECT_TRUE(noFunction.contains(QStringLiteral("libc.so.6"))) << noFunction.toStdString();
    EXPECT_TRUE(noFunction.contains(QStringLiteral("borlex_missing_function"))) << noFunction.toStdString();
}

} // namespace SharedLibraryTest
