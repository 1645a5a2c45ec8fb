/*
 * Exports a small typed table from a grid view and reads the results back. ExportView picks the
 * format from the file extension: xlsx is checked with openpyxl, the text formats by their
 * content, and xls goes through an external soffice program found on PATH. ExecuteExportView adds
 * the save prompt and the offer to open the file. Failed exports are expected to throw
 * EBorlexError and to leave the grid editable.
 */
#include "BorlexTestSupport.h"
#include "GridTestSupport.h"
#include "MessageDialogRecorder.h"

#include "editor/grid/TBorlexCxExport.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GridExportTestDetail {

// NAME, DEPTH (real), CNT (integer), D (date); the second record's date lies before the zero date,
// the third's is the zero date itself.
std::unique_ptr<TWClass_Table> ExportTable()
{
    auto table = NewGridTable();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(u"NAME"_s, 20, u"Name"_s);
    fields->AddDoubleFieldDef(u"DEPTH"_s, u"Depth"_s);
    fields->AddLongFieldDef(u"CNT"_s, u"Count"_s);
    fields->AddDateFieldDef(u"D"_s, u"Date"_s);
    // The angle brackets in the first name test the escaping in HTML and XML. The {} values in the
    // later rows are empty strings, which must come out as empty cells rather than as zeros.
    AddGridRow(*table, {u"B1 <x>"_s, u"12.5"_s, u"3"_s, u"01.02.2020"_s});
    AddGridRow(*table, {u"B2"_s, u"-1.25"_s, {}, u"01.01.1850"_s});
    AddGridRow(*table, {u"B3"_s, {}, {}, u"30.12.1899"_s});
    return table;
}

struct TExportFixture : TGridFixture
{
    std::unique_ptr<TWClass_Table> Table = ExportTable();
    QTemporaryDir Folder;
    TExportFixture() { View().Initialize(Table.get(), tuc_original, true); }
    QString File(const QString& name) const { return Folder.filePath(name); }
};

// PATH for the lifetime of the object.
class TPathScope
{
public:
    // PATH belongs to the whole process, so the old value is put back by the destructor, even when
    // a failed ASSERT leaves the test early.
    explicit TPathScope(const QString& path) : FOld(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~TPathScope() { qputenv("PATH", FOld); }

private:
    QByteArray FOld;
};

// Returns an empty string when the file cannot be opened, so a missing export shows up as a failed
// content check. The file is not opened in text mode, which keeps "\r\n" intact for callers that
// split on it.
QString ReadText(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace GridExportTestDetail

using namespace GridExportTestDetail;

TEST(GridExport, XlsxReadsBackWithTypes)
{
    TExportFixture fix;
    const QString fileName = fix.File(u"X.Xlsx"_s);
    fix.View().ExportView(fileName, true);
    ASSERT_TRUE(QFileInfo::exists(fileName)) << "the extension is compared without case";
    // Date cells carry their serial number as openpyxl reckons it.
    const QString script =
        u"import datetime, json, sys, openpyxl\n"
        u"from openpyxl.utils.datetime import to_excel\n"
        u"sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
        u"print(json.dumps({'rows': [[None if c.value is None else [type(c.value).__name__, str(c.value),"
        u" to_excel(c.value) if c.is_date else None] for c in row] for row in sheet.iter_rows()],"
        u" 'zero': to_excel(datetime.datetime(1899, 12, 30))}))\n"_s;
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, fileName});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject result = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    const QJsonArray rows = result[u"rows"_s].toArray();
    ASSERT_EQ(rows.size(), 4);
    // Joins type and text, so the number 12.5 reads "float:12.5" while the same characters stored
    // as text would read "str:12.5". An empty cell arrives as null, turns into an empty array and
    // yields an empty string.
    auto cell = [&rows](int row, int column) {
        const QJsonArray value = rows[row].toArray()[column].toArray();
        return value.isEmpty() ? QString() : value[0].toString() + u':' + value[1].toString();
    };
    EXPECT_EQ(cell(0, 0), u"str:Name"_s);
    EXPECT_EQ(cell(0, 3), u"str:Date"_s);
    EXPECT_EQ(cell(1, 0), u"str:B1 <x>"_s);
    EXPECT_EQ(cell(1, 1), u"float:12.5"_s);
    EXPECT_EQ(cell(1, 2), u"int:3"_s);
    EXPECT_EQ(cell(1, 3), u"datetime:2020-02-01 00:00:00"_s);
    EXPECT_EQ(cell(2, 1), u"float:-1.25"_s);
    EXPECT_EQ(cell(2, 2), QString());
    EXPECT_EQ(cell(2, 3), u"str:01.01.1850"_s) << "a date before the zero date is text";
    // The zero date is a date of the workbook: the serial openpyxl gives 30.12.1899.
    const QJsonArray zeroDate = rows[3].toArray()[3].toArray();
    ASSERT_EQ(zeroDate.size(), 3) << cell(3, 3).toStdString();
    EXPECT_FALSE(zeroDate[2].isNull()) << "written as " << cell(3, 3).toStdString();
    // The two fallbacks differ, so if both numbers were missing the comparison would still fail
    // instead of passing as -1 against -1.
    EXPECT_EQ(zeroDate[2].toDouble(-1), result[u"zero"_s].toDouble(-2));
}

