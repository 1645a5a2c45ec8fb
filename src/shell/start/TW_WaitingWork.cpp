#include "shell/start/TW_WaitingWork.h"

const std::vector<TBorlexWaitingWork>& BorlexWaitingHooks()
{
    static const std::vector<TBorlexWaitingWork> hooks = {
        {u"ExecuteLocalizeStringsDialog", u"[MESUI1]",
         u"the translation buttons of the schema and dictionary frames are disabled with their hint"},
        {u"ExecuteUnitSelectionDialog", u"[MESUI1]",
         u"the unit button of a field's unit frame is disabled with its hint"},
        {u"IBorlexMeasurementDialogs", u"[MESUI2]",
         u"a data type too wide for the small model is refused; exchange files are not chosen"},
        {u"IBorlexGraphicDataServices", u"[CURVES]",
         u"an element's own location and measurement data load with message 10540"},
        {u"OnUIChooseGraphicLinkDatabase", u"[WINDLG]",
         u"a layout whose link database is missing keeps its name, no other database is offered"},
        {u"IBorlexPortalEnvironment", u"[AUTO1]",
         u"the portal paths of automation requests are refused ([PORTAL] installs it per request)"},
        {u"IBorlexChartSeries", u"[CHARTEL]", u"the charts of a frame calculate no data sequences"},
        {u"IMacroIonBalance", u"[CHART1]", u"the text token %IONB counts as missing"},
        {u"IMesdataDiagramCalculator", u"[CHART1]", u"ion diagrams answer \"not feasible\""},
        {u"TWO_ChartTypeSource", u"[CHART1]", u"chart templates know no chart type"},
        {u"IBorlexGroundDescriptions", u"[GROUND]",
         u"no structured ground-description configuration is known"},
        {u"IBorlexDictionaryGroundDescriptions", u"[GROUND]",
         u"the ground-description configurations register no dictionaries"},
        {u"IBorlexLayerQueries", u"[LQ1]", u"a log column's layer query answers \"not available\""},
        {u"IBorlexLogDocuments", u"[ARCH1]", u"an image log finds no displayable archive pictures"},
        {u"IBorlexSectionDispatch", u"[SECT2]", u"property changes never reach a cross section"},
        {u"IBorlexSectionExport", u"[SECT2]", u"the ungenerate export writes no 3-D section objects"},
        {u"IGISSaveFileDialog", u"[GISWIN]", u"a GIS export that asks for its file name is cancelled"},
        {u"IBorlexTableReports", u"[REP2]", u"a layout places no report element and knows no report rows"},
        {u"IBorlexHelpWindow", u"[PORTUI]",
         u"F1 and Alt+F1 show the notice that the help is not installed (no help window yet)"},
        {u"IBorlexHelpPictures", u"[PORTUI]", u"a help topic shows no picture of its window"},
        {u"IBorlexDIN4022Printer", u"[REP2]",
         u"a DIN 4022 sheet is not printed (the print dialog's OK is disabled with its hint)"},
    };
    return hooks;
}

const std::vector<TBorlexWaitingWork>& BorlexWaitingCommands()
{
    static const std::vector<TBorlexWaitingWork> commands = {
        {u"Edit measurement data type", u"[MESUI1]",
         u"opens read-only, even with the right to edit the system configuration"},
        {u"RestoreUserSettings", u"[GROUND]", u"the start-up does not restore the user's settings yet"},
        {u"Graphics window: table report tool", u"[REP2]", u"disabled with its hint"},
        {u"Graphics window: data sequence tool", u"[CURVES]", u"disabled with its hint"},
        {u"Graphics window: measured-value chart tool", u"[CHARTEL]", u"disabled with its hint"},
        {u"DIN 4022 print: OK", u"[REP2]", u"disabled with its hint"},
        {u"Main window code 26", u"[AGENCY2]", u"the KRUVSTV2 mask's button is disabled with its hint"},
        {u"Main window code 43", u"[MESED1]", u"nothing posts it yet"},
        {u"Main window code 45", u"[MESIMP]", u"nothing posts it yet"},
        {u"Main window code 59", u"[AUTO1]", u"nothing posts it yet"},
        {u"Main window code 67", u"[GEOED2]", u"nothing posts it yet"},
        {u"Main window code 68", u"[PORTUI]",
         u"the start-up posts it for an incomplete online update; no window opens for it yet"},
        {u"Main window code 74", u"[PORTUI]", u"nothing posts it yet"},
    };
    return commands;
}
