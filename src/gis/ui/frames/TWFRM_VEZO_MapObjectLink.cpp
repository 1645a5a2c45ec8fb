/*
 * Edits the connection layer of the link object held in FPropBorlex through a single combo box.
 * SetupEdits fills the list from the link's layer names and selects the stored one, and the text
 * handler set up in the constructor writes a new choice back and reports ChangeLayer. Both
 * directions use the same combo signal, so code that fills the box holds a TSetupGuard and the
 * handler ignores whatever arrives while InSetup() is true.
 */
#include "gis/ui/frames/TWFRM_VEZO_MapObjectLink.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/query/TW_VEZO_MapObjectLink.h"
#include "gui/TBorlexCBDropDown.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_VEZO_MapObjectLink::TWFRM_VEZO_MapObjectLink(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 60);
    AlignClient = true;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    SectionPageControls::Label(panel, layout, u"LB1"_s, LocalizedStringColon(3834));
    FLayer = new TBorlexCBDropDown(panel);
    FLayer->setObjectName(u"CB1"_s);
    FLayer->setToolTip(LocalizedString(3834));
    layout->addWidget(FLayer);
    layout->addStretch(1);
    SetControlIdent(FLayer, TWClass_VEZO_MapObjectLink::PropConnectionLayer);
    connect(FLayer, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        ApplicationRunGuarded([&] {
            auto* link = InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_MapObjectLink*>(FPropBorlex);
            // Text equal to the stored layer ends here, so ChangeLayer is reported only for a real
            // change.
            if (!link || link->ConnectionLayer() == text)
                return;
            link->SetConnectionLayer(text);
            PropertyChange(ChangeLayer);
        });
    });
}

void TWFRM_VEZO_MapObjectLink::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* link = dynamic_cast<TWClass_VEZO_MapObjectLink*>(FPropBorlex);
    if (!link)
        return;
    QStringList names;
    link->GetMapLayerNames(names);
    FLayer->clear();
    FLayer->addItems(names);
    const QString stored = link->ConnectionLayer();
    if (stored.isEmpty()) {
        // Qt makes the first item added to an empty combo current, so without this the first layer
        // would look chosen although none is stored.
        FLayer->setCurrentIndex(-1);
        return;
    }
    // A layer the map element does not know (yet) still shows, below an empty entry.
    if (!names.contains(stored)) {
        // With the names A and B and a stored C the list becomes A, B, an empty entry, C, and
        // findText below selects index 3.
        FLayer->addItem(QString());
        FLayer->addItem(stored);
    }
    FLayer->setCurrentIndex(FLayer->findText(stored));
}

void TWFRM_VEZO_MapObjectLink::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    // lineEdit() is null for a combo that is not editable, which then gets no placeholder.
    if (QLineEdit* edit = FLayer->lineEdit())
        edit->setPlaceholderText(LocalizedString(3834));
}
