/*
 * Checks the views that show a numeric field in other units: how a view's format text splits into
 * length and decimals, which unit symbol is free next, which unit system belongs to which view,
 * when views are valid, and how they are stored. Most tests build a field in metres with
 * FieldWithViews and compare the answers of its view collection with literals. Tests that need the
 * units of a type or a conversion create a TProcessUnits first, because that knowledge lives in
 * process-wide state which has to exist during the calls.
 */
#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/units/TW_GUnitSystem_Unit.h"
#include "foundation/units/TW_GUnitSystem_Units.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroup.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ParameterViewsTest {

// The upper-case letters matter: lookups compare GUIDs exactly, and one test relies on toLower()
// giving a text that is not found.
const QString GuidA = u"{75B31B90-E720-4986-83C8-099AAD85F1A7}"_s;
const QString GuidB = u"{F412F2A9-8189-475C-A65E-4F7525829927}"_s;

// A process-wide conversion system with a length type (m, cm, mm, km in this order) and a time
// type (s, h), freed at the end of the test.
class TProcessUnits
{
public:
    // The order of lengthUnits is the order in which the search for a free symbol meets them. The
    // rules of the other units refer to "m", so a different list needs it too.
    explicit TProcessUnits(const QStringList& lengthUnits = {u"m"_s, u"cm"_s, u"mm"_s, u"km"_s})
    {
        LoadUnitConversionSystem(FFolder.path()); // no file there: an empty system
        TWClass_GUnitSystem* system = UnitConversionSystem();
        auto* length = system->GetUnitGroups()->AddClassToCollection<TWClass_GUnitSystem_UnitsGroup>();
        // The base unit has itself as its rule, while "cm" gets "0.01*m".
        for (const QString& unit : lengthUnits)
            AddUnit(*length, unit, unit == u"m"_s ? u"m"_s : Rule(unit));
        // A group of another dimension, so that there is a unit such as "s" that does not convert
        // into a length.
        auto* time = system->GetUnitGroups()->AddClassToCollection<TWClass_GUnitSystem_UnitsGroup>();
        AddUnit(*time, u"s"_s, u"s"_s);
        AddUnit(*time, u"h"_s, u"3600*s"_s);
        // Runs after both groups are filled, so that their units are there for it to work on.
        system->BuildUnitDict();
    }
    // Runs on an early return from a failed ASSERT as well, so the units of one test do not reach
    // the next.
    ~TProcessUnits() { FreeUnitConversionSystem(); }

private:
    // Called for symbols other than "m". Whatever is neither "cm" nor "mm" gets the factor of
    // "km", so another symbol in the list needs a branch of its own.
    static QString Rule(const QString& unit)
    {
        if (unit == u"cm"_s)
            return u"0.01*m"_s;
        if (unit == u"mm"_s)
            return u"0.001*m"_s;
        return u"1000*m"_s;
    }
    // Stores the same symbol for German and English, so the tests do not depend on which of the
    // two is in use.
    static void AddUnit(TWClass_GUnitSystem_UnitsGroup& group, const QString& symbol, const QString& rule)
    {
        auto* unit = group.Units()->AddClassToCollection<TWClass_GUnitSystem_Unit>();
        unit->SymbolLocalizeStrings()->SetString(gstr_german, symbol);
        unit->SymbolLocalizeStrings()->SetString(gstr_english, symbol);
        unit->SetExpression(rule);
    }

    // As a member it exists before the constructor body asks for its path, and it is removed after
    // the destructor body has freed the system.
    QTemporaryDir FFolder;
};

// A field in metres with one view per symbol; views list the unit systems given with them.
std::unique_ptr<TWClass_FieldDef> FieldWithViews(const QStringList& symbols)
{
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    field->SetField_Name(u"DEPTH"_s);
    field->SetField_Type(u"N"_s);
    field->SetField_Unit(u"m"_s);
    // Views are appended in the order of the symbols, so index 0 is the first symbol. Their
    // unit-system lists stay empty until a test adds GUIDs.
    for (const QString& symbol : symbols)
        field->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>()->SetUnitSymbol(symbol);
    return field;
}

// The field keeps ownership, so the pointer is good for as long as the field lives.
TWClass_ParameterView* ViewOf(const TWClass_FieldDef& field, qsizetype index)
{
    return field.Field_ParameterViews()->View(index);
}

// --- Length and decimals ---------------------------------------------------------------------------

struct LenDecCase
{
    const char16_t* Format;
    int32_t Length;
    // A value below 0 marks a format that must raise; Length is not looked at in that row.
    int32_t Decimals;
};

