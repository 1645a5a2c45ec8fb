#include "schema/ui/TWLocalizeSubFrame.h"

#include "foundation/resources/TW_LocalizeStrings.h"
#include "gui/TWFRM_Collection.h"

using namespace Qt::StringLiterals;

void TWLocalizeSubFrame::Show(TWClass_LocalizeStrings* strings)
{
    Free();
    if (!strings)
        return;
    FFrame =
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), FPanel, FOwner, u"SubFrameLoc"_s, 0, 0);
    FFrame->SetPropertyClassObject(strings, FOwner->ParentFrameHandler());
    FFrame->RunSetupEdits();
}

void TWLocalizeSubFrame::Free()
{
    delete FFrame;
    FFrame = nullptr;
}
