#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphics/documents/layoutlists/TLayoutReportRun.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

class TGO_PortalData;
class TWClass_Graphic;
class TWClass_LayoutCollection;
class TWClass_LayoutGroups;
class TWClass_LayoutListPicture;
class TWClass_LayoutListPictures;
class TWClass_LayoutReport;
class TWClass_LayoutReports;
class TWClass_Picture;
class TWClass_PortalReportPrinter;

// A layout list (".WLL"): several layouts in one file, each with its list id, together with named
// groups and reports of them (by id) and named pictures the layouts share. After every load the
// ids are made unique and positive, every layout is prepared for drawing and the groups and
// reports lose the ids no layout has. A report prints as one PDF; a list is also written out as
// a layout collection (one ".WLO" per layout and a ".WLC" that references them).
class TWClass_LayoutList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutList)

    static constexpr uint16_t ClassNumber = 202;
    static constexpr int16_t OldStreamClassID = 3006;

    enum : uint8_t
    {
        PropLayouts = 1,
        PropLayoutListPictures = 2,
        PropLayoutGroups = 3,
        PropReports = 4,
    };

    // --- Object model -----------------------------------------------------------------------------
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void AfterComplete() override;
    QString ClassFileName() const override { return FFileName; }
    void SetClassFileName(const QString& fileName) override { FFileName = fileName; }
    // The file name without folder and extension, else the archive document name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 144; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // Layouts, reports, groups, pictures.
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClassesByIDs(std::vector<TW_Object*>& collector,
                                    const TWClass_IDList* idList) override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    static const TSTMIdf& LayoutListIdf();
    // Reads a stored list into this one: 0.16 with 8-bit texts, 0.17 with Unicode texts. The oldest
    // generation (0.15 and older) is refused as the graphic documents refuse it; a newer version,
    // another type or damaged bytes raise their error. A failure leaves the list as it was.
    // Afterwards the first calculation runs and the changed flag is cleared.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    // --- Members ----------------------------------------------------------------------------------
    TWClass_LayoutCollection* Layouts() const;
    TWClass_LayoutListPictures* Pictures() const;
    TWClass_LayoutGroups* Groups() const;
    TWClass_LayoutReports* Reports() const;

    qsizetype LayoutCount() const;
    TWClass_Graphic* Layout(qsizetype index) const;
    qsizetype IndexOfLayout(const TWClass_Graphic* layout) const;
    void AtFreeLayout(qsizetype index);
    // Inserts the layout at the index (clamped) as a member of the list.
    void AtInsertLayout(qsizetype index, std::unique_ptr<TWClass_Graphic> layout);
    // A copy of the layout joins the list under the first free id, which it answers.
    uint16_t AddLayout(const TWClass_Graphic& layout);
    // The layout of the old id takes the new one's content and keeps its id and place.
    bool ExchangeLayout(uint16_t oldID, const TWClass_Graphic& layout);
    // Takes the id out of every group and report, then frees the layout; an unknown id does nothing.
    void DeleteLayout(uint16_t id);
    // The layout of the id; without one the first layout when asked, else none.
    TWClass_Graphic* GetLayoutByLListID(uint16_t id, bool ifNotFoundGetFirst) const;
    // The id of the first layout whose (non-empty) description is the name, compared with case;
    // -1 when none.
    int32_t GetLListIDByName(const QString& name) const;
    // That first layout itself; none.
    TWClass_Graphic* GetLayoutByName(const QString& name) const;
    uint16_t GetFreeLListID() const;
    // The shared picture of the name, ignoring case; none for an empty name.
    TWClass_LayoutListPicture* GetLayoutListPictureByName(const QString& name) const;
    TWClass_Picture* GetPictureByName(const QString& name) const;
    QStringList GetImageNames() const;
    // The report of the name, ignoring case; none.
    TWClass_LayoutReport* GetReportByName(const QString& name) const;
    // Every layout of the report that exists has the paper of its first layout (true when that one
    // does not exist).
    bool EqualReportPageSizes(const TWClass_LayoutReport& report) const;
    int32_t GetFirstLayoutIdxOfReport(const TWClass_LayoutReport& report) const;
    int32_t GetFirstLayoutIdxOfReport(qsizetype reportIndex) const;
    TWClass_Graphic* GetFirstLayoutOfReport(const TWClass_LayoutReport& report) const;
    // The id of the first layout with another id; -1.
    int32_t GetAnyOtherLayoutID(uint16_t id) const;

    // --- Files ------------------------------------------------------------------------------------
    // Duplicate and 0 ids renumbered, every layout a layout with a new session and its calculation
    // initialised (a layout that fails stays as it is), ids without layout out of the groups and
    // reports.
    void FirstCalculation();
    // Loads the file (3692 when missing); failures are raised inside 1632 naming the file.
    void LoadFromFileExt(const QString& fileName);
    // Writes the list atomically with every layout marked as a layout; keeps the file name.
    void SaveToFileExt(const QString& fileName);
    // Writes the list as a layout collection: the layouts as "<folder>/<name>.WLO" in a new folder
    // named after the target up to its first ".", and the collection file referencing them with
    // the list's reports. Refused before anything is created: 10059 when the folder exists, 5646
    // when two layouts share a name or a file name. A failed write removes what it made.
    void SaveTOWLR(const QString& fileName);

    // --- Portal reports ---------------------------------------------------------------------------
    // The paper (tenths of a millimetre) of the report's first layout; 3304 with the name when the
    // report is missing or has no layout, 1590 for a list without layouts (error code 4).
    QPoint PORTAL_GetInitialPageSize(const QString& reportName) const;
    // Prints the report into the printer's running job; 3304 (code 4) for an unknown report.
    void PORTAL_PrintReport(const QString& reportName, TWClass_PortalReportPrinter& printer,
                            const TGO_PortalData& data);
    // The report of the request (REPORTNAME, RESULTTYPE and the data keys) as one PDF.
    TLayoutReportResult PORTAL_ProduceReport(const QString& request);

    // --- Run-time fields --------------------------------------------------------------------------
    // The document-archive name when the list was loaded from the archive.
    QString ADCName;
    // A layout was added or exchanged since the load or save.
    bool BadLayoutList = false;
    int32_t ActLayoutNumb = 0;
    // The quick-view folder that shows the list (not owned).
    TW_Borlex* QuickViewFolder = nullptr;

private:
    QString FFileName;
};
