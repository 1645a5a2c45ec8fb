/*
 * Holds an entered coordinate pair with its system, converts it into further systems and writes
 * the results into an object. The caller sets the table and field names, loads the dictionary and
 * adds the derived systems before reading from the object, because reading looks up decimals by
 * those names and finds the system among the loaded codes. The chosen index leads to an EPSG code,
 * which drives the limits, the derived list and the write. List and write share one conversion
 * routine, so a pair written equals the pair listed for the same input.
 */
#include "editor/properties/TW_CoordinateEntry.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_Math.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

namespace TWCoordinateEntryDetail {

// Never returns null: a missing table or field throws, so callers use the result without a check.
TWClass_FieldDef* TableField(TWClass_BorlexObject& object, const QString& tableDesc, const QString& fieldName)
{
    // The object's structure: an object without a record of the table yet has its fields too.
    const TWClass_TableStructure* structure = object.TABLES_FindStructure(tableDesc);
    if (!structure)
        throw EBorlexError::CreateResFmt(8502, {TWVariant(tableDesc)});
    const TWClass_FieldDefs* fields = structure->FieldDefs();
    TWClass_FieldDef* field = fields ? fields->FindFieldDef(fieldName) : nullptr;
    if (!field)
        throw EBorlexError::CreateResFmt(8472, {TWVariant(fieldName)});
    return field;
}

} // namespace TWCoordinateEntryDetail

TDestCoordSystemDef::TDestCoordSystemDef(int32_t destEPSG, const QString& destFieldX,
                                         const QString& destFieldY, int32_t xNK, int32_t yNK,
                                         TFieldUpdateOption updateOption)
    : EPSGCode(destEPSG), DestFieldX(destFieldX), DestFieldY(destFieldY), X_NK(xNK), Y_NK(yNK),
      FieldUpdateOption(updateOption)
{
}

// Leaves the update option at fuo_DoNotWrite and both rounding digits at 0, so such a system can
// be listed but is not written.
TDestCoordSystemDef::TDestCoordSystemDef(int32_t destEPSG) : EPSGCode(destEPSG) {}

TWClass_Dictionary* GetTableFieldDictionary(TWClass_BorlexObject& object, const QString& tableDesc,
                                            const QString& fieldName)
{
    const TWClass_FieldDef* field = TWCoordinateEntryDetail::TableField(object, tableDesc, fieldName);
    if (!field->IsDicField())
        throw EBorlexError::CreateRes(2737);
    // The current registration is reached through an interface; if it is not of the class that can
    // load dictionaries, the cast gives null and the case ends in the same error as a failed load.
    auto* registration =
        dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    TWClass_Dictionary* dictionary =
        registration ? registration->TryLoadDictionary(field->Field_Dic(), nullptr) : nullptr;
    if (!dictionary)
        throw EBorlexError::CreateRes(2737);
    return dictionary;
}

int32_t GetTableFieldDecimals(TWClass_BorlexObject& object, const QString& tableDesc,
                              const QString& fieldName)
{
    return TWCoordinateEntryDetail::TableField(object, tableDesc, fieldName)->Field_Dec();
}

TCoordinateEntry::TCoordinateEntry(TWClass_BorlexObject& object) : FObject(object) {}

void TCoordinateEntry::SetCoordDictionary(TWClass_Dictionary* dictionary)
{
    FSystemNames.clear();
    FSystemCodes.clear();
    // The old index would point into the previous list.
    SelectedSystem = -1;
    const TWClass_DictionaryCodes* codes = dictionary ? dictionary->Codes() : nullptr;
    for (qsizetype i = 0; codes && i < codes->Count(); ++i) {
        const TWClass_DictionaryCode* code = codes->CodeAt(i);
        if (!code)
            continue;
        // Names and codes are appended together and null entries skipped for both, so one index
        // serves both lists.
        FSystemNames.append(code->DefaultLong());
        FSystemCodes.append(code->Code());
    }
}

int32_t TCoordinateEntry::InputEPSG() const
{
    // SelectedSystem is a public field, so its range is checked here before it is used as an
    // index.
    if (SelectedSystem < 0 || SelectedSystem >= FSystemCodes.size())
        return -1;
    bool isNumber = false;
    const int32_t code = FSystemCodes[SelectedSystem].trimmed().toInt(&isNumber);
    return isNumber ? code : -1;
}

void TCoordinateEntry::AddDestCoordSystem(int32_t epsg, const QString& xField,
                                          TFieldUpdateOption updateOption, const QString& yField)
{
    const int32_t xDecimals = GetTableFieldDecimals(FObject, MainTabDesc, xField);
    const int32_t yDecimals = GetTableFieldDecimals(FObject, MainTabDesc, yField);
    // The decimals become negative powers of ten for rounding: 3 decimals give -3, that is steps
    // of 0.001. Both lookups come first, so a missing field throws before the list changes.
    FDestCoords.emplace_back(epsg, xField, yField, -xDecimals, -yDecimals, updateOption);
}

