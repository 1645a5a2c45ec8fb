/*
 * Picks a pair of explanatory texts by the class of the bound object and shows them in one label
 * that fills the page; nothing is edited or written back.
 */
#include "export/ui/publish/TWFRM_PublicationNotes.h"

#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_PublicationMethodUnzipDataSequences.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"

#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationNotesDetail {

constexpr int PublicationNotesFrameWidth = 440;

} // namespace TWFRM_PublicationNotesDetail

using namespace TWFRM_PublicationNotesDetail;

TWFRM_PublicationNotes::TWFRM_PublicationNotes(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(PublicationNotesFrameWidth, 120);
    FLabNotes = TBorlexLabel::Place(FindFramePanel(), u"LBNotes"_s, QString(), 8, 8);
    FLabNotes->setWordWrap(true);
    FLabNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLabNotes->setGeometry(8, 8, PublicationNotesFrameWidth - 16, 104);
}

QString TWFRM_PublicationNotes::NotesOf(const TW_Borlex* object)
{
    // Zero stands for no notes; an object of another class or a null pointer fails the casts and
    // yields an empty string.
    uint16_t first = 0;
    uint16_t second = 0;
    if (dynamic_cast<const TWClass_PublicationElementCloseDatabase*>(object)) {
        first = 2608;
        second = 2620;
    } else if (dynamic_cast<const TWClass_PublicationElementUnzipDataSequences*>(object) ||
               dynamic_cast<const TWClass_PublicationMethodUnzipDataSequences*>(object)) {
        first = 2797;
        second = 2858;
    }
    return first ? LocalizedString(first) + u"\n\n"_s + LocalizedString(second) : QString();
}

void TWFRM_PublicationNotes::SetupEdits()
{
    TSetupGuard guard(this);
    FLabNotes->SetCaption(NotesOf(GetPropertyClassObject()));
}

void TWFRM_PublicationNotes::resizeEvent(QResizeEvent* event)
{
    TW3PropertyFrame::resizeEvent(event);
    // Margins of 8 remain on both sides: a page 300 wide gives a label of 284. Below a width or
    // height of 56 the label stays at 40 and runs into the margin.
    FLabNotes->setGeometry(8, 8, qMax(40, event->size().width() - 16), qMax(40, event->size().height() - 16));
}
