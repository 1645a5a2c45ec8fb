/*
 * Carries one gridding job from a query to a contour file. BuildInput or SetInputTable comes
 * first, because it creates the data file whose name Run writes into the script; Run then makes
 * the other files, starts the host and returns without waiting for it. The end arrives through the
 * process signals: Completed handles a host that ran, the error handler one that never started.
 * FProcess is set while a run is open and guards against a second one, and FTempFileList gathers
 * the files that the destructor removes.
 */
#include "export/gridding/TW_SurferExportRun.h"

#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TSafeFileWriter.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

constexpr uint16_t TextPreparing = 8116;
constexpr uint16_t TextStarting = 8117;
constexpr uint16_t TextWaiting = 8115;
constexpr uint16_t TextFinished = 8114;
// "No results"
constexpr uint16_t TextNoResults = 11518;
// "The gridding program ended with exit code %d."
constexpr uint16_t TextExitCode = 11519;

// Replaces the first occurrence of the placeholder, ignoring case.
void ReplaceFirst(QString& text, const QString& placeholder, const QString& value)
{
    const qsizetype at = text.indexOf(placeholder, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, placeholder.size(), value);
}

QString Unquoted(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        text = text.mid(1, text.size() - 2);
    return text;
}

void SaveAnsiText(const QString& fileName, const QString& text)
{
    TSafeFileWriter::WriteFile(fileName, Ext_TextToAnsi(text, 0));
}

} // namespace

TSurferExportRun::TSurferExportRun(QObject* parent) : QObject(parent) {}

TSurferExportRun::~TSurferExportRun()
{
    // A host still running goes on by itself; its end reaches nobody.
    if (FProcess) {
        // The handlers are cut first so that none reaches the dying object. Without a parent the
        // process is not deleted along with this object, which would kill the host, and it frees
        // itself once the host ends.
        QProcess* process = FProcess;
        process->disconnect();
        process->setParent(nullptr);
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    }
    for (const QString& file : FTempFileList)
        QFile::remove(file);
}

// A missing link on the way from the query to its destination fields leaves both names empty, and
// the first two macros are then "$$". A field "OBJ.X" gives "$OBJ:X$".
QStringList TSurferExportRun::InputMacros(const TWClass_WQQuery& query) const
{
    QString x;
    QString y;
    if (const TWClass_WQSingleQuery* single = query.FirstSingleQuery()) {
        if (const TWClass_WQTemplateDef* templateDef = single->TemplateDef()) {
            if (const TWClass_WQTemplateDestFields* fields = templateDef->TemplateDestFields()) {
                x = fields->DestXCOORDField();
                y = fields->DestYCOORDField();
            }
        }
    }
    x.replace(u'.', u':');
    y.replace(u'.', u':');
    return {u"$"_s + x + u"$"_s, u"$"_s + y + u"$"_s, SelectedParam};
}

void TSurferExportRun::BuildInput(TW_Borlex* node, const TWClass_WQQuery& query, const TWClass_CommandScript* script)
{
    const QStringList macros = InputMacros(query);
    // FReport points into the graphic replaced on the next line, so it is cleared before its owner
    // goes.
    FReport = nullptr;
    FGraphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    FInputTable.reset();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    if (const TWClass_TableStructure* structure = SystemStructures().GetSystemStructure(u"SURFERIN"_s))
        table->TableStructure()->AssignClass(structure);
    FReport = FGraphic->REPORT_CalculateResults(node, u"->UTQREP"_s, *table, macros);
    SetInputTable(std::move(table), script);
}

void TSurferExportRun::SetInputTable(std::unique_ptr<TWClass_Table> table, const TWClass_CommandScript* script)
{
    FInputTable = std::move(table);
    FDataFile = NewTempFile(u".csv"_s);
    if (!script || !FInputTable)
        return;
    // The number form is fixed when the file is written, so a change of template needs a new call.
    SaveAnsiText(FDataFile, DataFileText(*FInputTable,
                                         script->CSVTempFileFormat() == TSurferCSVTempFileFormat::sctf_LocalSettings));
}

