#include "geotechnics/ui/TWFRM_GrainConfDispersion.h"

#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;

TWFRM_GrainConfDispersion::TWFRM_GrainConfDispersion(QWidget* owner) : TW3PropertyFrame(owner)
{
    using D = TWClass_GrainConfDispersion;
    AutoClassValid = true;
    SetDesignSize(360, 250);
    TFrameColumn column(FindFramePanel(), 8, 344);
    column.Label(u"lbl_Name"_s, LocalizedString(5797));
    FTbxName = column.Add<TBorlexEdit>(u"tbx_Name"_s);
    SetControlIdent(FTbxName, D::PropName);
    column.Label(u"lbl_Density"_s, LocalizedString(5308));
    FMemDensity = column.Add<TBorlexMemo>(u"mem_Density"_s, 60);
    SetControlIdent(FMemDensity, D::PropDensity);
    column.Label(u"lbl_Toughness"_s, LocalizedString(5457));
    FMemToughness = column.Add<TBorlexMemo>(u"mem_Toughness"_s, 60);
    SetControlIdent(FMemToughness, D::PropToughness);
    BindEntryName(this, FTbxName, D::PropName);
    connect(FMemDensity, &QPlainTextEdit::textChanged, this, [this] {
        if (!InSetup() && FPropBorlex)
            static_cast<D*>(FPropBorlex)->SetDensity(FMemDensity->toPlainText());
    });
    connect(FMemToughness, &QPlainTextEdit::textChanged, this, [this] {
        if (!InSetup() && FPropBorlex)
            static_cast<D*>(FPropBorlex)->SetToughness(FMemToughness->toPlainText());
    });
}

void TWFRM_GrainConfDispersion::SetupEdits()
{
    const auto* dispersion = dynamic_cast<const TWClass_GrainConfDispersion*>(FPropBorlex);
    if (!dispersion)
        return;
    ShowGrainText(FTbxName, dispersion->Name());
    if (FMemDensity->toPlainText() != dispersion->Density())
        FMemDensity->setPlainText(dispersion->Density());
    if (FMemToughness->toPlainText() != dispersion->Toughness())
        FMemToughness->setPlainText(dispersion->Toughness());
}
