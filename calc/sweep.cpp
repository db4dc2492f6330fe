/*
 * Sweeps one input of an Evaluator across a range and writes the results as a delimited table.
 * parseSweep reads "INPUT=FROM:TO:POINTS[:log|lin]" into a SweepRange and checks it with
 * sweepProblem. sweepValues spreads the points over the range. sweep sets each point on the
 * evaluator as typed text, evaluates it, and converts every chosen numeric result into the unit of
 * the column. The column and its unit come from the first point that gave any results. tableAsText
 * then writes a header line and one line per point, using cellNumber for the numbers and cell for
 * quoting.
 */
#include "calc/sweep.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

// Looks the text up in the "sweep" translation context; the sources marked with QT_TRANSLATE_NOOP
// are the texts as written here.
QString said(const char *source) { return QCoreApplication::translate("sweep", source); }

// A value in `from`, in `to` where both are the same kind of unit.
std::optional<double> converted(double value, const Unit &from, const Unit &to)
{
    if (from == to)
        return value;
    // Units sharing an SI symbol convert through their factors: 2 in a unit whose factor is 1e-3,
    // taken to one whose factor is 1, gives 0.002. Anything else gives none, which leaves the cell
    // empty.
    if (from.siSymbol() == to.siSymbol() && from.isNumber() && to.isNumber())
        return value * from.siFactor() / to.siFactor();
    return std::nullopt;
}

