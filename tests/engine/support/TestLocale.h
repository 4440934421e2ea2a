#pragma once
// A fixed locale record for tests, so results never depend on the machine's locale. Every engine
// test starts with it as the "system" record (see TestLocale.cpp).

#include "Qel.Formatters.h"

// Period as decimal separator, comma as thousands separator.
TFormatSettings TestEnglishSettings();
// Comma as decimal separator, period as thousands separator.
TFormatSettings TestGermanSettings();
