#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>

class TWClass_TextFrame;
class TWClass_TextOut;
class TWClass_TextParams;
class TWClass_WLTextRenderOptions;

// The free text of graphic documents and layouts: single-line or multi-line, wrapped, rotated,
// framed or on an opaque background, plain or rich text. Charts, logs and reports also write their
// labels through a temporary one (the text output services below). Its text, font and frame live
// in TextO; a plain text marks a line break with "\" and a literal backslash with "¶".
//
// The size in Basic is the result of the last calculation; drawing measures a plain text again on
// its device so that printed and exported texts fit it. An empty text shows "?" on the screen
// only.
class TWClass_DrawText : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawText)

    enum : uint8_t
    {
        PropTextO = 2,
        PropTextRenderOptions = 5,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The element name, else the output text in one line, cut to 30 characters and "...".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    // No paste options of its own: another text's format is pasted on the TextO node.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // Takes over the text, font, frame and portal options of a pasted text element.
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;
    // The base nodes, and the portal options under the text block when the portal is enabled.
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* TreeViewUI_DefaultClass() override;
    TWClass_Font* Font() const override;
    // The extent with the frame's margins.
    TWRect CalculateScreenRefreshRectangle() override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    void IntDrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         const TWL_DrawOptions& drawOpt) override;
    void DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world) override;
    // Measures the text on the graphic's page and stores its size.
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    // A placeholder text is not kept when a section is cut off.
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    // The position point is the point the alignment names.
    void SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY) override;
    // The height follows the text; the width is scalable exactly while an unturned text wraps.
    void CheckStyle() override;
    // "Text".
    QString GetObjName() const override;

    // Quick view: a text marked for quick change answers the text settings; a setting acts on the
    // one text it refers to (its content read into it, and written back and calculated).
    void QView_AddElementReferences(TW_Borlex* config, const TWL_OTypes& elementTypes,
                                    TW_Borlex* references) override;
    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override;
    bool QView_PrepareConfigClass(TW_Borlex* config) override;
    void QView_DoPropChange(TW_Borlex* config, int32_t theAction) override;

    // The text that is drawn: the stored text with its line marks converted (for rich texts the
    // rich-text source), "?" for an empty one. For drawing, an output text already there is kept.
    virtual void GetOutPutText(bool forDrawToDevice);
    // The font colour the text is drawn in.
    virtual uint32_t GetConditionFontColor() const;

    // The positioned HTML block of a text that the portal shows as HTML, else empty.
    QString PORTAL_RenderDiv(const TWO_System& world);
    // The text the portal shows: rich texts as their plain text.
    QString PORTAL_RenderText();

    TWClass_TextOut* TextO() const;
    TWClass_WLTextRenderOptions* TextRenderOptions() const;
    TWClass_TextParams* TextParams() const;
    TWClass_TextFrame* TextFrame() const;

    // ExtR widened by the frame's margins.
    TWRect GetTextFrameRectangle() const;
    // No wrapping and no line break in the output text.
    bool IstEinzeilig() const;
    // The background and export take the rectangle (a straight single line, or several lines
    // unturned) rather than the turned box.
    bool UseRectangleExtension() const;
    // Measures the output text (the font selected into calcDC for plain texts) and stores the size.
    void CalcExtention(TWO_DeviceContext& calcDC, const TWO_System& world, int32_t& mLineTextXWide,
                       int32_t& rTextYWide, int32_t& rTextXWide);
    // Keeps the point the alignment names where it was after the size changed.
    void KorrAlign(int32_t oldXWide, int32_t oldYWide);
    // The turned box about (midX, midY) into AnglePoly and its bounds, and the aligned point.
    void CalcTextPosAngle(int32_t calcRWideX, int32_t calcRWideY, int32_t midY, int32_t midX,
                          TWRect& newExtR);
    // The element's top left corner for an alignment point.
    void PosPoint2XY(int32_t posPX, int32_t posPY, int32_t& aY, int32_t& aX) const;

    // --- Text output services: labels through a temporary element ----------------------------------
    // Attaches the element to its owner (without becoming its child) on the layer, plain text,
    // with a copy of the font when given.
    void PrepareSimpleText(TW_Borlex* aParentBorlex, uint8_t layer, const TWClass_Font* schriftart);
    // The size of aText; aXWide is the wrap width when word break is on. The caller has selected
    // the font.
    void CalcTextExtentionNoWordBreak(TWO_DeviceContext& calcDC, const TWO_System& world,
                                      const QString& aText, int32_t& aXWide, int32_t& aYWide);
    // Switches word break on (it stays on): the height and the widest line of aText wrapped at
    // givenXWide.
    void CalcTextExtentionWordBreak(TWO_DeviceContext& calcDC, const TWO_System& world, int32_t givenXWide,
                                    const QString& aText, int32_t& aYWide, int32_t& aXWide);
    // The height of a line of the font, whatever the text.
    int32_t CalcTextHeight(TWO_DeviceContext& calcDC, const TWO_System& world);
    // Measures theText and places it so that the font's alignment point lies on (alignedX,
    // alignedY); returns the extent.
    TWRect CalcTextExtentionAligned(TWO_DeviceContext& dc, const TWO_System& world, const QString& theText,
                                    int32_t alignedY, int32_t alignedX, bool wordBreak);
    // Writes theText aligned by align at (alignedX, alignedY), or only places it; returns the
    // extent. The font's own alignment comes back afterwards. Without a device the screen's
    // information context measures.
    TWRect AlignedTextOut(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, bool calcExtentionOnly,
                          const QString& theText, int32_t alignedY, int32_t alignedX, bool wordBreak,
                          uint16_t align, const TWL_DrawOptions& drawOpt, const TWO_System& world);
    TWRect AlignedTextOutFontAlign(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                   bool calcExtentionOnly, const QString& theText, int32_t alignedY,
                                   int32_t alignedX, bool wordBreak, const TWL_DrawOptions& drawOpt,
                                   const TWO_System& world);
    // Writes theText aligned by align inside destRect, wrapped at its width with word break.
    void RectangleTextOut(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const QString& theText,
                          const TWRect& destRect, bool wordBreak, uint16_t align,
                          const TWL_DrawOptions& drawOpt, const TWO_System& world);
    void RectangleTextOutFontAlign(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                   const QString& theText, const TWRect& destRect, bool wordBreak,
                                   const TWL_DrawOptions& drawOpt, const TWO_System& world);
    // Writes theText, also a turned one, about the point (x, y) as its alignment says; nothing for
    // an empty text.
    void PointTextOut(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const QString& theText,
                      int32_t y, int32_t x, const TWL_DrawOptions& drawOpt, const TWO_System& world);
    // A text placed by command: fixed at the position, with the text, font and alignment,
    // calculated.
    void SetProperties(int32_t xPos, int32_t yPos, TWO_DeviceContext& calcDC, const TWClass_Font* aFont,
                       uint16_t aAlign, const QString& aText, uint8_t layer);

    // --- Run-time state ---------------------------------------------------------------------------
    QString OutPutText;
    // The text is empty and shows the placeholder on the screen only.
    bool OutScreenOnly = false;
    // The turned box: top left, top right, bottom right, bottom left (world units).
    std::array<QPoint, 4> AnglePoly{};
    // The aligned point of a turned text.
    int32_t AlignX = 0;
    int32_t AlignY = 0;
    // On export, a text with background or several lines gets a group of its own.
    bool BuildExpGroup = true;
    int32_t SitePlanSceneOffsetX = 0;
    int32_t SitePlanSceneOffsetY = 0;

