#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexMemo;

// The page of a publication's SQL element: its name, the description of its SQL, whether it is
// active and whether an error of the SQL is ignored.
class TWFRM_PublicationElementSQLExecute : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationElementSQLExecute(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EditName() const { return FEditName; }
    TBorlexMemo* MemoDescription() const { return FMemoDescription; }
    TBorlexCheckBox* CBActive() const { return FCBActive; }
    TBorlexCheckBox* CBIgnoreError() const { return FCBIgnoreError; }

private:
    TBorlexEdit* FEditName = nullptr;
    TBorlexMemo* FMemoDescription = nullptr;
    TBorlexCheckBox* FCBActive = nullptr;
    TBorlexCheckBox* FCBIgnoreError = nullptr;
};

// The page of one SQL command: the database type it is written for and its SQL text.
class TWFRM_SQLCommand : public TW3PropertyFrame
{
public:
    explicit TWFRM_SQLCommand(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCBDropDownList* CBProviderType() const { return FCBProviderType; }
    TBorlexMemo* MemoSQL() const { return FMemoSQL; }

private:
    TBorlexCBDropDownList* FCBProviderType = nullptr;
    TBorlexMemo* FMemoSQL = nullptr;
};

// The page of a publication's ground-description element: the first borehole log or a
// description type of the system's ground-description standard.
class TWFRM_PublicationElementExportGroundDesc : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationElementExportGroundDesc(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCBDropDownList* CBDescriptionType() const { return FCBDescriptionType; }

private:
    TBorlexCBDropDownList* FCBDescriptionType = nullptr;
    // The identifier of each entry; empty for the first borehole log.
    QStringList FIdentifiers;
};