// An empty format is no error and gives 20 and 4. Otherwise the first "." divides the text: "8.2"
// gives 8 and 2, while "12.3.4" leaves "3.4" for the decimals.
TEST(ParameterView, LengthAndDecimalsFromTheFormat)
{
    const LenDecCase cases[] = {
        {u"", 20, 4},
        {u"8.2", 8, 2},
        {u"10.0", 10, 0},
        {u"12.3.4", 12, -1},
    };
    for (const LenDecCase& c : cases) {
        auto view = TW_Borlex::CreateRoot<TWClass_ParameterView>();
        view->SetFormat(QString::fromUtf16(c.Format));
        // No row expects -1, so an output that was not set fails the comparison.
        int32_t length = -1;
        int32_t decimals = -1;
        if (c.Decimals < 0) {
            // Everything after the first "." must be one whole number.
            EXPECT_THROW(view->PrepareLenDec(length, decimals), EBorlexError);
            continue;
        }
        view->PrepareLenDec(length, decimals);
        EXPECT_EQ(length, c.Length) << QString::fromUtf16(c.Format).toStdString();
        EXPECT_EQ(decimals, c.Decimals) << QString::fromUtf16(c.Format).toStdString();
    }
}

// Covers a missing ".", letters or nothing on either side, and a length that does not fit into 32
// bits: 99999999999 is above 2147483647.
TEST(ParameterView, FormatsThatAreNotTwoWholeNumbersRaise)
{
    for (const QString& format : {u"8"_s, u"a.2"_s, u"8.b"_s, u".2"_s, u"8."_s, u"99999999999.2"_s}) {
        auto view = TW_Borlex::CreateRoot<TWClass_ParameterView>();
        view->SetFormat(format);
        int32_t length = 0;
        int32_t decimals = 0;
        EXPECT_THROW(view->PrepareLenDec(length, decimals), EBorlexError) << format.toStdString();
    }
}

TEST(ParameterView, ANewViewIsEmptyAndNamedByItsSymbol)
{
    auto view = TW_Borlex::CreateRoot<TWClass_ParameterView>();
    EXPECT_TRUE(view->UnitSymbol().isEmpty());
    EXPECT_TRUE(view->Format().isEmpty());
    EXPECT_TRUE(view->DefaultValue().isEmpty());
    ASSERT_NE(view->UnitSystems(), nullptr);
    EXPECT_EQ(view->UnitSystems()->Count(), 0);
    // Without a symbol the name is a localized text, so the view still has something to show.
    EXPECT_EQ(view->GetUserClassName(), LocalizedString(8369));
    view->SetUnitSymbol(u"cm"_s);
    EXPECT_EQ(view->GetUserClassName(), u"cm"_s);
}

// --- Free symbols ----------------------------------------------------------------------------------

TEST(ParameterViews, TheFirstFreeSymbolIsTheFirstUnusedUnitOfTheType)
{
    TProcessUnits units;
    auto field = FieldWithViews({u"cm"_s, u"MM"_s}); // case does not matter
    TWClass_ParameterViews* views = field->Field_ParameterViews();
    // Of m, cm, mm and km, the first is the field's own unit and the next two are taken, which
    // leaves "km".
    EXPECT_EQ(views->GetFirstFreeUnitSymbol(), u"km"_s);
    EXPECT_TRUE(views->BeforeUserAddCollectionItem());

    // A view the user adds takes it.
    auto* added = views->AddClassToCollection<TWClass_ParameterView>();
    // The view is already in the collection with an empty symbol when this hook looks for a free
    // one and stores it.
    added->AfterUserAddCollectionItem();
    EXPECT_EQ(added->UnitSymbol(), u"km"_s);

    // Every unit of the type in use: nothing more to add.
    EXPECT_TRUE(views->GetFirstFreeUnitSymbol().isEmpty());
    EXPECT_FALSE(views->BeforeUserAddCollectionItem());
    auto* another = views->AddClassToCollection<TWClass_ParameterView>();
    another->AfterUserAddCollectionItem();
    EXPECT_TRUE(another->UnitSymbol().isEmpty());
}

// A collection made as a root has no field above it and so no unit whose type could be searched.
// IsUniqueUnits returns false here for a single view, so false alone does not mean that a
// duplicate was found.
TEST(ParameterViews, OutsideAFieldNoSymbolIsFreeAndNothingIsUnique)
{
    TProcessUnits units;
    auto views = TW_Borlex::CreateRoot<TWClass_ParameterViews>();
    views->AddClassToCollection<TWClass_ParameterView>()->SetUnitSymbol(u"cm"_s);
    EXPECT_TRUE(views->GetFirstFreeUnitSymbol().isEmpty());
    EXPECT_FALSE(views->BeforeUserAddCollectionItem());
    QString duplicate;
    EXPECT_FALSE(views->IsUniqueUnits(duplicate));
}

