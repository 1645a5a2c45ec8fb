#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TWClass_CommandScripts;

// One line of the interpolation export window's status list: its text and state image.
struct TSurferExportStatusLine
{
    QString Text;
    int32_t ImageIndex = 0;
};

// What the interpolation export window shows and offers, decided from its state: the status list,
// the enabling of Calculate, Stop and Save, the parameter choice and the names of the template
// list. The window only binds its controls to these answers.
class TSurferExportControl
{
public:
    // The state images of the status list.
    static constexpr int32_t ImageSatisfied = 364;
    static constexpr int32_t ImageMissing = 93;
    static constexpr int32_t ImageNote = 420;

    // The state the lists and buttons follow.
    bool TemplateChosen = false;
    QString ScripterPath;
    qsizetype InputRecords = 0;
    qsizetype SingleQueries = 1;
    bool ViewerEmpty = true;
    bool Running = false;

    // Template, host path, input data, a note on more than one sub-query, the results: each with
    // its state image.
    std::vector<TSurferExportStatusLine> StatusLines() const;
    // A template, a host that exists and more than one input record; never while a run goes.
    bool CalculateEnabled() const;
    // Stop is offered exactly when Calculate is not.
    bool StopEnabled() const { return !CalculateEnabled(); }
    bool SaveEnabled() const { return !ViewerEmpty && !Running; }
    // Whether the host path names a file (quotes around it are ignored).
    bool ScripterExists() const;

    // The template list's captions in collection order ("Script" for a template without name).
    static QStringList TemplateNames(const TWClass_CommandScripts* scripts);
    // The parameter as the macro editor answered it: the bracket form of its macros becomes the
    // "$" form ("[WST.WASSPNN]" is "$WST.WASSPNN$").
    static QString ParameterFromMacroText(const QString& text);
    // The parameter is chosen in the macro editor when the input report has more than two columns.
    static bool CanChooseParameter(qsizetype reportColumns) { return reportColumns > 2; }

    // The user's parameter, kept below "ChildWindows\SurferInterface" as "Parameter"; the default
    // "$WST:WASSPNN$" for none or when it cannot be read.
    static QString ReadUserParameter();
    static void WriteUserParameter(const QString& parameter);
};

// The parameter of a user who never chose one.
inline constexpr char16_t DefaultSurferParameter[] = u"$WST:WASSPNN$";
