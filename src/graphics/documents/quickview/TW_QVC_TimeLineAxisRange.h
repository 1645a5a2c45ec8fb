#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick setting of a time line's time range: its absolute start and end.
class TWClass_QVC_TimeLineAxisRange : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_TimeLineAxisRange)

    static constexpr uint16_t ClassNumber = 476;

    enum : uint8_t
    {
        PropStartAbsolute = 1,
        PropEndAbsolute = 2,
        PropFrameHTML = 3,
    };

    void InitProperties() override;
    // "Time interval".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 139; }
    int32_t ClassChangeMsg() const override { return 203; }

    // The window's variables of text macros, as numbers with ".": 55 start, 56 end, 65 the Monday
    // of the start's week, 66 the end of the end's week (Sunday 23:59:59.999), 57 the first of the
    // start's month, 58 the last of the end's month, 59 1 January of the start's year, 60
    // 31 December of the end's year.
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& calcVars) override;
    // Two parameters, start and end: each a date-time serial (',' read as '.') or a date
    // "dd.mm.yyyy" with an optional time. Both are read before either is stored; one that is
    // neither raises the date error and changes nothing.
    int32_t GetPortalParameterInfo(QStringList* list) const override;
    QString GetPortalName() const override;
    void AssignPortalParams(const QStringList& values) override;
    void GetPortalParams(QStringList& values) const override;
    QString GetPortalFrameHTML() const override { return GetPVString(PropFrameHTML); }
    void SetPortalFrameHTML(const QString& text) override { SetPVString(PropFrameHTML, text); }

    double StartAbsolute() const { return GetPVTDateTime(PropStartAbsolute); }
    void SetStartAbsolute(double value) { SetPVTDateTime(PropStartAbsolute, value); }
    double EndAbsolute() const { return GetPVTDateTime(PropEndAbsolute); }
    void SetEndAbsolute(double value) { SetPVTDateTime(PropEndAbsolute, value); }

protected:
    int32_t SelectorHelpID() const override { return 4335; }
};
