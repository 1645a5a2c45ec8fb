#include "logdata/TSVO_BackFillPics.h"
