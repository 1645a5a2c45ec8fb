/*
 * Stacks a position frame, a bevel and a command frame chosen by the derived class into one page.
 * Objects and setup calls are handed on to both sub-frames, and the layout is worked out from
 * their design heights.
 */
#include "graphics/elements/groups/ui/TWFRM_SimpleGroupPos.h"

#include "graphics/elements/groups/ui/TWFRM_BasicRectPos.h"
#include "graphics/elements/groups/ui/TWFRM_SimpleGroupOptions.h"
#include "gui/TBorlexBevel.h"

using namespace Qt::StringLiterals;

TWFRM_GroupPosBase::TWFRM_GroupPosBase(QWidget* owner, const TW3PropertyFrameClass& commandsClass)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 480);
    QWidget* panel = FindFramePanel();
    FSubFramePos = static_cast<TWFRM_BasicRectPos*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicRectPos>(), panel, this, u"SubFramePos"_s, 0, 0));
    // Before the first layout, which needs the reduced height.
    FSubFramePos->RemovePNAxis();
    FBevel = new TBorlexBevel(panel);
    FBevel->setObjectName(u"Bevel1"_s);
    FSubFrameGrp = CreateChildPropertySubFrame(commandsClass, panel, this, u"SubFrameGrp"_s, 0, 0);
    PlaceSubFrames();
}

void TWFRM_GroupPosBase::PlaceSubFrames()
{
    // Each part takes its top from the one above, so the order counts: a position height of 318
    // puts the bevel at 318, the commands at 330 and, with their 92, the page height at 422.
    FSubFramePos->move(0, 0);
    FSubFramePos->resize(FSubFramePos->width(), FSubFramePos->DesignHeight());
    FBevel->setGeometry(4, FSubFramePos->DesignHeight(), DesignWidth() - 8, 2);
    FSubFrameGrp->move(0, FBevel->y() + FBevel->height() + 10);
    FSubFrameGrp->resize(FSubFrameGrp->width(), FSubFrameGrp->DesignHeight());
    SetDesignSize(DesignWidth(), FSubFrameGrp->y() + FSubFrameGrp->DesignHeight());
}

void TWFRM_GroupPosBase::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FSubFramePos->SetPropertyClassObject(object, handler);
    FSubFrameGrp->SetPropertyClassObject(object, handler);
    // Setting the object may have changed a sub-frame's height.
    PlaceSubFrames();
}

void TWFRM_GroupPosBase::SetupEdits()
{
    FSubFramePos->RunSetupEdits();
    FSubFrameGrp->RunSetupEdits();
}

TWFRM_SimpleGroupPos::TWFRM_SimpleGroupPos(QWidget* owner)
    : TWFRM_GroupPosBase(owner, FrameClassOf<TWFRM_SimpleGroupOptions>())
{
}

TWFRM_SimpleGroupOptions* TWFRM_SimpleGroupPos::SubFrameGrp() const
{
    // The cast holds because the constructor passes this very frame class.
    return static_cast<TWFRM_SimpleGroupOptions*>(CommandsFrame());
}
