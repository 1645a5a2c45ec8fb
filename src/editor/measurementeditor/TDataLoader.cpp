/*
 * Parses a start text into plain values and turns its parameter list into a temporary measurement
 * programme. SetText has to come first, since the other methods work on the values it stored.
 * PrepareAdHocProgram and RemoveAdHocProgram form a pair that finds the programme by its fixed
 * name and the data type by FDatTyp. Assigning a text with another data type between the two would
 * make the removal look in the wrong place.
 */
#include "editor/measurementeditor/TDataLoader.h"

#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"

using namespace Qt::StringLiterals;

namespace TDataLoaderDetail {

TWClass_MesProgram* AdHocProgramOf(const TWClass_MesPrograms& programs)
{
    for (qsizetype i = 0; i < programs.Count(); ++i) {
        TWClass_MesProgram* program = programs.Program(i);
        // The name is the only mark of the temporary programme, and the first match wins.
        if (program->Name() == TWClass_MesEdit_DatTypOptions::AdHocProgram)
            return program;
    }
    return nullptr;
}

} // namespace TDataLoaderDetail

void TDataLoader::SetText(const QString& text)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(text);
    const QString params = u"Params"_s;
    FDBName = ini.ReadString(params, u"Database"_s, QString());
    FUsername = ini.ReadString(params, u"Username"_s, QString());
    FPassword = ini.ReadString(params, u"Password"_s, QString());
    FInvTyp = ini.ReadString(params, u"INVTYPE"_s, QString());
    FDatTyp = ini.ReadString(params, u"DatType"_s, QString());
    FGrpVisible = ini.ReadBool(params, u"GrpVisible"_s, true);
    FParamLongnames = ini.ReadBool(params, u"ParamLongnames"_s, true);
    FParamUnits = ini.ReadBool(params, u"ParamUnits"_s, false);
    FJumpToSMPID = ini.ReadInteger(params, u"JumpToSMPID"_s, -1);
    ini.ReadSectionValues(u"Objects"_s, FObjIDs);
    ini.ReadSectionValues(u"Parameters"_s, FParameters);
}

bool TDataLoader::NamesData() const
{
    // Checked before the types, so a text that lacks both measuring points and types raises the
    // error instead of returning false.
    if (FObjIDs.isEmpty())
        throw EBorlexError::CreateRes(7880);
    return !FInvTyp.isEmpty() && !FDatTyp.isEmpty();
}

bool TDataLoader::PrepareAdHocProgram(TWClass_MeasurementDescription& systemDescription) const
{
    TWClass_MeasurementDataType* dataType = systemDescription.DATATYPE_ROOT_FindDataType(FDatTyp);
    // Left before anything is changed, so false means that neither the description nor the stored
    // options were touched.
    if (!dataType)
        return false;
    TWClass_MesPrograms* programs = dataType->MesPrograms();
    TWClass_MesProgram* program = TDataLoaderDetail::AdHocProgramOf(*programs);
    if (!program) {
        program = programs->AddClassToCollection<TWClass_MesProgram>();
        program->SetName(TWClass_MesEdit_DatTypOptions::AdHocProgram);
    }
    TWClass_StringList* fields = program->FieldList();
    // A programme found from an earlier start still has its old fields; clearing them leaves
    // exactly the parameters of this text, in their order.
    fields->Clear();
    for (const QString& name : FParameters)
        fields->AddString(name);
    // Both values are stored under the data type's descriptor; RemoveAdHocProgram does not reset
    // them.
    TWClass_MesEdit_DatTypOptions::WriteRegistryBool(dataType->Descriptor(), u"ShowStfGrp"_s, FGrpVisible);
    TWClass_MesEdit_DatTypOptions::WriteRegistryString(dataType->Descriptor(), u"MesProg"_s,
                                                       TWClass_MesEdit_DatTypOptions::AdHocProgram);
    return true;
}

void TDataLoader::RemoveAdHocProgram(TWClass_MeasurementDescription& systemDescription) const
{
    if (FDatTyp.isEmpty())
        return;
    TWClass_MeasurementDataType* dataType = systemDescription.DATATYPE_ROOT_FindDataType(FDatTyp);
    if (!dataType)
        return;
    TWClass_MesPrograms* programs = dataType->MesPrograms();
    // Searches anew after each removal, so several programmes of that name all go: with two of
    // them the third search returns null and ends the loop.
    while (TWClass_MesProgram* program = TDataLoaderDetail::AdHocProgramOf(*programs))
        programs->FreeCollectionItem(program);
}
