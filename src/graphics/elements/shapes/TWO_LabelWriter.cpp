#include "graphics/elements/shapes/TWO_LabelWriter.h"

#include <utility>

namespace TWOLabelWriterDetail {

TWO_LabelWriter*& Installed()
{
    static TWO_LabelWriter* writer = nullptr;
    return writer;
}

} // namespace TWOLabelWriterDetail

TWO_LabelWriter& TWO_LabelWriter::Current()
{
    static TWO_LabelWriter quiet;
    TWO_LabelWriter* writer = TWOLabelWriterDetail::Installed();
    return writer ? *writer : quiet;
}

TWO_LabelWriter* TWO_LabelWriter::Install(TWO_LabelWriter* writer)
{
    return std::exchange(TWOLabelWriterDetail::Installed(), writer);
}
