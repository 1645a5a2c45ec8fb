/*
 * Runs a measurement import from a job text without a window and returns its protocol as lines.
 * The job names the database, the source file and table, and the report file; the rows are read
 * through the helper, built into records and then written. Errors caught on the way become
 * protocol lines, so a report can still be written after a failed import.
 */
#include "import/commands/TMesAutoImport.h"

#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TSafeFileWriter.h"
#include "import/sources/TBorlexImportHelper.h"
#include "measurementdata/import/TW_GMesImport.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportDataSourceLDM.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace MesAutoImportDetail {

// "Start: <now>" (or "End: ...") and its underline of at most 50 "=".
void AddStamp(QStringList& protocol, uint16_t textNumber)
{
    // The underline is as long as the line up to the limit: 24 characters give 24 signs, 70 give
    // 50.
    const QString line = LocalizedString(textNumber) + u": "_s +
                         QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    protocol.append(line);
    protocol.append(QString(std::min<qsizetype>(line.size(), 50), u'='));
}

// Written beside the report and renamed over it when complete; the folder is made first. A
// report that could not be written gets its line in the protocol, naming the file.
void SaveReport(const QString& fileName, QStringList& protocol)
{
    QString text;
    for (const QString& line : protocol) {
        QString crlf = line;
        // Existing line ends are reduced to a single line feed first; otherwise "\r\n" would turn
        // into "\r\r\n".
        crlf.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
        text += crlf + u"\r\n"_s;
    }
    bool written = false;
    if (QDir().mkpath(QFileInfo(fileName).absolutePath())) {
        try {
            TSafeFileWriter::WriteFile(fileName, text.toUtf8());
            written = true;
        } catch (const EBorlexError&) {
        }
    }
    // "The file %s could not be written."
    if (!written)
        protocol.append(LocalizedStringFmt(11404, {fileName}));
}

} // namespace MesAutoImportDetail

QStringList TMesAutoImport::Run(const QString& jobText)
{
    TWClass_Database* database = nullptr;
    using namespace MesAutoImportDetail;
    QStringList protocol;
    AddStamp(protocol, 2367);
    QString reportFile;
    {
        auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
        TBorlexImportHelper helper;
        try {
            QStringList errors;
            job->InitializeFromParams(database, jobText, errors);
            protocol.append(errors);
            // Taken before the import starts, so that an error further down still finds the
            // report's name.
            reportFile = job->ParamsImpRepFile;
            if (errors.isEmpty() && database) {
                helper.SetFirstLineHeader(job->ParamsFirstLineHeader);
                helper.SetSelectedFile(job->ParamsImportFile);
                helper.SetSelectedTable(job->ParamsImportTable);
                // The layout is applied once the table is chosen and before the check for data,
                // which therefore sees the result.
                if (job->DataSource()->ImportFormat() == gmipfo_ldm)
                    helper.ApplyImportFormat(job->DataSource());
                if (!helper.HasImportData()) {
                    protocol.append(LocalizedString(8931));
                } else {
                    job->BuildImportData(*database, helper.ImportData(), nullptr);
                    job->ExecuteImportData(helper.ImportData(), nullptr);
                    // Reached only when building and writing both return; after an error the lines
                    // from the catch stand here instead.
                    protocol.append(job->ImportProtocol());
                }
            }
        } catch (const EBorlexError& error) {
            // Several error lines are added last first, A, B, C as C, B, A; without such lines the
            // message alone is used.
            QStringList lines = error.Errors().isEmpty() ? QStringList{error.Message()} : error.Errors();
            std::reverse(lines.begin(), lines.end());
            protocol.append(lines);
        } catch (const std::exception& error) {
            protocol.append(QString::fromLocal8Bit(error.what()));
        }
    }
    // Runs after the block has ended, when the job and the helper are already destroyed, and also
    // after a caught error.
    TWClass_GMesImportMesPointLink::UnloadMesPointDictionary();
    if (!reportFile.isEmpty()) {
        protocol.append(QString());
        AddStamp(protocol, 2941);
        SaveReport(reportFile, protocol);
    }
    return protocol;
}
