// A layer table as plain text: one line per layer with the fields joined by "/", component lines
// beginning with ">", written back into the table; the test whether a table may be edited so; and
// the check of every layer record of a table with its error log.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableValidationHooks.h"
#include "schema/tables/TW_Tables.h"

#include <QHash>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectFullTextDetail {

// The dictionary input type "several codes, entered as codes" of the validation.
constexpr int MultipleCodesInput = 2;

// The columns a line shows: from the depth-to field to lastField.
struct TLineColumns
{
    // These are indexes into the field definitions of the table, and -1 stands for a field the
    // table does not have.
    int32_t FromField = -1;
    int32_t ToField = -1;
    int32_t LastField = -1;
    int32_t SartField = -1;
    bool SEP3 = false;
};

// Works out the column range that LAYERS_CreateFullText, LAYERS_UpdateFullText and
// LAYERS_CanUseFullEditor share, so that they agree on which field a part of a line belongs to. A
// negative maxFields runs the range to the last field of the table.
TLineColumns Columns(const TWClass_TableStructure& structure, const QString& tabDesc, int32_t maxFields)
{
    TLineColumns columns;
    const TWClass_FieldDefs& fields = *structure.FieldDefs();
    columns.FromField = structure.GetDepthFromFldNr();
    columns.ToField = structure.GetDepthToFldNr();
    const int32_t count = static_cast<int32_t>(fields.Count());
    // With the depth-to field at index 3 and maxFields 6 the last column is 3 + 6 - 1 = 8, or
    // count - 1 if the table ends earlier.
    columns.LastField = maxFields < 0 ? count - 1 : std::min(count - 1, columns.ToField + maxFields - 1);
    // Both names are tested because a versioned table is kept under a name of its own, while its
    // description carries the descriptor it was created from.
    const QString descriptor = structure.Description() ? structure.Description()->Tab_Desc() : tabDesc;
    columns.SEP3 = IsSEP3LayerTableType(descriptor) || IsSEP3LayerTableType(tabDesc);
    // A SEP3 line stops before INTGRUPPE: with that field at index 15 the last column is at most
    // 14. Without the test for a negative index a missing field would give -2 and leave no column
    // to show.
    const int32_t group = static_cast<int32_t>(fields.FindFieldIndex(u"INTGRUPPE"_s));
    if (columns.SEP3 && group >= 0)
        columns.LastField = std::min(columns.LastField, group - 1);
    columns.SartField = static_cast<int32_t>(fields.FindFieldIndex(u"SART"_s));
    return columns;
}

bool IsNumeric(const TWClass_FieldDef* field)
{
    // A null field counts as not numeric, so Shown and Read treat its value as plain text.
    return field && field->Field_TypeC() == u'N';
}

// A value as a line shows it: numbers with the field's display decimals and the separator.
QString Shown(const TWClass_FieldDefs& fields, int32_t index, const QString& value, QChar decSep)
{
    const TWClass_FieldDef* field = fields.FieldDef(index);
    double number = 0.0;
    // Text in a number field that does not parse is shown as it is stored, so the user sees what
    // the record really holds and not a zero.
    if (!IsNumeric(field) || !Ext_TryStrToFloat(value, number))
        return value;
    // The number is formatted with a point first and the separator swapped afterwards: 1.5 with
    // two decimals becomes "1.50", and "1,50" when decSep is a comma.
    QString text = Ext_FloatToStrFixedDot(number, fields.GetDisplayDecimals(index));
    if (decSep != u'.')
        text.replace(u'.', decSep);
    return text;
}

// A value read from a line: numbers with "." whatever separator the user wrote; false for a
// number field whose value is no number.
bool Read(const TWClass_FieldDef* field, const QString& part, QString& value)
{
    value = part.trimmed();
    // An empty number is readable and means that the field is to be empty. The caller gets the
    // trimmed value in either case.
    if (!IsNumeric(field) || value.isEmpty())
        return true;
    // The user's own separator and the comma both end up as a point, so "2,50" reads as "2.50"
    // under any setting, which is the form Shown parses again.
    value.replace(UserFormatSettings().DecimalSeparator, u'.');
    value.replace(u',', u'.');
    double number = 0.0;
    return Ext_TryStrToFloat(value, number);
}

