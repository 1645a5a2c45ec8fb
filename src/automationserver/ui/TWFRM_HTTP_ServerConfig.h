#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexSpinEdit;

// The page of the portal's HTTP server: its port, base URL and entry page title, the folder of its
// log files, its error page and whether its pages carry JavaScript.
class TWFRM_HTTP_ServerConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_HTTP_ServerConfig(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EdPort() const { return FEdPort; }
    TBorlexEdit* EdBaseURL() const { return FEdBaseURL; }
    TBorlexEdit* EdMainPageTitle() const { return FEdMainPageTitle; }
    TBorlexButtonEdit* EdLogFileFolder() const { return FEdLogFileFolder; }
    TBorlexButtonEdit* EdErrorPage() const { return FEdErrorPage; }
    TBorlexCheckBox* CbxUseJScript() const { return FCbxUseJScript; }

private:
    void ChooseLogFolder();
    void ChooseErrorPage();

    TBorlexSpinEdit* FEdPort = nullptr;
    TBorlexEdit* FEdBaseURL = nullptr;
    TBorlexEdit* FEdMainPageTitle = nullptr;
    TBorlexButtonEdit* FEdLogFileFolder = nullptr;
    TBorlexButtonEdit* FEdErrorPage = nullptr;
    TBorlexCheckBox* FCbxUseJScript = nullptr;
};
