/*
 * Turns a stored condition macro and its parameter into the expression text, and converts the
 * parameter between its stored form, typed values and the text an editor shows. The kind of
 * parameter is never stored: it is read from the placeholder in the macro each time, so changing
 * the macro also changes how the same parameter is treated. Expression() is the base for the HAS
 * checks, which therefore look at the filled-in text. Help topic and editor frame depend on the
 * owners above the selector in the tree.
 */
#include "querymodel/TW_Selector.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QDate>
#include <QLocale>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Selector, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_GraphicSelector, TWClass_Selector)

namespace TWSelectorDetail {

// Class numbers of the owners whose selectors have a help topic of their own.
struct TSelectorHelp
{
    uint16_t OwnerClass;
    int32_t HelpID;
};
// Chart data series, time-line data series, report data source, data-sequence parameters.
constexpr TSelectorHelp SelectorHelps[] = {{313, 654}, {379, 529}, {245, 916}, {771, 4283}};

QString TrimmedObject(const QString& text)
{
    // Cuts blanks and control characters up to code 0x20 from both ends; the bound start < end
    // keeps a text of nothing but blanks from running past its end and yields an empty string.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}

} // namespace TWSelectorDetail

void TWClass_Selector::InitProperties()
{
    TW_Borlex::InitProperties();
    // The numbers must match the accessors in the class: 1 name, 2 object, 3 macro, 4 options, 5
    // parameter, 6 quick configuration, 7 dictionary.
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyString>(3);
    InitProperty<TW_PropertyWord32>(4);
    InitProperty<TW_PropertyString>(5);
    InitProperty<TW_PropertyByte>(6);
    InitProperty<TW_PropertyString>(7);
}

void TWClass_Selector::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // The first owner class in table order that is found among the parents wins; without a match
    // the help number of the base class stays.
    for (const auto& help : TWSelectorDetail::SelectorHelps) {
        if (HasAsParent(help.OwnerClass)) {
            FHelpClassID = help.HelpID;
            return;
        }
    }
}

QString TWClass_Selector::GetUserClassName() const
{
    return TextOrLocalized(SelectorName(), 3321);
}

bool TWClass_Selector::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(SelectorName());
    return true;
}

const TW_MetaClass& TWClass_Selector::GetFrameClass(const TW_Borlex* referenceType) const
{
    // The place in the tree decides before the reference type is looked at.
    if (GetParentGraphicElementar())
        return TWFrame_GraphicSelector::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

TW_Borlex* TWClass_Selector::GetFrameInfoHandler()
{
    // Searches for a handler in order: the graphic element, then the nearest parent with a tree
    // view connection, and last the selector itself.
    if (TW_Borlex* element = GetParentGraphicElementar())
        return element;
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (parent->TreeViewUI_HasConnection())
            return parent;
    }
    return this;
}

TSelectorParamType TWClass_Selector::ParamType() const
{
    return Ext_ParamPlaceholderKind(ExpressionMacro());
}

QString TWClass_Selector::Expression() const
{
    // Kind and value are handed over together, because the kind decides how the value is quoted
    // when it replaces the placeholder.
    return Ext_ReplaceQueryParam(ExpressionMacro(), ParamType(), SelectorDefaultParam());
}

double TWClass_Selector::ParamAsDate() const
{
    // Quotes are removed first, so a quoted value of eight digits reads like a plain one. Four
    // characters are the year, two the month and two the day; another length or a failed part
    // gives 0.
    const QString text = Ext_RemoveQuotes(SelectorDefaultParam().trimmed());
    if (text.size() != 8)
        return 0;
    bool ok = false;
    const int year = text.left(4).toInt(&ok);
    if (!ok)
        return 0;
    const int month = text.mid(4, 2).toInt(&ok);
    if (!ok)
        return 0;
    const int day = text.mid(6, 2).toInt(&ok);
    double value = 0;
    // The day's conversion result is tested here together with the check that the three parts form
    // a real date.
    if (!ok || !Ext_EncodeDateTime(year, month, day, 0, 0, 0, 0, value))
        return 0;
    return value;
}

void TWClass_Selector::SetParamAsDate(double value)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    Ext_DecodeDateTime(value, year, month, day, hour, minute, second, msec);
    // Zero padding keeps the eight characters that ParamAsDate() demands: month 3 and day 7 become
    // 0307 behind the four-digit year. The time of day is dropped.
    SetSelectorDefaultParam(u"%1%2%3"_s.arg(year, 4, 10, QChar(u'0'))
                                .arg(month, 2, 10, QChar(u'0'))
                                .arg(day, 2, 10, QChar(u'0')));
}

double TWClass_Selector::ParamAsNumber() const
{
    double value = 0;
    // Both a stored zero and an unreadable text give 0, so the result alone can't tell them apart.
    return Ext_TryStrToFloat(SelectorDefaultParam(), value) ? value : 0;
}

void TWClass_Selector::SetParamAsNumber(double value)
{
    // The shortest text that reads back to the same number.
    SetSelectorDefaultParam(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

QString TWClass_Selector::GetParamFrameText() const
{
    switch (ParamType()) {
    case tspt_numeric:
        return Ext_DotToDecimalSeparator(SelectorDefaultParam());
    case tspt_date: {
        const double date = ParamAsDate();
        // 0 is the mark for no valid date, so the editor shows an empty field instead of a date
        // made from it.
        return date == 0 ? QString() : Ext_DateToLocalText(date);
    }
    default:
        return SelectorDefaultParam();
    }
}

bool TWClass_Selector::UndefinedObject() const
{
    return TWSelectorDetail::TrimmedObject(SelectionObject()).isEmpty();
}

bool TWClass_Selector::IsDataTypeSelection() const
{
    // A missing object or one of exactly three characters after trimming counts: " ABC " does,
    // "ABCD" does not.
    return UndefinedObject() || TWSelectorDetail::TrimmedObject(SelectionObject()).size() == 3;
}

bool TWClass_Selector::ContainsHasAny() const
{
    // The two words are looked for independently, anywhere in the expression and in either order;
    // upper case makes the test ignore case.
    const QString upper = Expression().toUpper();
    return upper.contains(u"HAS"_s) && upper.contains(u"%ANY"_s);
}

bool TWClass_Selector::ContainsHasLoop() const
{
    return Expression().toUpper().contains(u"HASLOOP"_s);
}

bool TWClass_Selector::HasDictionary() const
{
    const QString descriptor = SelectorDictionary();
    if (descriptor.isEmpty())
        return false;
    const IBorlexDictionaryRegistration& registration = IBorlexDictionaryRegistration::Current();
    // The second question is asked just when the first finds no dictionary; either one is enough.
    return registration.GetDictionaryByDescriptor(descriptor) || registration.CanUseDictionary(descriptor);
}
