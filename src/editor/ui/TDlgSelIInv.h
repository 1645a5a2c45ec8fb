#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>
#include <QStringList>

class QListWidget;
class TBorlexButton;
class TBorlexLabel;

// The choice of the investigation a link record points to: the lines are a text followed by the
// investigation's id in square brackets; the first line is chosen when the dialog shows.
class TDlgSelIInv : public TBorlexDlgForm
{
public:
    TDlgSelIInv(const QStringList& investigations, const QString& kindName, QWidget* parent = nullptr);

    // The chosen line's id (cut to 16 characters) and text; false when none is chosen.
    bool Selection(QString& id, QString& text) const;

    TBorlexLabel* LBQuestion = nullptr;
    QListWidget* LBInvestigations = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

private:
    QStringList FLines;
};

// True on OK with a chosen line: id and text of the investigation.
bool ExecuteSelectInvidDialog(const QStringList& investigations, const QString& kindName, QString& id,
                              QString& text, QWidget* parent = nullptr);
