#pragma once

#include <QString>
#include <QStringList>

class TLTO_CalculatedLocTypeVars;
class TW_MetaClass;
struct TPageInformation;

// What parameter objects below an element ask of it.
class IBorlexGraphicElementar
{
public:
    virtual ~IBorlexGraphicElementar() = default;

    // The display name of a graphic parameter.
    virtual QString INFO_GetUIGraphicParamName(const QString& graphicParam) const = 0;
    // The reference class by which the property panel chooses the element's position page.
    virtual const TW_MetaClass& GetPositionFrameClass() const = 0;
    // The calculated macro variables of the element's group and graphic.
    virtual void INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars& calcVars) = 0;
    // The field names of a measurement data type or of its programme.
    virtual void INFO_GetMesProgramFieldNames(const QString& dataType, const QString& mesProgram,
                                              bool numberFieldsOnly, QStringList& strings) const = 0;
    // A copy of the page information of the graphic's page; false without page.
    virtual bool PORTAL_GetGraphicPageInfo(TPageInformation& pageInformation) const = 0;
};

class TWClass_LegendItems;

// An element that keeps legend items.
class IBorlexLegendItemProducer
{
public:
    virtual ~IBorlexLegendItemProducer() = default;

    virtual TWClass_LegendItems* LEGEND_GetItems() = 0;
};
