#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QStringList>

#include <cstdint>

class TBorlexListView;

// A choice among description items ("name [description]" lines): the list shows the names, the
// description in brackets is what is chosen.
class TDlgSelDesc : public TBorlexDlgForm
{
public:
    TDlgSelDesc(const QStringList& items, uint16_t captionId, const QString& description,
                QWidget* parent = nullptr);

    TBorlexListView* ListView() const { return FListView; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    // The description of the selected item; empty when none is selected.
    QString SelectedDescription() const;

private:
    // OK with a selection only.
    void TryAccept();

    TBorlexListView* FListView = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// True on OK; the description is replaced (and changed set) only when the choice differs from it
// without regard to case.
bool SelectDescriptionDialog(const QStringList& items, uint16_t captionId, QString& description,
                             bool& changed);
bool SelectDescription(const QStringList& items, uint16_t captionId, QString& description);