TEST(GridExport, TextXmlAndHtml)
{
    TExportFixture fix;
    fix.View().ExportView(fix.File(u"t.TXT"_s), true);
    // The separator is taken from the function and not written out, so the test does not depend on
    // which one is in force.
    const QString separator(Ext_ListSeparator());
    const QStringList lines = ReadText(fix.File(u"t.TXT"_s)).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringList({u"Name"_s, u"Depth"_s, u"Count"_s, u"Date"_s}).join(separator));
    EXPECT_EQ(lines[2].split(separator).value(3), u"01.01.1850"_s) << "as the grid shows it";

    fix.View().ExportView(fix.File(u"t.html"_s), true);
    const QString html = ReadText(fix.File(u"t.html"_s));
    EXPECT_TRUE(html.contains(u"<td>B1 &lt;x&gt;</td>"_s));
    EXPECT_TRUE(html.contains(u"<td>01.01.1850</td>"_s));
    fix.View().ExportView(fix.File(u"t.xml"_s), true);
    const QString xml = ReadText(fix.File(u"t.xml"_s));
    // XML allows a bare ">" in text, so either spelling is accepted; "<" has to be escaped in
    // both.
    EXPECT_TRUE(xml.contains(u"<cell field=\"NAME\">B1 &lt;x></cell>"_s) ||
                xml.contains(u"<cell field=\"NAME\">B1 &lt;x&gt;</cell>"_s));

    fix.View().ExportView(fix.File(u"t.csv"_s), true);
    EXPECT_FALSE(QFileInfo::exists(fix.File(u"t.csv"_s))) << "an unknown extension writes nothing";
}

TEST(GridExport, FailureKeepsTheGridUsable)
{
    TExportFixture fix;
    const QString fileName = u"/nonexistent-borlex-folder/out.xlsx"_s;
    for (const QString& name : {fileName, u"/nonexistent-borlex-folder/out.txt"_s}) {
        // Each export must throw. ADD_FAILURE only records the missing error and lets the loop go
        // on to the next name.
        try {
            fix.View().ExportView(name, true);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const EBorlexError& error) {
            EXPECT_TRUE(error.Message().contains(name)) << error.Message().toStdString();
        }
    }
    EXPECT_EQ(fix.View().ColumnByField(1)->EditorKind, gek_Numeric) << "the numeric editors are back";
    EXPECT_EQ(fix.View().ColumnByField(2)->EditorKind, gek_Numeric);
    // An exception in the middle of an export must still end the grid's update state, and the edit
    // below shows that the grid accepts input again.
    EXPECT_FALSE(fix.Grid.InUpdate());
    fix.Grid.BeginDataEdit();
    EXPECT_TRUE(fix.View().ApplyEditValue(fix.Table->GetRecord(0), 0, u"after"_s));
}

