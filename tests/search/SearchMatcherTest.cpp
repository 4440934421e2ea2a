// The desktop search's answers, in process: a whole conversion gives its answer, the name of a unit
// the best few units, anything else nothing, and hostile text nothing at all.

#include "SearchMatcher.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.Conversion.UserUnits.h"
#include "Qel.Storage.UserUnits.h"
#include "Qel.VCL.Calculators.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One matcher for every test: making it is the service's start-up, and queries never change it.
const TSearchMatcher& Matcher()
{
    // A function-local static is built on the first call only, so start-up cost falls on whichever
    // test runs first; handing out a const reference lets tests reach only the const members such
    // as Match and Result.
    static const TSearchMatcher M;
    return M;
}

// A whole conversion must come back as exactly one result, with no unit results beside it.
TEST(SearchMatcher, WholeConversionGivesOneResultWithItsAnswer)
{
    const struct {
        const char* Query;
        const char* Name;
        const char* Description;
        const char* Answer;
    } Cases[] = {
        {"5 ft to m", "5 ft = 1.524 m", "5 Feet = 1.524 Metres", "1.524 m"},
        {"98.6 °F in C", "98.6 °F = 37 °C", "98.6 Fahrenheit = 37 Celsius", "37 °C"},
        {"1 mi to km", "1 mi = 1.6093 km", "1 Miles = 1.609344 Kilometres", "1.6093 km"},
        {"-40 C to F", "-40 °C = -40 °F", "-40 Celsius = -40 Fahrenheit", "-40 °F"},
        {"66 in to ft / in", "66 in = 5ft 6in", "66 Inches = 5ft 6in", "5ft 6in"},
        {"0.1 m to mm", "0.1 m = 100 mm", "0.1 Metres = 100 Millimetres", "100 mm"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Query);
        const QList<TSearchResult> R = Matcher().Match(QString::fromUtf8(C.Query));
        ASSERT_EQ(R.size(), 1);
        EXPECT_EQ(R[0].Name, QString::fromUtf8(C.Name));
        // Then, for a shared abbreviation ("ft", "mi", "in"), which unit it was taken as.
        EXPECT_TRUE(R[0].Description.startsWith(QString::fromUtf8(C.Description))) << R[0].Description.toStdString();
        EXPECT_EQ(R[0].Answer, QString::fromUtf8(C.Answer));
        EXPECT_TRUE(R[0].Conversion);
        // Compared exactly: a whole conversion scores 1.0, and unit results must score below it.
        EXPECT_EQ(R[0].Relevance, 1.0);
        // The argument repeats the query as typed, for example "--convert=66 in to ft / in", not
        // the rewritten name.
        EXPECT_EQ(R[0].ProgramArguments, QStringList{QStringLiteral("--convert=") + QString::fromUtf8(C.Query)});
    }
}

TEST(SearchMatcher, DescriptionKeepsEveryDigitTheNameRounds)
{
    // 5 kilometres are 3.106855961186...miles; the name shows the program's four decimals.
    const QList<TSearchResult> R = Matcher().Match(QStringLiteral("5 km to mi"));
    ASSERT_EQ(R.size(), 1);
    // 3.106855961186 rounded to four decimals is 3.1069, so only the start of the name is fixed
    // here.
    EXPECT_TRUE(R[0].Name.startsWith(QStringLiteral("5 km = 3.1069 "))) << R[0].Name.toStdString();
    // The escaped dot and the trailing digit run require at least the eleven digits shown, with
    // any further ones allowed.
    const QRegularExpression Full(QStringLiteral("^5 Kilometres = 3\\.10685596118\\d* Miles"));
    EXPECT_TRUE(Full.match(R[0].Description).hasMatch()) << R[0].Description.toStdString();
}

