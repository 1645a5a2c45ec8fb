#pragma once

#include "gui/TBorlexDlgForm.h"

class QPlainTextEdit;
class QTimer;
class TBorlexButton;
class TBorlexCBDropDownList;
class TBorlexClassEditPanel;
class TBorlexLabel;
class TWClass_Database;
class TWClass_WQQuery;
class TWClass_WQResultObject;
class TWClass_XML_Document;

// Edits a template beside the XML it gives for one object: the objects of a query in a list (or
// the one object of an object node), the template's tree and frames on the left and the XML as
// read-only text on the right. Each change of the template's nodes or attributes restarts a
// half-second timer; when it runs out the preview is built again once.
class TDlg_XML_ConfigTester : public TBorlexDlgForm
{
public:
    explicit TDlg_XML_ConfigTester(QWidget* parent = nullptr);
    ~TDlg_XML_ConfigTester() override;

    static constexpr int RefreshInterval = 500;

    // Query mode: the query's objects are listed and the first is shown.
    void SetupEdits(TWClass_XML_Document* xmlTemplate, TWClass_WQQuery* query, TWClass_Database* database);
    // Single mode: the object alone.
    void SetupEdits(TWClass_XML_Document* xmlTemplate, const TWClass_WQResultObject* object,
                    TWClass_Database* database);

    int32_t GetHelpID() const override;
    void accept() override;
    void reject() override;

    TBorlexClassEditPanel* ClassEditPanel() const { return FClassEditPanel; }
    TBorlexCBDropDownList* CbxObjectNames() const { return FCbxObjectNames; }
    QPlainTextEdit* PreviewText() const { return FPreviewText; }
    QTimer* RefreshTimer() const { return FRefreshTimer; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }
    // How often the preview was built.
    int PreviewBuilds() const { return FPreviewBuilds; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshTimerTimer();
    void ShowPreview();
    const TWClass_WQResultObject* SelectedObject() const;
    void Connect();

    TBorlexLabel* FLBInfo = nullptr;
    TBorlexCBDropDownList* FCbxObjectNames = nullptr;
    TBorlexLabel* FLBObjects = nullptr;
    TBorlexClassEditPanel* FClassEditPanel = nullptr;
    QPlainTextEdit* FPreviewText = nullptr;
    QTimer* FRefreshTimer = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    TWClass_XML_Document* FTemplate = nullptr;
    TWClass_WQQuery* FQuery = nullptr;
    const TWClass_WQResultObject* FObject = nullptr;
    TWClass_Database* FDatabase = nullptr;
    bool FConnected = false;
    int FPreviewBuilds = 0;
};
