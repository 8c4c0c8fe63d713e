#pragma once
// The JSON reader moved to the template's data library; this path stays for older includes.
#include "src/data/JsonAsset.h"
