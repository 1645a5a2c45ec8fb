#pragma once

#include <QObject>
#include <QProcess>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>


class TW_Borlex;
class TWClass_CommandScript;
class TWClass_Graphic;
class TWClass_InterpolationExport;
class TWClass_Table;
class TWClass_WQQuery;

// One line of the interpolation export's status list: its text and state image.
struct TSurferExportStatus
{
    QString Text;
    int32_t ImageIndex = 364;
    bool Error = false;
};

// The work behind the interpolation export window: the input table of a measurement query (x, y
// and the gridded parameter per object), the data file in the chosen template's number form,
// the script made from the template, the script host run as a program with an argument list,
// and the result taken back. The host runs asynchronously; a run ended by Stop, or whose window
// has gone, loads nothing.
class TSurferExportRun : public QObject
{
public:
    explicit TSurferExportRun(QObject* parent = nullptr);
    ~TSurferExportRun() override;

    // The gridded parameter's macro (kept per user by the window); "$WST:WASSPNN$" by default.
    QString SelectedParam = QStringLiteral("$WST:WASSPNN$");

    // The macros of the input: "$" + the query template's x field with "." as ":" + "$", the same
    // of its y field, then the parameter.
    QStringList InputMacros(const TWClass_WQQuery& query) const;
    // Computes the input table of the node's objects through a report of the node's own query
    // ("->UTQREP") into a table of the system structure "SURFERIN", then writes the data file in
    // the form of the template (none: the file is made, nothing written). Frees what an earlier
    // input left.
    void BuildInput(TW_Borlex* node, const TWClass_WQQuery& query, const TWClass_CommandScript* script);
    // The same from a table at hand (the fields in structure order).
    void SetInputTable(std::unique_ptr<TWClass_Table> table, const TWClass_CommandScript* script);
    const TWClass_Table* InputTable() const { return FInputTable.get(); }
    // Calculate is offered with a script host, a template and at least two input records.
    bool CanCalculate(const TWClass_InterpolationExport& templates, const TWClass_CommandScript* script) const;

    // The data file's text: records as lines without a header, CR LF; US: "," between fields and
    // "." as decimal separator; local settings: the user's list separator, and "," as decimal
    // separator where that is ";".
    static QString DataFileText(const TWClass_Table& table, bool localSettings);
    // The template's script with the first "$%CSVFileName$", "$%DXFFileName$" and
    // "$%GRDFileName$" (ignoring case) replaced by the quoted file names and every
    // "$%BORLEXROOT$" by the program-data folder.
    static QString ScriptText(const QString& script, const QString& dataFile, const QString& contourFile,
                              const QString& gridFile, const QString& programData);

    // Prepares the script files and starts the script host: ScripterPath (without quotes) with
    // the arguments ScripterExecuteParam and the script file. A host that does not start is
    // listed and answered by OnStartError with the program, its arguments and the system's text.
    void Run(const TWClass_InterpolationExport& templates, const TWClass_CommandScript& script);
    // The run's end is ignored; the host runs on until it ends by itself.
    void Stop();
    bool Running() const { return FProcess != nullptr; }
    bool Canceled() const { return FCanceled; }

    const QString& DataFile() const { return FDataFile; }
    const QString& ContourFile() const { return FContourFile; }
    const QString& GridFile() const { return FGridFile; }
    const QString& ScriptFile() const { return FScriptFile; }
    QString Program() const { return FProgram; }
    QStringList Arguments() const { return FArguments; }
    const std::vector<TSurferExportStatus>& Status() const { return FStatus; }
    QStringList StatusTexts() const;

    // Called on the main thread when a run has ended and was not stopped: the contour file
    // when it holds results, empty otherwise (the status list says why).
    std::function<void(const QString& contourFile)> OnFinished;
    // Called when the host did not start.
    std::function<void(const QString& message)> OnStartError;
    // Called on the main thread whenever a run has ended, stopped or not, before OnFinished.
    std::function<void()> OnEnded;
    // The report element the input was computed by; none before the first input.
    TW_Borlex* InputReport() const { return FReport; }

private:
    void Completed(int exitCode, bool crashed);
    QString NewTempFile(const QString& extension);
    void AddStatus(uint16_t textNumber, bool error = false);
    void AddStatusText(const QString& text, bool error);

    std::unique_ptr<TWClass_Graphic> FGraphic;
    std::unique_ptr<TWClass_Table> FInputTable;
    // Owned by FGraphic.
    TW_Borlex* FReport = nullptr;
    QString FDataFile;
    QString FContourFile;
    QString FGridFile;
    QString FScriptFile;
    QString FProgram;
    QStringList FArguments;
    QStringList FTempFileList;
    QPointer<QProcess> FProcess;
    bool FCanceled = false;
    std::vector<TSurferExportStatus> FStatus;
};
