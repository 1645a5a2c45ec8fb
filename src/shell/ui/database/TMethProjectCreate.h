#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>
#include <QStringList>

#include <memory>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexCxMaskEdit;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TKorvaProjectFields;
class TWClass_ProjectParams;
class TWOMDB_Database;
class TWOMDB_Project;

enum TMethProjectEditMode : uint8_t
{
    mpem_Create,
    mpem_Update,
};

// On a database node creates a project; on a project node edits the project's name, author and
// alias. A database with an alias format asks for a complete alias.
class TMethProjectCreate : public TBorlexMethodForm
{
public:
    explicit TMethProjectCreate(QWidget* parent = nullptr);
    ~TMethProjectCreate() override;

    void CreateHintsAndTags() override;
    void InitMethod() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    int32_t GetHelpID() const override { return 69; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    void ButtonOKClick();

    TMethProjectEditMode MethodMode() const { return FMethodMode; }
    TBorlexEdit* EDD_ID() const { return FEDD_ID; }
    TBorlexEdit* EDD_Name() const { return FEDD_Name; }
    TBorlexCxMaskEdit* EDD_Alias() const { return FEDD_Alias; }
    TBorlexEdit* EDD_Autor() const { return FEDD_Autor; }
    TBorlexCheckBox* CBUserPrjID() const { return FCBUserPrjID; }
    TBorlexLabel* LBD_Alias() const { return FLBD_Alias; }
    // The fields of the extended project manager (shown instead of the general ones).
    TKorvaProjectFields& Korva() const { return *FKorva; }
    bool UsesKorva() const { return FUsesKorva; }

private:
    // Writes the edited values into the project's row and its copies in memory; false with the
    // refusal in errorMessage.
    bool ModifyProject(const QString& name, const QString& alias, const QString& author,
                       const QStringList& enhanced, QString& errorMessage);

    TMethProjectEditMode FMethodMode = mpem_Create;
    TWOMDB_Database* FWOMDB_Database = nullptr;
    TWOMDB_Project* FWOMDB_Project = nullptr;
    std::unique_ptr<TKorvaProjectFields> FKorva;
    bool FUsesKorva = false;

    TBorlexLabel* FLBHelp = nullptr;
    TBorlexGroupBox* FGBDefault = nullptr;
    TBorlexLabel* FLBD_ID = nullptr;
    TBorlexEdit* FEDD_ID = nullptr;
    TBorlexEdit* FEDD_Name = nullptr;
    TBorlexLabel* FLBD_Alias = nullptr;
    TBorlexCxMaskEdit* FEDD_Alias = nullptr;
    TBorlexEdit* FEDD_Autor = nullptr;
    TBorlexCheckBox* FCBUserPrjID = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
