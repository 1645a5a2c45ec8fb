#pragma once

#include "gui/TBorlexDlgForm.h"

class QLabel;
class TBorlexButton;
class TBorlexListView;

// The object type whose table structure defines the attributes the elements of a graphic carry.
class TDlgAttrStr : public TBorlexDlgForm
{
public:
    // The descriptor of the current attribute structure; empty for none.
    explicit TDlgAttrStr(const QString& descriptor, QWidget* parent = nullptr);

    const QString& WorkDesc() const { return FWorkDesc; }

    QLabel* Att() const { return FAtt; }
    TBorlexListView* SysTypes() const { return FSysTypes; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillControls();
    void Confirm();

    QString FWorkDesc;
    // The current descriptor names an object type that is not installed: said once it shows.
    bool FNotInstalled = false;
    QLabel* FAtt = nullptr;
    TBorlexListView* FSysTypes = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// Shows the choice centred on the parent; true with the new descriptor only when the user chose
// another object type (and, when there was one, confirmed that the existing attributes go).
bool ExecuteAttributeStructureDialog(QString& descriptor, QWidget* parent);
