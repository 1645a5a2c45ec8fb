/*
 * Keeps the settings and points of the limit bands around a fitted curve and scales the points for
 * display. Each curve holds up to two band tables as runtime data, made on the first request for a
 * side that is shown; the collection walks its curves to scale or empty them. The x scaling
 * overwrites the values in place, so the tables need fresh values before another pass. A new curve
 * first gets general defaults and takes its final level and mode from its owner in
 * CheckPropertyValues.
 */
#include "logs/params/TW_CurveVisualResult.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_CurveVisualResult, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_CurveVisualResults, TW_Borlex)

namespace TWCurveVisualResultDetail {

constexpr uint16_t TextUntitled = 1042;
constexpr uint16_t TextCurveVisualResults = 8581;
constexpr int32_t HelpCurveVisualResult = 8669;
// A confidence of 95 per cent, the level a new band is drawn at; below a generator the level is
// the tolerance, 1.
constexpr double DefaultLevel = 0.95;
constexpr double GeneratorTolerance = 1.0;

// The order of the two fields matters: the scaling methods address x as field 0 and the band value
// as field 1, by index and not by name.
std::unique_ptr<TWClass_Table> NewBandTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    fields.AddDoubleFieldDef(u"X"_s, QString());
    fields.AddDoubleFieldDef(u"Y"_s, QString());
    return table;
}

} // namespace TWCurveVisualResultDetail

TWClass_CurveVisualResult::TWClass_CurveVisualResult() = default;
TWClass_CurveVisualResult::~TWClass_CurveVisualResult() = default;

void TWClass_CurveVisualResult::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropShowLine))
        SetShowLine(true);
    InitProperty<TW_PropertyByte>(PropShowSymbol);
    InitBorlexClass<TWClass_SignOutLine>(PropCurveLine);
    InitBorlexClass<TWClass_DataSeqSymbol>(PropCurveSymbol);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetShowInLegend(true);
    // True only if the level property was made by this call. The choice by owner waits for
    // CheckPropertyValues; until then 0.95 and clm_ConfidenceBand stand in a new curve.
    FLevelCreated = InitProperty<TW_PropertyReal>(PropLevelValue);
    if (FLevelCreated)
        SetLevelValue(TWCurveVisualResultDetail::DefaultLevel);
    if (InitProperty<TW_PropertyByte>(PropLevelType))
        SetLevelType(tlt_BothBand);
    if (InitProperty<TW_PropertyString>(PropDisplayName))
        SetDisplayName(LocalizedString(TWCurveVisualResultDetail::TextUntitled));
    // The class is looked up by number at run time, which is why MesValueEvents returns a plain
    // TW_Borlex.
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(MesValueEventsClassNumber), PropMesValueEvents);
    if (InitProperty<TW_PropertyByte>(PropCalculationMode))
        SetCalculationMode(clm_ConfidenceBand);
}

void TWClass_CurveVisualResult::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FHighBandPics.reset();
    FLowBandPics.reset();
}

void TWClass_CurveVisualResult::DoneRuntimeFields()
{
    FHighBandPics.reset();
    FLowBandPics.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_CurveVisualResult::CheckPropertyValues()
{
    using namespace TWCurveVisualResultDetail;
    TW_Borlex::CheckPropertyValues();
    // A level that already existed is left alone, together with its calculation mode.
    if (!FLevelCreated)
        return;
    // Cleared so that the owner's defaults are written once per creation and later checks keep
    // what was set since. A level or mode set between InitProperties and the first check is
    // overwritten: below a generator, 0.95 and clm_ConfidenceBand become 1 and clm_ToleranceBand.
    FLevelCreated = false;
    switch (OwnerClassNumber()) {
    case RegressionClassNumber:
        SetLevelValue(DefaultLevel);
        SetCalculationMode(clm_ConfidenceTolmbund);
        break;
    case GeneratorClassNumber:
        SetLevelValue(GeneratorTolerance);
        SetCalculationMode(clm_ToleranceBand);
        break;
    default:
        SetLevelValue(DefaultLevel);
        SetCalculationMode(clm_ConfidenceBand);
        break;
    }
}

void TWClass_CurveVisualResult::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(TWCurveVisualResultDetail::HelpCurveVisualResult);
}

QString TWClass_CurveVisualResult::GetUserClassName() const
{
    const QString name = DisplayName();
    return name.isEmpty() ? LocalizedString(TWCurveVisualResultDetail::TextUntitled) : name;
}

TWVariant TWClass_CurveVisualResult::GetSortValue() const
{
    // Curves with the same level give equal sort values, whatever their mode or name.
    return TWVariant::FromDouble(LevelValue());
}

bool TWClass_CurveVisualResult::HasMesValueEvents() const
{
    const TW_Borlex* events = MesValueEvents();
    return events && events->Count() > 0;
}

