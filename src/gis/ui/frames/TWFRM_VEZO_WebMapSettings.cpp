/*
 * Edits the base map type of a web map with two radio buttons. SetupEdits shows the stored type,
 * and Chosen writes the checked one back; both do nothing when the edited object is of another
 * class. Chosen also ignores calls during setup, so showing a value does not store it again.
 */
#include "gis/ui/frames/TWFRM_VEZO_WebMapSettings.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_WebMapSettings.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_VEZO_WebMapSettings::TWFRM_VEZO_WebMapSettings(QWidget* owner) : TW3PropertyFrame(owner)
{
    namespace C = SectionPageControls;
    SetDesignSize(300, 110);
    AlignClient = true;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    TBorlexGroupBox* group = C::Group(panel, layout, u"Goup_BaseMapType"_s, LocalizedString(10142));
    auto* inner = new QVBoxLayout(group);
    FStreets = C::Radio(group, inner, u"CB_Streets"_s, LocalizedString(8249), [this] { Chosen(); });
    FSat = C::Radio(group, inner, u"CB_Sat"_s, LocalizedString(8250), [this] { Chosen(); });
    layout->addStretch(1);
    // Both buttons stand for the same property, one for each value, and therefore share its
    // identifier.
    SetControlIdent(FStreets, TWClass_VEZO_WebMapSettings::PropBaseMapType);
    SetControlIdent(FSat, TWClass_VEZO_WebMapSettings::PropBaseMapType);
}

void TWFRM_VEZO_WebMapSettings::Chosen()
{
    auto* settings = InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_WebMapSettings*>(FPropBorlex);
    if (!settings)
        return;
    // Reads the state of the buttons instead of being told which one was used, so one method
    // serves both; with neither checked, the type stays as it is.
    if (FStreets->isChecked())
        settings->SetBaseMapType(bmt_Street);
    else if (FSat->isChecked())
        settings->SetBaseMapType(bmt_Sat);
}

void TWFRM_VEZO_WebMapSettings::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* settings = dynamic_cast<TWClass_VEZO_WebMapSettings*>(FPropBorlex);
    if (!settings)
        return;
    FStreets->setChecked(settings->BaseMapType() == bmt_Street);
    FSat->setChecked(settings->BaseMapType() == bmt_Sat);
}
