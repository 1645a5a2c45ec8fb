/*
 * Checks selector macros: how a stored parameter is filled into a condition text and read back as
 * a number or date, and how a pre-selection serves loops and quick configuration. The
 * single-selector cases go through one helper, which sets the macro before the parameter. The
 * pre-selection cases add selectors to the selection's own collection and keep the raw pointers it
 * returns, so the selection has to live as long as they are used.
 */
#include "BorlexTestSupport.h"
#include "QueryTestSupport.h"

#include "foundation/resources/LocalizedString.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace SelectorsTest {

std::unique_ptr<TWClass_Selector> SelectorWith(const QString& macro, const QString& parameter)
{
    auto selector = TW_Borlex::CreateRoot<TWClass_Selector>();
    selector->SetExpressionMacro(macro);
    selector->SetSelectorDefaultParam(parameter);
    return selector;
}

TEST(Selector, ExpressionsFillTheirPlaceholder)
{
    struct TCase
    {
        QString Macro;
        QString Parameter;
        TSelectorParamType Type;
        QString Expression;
    };
    // In the first row the inner quote is doubled and the value is quoted as a whole. The second
    // row has two placeholders: the numeric one decides the type, whatever its letter case, and it
    // alone is filled.
    const TCase cases[] = {
        {u"NAME = %STRINGPARAM"_s, u"O'Brien"_s, tspt_string, u"NAME = 'O''Brien'"_s},
        {u"V > %numericparam AND N = %STRINGPARAM"_s, u"12.5"_s, tspt_numeric,
         u"V > 12.5 AND N = %STRINGPARAM"_s},
        {u"D >= %DATEPARAM"_s, u"20240131"_s, tspt_date, u"D >= '20240131'"_s},
        {u"DEPTH > 2"_s, u"x"_s, tspt_without, u"DEPTH > 2"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Macro.toStdString());
        auto selector = SelectorWith(c.Macro, c.Parameter);
        EXPECT_EQ(selector->ParamType(), c.Type);
        EXPECT_EQ(selector->HasParam(), c.Type != tspt_without);
        EXPECT_EQ(selector->Expression(), c.Expression);
    }
    // A numeric parameter that is no number never reaches the condition.
    EXPECT_THROW(SelectorWith(u"V > %NUMERICPARAM"_s, u"1 OR 1=1"_s)->Expression(), EBorlexError);
}

TEST(Selector, NumbersAndDatesAreStoredWhateverTheLocale)
{
    // The default locale is process-wide, so it is kept here and put back below. German writes
    // 12.5 as 12,5, which would show in the stored text if the conversion followed the locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto selector = SelectorWith(u"V > %NUMERICPARAM"_s, QString());
    EXPECT_EQ(selector->ParamAsNumber(), 0.0);
    selector->SetParamAsNumber(12.5);
    EXPECT_EQ(selector->SelectorDefaultParam(), u"12.5"_s);
    EXPECT_EQ(selector->ParamAsNumber(), 12.5);
    selector->SetParamAsNumber(0.1);
    EXPECT_EQ(selector->SelectorDefaultParam(), u"0.1"_s);
    selector->SetSelectorDefaultParam(u"abc"_s);
    EXPECT_EQ(selector->ParamAsNumber(), 0.0);
    QLocale::setDefault(previous);

    // The quoted date still reads. The text is then cleared, so the bare digits checked afterwards
    // can only come from the number.
    auto date = SelectorWith(u"D = %DATEPARAM"_s, u"'20240229'"_s);
    EXPECT_NE(date->ParamAsDate(), 0.0);
    const double leapDay = date->ParamAsDate();
    date->SetSelectorDefaultParam(QString());
    date->SetParamAsDate(leapDay);
    EXPECT_EQ(date->SelectorDefaultParam(), u"20240229"_s);
    // Empty text, month 13, 29 February of a non-leap year and a date with separators each read as
    // 0.0.
    for (const QString& bad : {QString(), u"20241301"_s, u"20230229"_s, u"2024-1-1"_s}) {
        date->SetSelectorDefaultParam(bad);
        EXPECT_EQ(date->ParamAsDate(), 0.0) << bad.toStdString();
    }
}

