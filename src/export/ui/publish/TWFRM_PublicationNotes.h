#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

class TBorlexLabel;

// A page that only explains: the notes of the data-sequence unpacking (its method and its
// publication element) and of the close-database element. The note's height follows the page.
class TWFRM_PublicationNotes : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationNotes(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexLabel* LabNotes() const { return FLabNotes; }
    // The two notes of the object's class, an empty line between them.
    static QString NotesOf(const TW_Borlex* object);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TBorlexLabel* FLabNotes = nullptr;
};