void TCoordinateEntry::ReadFromObject()
{
    X = FObject.GENDATA_GetFieldContentReal(XCoordField);
    Y = FObject.GENDATA_GetFieldContentReal(YCoordField);
    XDecimals = GetTableFieldDecimals(FObject, MainTabDesc, XCoordField);
    YDecimals = GetTableFieldDecimals(FObject, MainTabDesc, YCoordField);
    const QString code = FObject.GENDATA_GetFieldContent(EPSGCodeField);
    SelectedSystem = -1;
    // An empty code skips the search and leaves no system selected. Otherwise the first match
    // wins, ignoring case.
    for (qsizetype i = 0; i < FSystemCodes.size() && !code.isEmpty(); ++i) {
        if (FSystemCodes[i].compare(code, Qt::CaseInsensitive) == 0) {
            SelectedSystem = static_cast<int>(i);
            break;
        }
    }
    ApplyLimits();
}

void TCoordinateEntry::ApplyLimits()
{
    const int32_t epsg = InputEPSG();
    if (epsg < 0)
        return;
    const TVEZOCoordinateSystem system = VEZOCoordinateSystemByEPSG(epsg);
    if (!system.Known || !system.HasExtent)
        return;
    HasLimits = true;
    XMin = system.XMin;
    XMax = system.XMax;
    YMin = system.YMin;
    YMax = system.YMax;
}

// Input already in the target system is not converted, only rounded. With X_NK at -2, an x of
// 1234.5678 becomes 1234.57.
void TCoordinateEntry::DerivedPair(const TDestCoordSystemDef& system, double& x, double& y) const
{
    const int32_t input = InputEPSG();
    if (system.EPSGCode == input) {
        x = X;
        y = Y;
    } else {
        VEZOCoordConvert2D(input, system.EPSGCode, X, Y, x, y);
    }
    x = RoundTo(x, system.X_NK);
    y = RoundTo(y, system.Y_NK);
}

QList<TDerivedCoordinate> TCoordinateEntry::DerivedList() const
{
    QList<TDerivedCoordinate> rows;
    if (InputEPSG() == -1)
        return rows;
    // Systems that are not written on OK are listed too.
    for (const TDestCoordSystemDef& system : FDestCoords) {
        TDerivedCoordinate row;
        row.SystemName = VEZOCoordinateSystemByEPSG(system.EPSGCode).FriendlyName;
        DerivedPair(system, row.X, row.Y);
        rows.append(row);
    }
    return rows;
}

void TCoordinateEntry::WriteToObject()
{
    const int32_t code = InputEPSG();
    // The derived pairs first, so that a conversion that fails writes nothing.
    std::vector<std::pair<double, double>> derived;
    // Each system gets an entry, so the index in derived matches the one in FDestCoords. A system
    // that is not written keeps 0/0 as a placeholder and is not converted, so its conversion
    // cannot stop the write.
    for (const TDestCoordSystemDef& system : FDestCoords) {
        double x = 0.0;
        double y = 0.0;
        if (system.HasDBTargetFields())
            DerivedPair(system, x, y);
        derived.emplace_back(x, y);
    }
    // The entered pair is stored as it stands; only the derived pairs have been rounded.
    FObject.GENDATA_SetFieldContentReal(XCoordField, X, true);
    FObject.GENDATA_SetFieldContentReal(YCoordField, Y, true);
    FObject.GENDATA_SetFieldContent(EPSGCodeField, QString::number(code), true);
    // Cleared only after the conversions, so the list describes the latest write and does not add
    // up over several.
    ModifiedFields.clear();
    ModifiedFields.append(XCoordField + u'=' + Ext_FloatToStrGeneralDot(X));
    ModifiedFields.append(YCoordField + u'=' + Ext_FloatToStrGeneralDot(Y));
    ModifiedFields.append(EPSGCodeField + u'=' + QString::number(code));
    for (size_t i = 0; i < FDestCoords.size(); ++i) {
        const TDestCoordSystemDef& system = FDestCoords[i];
        if (!system.HasDBTargetFields())
            continue;
        FObject.GENDATA_SetFieldContentReal(system.DestFieldX, derived[i].first, true);
        FObject.GENDATA_SetFieldContentReal(system.DestFieldY, derived[i].second, true);
        ModifiedFields.append(system.DestFieldX + u'=' + Ext_FloatToStrGeneralDot(derived[i].first));
        ModifiedFields.append(system.DestFieldY + u'=' + Ext_FloatToStrGeneralDot(derived[i].second));
    }
}
