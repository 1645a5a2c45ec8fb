#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexDateEdit;
class TBorlexLabel;
class TWClass_Database;
class TWClass_Dictionary;

// "New project" of an agency database node: a row of PROJEKTE with the next number from 10000 on,
// the institution and the profile parameters chosen from their code tables; its node is added
// below the database node.
class TMethProjectCreateMIRD : public TBorlexMethodForm
{
public:
    explicit TMethProjectCreateMIRD(QWidget* parent = nullptr);
    ~TMethProjectCreateMIRD() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;

private:
    void Prepare();
    void ButtonOKClick();
    void ChooseInstitution();

    TWOM_Elementar* FDatabaseNode = nullptr;
    TWClass_Database* FDatabase = nullptr;
    bool FPrepared = false;
    TWClass_Dictionary* FInstitutions = nullptr;
    TWClass_Dictionary* FParameters = nullptr;
    TBorlexLabel* FTracingCaption = nullptr;
    QLineEdit* FEDF_PBEZ = nullptr;
    QLineEdit* FEDF_VAR = nullptr;
    QPlainTextEdit* FMemoInh = nullptr;
    QLineEdit* FEDF_Autor = nullptr;
    TBorlexDateEdit* FEDDatum = nullptr;
    TBorlexButtonEdit* FEDF_Inst = nullptr;
    QComboBox* FEDF_PP[5] = {};
    TBorlexButton* FButtonOK = nullptr;
};
