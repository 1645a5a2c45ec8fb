#pragma once

#include "gui/TBorlexMethodForm.h"

class QPlainTextEdit;
class TBorlexButton;
class TBorlexLabel;
class TWClass_Database;

// "PESK Geothermie Portal": the geothermal portal's preparation of a borehole database, started on
// its database node: the frequency table of the layers' petrographic codes, the recalculation of
// all objects and the export of the usable boreholes into an empty database.
class TMeth_PESK_Geothermie : public TBorlexMethodForm
{
public:
    explicit TMeth_PESK_Geothermie(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

    QPlainTextEdit* MemoWhere() const { return FMemoWhere; }
    TBorlexButton* BTStat() const { return FBTStat; }
    TBorlexButton* BTLocVars() const { return FBTLocVars; }
    TBorlexButton* BTExport() const { return FBTExport; }

    void BTStatClick();
    void BTLocVarsClick();
    void BTExportClick();

private:
    TWClass_Database* FDatabase = nullptr;
    TBorlexLabel* FLBWhere = nullptr;
    QPlainTextEdit* FMemoWhere = nullptr;
    TBorlexButton* FBTStat = nullptr;
    TBorlexButton* FBTLocVars = nullptr;
    TBorlexButton* FBTExport = nullptr;
    TBorlexButton* FButtonOK = nullptr;
};
