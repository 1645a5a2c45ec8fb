/*
 * Keeps the parameter list of a water analysis and takes one record from its fields to a diagram
 * point. SetValuesFromRecord reads the items and copies them by row into FDaten; a Calculate
 * method then checks FDaten and derives its point from it. The check converts FDaten in place, so
 * the values have to be read again before the next calculation. The protocol lines of successive
 * checks add up in FProtokoll until it is cleared.
 */
#include "charts/model/TW_DiagParams.h"

#include "charts/model/THydroRecordValues.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"

#include <cmath>
#include <limits>

BORLEX_CLASS_IMPL(TWClass_DiagParam, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_DiagParams, TW_Borlex)

void TWClass_DiagParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt16>(PropID);
    InitProperty<TW_PropertyString>(PropParameterName);
}

void TWClass_DiagParam::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // The value is a plain field and not one of the properties set up above, so it needs its own
    // start value.
    ParamValue = 0.0;
}

QString TWClass_DiagParam::GetUserClassName() const
{
    return THydroAnalysis::RowName(ID());
}

void TWClass_DiagParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DiagParam::StaticClass());
}

void TWClass_DiagParams::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FPiperResults = Piper_Parameter();
    FDurovResults = Durov_Parameter();
    FGeneseResults = Valjasko_Parameter();
    FProtokoll.clear();
    FDaten = Datensatz();
}

void TWClass_DiagParams::DoneRuntimeFields()
{
    FProtokoll.clear();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_DiagParams::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Rows are matched by their ID and not by their position, so the order of the list does not
    // matter. A list that holds just rows 0 and 5 gets the other 20 appended.
    for (int16_t id = 0; id < HydroRowCount; ++id) {
        if (ParamByID(id))
            continue;
        auto* item = AddClassToCollection<TWClass_DiagParam>();
        item->SetID(id);
        item->SetParameterName(THydroAnalysis::DefaultParameterName(id));
    }
}

QString TWClass_DiagParams::GetUserClassName() const
{
    return LocalizedString(3700);
}

void TWClass_DiagParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
    options.CollectionClass = &TWClass_DiagParam::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

TWClass_DiagParam* TWClass_DiagParams::Param(qsizetype index) const
{
    // Both the range and the class are tested before the cast, so callers get null for a bad index
    // as well as for an item of another class.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_DiagParam::StaticClass()) ? static_cast<TWClass_DiagParam*>(item)
                                                                         : nullptr;
}

TWClass_DiagParam* TWClass_DiagParams::ParamByID(int16_t id) const
{
    // A linear search from the front: if two items carry the same ID, the first one is used.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_DiagParam* item = Param(i); item && item->ID() == id)
            return item;
    return nullptr;
}

void TWClass_DiagParams::SetValuesFromRecord(const TWClass_Record& record, const TWClass_FieldDefs& fields)
{
    // Clearing the items first keeps a value of the previous record from surviving in an item
    // whose field the new record does not have.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_DiagParam* item = Param(i))
            item->ParamValue = 0.0;
    for (int16_t id = 0; id < HydroRowCount; ++id) {
        TWClass_DiagParam* item = ParamByID(id);
        if (!item)
            continue;
        qsizetype index = -1;
        // The field comes from the item's own macro, which may differ from the fixed names used
        // for PVR_GetIonenBilanz. A field that is not found leaves the 0 from above, and a value
        // that is not finite also becomes 0.
        if (fields.FindFieldDef(item->ParameterName(), index) && index >= 0) {
            const double value = record.GetValueReal(index);
            item->ParamValue = std::isfinite(value) ? value : 0.0;
        }
    }
    // A fresh data set also drops the converted values, the error and the flags that the last
    // check left behind.
    FDaten = Datensatz();
    for (int16_t id = 0; id < HydroRowCount && id < Count(); ++id)
        if (const TWClass_DiagParam* item = ParamByID(id))
            FDaten.Param[id] = item->ParamValue;
}

void TWClass_DiagParams::CheckAnalysis()
{
    THydroAnalysis::Check(FDaten, THydroMode::Long, &FProtokoll);
}

bool TWClass_DiagParams::CalculatePiper()
{
    CheckAnalysis();
    // The check has to run first, because it sets the flag that Durchfuehrbar reads. If the flag
    // is not above 0, the diagram function is not called and the old point stays.
    return Durchfuehrbar() && THydroAnalysis::Piper(FDaten, FPiperResults);
}

bool TWClass_DiagParams::CalculateDurov()
{
    CheckAnalysis();
    return Durchfuehrbar() && THydroAnalysis::Durov(FDaten, FDurovResults);
}

bool TWClass_DiagParams::CalculateGenese()
{
    CheckAnalysis();
    // The genesis writes into the same list, so its lines follow those of the check.
    return Durchfuehrbar() && THydroAnalysis::Genese(FDaten, FGeneseResults, &FProtokoll);
}

bool TWClass_DiagParams::PVR_GetIonenBilanz(const TWClass_FieldDefs& fields, const TWClass_Record& record,
                                            QStringList* protocol, double& value, THydroMode mode) const
{
    // This way leaves FDaten and FProtokoll untouched: the record is read into a data set of its
    // own, and the lines go to the caller's list.
    return THydroRecordValues::IonBalance(fields, record, protocol, mode, value);
}

void TWClass_DiagParams::PVR_CheckIonenBilanz(const TWClass_FieldDefs& fields, const TWClass_Record& record,
                                              QStringList* protocol) const
{
    // The balance itself is dropped here; the call is made for the protocol lines.
    double value = 0.0;
    PVR_GetIonenBilanz(fields, record, protocol, value, THydroMode::Tab);
}

void TWClass_DiagParams::GetUsedDatTypes(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DiagParam* item = Param(i);
        if (!item)
            continue;
        const QString name = item->ParameterName();
        // The prefix is the text before the first colon: "AB:CD" gives "AB". A macro without a
        // colon, or with one at its very start, adds nothing. Entries already in the list stay and
        // count as duplicates.
        const qsizetype colon = name.indexOf(u':');
        const QString prefix = colon >= 0 ? name.left(colon) : QString();
        if (!prefix.isEmpty() && !list.contains(prefix))
            list.append(prefix);
    }
}

double TWClass_DiagParams::GetParamValue(qsizetype index) const
{
    const TWClass_DiagParam* item = Param(index);
    // NaN keeps a missing item apart from an item whose value is 0.
    return item ? item->ParamValue : std::numeric_limits<double>::quiet_NaN();
}
