#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QStringList>

#include <cstdint>

class QLineEdit;
class QListWidget;
class TBorlexButton;

// The name of a data sequence chosen among the default long texts of a names dictionary, or typed.
// OK refuses an empty and a used name; the name passed in closes the dialog as cancelled.
class TDlg_SndProfileName : public TBorlexDlgForm
{
public:
    TDlg_SndProfileName(const QStringList& usedNames, int32_t captionTextId, const QString& namesDictionary,
                        const QString& name, QWidget* parent = nullptr);

    QListWidget* ParameterList = nullptr;
    QLineEdit* NameEdit = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

    QString Name() const;
    void accept() override;

private:
    QStringList FUsedNames;
    QString FInitialName;
};

// True with the new name when confirmed with a name other than the one passed in.
bool ExecuteSndProfileNameDialog(const QStringList& usedNames, int32_t captionTextId,
                                 const QString& namesDictionary, QString& name, QWidget* parent = nullptr);
