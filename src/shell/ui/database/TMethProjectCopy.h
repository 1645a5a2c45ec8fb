#pragma once

#include "database/ui/TProjectCopyContent.h"
#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TKorvaProjectFields;
class TWClass_Database;
class TWClass_ProjectParams;
class TWOMDB_Database;
class TWOMDB_Databases;
class TWOMDB_Project;

// Copies one project into the same or another database: a new project entry with the values of
// the window, then its content with the options of the options tree. It refuses a write-protected
// target, a target with unique location ids, a project id in use, and (after asking) documents the
// target cannot store and a copy into the same database.
class TMethProjectCopy : public TBorlexMethodForm
{
public:
    explicit TMethProjectCopy(QWidget* parent = nullptr);
    ~TMethProjectCopy() override;

    void CreateHintsAndTags() override;
    void InitMethod() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    int32_t GetHelpID() const override { return 89; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // Chooses the destination by its name (as the drop-down lists it).
    void SelectDestination(const QString& databaseName);
    void ButtonOKClick();

    TBorlexCBDropDownList* DBCBox() const { return FDBCBox; }
    TBorlexEdit* EPrjID() const { return FEPrjID; }
    TBorlexEdit* EPrjName() const { return FEPrjName; }
    TBorlexEdit* EPrjAlias() const { return FEPrjAlias; }
    TBorlexEdit* EPrjAutor() const { return FEPrjAutor; }
    TBorlexCheckBox* CBUserPrjID() const { return FCBUserPrjID; }
    QTreeWidgetItem* OptionNodeADC() const { return FOptionNodeADC; }
    QTreeWidgetItem* OptionNodeVersions() const { return FOptionNodeVersions; }
    // The id the copy got (empty until a copy ran).
    QString NewProjectID() const { return FNewProjectID; }
    TKorvaProjectFields& Korva() const { return *FKorva; }
    bool UsesKorva() const { return FUsesKorva; }

private:
    bool Refuse(uint16_t textId, const QString& argument);
    TWOMDB_Databases* DatabasesRoot() const;

    TWClass_Database* FSourceDatabase = nullptr;
    TWOMDB_Project* FSourceNode = nullptr;
    std::unique_ptr<TWClass_ProjectParams> FProjectParams;
    TWOMDB_Database* FDestWOMDB_Database = nullptr;
    bool FFirstActivate = true;
    bool FSourceObjectsHasDocuments = false;
    QStringList FSourceObjectTypes;
    QStringList FVersionCodes;
    QString FNewProjectID;
    std::unique_ptr<TKorvaProjectFields> FKorva;
    bool FUsesKorva = false;
    TBorlexGroupBox* FGBDefault = nullptr;

    TBorlexCBDropDownList* FDBCBox = nullptr;
    TBorlexEdit* FEPrjID = nullptr;
    TBorlexEdit* FEPrjName = nullptr;
    TBorlexEdit* FEPrjAlias = nullptr;
    TBorlexEdit* FEPrjAutor = nullptr;
    TBorlexCheckBox* FCBUserPrjID = nullptr;
    QTreeWidget* FOptionsTreeList = nullptr;
    QTreeWidgetItem* FOptionNodeData = nullptr;
    QTreeWidgetItem* FOptionNodeMES = nullptr;
    QTreeWidgetItem* FOptionNodeADC = nullptr;
    QTreeWidgetItem* FOptionNodeVersions = nullptr;
};
