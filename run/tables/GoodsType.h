#pragma once
// The grandma-shop goods kinds live with the object factory, which makes their templates;
// the goods table and its readers include them from here.
#include "foundation/factory/FactoryTypes.h"
