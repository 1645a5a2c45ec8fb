// The TABLES_ family of the location object: structures and tables by descriptor and type, record
// counts, update flags, class data, new INVIDs and copies between objects.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectTablesDetail {

// Source field indexes beyond this bound are not mapped by a copy by field name.
constexpr qsizetype MaxMappedSourceField = 1024;

} // namespace TWBorlexObjectTablesDetail

using namespace TWBorlexObjectTablesDetail;

uint16_t TWClass_BorlexObject::TABLES_TypeOf(const TWClass_Table& table)
{
    // Read only: a table that shares its structure keeps sharing it.
    const TWClass_TableStructure* structure = table.ReadTableStructure();
    // A table without structure or description reports 0, so comparing it with a real table type
    // simply fails and callers need no null check of their own.
    return structure && structure->Description() ? structure->Description()->Tab_Type() : 0;
}

namespace TWBorlexObjectTablesDetail {

// Tries the whole descriptor first and only then the part before the first colon, so a descriptor
// that itself contains a colon wins over the shorter one.
TWClass_TableStructure* CheckedStructure(const TWClass_ObjectTypeDefinitions& definitions,
                                         const QString& descriptor)
{
    TWClass_TableStructure* structure = definitions.TableStructureByDescriptorExt(descriptor);
    if (!structure) {
        const qsizetype colon = descriptor.indexOf(u':');
        // There must be text on both sides of the colon: "ABC:X" is tried again as "ABC", while
        // ":X" and "ABC:" are not.
        if (colon > 0 && colon < descriptor.size() - 1)
            structure = definitions.TableStructureByDescriptorExt(descriptor.left(colon));
    }
    // A structure that has not been marked as checked is reported as not found. The TABLES_
    // lookups by descriptor and by type pass through here or the overload below, so they inherit
    // this rule.
    return structure && structure->ObjectTypeStructureChecked ? structure : nullptr;
}

// The definitions offer one structure for the type, and if that one is not checked the search
// ends. TABLES_FindTableByType goes further and walks through the structures of the type until one
// has a table.
TWClass_TableStructure* CheckedStructure(const TWClass_ObjectTypeDefinitions& definitions, uint16_t tableType)
{
    TWClass_TableStructure* structure = definitions.TableStructureByType(tableType, false, -1);
    return structure && structure->ObjectTypeStructureChecked ? structure : nullptr;
}

} // namespace TWBorlexObjectTablesDetail

// Gives a writable structure, reached through ObjectTypeDefinitions(). Code that merely looks
// something up uses TABLES_ReadStructure, which goes through ReadObjectTypeDefinitions() and
// returns a const structure, so that shared definitions can stay shared.
TWClass_TableStructure* TWClass_BorlexObject::TABLES_FindStructure(const QString& descriptor) const
{
    return TWBorlexObjectTablesDetail::CheckedStructure(*ObjectTypeDefinitions(), descriptor);
}

TWClass_TableStructure* TWClass_BorlexObject::TABLES_FindStructure(uint16_t tableType) const
{
    return TWBorlexObjectTablesDetail::CheckedStructure(*ObjectTypeDefinitions(), tableType);
}

const TWClass_TableStructure* TWClass_BorlexObject::TABLES_ReadStructure(const QString& descriptor) const
{
    return TWBorlexObjectTablesDetail::CheckedStructure(*ReadObjectTypeDefinitions(), descriptor);
}

const TWClass_TableStructure* TWClass_BorlexObject::TABLES_ReadStructure(uint16_t tableType) const
{
    return TWBorlexObjectTablesDetail::CheckedStructure(*ReadObjectTypeDefinitions(), tableType);
}

// Picks the table set by the descriptor's first four characters, ignoring case. These sets are
// held apart from DataTables(), so the loops over DataTables() in this class do not go through
// them. The result is null for other prefixes and for a set that has not been made.
TWClass_Tables* TWClass_BorlexObject::TemporaryTableSet(const QString& descriptor) const
{
    if (descriptor.startsWith(u"SV_V"_s, Qt::CaseInsensitive))
        return LayerVersionTables.get();
    if (descriptor.startsWith(u"HNMT"_s, Qt::CaseInsensitive))
        return PumpingTables.get();
    if (descriptor.startsWith(u"ABRT"_s, Qt::CaseInsensitive))
        return CategorieTables.get();
    return nullptr;
}

// Descriptors with one of the three prefixes are searched in their own set alone; when nothing
// matches there, DataTables() is not tried. Other descriptors must first resolve to a checked
// structure.
TWClass_Table* TWClass_BorlexObject::TABLES_FindTable(const QString& descriptor) const
{
    if (descriptor.startsWith(u"SV_V"_s, Qt::CaseInsensitive) ||
        descriptor.startsWith(u"HNMT"_s, Qt::CaseInsensitive) ||
        descriptor.startsWith(u"ABRT"_s, Qt::CaseInsensitive)) {
        const TWClass_Tables* set = TemporaryTableSet(descriptor);
        if (!set)
            return nullptr;
        // Within a set the four characters after the prefix identify the table: "SV_V0012" looks
        // for "0012". This comparison respects case, unlike the one of the prefix.
        const QString setID = descriptor.mid(4, 4);
        for (qsizetype i = 0; i < set->Count(); ++i) {
            TWClass_Table* table = set->Table(i);
            if (table && table->Descriptor().mid(4, 4) == setID)
                return table;
        }
        return nullptr;
    }
    const TWClass_TableStructure* structure = TABLES_ReadStructure(descriptor);
    if (!structure)
        return nullptr;
    // The search uses the structure's own descriptor, not the argument. That way "ABC:X", once
    // resolved to the structure ABC, finds the table stored under ABC.
    return DataTables()->FindTableByDescriptor(structure->Description()->Tab_Desc());
}

// Several structures can share a type, so the first checked one that really has a table decides;
// the order of AllStructures() therefore matters when more than one has a table.
TWClass_Table* TWClass_BorlexObject::TABLES_FindTableByType(uint16_t tableType) const
{
    for (const TWClass_TableStructure* structure : ReadObjectTypeDefinitions()->AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        if (!structure->ObjectTypeStructureChecked || !description || description->Tab_Type() != tableType)
            continue;
        // A structure without a table does not end the search, since a later structure of the same
        // type may have one.
        if (TWClass_Table* table = TABLES_FindTable(description->Tab_Desc()))
            return table;
    }
    return nullptr;
}

