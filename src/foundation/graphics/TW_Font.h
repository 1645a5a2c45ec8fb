#pragma once

#include "foundation/graphics/TW_FontResolver.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>

class QFont;
class TWO_System;
class TWClass_Font;

// What a multi-line text hands on besides writing on the device: the separator lines between its
// lines and, for an export, the lines themselves. The owners of line styles and export groups
// implement it; without one, texts are written on the device and have no separator lines.
class IBorlexMultiLineOutput
{
public:
    IBorlexMultiLineOutput() = default;
    virtual ~IBorlexMultiLineOutput() = default;
    IBorlexMultiLineOutput(const IBorlexMultiLineOutput&) = delete;
    IBorlexMultiLineOutput& operator=(const IBorlexMultiLineOutput&) = delete;

    // A separator line style that draws.
    virtual bool HasSeparatorLine() const { return false; }
    // A horizontal separator line at device y from device x1 to x2.
    virtual void SeparatorLine(TWO_DeviceContext& /*dc*/, const TWO_System& /*world*/, int32_t /*x1*/,
                               int32_t /*x2*/, int32_t /*y*/)
    {
    }
    // The lines go to an export instead of the device.
    virtual bool ExportsText() const { return false; }
    virtual void ExportText(const TWClass_Font& /*font*/, const QString& /*text*/, int32_t /*x*/,
                            int32_t /*y*/)
    {
    }
};

