#pragma once

#include "gui/TBorlexPanel.h"

#include <functional>

class TBorlexLabel;

// How a caption sits along one direction: left (top), right (bottom) or centred.
enum TBorlexTextAlignment : uint8_t
{
    bta_LeftJustify,
    bta_RightJustify,
    bta_Center,
};

// A panel with a caption label placed by horizontal and vertical alignment and text offsets; a click
// on the label counts as a click on the panel.
class TBorlexCaptionPanel : public TBorlexPanel
{
public:
    explicit TBorlexCaptionPanel(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    TBorlexLabel* CaptionLabel() const { return FCaptionLabel; }
    TBorlexTextAlignment HAlignment() const { return FHAlignment; }
    void SetHAlignment(TBorlexTextAlignment alignment);
    TBorlexTextAlignment VAlignment() const { return FVAlignment; }
    void SetVAlignment(TBorlexTextAlignment alignment);
    int HTextOffset() const { return FHTextOffset; }
    void SetHTextOffset(int offset);
    int VTextOffset() const { return FVTextOffset; }
    void SetVTextOffset(int offset);
    int Tracing() const;
    void SetTracing(int tracing);
    bool WordWrap() const;
    void SetWordWrap(bool wordWrap);
    // Sets the font of the panel and of the label.
    void SetCaptionFont(const QFont& font);

    // Called with the clicked control (the panel or its label).
    std::function<void(QWidget* sender)> OnClick;

    // Places the label by the alignments and offsets.
    void AdjustLabel();
    // With both alignments left-justified: the panel's height becomes the vertical offset plus the
    // height the caption needs in the panel's width.
    void AdjustPanelHeight();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBorlexLabel* FCaptionLabel = nullptr;
    TBorlexTextAlignment FHAlignment = bta_Center;
    TBorlexTextAlignment FVAlignment = bta_Center;
    int FHTextOffset = 0;
    int FVTextOffset = 0;
};