TWClass_Table* TWClass_CurveVisualResult::TABLE_HighBand()
{
    // The shown side is tested only when a table has to be made. A table made earlier is still
    // returned after the side is hidden, so callers that want visible bands must ask ShowHighBand
    // as well. The result is null while the side is hidden and no table was made, and the curve
    // keeps ownership.
    if (!FHighBandPics && ShowHighBand())
        FHighBandPics = TWCurveVisualResultDetail::NewBandTable();
    return FHighBandPics.get();
}

TWClass_Table* TWClass_CurveVisualResult::TABLE_LowBand()
{
    if (!FLowBandPics && ShowLowBand())
        FLowBandPics = TWCurveVisualResultDetail::NewBandTable();
    return FLowBandPics.get();
}

void TWClass_CurveVisualResult::ClearDisplay()
{
    // Reads the members and not the TABLE_ getters, so that clearing creates no table. The table
    // of a side that is now hidden is emptied too, and the table objects stay for the next
    // calculation.
    for (TWClass_Table* table : {FHighBandPics.get(), FLowBandPics.get()})
        if (table)
            table->TableData()->ClearRecords();
}

void TWClass_CurveVisualResult::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    if (ShowLine())
        if (TWClass_SignOutLine* line = CurveLine())
            TreeViewUI_AddChildClass(line);
    if (ShowSymbol())
        if (TWClass_DataSeqSymbol* symbol = CurveSymbol())
            TreeViewUI_AddChildClass(symbol);
    if (OwnerClassNumber() != 0)
        if (TW_Borlex* events = MesValueEvents())
            TreeViewUI_AddChildClass(events);
}

TWClass_SignOutLine* TWClass_CurveVisualResult::CurveLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropCurveLine);
}

TWClass_DataSeqSymbol* TWClass_CurveVisualResult::CurveSymbol() const
{
    return ChildAs<TWClass_DataSeqSymbol>(PropCurveSymbol);
}

uint16_t TWClass_CurveVisualResult::OwnerClassNumber() const
{
    // Asked by number, so that an owner of a class the registry does not know raises nothing.
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    const TW_MetaClass* regression = registry.GetBorlexClass(RegressionClassNumber);
    const TW_MetaClass* generator = registry.GetBorlexClass(GeneratorClassNumber);
    // Starts at the direct parent, so the nearest matching owner decides: a curve below a
    // generator that itself lies below a regression gives 1357. Derived classes match as well, and
    // a class the registry did not return is left out of the test.
    for (const TW_Borlex* owner = ParentBorlex(); owner; owner = owner->ParentBorlex()) {
        if (regression && owner->InheritsFrom(*regression))
            return RegressionClassNumber;
        if (generator && owner->InheritsFrom(*generator))
            return GeneratorClassNumber;
    }
    return 0;
}

// --- Collection ---

void TWClass_CurveVisualResults::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_CurveVisualResult::StaticClass());
}

void TWClass_CurveVisualResults::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_CurveVisualResult::StaticClass();
    options.PropsMsg = 203;
    options.MinItemCount = 0;
}

QString TWClass_CurveVisualResults::GetUserClassName() const
{
    return LocalizedString(TWCurveVisualResultDetail::TextCurveVisualResults);
}

TWClass_CurveVisualResult* TWClass_CurveVisualResults::Result(qsizetype index) const
{
    // An index outside 0 to Count() - 1 and an item of another class both give null, which the
    // loops below test before using a curve.
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_CurveVisualResult*>(CollectionItemClass(index))
                                         : nullptr;
}

void TWClass_CurveVisualResults::NormiereDisplayYResults(TWClass_ValueAxisParams& yAxis)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_CurveVisualResult* result = Result(i)) {
            // For a shown side the getter makes a missing table, so the axis receives an empty
            // table and not null. The 1 is the index of the band value field.
            if (result->ShowHighBand())
                yAxis.NormiereWerte(result->TABLE_HighBand(), 1);
            if (result->ShowLowBand())
                yAxis.NormiereWerte(result->TABLE_LowBand(), 1);
        }
}

void TWClass_CurveVisualResults::NormiereDisplayXResults(double startValue, double axisScale)
{
    const auto normiere = [&](TWClass_Table* table) {
        for (int32_t r = 0; table && r < table->RecordCount(); ++r) {
            TWClass_Record* record = table->GetRecord(r);
            // With startValue 100 and axisScale 50 an x of 125 becomes 0.5. The result replaces
            // the x, so a second call would turn that 0.5 into -1.99. axisScale is the divisor and
            // must not be 0.
            record->SetValueReal(0, (record->GetValueReal(0) - startValue) / axisScale);
        }
    };
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_CurveVisualResult* result = Result(i)) {
            if (result->ShowHighBand())
                normiere(result->TABLE_HighBand());
            if (result->ShowLowBand())
                normiere(result->TABLE_LowBand());
        }
}

void TWClass_CurveVisualResults::ClearDisplays()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_CurveVisualResult* result = Result(i))
            result->ClearDisplay();
}
