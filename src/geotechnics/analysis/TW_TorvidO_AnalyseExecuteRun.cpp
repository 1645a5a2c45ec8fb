// The kernel run of an analysis run object: one input document per master analysis, the kernel
// started as a program with that file as its one argument, the wait, and the import of what the
// kernel left.
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TTorvidObjects.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <libxml/tree.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace TWTorvidOAnalyseExecuteRunDetail {

// Numbers of the error texts for a kernel that does not start, a run requested while another is
// being waited for, and a private folder that is refused.
constexpr uint16_t TextKernelNotStarted = 11303;
constexpr uint16_t TextKernelWaiting = 11304;
constexpr uint16_t TextKernelFolder = 11305;

// The refresh of the selected node of the object-manager tree.
constexpr uint16_t RefreshSelectedNodeMessage = 69;

// One flag for the whole program, not one per run object. RunKernelProcess sets it while it
// processes events, and ExecuteAnalyse refuses to start as long as it is set; otherwise a click
// handled during the wait could start a second run inside the first.
bool& Waiting()
{
    static bool waiting = false;
    return waiting;
}

// Kernels whose wait was cancelled: they run on and are never killed; one that has ended goes
// the next time the list is looked at. Reachable from here for the whole run of the program, so
// that no destructor stops one.
std::vector<QProcess*>& CancelledKernels()
{
    static auto* kernels = new std::vector<QProcess*>;
    // Each access sweeps the list first. The predicate deletes an ended process and returns true,
    // so its pointer leaves the list in the same step and is not met again.
    std::erase_if(*kernels, [](QProcess* kernel) {
        if (kernel->state() != QProcess::NotRunning)
            return false;
        delete kernel;
        return true;
    });
    return *kernels;
}

// Takes over ownership and hands it to the list. If the unique_ptr kept the process, its
// destructor would kill the kernel at the end of the run function.
void KeepRunning(std::unique_ptr<QProcess> process)
{
    CancelledKernels().push_back(process.release());
}

void PostRefresh()
{
    PostBorlexMessage({RefreshSelectedNodeMessage, 0, QString()});
}

void ShowError(const QString& text)
{
    MessageDialogTextAt(text, LocalizedString(2787), {mbOK}, mbOK, mtError, -1, -1, ewpt_Center);
}

// "Foundation:" + blank line + "Input required!".
QString InputRequired(uint16_t what)
{
    return LocalizedStringColon(what) + u"\r\n\r\n"_s + LocalizedString(5908);
}

// The name the kernel knows an analysis of the series by, and its type's GUID.
void SeriesNames(const std::vector<TWClass_TorvidO_Analyse*>& series, QStringList& names, QStringList& guids)
{
    // Both lists grow together, so the same index means the same analysis in each. An analysis
    // without a configured type appears under its own name with a placeholder GUID, which keeps
    // the lists equally long.
    for (const TWClass_TorvidO_Analyse* analysis : series) {
        if (const TWClass_Torvid_Analyse* type = analysis->AnalyseConfig()) {
            names << type->KernelName();
            guids << type->GUID();
        } else {
            names << analysis->Name();
            guids << u"unknown GUID"_s;
        }
    }
}

// The "analysisType" (or "postProcessingType") parameter of the series.
void WriteTypeParameter(_xmlNode* parent, const char* name, const std::vector<TWClass_TorvidO_Analyse*>& series)
{
    QStringList names;
    QStringList guids;
    SeriesNames(series, names, guids);
    _xmlNode* parameter = TBorlexXmlDocument::AddChild(parent, "parameter");
    TBorlexXmlDocument::SetAttribute(parameter, "name", name);
    TBorlexXmlDocument::SetAttribute(parameter, "type", "enum");
    // A single analysis is written with "value" and "valueGUID". Two analyses A and B become
    // variation "values" with the list "A,B" and their GUIDs in the same order.
    if (series.size() == 1) {
        TBorlexXmlDocument::SetAttribute(parameter, "value", names.value(0));
        TBorlexXmlDocument::SetAttribute(parameter, "valueGUID", guids.value(0));
    } else {
        TBorlexXmlDocument::SetAttribute(parameter, "variation", "values");
        TBorlexXmlDocument::SetAttribute(parameter, "values", names.join(u','));
        TBorlexXmlDocument::SetAttribute(parameter, "valuesGUID", guids.join(u','));
    }
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target on commit. If opening, writing
    // or committing fails, an existing file keeps its old content and the error is raised.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EBorlexError::CreateResFmt(1632, {fileName});
}


// The name and the unit of a data sequence's register name: "q [kPa]" gives "q" and "kPa".
void SplitSequenceName(const QString& text, QString& name, QString& unit)
{
    // The last bracket counts, because a name may contain brackets itself: "a [b] [kPa]" gives "a
    // [b]" and "kPa".
    const qsizetype open = text.lastIndexOf(u'[');
    const qsizetype tab = text.lastIndexOf(u'\t');
    unit.clear();
    if (open >= 0) {
        name = text.left(open);
        const qsizetype close = text.indexOf(u']', open);
        // In "q [kPa]" the brackets stand at 2 and 6, so three characters are taken. Without a
        // closing bracket the length is -1 and the rest of the text becomes the unit.
        unit = text.mid(open + 1, close < 0 ? -1 : close - open - 1);
    } else if (tab >= 0) {
        // A name with a tab but no opening bracket is cut at its last tab, and the unit stays
        // empty.
        name = text.left(tab);
    } else {
        name = text;
    }
    // Removes the blank that stood before the bracket, so "q " becomes "q".
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
}

_xmlNode* AddSeries(_xmlNode* parent, const QString& name, const QString& unit, const QString& values)
{
    _xmlNode* series = TBorlexXmlDocument::AddChild(parent, "parameterSeries");
    TBorlexXmlDocument::SetAttribute(series, "name", name);
    TBorlexXmlDocument::SetAttribute(series, "type", "float");
    TBorlexXmlDocument::SetAttribute(series, "separator", ",");
    TBorlexXmlDocument::SetAttribute(series, "unit", unit);
    const QByteArray text = values.toUtf8();
    // libxml copies the text into the tree, so the byte array may go out of scope when this
    // function returns. The content is given raw; special characters are escaped when the document
    // is written.
    xmlNodeAddContent(series, reinterpret_cast<const xmlChar*>(text.constData()));
    return series;
}

// The data sequences of a result object: every new depth column once as "depth" + k, then each
// sequence against its depth column.
void WriteDataSet(_xmlNode* parent, const TWClass_BorlexObject& object)
{
    _xmlNode* dataSet = TBorlexXmlDocument::AddChild(parent, "DataSet");
    const TWClass_Table* registry = object.TABLES_FindTableByType(10);
    QStringList depthLists;
    // Without a register the loop does not run and the DataSet element stays empty. Column 2 of an
    // entry leads to the sequence table and column 3 holds the name with its unit; an entry whose
    // table is not found is skipped.
    for (int32_t r = 0; registry && r < registry->RecordCount(); ++r) {
        const TWClass_Record* entry = registry->GetRecord(r);
        const TWClass_Table* sequence = object.DATASEQ_GetTable(entry->GetValueInt(2));
        if (!sequence)
            continue;
        QString name;
        QString unit;
        SplitSequenceName(entry->GetValue(3), name, unit);
        QStringList depths;
        QStringList values;
        for (int32_t i = 0; i < sequence->RecordCount(); ++i) {
            const TWClass_Record* row = sequence->GetRecord(i);
            // Rounding to three decimals happens before the columns are compared, so 1.0001 and
            // 1.0004 both become 1.000 and count as the same depth.
            depths << Ext_FloatToStrFixedDot(Ext_StrToFloatOrZero(row->GetValue(3)), 3);
            values << row->GetValue(4);
        }
        const QString depthText = depths.join(u',');
        // Depth columns are compared as whole texts. Two sequences over the same depths share
        // "depth1", and a third over other depths brings "depth2". The index counts from 0, the
        // name from 1.
        qsizetype k = depthLists.indexOf(depthText);
        if (k < 0) {
            depthLists << depthText;
            k = depthLists.size() - 1;
            AddSeries(dataSet, u"depth"_s + QString::number(k + 1), u"m"_s, depthText);
        }
        _xmlNode* series = AddSeries(dataSet, name, unit, values.join(u','));
        // This name must be formed exactly like the one given to the depth series above, since the
        // reference works by name alone.
        TBorlexXmlDocument::SetAttribute(series, "independent-parameter-series", u"depth"_s + QString::number(k + 1));
    }
}

// Makes the folder readable by this user only where it is missing; a folder of that name that is
// a link, belongs to another user or is open to others is refused.
QString OwnerOnlyFolder(const QString& folder)
{
    // A link that leads nowhere counts as not existing, hence the separate link test: such a name
    // is not created but goes on to the check below, which refuses it.
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink() &&
        !QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw EBorlexError::CreateResFmt(TextKernelFolder, {folder});
    // A fresh QFileInfo is needed because the first may still hold what it read before the folder
    // was made. The check covers new and existing folders alike, so a folder found in place must
    // meet the same conditions.
    const QFileInfo made(folder);
    if (made.isSymLink() || !made.isDir() || made.ownerId() != ::getuid() ||
        (made.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                               QFile::WriteOther | QFile::ExeOther)))
        throw EBorlexError::CreateResFmt(TextKernelFolder, {folder});
    // The slash is part of the result, and callers append a file or folder name directly.
    return folder + u'/';
}

} // namespace TWTorvidOAnalyseExecuteRunDetail

