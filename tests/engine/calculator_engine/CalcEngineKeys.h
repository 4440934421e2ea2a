/*
 * Turns each blank-separated word into one engine call: an all-digit word becomes one InputDigit
 * call per character, and any other word must match a name in a fixed table of engine members. A
 * word that matches nothing marks the running test as failed but does not stop the remaining keys.
 */
#pragma once
// Drives a calculator engine from a line of keys, one key per blank-separated word, the way the
// calculator window presses them. A word made of digits presses each digit.

#include "Qel.Calculator.Engine.h"

#include <gtest/gtest.h>

#include <QStringList>

inline void PressKeys(TQelCalcEngine& E, const QString& Keys)
{
    using Op = void (TQelCalcEngine::*)();
    // Built once on first use because it is a static local. Names match exactly and case matters,
    // so "C" clears the entry while "AC" clears everything, and "=" and "=?" are different keys.
    static const QList<QPair<QString, Op>> Table = {
        {".", &TQelCalcEngine::InputDecimalSeparator},
        {",", &TQelCalcEngine::InputThousandsSeparator},
        {"+", &TQelCalcEngine::DoAdd},
        {"-", &TQelCalcEngine::DoSubtract},
        {"*", &TQelCalcEngine::DoMultiply},
        {"/", &TQelCalcEngine::DoDivide},
        {"^", &TQelCalcEngine::DoPower},
        {"%", &TQelCalcEngine::DoPercent},
        {"(", &TQelCalcEngine::InputLeftBracket},
        {")", &TQelCalcEngine::InputRightBracket},
        {"=", &TQelCalcEngine::DoEquals},
        {"exp", &TQelCalcEngine::DoExp},
        {"+/-", &TQelCalcEngine::DoChangeSign},
        {"bs", &TQelCalcEngine::InputBackspace},
        {"inv", &TQelCalcEngine::DoInv},
        {"hyp", &TQelCalcEngine::DoHyp},
        {"sin", &TQelCalcEngine::DoSin},
        {"cos", &TQelCalcEngine::DoCos},
        {"tan", &TQelCalcEngine::DoTan},
        {"log", &TQelCalcEngine::DoLog},
        {"ln", &TQelCalcEngine::DoLN},
        {"lg2", &TQelCalcEngine::DoLg2},
        {"sqrt", &TQelCalcEngine::DoSqRoot},
        {"x2", &TQelCalcEngine::DoSquare},
        {"1/x", &TQelCalcEngine::DoInvert},
        {"abs", &TQelCalcEngine::DoAbs},
        {"floor", &TQelCalcEngine::DoFloor},
        {"ceil", &TQelCalcEngine::DoCeiling},
        {"sign", &TQelCalcEngine::DoSign},
        {"gamma", &TQelCalcEngine::DoGamma},
        {"lngamma", &TQelCalcEngine::DoLnGamma},
        {"pi", &TQelCalcEngine::InputPi},
        {"e", &TQelCalcEngine::InputNaturalConstant},
        {"rnd", &TQelCalcEngine::InputRandom},
        {"M+", &TQelCalcEngine::MemoryAdd},
        {"M-", &TQelCalcEngine::MemorySubtract},
        {"MR", &TQelCalcEngine::MemoryRecall},
        {"MC", &TQelCalcEngine::MemoryClear},
        {"C", &TQelCalcEngine::ClearDisplay},
        {"AC", &TQelCalcEngine::AllClear},
        {"=?", &TQelCalcEngine::DoResult},
    };
    // SkipEmptyParts drops empty words from doubled, leading or trailing blanks, so an empty key
    // line presses nothing.
    for (const QString& Key : Keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool Digits = true;
        // Stays true only if every character is 0 to 9, so words like "x2" or "1/x" fall through
        // to the table.
        for (QChar C : Key) Digits = Digits && C >= QLatin1Char('0') && C <= QLatin1Char('9');
        if (Digits) {
            // Subtracting '0' gives the digit's value, for example '7' gives 7, so "007" presses
            // 0, 0 and 7.
            for (QChar C : Key) E.InputDigit(C.unicode() - u'0');
            continue;
        }
        bool Found = false;
        for (const auto& [Name, Fn] : Table)
            if (Name == Key) {
                (E.*Fn)();
                Found = true;
                break;
            }
        // ADD_FAILURE is non-fatal, so the later words are still pressed.
        if (!Found) ADD_FAILURE() << "unknown key " << Key.toStdString();
    }
}
