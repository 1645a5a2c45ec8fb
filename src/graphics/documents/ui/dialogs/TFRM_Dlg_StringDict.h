#pragma once

#include "gui/TBorlexPointDlgForm.h"

class TBorlexButtonEdit;

// One line of text whose button searches the codes of a code list.
class TFRM_Dlg_StringDict : public TBorlexPointDlgForm
{
public:
    TFRM_Dlg_StringDict(const QString& dictionaryDesc, const QString& text, const QString& label,
                        const QPoint& screenPoint, QWidget* parent = nullptr);

    TBorlexButtonEdit* EDString() const { return FEDString; }
    // The code search of the code list named by the descriptor (ignoring case); nothing without one.
    void SearchCodes();

private:
    TBorlexButtonEdit* FEDString = nullptr;
    QString FDictionaryDesc;
};

// True only on OK with an edit text other than the one given; the text handed back has its
// trailing blanks removed.
bool EditDictionaryStringDialog(const QString& dictionaryDesc, QString& text, const QString& label,
                                const QPoint& screenPoint);