void CopyColumns(const TWClass_TableStructure& source, int32_t first, int32_t last, int32_t skipped,
                 TWClass_TableStructure& target)
{
    // The target loses its own fields first. Afterwards its field k describes part k of a line,
    // and LAYERS_UpdateFullTextComponents finds the field of a part through this order. Both
    // structures need a description, which LAYERS_CreateFullText has checked for the source.
    target.Description()->AssignClass(source.Description());
    target.FieldDefs()->FreeAll();
    for (int32_t i = first; i <= last; ++i) {
        if (i == skipped)
            continue;
        target.FieldDefs()->AddClassToCollection<TWClass_FieldDef>()->AssignClass(
            source.FieldDefs()->FieldDef(i));
    }
}

// Appends an export value after a non-empty one with ",".
void AppendListed(QString& line, const QString& value, bool& lastFilled, bool quoted)
{
    // The flag is carried from call to call. After "a", the values "b" and a quoted "c" give
    // "a,b,'c'"; if the first value was empty, the line continues with "b,'c'" and has no leading
    // comma.
    if (value.isEmpty())
        return;
    if (lastFilled)
        line += u',';
    line += quoted ? u"'"_s + value + u"'"_s : value;
    lastFilled = true;
}

} // namespace TWBorlexObjectFullTextDetail

// Appends the lines to theText without clearing it. The two structures are filled only when both
// are given, and they are filled even if the table has no records, so that an editor knows the
// columns of a table that is still empty.
void TWClass_BorlexObject::LAYERS_CreateFullText(const QString& tabDesc, TBorlexStringList& theText,
                                                 int32_t maxFields, bool forSEPExport, QChar decSep,
                                                 bool& hasComponents, TWClass_TableStructure* mainTabDef,
                                                 TWClass_TableStructure* subTabDef) const
{
    using namespace TWBorlexObjectFullTextDetail;
    hasComponents = false;
    const TWClass_Table* table = TABLES_FindTable(tabDesc);
    // The structure of a loaded table comes first; without a table it is read by name, which still
    // yields the columns and hasComponents.
    const TWClass_TableStructure* structure = table ? table->TableStructure() : TABLES_ReadStructure(tabDesc);
    if (!structure || !structure->Description() || structure->GetDepthToFldNr() < 0)
        return;
    hasComponents = structure->Description()->LayerHasComponents();
    const TLineColumns columns = Columns(*structure, tabDesc, maxFields);
    const bool defsGiven = mainTabDef && subTabDef;
    // SART is left out of main lines only when the caller receives the structures, because these
    // are what tells it that the column is missing. Component lines keep SART.
    const int32_t skippedInMain = columns.SEP3 && defsGiven ? columns.SartField : -1;
    if (defsGiven) {
        CopyColumns(*structure, columns.ToField, columns.LastField, skippedInMain, *mainTabDef);
        CopyColumns(*structure, columns.ToField, columns.LastField, -1, *subTabDef);
    }
    if (!table || table->RecordCount() == 0)
        return;
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    // The export uses the point whatever separator the caller passes.
    const QChar separator = forSEPExport ? u'.' : decSep;
    const TWClass_Record* lastRecord = table->GetRecord(table->RecordCount() - 1);

    const auto lineOf = [&](const TWClass_Record& record, bool component) {
        QString line = component ? u"  >"_s : QString();
        // A component has a range of its own and starts at the depth-from field; a main layer
        // gives only its lower depth.
        const int32_t start = component && columns.FromField >= 0 ? columns.FromField : columns.ToField;
        for (int32_t f = start; f <= columns.LastField; ++f) {
            // The skip comes before the separator is written, so the left out column leaves no
            // empty place between two slashes.
            if (!component && f == skippedInMain)
                continue;
            // The "-" falls between the first two columns of a component, as in "  >0.50-0.80/",
            // so the depth-to field has to follow the depth-from field directly for the range to
            // come out right.
            if (f != start)
                line += component && f == start + 1 ? u'-' : u'/';
            const QString value = record.GetValue(f);
            if (!value.isEmpty())
                line += Shown(fields, f, value, separator);
            if (!forSEPExport)
                continue;
            bool lastFilled = !value.isEmpty();
            // The export appends further fields to columns 4 and 7 by fixed index, not by name, so
            // it depends on the field order of the table. They appear only if the column they hang
            // on lies in the range shown.
            if (f == 4) {
                AppendListed(line, record.GetValue(12), lastFilled, false);
                AppendListed(line, record.GetValue(8), lastFilled, true);
            } else if (f == 7) {
                AppendListed(line, record.GetValue(9), lastFilled, false);
                AppendListed(line, record.GetValue(10), lastFilled, false);
                AppendListed(line, record.GetValue(13), lastFilled, true);
                AppendListed(line, record.GetValue(11), lastFilled, false);
                // The last record of the table, compared by address, closes with "et" unless its
                // column 7 already contains it.
                if (&record == lastRecord && !value.contains(u"et"_s))
                    AppendListed(line, u"et"_s, lastFilled, false);
            }
        }
        // Empty columns at the end are dropped while inner ones keep their place: "1.50//x//"
        // becomes "1.50//x". LAYERS_UpdateFullText takes the dropped parts as empty values.
        while (line.endsWith(u'/'))
            line.chop(1);
        if (forSEPExport)
            line += u'$';
        return line;
    };

    const int32_t idField = structure->GetDepthLayerIDFld();
    const int32_t counterField = structure->GetDepthLayerCntFld();
    // Without both key fields the components cannot be assigned to a layer, so each record then
    // becomes a main line.
    const bool grouped = hasComponents && idField >= 0 && counterField >= 0;
    // One pass over the table: the main layers in order, the components of each layer id in order.
    std::vector<TWClass_Record*> mains;
    QHash<int32_t, QList<TWClass_Record*>> componentsOf;
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        TWClass_Record* record = table->GetRecord(i);
        if (!grouped || record->IsMainLayer(counterField))
            mains.push_back(record);
        else if (!record->GetValueEmpty(idField))
            componentsOf[record->GetValueInt(idField)].append(record);
    }
    for (TWClass_Record* record : mains) {
        // The record goes along as the object of its line. LAYERS_UpdateFullTextComponents reads
        // from it the fields that the line does not show.
        theText.AddObject(lineOf(*record, false), record);
        if (!grouped)
            continue;
        for (TWClass_Record* component : componentsOf.value(record->GetValueInt(idField)))
            theText.AddObject(lineOf(*component, true), component);
    }
}

