// The field lists against the database layer, the history table, and the name lists of the
// user interface.

#include "schema/fields/TW_FieldDefs.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TBorlexFieldTypeDef.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_TreeNodeDatas.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_ReadCommand.h"
#include "sql/TWDO_DF_TabDef.h"

#include <algorithm>
#include <iterator>
#include <memory>

using namespace Qt::StringLiterals;

// --- Database layer -----------------------------------------------------------------------------

void TWClass_FieldDefs::AssignToDFTabDef(TWDO_DF_TabDef& tabDef) const
{
    tabDef.FreeAll();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (!field)
            continue;
        TBorlexFieldType type = field->FieldTypeType();
        uint8_t length = field->Field_Len();
        // The definitions give the record id four digits, a small integer on the servers, while an
        // object's table may hold more rows than that: its column is a 32-bit integer everywhere.
        if (type == brlxft_Small && Ext_SameTextAZ(field->Field_Name(), u"RECID"_s)) {
            type = brlxft_Long;
            length = static_cast<uint8_t>(FieldTypeDef(brlxft_Long).DefaultLength);
        }
        tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(field->Field_Name(), type, length,
                                                         field->Field_Opt(), field->PhysicalDataType,
                                                         field->PhysicalIndex));
    }
}

void TWClass_FieldDefs::AppendFieldsFromDFTabDef(const TWDO_DF_TabDef& tabDef)
{
    for (qsizetype i = Count(); i < tabDef.Count(); ++i) {
        const TWDO_DF_FldEntry* entry = tabDef.At(i);
        if (!entry)
            continue;
        auto* field = AddClassToCollection<TWClass_FieldDef>();
        field->SetField_Name(entry->FldName);
        field->SetField_Long(entry->FldName);
        field->SetFieldTypeType(entry->FldType);
        if (entry->FldType == brlxft_Text)
            field->SetField_Len(entry->FldLen);
        field->SetField_Cnt(static_cast<uint16_t>(i + 1));
        field->PhysicalDataType = entry->FldBDETyp;
        field->PhysicalIndex = entry->PhysIndex;
    }
}

void TWClass_FieldDefs::GetPhysDataTypesFromDFTabDef(const TWDO_DF_TabDef& tabDef)
{
    const qsizetype n = std::min(Count(), tabDef.Count());
    for (qsizetype i = 0; i < n; ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        const TWDO_DF_FldEntry* entry = tabDef.At(i);
        if (!field || !entry)
            continue;
        field->PhysicalDataType = entry->FldBDETyp;
        field->PhysicalIndex = entry->PhysIndex;
        // 255 is no valid text length here, while drivers report it for unlimited text columns.
        if (field->Field_TypeC() == u'C')
            field->SetField_Len(entry->FldLen == 255 ? 254 : entry->FldLen);
    }
}

void TWClass_FieldDefs::AssignFromReadCommand(const TWDO_DF_ReadCommand& readCommand,
                                              const QString& tableName, const QString& structureDescriptor)
{
    try {
        FreeAll();
        for (const TWDO_DF_DataRecord* record : readCommand.DataRecords) {
            if (!record || !Ext_SameTextAZ(record->GetStringValue(0), structureDescriptor))
                continue;
            AddClassToCollection<TWClass_FieldDef>()->SetFromDFRecord(*record);
        }
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1901, -1, {structureDescriptor, tableName});
    }
}

namespace FieldDefsDatabaseDetail {

// A column of the history tables: who changed a record and when.
struct THisDef
{
    const char16_t* Name;
    const char16_t* Type;
    int32_t Length;
    uint16_t LongNameText;
    uint32_t Options;
};

// In table order.
constexpr THisDef HistoryColumns[] = {
    {u"HISID", u"N", 10, 5841, 3},
    {u"HISDATE", u"D", 8, 1944, 0},
    {u"HISTIME", u"C", 5, 1945, 0},
    {u"DB_USER", u"C", 30, 3001, 0},
};

} // namespace FieldDefsDatabaseDetail

void TWClass_FieldDefs::PrepareForHistory(const TWClass_FieldDefs& source)
{
    if (&source != this)
        AssignClass(&source);
    RemoveUniqueIndexes();
    const QString history = LocalizedString(5841);
    // Each goes in front, so the last column first.
    const auto& columns = FieldDefsDatabaseDetail::HistoryColumns;
    for (auto it = std::rbegin(columns); it != std::rend(columns); ++it) {
        const FieldDefsDatabaseDetail::THisDef& column = *it;
        auto* field =
            static_cast<TWClass_FieldDef*>(InsertClassToCollection(0, TWClass_FieldDef::StaticClass()));
        field->SetField_Name(QString::fromUtf16(column.Name));
        field->SetField_Type(QString::fromUtf16(column.Type));
        field->SetField_Len(static_cast<uint8_t>(column.Length));
        field->SetField_Opt(column.Options);
        // HISID's own text is the word "History" itself.
        const QString what = column.LongNameText == 5841 ? u"ID"_s : LocalizedString(column.LongNameText);
        field->SetField_Long(history + u": "_s + what);
    }
    SetFieldCnt();
}

