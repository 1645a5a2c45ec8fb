/*
 * Turns a chosen file into a table of texts for the imports. Control runs in a fixed order:
 * SetSelectedFile classifies the file and lists its tables, SetSelectedTable reads one of them,
 * and ApplyImportFormat may then reshape the rows. Each step back to a file or table drops the
 * rows of the one before. The rows in use sit in FTableData; FOriginalTableData holds the rows as
 * read only while a reshaped table stands in their place.
 */
#include "import/sources/TBorlexImportHelper.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_OpenDatabaseFiles.h"
#include "import/sources/TImportAccessReader.h"
#include "import/sources/TImportDBaseReader.h"
#include "import/sources/TImportShapeReader.h"
#include "import/sources/TImportTextReader.h"
#include "import/sources/TImportXlsReader.h"
#include "import/sources/TImportXlsxReader.h"
#include "foundation/model/TW_StringList.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportDataSourceLDM.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

TBorlexImportHelper::TBorlexImportHelper() = default;

TBorlexImportHelper::~TBorlexImportHelper() = default;

TBorlexImportFileType TBorlexImportHelper::ClassifyFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return wift_noselected;
    // Only the part after the last dot counts, in any case: "wells.2020.Xlsx" gives "XLSX".
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == u"XLS"_s)
        return wift_xls;
    if (extension == u"XLSX"_s || extension == u"XLSM"_s)
        return wift_xls2007;
    if (extension == u"MDB"_s || extension == u"ACCDB"_s)
        return wift_mdb;
    if (extension == u"DBF"_s)
        return wift_dbf;
    if (extension == u"SHP"_s)
        return wift_shp;
    // Any other extension, or none, is taken as a text file.
    return wift_txt;
}

QString TBorlexImportHelper::FileFilter()
{
    const QString patterns = u"*.xls;*.xlsx;*.xlsm;*.mdb;*.accdb;*.dbf;*.txt;*.csv;*.shp;"_s;
    return patterns + u'|' + patterns;
}

const TWClass_FieldDefs* TBorlexImportHelper::OriginalStructure() const
{
    return FOriginalStructure ? FOriginalStructure->TableStructure()->FieldDefs() : nullptr;
}

bool TBorlexImportHelper::HasImportData() const
{
    return FTableData && FTableData->RecordCount() > 0 && FTableData->TableStructure()->FieldDefs() &&
           FTableData->TableStructure()->FieldDefs()->Count() > 0;
}

void TBorlexImportHelper::FreeData()
{
    FTableData.reset();
    FOriginalTableData.reset();
    FOriginalStructure.reset();
}

// A new reader is made for each call from the file and type selected at that moment, so both must
// be set first. No file gives a null pointer.
std::unique_ptr<IImportSourceReader> TBorlexImportHelper::CreateReader() const
{
    switch (FSelectedFileType) {
    case wift_xls:
        return std::make_unique<TImportXlsReader>(FSelectedFile);
    case wift_xls2007:
        return std::make_unique<TImportXlsxReader>(FSelectedFile);
    case wift_mdb:
        return std::make_unique<TImportAccessReader>(FSelectedFile, FAccessODBCConnection);
    case wift_dbf:
        return std::make_unique<TImportDBaseReader>(FSelectedFile);
    case wift_shp:
        return std::make_unique<TImportShapeReader>(FSelectedFile);
    case wift_noselected:
        return nullptr;
    default:
        return std::make_unique<TImportTextReader>(FSelectedFile);
    }
}

void TBorlexImportHelper::SetSelectedFile(const QString& fileName)
{
    // Everything is cleared before the new name is looked at, so an empty name or a refused file
    // leaves no rows or names of the previous file behind.
    FreeData();
    FSelectedFile.clear();
    FSelectedFileType = wift_noselected;
    FTableNames.clear();
    FSelectedTable.clear();
    FTableListLabel.clear();
    const TBorlexImportFileType type = ClassifyFile(fileName);
    if (type == wift_noselected)
        return;
    // Every reader reads the file: an SQLite database the program has open would lose its locks.
    CheckNotOpenDatabaseFile(fileName);
    FTableListLabel = LocalizedString(type == wift_txt ? 1791 : 1137) + u':';
    // CreateReader takes the file and its type from these fields, so they are set before the list
    // is known and taken back when reading it fails.
    FSelectedFile = fileName;
    FSelectedFileType = type;
    try {
        FTableNames = CreateReader()->TableNames();
    } catch (...) {
        FSelectedFile.clear();
        FSelectedFileType = wift_noselected;
        throw;
    }
}

