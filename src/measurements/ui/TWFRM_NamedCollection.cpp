/*
 * Joins a name field with a collection frame for objects that have a name and a list of items.
 * SetPropertyClassObject keeps the object itself for the name and hands its item collection to the
 * embedded frame, so the two parts work on different objects. The collection's own options decide
 * whether the name row is visible. Typed names go into the object without trailing blanks, and
 * SetupEdits loads both parts again.
 */
#include "measurements/ui/TWFRM_NamedCollection.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Object.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TWFRM_Collection.h"
#include "foundation/model/TW_Borlex.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_NamedCollectionDetail {

// Removes white space at the end and nowhere else: "Ab c  " becomes "Ab c", and a text of nothing
// but blanks becomes empty.
QString NameWithoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace TWFRM_NamedCollectionDetail

TWFRM_NamedCollection::TWFRM_NamedCollection(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(460, 360);
    AlignClient = true;
    ClientAlignFramePanel();
    QWidget* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    FPanTop = new TBorlexPanel(panel);
    FPanTop->setObjectName(u"pan_Top"_s);
    FPanTop->setFixedHeight(34);
    layout->addWidget(FPanTop);
    FLBName = new TBorlexLabel(FPanTop);
    FLBName->setObjectName(u"LBName"_s);
    FLBName->SetCaption(LocalizedStringColon(2051));
    FLBName->setGeometry(8, 7, 80, 21);
    FEDName = new TBorlexEdit(FPanTop);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(90, 7, 360, 21);
    FLBName->setBuddy(FEDName);
    FPanBottom = new TBorlexPanel(panel);
    FPanBottom->setObjectName(u"pan_Bottom"_s);
    // Stretch 1 gives the lower panel all the height beside the fixed 34 pixels of the name row,
    // and the whole height when that row is hidden.
    layout->addWidget(FPanBottom, 1);
    auto* bottomLayout = new QVBoxLayout(FPanBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    FCollectionFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), FPanBottom, this,
                                                   u"CollectionFrame"_s, 0, 0);
    FCollectionFrame->ClientAlignFramePanel();
    bottomLayout->addWidget(FCollectionFrame);
    connect(FEDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        TW_Borlex* object = GetPropertyClassObject();
        if (InSetup() || !object)
            return;
        // The trimmed name is stored but not written back into the edit here, so a blank typed
        // between two words is not taken away while typing.
        object->SetUserClassName(TWFRM_NamedCollectionDetail::NameWithoutTrailingBlanks(text));
        RefreshClassName();
        PropertyChange(208);
    });
}

void TWFRM_NamedCollection::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TW_Object* items = object ? object->NamedCollectionItems() : nullptr;
    TW_Borlex* collection = items ? items->AsBorlex() : nullptr;
    // Also called with null when there is no object or it has no item collection, so the embedded
    // frame does not go on holding the collection of the previous object.
    FCollectionFrame->SetPropertyClassObject(collection, handler);
    // Starts as false for each new object, so a name row hidden for one collection comes back for
    // the next one that does not ask for it.
    bool hideName = false;
    if (collection) {
        TCollectionOptions options;
        collection->GetCollectionClassInfo(options);
        hideName = options.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_HideNameInput);
    }
    FPanTop->setVisible(!hideName);
}

void TWFRM_NamedCollection::SetupEdits()
{
    const TW_Borlex* object = GetPropertyClassObject();
    if (!object)
        return;
    TSetupGuard guard(this);
    FEDName->setText(object->GetUserClassName());
    // The embedded frame has controls of its own and is therefore told separately to reload them.
    FCollectionFrame->RunSetupEdits();
}
