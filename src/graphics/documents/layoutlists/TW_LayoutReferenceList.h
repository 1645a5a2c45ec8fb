#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphics/documents/layoutlists/TLayoutReportRun.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGO_PortalData;
class TWClass_Graphic;
class TWClass_LayoutCollection;
class TWClass_LayoutReference;
class TWClass_LayoutReferences;
class TWClass_LayoutReports;
class TWClass_PortalReportPrinter;

namespace TWLayoutReferenceListDetail {
// The references in id order (equal ids as stored): position k of the run-time layouts.
std::vector<TWClass_LayoutReference*> ReferencesByID(const TWClass_LayoutReferences* references);
} // namespace TWLayoutReferenceListDetail

// A layout collection (".WLC"): the layouts stay files of their own, referenced relative to the
// collection file, and the reports name them by the references' ids. It serves portal reports as
// a layout list does: a report's id names the reference of that id, wherever it stands (ids keep
// their gaps after a reference was deleted or a list with a deleted layout was written out).
class TWClass_LayoutReferenceList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutReferenceList)

    static constexpr uint16_t ClassNumber = 1235;

    enum : uint8_t
    {
        PropLayoutReferences = 1,
        PropLayoutReports = 2,
    };

    TWClass_LayoutReferenceList();
    ~TWClass_LayoutReferenceList() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    QString ClassFileName() const override { return FFileName; }
    void SetClassFileName(const QString& fileName) override { FFileName = fileName; }
    // "Layout list" until it has a file name, then its display name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 144; }
    // The loaded layouts of the references whose ids are listed.
    void ListViewUI_AddClassesByIDs(std::vector<TW_Object*>& collector,
                                    const TWClass_IDList* idList) override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    static const TSTMIdf& ReferenceListIdf();
    // Reads a stored collection into this one (a newer version, another type or damaged bytes
    // raise their error and leave it as it was); the layouts are not loaded yet.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    TWClass_LayoutReferences* References() const;
    TWClass_LayoutReports* Reports() const;
    bool WasLoaded() const { return !FFileName.isEmpty(); }
    // The file name without folder, up to its first ".".
    QString Displayname() const;

    // Loads the collection file (3692 when missing; failures inside 1632 naming the file), then the
    // layout of every reference (a missing file leaves it without; a damaged one raises).
    void LoadFromFileExt(const QString& fileName);
    // Writes the collection atomically and keeps the file name.
    void SaveToFile(const QString& fileName);

    // The run-time layouts: position k holds a copy of the layout of the k-th reference in id
    // order, or an empty entry for a reference without layout.
    TWClass_LayoutCollection* RuntimeLayouts() const { return FRuntimeLayouts.get(); }
    void PrepareRuntimeLayouts();
    // The reference at the position has a loaded layout.
    bool GetIsValidLayout(qsizetype position) const;
    // The position of the run-time layout of the reference with the id; -1 when no reference
    // has it (or the run-time layouts are not prepared).
    qsizetype RuntimePositionOfID(uint32_t id) const;
    // The run-time layout of the reference with the id; none when no reference has it or its
    // layout could not be loaded.
    TWClass_Graphic* RuntimeLayoutOfID(uint32_t id) const;

    // The paper of the report's first valid layout; 1590 for a collection without layouts, 3304
    // with the name for an unknown report or one without a valid layout (error code 4).
    QPoint PORTAL_GetInitialPageSize(const QString& reportName) const;
    // Prints the report's valid layouts into the printer's running job; 3304 for an unknown report.
    void PORTAL_PrintReport(const QString& reportName, TWClass_PortalReportPrinter& printer,
                            const TGO_PortalData& data);
    TLayoutReportResult PORTAL_ProduceReport(const QString& request);

private:
    QString FFileName;
    std::unique_ptr<TWClass_LayoutCollection> FRuntimeLayouts;
    std::vector<bool> FValidLayouts;
    // The reference id of each run-time position, as the preparation saw them.
    std::vector<uint16_t> FRuntimeIDs;
};
