#include "BorlexImageResources.h"

#include <QtGlobal>

void BorlexInitImageResources()
{
    // A resource of a static library is registered only when something asks for it.
    Q_INIT_RESOURCE(borlex_image_resources);
    Q_INIT_RESOURCE(borlex_picture_resources);
}
