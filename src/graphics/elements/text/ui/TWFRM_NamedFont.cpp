/*
 * Edits a named font through a name field and a child frame that is bound to the font the object
 * holds. Binding and loading are passed on to the child by hand, and a new name is written back
 * when editing of the field ends, if it differs from the stored one.
 */
#include "graphics/elements/text/ui/TWFRM_NamedFont.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/text/TW_NamedFont.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_NamedFont::TWFRM_NamedFont(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 60);
    QWidget* panel = FindFramePanel();
    FLBName = new TBorlexLabel(panel);
    FLBName->setObjectName(u"LBName"_s);
    FLBName->move(8, 8);
    FLBName->SetCaption(LocalizedString(2051) + u":"_s);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 26, 304, 22);
    SetControlIdent(FEDName, TWClass_NamedFont::PropEntryName);
    FFontFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_FontBasic>(), panel, this, u"SubFrameFont"_s,
                                             0, FEDName->y() + FEDName->height() + 8);
    // The child's bottom edge is known only now, so the provisional height set first is replaced.
    SetDesignSize(320, FFontFrame->BottomEnd());
    connect(FEDName, &QLineEdit::editingFinished, this, [this] { NameChanged(); });
}

void TWFRM_NamedFont::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* named = dynamic_cast<TWClass_NamedFont*>(object);
    // With null or an object of another type the child frame gets no font.
    FFontFrame->SetPropertyClassObject(named ? named->Font() : nullptr, handler);
}

void TWFRM_NamedFont::SetupEdits()
{
    if (const auto* named = dynamic_cast<const TWClass_NamedFont*>(FPropBorlex))
        FEDName->setText(named->EntryName());
    FFontFrame->RunSetupEdits();
}

void TWFRM_NamedFont::NameChanged()
{
    auto* named = dynamic_cast<TWClass_NamedFont*>(FPropBorlex);
    if (InSetup() || !named)
        return;
    const QString name = Ext_TrimRightBlanks(FEDName->text());
    // Pressing Enter in an unchanged field also ends editing, so an equal name must not be
    // reported as a change.
    if (name == named->EntryName())
        return;
    named->SetEntryName(name);
    RefreshClassName();
    PropertyChange(208);
}