void TBorlexImportHelper::SetSelectedTable(const QString& tableName)
{
    FreeData();
    FSelectedTable = tableName;
    if (FSelectedFileType == wift_noselected)
        return;
    // An empty name means no choice for spreadsheets and databases, and the call ends with the
    // rows forgotten. Text and shape files are read even so; the shape reader ignores the name.
    if (tableName.isEmpty() && FSelectedFileType != wift_txt && FSelectedFileType != wift_shp)
        return;
    // The rows go into a local table first: when the reader fails halfway, FTableData stays null
    // instead of holding part of a table.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    try {
        CreateReader()->ReadTable(tableName, FFirstLineHeader, *table);
    } catch (...) {
        FSelectedTable.clear();
        throw;
    }
    // The field list is copied apart from the rows, so OriginalStructure still tells the fields as
    // read after a reshaping has replaced the table.
    FOriginalStructure = TW_Borlex::CreateRoot<TWClass_Table>();
    FOriginalStructure->TableStructure()->FieldDefs()->AssignClass(table->TableStructure()->FieldDefs());
    FTableData = std::move(table);
}

void TBorlexImportHelper::SetFirstLineHeader(bool firstLineHeader)
{
    if (FFirstLineHeader == firstLineHeader)
        return;
    FFirstLineHeader = firstLineHeader;
    // The database, dBase and shape readers ignore the header flag, so reading them again would
    // change nothing.
    const bool rereads =
        FSelectedFileType == wift_xls || FSelectedFileType == wift_txt || FSelectedFileType == wift_xls2007;
    if (rereads && !FSelectedTable.isEmpty())
        SetSelectedTable(FSelectedTable);
}

void TBorlexImportHelper::GetSourceFieldNames(QStringList& items) const
{
    items.clear();
    if (!FTableData)
        return;
    const TWClass_FieldDefs* fields = FTableData->TableStructure()->FieldDefs();
    for (qsizetype i = 0; fields && i < fields->Count(); ++i)
        items.append(fields->FieldDef(i)->Field_Name());
    // These extra fields are no columns of the rows; they are appended last, so the positions of
    // the real columns in the list stay equal to their field indexes.
    if (const auto* extra = dynamic_cast<const TWClass_FieldDefs*>(FTableData->TableClassData())) {
        for (qsizetype i = 0; i < extra->Count(); ++i)
            items.append(extra->FieldDef(i)->Field_Name());
    }
}

void TBorlexImportHelper::RestoreOriginalData()
{
    // The move leaves FOriginalTableData null, so a second call does nothing.
    if (FOriginalTableData)
        FTableData = std::move(FOriginalTableData);
}

void TBorlexImportHelper::TransformDataSourceLDM(const TTableLDMTransformOptions& options)
{
    if (!FTableData)
        return;
    auto reshaped = TW_Borlex::CreateRoot<TWClass_Table>();
    // On failure the current rows stay as they are, since the result is built in a separate table.
    if (!reshaped->TransformLDMTable(*FTableData, options))
        return;
    // Only the first reshaping saves the rows. After a second one in a row the saved table is
    // still the one read from the file, not the first result.
    if (!FOriginalTableData)
        FOriginalTableData = std::move(FTableData);
    FTableData = std::move(reshaped);
}

void TBorlexImportHelper::TransformDataSourceOctoware()
{
    auto reshaped = TW_Borlex::CreateRoot<TWClass_Table>();
    // The records come from the file itself, so this works without rows read before; FTableData is
    // only replaced.
    if (!reshaped->TransformOctowareTable(FSelectedFile))
        return;
    if (!FOriginalTableData)
        FOriginalTableData = std::move(FTableData);
    FTableData = std::move(reshaped);
}

void TBorlexImportHelper::ApplyImportFormat(const TWClass_GMesImportDataSource* settings)
{
    if (!settings || !FTableData)
        return;
    // Each format starts from the rows as read. Without this, a second call with other settings
    // would reshape the result of the first.
    RestoreOriginalData();
    if (!HasImportData())
        return;
    if (settings->ImportFormat() == gmipfo_ldm) {
        const TWClass_GMesImportDataSourceLDM& ldm = *settings->OptionsLDM();
        // One field name per line, blank lines skipped: "SITE\r\n\r\nDATE" gives the two groups
        // SITE and DATE.
        const QStringList groups =
            ldm.GroupFields() ? ldm.GroupFields()->Text().split(u"\r\n"_s, Qt::SkipEmptyParts) : QStringList();
        TransformDataSourceLDM({groups, ldm.ParameterField(), ldm.ValueField()});
    } else if (settings->ImportFormat() == gmipfo_octoware) {
        TransformDataSourceOctoware();
    }
}

QString TBorlexImportHelper::GetFieldContents(const QString& fieldName) const
{
    if (!FTableData)
        return {};
    const qsizetype index = FTableData->TableStructure()->FieldDefs()->FindFieldIndex(fieldName);
    if (index < 0)
        return {};
    QStringList values;
    // The limit counts records, not values found: a field that is empty in the first 10 records
    // shows no value even if later ones are filled.
    for (int32_t r = 0; r < FTableData->RecordCount() && r < 10; ++r) {
        const QString value = FTableData->GetRecord(r)->GetValue(index);
        if (!value.isEmpty())
            values.append(value);
    }
    QString text = fieldName + u"  "_s + LocalizedString(4716) + u": "_s + values.join(u"; "_s);
    if (text.size() > 120)
        text = text.left(120) + u"..."_s;
    return text;
}
