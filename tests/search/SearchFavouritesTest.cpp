// The user's favourite conversions in the desktop search: a favourite whose name, measurement or
// units the words match comes before every unit, converting the typed value or its own, and the
// favourites are read from a real settings file, damaged lines and all.

#include "SearchMatcher.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Identity.h"
#include "Qel.Storage.Favourites.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A stored favourite line naming units by their abbreviations.
QString Line(TQelMeasurement M, const char* From, const char* To, const char* Value, const char* Name)
{
    static const TQelUnitConversion Converter;
    const TQelTableConversion* C = Converter.ConversionClass(M);
    auto Unit = [&](const char* Abbrev) {
        for (int U = 0; U < C->GetNoUnits(); ++U)
            if (C->UnitAbbrev(U) == QString::fromUtf8(Abbrev)) return UnitIdentity(*C, U);
        ADD_FAILURE() << "no unit " << Abbrev;
        return QString();
    };
    TFavourite F;
    F.Measurement = Converter.GetMeasurementName(M, elEnglishInt);
    F.From = Unit(From);
    F.To = Unit(To);
    F.Value = QString::fromUtf8(Value);
    F.Name = QString::fromUtf8(Name);
    return F.Line();
}

void WriteFile(const QString& FileName, const QByteArray& Text)
{
    QFile File(FileName);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Text);
}

class SearchFavourites : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        FileName = Dir.path() + QStringLiteral("/user.config");
        QStringList Parts = Line(ectDistance, "in", "mm", "", "Gone machinist").split(QLatin1Char('|'));
        Parts[2] = QStringLiteral("user:gone");
        const QString Gone = Parts.join(QLatin1Char('|'));
        // The settings file as the program writes it, with lines this version cannot use among
        // the good ones: a damaged line, a measurement it does not have, a user unit that is gone.
        const QString Text = QStringLiteral("[Preferences]\nUnitRegion=0\n\n[Favourites]\nCount=6\n") +
                             QStringLiteral("Item1=damaged|machinist\n") +
                             QStringLiteral("Item2=Warp Speed|1|2|3|Machinist\n") + QStringLiteral("Item3=") + Gone +
                             QStringLiteral("\nItem4=") + Line(ectDistance, "in", "mm", "2.5", "Machinist") +
                             QStringLiteral("\nItem5=") + Line(ectMass, "mg", "g", "500", "Dose") +
                             QStringLiteral("\nItem6=") + Line(ectDistance, "ft", "m", "", "") + QStringLiteral("\n");
        WriteFile(FileName, Text.toUtf8());
        M.SetSettingsFile(FileName);
    }

    QTemporaryDir Dir;
    QString FileName;
    TSearchMatcher M;
};

TEST_F(SearchFavourites, MatchingFavouriteComesFirstWithItsConversion)
{
    const struct {
        const char* Query;
        const char* Name;  // the first result's
    } Cases[] = {
        {"machinist", "2.5 in = 63.5 mm"},     // its name
        {"Mach", "2.5 in = 63.5 mm"},          // the start of its name
        {"4 machinist", "4 in = 101.6 mm"},    // the typed value converted
        {"4q machinist", "2.5 in = 63.5 mm"},  // a value the unit cannot read: its own
        {"dose", "500 mg = 0.5 g"},            // its name, its own value
        {"grams", "500 mg = 0.5 g"},           // a unit's name
        {"mm", "2.5 in = 63.5 mm"},            // a unit's abbreviation
        {"inch mill", "2.5 in = 63.5 mm"},     // every word matches something
        {"3 feet", "3 ft = 0.9144 m"},         // a favourite without a name
        {"feet", "1 ft = 0.3048 m"},           // no value pinned: one of the From unit
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Query);
        const QList<TSearchResult> Results = M.Match(QString::fromUtf8(C.Query));
        ASSERT_FALSE(Results.isEmpty());
        EXPECT_EQ(Results[0].Name, QString::fromUtf8(C.Name)) << qPrintable(Results[0].Name);
        EXPECT_TRUE(Results[0].Id.startsWith(QStringLiteral("favourite:")));
        EXPECT_TRUE(Results[0].Conversion);
        for (qsizetype I = 1; I < Results.size(); ++I) EXPECT_LT(Results[I].Relevance, Results[I - 1].Relevance);
        // Found again by its identifier, as the desktop asks for it later.
        const auto Again = M.Result(Results[0].Id);
        ASSERT_TRUE(Again);
        EXPECT_EQ(Again->Name, Results[0].Name);
        EXPECT_EQ(Again->Description, Results[0].Description);
    }

    // Units still follow the favourite, below it.
    const QList<TSearchResult> Mm = M.Match(QStringLiteral("mm"));
    ASSERT_GE(Mm.size(), 2);
    EXPECT_TRUE(Mm[1].Id.startsWith(QStringLiteral("unit:")));
    const TSearchResult Named = M.Match(QStringLiteral("machinist"))[0];
    EXPECT_EQ(Named.Description, QStringLiteral("Favourite \"Machinist\": 2.5 Inches = 63.5 Millimetres"));
    EXPECT_EQ(Named.Answer, QStringLiteral("63.5 mm"));
    EXPECT_EQ(Named.ProgramArguments, QStringList{QStringLiteral("--convert=2.5 in to mm")});
}

TEST_F(SearchFavourites, WordsThatMatchNoFavouriteOfferNone)
{
    for (const char* Query : {"machinists", "ma", "inch gram", "5", "damaged", "warp", "gone"}) {
        SCOPED_TRACE(Query);
        for (const TSearchResult& R : M.Match(QString::fromUtf8(Query)))
            EXPECT_FALSE(R.Id.startsWith(QStringLiteral("favourite:"))) << qPrintable(R.Name);
    }
    // Identifiers the desktop hands back are read from scratch; a damaged one gives nothing.
    for (const char* Id : {"favourite:", "favourite:Distance|x|y|1", "favourite:Distance|1|2", "favourite:|||",
                           "favourite:Distance|1|2|abc", "favourite:Warp Speed|1|2|3"})
        EXPECT_FALSE(M.Result(QString::fromUtf8(Id))) << Id;
}

TEST_F(SearchFavourites, FollowsTheSettingsFileAndNeverWritesIt)
{
    const QByteArray Before = [&] {
        QFile F(FileName);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }();
    ASSERT_FALSE(M.Match(QStringLiteral("machinist")).isEmpty());
    QFile Read(FileName);
    ASSERT_TRUE(Read.open(QIODevice::ReadOnly));
    EXPECT_EQ(Read.readAll(), Before);

    // The favourite removed in the program: the next query no longer offers it.
    WriteFile(FileName, QByteArrayLiteral("[Favourites]\nCount=0\n"));
    EXPECT_TRUE(M.Match(QStringLiteral("machinist")).isEmpty());
    // Damaged counts and a missing file give no favourites and no failure.
    WriteFile(FileName, QByteArrayLiteral("[Favourites]\nCount=-7\nItem1=||||\n"));
    EXPECT_TRUE(M.Match(QStringLiteral("machinist")).isEmpty());
    ASSERT_TRUE(QFile::remove(FileName));
    EXPECT_TRUE(M.Match(QStringLiteral("machinist")).isEmpty());
    EXPECT_FALSE(QFile::exists(FileName));
}

}  // namespace
