/*
 * Builds the widgets of a list-editing page and later fills its button column. Build hands back
 * plain pointers, while Qt parenting gives the widgets to the panel, so the struct can be copied
 * or dropped at will but its pointers end with the panel. AddButton parents to the Buttons panel
 * that Build made, so Build has to run first.
 */
#include "graphics/documents/ui/TFrameListLayout.h"

#include "gui/BorlexImages.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TW3PropertyFrame.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrameListLayout TFrameListLayout::Build(TW3PropertyFrame& frame, TBorlexPanel* panel,
                                         const QString& listName)
{
    TFrameListLayout built;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    built.Hint = new TBorlexLabel(panel);
    built.Hint->setObjectName(u"LBHint"_s);
    built.Hint->setWordWrap(true);
    layout->addWidget(built.Hint);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    // The stretch of 1 gives this row the height the hint leaves over.
    layout->addLayout(row, 1);
    built.List = new TBorlexListView(panel);
    built.List->setObjectName(listName);
    built.List->SetImages(PropImagesMasked());
    built.List->setHeaderHidden(true);
    built.List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    built.List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    built.List->setDragDropMode(QAbstractItemView::InternalMove);
    // An item view receives mouse and drop events on its viewport, so a filter on the list itself
    // would miss them.
    built.List->viewport()->installEventFilter(&frame);
    row->addWidget(built.List, 1);
    built.Buttons = new TBorlexPanel(panel);
    built.Buttons->setObjectName(u"PNButtons"_s);
    built.Buttons->setFixedWidth(30);
    row->addWidget(built.Buttons);
    return built;
}

TBorlexSpeedButton* TFrameListLayout::AddButton(TW3PropertyFrame& frame, const char16_t* name, int top,
                                                uint16_t hint, CPR_GlyphsImages1 glyph,
                                                std::function<void()> onClick) const
{
    auto* created = new TBorlexSpeedButton(Buttons);
    created->setObjectName(QString::fromUtf16(name));
    // The handler keeps the frame by reference, so the frame must outlive the button. An empty
    // onClick would throw when called.
    created->BorlexSetup(3, top, 0, 0, hint, glyph, [&frame, onClick = std::move(onClick)] {
        if (!frame.InSetup())
            onClick();
    });
    return created;
}
