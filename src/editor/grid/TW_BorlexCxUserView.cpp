#include "editor/grid/TW_BorlexCxUserView.h"

#include "editor/grid/TW_BorlexCxView.h"
#include "editor/grid/TW_BorlexCxViews.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexCxUserView, TW_Borlex)

namespace TWBorlexCxUserViewDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-BorlexCxUserView"_s);
    return row;
}

} // namespace TWBorlexCxUserViewDetail

void TWClass_BorlexCxUserView::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropRelationName);
    InitBorlexClass<TWClass_BorlexCxViews>(PropViews);
    InitProperty<TW_PropertyString>(PropLastView);
}

TSTMIdf TWClass_BorlexCxUserView::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = TWBorlexCxUserViewDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_BorlexCxUserView::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    stream.CheckStream(TWBorlexCxUserViewDetail::StreamIdentifier().Idf);
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

TWClass_BorlexCxViews* TWClass_BorlexCxUserView::Views() const
{
    return static_cast<TWClass_BorlexCxViews*>(GetChildObject(PropViews));
}

TWClass_BorlexCxView* TWClass_BorlexCxUserView::FindView(const QString& viewName) const
{
    TWClass_BorlexCxViews* views = Views();
    for (qsizetype i = 0; i < views->Count(); ++i) {
        TWClass_BorlexCxView* view = views->View(i);
        if (view && view->ViewName().compare(viewName, Qt::CaseInsensitive) == 0)
            return view;
    }
    return nullptr;
}

TWClass_BorlexCxView* TWClass_BorlexCxUserView::DefaultViewNeeded()
{
    if (TWClass_BorlexCxView* view = FindView(QString()))
        return view;
    return Views()->AddClassToCollection<TWClass_BorlexCxView>();
}

TWClass_BorlexCxView* TWClass_BorlexCxUserView::ViewNeeded()
{
    TWClass_BorlexCxView* automatic = DefaultViewNeeded();
    if (LastView().isEmpty())
        return automatic;
    TWClass_BorlexCxView* last = FindView(LastView());
    return last ? last : automatic;
}

TWClass_BorlexCxView* TWClass_BorlexCxUserView::ViewNeeded(const QString& viewName)
{
    if (viewName.isEmpty())
        return DefaultViewNeeded();
    if (TWClass_BorlexCxView* view = FindView(viewName))
        return view;
    auto* view = Views()->AddClassToCollection<TWClass_BorlexCxView>();
    view->SetViewName(viewName);
    return view;
}

void TWClass_BorlexCxUserView::DeleteView(const QString& viewName)
{
    if (TWClass_BorlexCxView* view = FindView(viewName))
        Views()->FreeI(view);
}
