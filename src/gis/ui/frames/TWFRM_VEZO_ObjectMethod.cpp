/*
 * Lets the user pick an object method from a drop-down list and stores its id in the bound object.
 * Each entry carries the method id as item data, so reading and writing do not depend on the order
 * of the list.
 */
#include "gis/ui/frames/TWFRM_VEZO_ObjectMethod.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_VEZO_ObjectMethod::TWFRM_VEZO_ObjectMethod(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 60);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    SectionPageControls::Label(panel, layout, u"LB1"_s, LocalizedStringColon(3820));
    FMethod = new TBorlexCBDropDownList(panel);
    FMethod->setObjectName(u"CB1"_s);
    FMethod->setToolTip(LocalizedString(3820));
    layout->addWidget(FMethod);
    qsizetype count = 0;
    // The call returns the table and sets count to its number of entries.
    const TVEZOObjectMethodInfo* table = VEZOObjectMethodTable(count);
    for (qsizetype i = 0; i < count; ++i)
        FMethod->addItem(LocalizedString(table[i].TextNumber), int(table[i].MethodID));
    FMethod->setCurrentIndex(0);
    SetControlIdent(FMethod, TWClass_VEZO_ObjectMethod::PropMethodID);
    // The signal comes from a choice by the user, not from setCurrentIndex.
    connect(FMethod, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            auto* method = InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_ObjectMethod*>(FPropBorlex);
            if (!method || index < 0)
                return;
            method->SetMethodID(uint8_t(FMethod->itemData(index).toInt()));
            // The node is renamed after the id is stored, so that the tree can show the new
            // method.
            method->TreeViewUI_RefreshNodeName();
        });
    });
}

void TWFRM_VEZO_ObjectMethod::SetupEdits()
{
    const TSetupGuard guard(this);
    // An id that is not in the list gives index -1, and the list then shows no entry.
    if (const auto* method = dynamic_cast<TWClass_VEZO_ObjectMethod*>(FPropBorlex))
        FMethod->setCurrentIndex(FMethod->findData(int(method->MethodID())));
}
