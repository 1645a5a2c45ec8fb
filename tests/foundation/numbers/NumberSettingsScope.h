/*
 * Runs a parameterized suite under two fixed sets of format settings and supplies the expected
 * text for each. The macro at the end instantiates a suite with both kinds; for each test SetUp
 * builds the settings for the current kind and holds them in a scope object until TearDown. Pick
 * reads the same parameter, so the expected text matches the installed settings.
 */
#pragma once

#include "TextTestPrinters.h"

#include "foundation/text/TW_FormatSettings.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <ostream>

namespace NumberTestSupport {

inline QString Q(const char16_t* text)
{
    // Reads up to the terminating zero, so the argument must be a terminated string such as a u""
    // literal.
    return QString::fromUtf16(text);
}

// Runs a suite once under "." settings (month/day/year with "/") and once under "," settings
// (day.month.year), so that file forms are seen not to move and display forms to follow.
enum class NumberSettingsKind
{
    Dot,
    Comma,
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// enum.
inline void PrintTo(NumberSettingsKind kind, std::ostream* os)
{
    *os << (kind == NumberSettingsKind::Dot ? "dot" : "comma");
}

inline TWFormatSettings MakeNumberSettings(NumberSettingsKind kind)
{
    TWFormatSettings settings;
    // In each branch DateSeparator is the character used inside ShortDateFormat; change the two
    // together.
    if (kind == NumberSettingsKind::Dot) {
        settings.DecimalSeparator = u'.';
        settings.ThousandSeparator = u',';
        settings.DateSeparator = u'/';
        settings.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    } else {
        settings.DecimalSeparator = u',';
        settings.ThousandSeparator = u'.';
        settings.DateSeparator = u'.';
        settings.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    }
    settings.TimeSeparator = u':';
    settings.LongTimeFormat = QStringLiteral("hh:nn:ss");
    settings.ShortTimeFormat = QStringLiteral("hh:nn");
    return settings;
}

class NumberSettingsTest : public ::testing::TestWithParam<NumberSettingsKind>
{
protected:
    void SetUp() override
    {
        FScope = std::make_unique<TWFormatSettingsScope>(MakeNumberSettings(GetParam()));
        // Called once the scope is in place, so that it runs under the settings of this parameter.
        InitLocalDateOrder();
    }
    void TearDown() override { FScope.reset(); }

    bool IsComma() const { return GetParam() == NumberSettingsKind::Comma; }
    // The expected display text under the current settings.
    QString Pick(const char16_t* dot, const char16_t* comma) const
    {
        return QString::fromUtf16(IsComma() ? comma : dot);
    }

private:
    // Held by pointer so that SetUp can create the scope and TearDown can end it before the
    // fixture is destroyed.
    std::unique_ptr<TWFormatSettingsScope> FScope;
};

// The result becomes part of the test name, so it must differ for each kind and hold only
// characters GoogleTest accepts there.
inline std::string NumberSettingsName(const ::testing::TestParamInfo<NumberSettingsKind>& info)
{
    return info.param == NumberSettingsKind::Dot ? "DotSettings" : "CommaSettings";
}

} // namespace NumberTestSupport

using NumberTestSupport::NumberSettingsKind;
using NumberTestSupport::NumberSettingsTest;
using NumberTestSupport::Q;

#define BORLEX_INSTANTIATE_NUMBER_SETTINGS(Suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(Settings, Suite,                                                                \
                             ::testing::Values(NumberSettingsKind::Dot, NumberSettingsKind::Comma),          \
                             NumberTestSupport::NumberSettingsName)