bool TSurferExportRun::CanCalculate(const TWClass_InterpolationExport& templates, const TWClass_CommandScript* script) const
{
    const TWClass_SurferScriptContainer* container = templates.ScriptContainer();
    return container && QFileInfo(Unquoted(container->ScripterPath())).isFile() && script && FInputTable &&
           FInputTable->TableData()->RecordCount() >= 2;
}

QString TSurferExportRun::DataFileText(const TWClass_Table& table, bool localSettings)
{
    const TWClass_TableData* data = table.TableData();
    const qsizetype fieldCount = table.ReadTableStructure() ? table.ReadTableStructure()->FieldDefs()->Count() : 0;
    const QChar listSeparator = Ext_ListSeparator();
    QString text;
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        const TWClass_Record* record = data->Record(r);
        QStringList fields;
        for (qsizetype f = 0; f < fieldCount; ++f) {
            QString value = record->GetValue(f);
            // With ";" as list separator the comma is free to be the decimal sign: "3.5" and
            // "7.25" give the line "3,5;7,25". With another separator the dots stay.
            if (localSettings && listSeparator == u';')
                value.replace(u'.', u',');
            fields.append(value);
        }
        text += fields.join(localSettings ? QString(listSeparator) : u";"_s) + u"\r\n"_s;
    }
    if (!localSettings) {
        // The order matters: decimal commas become dots while ";" still marks the columns, and
        // only then does ";" become ",". So "3,5;7,25" turns into "3.5;7.25" and then "3.5,7.25";
        // the other way round the new separators would become dots too.
        text.replace(u',', u'.');
        text.replace(u';', u',');
    }
    return text;
}

QString TSurferExportRun::ScriptText(const QString& script, const QString& dataFile, const QString& contourFile,
                                     const QString& gridFile, const QString& programData)
{
    QString text = script;
    ReplaceFirst(text, u"$%CSVFileName$"_s, u"\""_s + dataFile + u"\""_s);
    ReplaceFirst(text, u"$%DXFFileName$"_s, u"\""_s + contourFile + u"\""_s);
    ReplaceFirst(text, u"$%GRDFileName$"_s, u"\""_s + gridFile + u"\""_s);
    text.replace(u"$%BORLEXROOT$"_s, programData, Qt::CaseInsensitive);
    return text;
}

QString TSurferExportRun::NewTempFile(const QString& extension)
{
    const QString temp = CreateTempFileName();
    const QString name = ChangeFileExtension(temp, extension);
    // An existing file of the wanted name is never taken over. The name enters FTempFileList only
    // after the rename worked, so the destructor does not delete a file that was not made here.
    if (QFile::exists(name) || !QFile::rename(temp, name)) {
        QFile::remove(temp);
        throw EBorlexError::CreateRes(5642);
    }
    FTempFileList.append(name);
    return name;
}

void TSurferExportRun::AddStatusText(const QString& text, bool error)
{
    FStatus.push_back({text, 364, error});
}

void TSurferExportRun::AddStatus(uint16_t textNumber, bool error)
{
    AddStatusText(LocalizedString(textNumber), error);
}

QStringList TSurferExportRun::StatusTexts() const
{
    QStringList texts;
    for (const TSurferExportStatus& status : FStatus)
        texts.append(status.Text);
    return texts;
}