void TWClass_FieldDefs::CompareFieldDefs(const TWClass_FieldDefs& expected, int32_t columnCount) const
{
    if (columnCount <= 0)
        columnCount = static_cast<int32_t>(expected.Count());
    if (Count() < columnCount)
        throw EBorlexError::CreateResFmt(1887, {int(Count()), columnCount});
    // A count beyond the expected list cannot be checked any further than the list goes.
    const qsizetype checked = std::min<qsizetype>(columnCount, expected.Count());
    for (qsizetype i = 0; i < checked; ++i) {
        const TWClass_FieldDef* want = expected.FieldDef(i);
        if (!want)
            continue;
        const TWClass_FieldDef* found = FieldDef(i);
        const QString name = want->Field_Name();
        if (!found || !found->IsField(name))
            throw EBorlexError::CreateResFmt(1888, {int(i + 1), name, GetFieldName(i)});
        if (found->Field_TypeC() != want->Field_TypeC())
            throw EBorlexError::CreateResFmt(1916, {name, QString(want->Field_TypeC())});
        if (found->Field_Len() < want->Field_Len() || found->Field_Dec() < want->Field_Dec())
            throw EBorlexError::CreateResFmt(1917, {name, int(want->Field_Len()), int(want->Field_Dec())});
        constexpr uint32_t indexBits = 0x3;
        if ((found->Field_Opt() & indexBits) != (want->Field_Opt() & indexBits))
            throw EBorlexError::CreateResFmt(1918, {name, want->Field_Opt()});
    }
}

// --- Name lists ---------------------------------------------------------------------------------

bool TWClass_FieldDefs::PassesNameListFilters(const TWClass_FieldDef& field,
                                              TLTO_BuildFieldListOptions options)
{
    using O = TLTO_BuildFieldListOption;
    if (options.testFlag(O::lbtvo_NumberFieldsOnly) && field.Field_TypeC() != u'N')
        return false;
    if (options.testFlag(O::lbtvo_TextFieldsOnly) && field.Field_TypeC() != u'C')
        return false;
    if (options.testFlag(O::lbtvo_WithoutReadOnlyField) && field.IsReadOnly())
        return false;
    if (options.testFlag(O::lbtvo_DictionaryFieldsOnly) && !field.IsDicField())
        return false;
    if (options.testFlag(O::lbtvo_RemoveUGLStyleSheetFields) && field.IsUGLStyleSheetField())
        return false;
    return true;
}

void TWClass_FieldDefs::NameListRange(qsizetype& start, qsizetype& end) const
{
    start = std::max<qsizetype>(start, 0);
    end = end < 0 ? Count() - 1 : std::min(end, Count() - 1);
}

void TWClass_FieldDefs::GetFieldNamesExt(TWClass_TreeNodeDatas& list, TLTO_BuildFieldListOptions options,
                                         int32_t imageIndex, qsizetype end, qsizetype start,
                                         const QString& tablePrefix) const
{
    using O = TLTO_BuildFieldListOption;
    QString prefix;
    if (!tablePrefix.isEmpty()) {
        if (options.testFlag(O::lbtvo_PrefixDelCharNone))
            prefix = tablePrefix;
        else if (options.testFlag(O::lbtvo_PrefixDelCharDD))
            prefix = tablePrefix + u':';
        else
            prefix = tablePrefix + u'.';
    }
    NameListRange(start, end);
    for (qsizetype i = start; i <= end; ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (!field || !PassesNameListFilters(*field, options))
            continue;
        QString text = prefix + field->Field_Name();
        if (options.testFlag(O::lbtvo_FieldNamesDollar))
            text = u'$' + text + u'$';
        const QString caption = options.testFlag(O::lbtvo_FieldNames) ? text : field->Field_LongDisplay();
        list.AddFieldItem(caption, text, field, imageIndex, field->Field_Unit());
    }
}

void TWClass_FieldDefs::GetFieldNamesExt(TBorlexStringList& list, TLTO_BuildFieldListOptions options,
                                         qsizetype end, qsizetype start, const QString& tablePrefix) const
{
    using O = TLTO_BuildFieldListOption;
    TBorlexStringListUpdate update(list);
    QString prefix;
    if (!tablePrefix.isEmpty())
        prefix = tablePrefix + (options.testFlag(O::lbtvo_PrefixDelCharDD) ? u':' : u'.');
    NameListRange(start, end);
    for (qsizetype i = start; i <= end; ++i) {
        TWClass_FieldDef* field = FieldDef(i);
        if (!field || !PassesNameListFilters(*field, options))
            continue;
        const QString name = prefix + field->Field_Name();
        QString line;
        if (options.testFlag(O::lbtvo_FieldNames))
            line = options.testFlag(O::lbtvo_FieldNamesDollar) ? u'$' + name + u'$' : name;
        else if (options.testFlag(O::lbtvo_FieldLongOnly))
            line = field->Field_LongDisplay();
        else
            line = field->Field_LongDisplay() + Ext_InBrackets(name);
        list.AddObject(line, field);
    }
}

void TWClass_FieldDefs::GetFieldNamesExt(TBorlexStringList& list, TLTO_BuildFieldListOptions options,
                                         qsizetype start) const
{
    GetFieldNamesExt(list, options, -1, start, QString());
}

void TWClass_FieldDefs::GetFieldNamesExt(TBorlexStringList& list, TLTO_BuildFieldListOptions options) const
{
    GetFieldNamesExt(list, options, -1, -1, QString());
}

void TWClass_FieldDefs::AddFieldNamesToTree(TWClass_BorlexTree* tree, TWClass_BorlexTreeNode* parentNode,
                                            const QString& prefix, TLTO_BuildFieldListOptions options,
                                            int32_t imageIndex) const
{
    if (!tree)
        return;
    const auto items = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
    GetFieldNamesExt(*items, options, imageIndex, -1, -1, prefix);
    // Users look fields up by their captions, whatever their case.
    items->SortUp(true);
    items->AddToTree(tree, parentNode);
}
