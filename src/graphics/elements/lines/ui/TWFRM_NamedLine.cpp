#include "graphics/elements/lines/ui/TWFRM_NamedLine.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_NamedLine::TWFRM_NamedLine(QWidget* owner) : TW3PropertyFrame(owner)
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
    SetControlIdent(FEDName, TWClass_NamedLine::PropEntryName);
    FLineFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), panel, this,
                                             u"SubFrameLine"_s, 0, FEDName->y() + FEDName->height() + 8);
    SetDesignSize(320, FLineFrame->BottomEnd());
    connect(FEDName, &QLineEdit::editingFinished, this, [this] { NameChanged(); });
}

void TWFRM_NamedLine::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* named = dynamic_cast<TWClass_NamedLine*>(object);
    FLineFrame->SetPropertyClassObject(named ? named->Line() : nullptr, handler);
}

void TWFRM_NamedLine::SetupEdits()
{
    if (const auto* named = dynamic_cast<const TWClass_NamedLine*>(FPropBorlex))
        FEDName->setText(named->EntryName());
    FLineFrame->RunSetupEdits();
}

void TWFRM_NamedLine::NameChanged()
{
    auto* named = dynamic_cast<TWClass_NamedLine*>(FPropBorlex);
    if (InSetup() || !named)
        return;
    const QString name = Ext_TrimRightBlanks(FEDName->text());
    if (name == named->EntryName())
        return;
    named->SetEntryName(name);
    RefreshClassName();
    PropertyChange(208);
}
