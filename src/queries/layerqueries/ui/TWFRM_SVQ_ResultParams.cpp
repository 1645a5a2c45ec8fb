/*
 * Edits a result's formula and its parameters. The formula is a bound text field, trimmed on its
 * way to the property. The parameters bypass the binding: each change of the memo goes straight to
 * the object, and SetupEdits loads them back under the setup guard.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_ResultParams.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/ui/QueriesUiControls.h"

using namespace Qt::StringLiterals;

TWFRM_SVQ_ResultParams::TWFRM_SVQ_ResultParams(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(420, 230);
    QWidget* panel = FindFramePanel();
    PlaceQueryText(panel, u"PN1"_s, LocalizedString(4413), 8, 8, 404, 36);
    FEDFormel = PlaceQueryEdit(panel, u"EDFormel"_s, 8, 48, 404);
    BindText(this, FEDFormel, TWClass_SVQ_ResultParams::PropResultExpression, btr_Trim, ResultParamsChange);
    PlaceQueryLabel(panel, u"LBP"_s, LocalizedStringColon(3050), 8, 80);
    FEDParams = PlaceQueryMemo(panel, u"EDParams"_s, 8, 100, 404, 120);
    // The parameters are kept as typed, blanks and all.
    connect(FEDParams, &QPlainTextEdit::textChanged, this, [this] {
        ApplicationRunGuarded([this] {
            TWClass_SVQ_ResultParams* result = Result();
            // textChanged also fires when the program sets the text, so the setup test keeps
            // loading and help samples from being stored as input.
            if (InSetup() || !result)
                return;
            result->SetResultParams(FEDParams->toPlainText());
            PropertyChange(ResultParamsChange);
        });
    });
}

// Null without an object or with one of another class; typing then has no effect on any object.
TWClass_SVQ_ResultParams* TWFRM_SVQ_ResultParams::Result() const
{
    return dynamic_cast<TWClass_SVQ_ResultParams*>(GetPropertyClassObject());
}

void TWFRM_SVQ_ResultParams::SetupEdits()
{
    // Needed before setPlainText: without it, opening the page would write the parameters back and
    // report a change nobody made.
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_ResultParams* result = Result())
        FEDParams->setPlainText(result->ResultParams());
}

void TWFRM_SVQ_ResultParams::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the sample parameters out of the object, as the memo's handler returns during setup.
    const TSetupGuard guard(this);
    FEDFormel->setText(u"$%MAECHT$ * 0.1234"_s);
    FEDParams->setPlainText(u"Lf=1.23"_s);
}
