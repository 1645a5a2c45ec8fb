#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <cstdint>

class TBorlexSpeedButton;

// The base of the frames of a list that is exchanged with a text file: the list with its buttons
// below an import and an export button, which only the right to edit the system configuration
// enables. After an import, also a cancelled or failed one, the list and the tree show what the
// list holds; a failure shows its error.
class TWFRM_ExchangeListFrame : public TW3PropertyFrame
{
public:
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexSpeedButton* BtnImport() const { return FBtnImport; }
    TBorlexSpeedButton* BtnExport() const { return FBtnExport; }
    TW3PropertyFrame* CollectionFrame() const { return FCollectionFrame; }

    void ExportClick();
    void ImportClick();

protected:
    // The file filter's text number and the key of the folder the file dialogs remember.
    TWFRM_ExchangeListFrame(QWidget* owner, uint16_t filterText, QString folderKey);

    // The list can be exchanged (the buttons are offered).
    virtual bool CanExchange() const = 0;
    virtual void ExportList(const QString& fileName) = 0;
    virtual void ImportList(const QString& fileName) = 0;

private:
    bool ExchangeAllowed() const;
    QString Filter() const;

    uint16_t FFilterText;
    QString FFolderKey;
    TBorlexSpeedButton* FBtnImport = nullptr;
    TBorlexSpeedButton* FBtnExport = nullptr;
    TW3PropertyFrame* FCollectionFrame = nullptr;
};