using namespace TWTorvidOAnalyseExecuteRunDetail;

// A file that is already gone is no error. ExecuteAnalyse relies on this, because its clean-up
// names files that an earlier step may have moved.
void TWClass_TorvidO_AnalyseExecute::RemoveOrKeepKernelFile(const QString& fileName, bool keep)
{
    if (!QFileInfo::exists(fileName))
        return;
    if (keep) {
        // The run folder's name goes before the file's own, so the copies of several runs stand
        // side by side.
        const QFileInfo source(fileName);
        // A file "output_1.xml" from the folder "run-Ab12Cd" is kept as "run-Ab12Cd-output_1.xml".
        const QString target =
            CopiedKernelFilesFolder() + source.absoluteDir().dirName() + u'-' + source.fileName();
        // Neither rename nor copy of QFile overwrites an existing file, so an older copy of that
        // name has to go first.
        QFile::remove(target);
        // Copying is the second attempt where moving fails. After a successful move the remove
        // below finds nothing; after a copy it deletes the source. If both attempts fail, the file
        // is deleted all the same and no copy is kept.
        if (QFile::rename(fileName, target) || QFile::copy(fileName, target)) {
            QFile::remove(fileName);
            return;
        }
    }
    // A file that cannot be deleted is left; the run goes on.
    QFile::remove(fileName);
}

