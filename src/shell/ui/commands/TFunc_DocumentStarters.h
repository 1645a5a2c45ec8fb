#pragma once

#include "gui/TBorlexMethodForm.h"

class TWClass_Database;
class TWClass_DocumentItem;
class TWOM_Elementar;

// "Show document" on a PDF document node: the document goes to the desktop's program for PDF
// files. A command without a window.
class TFunc_ADCShowPDF : public TBorlexMethodForm
{
public:
    explicit TFunc_ADCShowPDF(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}
    // A document node whose document no open command window uses.
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    TWClass_DocumentItem* FADCObject = nullptr;
    TWClass_Database* FDataBase = nullptr;
};

// "Show document" on a link document node: the document the link names, found at the linked
// object, its project or the database, is shown. A command without a window.
class TFunc_ADCShowADCL : public TBorlexMethodForm
{
public:
    explicit TFunc_ADCShowADCL(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    TWClass_DocumentItem* FADCObject = nullptr;
    TWClass_Database* FDataBase = nullptr;
};

// "Document management" on a documents, folder or document node: the document manager opens on
// the documents' owner with that folder or document selected. A command without a window.
class TFunc_StartAdcManager : public TBorlexMethodForm
{
public:
    explicit TFunc_StartAdcManager(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    TWOM_Elementar* FDocumentsOwnerNode = nullptr;
};
