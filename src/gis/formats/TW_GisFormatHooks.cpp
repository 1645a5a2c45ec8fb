#include "gis/formats/TW_GisFormatHooks.h"

namespace TWGisFormatHooksDetail {

const IGISSaveFileDialog*& Installed()
{
    static const IGISSaveFileDialog* installed = nullptr;
    return installed;
}

} // namespace TWGisFormatHooksDetail

bool IGISSaveFileDialog::Execute(const QString& /*filter*/, const QString& /*registryKey*/, QString& fileName) const
{
    fileName.clear();
    return false;
}

const IGISSaveFileDialog& IGISSaveFileDialog::Current()
{
    static const IGISSaveFileDialog quiet;
    const IGISSaveFileDialog* installed = TWGisFormatHooksDetail::Installed();
    return installed ? *installed : quiet;
}

const IGISSaveFileDialog* IGISSaveFileDialog::Install(const IGISSaveFileDialog* dialog)
{
    const IGISSaveFileDialog* previous = TWGisFormatHooksDetail::Installed();
    TWGisFormatHooksDetail::Installed() = dialog;
    return previous;
}
