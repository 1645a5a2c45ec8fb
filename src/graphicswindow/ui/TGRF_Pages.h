#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTabWidget;
class QWidget;
class TGRF_PageNotify;
class TWClass_DocumentItem;
class TWClass_Graphic;
class TWClass_QVLayout;
class TWGPaintForm;

// One page of the graphics window: a tab sheet with the drawing surface of one document, and the
// archive document the page shows when it came from the archive.
class TGRF_Page
{
public:
    // Where the page's document and surface report what the window should do.
    using TNotice = std::function<void(int32_t code, int32_t detail)>;

    // The surface on a new tab sheet (not yet in a page control), with undo on.
    explicit TGRF_Page(TNotice notice);
    ~TGRF_Page();
    TGRF_Page(const TGRF_Page&) = delete;
    TGRF_Page& operator=(const TGRF_Page&) = delete;

    QWidget* Sheet() const { return FSheet; }
    TWGPaintForm* GRFWin() const { return FGRFWin; }
    // The archive document shown; none for a page of a file or an empty one.
    std::unique_ptr<TWClass_DocumentItem> ADCObject;

    bool IsADCPage() const { return ADCObject != nullptr; }
    // The quick-view layout the page's document was taken from to be edited ("Edit details"):
    // saving stores the document there. It counts while the page shows that document and the
    // layout is in the quick view's tree.
    void SetQVSource(TWClass_QVLayout* layout, const TWClass_Graphic* document);
    TWClass_QVLayout* QVSource() const;
    // The document's name for an archive page, else the surface's short file name.
    QString GetShortName() const;
    // The document shown now (after a load) hears the page's notices.
    void ConnectDocument();

private:
    QWidget* FSheet = nullptr;
    TWGPaintForm* FGRFWin = nullptr;
    std::unique_ptr<TGRF_PageNotify> FNotify;
    std::weak_ptr<TWClass_QVLayout> FQVSource;
    const TWClass_Graphic* FQVSourceDocument = nullptr;
};

// The pages of the graphics window; page i belongs to tab i of the page control. Only AddGRFPage
// and DeleteGRFPage change either, so they stay in step.
class TGRF_Pages
{
public:
    TGRF_Pages() = default;
    ~TGRF_Pages();
    TGRF_Pages(const TGRF_Pages&) = delete;
    TGRF_Pages& operator=(const TGRF_Pages&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FPages.size()); }
    TGRF_Page* Page(int32_t index) const;
    // Index of the page; -1 when it is none of these.
    int32_t IndexOf(const TGRF_Page* page) const;

    // A new page at the position (clamped to 0 .. Count), its tab inserted there and made active.
    TGRF_Page* AddGRFPage(int32_t atIdx, QTabWidget& pageControl, TGRF_Page::TNotice notice);
    // Frees page and tab; the page before it (else the one now at its place) becomes active and
    // hears that nothing is selected.
    void DeleteGRFPage(int32_t index, QTabWidget& pageControl);
    // The first page showing the file (names compared as the file system compares them); -1.
    int32_t GetGRFPage(const QString& fileName) const;
    // The first page showing the archive document (database name ignoring case); -1.
    int32_t FindADCPage(const QString& databaseName, int32_t adcId) const;

    // Two file names name the same file: the same absolute path, letter case as the file system
    // takes it (exactly on this platform).
    static bool SameFileName(const QString& a, const QString& b);

private:
    std::vector<std::unique_ptr<TGRF_Page>> FPages;
};
