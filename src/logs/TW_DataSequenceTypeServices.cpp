/*
 * Answers queries about the data sequence types of a holder through the IBorlexDataSequenceTypes
 * interface. A kind number selects one of the holder's three lists, and the unit of a type comes
 * from its field definition. InstallDataSequenceTypeServices registers the one instance that
 * serves these calls.
 */
#include "logs/TW_DataSequenceTypeServices.h"

#include "foundation/resources/TResourceLanguage.h"
#include "logs/TW_DataSequenceNameObj.h"
#include "logs/TW_DataSequenceNameObjs.h"
#include "logs/TW_DataSequenceType.h"
#include "logs/TW_DataSequenceTypes.h"
#include "logs/TW_DataSequenceTypesHolder.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

namespace TWDataSequenceTypeServicesDetail {

// Kind 2 selects the DP list and 3 the GD list; every other number, 0 included, gives the CPT
// list. Callers check the result for null.
TWClass_DataSequenceTypes* ListOfKind(const TWClass_DataSequenceTypesHolder& holder, int32_t kind)
{
    switch (kind) {
    case 2:
        return holder.DataSequenceTypesDP();
    case 3:
        return holder.DataSequenceTypesGD();
    default:
        return holder.DataSequenceTypesCPT();
    }
}

QString UnitOf(const TWClass_DataSequenceType& type, const QString& unitSystemGUID)
{
    // A type without a field definition has an empty unit.
    const TWClass_FieldDef* field = type.FieldDef();
    return field ? field->GetShortUnitSymbol(unitSystemGUID, gstr_automatic) : QString();
}

// Holds no state: the holder comes with each call, so one instance can serve them all.
class TDataSequenceTypeServices : public IBorlexDataSequenceTypes
{
public:
    int32_t CountTypes(const TWClass_DataSequenceTypesHolder& holder) const override;
    QString GetUnitSymbol(const TWClass_DataSequenceTypesHolder& holder, const QString& dataSequenceName,
                          const QString& unitSystemGUID) const override;
    std::vector<TDataSequenceTypeEntry> TypesOfKind(const TWClass_DataSequenceTypesHolder& holder,
                                                    int32_t kind,
                                                    const QString& unitSystemGUID) const override;
};

} // namespace TWDataSequenceTypeServicesDetail

using namespace TWDataSequenceTypeServicesDetail;

int32_t TDataSequenceTypeServices::CountTypes(const TWClass_DataSequenceTypesHolder& holder) const
{
    return int32_t(holder.CountTypes());
}

QString TDataSequenceTypeServices::GetUnitSymbol(const TWClass_DataSequenceTypesHolder& holder,
                                                 const QString& dataSequenceName,
                                                 const QString& unitSystemGUID) const
{
    // The name is prepared once and looked up in the same form in each list.
    const QString name = TWClass_DataSequenceTypes::PrepareSNDName(dataSequenceName);
    // The lists are tried in the order CPT, DP, GD and the first match decides: a name found in
    // both CPT and GD gets the CPT unit. A match without a unit ends the search too, with an empty
    // result.
    for (int32_t kind : {0, 2, 3})
        if (const TWClass_DataSequenceTypes* list = ListOfKind(holder, kind))
            if (const TWClass_DataSequenceType* type = list->FindSNDName(name))
                return UnitOf(*type, unitSystemGUID);
    return QString();
}

std::vector<TDataSequenceTypeEntry>
TDataSequenceTypeServices::TypesOfKind(const TWClass_DataSequenceTypesHolder& holder, int32_t kind,
                                       const QString& unitSystemGUID) const
{
    std::vector<TDataSequenceTypeEntry> entries;
    const TWClass_DataSequenceTypes* list = ListOfKind(holder, kind);
    // A missing list gives an empty result through the loop condition.
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        const TWClass_DataSequenceType* type = list->DataSequenceType(i);
        // Null types are skipped, so an entry's index can be lower than the type's index in the
        // list.
        if (!type)
            continue;
        TDataSequenceTypeEntry entry;
        entry.Name = type->Name();
        entry.Unit = UnitOf(*type, unitSystemGUID);
        if (const TWClass_DataSequenceNameObjs* names = type->DataSequenceNameObjs())
            for (qsizetype n = 0; n < names->Count(); ++n)
                if (const TWClass_DataSequenceNameObj* name = names->NameObj(n)) {
                    // Both lists grow together, so the same index in DisplayNames and Names
                    // belongs to the same name object.
                    entry.DisplayNames.append(name->DisplayName());
                    entry.Names.append(name->SNDName());
                }
        entries.push_back(entry);
    }
    return entries;
}

void InstallDataSequenceTypeServices()
{
    // Being static, the object outlives this call and the installed pointer stays valid; calling
    // again installs the same object.
    static TDataSequenceTypeServices services;
    IBorlexDataSequenceTypes::Install(&services);
}
