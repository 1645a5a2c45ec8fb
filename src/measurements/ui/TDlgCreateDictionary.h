#pragma once

#include "gui/TBorlexDlgForm.h"

class TBorlexButton;
class TBorlexComboBox;
class TBorlexEdit;

// The dialog that makes a new, empty dictionary: its descriptor (eight letters and digits), name and
// standard language. OK checks them at their fields, writes the dictionary file into the system
// library, registers it and saves the registration; a registration that cannot be saved takes the
// new file away again, so that no half-made dictionary stays.
class TDlgCreateDictionary : public TBorlexDlgForm
{
public:
    // The dictionary file goes into the folder (ending in a separator).
    explicit TDlgCreateDictionary(const QString& folder, QWidget* parent = nullptr);

    TBorlexEdit* EDDesc() const { return FEDDesc; }
    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexComboBox* CBLang() const { return FCBLang; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    // The new dictionary's descriptor after OK.
    const QString& Descriptor() const { return FDescriptor; }

    // In the system library folder: the new dictionary's descriptor; empty when none was made.
    static QString Execute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Confirm();
    bool Refuse(QWidget* control, const QString& message);

    TBorlexEdit* FEDDesc = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexComboBox* FCBLang = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    QString FFolder;
    QString FDescriptor;
};
