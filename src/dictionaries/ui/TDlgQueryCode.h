#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;
class TBorlexButton;
class TWClass_Dictionary;
class TWClass_DictionaryCode;

// The codes of a dictionary that a layer-query code expression (masks and INTREE clauses) finds,
// listed read-only with their texts; a click on a column's header sorts by that column.
//
// Controls (object names): LBCodes (the expression), LBHint, LVCodes (code, text), BtOK.
class TDlgQueryCode : public TBorlexDlgForm
{
public:
    TDlgQueryCode(TWClass_Dictionary* dictionary, const QString& codes, QWidget* parent = nullptr);

    // Fills the list from the expression (also when shown).
    void FillCodes();
    // Sorts the lines by the column: 0 code, 1 text.
    void SortByColumn(int column);

    TWClass_Dictionary* TheDic = nullptr;
    QString TheCodes;
    int ColumnToSort = 0;

private:
    // One line per found code, in the order of FCodes.
    void ShowLines();

    std::vector<TWClass_DictionaryCode*> FCodes;
    QLabel* FLBCodes = nullptr;
    QLabel* FLBHint = nullptr;
    QTreeWidget* FLVCodes = nullptr;
    TBorlexButton* FBtOK = nullptr;
};

// Shows the codes the expression finds in the dictionary, modally, centred over the active window.
void ShowDictionaryCodeMatches(TWClass_Dictionary* dictionary, const QString& codes);
// The same for the codes of an edit; without a dictionary the user is told that the field has none.
void ShowDictionaryCodeMatchesForEdit(TWClass_Dictionary* dictionary, const QString& codes);
void ShowDictionaryCodeMatchesForEdit(TWClass_Dictionary* dictionary, const QLineEdit& edit);
