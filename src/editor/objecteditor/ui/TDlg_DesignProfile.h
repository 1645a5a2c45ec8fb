#pragma once

#include "editor/objecteditor/TSVO_DesignProfilType.h"
#include "editor/objecteditor/ui/TSequenceDialogSupport.h"
#include "gui/TBorlexDlgForm.h"

#include <QStringList>

class QLineEdit;
class QListWidget;
class TBorlexButton;

// Name and depth boundaries of a new design profile of an object type without data-sequence types.
// The parameters offered are the default long texts of the dictionary "W1SNDNAM".
class TDlg_DesignProfile : public TBorlexDlgForm
{
public:
    TDlg_DesignProfile(const QStringList& usedNames, bool lockBoundaries, QWidget* parent = nullptr);

    QListWidget* ParameterList = nullptr;
    QLineEdit* NameEdit = nullptr;
    TSequenceBoundaryGroup Boundaries;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

    QString Name() const;
    void accept() override;

private:
    QStringList FUsedNames;
};

// True on OK with the trimmed name and the boundary kind (dpt_user, dpt_singleLayer, dpt_doubleLayer).
bool ExecuteDesignProfileDialog(const QStringList& usedNames, bool lockBoundaries, QString& name,
                                TSVO_DesignProfilType& type, QWidget* parent = nullptr);
