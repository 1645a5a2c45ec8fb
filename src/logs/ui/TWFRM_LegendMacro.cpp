/*
 * Shows the macro text of a legend macro object in a read-only field and changes it through a
 * dialog. Focus entering the field and a click on its button both lead to EditLegendMacro, which
 * edits a copy of the text and writes it back only when the dialog is confirmed. FInEditor is set
 * while the dialog is open, so that focus events in that time do not open a second one.
 */
#include "logs/ui/TWFRM_LegendMacro.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexLabel.h"
#include "logs/params/TW_LegendMacro.h"

#include <QAction>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace TWFRMLegendMacroDetail {

constexpr uint16_t TextLegendLabel = 3597;
constexpr uint16_t ChangeRecalculate = 203;

} // namespace TWFRMLegendMacroDetail

TWFRM_LegendMacro::TWFRM_LegendMacro(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMLegendMacroDetail;
    SetDesignSize(300, 56);
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBLegend"_s);
    label->move(8, 6);
    label->SetCaption(LocalizedStringColon(TextLegendLabel));
    FEDLegend = new TBorlexButtonEdit(panel);
    FEDLegend->setObjectName(u"EDLegend"_s);
    FEDLegend->setGeometry(8, 24, 284, 22);
    FEDLegend->SetButtonGlyph(btglyph_3Dots);
    FEDLegend->SetButtonHint(LocalizedString(TextLegendLabel));
    // Never typed into: the macro editor changes the label.
    FEDLegend->setReadOnly(true);
    FEDLegend->installEventFilter(this);
    SetControlIdent(FEDLegend, TWClass_LegendMacro::PropMacro);
    FEDLegend->OnButtonClick = [this](QObject*) {
        if (!InSetup())
            EditLegendMacro();
    };
}

TWClass_LegendMacro* TWFRM_LegendMacro::LegendMacro() const
{
    // Null both without an object and with one of another class, so callers test the result.
    return dynamic_cast<TWClass_LegendMacro*>(FPropBorlex);
}

void TWFRM_LegendMacro::SetupEdits()
{
    TWClass_LegendMacro* macro = LegendMacro();
    FEDLegend->setText(macro ? macro->Macro() : QString());
    FEDLegend->Button()->setEnabled(macro && !ShowDisabled());
}

void TWFRM_LegendMacro::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (helpCtrlClassMode) {
        // The placeholder goes into the field only; the object keeps its macro.
        const TSetupGuard guard(this);
        FEDLegend->setText(u"$LOCREGHD.LONGNAME$"_s);
    }
}

void TWFRM_LegendMacro::EditLegendMacro()
{
    using namespace TWFRMLegendMacroDetail;
    TWClass_LegendMacro* legendMacro = LegendMacro();
    // Tested again although the event filter did so: its call is queued, and by the time it runs
    // the object may have changed or a button click may have opened the editor.
    if (!legendMacro || ShowDisabled() || FInEditor)
        return;
    FInEditor = true;
    QString macro = legendMacro->Macro();
    const bool confirmed = EditMacroText(legendMacro, TWClass_LegendMacro::PropMacro, LocalizedString(TextLegendLabel),
                                         GetCenterPos(), macro, tedmt_makro);
    FInEditor = false;
    if (confirmed) {
        {
            // Covers the display only and ends before the object is written and the change
            // reported.
            const TSetupGuard guard(this);
            FEDLegend->setText(macro);
        }
        legendMacro->SetMacro(macro);
        RefreshClassName();
        PropertyChange(ChangeRecalculate);
    }
    // Runs after a cancel too. With the flag cleared, any further FocusIn on the field queues the
    // editor again.
    SetFocusToTreeView();
}

bool TWFRM_LegendMacro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEDLegend && event->type() == QEvent::FocusIn && !InSetup() && !FInEditor && LegendMacro())
        // Opened after the focus change has ended: the editor takes the focus itself.
        QMetaObject::invokeMethod(this, [this] { EditLegendMacro(); }, Qt::QueuedConnection);
    return TW3PropertyFrame::eventFilter(watched, event);
}
