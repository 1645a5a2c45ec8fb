// The layer tables of a location object as users choose them for a log element, and the automatic
// choice of one.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

namespace TWLayerTableListsDetail {

// Joins the two parts with a space, the descriptor in brackets, so entries with equal display
// names can still be told apart.
QString NameWithDescriptor(const QString& name, const QString& descriptor)
{
    return name + u' ' + Ext_InBrackets(descriptor);
}

// A layer table holds layers when it has records; ground descriptions hold theirs in class data,
// which this program does not read yet, so such a table offers none.
bool HoldsLayers(const TWClass_Table* table)
{
    // The order of the tests matters: the null check protects the calls after it, and class data
    // is ruled out before records are counted.
    return table && !table->TableStructure()->Description()->IsClassData() && table->RecordCount() > 0;
}

} // namespace TWLayerTableListsDetail

using namespace TWLayerTableListsDetail;

// Appends the tables of types 2 and 40 from the object type definitions, then one entry for each
// non-null layer version table. Version entries carry their table structure as the attached
// object, not the table itself, so versions that share a structure differ only in their text.
void TWClass_BorlexObject::LAYERS_AddTableNames(TBorlexStringList& list, bool addUGLDescriptionTypes) const
{
    TLTO_BuildTableListOptions options;
    if (addUGLDescriptionTypes)
        options |= TLTO_BuildTableListOption::lbtlo_UGL_AddDescriptionTypes;
    ObjectTypeDefinitions()->AddTableNames(list, MakeTableTypeSet({2, 40}), QString(), options);
    if (!LayerVersionTables)
        return;
    // Only this object type labels its version tables by the interpretation group read from their
    // first record.
    const bool sep3 = ObjectDescriptor().compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0;
    for (qsizetype i = 0; i < LayerVersionTables->Count(); ++i) {
        const TWClass_Table* table = LayerVersionTables->Table(i);
        if (!table)
            continue;
        const QString displayName = table->TableStructure()->Description()->DisplayNameCLDefault();
        const QString descriptor = table->Descriptor();
        if (sep3 && table->RecordCount() > 0) {
            const TWClass_Record* first = table->GetRecord(0);
            const QString group = first->GetValue(u"INTGRUPPE"_s).trimmed();
            // An empty group and ERST both keep the table's own display name and descriptor.
            if (group.isEmpty() || group.compare(u"ERST"_s, Qt::CaseInsensitive) == 0) {
                if (!displayName.isEmpty()) {
                    list.AddObject(NameWithDescriptor(displayName, descriptor), table->TableStructure());
                    continue;
                }
            } else {
                // Any other group takes its label from the dictionary, with SV_V plus the group as
                // descriptor: group ABC gives SV_VABC. A code without a long text falls through to
                // the general entry below.
                const QString name =
                    IObjectDictionaryServices::Current().DefaultLongOfCode(u"S3INTGRP"_s, group);
                if (!name.isEmpty()) {
                    list.AddObject(NameWithDescriptor(name, u"SV_V"_s + group), table->TableStructure());
                    continue;
                }
            }
        }
        // Reached by other object types, by tables without records and whenever no special label
        // was found, so no version table is lost from the list.
        list.AddObject(NameWithDescriptor(displayName, descriptor), table->TableStructure());
    }
}

// Works on a local list first, so that only the new names are sorted and entries already in the
// caller's list keep their place. Only the texts are copied; the attached table structures are not
// passed on.
void TWClass_BorlexObject::LAYERS_AddTableNamesLV(TBorlexStringList& list, bool addUGLDescriptionTypes) const
{
    TBorlexStringList entries;
    LAYERS_AddTableNames(entries, addUGLDescriptionTypes);
    QStringList names;
    for (qsizetype i = 0; i < entries.Count(); ++i)
        names.append(entries[i]);
    names.sort();
    const TBorlexStringListUpdate update(list);
    for (const QString& name : names)
        list.Add(u"23\t"_s + name);
}

// Gathers the tables that hold layers in the order of the object type's table names, then picks
// one. The result is a table descriptor, or an empty string without an object type or a candidate.
QString TWClass_BorlexObject::LAYERS_AutoFindTable() const
{
    const TWClass_ObjectType* objectType = FirstObjectType();
    if (!objectType)
        return QString();
    struct TCandidate
    {
        QString Descriptor;
        bool MainTable;
    };
    std::vector<TCandidate> candidates;
    const TWClass_StringList* names = objectType->TableNames();
    for (qsizetype n = 0; names && n < names->Count(); ++n) {
        const TWClass_TableStructure* structure = TABLES_ReadStructure(names->GetString(n));
        const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
        if (!description)
            continue;
        // Type 2 stands for a single table found by its descriptor, whereas type 19 stands for all
        // layer version tables. Each version is entered under its own descriptor but takes the
        // main table flag from the shared description.
        if (description->Tab_Type() == 2) {
            const TWClass_Table* table = TABLES_FindTable(description->Tab_Desc());
            if (HoldsLayers(table))
                candidates.push_back({description->Tab_Desc(), description->IsMainTab()});
        } else if (description->Tab_Type() == 19 && LayerVersionTables) {
            for (qsizetype i = 0; i < LayerVersionTables->Count(); ++i) {
                const TWClass_Table* table = LayerVersionTables->Table(i);
                if (HoldsLayers(table))
                    candidates.push_back({table->Descriptor(), description->IsMainTab()});
            }
        }
    }
    // The first main table wins, else the first candidate: with A not main, B main and C main the
    // result is B.
    for (const TCandidate& candidate : candidates)
        if (candidate.MainTable)
            return candidate.Descriptor;
    return candidates.empty() ? QString() : candidates.front().Descriptor;
}
