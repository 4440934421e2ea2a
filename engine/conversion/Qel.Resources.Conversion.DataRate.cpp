#include "Qel.Resources.Conversion.DataRate.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelText DataRateNames[] = {
    {edtBitsPS, elEnglishInt, "Bits per Second"},
    {edtKilobitsPS, elEnglishInt, "Kilobits per Second"},
    {edtMegabitsPS, elEnglishInt, "Megabits per Second"},
    {edtGigabitsPS, elEnglishInt, "Gigabits per Second"},
    {edtTerabitsPS, elEnglishInt, "Terabits per Second"},
    {edtBytesPS, elEnglishInt, "Bytes per Second"},
    {edtKilobytesPS, elEnglishInt, "Kilobytes per Second"},
    {edtMegabytesPS, elEnglishInt, "Megabytes per Second"},
    {edtGigabytesPS, elEnglishInt, "Gigabytes per Second"},
    {edtTerabytesPS, elEnglishInt, "Terabytes per Second"},
    {edtBaud, elEnglishInt, "Baud"},
    {edtBitsPM, elEnglishInt, "Bits per Minute"},
    {edtKilobitsPM, elEnglishInt, "Kilobits per Minute"},
    {edtMegabitsPM, elEnglishInt, "Megabits per Minute"},
    {edtGigabitsPM, elEnglishInt, "Gigabits per Minute"},
    {edtTerabitsPM, elEnglishInt, "Terabits per Minute"},
    {edtBytesPM, elEnglishInt, "Bytes per Minute"},
    {edtKilobytesPM, elEnglishInt, "Kilobytes per Minute"},
    {edtMegabytesPM, elEnglishInt, "Megabytes per Minute"},
    {edtGigabytesPM, elEnglishInt, "Gigabytes per Minute"},
    {edtTerabytesPM, elEnglishInt, "Terabytes per Minute"},
    {edtBitsPH, elEnglishInt, "Bits per Hour"},
    {edtKilobitsPH, elEnglishInt, "Kilobits per Hour"},
    {edtMegabitsPH, elEnglishInt, "Megabits per Hour"},
    {edtGigabitsPH, elEnglishInt, "Gigabits per Hour"},
    {edtTerabitsPH, elEnglishInt, "Terabits per Hour"},
    {edtBytesPH, elEnglishInt, "Bytes per Hour"},
    {edtKilobytesPH, elEnglishInt, "Kilobytes per Hour"},
    {edtMegabytesPH, elEnglishInt, "Megabytes per Hour"},
    {edtGigabytesPH, elEnglishInt, "Gigabytes per Hour"},
    {edtTerabytesPH, elEnglishInt, "Terabytes per Hour"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText DataRateAbbrevs[] = {
    {edtBitsPS, elEnglishInt, "bps"},
    {edtKilobitsPS, elEnglishInt, "Kbps"},
    {edtMegabitsPS, elEnglishInt, "Mbps"},
    {edtGigabitsPS, elEnglishInt, "Gbps"},
    {edtTerabitsPS, elEnglishInt, "Tbps"},
    {edtBytesPS, elEnglishInt, "Bps"},
    {edtKilobytesPS, elEnglishInt, "KBps"},
    {edtMegabytesPS, elEnglishInt, "MBps"},
    {edtGigabytesPS, elEnglishInt, "GBps"},
    {edtTerabytesPS, elEnglishInt, "TBps"},
    {edtBaud, elEnglishInt, ""},
    {edtBitsPM, elEnglishInt, "bpm"},
    {edtKilobitsPM, elEnglishInt, "Kbpm"},
    {edtMegabitsPM, elEnglishInt, "Mbpm"},
    {edtGigabitsPM, elEnglishInt, "Gbpm"},
    {edtTerabitsPM, elEnglishInt, "Tbpm"},
    {edtBytesPM, elEnglishInt, "Bpm"},
    {edtKilobytesPM, elEnglishInt, "KBpm"},
    {edtMegabytesPM, elEnglishInt, "MBpm"},
    {edtGigabytesPM, elEnglishInt, "GBpm"},
    {edtTerabytesPM, elEnglishInt, "TBpm"},
    {edtBitsPH, elEnglishInt, "bph"},
    {edtKilobitsPH, elEnglishInt, "Kbph"},
    {edtMegabitsPH, elEnglishInt, "Mbph"},
    {edtGigabitsPH, elEnglishInt, "Gbph"},
    {edtTerabitsPH, elEnglishInt, "Tbph"},
    {edtBytesPH, elEnglishInt, "Bph"},
    {edtKilobytesPH, elEnglishInt, "KBph"},
    {edtMegabytesPH, elEnglishInt, "MBph"},
    {edtGigabytesPH, elEnglishInt, "GBph"},
    {edtTerabytesPH, elEnglishInt, "TBph"},
};
}  // namespace

// The abbreviations follow one pattern. A lowercase b marks bits and an uppercase B marks bytes, a
// capital K, M, G or T in front gives the prefix, and a final p with s, m or h gives the time. So
// Kilobytes per Minute is KBpm and Megabits per Hour is Mbph. As a result, a bit unit and its byte
// counterpart differ only by the case of one letter, as bps against Bps or Tbph against TBph.
TQelDataRateResources::TQelDataRateResources() : TQelUnitResources(DataRateNames, DataRateAbbrevs) {}
