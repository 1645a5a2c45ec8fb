#include "foundation/graphics/Emf2SvgLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace Emf2SvgLibraryDetail {

TEmf2SvgLibrary Open()
{
    const TSharedLibrary library(BORLEX_EMF2SVG_LIBRARY_NAME);
    TEmf2SvgLibrary functions{};
    library.Take("emf2svg", functions.emf2svg);
    return functions;
}

} // namespace Emf2SvgLibraryDetail

const TEmf2SvgLibrary& Emf2SvgLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TEmf2SvgLibrary functions = Emf2SvgLibraryDetail::Open();
    return functions;
}
