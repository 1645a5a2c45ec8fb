/*
 * Keeps one fixed table of legend commands and menu text numbers, so that menus built from it
 * agree in content and order.
 */
#include "gis/ui/VEZOVectorExportFormats.h"

#include "gis/window/TEGIS_Commands.h"

std::span<const TVEZOVectorExportFormat> VEZO_VectorExportFormats()
{
    using L = TEGIS_LegendCommands;
    // Static, because the returned span only points to the array and must stay valid after the
    // return.
    static constexpr TVEZOVectorExportFormat Formats[] = {{L::CmdExportSHP, 8518},
                                                          {L::CmdExportGML, 8519},
                                                          {L::CmdExportMIF, 8521},
                                                          {L::CmdExportKML, 8525},
                                                          {L::CmdExportJSON, 5024}};
    return Formats;
}
