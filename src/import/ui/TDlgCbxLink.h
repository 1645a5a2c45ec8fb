#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

class QCheckBox;
class QLabel;
class TBorlexButton;

// One yes/no question as a check box under an explanatory text, with a link beside it (a support
// page, say). Only OK takes the box's state; any other way of closing keeps the initial one.
class TDlgCbxLink : public TBorlexDlgForm
{
public:
    explicit TDlgCbxLink(QWidget* parent = nullptr);

    QLabel* Lbl() const { return FLbl; }
    QLabel* LblLink() const { return FLblLink; }
    QCheckBox* Cbx() const { return FCbx; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

    const QString& LinkAddress() const { return FLinkAddress; }
    void SetLinkAddress(const QString& address) { FLinkAddress = address; }
    bool TheBool = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LinkClick();

    QString FLinkAddress;
    QLabel* FLbl = nullptr;
    QLabel* FLblLink = nullptr;
    QCheckBox* FCbx = nullptr;
    TBorlexButton* FButtonOK = nullptr;
};

// Shows the dialog modally; the box's state when it was closed with OK, else checked.
bool ExecuteCbxLinkDialog(const QString& caption, const QString& checkBoxText, const QString& text,
                          bool checked, const QString& linkAddress, const QString& linkText);

// The offer to download the missing standard conversion configuration (texts 5498 to 5500, the
// support page a setting); true when the user ticked the box and confirmed.
bool OfferConversionConfigurationDownload(const QString& caption, const QString& fileName);
