/*
 * Asks for one line of text that can be typed or looked up in a dictionary through the edit's
 * button. The button runs SearchCodes, which hands the text and selection to the dictionary query
 * and takes both back from it. EditDictionaryStringDialog runs the dialog and writes the caller's
 * text only after an accepted change.
 */
#include "graphics/documents/ui/dialogs/TFRM_Dlg_StringDict.h"

#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexButtonEdit.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

TFRM_Dlg_StringDict::TFRM_Dlg_StringDict(const QString& dictionaryDesc, const QString& text,
                                         const QString& label, const QPoint& screenPoint, QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent), FDictionaryDesc(dictionaryDesc)
{
    setObjectName(u"TFRM_Dlg_StringDict"_s);
    Label()->setObjectName(u"LB1"_s);
    FEDString = new TBorlexButtonEdit(this);
    FEDString->setObjectName(u"EDString"_s);
    FEDString->SetCodeSearchButton();
    FEDString->setText(text);
    FEDString->setMinimumWidth(240);
    FEDString->OnButtonClick = [this](QObject*) { SearchCodes(); };
    SetInput(FEDString);
}

void TFRM_Dlg_StringDict::SearchCodes()
{
    // The descriptor is resolved at each click. If it names no TWClass_Dictionary, the cast gives
    // null and the button has no effect.
    auto* dictionary = dynamic_cast<TWClass_Dictionary*>(
        IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(FDictionaryDesc));
    if (!dictionary)
        return;
    TDictionaryQueryHelper query;
    query.EditText = FEDString->text();
    // Without a selection selectionStart() is -1, so the cursor position stands in, with a length
    // of 0.
    query.EditSelStart = FEDString->hasSelectedText() ? FEDString->selectionStart() : FEDString->cursorPosition();
    query.EditSelLength = int32_t(FEDString->selectedText().size());
    query.FieldData = FEDString->text();
    query.InpFldType = TVQC_Multi;
    // The code search (RunCodeSearchDialog of the input hooks) puts the chosen code into the text.
    if (!ExecuteDictionaryQuery(dictionary, query))
        return;
    // The text has to be set first: setText() drops the selection, and the query's range refers to
    // the new text.
    FEDString->setText(query.EditText);
    FEDString->setSelection(query.EditSelStart, query.EditSelLength);
}

bool EditDictionaryStringDialog(const QString& dictionaryDesc, QString& text, const QString& label,
                                const QPoint& screenPoint)
{
    TFRM_Dlg_StringDict dialog(dictionaryDesc, text, label, screenPoint, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted || dialog.EDString()->text() == text)
        return false;
    text = Ext_TrimRightBlanks(dialog.EDString()->text());
    return true;
}
