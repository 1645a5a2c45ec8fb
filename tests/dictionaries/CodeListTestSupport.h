#pragma once

#include "TestDictionaries.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

class TWClass_Dictionary;
class TWClass_DictionaryRegistration;

namespace CodeListTestSupport {

// The dictionaries of the default system library, every one loaded, with the object-type
// definitions of the library.
class DefaultCodeLists : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A loaded default dictionary (fails the test when there is none).
    TWClass_Dictionary* Dic(const QString& descriptor) const;

    TWClass_DictionaryRegistration* Registration = nullptr;
};

// The dictionaries of one test (tests/support).
using ::TTestDictionaries;

} // namespace CodeListTestSupport
