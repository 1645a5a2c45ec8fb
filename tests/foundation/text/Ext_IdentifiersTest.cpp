/*
 * Checks the making and recognising of identifiers: GUID texts, numbers written in base 35 and
 * short time-based ids. Generated values differ from call to call, so they are checked by form and
 * by being different, while the pure functions are compared with fixed answers.
 */
#include "foundation/text/Ext_Identifiers.h"

#include "TextTestPrinters.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExtIdentifiers, NewGUIDStringIsInRegistryForm)
{
    const QString a = Ext_NewGUIDString();
    const QString b = Ext_NewGUIDString();
    // Braces and upper-case hex digits are required of new GUIDs. IsGUIDText is more lenient and
    // takes lower case too.
    EXPECT_TRUE(
        QRegularExpression(u"^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"_s).match(a).hasMatch())
        << a.toStdString();
    EXPECT_TRUE(Ext_IsGUIDText(a));
    EXPECT_NE(a, b);
}

TEST(ExtIdentifiers, IsGUIDText)
{
    struct Case
    {
        QString t;
        bool expected;
    };
    // Braces must come as a pair or not at all. The fifth row has the right length but a hyphen
    // one place too early.
    const Case cases[] = {
        {u"{01234567-89AB-CDEF-0123-456789abcdef}"_s, true},
        {u"01234567-89AB-CDEF-0123-456789abcdef"_s, true},
        {u"{01234567-89AB-CDEF-0123-456789abcdef"_s, false},
        {u"01234567-89AB-CDEF-0123-456789abcdef}"_s, false},
        {u"0123456-789AB-CDEF-0123-456789abcdef"_s, false},
        {u"01234567-89AB-CDEF-0123-456789abcdeg"_s, false},
        {u"0123456789AB-CDEF-0123-456789abcdef"_s, false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_IsGUIDText(c.t), c.expected) << c.t.toStdString();
}

TEST(ExtIdentifiers, Base35LeastSignificantDigitFirst)
{
    struct Case
    {
        uint64_t n;
        QString text;
    };
    // The digits run from 0 to 9 and A to Y, lowest first. 35 is 0 + 1*35, hence "01", and 35*35-1
    // is 34 + 34*35, hence "YY". Zero has no digits and gives an empty text.
    const Case cases[] = {
        {0, QString()}, {1, u"1"_s},         {34, u"Y"_s},           {35, u"01"_s},
        {36, u"11"_s},  {35 * 35, u"001"_s}, {35 * 35 - 1, u"YY"_s}, {UINT64_MAX, u"FFWKWT52A42G5"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_IntToBase35Text(c.n), c.text) << c.n;
}

TEST(ExtIdentifiers, TimeIds)
{
    const QRegularExpression form(u"^[0-9A-Y]{10}$"_s);
    QString current = Ext_NewTimeId();
    EXPECT_TRUE(form.match(current).hasMatch()) << current.toStdString();
    // Copied first, because the wait below overwrites its argument with the new id as well as
    // returning it.
    const QString previous = current;
    const QString next = Ext_WaitForNewValue(current);
    EXPECT_NE(next, previous);
    EXPECT_EQ(current, next);
    EXPECT_TRUE(form.match(next).hasMatch()) << next.toStdString();
}