private:
    // The output text as the text parameters give it now.
    QString ComputeOutPutText(bool& screenOnly) const;
    // The output text is rich text (and not being drawn as its plain text).
    bool IsRichOutput() const;
    void CalcExtentionRich(int32_t& mLineTextXWide, int32_t& rTextYWide, int32_t& rTextXWide);
    // The legacy placement of a vertical single line measured xw by yw (unswapped).
    void LegacyVerticalCorrection(int32_t xw, int32_t yw);
    void DrawPlain(TWO_DeviceContext& dc, TWClass_GrfExpGroup* expGroup, const TWO_System& world,
                   const TWL_DrawOptions& drawOpt);
    void DrawRich(TWO_DeviceContext& dc, TWClass_GrfExpGroup* expGroup, const TWO_System& world,
                  const TWL_DrawOptions& drawOpt);
    void DrawBackground(TWO_DeviceContext& dc, TWClass_GrfExpGroup* expGroup, const TWO_System& world);
    void DrawFrameBorder(TWO_DeviceContext& dc, TWClass_GrfExpGroup* expGroup, const TWO_System& world,
                         const TWL_DrawOptions& drawOpt);
    // How far the alignment point lies from the top left corner across (kx) and down (ky): 0 not,
    // 1 half, 2 the whole width or height.
    void AlignmentMoves(int& kx, int& ky) const;
    void AlignmentOffsets(int32_t xWide, int32_t yWide, int32_t& dx, int32_t& dy) const;

    // A rich text drawn as its plain text (in an export group).
    bool FRichAsPlain = false;
    // A label service measured the text on this device and world just before drawing it, with
    // these widths: the drawing need not measure it again.
    struct TMeasured
    {
        const TWO_DeviceContext* DC = nullptr;
        const TWO_System* World = nullptr;
        int32_t RTextXWide = 0;
        int32_t RTextYWide = 0;
    } FMeasured;
    // Draws right after the service measured on dc and world.
    void DrawMeasured(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt, int32_t rTextXWide, int32_t rTextYWide);
};