// Finds the table or adds it to the object. The result is still null when the descriptor has no
// checked structure, so callers have to test it.
TWClass_Table* TWClass_BorlexObject::TABLES_TableNeeded(const QString& descriptor)
{
    if (TWClass_Table* table = TABLES_FindTable(descriptor))
        return table;
    return TABLES_CreateObjectTable(descriptor);
}

// The type is first resolved to one structure, and then the table of just that structure is found
// or made. A table under another structure of the same type is not considered.
TWClass_Table* TWClass_BorlexObject::TABLES_TableNeeded(uint16_t tableType)
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(tableType);
    return structure ? TABLES_TableNeeded(structure->Description()->Tab_Desc()) : nullptr;
}

// Derives a class number from the table's description and attaches a new object of that class. It
// must run after the table has received its structure, because without a description it returns at
// once and the table gets no class data.
void TWClass_BorlexObject::CreateTableClassData(TWClass_Table& table) const
{
    const TWClass_TableStructure* structure = table.ReadTableStructure();
    const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
    if (!description)
        return;
    uint16_t classNumber = 0;
    // The order of the cases sets the precedence: a description without class data can still get a
    // class through IsVEZOClassData, a ground description takes its class whatever its descriptor
    // is, and the remaining ones are told apart by descriptor.
    if (!description->IsClassData()) {
        if (description->IsVEZOClassData())
            classNumber = 1011;
    } else if (description->IsObjectGroundDescription()) {
        classNumber = 1270;
    } else {
        const QString descriptor = description->Tab_Desc();
        if (descriptor.startsWith(u"%W1SMPGD"_s))
            classNumber = 539;
        if (Ext_SameTextAZ(descriptor, u"W1GRGRM"_s))
            classNumber = 804;
        else if (Ext_SameTextAZ(descriptor, u"W1GRACTN"_s))
            classNumber = 810;
        else if (Ext_SameTextAZ(descriptor, u"W1GRANLY"_s) || Ext_SameTextAZ(descriptor, u"W1GRPANL"_s))
            classNumber = 811;
        else if (Ext_SameTextAZ(descriptor, u"W1GRDYDA"_s))
            classNumber = 897;
    }
    // A number still at 0 means that no case applied; the table's class data is then left as it
    // is.
    if (classNumber != 0)
        table.SetTableClassData(TW_ClassRegistry::Current().CreateClassByNumber(classNumber));
}

// Fills the new table's own structure from the given one, where the overload below shares it
// instead. DataTables() owns the table. An existing table is not looked for, so a second call adds
// a second table; TABLES_TableNeeded is the way to avoid that.
TWClass_Table* TWClass_BorlexObject::TABLES_CreateObjectTable(const TWClass_TableStructure* structure)
{
    if (!structure)
        return nullptr;
    auto* table = DataTables()->AddClassToCollection<TWClass_Table>();
    table->TableStructure()->AssignClass(structure);
    CreateTableClassData(*table);
    return table;
}

TWClass_Table*
TWClass_BorlexObject::TABLES_CreateObjectTable(std::shared_ptr<const TWClass_TableStructure> structure)
{
    if (!structure)
        return nullptr;
    auto* table = DataTables()->AddClassToCollection<TWClass_Table>();
    // The structure is moved into the table and the local pointer is empty afterwards.
    // CreateTableClassData can follow because it reads the structure back from the table.
    table->ShareTableStructure(std::move(structure));
    CreateTableClassData(*table);
    return table;
}

TWClass_Table* TWClass_BorlexObject::TABLES_CreateObjectTable(const QString& descriptor)
{
    // The table of an object that shares its type's definitions shares its structure with them, as
    // a loaded table does; the definitions stay shared.
    if (const TWClass_ObjectTypeDefinitions* shared = SharedWhileEmpty()) {
        const TWClass_TableStructure* structure = TWBorlexObjectTablesDetail::CheckedStructure(*shared, descriptor);
        // The shared pointer points at the structure but shares ownership with SharedDefinitions.
        // The whole set of definitions therefore stays alive as long as the table holds its
        // structure; a pointer owning the structure alone would delete part of the set.
        return structure ? TABLES_CreateObjectTable(std::shared_ptr<const TWClass_TableStructure>(SharedDefinitions, structure))
                         : nullptr;
    }
    // An object with definitions of its own takes the other way: the table is filled from the
    // structure and shares nothing with the definitions.
    return TABLES_CreateObjectTable(TABLES_FindStructure(descriptor));
}

// Makes a table with the structure and class data of an object table but hands it to the caller.
// It passes through DataTables() for a moment because the creating methods add it there.
std::unique_ptr<TWClass_Table> TWClass_BorlexObject::TABLES_CreateEmptyObjectTable(const QString& descriptor)
{
    TWClass_Table* table = TABLES_CreateObjectTable(descriptor);
    if (!table)
        return nullptr;
    // Delete takes the table out of the set and returns it as an owning pointer. Without release()
    // that temporary would destroy the table which the last line wraps and returns. Deleting by
    // pointer leaves another table with the same descriptor in place.
    DataTables()->Delete(table).release();
    // The table no longer belongs to this object, so its link to the parent is removed before the
    // caller gets it.
    table->SetParentBorlex(nullptr);
    return std::unique_ptr<TWClass_Table>(table);
}

// Adds a table for each checked structure of the type, with no search for one that already exists.
// Call it where the type has no tables yet, for instance after TABLES_DeleteSpezialTabs.
void TWClass_BorlexObject::TABLES_CreateSpezialTables(uint16_t tableType)
{
    for (const TWClass_TableStructure* structure : ReadObjectTypeDefinitions()->AllStructures()) {
        if (structure->ObjectTypeStructureChecked && structure->Description() &&
            structure->Description()->Tab_Type() == tableType)
            TABLES_CreateObjectTable(structure);
    }
}

void TWClass_BorlexObject::TABLES_DeleteTable(const QString& descriptor)
{
    DataTables()->DeleteTableByDescriptor(descriptor);
}

void TWClass_BorlexObject::TABLES_DeleteSpezialTabs(uint16_t tableType)
{
    TWClass_Tables* tables = DataTables();
    // Counting down keeps the indexes still to be visited valid when entry i is removed; counting
    // up would skip the entry that moves into its place.
    for (qsizetype i = tables->Count() - 1; i >= 0; --i) {
        const TWClass_Table* table = tables->Table(i);
        if (table && TABLES_TypeOf(*table) == tableType)
            tables->AtFree(i);
    }
}

