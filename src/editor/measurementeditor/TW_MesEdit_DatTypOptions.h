#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class QColor;
class TWClass_MeasurementDataType;
class TWClass_Record;
class TWClass_StringList;

// The measurement editor's choices of one user for one measurement data type: which parameters the
// page shows, its option check boxes, the preview page and comparison list last chosen, how new
// records are filled and the colour rules of numeric cells. Read from the per-user registry
// ("ChildWindows\MesEdit\", section = the data type's descriptor) each time it is needed; the
// editor and its dialogs write single values where the user changes them.
class TWClass_MesEdit_DatTypOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesEdit_DatTypOptions)

    enum : uint8_t
    {
        PropMesProgram = 1,
        PropParameterGroup = 2,
        PropShowParameterGroups = 3,
        PropShowGraphics = 5,
        PropGraphicsPage = 6,
        PropShowExtMesValues = 7,
        PropBelowLimitColor = 8,
        PropCompListName = 9,
        PropFastInput = 10,
        PropRecordDefault = 11,
        PropColorList = 12,
        PropCurrentUserUseRuler = 13,
        PropSaveRulerRangeBetweenMesPoints = 14,
    };

    // How a new record is filled (RecordDefault).
    enum : int16_t
    {
        RecordDefaultNone = 0,
        RecordDefaultStored = 1,
        RecordDefaultPrevious = 2,
        RecordDefaultPreviousWithINVID = 3,
    };

    // Font style bits of GetColorByExpr (those of the grid's cells).
    enum : int
    {
        StyleBold = 1,
        StyleItalic = 2,
        StyleUnderline = 4,
        StyleStrikeOut = 8,
    };

    // The programme names with a meaning of their own.
    static const QString AllParameters;   // "NULL"
    static const QString UsedParameters;  // "UsedCols"
    static const QString LaboratoryOrder; // "LabOrder"
    static const QString AdHocProgram;    // "ad hoc"

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The five time-span integers and the contents of the default record.
    void AssignRuntime(const TW_Borlex* source) override;

    QString MesProgram() const { return GetPVString(PropMesProgram); }
    void SetMesProgram(const QString& program) { SetPVString(PropMesProgram, program); }
    QString ParameterGroup() const { return GetPVString(PropParameterGroup); }
    void SetParameterGroup(const QString& descriptor) { SetPVString(PropParameterGroup, descriptor); }
    bool ShowParameterGroups() const { return GetPVBoolean(PropShowParameterGroups); }
    void SetShowParameterGroups(bool show) { SetPVBoolean(PropShowParameterGroups, show); }
    bool ShowGraphics() const { return GetPVBoolean(PropShowGraphics); }
    void SetShowGraphics(bool show) { SetPVBoolean(PropShowGraphics, show); }
    QString GraphicsPage() const { return GetPVString(PropGraphicsPage); }
    void SetGraphicsPage(const QString& page) { SetPVString(PropGraphicsPage, page); }
    bool ShowExtMesValues() const { return GetPVBoolean(PropShowExtMesValues); }
    void SetShowExtMesValues(bool show) { SetPVBoolean(PropShowExtMesValues, show); }
    bool BelowLimitColor() const { return GetPVBoolean(PropBelowLimitColor); }
    void SetBelowLimitColor(bool highlight) { SetPVBoolean(PropBelowLimitColor, highlight); }
    QString CompListName() const { return GetPVString(PropCompListName); }
    void SetCompListName(const QString& entry) { SetPVString(PropCompListName, entry); }
    bool FastInput() const { return GetPVBoolean(PropFastInput); }
    void SetFastInput(bool fast) { SetPVBoolean(PropFastInput, fast); }
    int16_t RecordDefault() const { return GetPVInt16(PropRecordDefault); }
    void SetRecordDefault(int16_t kind) { SetPVInt16(PropRecordDefault, kind); }
    TWClass_StringList* ColorList() const;
    bool CurrentUserUseRuler() const { return GetPVBoolean(PropCurrentUserUseRuler); }
    void SetCurrentUserUseRuler(bool use) { SetPVBoolean(PropCurrentUserUseRuler, use); }
    bool SaveRulerRangeBetweenMesPoints() const { return GetPVBoolean(PropSaveRulerRangeBetweenMesPoints); }
    void SetSaveRulerRangeBetweenMesPoints(bool save)
    {
        SetPVBoolean(PropSaveRulerRangeBetweenMesPoints, save);
    }

    // The preview page of GraphicsPage: "ColumnChart" 0, "RowChart" 1, "Plausibilities" 2,
    // "Formulas" 3, "ListCompare" 4, "IonBalance" 5 (ignoring case; any other name 0). Setting an
    // index outside 1..5 stores "ColumnChart".
    int GraphicPageIndex() const;
    void SetGraphicPageIndex(int index);
    static QString GraphicPageName(int index);

    // Fast input's step of the sample time.
    int32_t TimeSpanYear = 0;
    int32_t TimeSpanMonth = 0;
    int32_t TimeSpanDay = 0;
    int32_t TimeSpanHour = 0;
    int32_t TimeSpanMinute = 0;
    // The default record of RecordDefault 1 (owned).
    TWClass_Record& DataDefaults() const { return *FDataDefaults; }

    // Reads the data type's values. A programme "ad hoc" (set by a start text) keeps everything.
    void ReadFromRegistry(const TWClass_MeasurementDataType& dataType);

    // The colour rules of ColorList for a numeric cell of the field: true when a condition holds,
    // then fontColor and style are those of the last condition that holds. style loses its bold,
    // italic, underline and strike-out bits in any case.
    bool GetColorByExpr(const QString& fieldName, QColor& fontColor, int& style, double value) const;
    // The date-time (days since 30.12.1899) advanced by the time span, months by the calendar.
    double AddTimeSpan(double dateTime) const;

    // Single values where the user changes them (section = the data type's descriptor).
    static void WriteRegistryString(const QString& descriptor, const QString& valueName,
                                    const QString& value);
    static void WriteRegistryBool(const QString& descriptor, const QString& valueName, bool value);

    static const QString RegistryKey;

private:
    std::unique_ptr<TWClass_Record> FDataDefaults;
};
