/*
 * Lists the root data types of one measurement description that a database lacks, and creates a
 * chosen one there. Rows gives the list, BeginParameterChoice resets the parameter marks, and
 * ParameterShown and CountText read these marks while the choice is made. Create then works on a
 * private copy, which it cuts down to the marked parameters and may switch to the other model
 * before the database gets it, so the offered data type keeps all its parameters. The marks live
 * in the data type and not in this class, so BeginParameterChoice belongs before the choice and
 * Create after it.
 */
#include "database/datatypemanager/TAddDataTypeToDB.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QStringList>

#include <memory>

using namespace Qt::StringLiterals;

namespace TAddDataTypeToDBDetail {

QString QuotedName(const QString& name)
{
    return u'\'' + name + u'\'';
}

// The marks of the source's parameters onto the copy; both complexes have the same shape.
void CopyChoiceMarks(const TWClass_MeasurementDataType& source, TWClass_MeasurementDataType& copy)
{
    // Data types, groups and fields are paired by position, not by name, so this must run while
    // nothing has been removed from the copy. The double bounds and null checks only end the walk
    // early where one side is shorter or has no list.
    const std::vector<const TWClass_MeasurementDataType*> sources = source.COMPLEX_GetPointer();
    const std::vector<TWClass_MeasurementDataType*> copies = copy.COMPLEX_GetPointer();
    for (size_t m = 0; m < sources.size() && m < copies.size(); ++m) {
        const TWClass_MeasurementParameterGroups* from = sources[m]->MeasurementParameterGroups();
        const TWClass_MeasurementParameterGroups* to = copies[m]->MeasurementParameterGroups();
        for (qsizetype g = 0; from && to && g < from->Count() && g < to->Count(); ++g) {
            const TWClass_FieldDefs* fromFields = from->Group(g)->ParamDefs();
            const TWClass_FieldDefs* toFields = to->Group(g)->ParamDefs();
            for (qsizetype f = 0; fromFields && toFields && f < fromFields->Count() && f < toFields->Count(); ++f)
                toFields->FieldDef(f)->StateIndex = fromFields->FieldDef(f)->StateIndex;
        }
    }
}

} // namespace TAddDataTypeToDBDetail

using namespace TAddDataTypeToDBDetail;

TAddDataTypeToDB::TAddDataTypeToDB(TPJO_Database& database, const TWClass_MeasurementDescription& system)
    : FDatabase(database), FSystem(system)
{
}

std::vector<TAddDataTypeRow> TAddDataTypeToDB::Rows(const QString& search) const
{
    // A search of blanks trims to the empty text and keeps every row.
    const QString text = search.trimmed();
    // A database without a description counts as having no data types, so nothing is left out as
    // already present.
    const TWClass_MeasurementDescription* own = FDatabase.MEASUREMENTS_Description();
    const bool useG78 = BorlexConfigDatabase().UseG78;
    std::vector<TAddDataTypeRow> rows;
    const TWClass_MeasurementDataTypes* types = FSystem.DataTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        TWClass_MeasurementDataType* type = types->DataType(i);
        if (!type)
            continue;
        const QString descriptor = type->Descriptor();
        if (own && own->DATATYPE_ROOT_FindDataType(descriptor))
            continue;
        if (!useG78 && descriptor == u"G78"_s)
            continue;
        const QString name = type->DisplayNameUILocalized();
        if (!text.isEmpty() && !name.contains(text, Qt::CaseInsensitive) &&
            !descriptor.contains(text, Qt::CaseInsensitive))
            continue;
        // The row carries a plain pointer into the collection of FSystem and is usable only as
        // long as the data type lives there.
        rows.push_back({type, name, descriptor, type->MESPARAM_COMPLEX_Count(), type->INFO_GetModelName()});
    }
    return rows;
}

bool TAddDataTypeToDB::NeedsExtension(const TWClass_MeasurementDataType& dataType) const
{
    return FDatabase.MEASUREMENTS_DataBaseNeedMESREGExtension(dataType);
}

QString TAddDataTypeToDB::ExtensionQuestion(const TWClass_MeasurementDataType& dataType)
{
    return LocalizedStringFmt(1049, {TWVariant(dataType.DisplayNameUILocalized())}) + u"\r\n"_s +
           LocalizedString(1067) + u"\r\n\r\n"_s + LocalizedString(5172);
}

bool TAddDataTypeToDB::CanChooseParameters(const TWClass_MeasurementDataType& dataType)
{
    return dataType.INFO_CanAddParameters();
}

void TAddDataTypeToDB::BeginParameterChoice(TWClass_MeasurementDataType& dataType)
{
    // The marks sit on the data type itself, so leftovers of an earlier choice are overwritten
    // here. Where nothing can be chosen they all become 1, and CountText then reports every
    // parameter as chosen.
    dataType.MESPARAM_COMPLEX_SetStateIndexes(CanChooseParameters(dataType) ? -1 : 1);
}