void TWClass_BorlexObject::TABLES_RemoveEmptyTables()
{
    TWClass_Tables* tables = DataTables();
    for (qsizetype i = tables->Count() - 1; i >= 0; --i) {
        const TWClass_Table* table = tables->Table(i);
        // Both conditions are needed: a table can have no records and still carry its content as
        // class data, and such a table has to stay.
        if (table && table->RecordCount() == 0 && table->EmptyTableClassData())
            tables->AtFree(i);
    }
}

QString TWClass_BorlexObject::TABLES_GetLongTabNameIPLocalized(const QString& descriptor) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(descriptor);
    return structure ? structure->Description()->DisplayNameIPLocalized() : QString();
}

bool TWClass_BorlexObject::TABLES_TableIsClassData(const QString& descriptor) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(descriptor);
    return structure && structure->Description()->IsClassData();
}

QString TWClass_BorlexObject::TABLES_GetFieldDictDesc(const QString& descriptor, qsizetype fieldIndex) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(descriptor);
    const TWClass_FieldDef* field = structure ? structure->FieldDefs()->FieldDef(fieldIndex) : nullptr;
    QString dictionary;
    if (field)
        field->DICT_GetDictDesc(dictionary);
    return dictionary;
}

// Class data of another class is treated as missing, so the caller can rely on the class number
// when it converts the pointer. The object remains the property of its table.
TW_Borlex* TWClass_BorlexObject::TABLES_FindTableClassData(const QString& descriptor,
                                                           uint16_t classNumber) const
{
    const TWClass_Table* table = TABLES_FindTable(descriptor);
    TW_Borlex* classData = table ? table->TableClassData() : nullptr;
    return classData && classData->IsClassType(classNumber) ? classData : nullptr;
}

// Goes through DataTables() in order and stops at the first class data of the wanted class. The
// descriptor tells the caller which table holds it and is emptied when none does.
TW_Borlex* TWClass_BorlexObject::TABLES_FindTableClassData(uint16_t classNumber, QString& descriptor) const
{
    const TWClass_Tables* tables = DataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TWClass_Table* table = tables->Table(i);
        TW_Borlex* classData = table ? table->TableClassData() : nullptr;
        if (classData && classData->IsClassType(classNumber)) {
            descriptor = table->Descriptor();
            return classData;
        }
    }
    descriptor.clear();
    return nullptr;
}

TW_Borlex* TWClass_BorlexObject::TABLES_FindTableClassData(uint16_t classNumber) const
{
    QString descriptor;
    return TABLES_FindTableClassData(classNumber, descriptor);
}

// Examines the one table that TABLES_FindTableByType returns. If its class data is of another
// class the result is null, even where a second table of the type would fit.
TW_Borlex* TWClass_BorlexObject::TABLES_FindTableClassDataByType(uint16_t tableType,
                                                                 uint16_t classNumber) const
{
    const TWClass_Table* table = TABLES_FindTableByType(tableType);
    TW_Borlex* classData = table ? table->TableClassData() : nullptr;
    return classData && classData->IsClassType(classNumber) ? classData : nullptr;
}

namespace TWBorlexObjectTablesDrawDetail {

// The class data of the table named by source when it draws a preview of itself.
TW_Borlex* PreviewClassData(const TWClass_BorlexObject& object, const QString& source)
{
    const TWClass_Table* table = object.TABLES_FindTable(source);
    const qsizetype open = source.lastIndexOf(u'[');
    // The whole source is tried as a descriptor first, then the text in the closing brackets. For
    // "Profile [W1X]" the last bracket is at 8 and the length is 13, so three characters from
    // position 9 are taken: "W1X".
    if (!table && open >= 0 && source.endsWith(u']'))
        table = object.TABLES_FindTable(source.mid(open + 1, source.size() - open - 2).trimmed());
    TW_Borlex* classData = table ? table->TableClassData() : nullptr;
    return classData && classData->HasClassEditPreview() ? classData : nullptr;
}

} // namespace TWBorlexObjectTablesDrawDetail

// Lists the tables whose class data has a preview. TABLES_DrawBorlexClass applies the same
// HasClassEditPreview test, so a listed table passes it there too as long as its class data is
// unchanged.
void TWClass_BorlexObject::TABLES_AddBorlexDrawClasses(QStringList& list) const
{
    const TWClass_Tables* tables = DataTables();
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        const TWClass_Table* table = tables->Table(i);
        const TW_Borlex* classData = table ? table->TableClassData() : nullptr;
        const TWClass_TableStructure* structure = table ? table->ReadTableStructure() : nullptr;
        if (!classData || !classData->HasClassEditPreview() || !structure)
            continue;
        TabList_AddListItem(list, structure->Description()->DisplayNameDesc(), classData->ClassImageIndex());
    }
}

bool TWClass_BorlexObject::TABLES_DrawBorlexClass(const QString& source, TWO_DeviceContext& drawDC,
                                                  const QRect& destination) const
{
    TW_Borlex* classData = TWBorlexObjectTablesDrawDetail::PreviewClassData(*this, source);
    if (!classData)
        return false;
    QPainter* painter = drawDC.Painter();
    // The result says whether source names class data with a preview, not whether something was
    // drawn: without a painter it is still true.
    if (!painter)
        return true;
    // save and restore enclose both the pen and the drawing, so later output on the same device
    // context finds the painter as it was.
    painter->save();
    drawDC.ApplyPenToPainter();
    classData->DrawClassEditPreview(*painter, destination, 2);
    painter->restore();
    return true;
}

int32_t TWClass_BorlexObject::TABLES_GetRecordCount(const QString& descriptor) const
{
    const TWClass_Table* table = TABLES_FindTable(descriptor);
    return table ? table->RecordCount() : 0;
}

int32_t TWClass_BorlexObject::TABLES_GetTypeDependedRecordCount(const QString& descriptor,
                                                                int32_t layerID) const
{
    const TWClass_Table* table = TABLES_FindTable(descriptor);
    return table ? table->GetTypeDependedRecordCount(layerID) : 0;
}

bool TWClass_BorlexObject::TABLES_HasDataInSepzTable(uint16_t tableType) const
{
    const TWClass_Table* table = TABLES_FindTableByType(tableType);
    return table && table->RecordCount() > 0;
}

