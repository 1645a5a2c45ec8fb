/*
 * Builds a translations frame inside a given panel and replaces it on each Show. Free runs first,
 * so passing null just removes the old frame.
 */
#include "schema/ui/TWLocalizeSubFrame.h"

#include "foundation/resources/TW_LocalizeStrings.h"
#include "schema/ui/TWFRM_LocalizeStrings.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TWLocalizeSubFrame::Show(TWClass_LocalizeStrings* strings)
{
    Free();
    if (!strings)
        return;
    FFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_LocalizeStrings>(), FPanel, FOwner,
                                         u"SubFrameLoc"_s, 0, 0);
    // The grid fills the panel.
    FFrame->ClientAlignFramePanel();
    // A panel without a layout gets a vertical one, which later calls reuse. If it has a layout of
    // another kind, that is kept and the frame is only sized to the panel once.
    auto* layout = qobject_cast<QVBoxLayout*>(FPanel->layout());
    if (!layout && !FPanel->layout()) {
        layout = new QVBoxLayout(FPanel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (layout)
        layout->addWidget(FFrame);
    else
        FFrame->resize(FPanel->size());
    FFrame->SetPropertyClassObject(strings, FOwner->ParentFrameHandler());
    FFrame->RunSetupEdits();
}

void TWLocalizeSubFrame::Free()
{
    delete FFrame;
    FFrame = nullptr;
}
