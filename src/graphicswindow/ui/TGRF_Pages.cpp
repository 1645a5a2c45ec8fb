#include "graphicswindow/ui/TGRF_Pages.h"

#include "documents/TW_DocumentItem.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexGraphicNotify.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The document's notices go to the page's window.
class TGRF_PageNotify : public IBorlexGraphicNotify
{
public:
    explicit TGRF_PageNotify(TGRF_Page::TNotice notice) : FNotice(std::move(notice)) {}
    void Notify(int32_t code, int32_t param) override
    {
        if (FNotice)
            FNotice(code, param);
    }

private:
    TGRF_Page::TNotice FNotice;
};

TGRF_Page::TGRF_Page(TNotice notice) : FNotify(std::make_unique<TGRF_PageNotify>(notice))
{
    FSheet = new QWidget();
    FSheet->setObjectName(u"GRFPageSheet"_s);
    auto* layout = new QVBoxLayout(FSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    FGRFWin = new TWGPaintForm(FSheet);
    FGRFWin->setObjectName(u"GRFWin"_s);
    layout->addWidget(FGRFWin);
    FGRFWin->SetNoticeHandler(std::move(notice));
    FGRFWin->Model().EnableBackSteps();
    ConnectDocument();
}

TGRF_Page::~TGRF_Page()
{
    // The document goes with the surface; it must not report anything meanwhile.
    if (TWClass_Graphic* graphic = FGRFWin->Model().Graphic())
        graphic->SetNotifySink(nullptr);
    FGRFWin->SetNoticeHandler({});
    delete FSheet;
}

void TGRF_Page::SetQVSource(TWClass_QVLayout* layout, const TWClass_Graphic* document)
{
    FQVSource = layout ? layout->weak_from_this() : std::weak_ptr<TWClass_QVLayout>();
    FQVSourceDocument = layout ? document : nullptr;
}

TWClass_QVLayout* TGRF_Page::QVSource() const
{
    // Another document loaded into the page has nothing to do with the layout.
    if (!FQVSourceDocument || FGRFWin->Model().Graphic() != FQVSourceDocument)
        return nullptr;
    return FQVSource.lock().get();
}

QString TGRF_Page::GetShortName() const
{
    if (ADCObject && !ADCObject->ADC_NAME().isEmpty())
        return ADCObject->ADC_NAME();
    return FGRFWin->Model().GetShortFileName();
}

void TGRF_Page::ConnectDocument()
{
    if (TWClass_Graphic* graphic = FGRFWin->Model().Graphic())
        graphic->SetNotifySink(FNotify.get());
}

TGRF_Pages::~TGRF_Pages() = default;

TGRF_Page* TGRF_Pages::Page(int32_t index) const
{
    return index >= 0 && index < Count() ? FPages[static_cast<size_t>(index)].get() : nullptr;
}

int32_t TGRF_Pages::IndexOf(const TGRF_Page* page) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (FPages[static_cast<size_t>(i)].get() == page)
            return i;
    return -1;
}

TGRF_Page* TGRF_Pages::AddGRFPage(int32_t atIdx, QTabWidget& pageControl, TGRF_Page::TNotice notice)
{
    atIdx = std::clamp(atIdx, 0, Count());
    auto page = std::make_unique<TGRF_Page>(std::move(notice));
    TGRF_Page* result = page.get();
    FPages.insert(FPages.begin() + atIdx, std::move(page));
    pageControl.insertTab(atIdx, result->Sheet(), result->GetShortName());
    pageControl.setCurrentIndex(atIdx);
    return result;
}

void TGRF_Pages::DeleteGRFPage(int32_t index, QTabWidget& pageControl)
{
    if (index < 0 || index >= Count())
        return;
    int32_t next = index - 1;
    if (next < 0)
        next = index;
    pageControl.removeTab(index);
    FPages.erase(FPages.begin() + index);
    if (next < Count() && pageControl.currentIndex() != next)
        pageControl.setCurrentIndex(next);
    if (TGRF_Page* page = Page(next))
        page->GRFWin()->Model().SetSelectionToThisElement(nullptr);
}

bool TGRF_Pages::SameFileName(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString left = QDir::cleanPath(QFileInfo(a).absoluteFilePath());
    const QString right = QDir::cleanPath(QFileInfo(b).absoluteFilePath());
    return left.compare(right, Qt::CaseSensitive) == 0;
}

int32_t TGRF_Pages::GetGRFPage(const QString& fileName) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (SameFileName(Page(i)->GRFWin()->Model().GetGraphicFullFileName(), fileName))
            return i;
    return -1;
}

int32_t TGRF_Pages::FindADCPage(const QString& databaseName, int32_t adcId) const
{
    for (int32_t i = 0; i < Count(); ++i) {
        const TWClass_DocumentItem* item = Page(i)->ADCObject.get();
        if (item && item->ADC_ID() == adcId &&
            item->ADCLink_DatabaseName().compare(databaseName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
