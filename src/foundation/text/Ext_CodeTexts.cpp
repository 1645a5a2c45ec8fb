/*
 * Builds and takes apart investigation and object ids, reads small codes and number lines, and
 * sorts object-type codes into groups. The id functions depend on a fixed layout of six characters
 * for the project, four for the location and three for the kind, so a change in one must be
 * followed in the others. The readers check characters against ASCII ranges and report failure
 * through their return value, not by raising errors. The object-type tests are independent fixed
 * lists that share one comparison, IsOneOf, and a code may stand in several of them.
 */
#include "foundation/text/Ext_CodeTexts.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TW_FormatSettings.h"

#include <initializer_list>
#include <limits>

using namespace Qt::StringLiterals;

namespace ExtCodeTextsDetail {

// Narrower than QChar::isDigit, which also accepts the digits of other scripts.
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsUpperAZ(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool IsLowerAZ(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool IsOneOf(const QString& code, std::initializer_list<const char16_t*> codes)
{
    for (const char16_t* candidate : codes)
        if (Ext_SameTextAZ(code, QString::fromUtf16(candidate)))
            return true;
    return false;
}

// The strict chromatic form: hue step (a digit, an optional "0", an optional ".5"), the hue, the
// value digit, "." and the chroma.
bool IsWellFormedChromatic(QStringView t, QStringView hue)
{
    qsizetype i = 0;
    // Past the end this gives a null character, which equals none of the expected ones, so a text
    // that is too short fails a test instead of being read out of bounds.
    const auto at = [&t](qsizetype k) { return k < t.size() ? t[k] : QChar(); };
    if (!IsDigit(at(i)))
        return false;
    ++i;
    if (at(i) == u'0')
        ++i;
    if (at(i) == u'.') {
        if (at(i + 1) != u'5')
            return false;
        i += 2;
    }
    if (t.mid(i, hue.size()) != hue)
        return false;
    i += hue.size();
    if (!IsDigit(at(i)) || at(i + 1) != u'.')
        return false;
    i += 2;

    const QStringView chroma = t.mid(i);
    if (chroma.isEmpty() || !IsDigit(chroma[0]))
        return false;
    const QStringView afterDigit = chroma.mid(1);
    if (chroma[0] != u'5')
        return afterDigit.isEmpty() || afterDigit == u".5";
    if (afterDigit.isEmpty())
        return true;
    if (afterDigit.size() < 2 || afterDigit[0] != u'.' || !IsDigit(afterDigit[1]))
        return false;
    const QStringView tail = afterDigit.mid(2);
    return tail.isEmpty() || tail == u".5";
}

} // namespace ExtCodeTextsDetail

// The list separator goes with the decimal separator, as in the usual regional settings.
QChar Ext_ListSeparator()
{
    return UserFormatSettings().DecimalSeparator == u',' ? u';' : u',';
}

// ---- Identifiers and codes

QString Ext_MakeInvID(const QString& projectId, int locId, const QString& kind, int number)
{
    // The kind is cut to three characters but the project id is taken as it is. The readers below
    // find their parts only when it has six characters and the location number fits into four
    // digits.
    return projectId + Ext_IntToStrZero(locId, 4) + kind.left(3) + Ext_IntToStrZero(number, 3);
}

QString Ext_InvTypeFromInvID(const QString& invId)
{
    return invId.mid(10, 3);
}

bool SplitSVObjectID(const QString& id, QString& code, int& number)
{
    // The code is filled in even when the result is false. It is written before the number is read
    // from id, so the two must not be the same string.
    code = id.left(6);
    number = 0;
    if (code.size() < 6)
        return false;
    qint64 value = 0;
    if (!Ext_TryStrToInt64(id.mid(6, 4), value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return false;
    number = static_cast<int>(value);
    // "PRJ0010012PRB003" gives the code "PRJ001" and, from "0012", the number 12. A part "0000"
    // reads as 0 and counts as no number.
    return number != 0;
}

int Ext_LocIDFromInvID(const QString& invId)
{
    QString code;
    int number = 0;
    // The first ten characters of an investigation id are laid out like an object id, so the same
    // reader serves both.
    return SplitSVObjectID(invId, code, number) ? number : -1;
}

bool Ext_IsEightCharCode(const QString& t)
{
    // The length has to be tested here, because Ext_IsUpperAlnum accepts an empty text.
    return t.size() == 8 && Ext_IsUpperAlnum(t);
}

bool Ext_IsAlphaNumericText(const QString& t)
{
    using namespace ExtCodeTextsDetail;
    for (QChar c : t)
        if (!IsDigit(c) && !IsUpperAZ(c) && !IsLowerAZ(c))
            return false;
    return true;
}

bool Ext_IsUpperAlnum(const QString& t)
{
    using namespace ExtCodeTextsDetail;
    for (QChar c : t)
        if (!IsDigit(c) && !IsUpperAZ(c))
            return false;
    return true;
}

bool Ext_AllCharsInSet(const QString& t, const QString& chars, int highIndex)
{
    // Without this test the loop would find nothing to object to in an empty text and return true.
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!Ext_CharInSet(c, chars, highIndex))
            return false;
    return true;
}

bool Ext_SplitLeadingNumber(const QString& t, int& number, QString& rest)
{
    qsizetype digits = 0;
    while (digits < t.size() && ExtCodeTextsDetail::IsDigit(t[digits]))
        ++digits;
    // Set before the conversion, so "99999999999X" still gives the rest "X" although its number
    // overflows and the result is false with 0. For the same reason t and rest must be different
    // strings.
    rest = t.mid(digits);
    bool ok = false;
    number = digits > 0 ? QStringView(t).left(digits).toInt(&ok) : 0;
    if (!ok)
        number = 0;
    return ok;
}

int Ext_SplitTrailingDigit(QString& t, int low, int high)
{
    using ExtCodeTextsDetail::IsDigit;
    if (t.size() < 2)
        return 0;
    const QChar last = t[t.size() - 1];
    const QChar before = t[t.size() - 2];
    // A digit after another digit belongs to a longer number: "ABC12" stays whole and gives 0, as
    // does "A:2".
    if (!IsDigit(last) || before == u'.' || before == u':' || IsDigit(before))
        return 0;
    const int digit = last.unicode() - u'0';
    if (digit < low || digit > high)
        return 0;
    // With low = 0, "ABC0" is shortened and still returns 0, so such a caller has to look at t to
    // see whether a digit was cut off.
    t.chop(1);
    return digit;
}

bool Ext_MunsellNotation(const QString& t, bool& wellFormed)
{
    using ExtCodeTextsDetail::IsDigit;
    wellFormed = false;
    if (t.size() < 2)
        return false;
    if (t[0] == u'N') {
        if (!IsDigit(t[1]))
            return false;
        const QStringView rest = QStringView(t).mid(2);
        // "N5" and "N5.5" are well formed. "N55" is still recognised as a notation, but wellFormed
        // stays false.
        wellFormed = rest.isEmpty() || rest == u".5";
        return true;
    }
    if (!IsDigit(t.front()) || !IsDigit(t.back()))
        return false;
    // Two-letter hues first, so that "YR" is not taken for "Y" or "R".
    static const char16_t* const hues[] = {u"YR", u"GY", u"BG", u"PB", u"RP", u"Y", u"G", u"B", u"P", u"R"};
    for (const char16_t* hue : hues) {
        const QStringView name(hue);
        // The hue may stand anywhere between the two outer digits, and the first one found
        // decides. "10YR5/4" therefore counts as a notation, while the strict test rejects its
        // "/".
        if (t.contains(name)) {
            wellFormed = ExtCodeTextsDetail::IsWellFormedChromatic(t, name);
            return true;
        }
    }
    return false;
}

QStringList Ext_SplitLineToFields(const QString& line, QChar sep, bool splitAtListSeparator)
{
    using ExtCodeTextsDetail::IsDigit;
    // The list starts with its full number of empty fields, so callers can index any of them
    // without checking the length; parts beyond that number are dropped.
    QStringList fields(Ext_LineFieldCount);
    if (splitAtListSeparator) {
        QStringList parts;
        Ext_SplitByChar(line, Ext_ListSeparator(), parts, true, false);
        for (qsizetype i = 0; i < parts.size() && i < Ext_LineFieldCount; ++i)
            fields[i] = parts[i];
        return fields;
    }

    // "D", "E" and "+" continue a token but cannot start one, so "1E+5" stays in one piece, while
    // the sign of "+5" is skipped and the field holds "5".
    const auto inToken = [sep](QChar c) {
        return c == u'-' || c == u'+' || c == u'D' || c == u'E' || IsDigit(c) || c == sep;
    };
    int count = 0;
    qsizetype i = 0;
    while (i < line.size() && count < Ext_LineFieldCount) {
        const QChar c = line[i];
        if (c == u'-' || IsDigit(c) || c == sep) {
            const qsizetype start = i;
            while (i < line.size() && inToken(line[i]))
                ++i;
            fields[count++] = line.mid(start, i - start);
            // With "." as sep, "12.5 -3" gives "12.5" and "-3". Empty columns take no field in
            // this mode: "1;;2" fills the first two fields.
            ++i; // the separator after the token
            continue;
        }
        // Text in front of the numbers marks a line that holds no data.
        if (count == 0 && c != u'+' && c != u';' && c != u' ' && c != u'\t')
            break;
        ++i;
    }
    return fields;
}

int Ext_GWaterSignWidth(int drawType)
{
    return drawType == 2 ? 30 : 15;
}

int Ext_GWaterSignHeight(int drawType)
{
    return drawType == 2 ? 20 : 30;
}

// ---- Object-type codes

bool Ext_IsHorizonObjectType(const QString& code)
{
    return ExtCodeTextsDetail::IsOneOf(code, {u"KABHORIZ", u"ASFKERN"});
}

bool IsSEP3LayerTableType(const QString& code)
{
    return ExtCodeTextsDetail::IsOneOf(code, {u"KLESCHS3", u"S3SCHDAT"});
}

bool IsLayerStandardObjectType(const QString& code)
{
    return ExtCodeTextsDetail::IsOneOf(code, {u"ABDBSEP3", u"KABLOKAT", u"KA5LOKAT", u"TAVROAG", u"ABDBKWEP",
                                              u"ADANOMS", u"W1BORLOG", u"KLENHA", u"KRUVSTV2"});
}

bool Ext_IsSEP3LayerObjectType(const QString& code, const QString& tableCode)
{
    // These codes qualify whatever the table is; "KLENHA" depends on its table code. Each code
    // accepted here is also in the list of IsLayerStandardObjectType, which has "W1BORLOG" in
    // addition.
    if (ExtCodeTextsDetail::IsOneOf(
            code, {u"ABDBSEP3", u"KABLOKAT", u"KA5LOKAT", u"TAVROAG", u"ABDBKWEP", u"ADANOMS", u"KRUVSTV2"}))
        return true;
    return Ext_SameTextAZ(code, u"KLENHA"_s) && Ext_SameTextAZ(tableCode, u"KLESCHS3"_s);
}

bool IsObjectTypeFamilyRUPE(const QString& code)
{
    return ExtCodeTextsDetail::IsOneOf(code, {u"RUPESCHV", u"RUPEHYDI", u"RUPEINGI"});
}

bool Ext_IsTRMLayerTableCode(const QString& code)
{
    return ExtCodeTextsDetail::IsOneOf(code, {u"TRMKRZV1", u"TRMSTDV1", u"TRMBENV1", u"TRMD4022", u"TRMALTLA",
                                              u"TRMALTLB", u"TRMROHST", u"TRMHYDRB", u"WWKBRUNN", u"WDUD4022",
                                              u"ABDBSEP3"});
}

bool Ext_IsW1BorlogObjectType(const QString& code)
{
    return ExtCodeTextsDetail::IsOneOf(code, {u"W1BORLOG"});
}

bool Ext_IsSRCLASObjectType(const QString& code)
{
    return ExtCodeTextsDetail::IsOneOf(code, {u"W1SRCLAS", u"W3SRCLAS", u"MESRCLAS", u"R1SRCLAS"});
}

bool Ext_IsSpecialGeologyObjectType(const QString& code)
{
    return ExtCodeTextsDetail::IsOneOf(code, {u"DELMOGEO", u"KLENHA"});
}

bool Ext_IsSEP3BaseObjectType(const QString& code)
{
    // Both codes are also accepted by Ext_IsSEP3LayerObjectType.
    return ExtCodeTextsDetail::IsOneOf(code, {u"ABDBSEP3", u"KRUVSTV2"});
}