// In a table whose layers have components, recordNumber counts within the layer given by layerID,
// not through the whole table. In other tables layerID has no effect and recordNumber is the plain
// position.
TWClass_Record* TWClass_BorlexObject::TABLES_GetRecord(const QString& descriptor, int32_t recordNumber,
                                                       int32_t layerID) const
{
    const TWClass_Table* table = TABLES_FindTable(descriptor);
    if (!table)
        return nullptr;
    const TWClass_TableStructure* structure = table->TableStructure();
    if (structure->Description()->LayerHasComponents())
        return table->FindRecord(recordNumber, layerID, structure->GetDepthLayerIDFld(),
                                 structure->GetDepthLayerCntFld());
    return table->FindRecord(recordNumber);
}

// recordIndex is the plain position in the table, without regard to layers, and so differs from
// the number TABLES_GetRecord expects in a table with components.
bool TWClass_BorlexObject::TABLES_RecordWasInserted(const QString& descriptor, int32_t recordIndex) const
{
    const TWClass_Table* table = TABLES_FindTable(descriptor);
    const TWClass_Record* record = table ? table->FindRecord(recordIndex) : nullptr;
    return record && table->TableData()->RecordIDs_RecordWasInserted(record);
}

// Gives the greatest depth in the table's depth-to field. A missing table, an empty one and one
// without such a field give 0.0, so the overloads below can pass on a null table.
double TWClass_BorlexObject::TABLES_GetMaxTableDepth(const TWClass_Table* table) const
{
    if (!table || table->RecordCount() == 0)
        return 0.0;
    const TWClass_TableStructure* structure = table->TableStructure();
    const int32_t depthTo = structure->GetDepthToFldNr();
    if (depthTo == -1)
        return 0.0;
    const uint16_t type = TABLES_TypeOf(*table);
    // For these types the last main record is taken as the deepest, which holds only while the
    // records are in depth order. With bottoms 2.0, 5.5 and 4.0 such a table gives 4.0, while the
    // other types search all records and give 5.5.
    if (type == 2 || type == 19 || type == 40) {
        // The layer number -1 stands for the main layers, so components are not counted. The index
        // of the last record has to be looked up with the same -1, or it would point into another
        // sequence.
        const int32_t mainCount = table->GetTypeDependedRecordCount(-1);
        const TWClass_Record* last =
            structure->Description()->LayerHasComponents()
                ? table->FindRecord(mainCount - 1, -1, structure->GetDepthLayerIDFld(),
                                    structure->GetDepthLayerCntFld())
                : table->FindRecord(mainCount - 1);
        return last ? last->GetValueReal(depthTo) : 0.0;
    }
    // The search starts at 0.0, so a table with nothing but negative depths gives 0.0.
    double maximum = 0.0;
    for (int32_t i = 0; i < table->RecordCount(); ++i)
        maximum = std::max(maximum, table->GetRecord(i)->GetValueReal(depthTo));
    return maximum;
}

double TWClass_BorlexObject::TABLES_GetMaxTableDepth(const QString& descriptor) const
{
    return TABLES_GetMaxTableDepth(TABLES_FindTable(descriptor));
}

double TWClass_BorlexObject::TABLES_GetMaxTableDepth(uint16_t tableType) const
{
    return TABLES_GetMaxTableDepth(TABLES_FindTableByType(tableType));
}

// Splits a macro such as "TAB(3)" into table and record. recordNumber is an index from 0 or a
// code: -1 for a record that was not found or an unreadable number, -2 when no record could be
// asked for, -3 for a list of records joined by listDelimiter. Callers must test for the codes
// before using it as an index.
TWClass_TableStructure* TWClass_BorlexObject::TABLES_FindMacroTable(const QString& macro,
                                                                    const QString& predefinedINVID,
                                                                    QString& tableName, int32_t& recordNumber,
                                                                    QString& listDelimiter) const
{
    recordNumber = -2;
    listDelimiter = u"\r\n"_s;
    QString spec;
    const qsizetype open = macro.indexOf(u'(');
    if (open >= 0) {
        // The name ends at the first opening bracket, but the record part lies between the last
        // opening and the last closing one: "A(B)(2)" gives the table "A" and the part "2".
        // Without a closing bracket the part stays empty and recordNumber stays -2.
        tableName = macro.left(open);
        const qsizetype lastOpen = macro.lastIndexOf(u'(');
        const qsizetype lastClose = macro.lastIndexOf(u')');
        if (lastClose > lastOpen)
            spec = macro.mid(lastOpen + 1, lastClose - lastOpen - 1);
    } else {
        tableName = macro;
    }
    // Two fixed names stand for the tables of type 9 and type 8, whatever their descriptors are in
    // this object type. The caller receives the real descriptor in tableName; if the type has no
    // checked structure, the fixed name remains.
    if (Ext_SameTextAZ(tableName, u"PRBREG"_s)) {
        if (const TWClass_TableStructure* samples = TABLES_ReadStructure(uint16_t(9)))
            tableName = samples->Description()->Tab_Desc();
    } else if (Ext_SameTextAZ(tableName, u"FILREG"_s)) {
        if (const TWClass_TableStructure* filters = TABLES_ReadStructure(uint16_t(8)))
            tableName = filters->Description()->Tab_Desc();
    }
    TWClass_TableStructure* structure = TABLES_FindStructure(tableName);
    const TWClass_Table* table = TABLES_FindTable(tableName);
    // "~" asks for the last main record: with four of them the index is 3, and with none it is -1.
    // Without a table the code -2 remains.
    if (spec == u"~") {
        if (table)
            recordNumber = table->GetTypeDependedRecordCount(-1) - 1;
    } else if (Ext_SameTextAZ(spec, u"%INVID"_s)) {
        // "%INVID" takes the record from the INVID supplied by the caller. When that is empty or
        // there is no table, recordNumber keeps -2.
        if (!predefinedINVID.isEmpty() && table) {
            int32_t index = -1;
            table->FindRecordByINVID(predefinedINVID, index);
            recordNumber = index;
        }
    } else if (spec.startsWith(u"%Find:"_s, Qt::CaseInsensitive)) {
        // "%Find:F=V" looks for the first record whose field F holds exactly V. The prefix has six
        // characters, hence mid(6). The first equals sign separates the two, so V may contain more
        // of them.
        if (structure && table) {
            const QString condition = spec.mid(6);
            const qsizetype equals = condition.indexOf(u'=');
            const QString fieldName = equals >= 0 ? condition.left(equals) : condition;
            // Without an equals sign the value is empty, and the search finds the first record in
            // which the field is empty.
            const QString value = equals >= 0 ? condition.mid(equals + 1) : QString();
            const qsizetype field = table->TableStructure()->FieldDefs()->FindFieldIndex(fieldName);
            if (field >= 0) {
                // From here on the field is known, so a failed search yields -1; an unknown field
                // name leaves -2.
                recordNumber = -1;
                for (int32_t i = 0; i < table->RecordCount(); ++i) {
                    if (table->GetRecord(i)->GetValue(field) == value) {
                        recordNumber = i;
                        break;
                    }
                }
            }
        }
    } else if (!spec.isEmpty()) {
        // A star asks for a list, and the text after it is the delimiter: "*; " joins with "; ",
        // while "*" alone falls back to a line break.
        if (spec.startsWith(u'*')) {
            recordNumber = -3;
            listDelimiter = spec.mid(1);
            if (listDelimiter.isEmpty())
                listDelimiter = u"\r\n"_s;
        } else {
            qint64 number = 0;
            // Macros count records from 1 and the tables from 0, so "3" becomes 2. "0" becomes -1,
            // the same as text that is not a number.
            recordNumber = Ext_TryStrToInt64(spec, number) ? static_cast<int32_t>(number - 1) : -1;
        }
    }
    return structure;
}

