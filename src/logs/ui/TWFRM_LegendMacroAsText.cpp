/*
 * Edits the macro text of a legend macro object directly in a line edit. Each change of the text
 * is written to the object and reported at once, with no confirming step. Filling the field raises
 * the same signal as typing, so the handler depends on InSetup to tell the two apart.
 */
#include "logs/ui/TWFRM_LegendMacroAsText.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "logs/params/TW_LegendMacro.h"

using namespace Qt::StringLiterals;

namespace TWFRMLegendMacroAsTextDetail {

constexpr uint16_t TextLegendLabel = 3597;
constexpr uint16_t ChangeRecalculate = 202;

} // namespace TWFRMLegendMacroAsTextDetail

TWFRM_LegendMacroAsText::TWFRM_LegendMacroAsText(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMLegendMacroAsTextDetail;
    SetDesignSize(300, 56);
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBLegend"_s);
    label->move(8, 6);
    label->SetCaption(LocalizedStringColon(TextLegendLabel));
    FEDLegend = new TBorlexEdit(panel);
    FEDLegend->setObjectName(u"EDLegend"_s);
    FEDLegend->setGeometry(8, 24, 284, 21);
    SetControlIdent(FEDLegend, TWClass_LegendMacro::PropMacro);
    connect(FEDLegend, &QLineEdit::textChanged, this, [this] {
        TWClass_LegendMacro* macro = LegendMacro();
        // textChanged also fires for setText, so a fill must not get past this point and be
        // reported as an edit.
        if (InSetup() || !macro || ShowDisabled())
            return;
        macro->SetMacro(FEDLegend->text());
        RefreshClassName();
        PropertyChange(TWFRMLegendMacroAsTextDetail::ChangeRecalculate);
    });
}

TWClass_LegendMacro* TWFRM_LegendMacroAsText::LegendMacro() const
{
    return dynamic_cast<TWClass_LegendMacro*>(FPropBorlex);
}

void TWFRM_LegendMacroAsText::SetupEdits()
{
    const TWClass_LegendMacro* macro = LegendMacro();
    FEDLegend->setText(macro ? macro->Macro() : QString());
    // Read-only instead of disabled: the text can still be selected and copied.
    FEDLegend->setReadOnly(!macro || ShowDisabled());
}