bool TWClass_TorvidO_AnalyseExecute::KernelWaiting()
{
    return Waiting();
}

QList<qint64> TWClass_TorvidO_AnalyseExecute::CancelledKernelsRunning()
{
    QList<qint64> ids;
    // Fetching the list already drops kernels that have ended; the state is tested again so that
    // one ending in between does not report a process id.
    for (const QProcess* kernel : CancelledKernels()) {
        if (kernel->state() != QProcess::NotRunning)
            ids << kernel->processId();
    }
    return ids;
}

QString TWClass_TorvidO_AnalyseExecute::KernelFilesFolder()
{
    // The user id in the name gives each user a folder of their own in the shared temporary
    // folder. Ownership and permissions are checked on every call, not just when the folder is
    // made.
    return OwnerOnlyFolder(QDir(QDir::tempPath()).filePath(u"borlex-kernel-"_s + QString::number(::getuid())));
}

QString TWClass_TorvidO_AnalyseExecute::CopiedKernelFilesFolder()
{
    return OwnerOnlyFolder(KernelFilesFolder() + u"results"_s);
}

// Shows the reason itself when it returns false, so the caller needs no message of its own. A
// post-processing run needs an analysis and the result objects it works on; any other run needs a
// foundation and a ground mass.
bool TWClass_TorvidO_AnalyseExecute::CanExecute()
{
    if (IsPostProcessingRun()) {
        if (TorvidO_Analyses()->Count() == 0) {
            MessageDialogTextAt(LocalizedString(5283), LocalizedString(5277), {mbOK}, mbOK, mtError, -1, -1,
                                ewpt_Center);
            return false;
        }
        QString message;
        // The needed results are judged by the type of the first analysis in the list.
        const TWClass_TorvidO_Analyse* first = TorvidO_Analyses()->Item(0);
        if (!ExeResults()->HasNeededResultObjects(first ? first->AnalyseConfig() : nullptr, message)) {
            ShowError(message);
            return false;
        }
        return true;
    }
    // The foundation is checked first, so if both inputs are missing the user is asked for the
    // foundation and learns of the ground mass at the next attempt.
    if (ActionGUIDs().isEmpty()) {
        ShowError(InputRequired(4938));
        return false;
    }
    if (GroundMassGUIDs().isEmpty()) {
        ShowError(InputRequired(5065));
        return false;
    }
    return true;
}

