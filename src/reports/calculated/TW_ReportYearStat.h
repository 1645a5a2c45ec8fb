#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/TW_MesdataReportInterfaces.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_Font;
class TWClass_PreSelection;
struct TReportYearStatLayout;

// The layout of an annual statistic: font, decimals, column captions and cell width.
class TWClass_ReportYearStatConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportYearStatConfig)

    enum : uint8_t
    {
        PropFont = 1,
        PropDecimals = 2,
        PropMinCaption = 3,
        PropMaxCaption = 4,
        PropHalf1Caption = 5,
        PropHalf2Caption = 6,
        PropBasicCellWide = 7,
        PropSwitchMinMax = 8,
    };

    // The half-year captions take the user language of the moment the object is made.
    void InitProperties() override;
    // "Layout settings".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 88; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_Font* Font() const;
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t decimals) { SetPVByte(PropDecimals, decimals); }
    QString MinCaption() const { return GetPVString(PropMinCaption); }
    void SetMinCaption(const QString& caption) { SetPVString(PropMinCaption, caption); }
    QString MaxCaption() const { return GetPVString(PropMaxCaption); }
    void SetMaxCaption(const QString& caption) { SetPVString(PropMaxCaption, caption); }
    QString Half1Caption() const { return GetPVString(PropHalf1Caption); }
    void SetHalf1Caption(const QString& caption) { SetPVString(PropHalf1Caption, caption); }
    QString Half2Caption() const { return GetPVString(PropHalf2Caption); }
    void SetHalf2Caption(const QString& caption) { SetPVString(PropHalf2Caption, caption); }
    // Tenths of a millimetre; the frame shows millimetres.
    uint16_t BasicCellWide() const { return GetPVWord16(PropBasicCellWide); }
    void SetBasicCellWide(uint16_t width) { SetPVWord16(PropBasicCellWide, width); }
    bool SwitchMinMax() const { return GetPVBoolean(PropSwitchMinMax); }
    void SetSwitchMinMax(bool maximumFirst) { SetPVBoolean(PropSwitchMinMax, maximumFirst); }
};

// An annual statistic: one evaluated quantity as years against months, over the data's period or
// a range the user gives, with a statistical year that may start in any month.
class TWClass_ReportYearStat : public TW_Borlex, public IMesdataReportYearStatistic
{
    BORLEX_CLASS(TWClass_ReportYearStat)

    enum : uint8_t
    {
        PropFormula = 1,
        PropUserRange = 2,
        PropUserRangeStart = 3,
        PropUserRangeEnd = 4,
        PropStartMonth = 5,
        PropConfig = 6,
        PropYearCaptionJan = 7,
    };

    void InitProperties() override;
    // A start month outside 1 to 12 becomes January.
    void CheckPropertyValues() override;
    // "Annual statistics".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 133; }
    int32_t ClassChangeMsg() const override { return 203; }
    TW_Borlex* GetFrameInfoHandler() override;

    // IMesdataReportYearStatistic
    QString Formula() const override { return GetPVString(PropFormula); }
    int StartMonth() const override { return GetPVByte(PropStartMonth); }
    bool YearCaptionJan() const override { return GetPVBoolean(PropYearCaptionJan); }

    void SetFormula(const QString& formula) { SetPVString(PropFormula, formula); }
    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool userRange) { SetPVBoolean(PropUserRange, userRange); }
    double UserRangeStart() const { return GetPVTDateTime(PropUserRangeStart); }
    void SetUserRangeStart(double date) { SetPVTDateTime(PropUserRangeStart, date); }
    double UserRangeEnd() const { return GetPVTDateTime(PropUserRangeEnd); }
    void SetUserRangeEnd(double date) { SetPVTDateTime(PropUserRangeEnd, date); }
    void SetStartMonth(uint8_t month) { SetPVByte(PropStartMonth, month); }
    void SetYearCaptionJan(bool captionByJanuary) { SetPVBoolean(PropYearCaptionJan, captionByJanuary); }
    TWClass_ReportYearStatConfig* Config() const;
    TWClass_Font* Font() const;

    // The table prefixes of the formula's "$XXX:FIELD$" macros, each once, behind those in the list.
    void GetUsedDatTypes(QStringList& list) const;
    // A stand-alone pre-selection: empty for the automatic period, else one selector holding the
    // user range as a condition on the sample date.
    std::unique_ptr<TWClass_PreSelection> CreatePreSelection() const;
    // The layout the sheet is drawn with.
    TReportYearStatLayout Layout() const;
};
