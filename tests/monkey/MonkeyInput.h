#pragma once
// The monkey's hands: random keys with modifiers and function keys, texts nobody would type on
// purpose, clipboard contents that are not even text, and clicks, double clicks, context menus and
// wheel turns at random points. Every choice comes from one seeded generator, so a run replays.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <random>

class QWidget;

class TMonkeyRandom {
public:
    explicit TMonkeyRandom(quint64 Seed) : FGen(Seed) {}
    // 0 .. N-1.
    int Below(int N) { return int(std::uniform_int_distribution<int>(0, N - 1)(FGen)); }
    bool Chance(double P) { return std::uniform_real_distribution<double>(0, 1)(FGen) < P; }
    template <class T, size_t N>
    const T& Pick(const T (&Items)[N])
    {
        return Items[Below(int(N))];
    }
    const QString& Pick(const QStringList& Items) { return Items[Below(int(Items.size()))]; }

private:
    std::mt19937_64 FGen;
};

// The hostile texts: numbers past every range, bracket heaps, kilobytes of digits, composite
// values of forty parts, right-to-left text and the words a number printer must never show.
const QStringList& HostileTexts();

// What one action did, for the report of a failed run.
struct TMonkeyAction {
    QString Text;
};

class TMonkeyHands {
public:
    explicit TMonkeyHands(TMonkeyRandom& Random) : FRandom(Random) {}

    // A random key with random modifiers, pressed and released on Target.
    QString PressRandomKey(QWidget* Target);
    // Presses Key (with Mods) on Target; the release is sent only while Target still exists.
    static void Press(QWidget* Target, int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier, const QString& Text = {});
    // Types one character, as the keyboard sends it (any character of Unicode).
    static void TypeChar(QWidget* Target, QChar C);
    // A text for typing: hostile, or random characters.
    QString RandomText();
    // Fills the clipboard (text, or bytes that are not UTF-8) and pastes on Target.
    QString Paste(QWidget* Target);
    // A click, double click, context menu, wheel turn or hover at a random point of Area (a
    // rectangle of Window's coordinates).
    QString Click(QWidget* Window, const QRect& Area);

private:
    TMonkeyRandom& FRandom;
};

// A short description of a widget: class, object name, window title.
QString MonkeyDescribe(const QWidget* W);
