#pragma once

#include "gui/TBorlexDlgForm.h"

class QTreeWidget;
class TBorlexButton;
class TBorlexEdit;
class TWClass_MesValueMethod;
class TWClass_MesValueMethods;

// The method dialog: the methods of the measured-value extensions with their German standard,
// narrowed to the standards that contain the search text. OK or a double click takes the selected
// method; without a selected row OK does nothing.
class TDlgSelectMethod : public TBorlexDlgForm
{
public:
    TDlgSelectMethod(const TWClass_MesValueMethods* methods, const QString& caption,
                     QWidget* parent = nullptr);

    TBorlexEdit* SearchEdit() const { return FSearch; }
    QTreeWidget* Names() const { return FNames; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    // The method of the selected row; none without one.
    const TWClass_MesValueMethod* SelectedMethod() const;

    // The program's methods; on OK the chosen one is copied into the method and true returned.
    static bool Execute(const QString& caption, TWClass_MesValueMethod& method);

private:
    void Fill(const QString& search);
    void Confirm();

    const TWClass_MesValueMethods* FMethods;
    TBorlexEdit* FSearch = nullptr;
    QTreeWidget* FNames = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
