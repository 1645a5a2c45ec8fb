/*
 * Builds two child frames, one below the other, and passes binding and filling on to both, the
 * basic one first.
 */
#include "graphics/elements/text/ui/TWFRM_FontBasicStack.h"

#include "graphics/elements/text/ui/TWFRM_FontBasic.h"

using namespace Qt::StringLiterals;

TWFRM_FontBasicStack::TWFRM_FontBasicStack(QWidget* owner, const TW3PropertyFrameClass& second,
                                           const QString& secondName)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 10);
    QWidget* panel = FindFramePanel();
    FBasic =
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_FontBasic>(), panel, this, u"SubFrameBasic"_s, 0, 0);
    // The second frame starts where the first ends, so the first must exist by now; the height of
    // 10 set above is provisional and is replaced below.
    FSecond = CreateChildPropertySubFrame(second, panel, this, secondName, 0, FBasic->BottomEnd());
    SetDesignSize(320, FSecond->BottomEnd());
}

void TWFRM_FontBasicStack::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FBasic->SetPropertyClassObject(object, handler);
    FSecond->SetPropertyClassObject(object, handler);
}

void TWFRM_FontBasicStack::SetupEdits()
{
    FBasic->RunSetupEdits();
    FSecond->RunSetupEdits();
}