// Clears the object's own flag together with those of the tables in DataTables().
// TABLES_SetAllUpdStatus is its counterpart, so a new flag should be handled in both.
void TWClass_BorlexObject::TABLES_ResetUpdateFlags()
{
    LocRegUpdate = false;
    // Well versions and data-sequence blobs are not built here yet: their ids are not kept apart.
    const TWClass_Tables* tables = DataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        if (TWClass_Table* table = tables->Table(i))
            table->STATE_ResetUpdateFlags(false, false);
    }
}

void TWClass_BorlexObject::TABLES_SetAllUpdStatus()
{
    LocRegUpdate = true;
    const TWClass_Tables* tables = DataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        if (TWClass_Table* table = tables->Table(i))
            table->STATE_SetFullUpdateFlags();
    }
}

// The flags are set first so that the calculation works on them. Its return value is not used
// here.
void TWClass_BorlexObject::TABLES_SetUpdateFlagsBeforeImport()
{
    TABLES_SetAllUpdStatus();
    TABLES_CalculateUpdated();
}

bool TWClass_BorlexObject::TABLES_CalculateUpdated()
{
    bool result = false;
    const TWClass_Tables* tables = DataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        TWClass_Table* table = tables->Table(i);
        if (!table)
            continue;
        TWClass_TableData* data = table->TableData();
        const uint16_t type = TABLES_TypeOf(*table);
        // Changes in class data and in version tables are not worked out from records; their
        // WasUpdateC is taken as it stands. For the rest STATE_CalculateUpdated stands on the left
        // of the "or" so that it runs for each table even when result is already true; swapping
        // the sides would skip tables.
        if (!table->EmptyTableClassData() || WELL_IsVersionTableType(type))
            result = result || data->WasUpdateC;
        else
            result = table->STATE_CalculateUpdated() || result;
        // This flag makes the table count as changed whatever the calculation above has found, and
        // so the whole object as well.
        if (data->DuplRecIDsLoaded) {
            data->WasUpdateC = true;
            result = true;
        }
    }
    return result;
}

// Works on tables marked in WasUpdateC and leaves the others alone, so the marks must be up to
// date before the call.
void TWClass_BorlexObject::TABLES_RecodeInputCodes()
{
    const TWClass_Tables* tables = DataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        TWClass_Table* table = tables->Table(i);
        if (table && table->TableData()->WasUpdateC)
            table->RecodeInputCodes();
    }
}

// Puts an INVID together from the project ID, the object ID in four digits, the type text and a
// running number in three digits. If the highest number in the table is 4, the new one ends in
// "005". Nothing is stored: the caller must write the INVID into a record before asking for the
// next.
QString TWClass_BorlexObject::TABLES_GetNewInvID(const TWClass_Table* table, qsizetype invidField) const
{
    int32_t highest = 0;
    if (table) {
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            qint64 number = 0;
            // The running number sits in the last three of 16 characters, at positions 13 to 15.
            // An INVID that is too short or has no number there is passed over. Numbers are not
            // filled in again: with 1 and 4 in use the next is 5.
            if (Ext_TryStrToInt64(table->GetRecord(i)->GetValue(invidField).mid(13, 3), number))
                highest = std::max<int32_t>(highest, static_cast<int32_t>(number));
        }
    }
    // Without a table three question marks take the place of the type, which keeps the length, and
    // the running number is 001.
    const QString invType = table && table->TableStructure()
                                ? table->TableStructure()->Description()->GetInvTypeDesc()
                                : u"???"_s;
    return ProjectID() + Ext_IntToStrZero(ObjectID(), 4) + invType + Ext_IntToStrZero(highest + 1, 3);
}

bool TWClass_BorlexObject::TABLES_GetInvIdByRecId(uint16_t tableType, int32_t recordID, QString& invid) const
{
    invid.clear();
    const TWClass_Table* table = TABLES_FindTableByType(tableType);
    if (!table)
        return false;
    // The object has a single INVID for itself, so recordID plays no part for type 1; a table of
    // that type must exist all the same.
    if (tableType == 1) {
        invid = INVID_GetLocationINVID();
        return true;
    }
    const TWClass_Record* record = table->FindRecordByRecordID(recordID);
    if (!record)
        return false;
    // Tables of types 6, 8 and 9 hold the INVID in field 2, the others in field 0. A value that
    // does not have 16 characters gives false, though invid still contains it.
    invid = record->GetValue(tableType == 6 || tableType == 8 || tableType == 9 ? 2 : 0);
    return invid.size() == 16;
}

bool TWClass_BorlexObject::TABLES_ObjectHasOnlyGeneralData(TPJO_ImportLOCOptions options)
{
    return (options & (ImportLOCOption(ilo_ObjectQueryEdit) | ImportLOCOption(ilo_ImportGeneralData))) != 0;
}