// The stored font description that every text of a graphic and every label of an input mask
// carries, and the one place where it becomes a device font for a world system: it builds the
// font for a device context, measures texts in world units, turns the box of a text and writes
// single and wrapped multi-line texts. Faces are mapped onto the shipped fonts (TW_FontResolver);
// the stored face name stays as it is.
//
// TextAlign is the word of device text-alignment flags: bit 1 (2) right, bits 1 and 2 (6) centre,
// neither left; bit 3 (8) bottom, 24 the base line (read as bottom).
class TWClass_Font : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Font)

    enum : uint8_t
    {
        PropFontName = 1,
        PropFontSize = 2,
        PropFontBold = 3,
        PropFontItalic = 4,
        PropFontUnderline = 5,
        PropFontStrikeOut = 6,
        PropFontColor = 7,
        PropFontAngle = 8,
        PropTextAlign = 9,
        PropTransparent = 10,
        PropBackColor = 11,
        PropFontCharSet = 12,
    };

    // FontStyle bits.
    enum : uint8_t
    {
        fsBold = 1,
        fsItalic = 2,
        fsUnderline = 4,
        fsStrikeOut = 8,
    };

    // No line limit of the multi-line output.
    static constexpr int32_t NoMaxLines = -1;
    // No wrap border: the right edge of the rectangle of the multi-line output.
    static constexpr int32_t NoWrap = std::numeric_limits<int32_t>::max();

    void InitProperties() override;
    // The character set is one the face offers.
    void CheckPropertyValues() override;
    // "Font"; "Column heading" for the heading font of a grain-size report; "Options" for the font
    // of a rich text block.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 26; }
    int32_t ClassChangeMsg() const override { return 202; }
    // The font editor that suits what the font belongs to (a frame key below), searched up the
    // parent chain; else the editor registered for the font itself.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // The font belongs to a text block whose text is rich text.
    bool InRichTextBlock() const;

    QString FontName() const { return GetPVString(PropFontName); }
    void SetFontName(const QString& name) { SetPVString(PropFontName, name); }
    // In points.
    uint16_t FontSize() const { return GetPVWord16(PropFontSize); }
    void SetFontSize(uint16_t size) { SetPVWord16(PropFontSize, size); }
    bool FontBold() const { return GetPVBoolean(PropFontBold); }
    void SetFontBold(bool value) { SetPVBoolean(PropFontBold, value); }
    bool FontItalic() const { return GetPVBoolean(PropFontItalic); }
    void SetFontItalic(bool value) { SetPVBoolean(PropFontItalic, value); }
    bool FontUnderline() const { return GetPVBoolean(PropFontUnderline); }
    void SetFontUnderline(bool value) { SetPVBoolean(PropFontUnderline, value); }
    bool FontStrikeOut() const { return GetPVBoolean(PropFontStrikeOut); }
    void SetFontStrikeOut(bool value) { SetPVBoolean(PropFontStrikeOut, value); }
    // A colour value 0x00BBGGRR.
    int32_t FontColor() const { return GetPVInt32(PropFontColor); }
    void SetFontColor(int32_t colour) { SetPVInt32(PropFontColor, colour); }
    // Tenths of a degree, counter-clockwise.
    uint16_t FontAngle() const { return GetPVWord16(PropFontAngle); }
    void SetFontAngle(uint16_t angle) { SetPVWord16(PropFontAngle, angle); }
    uint16_t TextAlign() const { return GetPVWord16(PropTextAlign); }
    void SetTextAlign(uint16_t flags) { SetPVWord16(PropTextAlign, flags); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    int32_t BackColor() const { return GetPVInt32(PropBackColor); }
    void SetBackColor(int32_t colour) { SetPVInt32(PropBackColor, colour); }
    uint8_t FontCharSet() const { return GetPVByte(PropFontCharSet); }
    void SetFontCharSet(uint8_t charSet) { SetPVByte(PropFontCharSet, charSet); }

    // Bold, italic, underline and strike-out as one set (fsBold ...).
    uint8_t FontStyle() const;
    void SetFontStyle(uint8_t style);
    // The two bytes of TextAlign that table reports and chart labels use as their own.
    uint8_t SpecialHorAlign() const { return uint8_t(TextAlign() & 0xFF); }
    void SetSpecialHorAlign(uint8_t value) { SetTextAlign(uint16_t((TextAlign() & 0xFF00) | value)); }
    uint8_t SpecialVerAlign() const { return uint8_t(TextAlign() >> 8); }
    void SetSpecialVerAlign(uint8_t value) { SetTextAlign(uint16_t((TextAlign() & 0x00FF) | (value << 8))); }

    // The alignment read from TextAlign.
    bool GetTextAlignLeft() const;
    bool GetTextAlignRight() const;
    bool GetTextAlignCenter() const;
    bool GetTextAlignBottom() const;
    bool GetTextAlignTop() const { return !GetTextAlignBottom(); }

    // Not 0, 900, 1800, 2700 or 3600.
    bool IstSchraeg() const;
    // 900 or 2700.
    bool IstSenkrecht() const;

    // --- Device font -------------------------------------------------------------------------------
    // The character height in device units for the world (without one: a 96-dpi screen), negative
    // as asked of the device; at least 2 and at most 32,767 units high.
    int32_t DeviceFontHeight(const TWO_System* world) const;
    // The face and angle the font is drawn with for the world.
    TWO_Font BuildDeviceFont(const TWO_System* world, bool useFontAngle) const;
    // Selects the device font and prepares the device context: text colour, background (opaque
    // only when neither opaqueRect nor Transparent), alignment. The previous font, text colour,
    // background mode and colour are kept until ReleaseFont; the font serves one device context at
    // a time. Returns the selected face.
    TWO_FontFacePtr SelectFont(const TWO_System* world, TWO_DeviceContext& dc, bool useFontAngle,
                               bool opaqueRect);
    // Gives the kept font, text colour, background mode and (when changed) background colour back;
    // the alignment flags stay.
    void ReleaseFont(TWO_DeviceContext& dc);

    // --- Measuring, in world units --------------------------------------------------------------------
    // One line on a device context that has the font selected: 0 x 0 for an empty text, else at
    // least 1 x 1.
    void GetDCTextExtend(const TWO_System* world, const TWO_DeviceContext& dc, const QString& text,
                         int32_t& yWide, int32_t& xWide) const;
    // The same on the screen's information context, the font selected and released around it.
    void GetTextExtend(const TWO_System* world, const QString& text, int32_t& yWide, int32_t& xWide) const;
    // With an angle: the width and height of the turned box.
    void GetTextExtendAngle(const TWO_System* world, const QString& text, int32_t& yWide,
                            int32_t& xWide) const;
    // Raises yWide and xWide to the extent of the text where that is larger.
    void GetMaxTextExtend(const TWO_System* world, const QString& text, int32_t& yWide, int32_t& xWide) const;
    // The height of one line (cell and external leading) in device units / world units.
    int32_t GetLineHighPixels(const TWO_System* world) const;
    int32_t GetLineHighWorld(const TWO_System* world) const;
    // The corners of the text box turned by FontAngle about (midX, midY), three units larger than
    // the text, and their bounds.
    void CalcAnglePoly(int32_t calcRWideX, int32_t calcRWideY, int32_t midY, int32_t midX, TWRect& newExtR,
                       std::array<QPoint, 4>& anglePoly) const;

    // --- Output ----------------------------------------------------------------------------------------
    // One line at a device point with the settings of the device context; nothing for an empty text.
    void DrawText(TWO_DeviceContext& dc, int32_t x, int32_t y, const QString& text) const;
    // A text of lines (CR, LF or CR LF), wrapped at the right edge of aRect (device units; NoWrap
    // for none), from line diffToStart on, at most maxLines lines (NoMaxLines for all). The font
    // must be selected. aRect comes back enclosing what was written; diffToStart names the next
    // line, -1 when none is left. cyw, cxw: device height and width of the whole unturned block,
    // drehCY, drehCX: the centre it turns about. extRect: world rectangle whose left and right
    // bound the separator lines. Returns the height written in device units.
    int32_t DrawMultiLineText(TWO_DeviceContext& dc, const TWO_System& world, int32_t& diffToStart,
                              IBorlexMultiLineOutput* output, int32_t cyw, int32_t cxw, int32_t drehCY,
                              int32_t drehCX, int32_t maxLines, bool calcOnly, TWRect& aRect,
                              const TWRect& extRect, const QString& dText) const;
    // From the first line, all lines.
    int32_t DrawMultiLineText(TWO_DeviceContext& dc, const TWO_System& world, IBorlexMultiLineOutput* output,
                              int32_t cyw, int32_t cxw, int32_t drehCY, int32_t drehCX, bool calcOnly,
                              TWRect& aRect, const TWRect& extRect, const QString& dText) const;
    // Paging: without separator lines, turning or export.
    int32_t DrawMultiLineText(TWO_DeviceContext& dc, const TWO_System& world, int32_t& diffToStart,
                              int32_t maxLines, bool calcOnly, TWRect& aRect, const QString& dText) const;
    // The first page.
    int32_t DrawMultiLineText(TWO_DeviceContext& dc, const TWO_System& world, int32_t maxLines, bool calcOnly,
                              TWRect& aRect, const QString& dText) const;
    // The lines the text is written in: split at line ends, then wrapped at width (device units,
    // NoWrap for none) with the face's advances.
    static QStringList WrapLines(const TWO_FontFace& face, const QString& text, int32_t width);

    // --- Other forms -------------------------------------------------------------------------------
    // The DXF attachment point: 1 left, 2 centre, 3 right; 7, 8, 9 when bottom-aligned.
    int32_t DXFAttachmentpoint() const;
    // "<b>", "<i>", "<u>", "<s>" in this order, the end tags in the same order.
    void GetHTMLFontStyle(QString& startTag, QString& endTag) const;
    // Face (as drawn), size in points and style into a platform font.
    void GetFontParams(QFont& font) const;
    // Angle 0, alignment 0, transparent, white background.
    void ResetSimpleFontParams();
    // The character sets the face offers, by script name.
    QList<TWFontCharSet> GetFontCharSets() const;
    // Replaces a character set that the face does not offer by the first one it offers (1 when it
    // offers none). Without a font database (a program without graphics) nothing changes.
    void CheckFontCharSet();
    // While an old stream of 8-bit texts loads, a text of a Cyrillic font is read again with code
    // page 1251: owners of texts call it for their text property.
    void CheckCyrillicProperty(TW_Borlex* checkClass, uint8_t propertyIdent) const;

private:
    // Run-time: the device state before SelectFont.
    TWO_Font FOldDCFont;
    uint32_t FOldDCTextColor = 0;
    TWO_BackgroundMode FOldDCBKMode = TWO_BackgroundMode::Opaque;
    uint32_t FOldDCBKColor = 0xFFFFFF;
    bool FUseBKColor = false;
    bool FSelected = false;
};

// The keys the font answers from GetFrameClass: each names one font editor, and carries nothing.
// With a background.
class TWFrame_FontBasicOpaque : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_FontBasicOpaque)
};
// With the angle (owners in other subsystems answer it).
class TWFrame_FontBasicAngle : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_FontBasicAngle)
};
// With the horizontal alignment and the angle.
class TWFrame_FontBasicAngleHorAlign : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_FontBasicAngleHorAlign)
};
// With the cell alignment bytes of table reports.
class TWFrame_FontBasicSpecialAlign : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_FontBasicSpecialAlign)
};
// With alignment, angle and background.
class TWFrame_Font : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_Font)
};
// The font of a rich text: only the vertical alignment and the background.
class TWFrame_FontRTFOptions : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_FontRTFOptions)
};
