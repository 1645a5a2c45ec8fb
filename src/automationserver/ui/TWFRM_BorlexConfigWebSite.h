#pragma once

#include "gui/TW3PropertyFrame.h"

class QComboBox;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;

// The page of one web site of the portal: its name (checked to survive URL encoding), its folders,
// the database it shows with the login, SQL logging and URL encoding. The login password goes to
// the secret store, never into the settings file.
class TWFRM_BorlexConfigWebSite : public TW3PropertyFrame
{
public:
    explicit TWFRM_BorlexConfigWebSite(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EdName() const { return FEdName; }
    // The explanation under the name when the name does not survive URL encoding.
    TBorlexLabel* LblNameHint() const { return FLblNameHint; }
    TBorlexButtonEdit* EdWebSiteRoot() const { return FEdWebSiteRoot; }
    TBorlexButtonEdit* EdTmpFileFolder() const { return FEdTmpFileFolder; }
    QComboBox* DdDatabase() const { return FDdDatabase; }
    TBorlexEdit* EdUser() const { return FEdUser; }
    TBorlexEdit* EdPassword() const { return FEdPassword; }
    TBorlexCheckBox* CbxSQLLog() const { return FCbxSQLLog; }
    TBorlexCheckBox* CbxEncodeURL() const { return FCbxEncodeURL; }

private:
    void NameEdited(const QString& text);
    void PasswordEdited(const QString& text);
    void ChooseFolder(TBorlexButtonEdit* edit, const QString& caption);
    void CheckFolders();

    TBorlexEdit* FEdName = nullptr;
    TBorlexLabel* FLblNameHint = nullptr;
    TBorlexButtonEdit* FEdWebSiteRoot = nullptr;
    TBorlexButtonEdit* FEdTmpFileFolder = nullptr;
    QComboBox* FDdDatabase = nullptr;
    TBorlexEdit* FEdUser = nullptr;
    TBorlexEdit* FEdPassword = nullptr;
    TBorlexCheckBox* FCbxSQLLog = nullptr;
    TBorlexCheckBox* FCbxEncodeURL = nullptr;
};
