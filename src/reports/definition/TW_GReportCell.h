#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_GraphicCellDesign;
class TWClass_WLLinkParams;

// How a rendered cell is drawn: which grid lines it gets, whether it is an empty line of a given
// height, a placeholder, a cell across the whole table or the start of a new page.
enum class TGReportCellType : uint8_t
{
    rpct_Simple = 0,
    rpct_SimpleLeft = 1,
    rpct_SimpleBottom = 2,
    rpct_Line = 3,
    rpct_EmptyLine = 4,
    rpct_Null = 5,
    rpct_SimpleBottomWide = 6,
    rpct_NewPage = 7,
};

// What the laboratory report marks a cell as.
enum class TGReportLaborCellFlag : uint8_t
{
    grcf_ReportLaborParameterLine = 0,
    grcf_ReportLaborTextLineFixed = 1,
    grcf_ReportLaborNewPageFixed = 2,
    grcf_ReportLaborDynCaptionFixed = 3,
    grcf_ReportLaborTextLineRemove = 4,
    grcf_ReportLaborNewPageRemove = 5,
    grcf_ReportLaborDynCaptionRemove = 6,
};

// One cell of a rendered report: its kind and text, the design a condition gave it and its
// hyperlink. Design and link are made on demand. A loaded cell never keeps its stored link, and
// keeps its stored design only while a TGReportCellDesignScope is open on the loading thread.
class TWClass_GReportCell : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportCell)

    enum : uint8_t
    {
        PropCellType = 1,
        PropCellText = 2,
        PropCellDesign = 3,
        PropWLLinkParams = 4,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;

    // The stored byte as it stands.
    TGReportCellType CellType() const { return TGReportCellType(GetPVByte(PropCellType)); }
    void SetCellType(TGReportCellType type) { SetPVByte(PropCellType, uint8_t(type)); }
    QString CellText() const { return GetPVString(PropCellText); }
    void SetCellText(const QString& text) { SetPVString(PropCellText, text); }
    TWClass_GraphicCellDesign* CellDesign() const;
    TWClass_WLLinkParams* WLLinkParams() const;
    TWClass_GraphicCellDesign* CellDesignNeeded();
    TWClass_WLLinkParams* WLLinkParamsNeeded();
    void RemoveWLLinkParams();
    bool IsDynCaption() const;
    bool IsRepeatDynCaption() const { return IsDynCaption() && RepeatDynCaption; }

    // --- Run-time (not stored) ---
    bool HasTrueLink = false;
    int32_t TrueLinkColor = 0;
    TGReportLaborCellFlag LaborCellFlag = TGReportLaborCellFlag::grcf_ReportLaborParameterLine;
    bool RepeatDynCaption = false;
};

// While one lives, cells loaded on its thread keep their stored designs (the answers of report
// plug-ins carry designs of their own). Per thread, because layouts load on the quick view's
// loader threads at the same time as a plug-in's answer is read on the main thread; nests.
class TGReportCellDesignScope
{
public:
    TGReportCellDesignScope();
    ~TGReportCellDesignScope();
    TGReportCellDesignScope(const TGReportCellDesignScope&) = delete;
    TGReportCellDesignScope& operator=(const TGReportCellDesignScope&) = delete;

    static bool IsOpen();
};
