#pragma once

#include "graphicswindow/ui/IBorlexSectionTools.h"

#include <QPointer>

class TTool_CrossSection_Line;
class TTool_CrossSection_Objects;
class TTool_SitePlan_Objects;

// The tool windows of cross sections and site plans as the graphics window reaches them: made once for the
// window that owns them, shown for the node its property tree selects.
class TSectionToolsHook : public IBorlexSectionTools
{
public:
    void FollowSelection(const TSectionToolsHost& host, TW_Borlex* selected) const override;
    void HideAll(const TSectionToolsHost& host) const override;
    TW_Borlex* ToolNode(const TSectionToolsHost& host, int32_t code, int32_t tool) const override;
    void LanguageChanged(const TSectionToolsHost& host) const override;
    void Release(const TSectionToolsHost& host) const override;
    TSectionFinishDialog FinishDialog() const override;
    bool JoinLayersDialog(TWClass_Graphic& graphic, TWClass_SignOutLine& result,
                          const QPoint& center) const override;
    bool SectionToolConfigDialog(const QPoint& center) const override;

    // The windows of the host; none before they were made.
    TTool_CrossSection_Line* LineTool(const TSectionToolsHost& host) const;
    TTool_CrossSection_Objects* ObjectsTool(const TSectionToolsHost& host) const;
    TTool_SitePlan_Objects* SitePlanTool(const TSectionToolsHost& host) const;

    static void Install();
    static void Remove();
    static const TSectionToolsHook& Instance();

private:
    void Make(const TSectionToolsHost& host) const;

    mutable QPointer<QWidget> FOwner;
    mutable QPointer<TTool_CrossSection_Line> FLine;
    mutable QPointer<TTool_CrossSection_Objects> FObjects;
    mutable QPointer<TTool_SitePlan_Objects> FSitePlan;
};
