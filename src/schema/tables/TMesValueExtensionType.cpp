/*
 * Holds the constant table that ties database column names to key numbers and read types, and
 * searches it by name from the front.
 */
#include "schema/tables/TMesValueExtensionType.h"

#include "foundation/text/Ext_Strings.h"

// A row's position is not its key number, because the numbers have gaps: MESCHAR stands first with
// 2, MESSENSIB second with 4. The number of rows has to agree with MesValueExtensionTypeCount: a
// missing row would leave a zeroed entry with a null name at the end, and an extra one does not
// compile.
const std::array<TMesValueExtensionType, MesValueExtensionTypeCount> MesValueExtensionTypes = {{
    {u"MESCHAR", mvext_MesChar, mvert_string},
    {u"MESSENSIB", mvext_MesSensib, mvert_float},
    {u"METHODID", mvext_MesMethod, mvert_integer},
    {u"MESCOMMENT", mvext_MesComment, mvert_string},
    {u"MESLABORAT", mvext_MesLaboratory, mvert_string},
    {u"MESLABNR", mvext_MesLabNr, mvert_string},
    {u"MESEVIDENC", mvext_MesEvidence, mvert_float},
    {u"MESCONFIDE", mvext_MesConfidence, mvert_float},
    {u"MESMATRIX", mvext_MesMatrix, mvert_string},
    {u"MESEXTRACT", mvext_MesExtraction, mvert_string},
    {u"MESLABDATE", mvext_MesDate, mvert_date},
    {u"MESLABTIME", mvext_MesTime, mvert_string},
    {u"MESPLAUSI", mvext_MesPlausibility, mvert_string},
    {u"MESPREPARA", mvext_MesPreparation, mvert_string},
    {u"MESRESRELA", mvext_MesResultRelation, mvert_string},
    {u"MESINTERPR", mvext_MesInterpretation, mvert_string},
    {u"MESCOND", mvext_MesCond, mvert_string},
    {u"FIELD_LAB", mvext_FieldLab, mvert_string},
    {u"MESMATURE", mvext_MesMature, mvert_date},
    {u"MESCREADAT", mvext_CreateDate, mvert_datetime},
    {u"MESCREAUSR", mvext_CreateUser, mvert_string},
    {u"MESEDITDAT", mvext_EditDate, mvert_datetime},
    {u"MESEDITUSR", mvext_EditUser, mvert_string},
    {u"QUALI_FLAG", mvext_QualiFlag, mvert_integer},
    {u"QUALI_TEXT", mvext_QualiText, mvert_string},
    {u"QUALI_DATE", mvext_QualiDate, mvert_datetime},
    {u"QUALI_USER", mvext_QualiUser, mvert_string},
}};

// The result points into the constant table, so it stays valid and the caller must not free it.
const TMesValueExtensionType* MesValueExtensionTypeByName(const QString& name)
{
    for (const TMesValueExtensionType& entry : MesValueExtensionTypes) {
        if (Ext_SameTextAZ(QString::fromUtf16(entry.MVExt_Type), name))
            return &entry;
    }
    return nullptr;
}
