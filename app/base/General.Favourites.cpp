/*
 * Keeps an ordered list of favourite conversions in memory, emits Changed after each change, and
 * moves the list to and from one section of the settings file. Save relies on FStoredCount, set by
 * Load and by each Save, to blank the lines left from a longer list. Make builds an entry from a
 * measurement and unit indices, storing the English measurement name and unit identities rather
 * than indices. Resolve and Caption turn a stored entry back into units and display text through
 * the converter.
 */
#include "General.Favourites.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Identity.h"
#include "Qel.VCL.StoreCtrls.h"

namespace {

// Holds the number of item lines written in the section.
const QString CountKey = QStringLiteral("Count");

}  // namespace

TFavourites::TFavourites(const QString& Section, int Limit, QObject* Parent)
    : QObject(Parent), FSection(Section), FLimit(Limit)
{
}

int TFavourites::Add(const TFavourite& F, bool AtHead)
{
    int At = -1;
    // The whole list is scanned, so At ends at the last entry for the same pair.
    for (int I = 0; I < Count(); ++I)
        if (FItems[I].SamePair(F)) At = I;
    if (At >= 0 && !AtHead) {
        // Pinned again: the new value is kept, the name given to it stays.
        const QString Name = FItems[At].Name;
        // An empty name in the new entry would erase the user's name, so the old one is restored
        // after the copy.
        FItems[At] = F;
        if (F.Name.isEmpty()) FItems[At].Name = Name;
    } else {
        // Removing the old entry first means a pair appears only once; for the recent list the
        // pair moves to the head.
        if (At >= 0) FItems.removeAt(At);
        At = AtHead ? 0 : Count();
        FItems.insert(At, F);
        // For example, with a limit of 10 and ten entries, adding at the head gives eleven, and
        // the last one (the oldest) is removed.
        if (FLimit > 0)
            while (Count() > FLimit) FItems.removeLast();
    }
    emit Changed();
    return At;
}

void TFavourites::Remove(int I)
{
    // An index out of range is ignored, and no Changed is sent.
    if (I < 0 || I >= Count()) return;
    FItems.removeAt(I);
    emit Changed();
}

void TFavourites::Move(int From, int To)
{
    // A move to the same place, or with either index out of range, changes nothing and sends no
    // signal.
    if (From < 0 || From >= Count() || To < 0 || To >= Count() || From == To) return;
    FItems.move(From, To);
    emit Changed();
}

void TFavourites::Rename(int I, const QString& Name)
{
    // An unreadable line is written back as it stood, so it cannot be renamed.
    if (I < 0 || I >= Count() || FItems[I].IsUnreadable()) return;
    // The separator is the one character a name cannot end a field with; a new line would end
    // the stored line.
    QString Clean = Name.trimmed();
    Clean.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // A name that is empty after trimming makes Caption fall back to the generated text.
    FItems[I].Name = Clean;
    emit Changed();
}

void TFavourites::Clear()
{
    // Clearing an empty list sends no Changed signal.
    if (FItems.isEmpty()) return;
    FItems.clear();
    emit Changed();
}

void TFavourites::Load(TQelStoreCtrl& Store)
{
    int Stored = 0;
    FItems = QelReadFavourites(Store, FSection, &Stored);
    // A file holding more lines than the limit is cut to the limit here.
    if (FLimit > 0)
        while (Count() > FLimit) FItems.removeLast();
    // Remembers how many lines the file held, so that Save can blank any beyond the new count.
    FStoredCount = Stored;
    emit Changed();
}

void TFavourites::Save(TQelStoreCtrl& Store) const
{
    // A list never used leaves the file without its section.
    if (Count() == 0 && FStoredCount == 0) return;
    Store.SetIniSection(FSection);
    // For example, a list read with 5 lines and now holding 3 writes Count=3 and items 0 to 2, and
    // writes items 3 and 4 empty.
    Store.WriteInteger(CountKey, Count());
    for (int I = 0; I < Count(); ++I) Store.WriteString(QelFavouriteItemKey(I), FItems[I].Line());
    // Lines beyond the count, left from a longer list, are emptied.
    for (int I = Count(); I < FStoredCount; ++I) Store.WriteString(QelFavouriteItemKey(I), QString());
    // FStoredCount is mutable, so this const method can record what is now in the file.
    FStoredCount = Count();
}

TFavourite TFavourites::Make(const TQelUnitConversion& Converter, TQelMeasurement Measurement, int From, int To,
                             const QString& Value)
{
    TFavourite F;
    const TQelTableConversion* C = Converter.ConversionClass(Measurement);
    // A measurement without a conversion object gives a default TFavourite.
    if (!C) return F;
    // The name is stored in international English, so the file does not depend on the display
    // language.
    F.Measurement = Converter.GetMeasurementName(Measurement, elEnglishInt);
    F.From = UnitIdentity(*C, From);
    F.To = UnitIdentity(*C, To);
    F.Value = Value;
    // A '|' in the value text is replaced by a space before the value is stored.
    F.Value.replace(QLatin1Char('|'), QLatin1Char(' '));
    return F;
}

TResolvedFavourite TFavourites::Resolve(const TQelUnitConversion& Converter, const TFavourite& F)
{
    TResolvedFavourite R = QelResolveFavourite(Converter, F);
    // Each problem reported by QelResolveFavourite gets a translated reason; for None, Why stays
    // as it came.
    switch (R.Problem) {
        case TFavouriteProblem::None:
            break;
        case TFavouriteProblem::Unreadable:
            R.Why = QObject::tr("This line of the settings file cannot be read by this version.");
            break;
        case TFavouriteProblem::NoMeasurement:
            R.Why = QObject::tr("The measurement \"%1\" is not in this version.").arg(F.Measurement);
            break;
        case TFavouriteProblem::NoUnit:
            R.Why = QObject::tr("A unit of this conversion is no longer there.");
            break;
    }
    return R;
}

QString TFavourites::Caption(const TQelUnitConversion& Converter, const TFavourite& F)
{
    if (F.IsUnreadable()) return F.Raw;
    const TResolvedFavourite R = Resolve(Converter, F);
    // A name given by the user is shown even when the units no longer resolve.
    if (!F.Name.isEmpty()) return F.Name;
    // An entry that does not resolve shows its stored English names, as "Measurement: From → To".
    if (!R.Ok) return F.Measurement + QStringLiteral(": ") + F.From + QStringLiteral(" → ") + F.To;
    const TQelTableConversion* C = Converter.ConversionClass(R.Measurement);
    QString Text = C->UnitName(R.From) + QStringLiteral(" → ") + C->UnitName(R.To);
    // A stored value comes first; for example, value "12" gives "12 " followed by the two unit
    // names.
    if (!F.Value.isEmpty()) Text = F.Value + QLatin1Char(' ') + Text;
    return Text;
}
