#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexImage;
class TBorlexMemo;
class TWClass_Publication;

// The page of a publication: its name and hint in the user's language (each with its
// translations), and its 48x48 method symbol, loaded from a PNG file or deleted.
class TWFRM_Publication : public TW3PropertyFrame
{
public:
    explicit TWFRM_Publication(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexButtonEdit* EditName() const { return FEditName; }
    TBorlexImage* ImageIcon() const { return FImageIcon; }
    TBorlexButton* ButtonLoadIcon() const { return FButtonLoadIcon; }
    TBorlexButton* ButtonDeleteIcon() const { return FButtonDeleteIcon; }
    TBorlexMemo* MemoHint() const { return FMemoHint; }
    TBorlexButton* ButtonHintTranslations() const { return FButtonHintTranslations; }

    // Loads the symbol from the file: a PNG of 48x48 pixels replaces it; any other size is
    // refused with message 2271 and changes nothing.
    void LoadIconFile(const QString& fileName);

private:
    TWClass_Publication* Publication() const;
    void ShowIcon();
    void LoadIconClick();

    TBorlexButtonEdit* FEditName = nullptr;
    TBorlexImage* FImageIcon = nullptr;
    TBorlexButton* FButtonLoadIcon = nullptr;
    TBorlexButton* FButtonDeleteIcon = nullptr;
    TBorlexMemo* FMemoHint = nullptr;
    TBorlexButton* FButtonHintTranslations = nullptr;
};
