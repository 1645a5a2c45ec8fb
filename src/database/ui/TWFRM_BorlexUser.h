#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;

// The frame of a program user: display name, database login and workstation login. Each entry is
// stored trimmed; a value another user of the list has already is refused (the old value comes
// back). An empty login is never a duplicate, an empty display name is.
class TWFRM_BorlexUser : public TW3PropertyFrame
{
public:
    explicit TWFRM_BorlexUser(QWidget* owner = nullptr);

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDDBLogin() const { return FEDDBLogin; }
    TBorlexEdit* EDSysLogin() const { return FEDSysLogin; }
    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexLabel* LBDBLogin() const { return FLBDBLogin; }
    TBorlexLabel* LBSysLogin() const { return FLBSysLogin; }

    void SetupEdits() override;

private:
    TBorlexEdit* AddRow(const QString& name, TBorlexLabel*& label, const QString& caption, int top);
    void EditChanged(TBorlexEdit* edit, uint8_t ident, bool allowEmpty);

    TBorlexLabel* FLBName = nullptr;
    TBorlexLabel* FLBDBLogin = nullptr;
    TBorlexLabel* FLBSysLogin = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDDBLogin = nullptr;
    TBorlexEdit* FEDSysLogin = nullptr;
};