// Replaces the records of the target table with copies of the source's, matching fields by name.
// The field map is built once and then applied to each record.
void TWClass_BorlexObject::TABLES_AssignDataByFieldName(const TWClass_BorlexObject& source,
                                                        const QString& sourceDescriptor,
                                                        const QString& targetDescriptor,
                                                        const QStringList* changeList)
{
    const TWClass_Table* sourceTable = source.TABLES_FindTable(sourceDescriptor);
    // An empty or missing source returns before the target is touched, so its records survive;
    // they are cleared only once there is something to copy and a table to receive it.
    if (!sourceTable || sourceTable->RecordCount() == 0)
        return;
    TWClass_Table* target = TABLES_TableNeeded(targetDescriptor);
    if (!target)
        return;
    target->TableData()->ClearRecords();
    const TWClass_FieldDefs* sourceFields = sourceTable->ReadTableStructure()->FieldDefs();
    const TWClass_FieldDefs* targetFields = target->ReadTableStructure()->FieldDefs();
    // Source field index -> target field index; the key fields 0 and 1 are never copied.
    std::vector<std::pair<qsizetype, qsizetype>> fieldMap;
    // The last index is limited by both the field count and the bound: a source with 10 fields is
    // mapped from 2 to 9, one with 2 fields not at all, and its records then arrive without copied
    // values.
    const qsizetype last = std::min(sourceFields->Count() - 1, MaxMappedSourceField);
    for (qsizetype sourceIndex = 2; sourceIndex <= last; ++sourceIndex) {
        const TWClass_FieldDef* sourceField = sourceFields->FieldDef(sourceIndex);
        if (!sourceField)
            continue;
        QString targetName = sourceFields->GetFieldName(sourceIndex);
        // An entry "OLD|NEW" sends the source field OLD to the target field NEW. The first entry
        // that fits is used, and the comparison respects case; fields without an entry keep their
        // name.
        if (changeList) {
            for (const QString& entry : *changeList) {
                const qsizetype bar = entry.indexOf(u'|');
                if (bar >= 0 && entry.left(bar) == targetName) {
                    targetName = entry.mid(bar + 1);
                    break;
                }
            }
        }
        qsizetype targetIndex = -1;
        const TWClass_FieldDef* targetField = targetFields->FindFieldDef(targetName, targetIndex);
        // A field that the target does not have, or whose definition does not accept the source
        // field, is left out without notice, and the rest of the record is still copied.
        if (targetField && targetField->CanAssignData(sourceField))
            fieldMap.emplace_back(sourceIndex, targetIndex);
    }
    for (int32_t i = 0; i < sourceTable->RecordCount(); ++i) {
        const TWClass_Record* record = sourceTable->GetRecord(i);
        if (record->IsEmpty())
            continue;
        // The copy takes over the record ID of the source, so references to a record by its ID
        // still fit after the copy.
        TWClass_Record* copy = target->TableData()->AppendRecord(record->RecordID, true);
        for (const auto& [from, to] : fieldMap)
            copy->AddValue(to, record->GetValue(from));
    }
    target->TableData()->WasUpdateC = true;
}

// Copies class data between objects whose types may differ. Each object's own definitions are
// asked whether the table has class data, and only when both agree is it replaced.
void TWClass_BorlexObject::TABLES_AssignClassData(const TWClass_BorlexObject& source)
{
    const TWClass_Tables* sourceTables = source.DataTables();
    for (qsizetype i = 0; i < sourceTables->Count(); ++i) {
        const TWClass_Table* sourceTable = sourceTables->Table(i);
        const TWClass_TableStructure* sourceStructure =
            sourceTable ? source.TABLES_ReadStructure(sourceTable->Descriptor()) : nullptr;
        if (!sourceStructure || !sourceStructure->Description()->HasClassData())
            continue;
        TWClass_Table* table = TABLES_TableNeeded(sourceTable->Descriptor());
        if (!table)
            return;
        const TWClass_TableStructure* structure = TABLES_ReadStructure(sourceTable->Descriptor());
        if (!structure || !structure->Description()->HasClassData())
            continue;
        table->TableData()->WasUpdateC = true;
        const TW_Borlex* sourceClassData = sourceTable->TableClassData();
        // The target receives a copy, so the two objects do not share class data. If the source
        // has none, a plain TW_Borlex takes its place, and what the target held before does not
        // remain.
        table->SetTableClassData(sourceClassData ? sourceClassData->CreateRootClassCopy()
                                                 : TW_Borlex::CreateRoot<TW_Borlex>());
    }
}

// Discards the object's tables first, so it must not be called on an object whose data is still
// needed. Then each structure, checked or not, gets a table with one record.
void TWClass_BorlexObject::TABLES_CreateDummyRecordWithData()
{
    DataTables()->FreeAll();
    for (const TWClass_TableStructure* structure : ReadObjectTypeDefinitions()->AllStructures()) {
        TWClass_Table* table = TABLES_CreateObjectTable(structure);
        if (!table)
            continue;
        TWClass_Record* record = table->AppendObjectRecord(false);
        const TWClass_FieldDefs* fields = structure->FieldDefs();
        for (qsizetype f = 0; f < fields->Count(); ++f) {
            // Each value is chosen to suit the field's type letter. A field of another type keeps
            // what AppendObjectRecord has put into it.
            switch (fields->FieldDef(f)->Field_TypeC().unicode()) {
            case u'C':
                record->SetValue(f, u"A"_s);
                break;
            case u'D':
                record->SetValue(f, u"03.01.1964"_s);
                break;
            case u'M':
                record->SetValue(f, u"B"_s);
                break;
            case u'N':
                record->SetValue(f, u"1"_s);
                break;
            default:
                break;
            }
        }
    }
}

// Removes at most one record, and only if it is the last and is empty; empty records further up
// remain.
void TWClass_BorlexObject::TABLES_DeleteLastEmptyRecord(const QString& descriptor, int32_t layerID)
{
    TWClass_Table* table = TABLES_FindTable(descriptor);
    if (!table)
        return;
    if (table->TableStructure()->Description()->LayerHasComponents()) {
        // In a table with components the last record is the last one within the layer, so count,
        // lookup and deletion all use the same layerID. The deletion goes through
        // LAYERS_DeleteRecord with that layer number instead of directly through the table.
        const int32_t count = table->GetTypeDependedRecordCount(layerID);
        const TWClass_Record* last = count > 0 ? TABLES_GetRecord(descriptor, count - 1, layerID) : nullptr;
        if (last && table->RecordEmpty(last))
            LAYERS_DeleteRecord(descriptor, count - 1, layerID);
        return;
    }
    const int32_t last = table->RecordCount() - 1;
    if (last >= 0 && table->RecordEmpty(last))
        table->DeleteRecord(last);
}

