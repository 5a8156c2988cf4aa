/*
 * Writes one SQL comparison from a column, an operator and a value held as text. sqlComparison
 * first puts the value through isSqlNumberValue, then treats an empty value apart, and otherwise
 * takes the text around the operands from a table.
 */
#include "eventlog/SqlOperator.h"

#include <QDebug>
#include <QRegularExpression>

#include <iterator>

namespace {

// How each operator writes "column value", indexed by operator.
struct Form
{
    const char *prefix;
    const char *infix;
    const char *suffix;
};
// The rows must keep the order of the SqlOperator enum, because op is the index: In is 8 and turns
// "1,2" into "c IN (1,2)".
const Form forms[] = {
    {"", " = ", ""}, // Equal
    {"", " <> ", ""}, // NotEqual
    {"", " LIKE ", ""}, // Like
    {"NOT ", " LIKE ", ""}, // NotLike
    {"", " > ", ""}, // Greater
    {"", " >= ", ""}, // GreaterOrEqual
    {"", " < ", ""}, // Less
    {"", " <= ", ""}, // LessOrEqual
    {"", " IN (", ")"}, // In
    {"", "", ""}, // Exists
    {"", " & (", ")"}, // BitAnd
};

} // namespace

bool isSqlNumberValue(int op, const QString &value)
{
    // Anchoring makes the whole value match, so "12" passes while "1 OR 1" fails. "1,2" passes for
    // In alone, and "1, 2" fails even there because of the space.
    static const QRegularExpression number(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+")));
    static const QRegularExpression numberList(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+(,-?[0-9]+)*")));
    if (value.isEmpty())
        return true;
    return (op == SqlOperator::In ? numberList : number).match(value).hasMatch();
}

QString sqlComparison(const QString &column, int op, const QString &value)
{
    if (!isSqlNumberValue(op, value)) {
        qWarning() << "sqlComparison rejected a value that is not a number:" << value;
        return {};
    }
    if (value.isEmpty()) {
        switch (op) {
        case SqlOperator::Equal:
            return column + QLatin1String(" IS NULL");
        case SqlOperator::NotEqual:
            return QLatin1String("NOT ") + column + QLatin1String(" IS NULL");
        case SqlOperator::Exists:
            return QLatin1String("EXISTS (") + column + QLatin1Char(')');
        default:
            return {};
        }
    }
    // The bounds check keeps an unknown operator from indexing outside the table.
    if (op < 0 || op >= int(std::size(forms)))
        return column + value;
    const Form &form = forms[op];
    return QLatin1String(form.prefix) + column + QLatin1String(form.infix) + value + QLatin1String(form.suffix);
}