// The service reads typed conversions with the one resolver the finder and mesurio use: the same
// unit, the same number, and a shared or regional word's reading in the description.
TEST(SearchMatcher, AnswersAgreeWithTheTypedConversionReaderAndNameTheReading)
{
    // A separate converter, resolver and reader read the same text, so the matcher's answer is
    // checked against an independent reading rather than against itself.
    TQelFormatter Formatter;
    TQelUnitConversion Converter;
    Converter.SetFormatter(&Formatter);
    TQelCalculator Calculator;
    const TQelUnitResolver Resolver(Converter);
    const TQelQueryReader Reader(Converter, Resolver, Calculator);
    for (const char* Text : {"1 kWh to MJ", "100 Mbps to MBps", "1.5 TB to GiB", "50 Nm to lbf ft", "3 gpm to L/min",
                             "2 cups to ml", "30 mpg to L/100km", "1 Ms to s", "100 Mbit/s to MB/s", "2 US cups to ml",
                             "1 imperial gallon to L", "100 km/h to mph"}) {
        SCOPED_TRACE(Text);
        const TQelConversionQuery Q = Reader.Read(QString::fromUtf8(Text));
        ASSERT_TRUE(Q.Ok) << Q.Error.toStdString();
        const QList<TSearchResult> R = Matcher().Match(QString::fromUtf8(Text));
        ASSERT_EQ(R.size(), 1);
        const QString Unit = Converter.ConversionClass(Q.Measurement)->UnitName(Q.To);
        // The 'g' format with 15 significant digits drops trailing zeros, so the description must
        // carry the result at that precision followed by the target unit's full name.
        EXPECT_TRUE(R[0].Description.contains(QStringLiteral(" = %1 %2").arg(Q.Result, 0, 'g', 15).arg(Unit)))
            << R[0].Description.toStdString();
        // Every note the reader attaches, such as the reading of a shared or regional word, must
        // appear somewhere in the description.
        for (const QString& Note : Q.Notes) EXPECT_TRUE(R[0].Description.contains(Note)) << Note.toStdString();
    }
    const QList<TSearchResult> Cups = Matcher().Match(QStringLiteral("2 cups to ml"));
    ASSERT_EQ(Cups.size(), 1);
    // The reading names the unit chosen for the shared abbreviation and the other units that share
    // it, and it closes the description.
    EXPECT_TRUE(Matcher().Match(QStringLiteral("5 ft to m"))[0].Description.endsWith(
        QStringLiteral("(\"ft\" is taken as Feet (10); it is shared by Feet (US Survey) (40) and Roman Feet (46))")));
    EXPECT_TRUE(Cups[0].Description.contains(QStringLiteral("\"cups\" is taken as Cups (")))
        << Cups[0].Description.toStdString();
    Converter.SetFormatter(nullptr);
}

TEST(SearchMatcher, TermsAreReadAsOneText)
{
    // The desktop hands over separate terms; read as one text, they must give the same answer as
    // "5 ft to m".
    const QList<TSearchResult> R = Matcher().Match(QStringList{"5", "ft", "to", "m"});
    ASSERT_EQ(R.size(), 1);
    EXPECT_EQ(R[0].Name, QStringLiteral("5 ft = 1.524 m"));
}

TEST(SearchMatcher, UnitNameGivesTheBestFewUnitsWithTheirMeasurement)
{
    const QList<TSearchResult> R = Matcher().Match(QStringLiteral("psi"));
    ASSERT_FALSE(R.isEmpty());
    // Unit lookups are capped at MostUnits results, and their relevance falls strictly from one
    // result to the next.
    EXPECT_LE(R.size(), TSearchMatcher::MostUnits);
    EXPECT_EQ(R[0].Name, QStringLiteral("PSI (psi)"));
    EXPECT_EQ(R[0].Description, QStringLiteral("Pressure"));
    EXPECT_FALSE(R[0].Conversion);
    EXPECT_TRUE(R[0].ProgramArguments.value(0).startsWith(QStringLiteral("--unit=")));
    for (qsizetype I = 1; I < R.size(); ++I) EXPECT_LT(R[I].Relevance, R[I - 1].Relevance);
    // Below 1.0, so a unit result never ranks level with a whole conversion.
    EXPECT_LT(R[0].Relevance, 1.0);

    // A text many units start with is cut to the best five.
    EXPECT_EQ(Matcher().Match(QStringLiteral("kilo")).size(), TSearchMatcher::MostUnits);
}

TEST(SearchMatcher, OrdinaryWordsAndBrokenConversionsGiveNothing)
{
    // The cases are empty or blank text, ordinary words, a two-letter fragment, units of different
    // measurements, a missing value, an unknown unit, a number beyond a double's range, and a
    // missing target unit.
    for (const char* Q : {"", " ", "firefox", "hello", "terminal", "ki", "5 ft to kg", "ft to m", "5 bananas to m",
                          "1e400 ft to m", "5 ft to"}) {
        SCOPED_TRACE(Q);
        EXPECT_TRUE(Matcher().Match(QString::fromUtf8(Q)).isEmpty());
    }
}

TEST(SearchMatcher, HostileTextGivesNothing)
{
    QString Surrogate = QStringLiteral("5 ft to m");
    // A lone high surrogate after the "5" makes the text invalid UTF-16.
    Surrogate.insert(1, QChar(0xD800));
    // The cases are 10 KiB texts, invalid UTF-8 bytes, a control character, numbers at or beyond a
    // double's range, and shell syntax, none of which may yield a result.
    const QString Cases[] = {
        QString(10 * 1024, QLatin1Char('m')),
        QStringLiteral("5 ft to m ") + QString(10 * 1024, QLatin1Char(' ')) + QStringLiteral("x"),
        QString::fromUtf8("5 \xff\xfe ft to \xc3\x28 m"),
        Surrogate,
        QStringLiteral("5 ft\x01 to m"),
        QStringLiteral("1e400 ft to m"),
        QStringLiteral("1e308 x 1e308 ft to m"),
        QStringLiteral("$(touch /tmp/x) ft to m"),
        QStringLiteral("5 ft to m; rm -rf ~"),
    };
    for (const QString& Q : Cases) {
        // Only the first 40 characters go into the trace, so a 10 KiB query does not flood the
        // failure output.
        SCOPED_TRACE(Q.left(40).toStdString());
        EXPECT_TRUE(Matcher().Match(Q).isEmpty());
    }
    // Too many words, each of them short.
    EXPECT_TRUE(Matcher().Match(QStringList(TSearchMatcher::MostTerms + 1, QStringLiteral("m"))).isEmpty());
}