void TSurferExportRun::Run(const TWClass_InterpolationExport& templates, const TWClass_CommandScript& script)
{
    if (FProcess)
        return;
    FStatus.clear();
    AddStatus(TextPreparing);
    FContourFile = NewTempFile(u".dxf"_s);
    FGridFile = NewTempFile(u".grd"_s);
    FScriptFile = NewTempFile(u".bas"_s);
    // The host's log beside the script goes with the other temporary files.
    FTempFileList.append(FScriptFile + u".log"_s);
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString programData = config && config->ConfigSystem() ? config->ConfigSystem()->ProgramDataFolder() : QString();
    QString text = ScriptText(script.Script(), FDataFile, FContourFile, FGridFile, programData);
    // All line ends are first brought to a single line feed and then widened. Replacing lone
    // carriage returns before the pairs would make two line ends of each pair.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(u"\n"_s, u"\r\n"_s);
    SaveAnsiText(FScriptFile, text);

    const TWClass_SurferScriptContainer* container = templates.ScriptContainer();
    FProgram = Unquoted(container ? container->ScripterPath() : QString());
    FArguments.clear();
    const QString executeParam = container ? container->ScripterExecuteParam().trimmed() : QString();
    // An empty parameter is left out, as it would otherwise reach the host as an empty argument of
    // its own. A parameter with spaces stays one argument.
    if (!executeParam.isEmpty())
        FArguments.append(executeParam);
    FArguments.append(FScriptFile);
    FCanceled = false;
    AddStatus(TextStarting);

    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    FProcess = process;
    // Becomes null when this object is destroyed, which lets the handlers test it before they use
    // the run.
    const QPointer<TSurferExportRun> self(this);
    // Both handlers run from the event loop: an error raised by the completion or by a caller's
    // handler goes to the application's exception handler.
    QObject::connect(process, &QProcess::finished, this, [self, process](int exitCode, QProcess::ExitStatus status) {
        ApplicationRunGuarded([&] {
            if (self && self->FProcess == process)
                self->Completed(exitCode, status != QProcess::NormalExit);
        });
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, this, [self, process](QProcess::ProcessError error) {
        // QProcess reports a crash here as well but then also emits finished, which handles it; a
        // failed start emits no finished signal and has to be closed here.
        if (error != QProcess::FailedToStart || !self || self->FProcess != process)
            return;
        process->deleteLater();
        ApplicationRunGuarded([&] {
            // Cleared before the callbacks, so that Running() already answers false inside OnEnded
            // and OnStartError.
            self->FProcess = nullptr;
            const QString message =
                self->FProgram + u' ' + self->FArguments.join(u' ') + u"\r\n"_s + process->errorString();
            self->AddStatusText(message, true);
            if (self->OnEnded)
                self->OnEnded();
            if (self->OnStartError)
                self->OnStartError(message);
        });
    });
    process->start(FProgram, FArguments);
    // A start that has already failed by now has cleared FProcess and listed its error, and no
    // waiting line may follow that.
    if (FProcess)
        AddStatus(TextWaiting);
}

void TSurferExportRun::Stop()
{
    // The process is not touched. Completed reads the flag, and until the host ends Running()
    // stays true and Run refuses a new start.
    FCanceled = true;
}

void TSurferExportRun::Completed(int exitCode, bool crashed)
{
    FProcess = nullptr;
    if (OnEnded)
        OnEnded();
    // A stopped run ends here: OnEnded has been called, but neither a status line nor OnFinished
    // follows.
    if (FCanceled)
        return;
    AddStatus(TextFinished);
    if (exitCode != 0 || crashed) {
        // A crashed host has no usable exit code and is listed with -1.
        AddStatusText(LocalizedString(TextExitCode).replace(u"%d"_s, QString::number(crashed ? -1 : exitCode)), true);
        QFile log(FScriptFile + u".log"_s);
        if (log.open(QIODevice::ReadOnly)) {
            for (const QString& line : Ext_AnsiToWide(log.readAll(), 0).split(u"\r\n"_s, Qt::SkipEmptyParts))
                AddStatusText(line, true);
        }
    }
    // NewTempFile created the contour file empty, so only a size above zero shows that the host
    // wrote to it.
    const bool results = QFileInfo(FContourFile).size() > 0 && exitCode == 0 && !crashed;
    if (!results)
        AddStatus(TextNoResults);
    if (OnFinished)
        OnFinished(results ? FContourFile : QString());
}
