#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexListView;
class TWOMDB_Database;

// Copies every project of one database into another, keeping the project ids, then the
// database-level stored definitions; both databases are closed afterwards and the number of
// projects copied is reported.
class TMethProjectCopyAll : public TBorlexMethodForm
{
public:
    explicit TMethProjectCopyAll(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    void InitMethod() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 91; }

    // Whether the database of the node can receive copied projects: it is open and takes new
    // projects (a read-only database, one that did not open and a closed one are not offered).
    static bool IsCopyTarget(const TWOMDB_Database& node);

    // Chooses the destination among the listed databases.
    void SelectDestination(const QString& databaseName);
    void ButtonOKClick();

    TBorlexListView* DBListView() const { return FDBListView; }
    TBorlexCheckBox* CBxMES() const { return FCBxMES; }
    TBorlexCheckBox* CBxADC() const { return FCBxADC; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

private:
    void CopyProjects();

    TWOMDB_Database* FSourceDB = nullptr;
    TWOMDB_Database* FDestDB = nullptr;
    int FCopiedCount = 0;

    TBorlexListView* FDBListView = nullptr;
    TBorlexCheckBox* FCBxLOC = nullptr;
    TBorlexCheckBox* FCBxMES = nullptr;
    TBorlexCheckBox* FCBxADC = nullptr;
    TBorlexButton* FButtonOK = nullptr;
};
