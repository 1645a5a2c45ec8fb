#pragma once

// A measured-curve column with one series, hosted as the property panel shows its parameters, for
// the tests of the series and style pages.

#include "LogScalePagesTestSupport.h"

#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/ui/TWFRM_LayerColumnPage.h"

#include <memory>

namespace DataSeqPagesTestSupport {


// A measured-curve column with one series, alone (no frame) or in a multi-object frame.
struct TCurveColumn
{
    explicit TCurveColumn(bool inMultiFrame = false)
    {
        RegisterFrameClasses();
        if (inMultiFrame) {
            Frame = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
            Column = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawDataSequence>());
        } else {
            Own = TW_Borlex::CreateRoot<TWClass_DrawDataSequence>();
            Column = Own.get();
        }
        if (Column->Series()->Count() == 0)
            Column->Series()->AddClassToCollection<TWClass_DataSeqSerie>();
        Serie = Column->Series()->Serie(0);
        QApplication::setActiveWindow(&Host.Window);
    }
    // The page the panel shows for the object, with the tree showing the column's parameters.
    template <class TPage> TPage* Open(TW_Borlex* object)
    {
        // Bound afresh: the tree shows the nodes the parameters offer now.
        Host.Handler.SetPropertyObject(nullptr);
        Host.Handler.SetPropertyObject(Column->SOParams());
        QApplication::processEvents();
        QTreeWidgetItem* node = Host.NodeOf(object);
        if (!node)
            return nullptr;
        // A click reaches a node only where it is in view.
        Host.Tree->scrollToItem(node);
        QApplication::processEvents();
        Host.Click(node);
        QApplication::processEvents();
        QApplication::setActiveWindow(&Host.Window);
        Host.Notes.clear();
        for (size_t i = 0; TW3PropertyFrame* frame = Host.Frame(i); ++i)
            if (auto* page = dynamic_cast<TPage*>(frame))
                return page;
        return nullptr;
    }
    TWClass_DataSeqDrawSeries* DrawSeries() const { return Column->SOParams()->DrawSeries(); }
    TWClass_DataSeqSeriesOptions* Options() const { return DrawSeries()->SeriesOptions(); }

    std::unique_ptr<TWClass_MObjectFrame> Frame;
    std::unique_ptr<TWClass_DrawDataSequence> Own;
    TWClass_DrawDataSequence* Column = nullptr;
    TWClass_DataSeqSerie* Serie = nullptr;
    TPropertyFrameHost Host{QSize(860, 640), 300};
};

template <class T> T* Named(TWFRM_LayerColumnPage* page, const char16_t* name)
{
    return page->ControlAs<T>(QString::fromUtf16(name));
}

template <class T> T* Named(TLogTablePage* page, const char* name)
{
    return page->ControlAs<T>(QString::fromLatin1(name));
}

// Types into the emptied field key by key and leaves it with Tab.
inline void TypeAndTab(QWidget* field, const QString& text)
{
    // A closed dialog leaves no window active: the keys go to the field's window.
    QApplication::setActiveWindow(field->window());
    TypeKeysInto(field, text, false);
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace DataSeqPagesTestSupport
