#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TWClass_Selector;

// An element of the quick-view tests that answers for the selector classes named in Handles and
// offers the query selectors in Selectors. What it is asked is noted in Journal ("prepare
// TWClass_QVC_Coordinates", "change TWClass_QVC_Coordinates 0", "param Soil=S").
class TTestQVElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestQVElement)

    TTestQVElement();
    ~TTestQVElement() override;

    void InitProperties() override;

    QStringList Handles;
    std::vector<std::unique_ptr<TWClass_Selector>> Selectors;
    QStringList* Journal = nullptr;
    // QView_SelectorParamChange takes the parameter (true) or not.
    bool TakesParam = true;

    TWClass_Selector* AddSelector(const QString& name, const QString& param, const QString& dictionary);

    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override;
    bool QView_PrepareConfigClass(TW_Borlex* config) override;
    void QView_DoPropChange(TW_Borlex* config, int32_t theAction) override;
    bool QView_HasQVSelectors(QStringList& list) const override;
    TW_Borlex* QView_GetQVSelector(const QString& selectorName) const override;
    bool QView_SelectorParamChange(const QString& selectorName, const QString& selectorParam) override;

private:
    void Note(const QString& line) const;
};
