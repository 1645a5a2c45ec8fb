#include "logs/pictures/TSVO_BackFillPics.h"