void TWClass_BorlexObject::LAYERS_CreateFullTextEditor(const QString& tabDesc, TBorlexStringList& theText,
                                                       QChar decSep, bool& hasComponents,
                                                       TWClass_TableStructure* mainTabDef,
                                                       TWClass_TableStructure* subTabDef) const
{
    // The -1 asks for the columns up to the end of the table, or up to INTGRUPPE in a SEP3 table.
    LAYERS_CreateFullText(tabDesc, theText, -1, false, decSep, hasComponents, mainTabDef, subTabDef);
}

void TWClass_BorlexObject::LAYERS_CreateFullTextSEPExport(const QString& tabDesc,
                                                          TBorlexStringList& theText) const
{
    bool hasComponents = false;
    // The export is limited to six columns from the depth-to field. It passes no structures, so
    // SART is not skipped, and the caller is not told whether there are components.
    LAYERS_CreateFullText(tabDesc, theText, 6, true, u'.', hasComponents, nullptr, nullptr);
}

// Assigns lines to records by position: line i goes to record i, and part k to the column k places
// after the depth-to field. On a line that does not read, failedLine gets its number counted from
// 1; the other failures leave it untouched.
bool TWClass_BorlexObject::LAYERS_UpdateFullText(const QString& tabDesc, const TBorlexStringList& theText,
                                                 int32_t* failedLine)
{
    using namespace TWBorlexObjectFullTextDetail;
    const TWClass_TableStructure* structure = TABLES_ReadStructure(tabDesc);
    if (!structure || structure->GetDepthToFldNr() < 0)
        return false;
    const TLineColumns columns = Columns(*structure, tabDesc, -1);
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    // Every line is read before anything is written: one that does not read changes nothing.
    std::vector<QStringList> lines;
    for (int i = 0; i < theText.Count(); ++i) {
        const QStringList parts = theText.Strings(i).split(u'/');
        QStringList values;
        // The loop runs over the columns and not over the parts. A short line therefore empties
        // the columns it lacks, and parts beyond the last column are ignored.
        for (int32_t f = columns.ToField; f <= columns.LastField; ++f) {
            const qsizetype k = f - columns.ToField;
            QString value;
            if (!Read(fields.FieldDef(f), k < parts.size() ? parts[k] : QString(), value)) {
                if (failedLine)
                    *failedLine = i + 1;
                return false;
            }
            values.append(value);
        }
        lines.push_back(values);
    }
    // The table is asked for only now, so a line that fails to read does not bring a table into
    // being.
    TWClass_Table* table = TABLES_TableNeeded(tabDesc);
    if (!table)
        return false;
    for (int32_t i = 0; i < static_cast<int32_t>(lines.size()); ++i) {
        TWClass_Record* record =
            i < table->RecordCount() ? table->GetRecord(i) : table->AppendObjectRecord(false);
        bool changed = false;
        for (int32_t f = columns.ToField; f <= columns.LastField; ++f) {
            const QString& value = lines[i][f - columns.ToField];
            const QString stored = record->GetValue(f);
            // Two filled numbers are compared as numbers, so "1.5" and "1.50" count as equal and
            // the record is not marked as changed for a mere difference in notation.
            const bool same = IsNumeric(fields.FieldDef(f)) && !value.isEmpty() && !stored.isEmpty()
                                  ? Ext_SameFloatText(value, stored)
                                  : value == stored;
            if (same)
                continue;
            record->SetValue(f, value);
            changed = true;
        }
        if (changed)
            record->SetRecordState(trst_update);
    }
    // The surplus records lie behind the last line, and deleting from the end keeps the remaining
    // indexes valid. A text without lines empties the table.
    while (table->RecordCount() > static_cast<int32_t>(lines.size()))
        table->DeleteRecord(table->RecordCount() - 1);
    return true;
}