bool TAddDataTypeToDB::ParameterShown(const TWClass_FieldDef& parameter, const TBorlexStringList* programmeFields,
                                      const QString& search)
{
    // Tested ahead of both filters, so a parameter marked 1 stays visible even when the programme
    // lacks it and the search text does not match.
    if (parameter.StateIndex == 1)
        return true;
    // No list means no filter, while an empty list hides every parameter that is not chosen.
    if (programmeFields) {
        bool listed = false;
        for (int i = 0; i < programmeFields->Count() && !listed; ++i)
            listed = programmeFields->Strings(i).compare(parameter.Field_Name(), Qt::CaseInsensitive) == 0;
        if (!listed)
            return false;
    }
    const QString text = search.trimmed();
    return text.isEmpty() || parameter.Field_Long().contains(text, Qt::CaseInsensitive) ||
           parameter.Field_Name().contains(text, Qt::CaseInsensitive);
}

QString TAddDataTypeToDB::CountText(const TWClass_MeasurementDataType& dataType)
{
    // The chosen count goes in first and the total second, so 3 marked parameters out of 12 fill
    // the text with 3 and 12. Both counts cover the whole complex.
    return LocalizedStringFmt(5217, {TWVariant(dataType.MESPARAM_COMPLEX_CountStateIndexes(1)),
                                     TWVariant(dataType.MESPARAM_COMPLEX_Count())}) +
           u'.';
}

QString TAddDataTypeToDB::OtherModelName(const TWClass_MeasurementDataType& dataType)
{
    return LocalizedString(dataType.Option_SDM() ? 5213 : 5212);
}

TAddDataTypeResult TAddDataTypeToDB::Create(const TWClass_MeasurementDataType& dataType, bool otherModel,
                                            const std::function<bool(const QString& question)>& askReserved,
                                            QString& message)
{
    // Cleared first because the declined and not-created results return without setting a text.
    message.clear();
    const QString quotedName = QuotedName(dataType.DisplayNameUILocalized());
    if (FDatabase.MEASUREMENTS_DataTypeExist(dataType.Descriptor())) {
        message = LocalizedStringFmt(7933, {TWVariant(dataType.DisplayNameUILocalized())});
        return TAddDataTypeResult::AlreadyInDatabase;
    }
    std::unique_ptr<TW_Borlex> holder = dataType.CreateCopy();
    auto* copy = static_cast<TWClass_MeasurementDataType*>(holder.get());
    // The copy gets the parent of the original, so a search up the parent chain finds the same
    // ancestors. The holder still owns the copy and frees it on every way out, exceptions
    // included.
    copy->SetParentBorlex(dataType.ParentBorlex());
    // A data type without parameter choice skips this whole block: it is created in its own model
    // whatever otherModel says, and no reserved-name question is asked.
    if (CanChooseParameters(dataType)) {
        // The removal goes by the marks, so they must be on the copy first. With the marks 1, -1,
        // 1 the copy keeps two parameters, while the source still has three for another attempt.
        CopyChoiceMarks(dataType, *copy);
        copy->MESPARAM_COMPLEX_RemoveUnselected();
        const QString empty = copy->MESPARAM_COMPLEX_WithoutParameters();
        if (!empty.isEmpty()) {
            message = LocalizedStringFmt(5219, {TWVariant(QuotedName(empty))}) + u"\r\n"_s + LocalizedString(5220);
            return TAddDataTypeResult::NoParameters;
        }
        // The target follows from the model of the source. The switch comes before the
        // reserved-name check because that check depends on the model the copy ends up with: a
        // large-model type switched to SDM is checked, a small-model type switched to LDM is not.
        if (otherModel)
            copy->MODEL_COMPLEX_Set(dataType.Option_SDM() ? mdmc_toLDM : mdmc_toSDM);
        if (copy->Option_SDM()) {
            const QString reserved = copy->MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage();
            if (!reserved.isEmpty()) {
                const QString question = reserved + u"\r\n"_s + LocalizedString(5223) + u"\r\n\r\n"_s +
                                         LocalizedString(5224) + u"\r\n\r\n"_s + LocalizedString(5225);
                // A missing callback counts as a refusal, so reserved names never pass without an
                // explicit yes.
                if (!askReserved || !askReserved(question))
                    return TAddDataTypeResult::ReservedNamesDeclined;
            }
        }
    }
    // Without object type definitions the list stays empty and the creation still goes ahead.
    QStringList invTypes;
    if (const TWClass_ObjectTypeDefinitions* definitions = FDatabase.DatabaseOTD())
        definitions->GetAllInvTypes(invTypes);
    if (!FDatabase.MEASUREMENTS_ROOT_AddDataType(*copy, madtop_AskLDM, nullptr, invTypes))
        return TAddDataTypeResult::NotCreated;
    message = LocalizedStringFmt(5218, {TWVariant(quotedName)});
    return TAddDataTypeResult::Created;
}
