#include "graphics/elements/lines/ui/TWFRM_PolyPointAbs.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

TWFRM_PolyPointAbs::TWFRM_PolyPointAbs(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 84);
    QWidget* panel = FindFramePanel();
    FLBAxis = new TBorlexLabel(panel);
    FLBAxis->setObjectName(u"LBAxis"_s);
    FLBAxis->move(8, 8);
    FLBAxis->SetCaption(LocalizedString(3521) + u":"_s);
    const auto makeEdit = [this, panel](const QString& name, const QString& caption, int top, uint8_t ident) {
        auto* label = new TBorlexLabel(panel);
        label->setObjectName(u"LB"_s + name);
        label->move(8, top + 3);
        label->SetCaption(caption);
        auto* edit = new TBorlexSpinEdit(panel);
        edit->setObjectName(name);
        edit->setGeometry(32, top, 140, 22);
        // Any value of the axis: chart values have no range of their own.
        edit->SetSpinValueType(vtFloat);
        edit->SetEditGeneral(true);
        SetControlIdent(edit, ident);
        connect(edit->Editor(), &QLineEdit::editingFinished, this,
                [this, edit, ident] { ValueChanged(edit, ident); });
        return edit;
    };
    FREXR = makeEdit(u"REXR"_s, u"X:"_s, 28, TWClass_PolyPoint::PropRX);
    FREYR = makeEdit(u"REYR"_s, u"Y:"_s, 56, TWClass_PolyPoint::PropRY);
}

void TWFRM_PolyPointAbs::SetupEdits()
{
    if (const auto* point = dynamic_cast<const TWClass_PolyPoint*>(FPropBorlex)) {
        FREXR->SetValue(point->RX());
        FREYR->SetValue(point->RY());
    }
}

void TWFRM_PolyPointAbs::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FREXR->SetValue(2.5);
    FREYR->SetValue(19.5);
}

void TWFRM_PolyPointAbs::ValueChanged(TBorlexSpinEdit* edit, uint8_t ident)
{
    auto* point = dynamic_cast<TWClass_PolyPoint*>(FPropBorlex);
    // The field refuses, with its message, a text that is no number.
    if (InSetup() || !point || edit->IsEmpty() || !edit->HasValidText())
        return;
    const double value = edit->Value();
    if (value == point->GetPVReal(ident))
        return;
    point->SetPVReal(ident, value);
    RefreshClassName();
    PropertyChange(201);
}