TEST(SearchMatcher, ResultsAreFoundAgainByTheirIdentifiers)
{
    // Both kinds of result, a conversion and a list of units, must be rebuilt from their
    // identifiers alone with the same name, description and arguments.
    for (const char* Q : {"5 ft to m", "psi"}) {
        SCOPED_TRACE(Q);
        for (const TSearchResult& R : Matcher().Match(QString::fromUtf8(Q))) {
            const auto Again = Matcher().Result(R.Id);
            ASSERT_TRUE(Again.has_value()) << R.Id.toStdString();
            EXPECT_EQ(Again->Name, R.Name);
            EXPECT_EQ(Again->Description, R.Description);
            EXPECT_EQ(Again->ProgramArguments, R.ProgramArguments);
        }
    }
    // Malformed identifiers have no prefix, missing, extra, negative, out-of-range or non-numeric
    // fields, a convert text that is no conversion or overflows, or 10 KiB of digits, and each
    // must give no result.
    for (const QString& Id :
         {QString(), QStringLiteral("garbage"), QStringLiteral("unit:"), QStringLiteral("unit:1"),
          QStringLiteral("unit:99:0"), QStringLiteral("unit:-1:0"), QStringLiteral("unit:1:99999"),
          QStringLiteral("unit:1:2:3"), QStringLiteral("unit:a:b"), QStringLiteral("convert:psi"),
          QStringLiteral("convert:1e400 ft to m"), QStringLiteral("convert:") + QString(10 * 1024, QLatin1Char('5'))}) {
        SCOPED_TRACE(Id.left(40).toStdString());
        EXPECT_FALSE(Matcher().Result(Id).has_value());
    }
}

TEST(SearchMatcher, FinderOpensOnTheWordsTyped)
{
    EXPECT_EQ(TSearchMatcher::FinderArguments({QStringLiteral("pounds"), QStringLiteral("per")}),
              QStringList{QStringLiteral("--find=pounds per")});
    // A term of 10 KiB yields "--find=" with an empty text rather than passing the long word on.
    EXPECT_EQ(TSearchMatcher::FinderArguments({QString(10 * 1024, QLatin1Char('m'))}),
              QStringList{QStringLiteral("--find=")});
}

}  // namespace

namespace {

TEST(SearchMatcher, AnswersWithTheUsersUnitsAndNoticesWhenTheFileChanges)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString FileName = Dir.path() + QStringLiteral("/units.conf");
    // A matcher of its own, because pointing it at a user-units file changes it and the shared one
    // must stay as it was.
    TSearchMatcher M;
    M.SetUserUnitsFile(FileName);
    // Before the file exists, "bag" is unknown, so the conversion gives nothing.
    EXPECT_TRUE(M.Match(QStringLiteral("3 bag to kg")).isEmpty());

    TQelUnitConversion Converter;
    QString Error;
    // The callback edits the list in place, and returning true lets the update write the file.
    ASSERT_TRUE(QelUpdateUserUnitsFile(
        Converter, FileName,
        [](TQelUserUnitList& Units, QString&) {
            TQelUserUnitDefinition Bag;
            Bag.Name = QStringLiteral("bag");
            Bag.Measurement = ectMass;
            Bag.Unit = QStringLiteral("0");
            Bag.Value = 50;
            Units.append(Bag);
            return true;
        },
        Error));
    // The same matcher picks up the new file without being told; 3 × 50 = 150, the answer expected
    // below.
    const QList<TSearchResult> Conversion = M.Match(QStringLiteral("3 bag to kg"));
    ASSERT_EQ(Conversion.size(), 1);
    EXPECT_EQ(Conversion[0].Answer, QStringLiteral("150 kg"));
    const QList<TSearchResult> Unit = M.Match(QStringLiteral("bag"));
    ASSERT_FALSE(Unit.isEmpty());
    EXPECT_EQ(Unit[0].Name, QStringLiteral("bag"));
    EXPECT_EQ(Unit[0].Description, QStringLiteral("Mass"));

    // Removing the file must drop the user's unit again on the next query.
    ASSERT_TRUE(QFile::remove(FileName));
    EXPECT_TRUE(M.Match(QStringLiteral("3 bag to kg")).isEmpty());
}

}  // namespace