// One document covers the master and its whole series: their types go into a single parameter, and
// the model norms of all of them stand under the same generator. An ordinary run then adds ground
// masses and foundations, a post-processing run the stored results instead.
QByteArray TWClass_TorvidO_AnalyseExecute::KernelInput(TWClass_TorvidO_Analyse& master, const QString& outputFileName)
{
    std::vector<TWClass_TorvidO_Analyse*> series;
    TorvidO_Analyses()->GetAnalysisSerie(&master, series);
    const bool postProcessing = IsPostProcessingRun();
    TBorlexXmlDocument document;
    _xmlNode* root = document.AddRoot(postProcessing ? u"PostProcessingInputData"_s : u"AnalysisInputData"_s);
    if (!postProcessing) {
        const TWClass_Torvid_Analyse* type = master.AnalyseConfig();
        TBorlexXmlDocument::SetAttribute(root, "version", type ? type->ExecuteApplicationVersion() : QString());
    }
    // With an empty name the attribute is left out altogether.
    if (!outputFileName.isEmpty())
        TBorlexXmlDocument::SetAttribute(root, "output-filename", outputFileName);
    _xmlNode* generator =
        TBorlexXmlDocument::AddChild(root, postProcessing ? "PostProcessingGenerator" : "AnalysisGenerator");
    TBorlexXmlDocument::SetAttribute(generator, "name", Name());
    WriteTypeParameter(generator, postProcessing ? "postProcessingType" : "analysisType", series);
    for (const TWClass_TorvidO_Analyse* analysis : series)
        analysis->ModelNorms()->TorvidXML(generator);
    InputPropertiesValues()->TorvidXML(generator);
    if (postProcessing) {
        WriteAnalysisResults(root);
        return document.ToBytes();
    }

    // The root object collects the ground masses for as long as the loop needs them. Entries of
    // another class fail the cast and are not written.
    auto masses = TW_Borlex::CreateRoot<TW_Borlex>();
    GetCurrentGroundMassGUIDs(*masses);
    _xmlNode* massNodes = TBorlexXmlDocument::AddChild(root, "GroundmassModelGenerators");
    for (qsizetype i = 0; i < masses->Count(); ++i) {
        if (auto* mass = dynamic_cast<TWClass_TorvidO_GroundMass*>(masses->CollectionItemClass(i)))
            mass->TorvidXML(massNodes, UseGroundMassInAnalysisName(), false);
    }
    auto actions = TW_Borlex::CreateRoot<TW_Borlex>();
    GetCurrentFoundationGUIDs(*actions);
    _xmlNode* actionNodes = TBorlexXmlDocument::AddChild(root, "ActionGenerators");
    for (qsizetype i = 0; i < actions->Count(); ++i) {
        if (auto* action = dynamic_cast<TWClass_TorvidO_Foundation*>(actions->CollectionItemClass(i)))
            action->TorvidXML(actionNodes, UseActionInAnalysisName(), false);
    }
    return document.ToBytes();
}