// --- Unit-system assignments -----------------------------------------------------------------------

TEST(ParameterViews, ViewsAreFoundByTheirUnitSystemGUID)
{
    auto field = FieldWithViews({u"cm"_s, u"mm"_s});
    TWClass_ParameterViews* views = field->Field_ParameterViews();
    ViewOf(*field, 1)->UnitSystems()->AddString(GuidA);

    EXPECT_EQ(views->GetByUnitSystemGUID(GuidA), ViewOf(*field, 1));
    EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID(GuidA), u"mm"_s);
    // Available means assigned to no view, the opposite of a successful lookup.
    EXPECT_FALSE(views->IsUnitSystemAvailable(GuidA));
    // GUIDs compare exactly.
    EXPECT_EQ(views->GetByUnitSystemGUID(GuidA.toLower()), nullptr);
    EXPECT_EQ(views->GetByUnitSystemGUID(GuidB), nullptr);
    // A unit system without a view shows the text for the basic unit, not an empty string.
    EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID(GuidB), LocalizedString(8628));
    EXPECT_TRUE(views->IsUnitSystemAvailable(GuidB));
}

TEST(ParameterViews, SettingAUnitSystemMovesItBetweenViews)
{
    auto field = FieldWithViews({u"cm"_s, u"mm"_s});
    TWClass_ParameterViews* views = field->Field_ParameterViews();
    ViewOf(*field, 1)->UnitSystems()->AddString(GuidA);

    // The GUID leaves "mm" and enters "cm", which keeps a unit system in at most one view.
    views->SetUnitSystem(u"cm"_s, GuidA);
    EXPECT_EQ(views->GetByUnitSystemGUID(GuidA), ViewOf(*field, 0));
    EXPECT_EQ(ViewOf(*field, 1)->UnitSystems()->Count(), 0);

    // Symbols compare exactly; no view "km" or "CM": the unit system shows the basic unit.
    for (const QString& symbol : {u"km"_s, u"CM"_s}) {
        // Assigns GuidA again for each symbol; without this the second pass would start unassigned
        // and prove nothing about removal.
        views->SetUnitSystem(u"cm"_s, GuidA);
        views->SetUnitSystem(symbol, GuidA);
        EXPECT_TRUE(views->IsUnitSystemAvailable(GuidA)) << symbol.toStdString();
        EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID(GuidA), LocalizedString(8628));
    }
}

TEST(ParameterViews, DeletingAUnitSystemClearsItEverywhere)
{
    auto field = FieldWithViews({u"cm"_s, u"mm"_s});
    TWClass_ParameterViews* views = field->Field_ParameterViews();
    // A damaged list naming the unit system twice.
    ViewOf(*field, 0)->UnitSystems()->AddString(GuidA);
    ViewOf(*field, 1)->UnitSystems()->AddString(GuidA);
    ViewOf(*field, 1)->UnitSystems()->AddString(GuidB);
    // Must go on after the first match, or the entry in the second view would survive. GuidB in
    // that same list has to stay.
    views->DeleteUnitSystem(GuidA);
    EXPECT_TRUE(views->IsUnitSystemAvailable(GuidA));
    EXPECT_EQ(views->GetByUnitSystemGUID(GuidB), ViewOf(*field, 1));
}

TEST(ParameterViews, TheSymbolListStartsWithTheBasicUnit)
{
    auto field = FieldWithViews({u"cm"_s, u"mm"_s});
    TBorlexStringList list;
    field->Field_ParameterViews()->GetSymbolList(list);
    // One entry more than there are views: view i stands at list index i + 1.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], LocalizedString(8628));
    EXPECT_EQ(list[1], u"cm"_s);
    EXPECT_EQ(list[2], u"mm"_s);
}

TEST(ParameterViews, ConvertibleOnlyIntoEveryView)
{
    TProcessUnits units;
    auto field = FieldWithViews({});
    TWClass_ParameterViews* views = field->Field_ParameterViews();
    EXPECT_TRUE(views->IsConvertable(u"s"_s)); // no views
    views->AddClassToCollection<TWClass_ParameterView>()->SetUnitSymbol(u"cm"_s);
    views->AddClassToCollection<TWClass_ParameterView>()->SetUnitSymbol(u"km"_s);
    EXPECT_TRUE(views->IsConvertable(u"m"_s));
    EXPECT_FALSE(views->IsConvertable(u"s"_s));
    // One view of another dimension is enough to refuse "m", although "cm" and "km" still fit.
    views->AddClassToCollection<TWClass_ParameterView>()->SetUnitSymbol(u"h"_s);
    EXPECT_FALSE(views->IsConvertable(u"m"_s));
}

