/*
 * Edits the type of a source of a topology operation through one drop-down list. The entries are
 * type names, and the source class translates between name and type in both directions, so
 * positions in the list carry no meaning. A change by the user sets the type first and then
 * rebuilds the child nodes, which depend on it. Code that sets the list itself holds a
 * TSetupGuard, which the change handler checks through InSetup.
 */
#include "gis/ui/frames/TWFRM_VEZO_TSQSource.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/query/TW_VEZO_TSQSource.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRM_VEZO_TSQSourceDetail {

constexpr uint16_t TextDataSource = 3141;
constexpr uint16_t TextLayer = 3834;

} // namespace TWFRM_VEZO_TSQSourceDetail

TWFRM_VEZO_TSQSource::TWFRM_VEZO_TSQSource(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_VEZO_TSQSourceDetail;
    SetDesignSize(360, 40);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBSourceType"_s, LocalizedStringColon(TextDataSource), 8, 12);
    FCBSourceType = new TBorlexCBDropDownList(panel);
    FCBSourceType->setObjectName(u"CBSourceType"_s);
    FCBSourceType->setGeometry(110, 8, 240, 22);
    QStringList names;
    TWClass_VEZO_TSQSource::GetSourceTypeNames(names);
    // Filled before the signal is connected: the first entry added becomes current and emits
    // currentIndexChanged, which is no choice by the user.
    FCBSourceType->addItems(names);
    SetControlIdent(FCBSourceType, TWClass_VEZO_TSQSource::PropSourceType);
    connect(FCBSourceType, &QComboBox::currentIndexChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            TWClass_VEZO_TSQSource* source = Source();
            if (!source)
                return;
            // The lookup by name requires this output argument; its value is not used here.
            uint16_t textNumber = 0;
            source->SetSourceType(
                TWClass_VEZO_TSQSource::GetSourceTypeByName(FCBSourceType->currentText(), textNumber));
            // The node of the layer source or of the link source is shown.
            RefreshClassName();
            source->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(0);
        });
    });
}

TWClass_VEZO_TSQSource* TWFRM_VEZO_TSQSource::Source() const
{
    return dynamic_cast<TWClass_VEZO_TSQSource*>(GetPropertyClassObject());
}

void TWFRM_VEZO_TSQSource::SetupEdits()
{
    using namespace TWFRM_VEZO_TSQSourceDetail;
    const TSetupGuard guard(this);
    if (const TWClass_VEZO_TSQSource* source = Source())
        FCBSourceType->setCurrentIndex(
            FCBSourceType->findText(TWClass_VEZO_TSQSource::GetSourceTypeNameByType(source->SourceType())));
}

void TWFRM_VEZO_TSQSource::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRM_VEZO_TSQSourceDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Without the guard, showing the sample entry would run the change handler and overwrite the
    // type of the source being edited.
    const TSetupGuard guard(this);
    FCBSourceType->setCurrentIndex(FCBSourceType->findText(LocalizedString(TextLayer)));
}
