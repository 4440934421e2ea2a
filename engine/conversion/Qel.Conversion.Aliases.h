#pragma once
// The spellings people type for units, beside the units they name: aliases no name or
// abbreviation table holds ("N·m", "gpm", "Mbit/s", "kB"), the unit a symbol several units share
// stands for ("MB" is the decimal megabyte, "t" the tonne), and the words that mean a different
// unit in different countries (cup, gallon, mpg), with each region's reading. The resolver reads
// them; nothing else does.

#include "Qel.Conversion.Globals.h"

#include <QString>

#include <span>

// Where the regional words are read: a United States reading, the United Kingdom's and
// Ireland's imperial one, or the metric one where a metric unit of the name exists.
enum class TQelRegion : std::uint8_t { erUS, erImperial, erMetric };

struct TQelUnitAlias {
    const char* Text;  // as typed, letter case and all (a word in lower case is matched in any case)
    TQelMeasurement Measurement;
    int Unit;
};

// One word read by region: the unit of each region (-1: the region has none, the US one is taken).
struct TQelRegionalUnits {
    TQelMeasurement Measurement;
    int US, Imperial, Metric;
    int For(TQelRegion Region) const
    {
        const int U = Region == TQelRegion::erImperial ? Imperial : Region == TQelRegion::erMetric ? Metric : US;
        return U >= 0 ? U : US;
    }
};

std::span<const TQelUnitAlias> QelUnitAliases();
// A symbol that several units share stands for this one (the others stay listed as its readings).
std::span<const TQelUnitAlias> QelPreferredReadings();
std::span<const TQelRegionalUnits> QelRegionalUnits();

// The region a qualifier word names ("US", "UK", "imperial", "imp", "metric"); false for any other.
bool QelRegionOfQualifier(const QString& Word, TQelRegion& Region);
// "the reading in the United States", "... in the United Kingdom", "the metric reading": for the
// note that says which reading was taken.
QString QelRegionText(TQelRegion Region);