// Works for tables with layer ids: it rebuilds the id and counter of each record from the order of
// the lines, and the structures must be those that LAYERS_CreateFullText filled for this text. As
// in LAYERS_UpdateFullText, failedLine counts from 1.
bool TWClass_BorlexObject::LAYERS_UpdateFullTextComponents(const QString& tabDesc,
                                                           const TWClass_TableStructure& mainTabDef,
                                                           const TWClass_TableStructure& subTabDef,
                                                           const TBorlexStringList& theText,
                                                           TBorlexStringList* memoLines, int32_t* failedLine)
{
    using namespace TWBorlexObjectFullTextDetail;
    // The table, its version and its internal group.
    const bool versioned = mainTabDef.Description() && mainTabDef.Description()->Tab_Type() == 19;
    TWClass_Table* table = TABLES_FindTable(tabDesc);
    int32_t version = 0;
    QString group = u"ERST"_s;
    if (versioned) {
        version = TTABS_GetTempTabID(tabDesc);
        // A version that has no table yet gets one, built after the descriptor in the main
        // structure but kept under tabDesc. If none results, the method returns false further
        // down.
        if (!table && LayerVersionTables)
            table = TTABS_CreateNewVersionTable(*LayerVersionTables, mainTabDef.Description()->Tab_Desc(),
                                                tabDesc);
        qsizetype groupField = -1;
        const TWClass_Record* title = TTABS_GetGenRecordByVersion(vttps_Layer, version, groupField);
        // The group of the version's title record replaces the preset one only if it is filled.
        if (title && groupField >= 0 && !title->GetValueEmpty(groupField))
            group = title->GetValue(groupField);
    } else if (!table) {
        table = TABLES_TableNeeded(tabDesc);
    }
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure)
        return false;
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    const int32_t count = static_cast<int32_t>(fields.Count());
    const int32_t fromField = structure->GetDepthFromFldNr();
    const int32_t toField = structure->GetDepthToFldNr();
    const int32_t idField = structure->GetDepthLayerIDFld();
    const int32_t counterField = structure->GetDepthLayerCntFld();
    const int32_t groupField = static_cast<int32_t>(fields.FindFieldIndex(u"INTGRUPPE"_s));
    if (toField < 0 || fromField < 0 || idField < 0 || counterField < 0)
        return false;

    // Each line becomes the values of a new record, starting from the record it came from, so that
    // the fields a line does not show survive.
    std::vector<QStringList> records;
    int32_t layerID = -1;
    int32_t counter = 0;
    for (int i = 0; i < theText.Count(); ++i) {
        const auto* source = static_cast<const TWClass_Record*>(theText.Objects(i));
        QStringList values;
        for (int32_t f = 0; f < count; ++f)
            values.append(source ? source->GetValue(f) : QString());
        // The blanks that indent a component are removed first, otherwise ">" would not be the
        // first character and the line would count as a main layer.
        const QString text = Ext_TrimLeftBlanks(theText.Strings(i));
        const bool component = text.startsWith(u'>');
        const TWClass_TableStructure& lineDef = component ? subTabDef : mainTabDef;
        const QStringList parts = (component ? text.mid(1) : text).split(u'/');
        bool readable = true;
        if (component) {
            ++counter;
            double from = 0.0;
            double to = 0.0;
            bool hasFrom = false;
            bool hasTo = false;
            // A blank range is allowed and leaves both depths empty; a range with one bound fills
            // just that one.
            readable = parts[0].trimmed().isEmpty() ||
                       Ext_ParseFloatRange(parts[0].trimmed(), from, to, hasFrom, hasTo);
            values[fromField] = hasFrom ? Ext_FloatToStrDot(from) : QString();
            values[toField] = hasTo ? Ext_FloatToStrDot(to) : QString();
        } else {
            ++layerID;
            counter = 0;
            QString depth;
            readable = Read(fields.FieldDef(toField), parts[0], depth);
            // A main layer without a depth is stored with depth zero, and its depth-from field is
            // emptied because a main line shows no upper depth.
            values[toField] = Ext_FloatToStrDot(Ext_StrToFloatOrZero(depth));
            values[fromField].clear();
        }
        // Part 0 is the depth and is already done. The loop ends at the first part that does not
        // read, and parts beyond the columns of the structure are ignored.
        for (qsizetype k = 1; readable && k < parts.size() && k < lineDef.FieldDefs()->Count(); ++k) {
            // The field is looked up by name because a skipped SART shifts the positions: part k
            // of a main line need not lie k places after the depth-to field.
            const int32_t target =
                static_cast<int32_t>(fields.FindFieldIndex(lineDef.FieldDefs()->GetFieldName(k)));
            if (target < 0)
                continue;
            readable = Read(fields.FieldDef(target), parts[k], values[target]);
        }
        if (!readable) {
            if (failedLine)
                *failedLine = i + 1;
            return false;
        }
        // The lines main, ">", ">", main get id and counter 0/0, 0/1, 0/2 and 1/0. A counter of
        // zero marks the main layer, and a component above the first main line keeps the id -1.
        values[idField] = QString::number(layerID);
        values[counterField] = QString::number(counter);
        if (groupField >= 0)
            values[groupField] = group;
        // The version overwrites what came from the source record, so that the records of this
        // table carry one and the same version.
        if (versioned && count > 2)
            values[2] = QString::number(version);
        records.push_back(values);
    }

    for (int32_t i = 0; i < static_cast<int32_t>(records.size()); ++i) {
        TWClass_Record* record =
            i < table->RecordCount() ? table->GetRecord(i) : table->AppendObjectRecord(false);
        // Fields 0 and 1 are left as the record has them. In contrast to LAYERS_UpdateFullText
        // there is no comparison, so each record written is marked as updated.
        for (int32_t f = 2; f < count; ++f)
            record->SetValue(f, records[i][f]);
        record->SetRecordState(trst_update);
        // Line i of the editor now belongs to record i, whatever record it came from, and the next
        // call takes its source from here.
        if (memoLines && i < memoLines->Count())
            memoLines->SetObject(i, record);
    }
    while (table->RecordCount() > static_cast<int32_t>(records.size()))
        table->DeleteRecord(table->RecordCount() - 1);
    // Editor lines beyond the records lose their object, so that none keeps a pointer to a record
    // deleted above.
    for (int i = static_cast<int>(records.size()); memoLines && i < memoLines->Count(); ++i)
        memoLines->SetObject(i, nullptr);
    return true;
}