// Writes each chosen result back in the kernel's terms: the run data, the analysis with its norms
// and inputs, the ground mass, the foundation and the data sequences. The outer element is added
// before the checks, so it is present even if there is nothing to list.
void TWClass_TorvidO_AnalyseExecute::WriteAnalysisResults(_xmlNode* root)
{
    _xmlNode* results = TBorlexXmlDocument::AddChild(root, "AnalysisResults");
    TWClass_BorlexObject* owner = EnclosingObject();
    TWClass_Database* database = owner ? owner->ParentDatabase() : nullptr;
    TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    const TWClass_TorvidO_Analyse_ExeResults* chosen = ExeResults();
    if (!connection || !chosen)
        return;
    TObjectDatabaseAccess access(*connection, database);
    for (qsizetype i = 0; i < chosen->Count(); ++i) {
        const TWClass_TorvidO_Analyse_ExeResult* item = chosen->Item(i);
        if (!item)
            continue;
        // This vector owns the object read from the database. The table, the result and the listed
        // analysis all point into it, so it has to live to the end of the pass.
        std::vector<std::unique_ptr<TW_Borlex>> objects;
        TTorvidObjects(access).TORVID_ReadObjects(ParentProjectID(), u"W1GRANLY"_s, true, item->ResultAnalysisGUID(), 0,
                                                  objects);
        auto* object = objects.empty() ? nullptr : dynamic_cast<TWClass_BorlexObject*>(objects.front().get());
        const TWClass_Table* table = object ? object->GENDATA_GetBorlexClassTable() : nullptr;
        auto* result = table ? dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(table->TableClassData()) : nullptr;
        // A chosen result that can no longer be read, or that holds other class data, is left out
        // without a message.
        if (!result)
            continue;
        _xmlNode* node = TBorlexXmlDocument::AddChild(results, "AnalysisResult");
        // In the ISO text the date fills the first 10 characters, position 10 holds the separator,
        // and the 8 characters of the time start at 11.
        const QString stamp = Ext_DateTimeToISOText(result->KernelRun());
        TBorlexXmlDocument::SetAttribute(node, "run-date", stamp.left(10));
        TBorlexXmlDocument::SetAttribute(node, "run-time", stamp.mid(11, 8));
        TBorlexXmlDocument::SetAttribute(node, "kernel-version", result->KernelVersion());
        TBorlexXmlDocument::SetAttribute(node, "kernel-name", result->KernelName());
        _xmlNode* input = TBorlexXmlDocument::AddChild(node, "AnalysisInputData");
        _xmlNode* analysis = TBorlexXmlDocument::AddChild(input, "Analysis");
        TBorlexXmlDocument::SetAttribute(analysis, "name", result->Name());
        TBorlexXmlDocument::SetAttribute(analysis, "variation", result->VariationName());
        TBorlexXmlDocument::SetAttribute(analysis, "tree-name", result->TreeName());
        TBorlexXmlDocument::SetAttribute(analysis, "full-name", result->FullName());
        TWClass_TorvidO_Analyse* listed =
            result->TorvidO_Analyses()->FindAnalysis(object->GENDATA_GetFieldContent(u"ANTYPEGUID"_s));
        // Unlike an unreadable result, this stops the whole input: without its type the analysis
        // could not be described to the kernel.
        if (!listed)
            throw EBorlexError::CreateStr(u"Analysis type of considered result analysis object \""_s + result->TreeName() +
                                          u"\" not found!"_s);
        WriteTypeParameter(analysis, "analysisType", {listed});
        listed->ModelNorms()->TorvidXML(analysis);
        result->InputPropertiesValues()->TorvidXML(analysis);
        auto masses = TW_Borlex::CreateRoot<TW_Borlex>();
        result->GetCurrentGroundMassGUIDs(*masses);
        // Only the first ground mass is written, and below only the first foundation: a stored
        // result describes one variation, and ReadResult gave it one of each at most.
        if (auto* mass = masses->Count() > 0 ? dynamic_cast<TWClass_TorvidO_GroundMass*>(masses->CollectionItemClass(0))
                                             : nullptr)
            mass->TorvidXML(input, false, true);
        auto actions = TW_Borlex::CreateRoot<TW_Borlex>();
        result->GetCurrentFoundationGUIDs(*actions);
        if (auto* action = actions->Count() > 0 ? dynamic_cast<TWClass_TorvidO_Foundation*>(actions->CollectionItemClass(0))
                                                : nullptr)
            action->TorvidXML(input, false, true);
        WriteDataSet(node, *object);
    }
}

