#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexImage;

// The page of a value handed to a quick-view configuration class of the destination layout: the
// class as a table-list entry, typed ("name [number]") or chosen in the table picker.
class TWFRM_WLQLSetting : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLQLSetting(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexButtonEdit* EdClass() const { return FEdClass; }
    TBorlexImage* ImgLegend() const { return FImgLegend; }

private:
    void StoreEntry(const QString& text);
    void ChooseClass();

    TBorlexButtonEdit* FEdClass = nullptr;
    TBorlexImage* FImgLegend = nullptr;
};
