/*
 * Lets the user mark the shown layout list as the standard one. Ticking the box writes the list's
 * file name and current layout number to the registry; SetupEdits reads the name back to decide
 * whether the box is ticked and whether it can be used.
 */
#include "graphics/documents/ui/TWFRM_LayoutList.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRMLayoutListDetail {

constexpr uint16_t TextStandard = 1592;
constexpr uint16_t TextHint = 3656;
// Reading and writing share this key and section, so both must change together.
const QString SubKey = u"ChildWindows\\GRFMAIN"_s;
const QString Section = u"LayoutList"_s;

} // namespace TWFRMLayoutListDetail

TWFRM_LayoutList::TWFRM_LayoutList(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMLayoutListDetail;
    SetDesignSize(300, 110);
    QWidget* panel = FindFramePanel();
    FCBDef = new TBorlexCheckBox(panel);
    FCBDef->setObjectName(u"CBDef"_s);
    FCBDef->AutoDimension(8, 8, 250, LocalizedString(TextStandard));
    FLBHint = new TBorlexLabel(panel);
    FLBHint->setObjectName(u"LBHint"_s);
    FLBHint->setWordWrap(true);
    FLBHint->setGeometry(8, 34, 284, 70);
    FLBHint->SetCaption(LocalizedString(TextHint));
    connect(FCBDef, &QCheckBox::toggled, this, [this](bool checked) {
        auto* list = dynamic_cast<TWClass_LayoutList*>(FPropBorlex);
        // Unticking stores nothing, and neither do toggles made by SetupEdits during setup.
        if (InSetup() || !list || !checked || ShowDisabled())
            return;
        ExtReg_WriteString(SubKey, Section, u"Default"_s, list->ClassFileName());
        ExtReg_WriteInteger(SubKey, Section, u"Index"_s, list->ActLayoutNumb);
        // A standard list is unmarked only by marking another one.
        FCBDef->setEnabled(false);
    });
}

void TWFRM_LayoutList::SetupEdits()
{
    using namespace TWFRMLayoutListDetail;
    const auto* list = dynamic_cast<const TWClass_LayoutList*>(FPropBorlex);
    const QString standard = ExtReg_ReadString(SubKey, Section, u"Default"_s, QString());
    // A list without a file name never counts as the standard, even when none is stored.
    const bool isStandard =
        list && !list->ClassFileName().isEmpty() && list->ClassFileName().compare(standard, Qt::CaseInsensitive) == 0;
    FCBDef->setChecked(isStandard);
    // The box is usable only for a writable list that is not yet the standard.
    FCBDef->setEnabled(list && !isStandard && !ShowDisabled());
}
