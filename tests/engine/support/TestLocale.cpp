/*
 * Builds two fixed format records and installs the English one as the system record before any
 * test runs. The installation happens through a gtest global environment that is registered while
 * statics are initialized.
 */
#include "TestLocale.h"

#include <gtest/gtest.h>

TFormatSettings TestEnglishSettings()
{
    TFormatSettings S;
    S.DecimalSeparator = QLatin1Char('.');
    S.ThousandSeparator = QLatin1Char(',');
    S.CurrencyString = QStringLiteral("$");
    S.DateSeparator = QLatin1Char('/');
    S.TimeSeparator = QLatin1Char(':');
    S.ListSeparator = QLatin1Char(',');
    return S;
}

TFormatSettings TestGermanSettings()
{
    // Starts from the English record, so the currency, date and time separators stay the same.
    TFormatSettings S = TestEnglishSettings();
    S.DecimalSeparator = QLatin1Char(',');
    S.ThousandSeparator = QLatin1Char('.');
    S.ListSeparator = QLatin1Char(';');
    return S;
}

namespace {
class FixedLocaleEnvironment : public ::testing::Environment {
public:
    void SetUp() override { SetQelSystemFormatSettings(TestEnglishSettings()); }
};
// Initializing a namespace-scope variable makes the registration happen before main runs the
// tests; gtest takes ownership of the environment object.
const auto* Registered = ::testing::AddGlobalTestEnvironment(new FixedLocaleEnvironment);
}  // namespace
