/*
 * Lets the user pick from a drop-down list the link source a topology operation works on.
 * SetupEdits fills the list from the edited object and selects its stored link name; a choice by
 * the user writes the name back and then refreshes the tree node. Both ways cast FPropBorlex and
 * do nothing when it is not a link source.
 */
#include "gis/ui/frames/TWFRM_VEZO_TSQLinkSource.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/query/TW_VEZO_TSQLinkSource.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_VEZO_TSQLinkSource::TWFRM_VEZO_TSQLinkSource(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 60);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    SectionPageControls::Label(panel, layout, u"LB1"_s, LocalizedStringColon(8261));
    FSource = new TBorlexCBDropDownList(panel);
    FSource->setObjectName(u"CB1"_s);
    FSource->setToolTip(LocalizedString(8261));
    layout->addWidget(FSource);
    layout->addStretch(1);
    SetControlIdent(FSource, TWClass_VEZO_TSQLinkSource::PropLinkName);
    // Qt emits activated for a choice by the user but not for setCurrentIndex, so filling the list
    // does not write the link name.
    connect(FSource, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            auto* source = InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_TSQLinkSource*>(FPropBorlex);
            if (!source || index < 0)
                return;
            source->SetLinkName(FSource->itemText(index));
            source->TreeViewUI_RefreshNodeName();
        });
    });
}

void TWFRM_VEZO_TSQLinkSource::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* source = dynamic_cast<TWClass_VEZO_TSQLinkSource*>(FPropBorlex);
    if (!source)
        return;
    QStringList sources;
    source->GetPossibleLinkSources(sources);
    FSource->clear();
    // Filling an empty box makes Qt select the first entry, so the selection has to be set
    // afterwards: a stored name missing from the list gives -1 from findText and shows no choice.
    FSource->addItems(sources);
    FSource->setCurrentIndex(FSource->findText(source->LinkName()));
}

void TWFRM_VEZO_TSQLinkSource::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FSource->setToolTip(LocalizedString(8203));
}
