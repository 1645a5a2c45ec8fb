#include "geotechnics/ui/TWFRM_GrainConfAreometer.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/editors/TGrainConfigEditor.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMGrainConfAreometerDetail {

using A = TWClass_GrainConfAreometer;
// The object model's code for "the selected object's name changed".
constexpr uint16_t ChangeName = 208;

QString WithUnit(uint16_t caption, uint16_t unit)
{
    return LocalizedString(caption) + u' ' + LocalizedString(unit);
}

} // namespace TWFRMGrainConfAreometerDetail

TWFRM_GrainConfAreometer::TWFRM_GrainConfAreometer(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainConfAreometerDetail;
    AutoClassValid = true;
    SetDesignSize(360, 420);
    QWidget* panel = FindFramePanel();
    auto* nameLabel = new TBorlexLabel(panel);
    nameLabel->setObjectName(u"lbl_Name"_s);
    nameLabel->move(8, 4);
    nameLabel->SetCaption(LocalizedString(1087));
    FTbxName = new TBorlexEdit(panel);
    FTbxName->setObjectName(u"tbx_Name"_s);
    FTbxName->setGeometry(8, 22, 344, 21);
    SetControlIdent(FTbxName, A::PropName);
    auto* reading = new TBorlexLabel(panel);
    reading->setObjectName(u"lbl_Reading"_s);
    reading->move(8, 52);
    reading->SetCaption(LocalizedString(5693));
    AddSpinEdit(u"Height1"_s, LocalizedString(1149), A::PropHeight1, 8, 70, 3);
    AddSpinEdit(u"Height8"_s, LocalizedString(1150), A::PropHeight8, 180, 70, 3);
    AddSpinEdit(u"MenKorr"_s, WithUnit(5782, 5376), A::PropMenKorr, 8, 118, 2);
    AddSpinEdit(u"AreoKorr"_s, WithUnit(5783, 5376), A::PropAreoKorr, 180, 118, 2);
    AddSpinEdit(u"FullKorr"_s, WithUnit(5784, 5376), A::PropFullKorr, 8, 166, 2);
    AddSpinEdit(u"Scale"_s, WithUnit(5307, 5304), A::PropScale, 8, 214, 2);
    AddSpinEdit(u"HeightScale"_s, WithUnit(5786, 5304), A::PropHeightScale, 180, 214, 2);
    AddSpinEdit(u"Volume"_s, WithUnit(5787, 5306), A::PropVolume, 8, 262, 2);
    AddSpinEdit(u"CrossSectionSurface"_s, WithUnit(5789, 5305), A::PropCrossSectionSurface, 8, 310, 2);
    AddSpinEdit(u"HeightBody"_s, WithUnit(5790, 5304), A::PropHeightBody, 8, 358, 2);
    connect(FTbxName, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        FPropBorlex->SetPVString(A::PropName, FTbxName->text());
        RefreshClassName();
        PropertyChange(ChangeName);
    });
}

TBorlexSpinEdit* TWFRM_GrainConfAreometer::AddSpinEdit(const QString& name, const QString& caption, uint8_t ident,
                                                       int left, int top, uint8_t decimals)
{
    using namespace TWFRMGrainConfAreometerDetail;
    auto* label = new TBorlexLabel(FindFramePanel());
    label->setObjectName(u"lbl_"_s + name);
    label->move(left, top);
    label->SetCaption(caption);
    auto* edit = new TBorlexSpinEdit(FindFramePanel());
    edit->setObjectName(u"tbx_"_s + name);
    edit->setGeometry(left, top + 18, 150, 21);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(decimals);
    SetControlIdent(edit, ident);
    FEdits.emplace_back(ident, edit);
    connect(edit->Editor(), &QLineEdit::textChanged, this, [this, ident] {
        if (InSetup() || !FPropBorlex)
            return;
        ApplicationRunGuarded([this, ident] {
            switch (ident) {
            case A::PropMenKorr:
            case A::PropAreoKorr:
            case A::PropFullKorr:
                CorrectionChanged();
                break;
            case A::PropHeight1:
            case A::PropHeight8:
                HeightChanged(ident);
                break;
            default:
                MeasureChanged(ident);
                break;
            }
        });
    });
    return edit;
}

TBorlexSpinEdit* TWFRM_GrainConfAreometer::Edit(uint8_t ident) const
{
    for (const auto& [editIdent, edit] : FEdits)
        if (editIdent == ident)
            return edit;
    return nullptr;
}

void TWFRM_GrainConfAreometer::SetupEdits()
{
    auto* areometer = dynamic_cast<TWClass_GrainConfAreometer*>(FPropBorlex);
    if (!areometer)
        return;
    FTbxName->setText(areometer->Name());
    for (const auto& [ident, edit] : FEdits)
        FShown.Show(edit, areometer->Real(ident));
}

void TWFRM_GrainConfAreometer::MeasureChanged(uint8_t ident)
{
    // Only the measure typed is stored: the others keep the decimals their edits do not show.
    TBorlexSpinEdit* edit = Edit(ident);
    if (!edit->IsEmpty() && edit->HasValidText())
        FPropBorlex->SetPVReal(ident, FShown.Value(edit));
}

void TWFRM_GrainConfAreometer::CorrectionChanged()
{
    using namespace TWFRMGrainConfAreometerDetail;
    auto* areometer = static_cast<TWClass_GrainConfAreometer*>(FPropBorlex);
    const auto value = [this](uint8_t ident) {
        TBorlexSpinEdit* edit = Edit(ident);
        return edit->IsEmpty() || !edit->HasValidText() ? FPropBorlex->GetPVReal(ident) : FShown.Value(edit);
    };
    const double total = TGrainConfigEditor::SetCorrections(*areometer, value(A::PropMenKorr), value(A::PropAreoKorr),
                                                            value(A::PropFullKorr));
    if (FShown.Value(Edit(A::PropFullKorr)) != total) {
        TSetupGuard guard(this);
        FShown.Show(Edit(A::PropFullKorr), total);
    }
}

void TWFRM_GrainConfAreometer::HeightChanged(uint8_t ident)
{
    TBorlexSpinEdit* edit = Edit(ident);
    if (!edit->IsEmpty() && edit->HasValidText())
        FPropBorlex->SetPVReal(ident, edit->Value());
}