// --- Validity --------------------------------------------------------------------------------------

TEST(ParameterViews, SymbolsEqualIgnoringCaseMakeEveryViewInvalid)
{
    auto field = FieldWithViews({u"cm"_s, u"mm"_s, u"CM"_s});
    QString duplicate;
    EXPECT_FALSE(field->Field_ParameterViews()->IsUniqueUnits(duplicate));
    // The later of the two equal symbols is reported, in its own spelling.
    EXPECT_EQ(duplicate, u"CM"_s);
    // The view "mm" has no twin but is invalid too, because the check covers the whole collection.
    // Each call gets a fresh info, so no result carries over.
    for (qsizetype i = 0; i < 3; ++i) {
        TTW_ValidInfo info;
        EXPECT_FALSE(ViewOf(*field, i)->ClassIsValid(info));
        EXPECT_FALSE(info.IsValid);
        EXPECT_EQ(info.ErrorNumber, 8380);
        EXPECT_EQ(info.InvalidClass, ViewOf(*field, i));
    }

    ViewOf(*field, 2)->SetUnitSymbol(u"km"_s);
    EXPECT_TRUE(field->Field_ParameterViews()->IsUniqueUnits(duplicate));
    TTW_ValidInfo info;
    EXPECT_TRUE(ViewOf(*field, 0)->ClassIsValid(info));
    EXPECT_TRUE(info.IsValid);
}

TEST(ParameterViews, AViewNeedsASymbolAndAList)
{
    auto field = FieldWithViews({u""_s});
    TTW_ValidInfo info;
    EXPECT_FALSE(ViewOf(*field, 0)->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 8400);
    EXPECT_TRUE(info.InvalidEmpty);

    auto alone = TW_Borlex::CreateRoot<TWClass_ParameterView>();
    alone->SetUnitSymbol(u"cm"_s);
    TTW_ValidInfo aloneInfo;
    EXPECT_FALSE(alone->ClassIsValid(aloneInfo));
    // A view outside a collection is invalid without an error number, so the number 0 does not
    // mean valid.
    EXPECT_EQ(aloneInfo.ErrorNumber, 0);
}

// --- Stream ----------------------------------------------------------------------------------------

TEST(ParameterViews, TheStreamRoundTripsByteForByte)
{
    auto field = FieldWithViews({u"cm"_s, u"mm"_s});
    ViewOf(*field, 0)->SetFormat(u"8.2"_s);
    ViewOf(*field, 0)->SetDefaultValue(u"1.5"_s);
    ViewOf(*field, 0)->UnitSystems()->AddString(GuidA);
    ViewOf(*field, 1)->UnitSystems()->AddString(GuidB);
    const QByteArray saved = field->Field_ParameterViews()->SaveToBytes();
    // The number stands low byte first after the two ident bytes: 0x04FD is 1277.
    EXPECT_EQ(saved.mid(2, 2), HexBytes("FD 04")); // class number 1277

    auto loaded = TW_Borlex::CreateRoot<TWClass_ParameterViews>();
    loaded->LoadFromBytes(saved);
    // The same record, but a root stores ident 0 where the field's child stores its ident.
    EXPECT_EQ(loaded->SaveToBytes().mid(2), saved.mid(2));
    ASSERT_EQ(loaded->ViewCount(), 2);
    EXPECT_EQ(loaded->View(0)->Format(), u"8.2"_s);
    EXPECT_EQ(loaded->View(0)->DefaultValue(), u"1.5"_s);
    EXPECT_EQ(loaded->GetUnitSymbolByUnitSystemGUID(GuidB), u"mm"_s);
    EXPECT_EQ(loaded->GetByUnitSystemGUID(GuidA), loaded->View(0));

    // Within the field as well.
    const QByteArray fieldBytes = field->SaveToBytes();
    auto loadedField = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    loadedField->LoadFromBytes(fieldBytes);
    // Both fields are roots and store the same ident, so here the bytes can be compared from the
    // start.
    EXPECT_EQ(loadedField->SaveToBytes(), fieldBytes);
    EXPECT_EQ(loadedField->Field_ParameterViews()->GetUnitSymbolByUnitSystemGUID(GuidA), u"cm"_s);
}

} // namespace ParameterViewsTest