// Fills the list with field names for types 1, 8 and 9 and adds nothing for others. The returned
// long name of the first primary sign field exists for types 8 and 9 alone; an empty result
// therefore does not mean that the list is empty.
QString TWClass_BorlexObject::TABLES_GetINVTabFieldNames(uint16_t invTableType, TBorlexStringList& list,
                                                         TLTO_BuildFieldListOptions options,
                                                         qsizetype startField) const
{
    const TBorlexStringListUpdate update(list);
    const TWClass_ObjectTypeDefinitions& definitions = *ReadObjectTypeDefinitions();
    if (invTableType == 1) {
        definitions.GetFieldNamesExt(list, MakeTableTypeSet({1}), ObjectDescriptor(), startField, options);
        return QString();
    }
    if (invTableType != 8 && invTableType != 9)
        return QString();
    const TWClass_TableStructure* structure = TABLES_ReadStructure(invTableType);
    if (!structure)
        return QString();
    definitions.GetFieldNamesExt(structure->Description()->Tab_Desc(), list, startField, options);
    const qsizetype primary = structure->FieldDefs()->GetFirstPrimarySignField();
    return primary >= 0 ? structure->FieldDefs()->GetFieldLongName(primary) : QString();
}

void TWClass_BorlexObject::TABLES_SetGridFldIndexes(const TWClass_TableStructure& structure,
                                                    QList<int32_t>& indexes) const
{
    indexes.clear();
    // For this descriptor the fields come from the table of DesignProfile, not from the structure
    // passed in. They start at index 3: six fields give 3, 4 and 5, while three or fewer, or no
    // profile, give an empty list.
    if (Ext_SameTextAZ(structure.Description()->Tab_Desc(), u"$DPSTRUC"_s)) {
        const qsizetype fields = DesignProfile ? DesignProfile->TableStructure()->FieldDefs()->Count() : 0;
        for (qsizetype i = 3; fields > 3 && i < fields; ++i)
            indexes.append(static_cast<int32_t>(i));
        return;
    }
    ObjectTypeDefinitions()->PrepareGridFldIndexes(ObjectDescriptor(), structure, indexes);
}

void TWClass_BorlexObject::TABLES_SetGridFldIndexes(const QString& descriptor, QList<int32_t>& indexes) const
{
    // Cleared before the lookup so that an unknown descriptor leaves an empty list, not the
    // indexes of an earlier call.
    indexes.clear();
    if (const TWClass_TableStructure* structure = TABLES_ReadStructure(descriptor))
        TABLES_SetGridFldIndexes(*structure, indexes);
}

TW_Borlex* TWClass_BorlexObject::TABLES_FindLayerDataClass(const QString& dataSource) const
{
    const TWClass_Table* table = TABLES_FindTable(dataSource);
    QString macro;
    if (!table) {
        const qsizetype colon = dataSource.indexOf(u':');
        const QString tablePart = colon >= 0 ? dataSource.left(colon) : dataSource;
        macro = colon >= 0 ? dataSource.mid(colon + 1) : QString();
        if (tablePart.isEmpty() || macro.isEmpty())
            return nullptr;
        table = TABLES_FindTable(tablePart);
        if (!table)
            return nullptr;
    }
    // A table with class data answers with that data and only if it is of class 539; a table
    // without it answers with itself. Callers thus receive two different kinds of object and have
    // to tell them apart.
    if (table->TableStructure()->Description()->IsClassData()) {
        // A borehole of a ground description is reached only through the ground-description
        // classes; a single borehole is its own layer data.
        TW_Borlex* classData = table->TableClassData();
        return classData && classData->IsClassType(539) ? classData : nullptr;
    }
    // Casting const away is valid here because TABLES_FindTable returned the table as a non-const
    // pointer; only the local variable made it const.
    return macro.isEmpty() ? const_cast<TWClass_Table*>(table) : nullptr;
}

void TWClass_BorlexObject::TABLES_AssignGENDATA(TWClass_BorlexObject& source)
{
    // As GENDATA_SetFieldContent(name, source.GENDATA_GetFieldContent(name), true) for every field
    // of the source's master-data tables, with each table's record looked up once instead of once
    // per field: a field takes the first non-empty value of the source tables that hold it
    // (BORLEXGUID only from the main table) and is set in every table here that holds it; a record
    // is made, with its defaults, only when a field is looked up or set in its table.
    const std::vector<const TWClass_TableStructure*> sourceStructures = source.GeneralDataStructures();
    const std::vector<const TWClass_TableStructure*> ownStructures = GeneralDataStructures();
    // Each entry has three states: no value means not looked up yet, a null pointer means looked
    // up without a result, and otherwise it is the record. This way a failed lookup is remembered
    // and not repeated.
    std::vector<std::optional<TWClass_Record*>> sourceRecords(sourceStructures.size());
    std::vector<std::optional<TWClass_Record*>> ownRecords(ownStructures.size());
    const auto recordOf = [](TWClass_BorlexObject& object, const TWClass_TableStructure& structure,
                             std::optional<TWClass_Record*>& kept) {
        if (!kept)
            kept = object.GENDATA_FindRecord(structure.Description()->Tab_Desc());
        return *kept;
    };
    const auto sourceValue = [&](const QString& name) {
        const bool mainOnly = Ext_SameTextAZ(name, u"BORLEXGUID"_s);
        for (size_t s = 0; s < sourceStructures.size(); ++s) {
            const TWClass_TableStructure& structure = *sourceStructures[s];
            if (mainOnly && !structure.IsMainGeneralDataTable())
                continue;
            const qsizetype field = structure.FieldDefs()->FindFieldIndex(name);
            if (field < 0)
                continue;
            const TWClass_Record* record = recordOf(source, structure, sourceRecords[s]);
            const QString value = record ? record->GetValue(field) : QString();
            if (!value.isEmpty())
                return value;
        }
        return QString();
    };
    for (const TWClass_TableStructure* structure : sourceStructures) {
        const TWClass_FieldDefs& fields = *structure->FieldDefs();
        for (qsizetype f = 0; f < fields.Count(); ++f) {
            const QString name = fields.GetFieldName(f);
            // An empty value is carried over like any other, so a field with no content in the
            // source is emptied here. A name that occurs in several source tables comes up again,
            // but gives the same value and so changes nothing the second time.
            const QString value = sourceValue(name);
            bool changed = false;
            for (size_t o = 0; o < ownStructures.size(); ++o) {
                const qsizetype field = ownStructures[o]->FieldDefs()->FindFieldIndex(name);
                if (field < 0)
                    continue;
                TWClass_Record* record = recordOf(*this, *ownStructures[o], ownRecords[o]);
                // Equal values are skipped so that an unchanged record is not marked for update
                // and changed stays false.
                if (!record || record->GetValue(field) == value)
                    continue;
                record->SetValue(field, value);
                record->SetRecordState(trst_update);
                changed = true;
            }
            // Runs once per field name, after the tables holding it have their new value, and not
            // once for each table.
            if (changed)
                TABLES_CheckSetLocRegUpdate(name);
        }
        // The table is marked even if none of its values differed; the marks on single records are
        // set above only for real changes.
        if (TWClass_Table* own = TABLES_FindTable(structure->Description()->Tab_Desc()))
            own->TableData()->WasUpdateC = true;
    }
    // The loop above has put the main table's BORLEXGUID into each table here that holds the
    // field. This pass then gives the tables the value of their own counterpart in the source, so
    // it has to come last or it would be overwritten.
    const TWClass_Tables& sourceTables = *source.DataTables();
    for (qsizetype i = 0; i < sourceTables.Count(); ++i) {
        const TWClass_Table* sourceTable = sourceTables.Table(i);
        if (!sourceTable || TABLES_TypeOf(*sourceTable) != 1)
            continue;
        const qsizetype sourceField =
            sourceTable->ReadTableStructure()->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s);
        TWClass_Table* own = TABLES_FindTable(sourceTable->Descriptor());
        const qsizetype ownField =
            own ? own->ReadTableStructure()->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s) : -1;
        const TWClass_Record* sourceRecord = sourceTable->FindRecord(0);
        TWClass_Record* ownRecord = own ? own->FindRecord(0) : nullptr;
        if (sourceField < 0 || ownField < 0 || !sourceRecord || !ownRecord)
            continue;
        ownRecord->SetValue(ownField, sourceRecord->GetValue(sourceField));
        own->TableData()->WasUpdateC = true;
    }
}

