#pragma once

#include "logs/ui/TLogTablePage.h"

#include <span>

class QSlider;

// How the archive pictures of a document column are scaled, cut and aligned: the widest picture
// or the picture frame, fixed pixels off left and right, the detail shown of a picture wider than
// the column (its left pixel, typed or dragged; up to the largest the column found when it laid
// out its pictures) and the horizontal alignment.
class TWFRM_LogBoreholeDocuments : public TLogTablePage
{
public:
    explicit TWFRM_LogBoreholeDocuments(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();
    // The column laid out its pictures anew.
    static constexpr int RefreshPicturesLaidOut = 7;

    void SetupEdits() override;
    void RefreshPropertyFrameData(int param) override;
    QSlider* TrackCutLeft() const { return FTrackCutLeft; }

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    void ShowDetailRange();
    QSlider* FTrackCutLeft = nullptr;
};

// The header strip cut from the top of the pictures: drawn or not, on every page, and its pixel
// range as the document management keeps it or as typed.
class TWFRM_LogBoreholeDocumentsHeader : public TLogTablePage
{
public:
    explicit TWFRM_LogBoreholeDocumentsHeader(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
};