// Returns 0 if the table may be edited as text, otherwise a code for the first obstacle met: 1 no
// structure or description, 6 a read-only field, 4 inserting or deleting not allowed, 5 components
// outside SEP3, 3 a "/" in a value.
uint8_t TWClass_BorlexObject::LAYERS_CanUseFullEditor(const QString& tabDesc) const
{
    using namespace TWBorlexObjectFullTextDetail;
    const TWClass_Table* table = TABLES_FindTable(tabDesc);
    const TWClass_TableStructure* structure = table ? table->TableStructure() : TABLES_ReadStructure(tabDesc);
    if (!structure || !structure->Description())
        return 1;
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    for (qsizetype i = 2; i < fields.Count(); ++i) {
        if (fields.FieldDef(i)->IsReadOnly())
            return 6;
    }
    const TWClass_TableDescription& description = *structure->Description();
    // The text editor adds and removes lines freely and the update methods follow with records, so
    // the table has to allow both.
    if (!description.AllowInsertRecord() || !description.AllowDeleteRecord())
        return 4;
    const TLineColumns columns = Columns(*structure, tabDesc, -1);
    if (description.LayerHasComponents() && !columns.SEP3)
        return 5;
    const int32_t first =
        columns.FromField >= 0 ? std::min(columns.FromField, columns.ToField) : columns.ToField;
    for (int32_t r = 0; table && r < table->RecordCount(); ++r) {
        for (int32_t f = std::max(first, 0); f <= columns.LastField; ++f) {
            // A value such as "a/b" would fall into two parts when the line is read back and push
            // the following values one column on.
            if (table->GetRecord(r)->GetValue(f).contains(u'/'))
                return 3;
        }
    }
    return 0;
}

