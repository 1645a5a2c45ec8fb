#include "geotechnics/ui/TWFRM_GrainConfDispersion.h"

#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;

namespace TWFRMGrainConfDispersionDetail {

// The object model's code for "the selected object's name changed".
constexpr uint16_t ChangeName = 208;

} // namespace TWFRMGrainConfDispersionDetail

TWFRM_GrainConfDispersion::TWFRM_GrainConfDispersion(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainConfDispersionDetail;
    using D = TWClass_GrainConfDispersion;
    AutoClassValid = true;
    SetDesignSize(360, 250);
    QWidget* panel = FindFramePanel();
    int top = 4;
    const auto label = [&](const QString& name, uint16_t text) {
        auto* l = new TBorlexLabel(panel);
        l->setObjectName(name);
        l->move(8, top);
        l->SetCaption(LocalizedString(text));
        top += 18;
    };
    label(u"lbl_Name"_s, 5797);
    FTbxName = new TBorlexEdit(panel);
    FTbxName->setObjectName(u"tbx_Name"_s);
    FTbxName->setGeometry(8, top, 344, 21);
    SetControlIdent(FTbxName, D::PropName);
    top += 30;
    const auto memo = [&](const QString& name, uint8_t ident) {
        auto* m = new TBorlexMemo(panel);
        m->setObjectName(name);
        m->setGeometry(8, top, 344, 60);
        SetControlIdent(m, ident);
        top += 68;
        return m;
    };
    label(u"lbl_Density"_s, 5308);
    FMemDensity = memo(u"mem_Density"_s, D::PropDensity);
    label(u"lbl_Toughness"_s, 5457);
    FMemToughness = memo(u"mem_Toughness"_s, D::PropToughness);
    connect(FTbxName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (InSetup() || !FPropBorlex)
            return;
        static_cast<D*>(FPropBorlex)->SetName(text);
        RefreshClassName();
        PropertyChange(ChangeName);
    });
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
