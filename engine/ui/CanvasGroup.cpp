#include "engine/ui/CanvasGroup.h"