void TWClass_TorvidO_AnalyseExecute::WriteKernelInput(TWClass_TorvidO_Analyse& master, const QString& inputFileName,
                                                      const QString& outputFileName)
{
    WriteFile(inputFileName, KernelInput(master, outputFileName));
}

// Starts the kernel and returns when it has ended or the user has cancelled. The caller tells the
// two apart through UserAbortRequested.
void TWClass_TorvidO_AnalyseExecute::RunKernelProcess(const QString& program, const QString& inputFileName,
                                                      int expectedResults)
{
    // Kept for ReadExecuteResults, which shows it as the total while it imports the files.
    CurrentMaxResults = expectedResults;
    // The program and its input go to the system as they are: no shell splits or reads them.
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments({inputFileName});
    // The kernel writes straight to this program's own output channels, so no pipe has to be
    // emptied during the wait.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    process->start();
    // The wait for the start has no time limit; it ends when the process runs or the system
    // reports why it cannot.
    if (!process->waitForStarted(-1))
        throw EBorlexError::CreateResFmt(TextKernelNotStarted, {program, process->errorString()});
    TProgressActionScope progress(3526, 10, true);
    Waiting() = true;
    bool cancelled = false;
    // The wait goes in slices of 100 ms. Between them events are processed, so the windows stay
    // alive and a cancel is noticed soon after it is requested.
    while (!process->waitForFinished(100)) {
        // waitForFinished also returns false when the process has already ended, for instance
        // while events were being processed. Without this test the loop would then go on until the
        // user cancels.
        if (process->state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents();
        if (UserAbortRequested()) {
            cancelled = true;
            break;
        }
    }
    Waiting() = false;
    // A cancelled kernel moves to the list and runs on. In the normal case the process has ended,
    // and the unique_ptr deletes it on return.
    if (cancelled)
        KeepRunning(std::move(process));
}

// Returns 0 when there is nothing to show or the program is missing; with errors or warnings it
// returns 2 if the user answers yes and 1 otherwise. With a debug file name it writes the input
// documents and starts no kernel.
int TWClass_TorvidO_AnalyseExecute::ExecuteAnalyse(const QString& debugXMLFileName, const QPoint& msgPos)
{
    if (Waiting())
        throw EBorlexError::CreateRes(TextKernelWaiting);
    // Counters and message records of the previous run go before the first kernel starts, so what
    // is found afterwards belongs to this run.
    FCurrentErrors = 0;
    FCurrentWarnings = 0;
    if (TWClass_BorlexObject* object = EnclosingObject()) {
        if (TWClass_Table* messages = object->TABLES_TableNeeded(u"W1GRWAER"_s)) {
            while (messages->RecordCount() > 0)
                messages->DeleteRecord(messages->RecordCount() - 1);
        }
    }
    const bool debug = !debugXMLFileName.isEmpty();
    TWClass_TorvidO_Analyses* analyses = TorvidO_Analyses();
    const TWClass_Torvid_Analyses* types = AnalysisConfiguration().Torvid_Analyses();
    try {
        for (qsizetype i = 0; i < analyses->Count(); ++i) {
            TWClass_TorvidO_Analyse* master = analyses->Item(i);
            // A dependent analysis is not run on its own; it is calculated in the series of its
            // master, and running it here as well would calculate it twice.
            if (!master || analyses->IsDependedOnAnalysis(master->GUID()))
                continue;
            const TWClass_Torvid_Analyse* type = types ? types->FindAnalysis(master->GUID()) : nullptr;
            if (!type)
                continue;
            const QString program = type->FinalExecuteApplication();
            // Debug output does not need the program, so a missing one matters only for a real
            // run. The remaining analyses are then not started either, and the refresh is posted
            // here because the return bypasses the one at the end.
            if (!debug && !QFileInfo(program).isFile()) {
                MessageDialogTextAt(LocalizedStringFmt(3692, {program}), LocalizedString(3526), {mbOK}, mbOK, mtError,
                                    -1, -1, ewpt_Center);
                PostRefresh();
                return 0;
            }
            TProgressActionScope progress(3526, 2, true);
            ProgressAction_SetActionTxtInc(LocalizedString(4974));
            if (debug) {
                const QFileInfo debugFile(debugXMLFileName);
                const QString base = debugFile.path() + u'/' + debugFile.completeBaseName();
                // For "case.xml" and an analysis called "A" this gives "case_A.xml", and chopping
                // the four characters of ".xml" leads to "case_A_TorvidOut.xml". The analysis name
                // keeps the files of several masters apart.
                const QString input = base + u'_' + MakeValidFileName(master->Name()) + u".xml"_s;
                const QString output = input.chopped(4) + u"_TorvidOut.xml"_s;
                WriteKernelInput(*master, input, output);
                WriteFile(output, QByteArray());
                continue;
            }
            // This run's files in a folder of their own inside the private folder: whatever the
            // kernel leaves there goes with it.
            QTemporaryDir folder(KernelFilesFolder() + u"run-XXXXXX"_s);
            if (!folder.isValid())
                throw EBorlexError::CreateRes(5642);
            const QString input = folder.filePath(u"input.xml"_s);
            const QString output = folder.filePath(u"output.xml"_s);
            // Has to run before the temporary folder goes out of scope, because files to be kept
            // would otherwise vanish with it. The last loop catches what the import did not reach,
            // such as numbered files behind a gap or after an error.
            const auto cleanUp = [&] {
                RemoveOrKeepKernelFile(output, CopyEngineResultFiles);
                RemoveOrKeepKernelFile(input, CopyEngineResultFiles);
                for (const QFileInfo& left : QDir(folder.path()).entryInfoList(QDir::Files))
                    RemoveOrKeepKernelFile(left.filePath(), CopyEngineResultFiles);
            };
            try {
                // The empty output file exists before the kernel starts, so ReadExecuteResults
                // finds it even if the kernel never writes to it.
                WriteFile(output, QByteArray());
                WriteKernelInput(*master, input, output);
                std::vector<TWClass_TorvidO_Analyse*> series;
                analyses->GetAnalysisSerie(master, series);
                // Adds up the variations of the whole series, as one kernel run calculates all of
                // them: a master with 3 and a dependent analysis with 2 give 5 expected result
                // files.
                int expected = 0;
                for (TWClass_TorvidO_Analyse* member : series)
                    expected += AnalysisVariationCount(*member);
                RunKernelProcess(program, input, expected);
                // The abort state is read after the kernel run, so a cancel during the wait
                // arrives here as a cancelled calculation and no results are imported.
                ReadExecuteResults(output, UserAbortRequested());
            } catch (...) {
                cleanUp();
                throw;
            }
            cleanUp();
        }
    } catch (...) {
        // The tree is refreshed after a failure too, since earlier masters in the loop may already
        // have stored their results.
        PostRefresh();
        throw;
    }
    PostRefresh();
    if (FCurrentErrors <= 0 && FCurrentWarnings <= 0)
        return 0;
    QString text = LocalizedStringColon(4334) + u"\r\n\r\n"_s;
    // A count of zero gets no line, so a run with warnings alone does not mention errors.
    if (FCurrentErrors > 0)
        text += LocalizedStringColon(4336) + u"  "_s + QString::number(FCurrentErrors) + u"\r\n"_s;
    if (FCurrentWarnings > 0)
        text += LocalizedStringColon(4335) + u"  "_s + QString::number(FCurrentWarnings) + u"\r\n"_s;
    text += u"\r\n"_s + LocalizedString(4346);
    const int answer = MessageDialogTextAt(text, LocalizedString(4974), {mbYes, mbNo}, mbYes,
                                           FCurrentErrors > 0 ? mtError : mtWarning, msgPos.x(), msgPos.y(),
                                           ewpt_TopLeft);
    // Any answer other than yes, such as closing the dialog, counts as no.
    return answer == mrYes ? 2 : 1;
}
