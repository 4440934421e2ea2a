/*
 * Converts favourite lines between their stored text and their fields, turns a favourite into a
 * measurement and two unit indices through the converter, and reads a section's lines. FromLine
 * keeps a line it cannot split in Raw, and Line writes it back unchanged. Both QelReadFavourites
 * overloads share ReadLines and differ only in the callback that fetches a key's text.
 */
#include "Qel.Storage.Favourites.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Identity.h"
#include "Qel.VCL.StoreCtrls.h"

#include <QStringList>

#include <algorithm>

namespace {

// The measurement an international-English name stands for, or -1.
int MeasurementNamed(const TQelUnitConversion& Converter, const QString& Name)
{
    // The first measurement whose name matches exactly wins.
    for (int M = 0; M < QelMeasurementCount; ++M)
        if (Converter.GetMeasurementName(TQelMeasurement(M), elEnglishInt) == Name) return M;
    return -1;
}

}  // namespace

QString TFavourite::Line() const
{
    // An unreadable favourite goes back exactly as stored, so rewriting the list never loses it.
    if (!Raw.isEmpty()) return Raw;
    return QStringList{Measurement, From, To, Value, Name}.join(QLatin1Char('|'));
}

TFavourite TFavourite::FromLine(const QString& Line)
{
    TFavourite F;
    const QStringList Parts = Line.split(QLatin1Char('|'));
    // Only the first three fields must be non-empty: "Mass|kg|lb||" splits into five parts and is
    // read, with Value and Name empty.
    if (Parts.size() < 5 || Parts[0].isEmpty() || Parts[1].isEmpty() || Parts[2].isEmpty()) {
        F.Raw = Line;
        return F;
    }
    F.Measurement = Parts[0];
    F.From = Parts[1];
    F.To = Parts[2];
    F.Value = Parts[3];
    // The name takes everything after the fourth separator: "Length|m|ft|3|a|b" gives Name "a|b".
    F.Name = Parts.mid(4).join(QLatin1Char('|'));
    return F;
}

TResolvedFavourite QelResolveFavourite(const TQelUnitConversion& Converter, const TFavourite& F)
{
    TResolvedFavourite R;
    if (F.IsUnreadable()) {
        R.Problem = TFavouriteProblem::Unreadable;
        return R;
    }
    const int M = MeasurementNamed(Converter, F.Measurement);
    // A name that matches no measurement gives -1 and skips the lookup, and a null class counts as
    // no measurement too.
    const TQelTableConversion* C = M >= 0 ? Converter.ConversionClass(TQelMeasurement(M)) : nullptr;
    if (!C) {
        R.Problem = TFavouriteProblem::NoMeasurement;
        return R;
    }
    R.Measurement = TQelMeasurement(M);
    R.From = UnitFromIdentity(*C, F.From);
    R.To = UnitFromIdentity(*C, F.To);
    if (R.From < 0 || R.To < 0) {
        R.Problem = TFavouriteProblem::NoUnit;
        return R;
    }
    R.Ok = true;
    return R;
}

QString QelFavouriteItemKey(int I) { return QStringLiteral("Item") + QString::number(I + 1); }

namespace {

// The lines by their keys: Read gives a value's text, or an empty text when it is missing.
template <typename TRead>
QList<TFavourite> ReadLines(const TRead& Read, int* Stored)
{
    int Count = 0;
    // A Count that is not an integer counts as zero, and the clamp keeps a damaged count to at
    // most 1000 reads.
    if (!TQelStoreCtrl::TryTextToInteger(Read(QStringLiteral("Count")), Count)) Count = 0;
    Count = std::clamp(Count, 0, 1000);
    if (Stored) *Stored = Count;
    QList<TFavourite> Items;
    for (int I = 0; I < Count; ++I) {
        const QString Line = Read(QelFavouriteItemKey(I));
        // Empty or missing items are skipped, so the list may be shorter than *Stored.
        if (!Line.isEmpty()) Items.append(TFavourite::FromLine(Line));
    }
    return Items;
}

}  // namespace

QList<TFavourite> QelReadFavourites(TQelStoreCtrl& Store, const QString& Section, int* Stored)
{
    // This leaves the store on Section for any later reads or writes through it.
    Store.SetIniSection(Section);
    return ReadLines([&](const QString& Key) { return Store.ReadString(Key, QString()); }, Stored);
}

QList<TFavourite> QelReadFavourites(const TQelIniFile& File, const QString& Section)
{
    return ReadLines([&](const QString& Key) { return File.ReadString(Section, Key, QString()); }, nullptr);
}
