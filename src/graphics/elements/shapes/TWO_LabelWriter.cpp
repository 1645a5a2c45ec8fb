/*
 * Keeps the current label writer in one hook, through which callers fetch or replace it.
 */
#include "graphics/elements/shapes/TWO_LabelWriter.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWOLabelWriterDetail {

// constinit has the hook ready before the registration below runs.
constinit TBorlexHook<TWO_LabelWriter> Hook(u"TWO_LabelWriter");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWOLabelWriterDetail

TWO_LabelWriter& TWO_LabelWriter::Current()
{
    return TWOLabelWriterDetail::Hook.Current();
}

TWO_LabelWriter* TWO_LabelWriter::Install(TWO_LabelWriter* writer)
{
    return TWOLabelWriterDetail::Hook.Install(writer);
}
