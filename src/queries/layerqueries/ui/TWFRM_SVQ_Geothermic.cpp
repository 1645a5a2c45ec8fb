/*
 * Edits the name of a geothermal evaluation, the classification it is based on and three formulas.
 * The combo box and the memos write to the object as soon as the user changes them, while
 * SetupEdits loads in the other direction under a setup guard. The choices of the combo box come
 * from the query found in SetPropertyClassObject, so that call has to precede SetupEdits.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_Geothermic.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TWFRM_SVQ_Geothermic::TWFRM_SVQ_Geothermic(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(520, 420);
    QWidget* panel = FindFramePanel();
    FEDName = PlaceSVQNameEdit(this, panel, TWClass_SVQ_Geothermic::PropGeothermicName, GeothermicChange);
    PlaceQueryLabel(panel, u"PN2"_s, LocalizedStringColon(2150), 8, 62);
    FCB1 = new TBorlexComboBox(panel);
    FCB1->setObjectName(u"CB1"_s);
    FCB1->setGeometry(8, 82, 504, 22);
    // Places a label with its memo 19 below it and ties the memo to the setter passed as a member
    // pointer, so one handler serves all three formulas. With the label at 112 the memo covers 131
    // to 191, and the next label follows at 196.
    const auto placeFormula = [this, panel](const QString& label, uint16_t text, const QString& name, int y,
                                            void (TWClass_SVQ_Geothermic::*write)(const QString&)) {
        PlaceQueryLabel(panel, label, LocalizedStringColon(text), 8, y);
        TBorlexMemo* memo = PlaceQueryMemo(panel, name, 8, y + 19, 504, 60);
        // The memo and the setter are captured by value, since the handler outlives this call. The
        // signal comes with each edit, so the object follows the typing without waiting for the
        // focus to leave.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, write] {
            ApplicationRunGuarded([this, memo, write] {
                TWClass_SVQ_Geothermic* geothermic = Geothermic();
                if (InSetup() || !geothermic)
                    return;
                (geothermic->*write)(QueryOneLine(memo->toPlainText()));
                PropertyChange(GeothermicChange);
            });
        });
        return memo;
    };
    FMOvWater =
        placeFormula(u"LB1"_s, 2151, u"MOvWater"_s, 112, &TWClass_SVQ_Geothermic::SetExpressionWithoutWater);
    FMUnWater =
        placeFormula(u"LB2"_s, 2152, u"MUnWater"_s, 196, &TWClass_SVQ_Geothermic::SetExpressionWithWater);
    FMukWater =
        placeFormula(u"LB3"_s, 2377, u"MukWater"_s, 280, &TWClass_SVQ_Geothermic::SetExpressionUnknownWater);
    PlaceQueryText(panel, u"PN4"_s, LocalizedString(2252).replace(u"%s"_s, LocalizedString(2235)), 8, 366,
                   504, 44);
    // Raised by a choice of the user, not by filling the box, so FillBasis does not write to the
    // object.
    connect(FCB1, &QComboBox::activated, this, [this](int) {
        ApplicationRunGuarded([this] {
            TWClass_SVQ_Geothermic* geothermic = Geothermic();
            if (InSetup() || !geothermic)
                return;
            // A negative descriptor is stored as 0; without the limit -1 would become 65535 in the
            // cast.
            geothermic->SetBasisID(static_cast<uint16_t>(std::max(0, FCB1->SelectedNumericDescriptor())));
            PropertyChange(GeothermicChange);
        });
    });
}

TWClass_SVQ_Geothermic* TWFRM_SVQ_Geothermic::Geothermic() const
{
    return dynamic_cast<TWClass_SVQ_Geothermic*>(GetPropertyClassObject());
}

void TWFRM_SVQ_Geothermic::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // FillBasis reads the operations from this query, so it is looked up again for each object.
    FParentQuery = SVQParentQuery(object);
}

void TWFRM_SVQ_Geothermic::SetupEdits()
{
    // Needed before the texts are set: setPlainText raises textChanged, and only the InSetup()
    // test in the handler keeps the loaded formulas from being written back and reported as a
    // change.
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_Geothermic* geothermic = Geothermic()) {
        FMOvWater->setPlainText(geothermic->ExpressionWithoutWater());
        FMUnWater->setPlainText(geothermic->ExpressionWithWater());
        FMukWater->setPlainText(geothermic->ExpressionUnknownWater());
    }
    const bool edit = !ShowDisabled();
    FCB1->setEnabled(edit);
    // The memos become read-only instead of disabled, so long formulas can still be scrolled and
    // copied.
    for (TBorlexMemo* memo : {FMOvWater, FMUnWater, FMukWater})
        memo->setReadOnly(!edit);
    // Runs without an object too and then passes an empty list with id 0.
    FillBasis();
}

void TWFRM_SVQ_Geothermic::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The samples below are for display; the guard keeps the memo handlers from storing them as
    // formulas.
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(2153) + u" 1"_s);
    FMOvWater->setPlainText(u"...$Lf$ * 0.1 + $Par1$ + ..."_s);
    FMUnWater->setPlainText(u"...$Lf$ * 0.2 + $Par1$ + ..."_s);
    FMukWater->setPlainText(u"...$Lf$ * 0.15 + $Par1$ + ..."_s);
}

void TWFRM_SVQ_Geothermic::FillBasis()
{
    const TWClass_SVQ_Geothermic* geothermic = Geothermic();
    QStringList lines;
    // A basis of layers offers the class operations, any other basis the general ones. Without a
    // query or an object no lines are collected.
    if (FParentQuery && geothermic)
        FParentQuery->GetOperations(geothermic->GeothermicBasis() == TSVQ_CalcBasis::qlc_layer
                                        ? TSVQ_Operation::wlqo_class
                                        : TSVQ_Operation::wlqo_general,
                                    lines);
    // Sorted regardless of case, so "alpha" stands before "Beta". The current choice is handed
    // over as an id and not as a row.
    lines.sort(Qt::CaseInsensitive);
    FillSVQIDCombo(FCB1, lines, geothermic ? geothermic->BasisID() : 0);
}
