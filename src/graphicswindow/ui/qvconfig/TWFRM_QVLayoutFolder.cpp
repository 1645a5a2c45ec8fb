/*
 * Builds a page of four numbered text lines and one check box, and ties the box to the object that
 * the property frame currently holds. The constructor only creates and connects the widgets.
 * SetupEdits later copies the object's flag into the box, and the box's toggled handler carries a
 * user's change back. Both reach the object through Folder(), so an object of another type, or
 * none, leaves the page with its texts alone.
 */
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutFolder.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/quickview/TQVPageObjects.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

#include <QGridLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_QVLayoutFolderDetail {

constexpr uint16_t TextSteps[] = {3516, 3517, 3518, 3519};
constexpr uint16_t TextImmediateCalculate = 1921;

} // namespace TWFRM_QVLayoutFolderDetail

using namespace TWFRM_QVLayoutFolderDetail;

TWFRM_QVLayoutFolder::TWFRM_QVLayoutFolder(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(300, 220);
    TBorlexPanel* panel = FindFramePanel();
    // The steps wrap at the page's width whenever it changes.
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(8);
    // Column 1 alone takes the spare width, so the wrapped texts grow with the page while the
    // numbers keep a narrow column.
    layout->setColumnStretch(1, 1);
    for (int i = 0; i < 4; ++i) {
        auto* number = new TBorlexLabel(panel);
        number->setObjectName(u"LBNumber%1"_s.arg(i + 1));
        number->SetCaption(u"%1)"_s.arg(i + 1));
        number->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(number, i, 0, Qt::AlignTop);
        auto* text = new TBorlexLabel(panel);
        text->setObjectName(u"LBStep%1"_s.arg(i + 1));
        text->SetAutoSize(false);
        text->setWordWrap(true);
        text->SetCaption(LocalizedString(TextSteps[i]));
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(text, i, 1);
        FLBSteps[size_t(i)] = text;
    }
    FCBImmediateCalculate = new TBorlexCheckBox(panel);
    FCBImmediateCalculate->setObjectName(u"CBImmediateCalculate"_s);
    FCBImmediateCalculate->setText(LocalizedString(TextImmediateCalculate));
    layout->addWidget(FCBImmediateCalculate, 4, 0, 1, 2);
    // Row 5 is empty and takes the spare height, which keeps the steps (rows 0 to 3) and the box
    // (row 4) at the top.
    layout->setRowStretch(5, 1);
    connect(FCBImmediateCalculate, &QCheckBox::toggled, this, [this](bool checked) {
        // setChecked in SetupEdits emits toggled just as a click does; a toggle that arrives while
        // InSetup() holds is not written back.
        if (InSetup())
            return;
        if (const TWFrame_QVLayoutFolder* folder = Folder(); folder && folder->HasImmediateCalculate())
            folder->SetImmediateCalculate(checked);
    });
}

TWFrame_QVLayoutFolder* TWFRM_QVLayoutFolder::Folder() const
{
    // Null for an object of another type and for no object, so callers test the result.
    return dynamic_cast<TWFrame_QVLayoutFolder*>(FPropBorlex);
}

void TWFRM_QVLayoutFolder::SetupEdits()
{
    const TWFrame_QVLayoutFolder* folder = Folder();
    const bool own = folder && folder->HasImmediateCalculate();
    FCBImmediateCalculate->setVisible(own);
    if (own)
        FCBImmediateCalculate->setChecked(folder->ImmediateCalculate());
}
