/*
 * Builds a property page for one build of an update list, with fields for version, build tag and
 * build time. The binders tie each field to its property of TWClass_BuildUpdate, so SetupEdits
 * only has to fill the label that shows the time as readable text.
 */
#include "automationserver/ui/update/TWFRM_BuildUpdate.h"

#include "automationserver/update/TW_BuildUpdate.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

namespace TWFRMBuildUpdateDetail {

constexpr uint16_t TextVersion = 9204;    // "Version (Major.Minor)"
constexpr uint16_t TextBuildNr = 12491;   // "Build number"
constexpr uint16_t TextBuildTime = 12492; // "Build time"
constexpr uint16_t ChangeName = 208;
constexpr int Left = 8;
constexpr int Width = 220;

} // namespace TWFRMBuildUpdateDetail

TWFRM_BuildUpdate::TWFRM_BuildUpdate(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMBuildUpdateDetail;
    using TBuild = TWClass_BuildUpdate;
    SetDesignSize(320, 140);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"lbl_Version"_s, LocalizedStringColon(TextVersion), Left, 6);
    Ftbx_Version = new TBorlexEdit(panel);
    Ftbx_Version->setObjectName(u"tbx_Version"_s);
    Ftbx_Version->setGeometry(Left, 24, Width, 21);
    // Version and time pass 0 as their change number and no callback; only the tag reports
    // ChangeName and refreshes the name.
    BindText(this, Ftbx_Version, TBuild::PropVersion, btr_NoTrim, 0);
    TBorlexLabel::Place(panel, u"lbl_BuildNr"_s, LocalizedStringColon(TextBuildNr), Left, 50);
    Ftbx_BuildNr = new TBorlexEdit(panel);
    Ftbx_BuildNr->setObjectName(u"tbx_BuildNr"_s);
    Ftbx_BuildNr->setGeometry(Left, 68, Width, 21);
    // The build is named by its tag.
    BindText(this, Ftbx_BuildNr, TBuild::PropBuildNr, btr_NoTrim, ChangeName, [this] { RefreshClassName(); });
    TBorlexLabel::Place(panel, u"lbl_time"_s, LocalizedStringColon(TextBuildTime), Left, 94);
    Ftbx_time = new TBorlexSpinEdit(panel);
    Ftbx_time->setObjectName(u"tbx_time"_s);
    Ftbx_time->setGeometry(Left, 112, 140, 21);
    // The day number with its fraction, as many decimals as it has.
    Ftbx_time->SetSpinValueType(vtFloat);
    Ftbx_time->SetEditGeneral(true);
    BindNumber(this, Ftbx_time, TBuild::PropBuildTime, 0);
    // Starts empty until SetupEdits fills it. The field ends at 8 + 140 = 148 and the label starts
    // at 8 + 148 = 156, which leaves a gap of 8.
    Flbl_TimeFormat = TBorlexLabel::Place(panel, u"lbl_TimeFormat"_s, QString(), Left + 148, 115);
}

void TWFRM_BuildUpdate::SetupEdits()
{
    const auto* build = dynamic_cast<const TWClass_BuildUpdate*>(GetPropertyClassObject());
    // For no object or another class the label keeps its text.
    if (!build)
        return;
    Flbl_TimeFormat->setText(Ext_DateTimeToVariantText(build->BuildTime()));
    // The label sits in no layout, so it has to be fitted to the new text here.
    Flbl_TimeFormat->adjustSize();
}