// Every digit a double needs to read back, with the separator asked for.
QString cellNumber(double x, QChar decimalSeparator)
{
    // The fewest significant digits that read back exactly, written out in
    // full where a spreadsheet reads that best, with an exponent beyond.
    int digits = 1;
    // 0.1 reads back at 1 digit, while 1/3 needs 16 or 17; 17 significant digits are enough for
    // any finite double to read back.
    while (digits < 17 && QString::number(x, 'g', digits).toDouble() != x)
        ++digits;
    QString text;
    const double magnitude = std::fabs(x);
    if (x == 0) {
        text = QStringLiteral("0");
    } else if (magnitude >= 1e-6 && magnitude < 1e15) {
        // For 1234.5 the loop finds 5 digits and floor(log10) is 3, so decimals = 5-1-3 = 1 and
        // the text is "1234.5". For 1e14, decimals = max(0, 1-1-14) = 0, giving "100000000000000".
        const int decimals = std::max(0, digits - 1 - int(std::floor(std::log10(magnitude))));
        text = QString::number(x, 'f', decimals);
    } else {
        // Outside that range the text takes exponent form, for example 1e-07.
        text = QString::number(x, 'g', digits);
    }
    // Only the point is swapped: no grouping separator is ever written, so a spreadsheet reads the
    // number back under either setting.
    if (decimalSeparator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

QString cell(const QString &text, QChar fieldSeparator)
{
    // Tab-separated text is not quoted: tabs and newlines inside a cell become spaces instead.
    if (fieldSeparator == QLatin1Char('\t')) {
        QString flat = text;
        flat.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return flat;
    }
    // Any other separator quotes a cell only when it holds the separator, a quote or a newline.
    // Inner quotes are doubled, so a"b becomes "a""b".
    if (!text.contains(fieldSeparator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

std::vector<double> sweepValues(const SweepRange &range)
{
    std::vector<double> values;
    // A range that sweepProblem rejects gives no points at all.
    if (!sweepProblem(range).isEmpty())
        return values;
    values.reserve(std::size_t(range.points));
    const int last = range.points - 1;
    for (int i = 0; i <= last; ++i) {
        // last is at least 1, because points is at least 2, so t runs from 0 to 1 without a
        // division by zero.
        const double t = double(i) / last;
        double x;
        if (range.logarithmic) {
            // As a ratio raised to a power, which lands on the decades exactly (10·100^0.5 is 100).
            x = range.from * std::pow(range.to / range.from, t);
        } else {
            // From 0 to 10 over 5 points, t steps by 0.25, giving 0, 2.5, 5, 7.5 and 10.
            x = range.from + (range.to - range.from) * t;
        }
        // The ends exactly as given, whatever the rounding between.
        values.push_back(i == 0 ? range.from : i == last ? range.to : x);
    }
    return values;
}

QString sweepProblem(const SweepRange &range)
{
    // The checks run in order and the first that fails gives the message; an empty text means the
    // range is usable. from equal to to is accepted.
    if (range.points < 2)
        return said(QT_TRANSLATE_NOOP("sweep", "servono almeno due punti"));
    if (range.points > 100000)
        return said(QT_TRANSLATE_NOOP("sweep", "al massimo 100000 punti"));
    if (!std::isfinite(range.from) || !std::isfinite(range.to))
        return said(QT_TRANSLATE_NOOP("sweep", "gli estremi devono essere numeri finiti"));
    // Two negative ends pass, since their ratio is positive: -1 to -100 sweeps logarithmically.
    if (range.logarithmic && (range.from == 0 || range.to == 0 || (range.from < 0) != (range.to < 0)))
        return said(QT_TRANSLATE_NOOP("sweep", "una scala logaritmica vuole estremi dello stesso segno, diversi da zero"));
    return {};
}

bool spansMoreThanADecade(double from, double to)
{
    // Zero, mixed signs or an end that is not finite count as no span at all.
    if (from == 0 || to == 0 || (from < 0) != (to < 0) || !std::isfinite(from) || !std::isfinite(to))
        return false;
    // Strictly more than a factor of ten: 1 to 10 gives false, 1 to 10.5 gives true.
    return std::fabs(std::log10(std::fabs(to) / std::fabs(from))) > 1;
}

std::optional<SweepRange> parseSweep(const QString &text, QString *error)
{
    const auto wrong = [&](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    // Rejects both a text with no '=' and a text that starts with one.
    if (equals <= 0)
        return wrong(said(QT_TRANSLATE_NOOP("sweep", "%1 non è INGRESSO=DA:A:PUNTI[:log]")).arg(text));
    const QStringList parts = text.mid(equals + 1).split(QLatin1Char(':'));
    if (parts.size() < 3 || parts.size() > 4 || (parts.size() == 4 && parts[3].trimmed() != QLatin1String("log")
                                                  && parts[3].trimmed() != QLatin1String("lin")))
        return wrong(said(QT_TRANSLATE_NOOP("sweep", "%1 non è INGRESSO=DA:A:PUNTI[:log]")).arg(text));
    SweepRange range;
    range.input = text.left(equals).trimmed();
    bool fromOk = false, toOk = false, pointsOk = false;
    // "R1 = 10:1000:3:log" gives input R1, from 10, to 1000, 3 points, logarithmic. The C locale
    // makes '.' the decimal separator whatever the regional settings are.
    range.from = QLocale::c().toDouble(parts[0].trimmed(), &fromOk);
    range.to = QLocale::c().toDouble(parts[1].trimmed(), &toOk);
    // The count must be a whole number, so "5.0" is refused.
    range.points = parts[2].trimmed().toInt(&pointsOk);
    // "lin" is accepted and means the same as giving no fourth part.
    range.logarithmic = parts.size() == 4 && parts[3].trimmed() == QLatin1String("log");
    if (!fromOk || !toOk || !pointsOk)
        return wrong(said(QT_TRANSLATE_NOOP("sweep", "%1 non è INGRESSO=DA:A:PUNTI[:log]")).arg(text));
    // The range's problem is prefixed with the whole text that was given.
    if (const QString problem = sweepProblem(range); !problem.isEmpty())
        return wrong(text + QStringLiteral(": ") + problem);
    return range;
}

QString asTypedNumber(double x)
{
    // Zero and values that are not finite are both typed as "0".
    if (x == 0 || !std::isfinite(x))
        return QStringLiteral("0");
    // Fifteen significant digits, written out in full: a field reads no exponent.
    const int magnitude = int(std::floor(std::log10(std::fabs(x))));
    // For 1234.5678 the magnitude is 3, so 11 decimals are written, "1234.56780000000", and the
    // trailing zeros are then cut to "1234.5678". The upper bound of 340 covers the smallest
    // subnormals, near 1e-324.
    const int decimals = std::clamp(14 - magnitude, 0, 340);
    QString text = QString::number(x, 'f', decimals);
    // Without a point (1e20 prints with 0 decimals) there are no trailing zeros to cut, and the
    // zeros of the whole number must stay.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

SweepTable sweep(Evaluator &evaluator, const SweepRange &range, const QStringList &results)
{
    SweepTable table;
    table.input.name = range.input;
    table.input.prompt = range.input;

    const std::vector<double> xs = sweepValues(range);
    std::vector<Evaluation> evaluations;
    evaluations.reserve(xs.size());
    // Named as they read once calculated (a prompt that a calculation writes
    // reads only then): the first point that gives results names them.
    std::vector<ResultDescription> declared;
    for (double x : xs) {
        // A value the evaluator refuses becomes an evaluation holding only that message, so its
        // row gets empty values and the message as its reason.
        if (const QString wrong = evaluator.set(range.input, asTypedNumber(x)); !wrong.isEmpty()) {
            Evaluation refused;
            refused.messages.push_back({wrong, QString()});
            evaluations.push_back(refused);
            continue;
        }
        evaluations.push_back(evaluator.evaluate());
        if (declared.empty() && !evaluations.back().results.empty())
            declared = evaluator.numericResults();
    }
    // No point gave results, so the names are read as they stand after the last point.
    if (declared.empty())
        declared = evaluator.numericResults();
    // The input's prompt and unit as the options given make them (an option
    // may rename a field), read once they are applied.
    for (const InputDescription &input : evaluator.inputs())
        if (input.name == range.input) {
            // The prompt and unit are read after the last point. An input not found keeps its name
            // as prompt and a default unit.
            table.input.prompt = input.prompt;
            table.input.unit = input.unit;
        }
    // Trailing colons and spaces go, so a prompt "Length: " heads its column as "Length".
    while (table.input.prompt.endsWith(QLatin1Char(':')) || table.input.prompt.endsWith(QLatin1Char(' ')))
        table.input.prompt.chop(1);
    // A name asked for that the evaluator never declared is dropped without notice.
    for (const ResultDescription &r : declared)
        if (results.isEmpty() || results.contains(r.name))
            table.results.push_back({r.name, r.prompt, r.unit});
    if (!results.isEmpty()) {
        // In the order asked for.
        std::vector<SweepColumn> ordered;
        // Rebuilt in the order of `results`; a name listed twice gives two columns.
        for (const QString &name : results)
            for (const SweepColumn &c : table.results)
                if (c.name == name)
                    ordered.push_back(c);
        table.results = ordered;
    }

    table.rows.reserve(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const Evaluation &e = evaluations[i];
        SweepRow row;
        row.x = xs[i];
        bool missing = false;
        for (const SweepColumn &column : table.results) {
            std::optional<double> value;
            // Should a name occur twice among the results, the last finite one decides. A unit
            // that cannot be converted leaves the value as none.
            for (const EvaluatedResult &r : e.results)
                if (r.name == column.name && r.value && std::isfinite(*r.value))
                    value = converted(*r.value, r.unit, column.unit);
            missing = missing || !value;
            row.values.push_back(value);
        }
        QStringList messages;
        for (const Message &m : e.messages)
            messages << m.prompt.simplified();
        // The evaluator's messages take precedence; the note about a missing result is written
        // only when there are none.
        if (!messages.isEmpty())
            row.reason = messages.join(QStringLiteral(" "));
        else if (missing)
            row.reason = said(QT_TRANSLATE_NOOP("sweep", "la finestra non mostra questo risultato qui"));
        table.rows.push_back(std::move(row));
    }
    return table;
}

QString columnHeading(const SweepColumn &column)
{
    // The unit's symbol goes in brackets only for a numeric unit that has one, for example
    // "Frequency [Hz]".
    const QString symbol = column.unit.isNumber() ? column.unit.symbol() : QString();
    return symbol.isEmpty() ? column.prompt : column.prompt + QStringLiteral(" [") + symbol + QLatin1Char(']');
}

QString tableAsText(const SweepTable &table, QChar decimalSeparator, QChar fieldSeparator)
{
    QStringList header{cell(columnHeading(table.input), fieldSeparator)};
    for (const SweepColumn &c : table.results)
        header << cell(columnHeading(c), fieldSeparator);
    // A last "Nota" column holds each row's reason, so every line has the same number of cells.
    header << cell(said(QT_TRANSLATE_NOOP("sweep", "Nota")), fieldSeparator);
    QString text = header.join(fieldSeparator) + QLatin1Char('\n');
    for (const SweepRow &row : table.rows) {
        QStringList cells{cell(cellNumber(row.x, decimalSeparator), fieldSeparator)};
        for (const std::optional<double> &v : row.values)
            cells << (v ? cell(cellNumber(*v, decimalSeparator), fieldSeparator) : QString());
        cells << cell(row.reason, fieldSeparator);
        text += cells.join(fieldSeparator) + QLatin1Char('\n');
    }
    return text;
}

} // namespace zf
