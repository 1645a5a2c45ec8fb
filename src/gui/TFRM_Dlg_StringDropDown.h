#pragma once

#include "gui/TBorlexPointDlgForm.h"

#include <QStringList>

class QComboBox;

// A choice from a drop-down list of texts.
class TFRM_Dlg_StringDropDown : public TBorlexPointDlgForm
{
public:
    TFRM_Dlg_StringDropDown(const QString& text, const QString& label, const QStringList& choices,
                            const QPoint& screenPoint, QWidget* parent = nullptr);

    QComboBox* ComboBox() const { return FComboBox; }
    QString Text() const;

private:
    QComboBox* FComboBox = nullptr;
};

// True only on OK with a text other than the one given (compared exactly); the text is then the
// choice.
bool StringDropDownDialog(QString& text, const QString& label, const QStringList& choices,
                          const QPoint& screenPoint);
