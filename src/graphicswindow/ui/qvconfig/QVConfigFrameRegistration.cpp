/*
 * Tells the frame registry which page edits which data class of the quick-view configuration, and
 * connects the layouts' quick-settings list with the tree dialog. Each registration names the data
 * class first and the frame second. Most value pages have a frame of their own, while the axis
 * settings share three frames between ten classes. A shared frame finds its data by a dynamic_cast
 * to a common base class, so the pairing here decides whether the page has anything to edit.
 */
#include "graphicswindow/ui/qvconfig/QVConfigFrameRegistration.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ScaleParamsHorScale.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ScaleParamsVerScale.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_Coordinates.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_DataSeqRangeSelElement.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ListComparison.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_MesProgram.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_PrintPageStartNumber.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_SelectionSelElement.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineAxisRange.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineStartRelative.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineTimeAxisScale.h"

#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"
#include "graphics/documents/quickview/TW_QVC_Coordinates.h"
#include "graphics/documents/quickview/TW_QVC_Layers.h"
#include "graphics/documents/quickview/TW_QVC_ListComparison.h"
#include "graphics/documents/quickview/TW_QVC_MesProgram.h"
#include "graphics/documents/quickview/TW_QVC_PrintPageStartNumber.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineTimeAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsHorScale.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/documents/quickview/TW_QuickSettingsTreeHook.h"
#include "graphics/documents/quickview/TW_QVC_XAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_YAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineLeftAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineRightAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_XAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_YAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_XAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_YAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleLeft.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleRight.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVPageObjects.h"
#include "graphicswindow/quickview/TQVSelectors.h"
#include "graphicswindow/quickview/TQVTreeNodes.h"
#include "graphicswindow/ui/layoutrefs/TWFRM_LayoutReference.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/qvconfig/QVConfigTreeDialog.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisParamBase.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisRangeBase.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisScale.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_Layers.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVHints.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutFolder.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutsConfig.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutsFavoured.h"
#include "gui/TBorlexFrameClasses.h"

// Besides filling the registry, this sets the quick-settings hook through a free function, so the
// hook does not belong to the registry passed in. The hook calls the dialog without a parent,
// which leaves the default nullptr, and hands back the dialog's answer: true on OK, false
// otherwise.
void RegisterQVConfigFrameClasses(TBorlexFrameClasses& registry)
{
    // The data class is the first template argument and the frame the second; keep this order in
    // new rows.
    registry.RegisterClass<TWClass_QVLayoutsConfig, TWFRM_QVLayoutsConfig>();
    registry.RegisterClass<TWFrame_QVLayoutsFavoured, TWFRM_QVLayoutsFavoured>();
    registry.RegisterClass<TWFrame_QVLayoutFolder, TWFRM_QVLayoutFolder>();
    // The names of this pair do not resemble each other, so a search for the one will not lead to
    // the other except through this line.
    registry.RegisterClass<TWFrame_QVLayoutsVEZOPrint, TWFRM_HintSelectLayout>();
    // ExecuteQVConfigTreeDialog creates an object of this class and gives it to the property
    // dialog.
    registry.RegisterClass<TWClass_QVConfigTree, TWFRM_QVConfigTree>();
    // The layout entries of the quick-view tree in the graphics window's property panel.
    registry.RegisterClass<TWNode_QVLayout, TWFRM_QVLayout>();
    // A layout entry in error has its own data class and page, apart from the ordinary entry
    // above.
    registry.RegisterClass<TWFrame_QVErrorLayout, TWFRM_QVErrorLayout>();
    // The value pages of the quick settings.
    registry.RegisterClass<TWClass_QVC_ScaleParamsHorScale, TWFRM_QVC_ScaleParamsHorScale>();
    // Horizontal and vertical scale have separate frames, unlike the axis scales below, where one
    // frame serves both directions. A change to one of these two pages therefore does not reach
    // the other by itself.
    registry.RegisterClass<TWClass_QVC_ScaleParamsVerScale, TWFRM_QVC_ScaleParamsVerScale>();
    registry.RegisterClass<TWClass_QVC_DataSeqRangeSelElement, TWFRM_QVC_DataSeqRangeSelElement>();
    registry.RegisterClass<TWClass_QVC_SelectionSelElement, TWFRM_QVC_SelectionSelElement>();
    registry.RegisterClass<TWClass_QVC_PrintPageStartNumber, TWFRM_QVC_PrintPageStartNumber>();
    registry.RegisterClass<TWClass_QVC_Coordinates, TWFRM_QVC_Coordinates>();
    registry.RegisterClass<TWClass_QVC_TimeLineAxisRange, TWFRM_QVC_TimeLineAxisRange>();
    registry.RegisterClass<TWClass_QVC_TimeLineStartRelative, TWFRM_QVC_TimeLineStartRelative>();
    registry.RegisterClass<TWClass_QVC_TimeLineTimeAxisScale, TWFRM_QVC_TimeLineTimeAxisScale>();
    registry.RegisterClass<TWClass_QVC_ListComparison, TWFRM_QVC_ListComparison>();
    // This is the last value page with a one-to-one pairing of the quick settings in this block.
    registry.RegisterClass<TWClass_QVC_MesProgram, TWFRM_QVC_MesProgram>();
    // One layout of a layout collection.
    registry.RegisterClass<TWClass_LayoutReference, TWFRM_LayoutReference>();
    // The drawing layers the quick view shows.
    registry.RegisterClass<TWClass_QVC_Layers, TWFRM_QVC_Layers>();
    // The quick settings of chart axes.
    registry.RegisterClass<TWClass_QVC_XAxisParam, TWFRM_QVC_AxisParamBase>();
    // The four parameter classes share one frame, which casts its data to
    // TWClass_QVC_AxisParamBase. For data of another type the cast gives null and the page would
    // show an empty caption, no own range and 0 decimals.
    registry.RegisterClass<TWClass_QVC_YAxisParam, TWFRM_QVC_AxisParamBase>();
    registry.RegisterClass<TWClass_QVC_TimeLineLeftAxisParam, TWFRM_QVC_AxisParamBase>();
    registry.RegisterClass<TWClass_QVC_TimeLineRightAxisParam, TWFRM_QVC_AxisParamBase>();
    // The range page casts to TWClass_QVC_AxisRangeBase instead. The parameter frame derives from
    // this one but overrides its data access, so the two frames cannot be swapped here.
    registry.RegisterClass<TWClass_QVC_XAxisRange, TWFRM_QVC_AxisRangeBase>();
    registry.RegisterClass<TWClass_QVC_YAxisRange, TWFRM_QVC_AxisRangeBase>();
    // The scale page reads and writes through TWClass_QVC_AxisScale and leaves its fields
    // untouched when the cast fails. A further axis scale derived from that base needs just
    // another row here, no new frame.
    registry.RegisterClass<TWClass_QVC_XAxisScale, TWFRM_QVC_AxisScale>();
    registry.RegisterClass<TWClass_QVC_YAxisScale, TWFRM_QVC_AxisScale>();
    registry.RegisterClass<TWClass_QVC_TimeLineYAxisScaleLeft, TWFRM_QVC_AxisScale>();
    registry.RegisterClass<TWClass_QVC_TimeLineYAxisScaleRight, TWFRM_QVC_AxisScale>();
    // The layout's quick-settings list opens its tree through the hook.
    SetQuickSettingsTreeHook([](TWClass_Graphic& graphic) { return ExecuteQVConfigTreeDialog(graphic); });
}
