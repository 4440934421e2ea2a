/*
 * Looks up math error text by language and throws it as EMathError.
 */
#include "Qel.Math.Globals.h"

QString MathErrorText(TQelResMath Item, TQelMathLanguage Language)
{
    return QelMathStrings().GetName(Language.value_or(QelDefaultLanguage()), Item);
}

void RaiseMathError(TQelResMath Item, TQelMathLanguage Language) { throw EMathError(MathErrorText(Item, Language)); }
