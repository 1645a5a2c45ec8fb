#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

#include <cstdint>

class TBorlexButton;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexListView;
class TBorlexRadioButton;
class TWClass_Database;
class TWClass_TableStructure;

// Lets the user link a new object to an existing object or investigation of the database: the
// kind of link (an object, an investigation without or with an installed monitoring point) and
// then one entry of the list. Only ids of the wanted investigation type are listed.
class TDlgSelLInv : public TBorlexDlgForm
{
public:
    explicit TDlgSelLInv(QWidget* parent = nullptr);
    ~TDlgSelLInv() override;

    // The database, the link table structure (its fields 5 and 6 name what is linked to what),
    // the object to leave out (-1 for none) and the investigation type ("???" for any).
    void Prepare(TWClass_Database& database, const TWClass_TableStructure* linkStructure, int32_t locID,
                 const QString& invType);
    // Lists the entries of the chosen kind of link (0 object, 1 without, 2 with monitoring point).
    void FillList(int kind);
    void ButtonOKClick();

    // The LIKE pattern of the investigation ids listed; empty when any type goes.
    QString InvIDPattern() const;
    QString SelInv() const { return FSelInv; }
    QString SelInvT() const { return FSelInvT; }
    TBorlexListView* DescView() const { return FDescView; }
    TBorlexRadioButton* InvTypeItem(int kind) const { return FItems[kind]; }
    TBorlexLabel* LBText() const { return FLBText; }
    TBorlexGroupBox* RGInvType() const { return FRGInvType; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

private:
    TWClass_Database* FDatabase = nullptr;
    int32_t FASVZLocID = -1;
    QString FAnInvT;
    QString FSelInv;
    QString FSelInvT;
    TBorlexLabel* FLBText = nullptr;
    TBorlexGroupBox* FRGInvType = nullptr;
    TBorlexRadioButton* FItems[3] = {nullptr, nullptr, nullptr};
    TBorlexListView* FDescView = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// The link dialog: true with the chosen investigation id (16 characters) and the entry's name when
// the user confirms, false when cancelled.
bool SelectLinkInvID(TWClass_Database& database, const TWClass_TableStructure* linkStructure, int32_t locID,
                     const QString& invType, QString& selInv, QString& selInvT);
