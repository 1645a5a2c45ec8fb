#pragma once

#include "export/publications/TW_PublicationMethod.h"

#include <QString>

#include <memory>

class TPJO_Database;
class TWCLASS_BorlexOpenDocumentText;

// "Create report" on a database node: an OpenDocument template filled with data of the node's
// database and the parameters the user enters, written as a new document once the user has seen
// the protocol of the replacements. What the property frame shows and allows is decided here.
class TWClass_PublicationMethodCreateDatabaseReport : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodCreateDatabaseReport)

    TWClass_PublicationMethodCreateDatabaseReport();
    ~TWClass_PublicationMethodCreateDatabaseReport() override;

    QString GetUserClassName() const override;
    int32_t MethodVUID() const override { return 54; }
    // Both files chosen.
    bool GetExecuteEnabled() const override;
    // Nothing while a parameter is empty; else parameters, layouts and macros are put into the
    // document.
    void Execute() override;

    // ---- Run-time fields
    QString FileName;
    QString FileNameTarget;
    // Successful commands are replaced by their results instead of being marked.
    bool DoReplace = false;
    TWCLASS_BorlexOpenDocumentText& BorlexODT() const { return *FBorlexODT; }
    TPJO_Database* CurrentDatabase() const;
    // Called first when the method is freed: a page that shows the template's parameters lets go
    // of them.
    std::function<void()> OnFreeing;

    // ---- What the frame asks
    // The chosen template: taken as FileName and opened (the one open before is closed first).
    // A template that does not open raises its error and leaves no template chosen.
    void ChooseTemplate(const QString& fileName);
    qsizetype ParameterCount() const;
    // A run may start: every parameter has a value.
    bool ParametersFilled() const;
    // After the protocol was shown: with confirmed and a run that was not cancelled the report is
    // written to FileNameTarget (true); in every case the document is reset for the next run.
    bool FinishRun(bool confirmed);

    // The heights of the parameter panel and of the frame's panel below the options for the
    // parameters' input frames.
    struct TPanelHeights
    {
        int Parameters = 0;
        int FramePanel = 0;
    };
    static constexpr int FramePanelHeight = 265;
    static TPanelHeights PanelHeights(qsizetype parameterCount, int inputFramesHeight);

private:
    std::unique_ptr<TWCLASS_BorlexOpenDocumentText> FBorlexODT;
};