TEST(GridExport, XlsThroughLibreOffice)
{
    // Looked up before PATH is changed, so the answer concerns the real converter and not the
    // script created below.
    const bool libreOffice = !TBorlexCxExport::XlsConverterProgram().isEmpty();
    TExportFixture fix;
    QTemporaryDir bin;
    const QString log = bin.filePath(u"arguments.txt"_s);
    // A stand-in that records its arguments and "converts" by copying.
    {
        QFile script(bin.filePath(u"soffice"_s));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes each argument on a line of its own to the log. It then takes the last
        // argument as the input file and the fifth as the output folder, and copies Out.xlsx there
        // as Out.xls.
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '%1'; done\n"
                                    "eval out=\\${$#}\nbase=$(basename \"$out\" .xlsx)\n"
                                    "cp \"$out\" \"$5/$base.xls\"\n")
                         .arg(log)
                         .toUtf8());
        script.close();
        // Without the execute permission the script could not be started as a program.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    {
        // The folder goes in front so that the script is found before an installed soffice. The
        // old entries stay because the script itself needs basename and cp.
        TPathScope path(bin.path() + u':' + QString::fromLocal8Bit(qgetenv("PATH")));
        QStringList filters;
        TBorlexCxTableView::AddExportFilters(filters);
        EXPECT_EQ(filters, (QStringList{LocalizedString(8844), LocalizedString(4704), LocalizedString(8845),
                                        LocalizedString(8846), LocalizedString(8847)}));
        fix.View().ExportView(fix.File(u"Out.xls"_s), true);
    }
    const QStringList arguments = ReadText(log).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 6);
    EXPECT_EQ(arguments.mid(0, 4),
              (QStringList{u"--headless"_s, u"--convert-to"_s, u"xls"_s, u"--outdir"_s}));
    EXPECT_EQ(QFileInfo(arguments[5]).fileName(), u"Out.xlsx"_s);
    // The intermediate workbook lies in the output folder itself, so one temporary folder serves
    // both input and result and can be removed as a whole.
    EXPECT_EQ(QFileInfo(arguments[5]).absolutePath(), QFileInfo(arguments[4]).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(fix.File(u"Out.xls"_s)));
    EXPECT_FALSE(QFileInfo::exists(arguments[4])) << "the private folder is gone";

    // The real converter (installed by scripts/setup) writes an OLE compound file.
    ASSERT_TRUE(libreOffice) << "LibreOffice (soffice) is missing";
    fix.View().ExportView(fix.File(u"Real.xls"_s), true);
    QFile real(fix.File(u"Real.xls"_s));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    EXPECT_TRUE(real.read(4).startsWith("\xD0\xCF\x11\xE0"));

    // Without the converter the format is not offered and not written.
    QTemporaryDir empty;
    // PATH now holds nothing but an empty folder until the test ends, so no soffice can be found.
    // The filter list shrinks from five entries to four.
    TPathScope path(empty.path());
    QStringList filters;
    TBorlexCxTableView::AddExportFilters(filters);
    EXPECT_EQ(filters.size(), 4);
    EXPECT_FALSE(filters.contains(LocalizedString(4704)));
    try {
        fix.View().ExportView(fix.File(u"None.xls"_s), true);
        ADD_FAILURE() << "no error without the converter";
    } catch (const EBorlexError& error) {
        EXPECT_TRUE(error.Message().contains(u"soffice"_s)) << error.Message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(fix.File(u"None.xls"_s)));
}

TEST(GridExport, InteractiveExportOffersToOpenTheFile)
{
    TExportFixture fix;
    int opened = 0;
    QString openedName;
    // The opener is replaced so that no real program starts. The lambda refers to local variables,
    // so the previous opener has to be put back before they go out of scope.
    TBorlexCxExport::TFileOpener old = TBorlexCxExport::SetFileOpener([&](const QString& fileName) {
        ++opened;
        openedName = fileName;
    });
    fix.UI.SaveAnswer = fix.File(u"grid.txt"_s);
    {
        TMessageDialogRecorder dialogs(mrYes);
        fix.View().ExecuteExportView(u"GridExport"_s);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(2438));
        EXPECT_EQ(dialogs.Requests[0].DialogType, mtConfirmation);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(openedName, fix.File(u"grid.txt"_s));
    EXPECT_EQ(fix.UI.SaveFilters.first(), LocalizedString(8844));
    {
        TMessageDialogRecorder dialogs(mrNo);
        fix.View().ExecuteExportView(u"GridExport"_s);
    }
    // The count stays at 1 after the answer No, so the file is opened only on request.
    EXPECT_EQ(opened, 1);
    TBorlexCxExport::SetFileOpener(old);
}