// Returns -1 if nothing is wrong. Without a log the check stops at the first bad record and
// returns its index; with a log it goes through the whole table, and the index returned is that of
// the last bad record.
int32_t TWClass_BorlexObject::LAYERS_CheckSyntax(const QString& tabDesc, TBorlexStringList* errorLog)
{
    using namespace TWBorlexObjectFullTextDetail;
    int32_t result = -1;
    TWClass_Table* table = TABLES_FindTable(tabDesc);
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure || table->RecordCount() == 0)
        return result;
    const bool hasSyntax = SVQ_GetSyntaxGLS(tabDesc) != -1;
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    const int32_t toField = structure->GetDepthToFldNr();
    const int32_t idField = structure->GetDepthLayerIDFld();
    const int32_t counterField = structure->GetDepthLayerCntFld();
    const bool components = structure->Description() && structure->Description()->LayerHasComponents();
    const IObjectDictionaryServices& dictionaries = IObjectDictionaryServices::Current();

    // Builds one tab-separated log line with the depth of the layer, the value and the piece of it
    // that is wrong. It uses errorLog unchecked, so it may be called only after the test for null
    // below.
    const auto logLine = [&](const TWClass_Record& record, int32_t field, const TTW_ValidInfo& info) {
        const QString value = record.GetValue(field);
        errorLog->Add(QStringList{ProjectID(), Ext_IntToStrZero(ObjectID(), 4), tabDesc,
                                  Ext_FloatToStrFixed(record.GetValueReal(toField), 2),
                                  fields.FieldDef(field)->Field_Long(), Ext_IntToStrZero(info.ErrorNumber, 4),
                                  value, value.mid(info.ErrorStart, info.ErrorLength),
                                  info.ValidMessageByErrorNumber()}
                          .join(u'\t'));
    };

    for (int32_t r = 0; r < table->RecordCount(); ++r) {
        TWClass_Record& record = *table->GetRecord(r);
        for (int32_t f = 2; f < fields.Count(); ++f) {
            if (record.GetValueEmpty(f))
                continue;
            TTW_ValidInfo info;
            structure->PrepareValidationInfo(f, info);
            // The flag starts as true, so a field counts as wrong only if a validation says so.
            info.IsValid = true;
            if (f == toField) {
                auto changed = TW_Borlex::CreateRoot<TWClass_IDList>();
                // The depth check is told that the depth-to field changed, so it treats the stored
                // depth like one just entered.
                changed->AddID(static_cast<uint32_t>(toField));
                Edit_ValidateLayerDepths(*structure, record, *changed, info);
                if (!info.IsValid)
                    info.ErrorNumber = 0;
            } else {
                const QString dictionary = fields.FieldDef(f)->Field_Dic();
                TObjectDictionaryInfo dictionaryInfo;
                if (dictionary.isEmpty() || !dictionaries.DictionaryInfo(dictionary, dictionaryInfo))
                    continue;
                // A SEP3 code is checked together with the depth range of its layer, so the range
                // has to be in place before the dictionary validation runs.
                if (dictionaryInfo.IsSEP3) {
                    LAYERS_GetLayerBegEnd(*table, &record, info.InLayerTop, info.InLayerBottom);
                    info.InLayerSubLayer = idField >= 0 && record.GetValueInt(idField) != -1;
                }
                ITableValidationServices::Current().ValidateDictionary(record.GetValue(f), MultipleCodesInput,
                                                                       info);
            }
            if (info.IsValid)
                continue;
            result = r;
            if (!errorLog)
                return result;
            // An error with number -1 still counts for the result but leaves no line in the log.
            if (info.ErrorNumber != -1)
                logLine(record, f, info);
        }
        // The syntax check works on a whole layer, so in a table with components it runs once per
        // main layer and not again for its parts. Its message enters the log as it is.
        if (hasSyntax && (!components || record.IsMainLayer(counterField))) {
            QString message;
            SVQ_CheckSchichtSyntaxGLS(tabDesc, *table, message, record);
            if (!message.isEmpty()) {
                result = r;
                if (!errorLog)
                    return result;
                errorLog->Add(message);
            }
        }
    }
    return result;
}