// Takes over the data of an object whose type may differ. General data and class data have their
// own methods and go first; the remaining tables are then copied field by field under the same
// descriptor.
void TWClass_BorlexObject::TABLES_AssignMapObjectType(TWClass_BorlexObject& source, bool clearSourceTables)
{
    TABLES_AssignGENDATA(source);
    TABLES_AssignClassData(source);
    TWClass_Tables& sourceTables = *source.DataTables();
    for (qsizetype i = 0; i < sourceTables.Count(); ++i) {
        TWClass_Table* sourceTable = sourceTables.Table(i);
        // Tables of type 1 have already been handled by TABLES_AssignGENDATA, which merges values
        // field by field; copying them here would clear and rebuild their records.
        if (!sourceTable || TABLES_TypeOf(*sourceTable) == 1)
            continue;
        TABLES_AssignDataByFieldName(source, sourceTable->Descriptor(), sourceTable->Descriptor(), nullptr);
        // The source may be cleared only after its records have been copied. Its tables of type 1
        // and its class data are not cleared here.
        if (clearSourceTables)
            sourceTable->TableData()->ClearRecords();
    }
}

// Returns true when something was found and replaced. With an empty oldContent or searched it
// returns false and leaves newContent empty, so take newContent as the new text only after looking
// at the result.
bool TWClass_BorlexObject::TABLES_ReplaceCodes(const TWClass_TableStructure& structure, qsizetype fieldIndex,
                                               const QString& oldContent, const QString& searched,
                                               const QString& replacement, QString& newContent) const
{
    newContent.clear();
    if (oldContent.isEmpty() || searched.isEmpty())
        return false;
    const QString dictionary = structure.FieldDefs()->GetFieldDictionaryDesc(fieldIndex);
    // Without a dictionary the content is plain text, and each occurrence is replaced, even inside
    // a word: "ab" to "x" turns "abcab" into "xcx".
    if (dictionary.isEmpty()) {
        newContent = oldContent;
        newContent.replace(searched, replacement, Qt::CaseSensitive);
        return oldContent.contains(searched, Qt::CaseSensitive);
    }
    // A dictionary that cannot be read leaves the content as it is: nothing may be lost because a
    // code could not be checked.
    std::vector<TObjectCodePiece> pieces;
    const int32_t field = static_cast<int32_t>(fieldIndex);
    if (!IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(dictionary) ||
        !IObjectDictionaryServices::Current().CutContent(dictionary, structure.IsSEPCompatible(field),
                                                         structure.GetSEPDefWB(field), oldContent, pieces)) {
        newContent = oldContent;
        return false;
    }
    // A leading quote says that free text is searched, not a code: 'sand' in quotes is compared as
    // sand with quoted pieces, while sand without quotes is compared with codes only.
    const bool searchedQuoted = searched.startsWith(u'\'');
    QString searchedText = searched;
    if (searchedQuoted) {
        searchedText.remove(0, 1);
        if (searchedText.endsWith(u'\''))
            searchedText.chop(1);
    }
    bool result = false;
    for (const TObjectCodePiece& piece : pieces) {
        // A piece with CutCode 0 ends the walk; neither it nor what follows goes into newContent.
        if (piece.CutCode == 0)
            break;
        QString text;
        // From 3 upwards a piece is treated as a code and must equal the searched text as a whole:
        // searching "S" does not touch a code "SG". That is the difference from the plain text
        // replacement above.
        if (piece.CutCode >= 3) {
            if (!searchedQuoted && piece.Text == searched) {
                text = replacement;
                result = true;
            } else {
                text = piece.Text;
            }
        } else if (piece.CutCode == 2) {
            if (searchedQuoted && piece.Text == searchedText) {
                // The replacement goes in as it is, without quotes being added. To stay free text
                // it has to bring its own, whereas an unmatched piece gets its quotes back below.
                text = replacement;
                result = true;
            } else {
                text = u'\'' + piece.Text + u'\'';
            }
        } else {
            // The remaining pieces are written back with just an opening quote and are never
            // replaced.
            text = u'\'' + piece.Text;
        }
        // A code or text taken out takes its separator along.
        if (text.isEmpty())
            continue;
        newContent += text;
        // A null separator means that the piece had none; appending it would put a null character
        // into the content.
        if (!piece.Separator.isNull())
            newContent += piece.Separator;
    }
    return result;
}