TEST(Selector, ObjectsAndKeywords)
{
    auto selector = SelectorWith(u"WAS.PARAM HAS %ANY"_s, QString());
    // Blank objects count as undefined and yet as a data type selection. Outer spaces around WAS
    // are ignored, while WASX, which merely starts with it, is no match.
    for (const auto& [object, undefined, dataType] :
         {std::tuple{u""_s, true, true}, std::tuple{u" \t "_s, true, true},
          std::tuple{u" WAS "_s, false, true}, std::tuple{u"WASX"_s, false, false}}) {
        selector->SetSelectionObject(object);
        EXPECT_EQ(selector->UndefinedObject(), undefined) << object.toStdString();
        EXPECT_EQ(selector->IsDataTypeSelection(), dataType) << object.toStdString();
    }
    EXPECT_TRUE(selector->ContainsHasAny());
    EXPECT_FALSE(selector->ContainsHasLoop());
    EXPECT_FALSE(selector->HasDictionary());
    EXPECT_EQ(selector->GetUserClassName(), LocalizedString(3321));
}

TEST(PreSelection, LoopSelectionsGiveOneEntryPerValue)
{
    auto selection = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    QStringList entries;
    EXPECT_EQ(selection->GetLOOPSelection(entries), nullptr);
    // Without a loop selector there is nothing to set, and none may be added.
    selection->SetLOOPSelection(u"A HAS %STRINGPARAM\tB"_s);
    EXPECT_EQ(selection->Selectors()->Count(), 0);

    TWClass_Selector* loop = selection->Selectors()->AddSelector();
    loop->SetExpressionMacro(u"WAS.PARAM HASLOOP ('A','B')"_s);
    EXPECT_EQ(selection->GetLOOPSelection(entries), loop);
    EXPECT_EQ(entries, (QStringList{u"WAS.PARAM HAS %STRINGPARAM\tA"_s, u"WAS.PARAM HAS %STRINGPARAM\tB"_s}));
    // The entry is split at its tab: the left part holds the placeholder and B becomes its value,
    // quoted again in the expression.
    selection->SetLOOPSelection(entries.at(1));
    EXPECT_EQ(loop->Expression(), u"WAS.PARAM HAS 'B'"_s);

    // A comma inside the quotes belongs to the value, so this gives one entry, not two.
    loop->SetExpressionMacro(u"WAS.PARAM HASLOOP 'A,B'"_s);
    entries.clear();
    selection->GetLOOPSelection(entries);
    EXPECT_EQ(entries, (QStringList{u"WAS.PARAM HAS %STRINGPARAM\tA,B"_s}));
}

TEST(PreSelection, QuickConfigurationChangesParametersOrMacros)
{
    auto selection = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    TWClass_Selector* level = selection->Selectors()->AddSelector();
    level->SetSelectorName(u"Level"_s);
    level->SetExpressionMacro(u"L > %NUMERICPARAM"_s);
    level->SetAllowQuickConfig(true);
    TWClass_Selector* plain = selection->Selectors()->AddSelector();
    plain->SetSelectorName(u"level"_s);
    plain->SetExpressionMacro(u"X = 1"_s);
    plain->SetAllowQuickConfig(true);
    // The same name without quick configuration stays out of the count of two below.
    selection->Selectors()->AddSelector()->SetSelectorName(u"Level"_s);
    std::vector<std::pair<QString, TWClass_Selector*>> quick;
    EXPECT_TRUE(selection->HasQVSelectors(&quick));
    EXPECT_EQ(quick.size(), 2u);
    // Names match in any letter case, and both selectors take the value: the first has a
    // placeholder and stores 3 as its parameter, the second has none and gets 3 as its whole
    // macro.
    EXPECT_TRUE(selection->HasChangedQVSelectors(u"LEVEL"_s, u"3"_s));
    EXPECT_EQ(level->SelectorDefaultParam(), u"3"_s);
    EXPECT_EQ(plain->ExpressionMacro(), u"3"_s);
    EXPECT_FALSE(selection->HasChangedQVSelectors(u"Other"_s, u"3"_s));
    QStringList expressions;
    selection->AddSelectorsToList(expressions);
    // The third selector has no macro and adds no line.
    EXPECT_EQ(expressions, (QStringList{u"L > 3"_s, u"3"_s}));
    EXPECT_TRUE(selection->HasRelatedSelection(u"WAS"_s));
}

} // namespace SelectorsTest
