/*
 * Answers questions about data-sequence types through one stateless object installed behind the
 * IBorlexDataSequenceTypes interface. Each query gets the holder of the type lists as an argument.
 * Display names and type listings pick a list by its kind number, while the unit query lets the
 * holder find the type from the full sequence name. Unknown kinds, missing types and missing
 * definitions lead to empty results rather than errors.
 */
#include "schema/datasequences/TW_DataSequenceTypeServices.h"

#include "foundation/resources/TResourceLanguage.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

namespace TWDataSequenceTypeServicesDetail {

// The list of the kind: the first list for all sequences and the cone penetration tests.
const TWClass_DataSequenceTypes* ListOfKind(const TWClass_DataSequenceTypesHolder& holder, int32_t listKind)
{
    // Kinds 0 and 1 share a list. Another number, such as 4, gives null, which the callers' loops
    // test before they use the list.
    switch (listKind) {
    case 0:
    case 1:
        return holder.DataSequenceTypesCPT();
    case 2:
        return holder.DataSequenceTypesDP();
    case 3:
        return holder.DataSequenceTypesGD();
    default:
        return nullptr;
    }
}

QString UnitOf(const TWClass_DataSequenceType& type, const QString& unitSystemGUID)
{
    // A type without a value definition has an empty unit.
    const TWClass_FieldDef* field = type.FieldDef();
    return field ? field->GetShortUnitSymbol(unitSystemGUID, gstr_automatic) : QString();
}

class TDataSequenceTypeServices : public IBorlexDataSequenceTypes
{
public:
    int32_t CountTypes(const TWClass_DataSequenceTypesHolder& holder) const override
    {
        return int32_t(holder.CountTypes());
    }

    QString GetUnitSymbol(const TWClass_DataSequenceTypesHolder& holder, const QString& dataSequenceName,
                          const QString& unitSystemGUID) const override
    {
        // The prefix of the name chooses the list.
        const TWClass_DataSequenceType* type = holder.FindTypeByFullSNDName(dataSequenceName);
        // An unknown name gives an empty text, just like a type without a value definition, so the
        // caller cannot tell the two cases apart.
        return type ? UnitOf(*type, unitSystemGUID) : QString();
    }

    QString FindDisplayName(const TWClass_DataSequenceTypesHolder& holder, const QString& dataSequenceName,
                            int32_t listKind) const override
    {
        // Here listKind alone chooses the list, and the prefix is merely cut off for the
        // comparison: "_GDS:Temp" with listKind 1 searches the CPT list for "Temp".
        const TWClass_DataSequenceTypes* list = ListOfKind(holder, listKind);
        const QString name = TWClass_DataSequenceTypes::PrepareSNDName(dataSequenceName);
        for (qsizetype t = 0; list && t < list->Count(); ++t) {
            const TWClass_DataSequenceType* type = list->DataSequenceType(t);
            const TWClass_DataSequenceNameObjs* names = type ? type->DataSequenceNameObjs() : nullptr;
            const QString display = names ? names->GetDisplayName(name) : QString();
            // An empty display name does not end the search; the following types are tried as
            // well.
            if (!display.isEmpty())
                return display;
        }
        return QString();
    }

    std::vector<TDataSequenceTypeEntry> TypesOfKind(const TWClass_DataSequenceTypesHolder& holder,
                                                    int32_t kind,
                                                    const QString& unitSystemGUID) const override
    {
        std::vector<TDataSequenceTypeEntry> entries;
        const TWClass_DataSequenceTypes* list = ListOfKind(holder, kind);
        for (qsizetype i = 0; list && i < list->Count(); ++i) {
            const TWClass_DataSequenceType* type = list->DataSequenceType(i);
            // Missing types are skipped, so a position in the result can differ from the index in
            // the list.
            if (!type)
                continue;
            TDataSequenceTypeEntry entry;
            entry.Name = type->Name();
            entry.Unit = UnitOf(*type, unitSystemGUID);
            if (const TWClass_DataSequenceNameObjs* names = type->DataSequenceNameObjs())
                for (qsizetype n = 0; n < names->Count(); ++n)
                    if (const TWClass_DataSequenceNameObj* name = names->NameObj(n)) {
                        // Both lists grow together, so the same index in DisplayNames and Names
                        // belongs to the same entry. An empty display name is appended too, which
                        // keeps them aligned.
                        entry.DisplayNames.append(name->DisplayName());
                        entry.Names.append(name->SNDName());
                    }
            entries.push_back(entry);
        }
        return entries;
    }
};

} // namespace TWDataSequenceTypeServicesDetail

void InstallDataSequenceTypeServices()
{
    // Install receives the address of this object, so it must outlive the call. As a
    // function-local static it is created on the first call and reused by later ones.
    static TWDataSequenceTypeServicesDetail::TDataSequenceTypeServices services;
    IBorlexDataSequenceTypes::Install(&services);
}
