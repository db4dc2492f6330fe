/*
 * Runs one calculator form from the command line without showing it. runCalcCommand parses the
 * arguments into a form name, INPUT=VALUE assignments and option flags, builds an Evaluator for
 * the form and applies the assignments in order. It then takes exactly one output path: a sweep
 * goes to printSweep, a circuit request (netlist, response or series) goes to printCircuit after
 * an evaluation that was not refused, and otherwise the results print as text lines or as one JSON
 * object. --list skips the form entirely and describes every calculator's inputs. The status is 0
 * when done, 1 for bad arguments or unknown names, and 2 when the calculation is refused.
 */
#include "app/calccommand.h"

#include "calc/circuitanalysis.h"
#include "calc/evaluation.h"
#include "calc/netlist.h"
#include "calc/numbers.h"
#include "calc/standardparts.h"
#include "calc/sweep.h"
#include "shell/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace zf {

namespace {

// Translates under the "calccommand" context, the same context QT_TRANSLATE_NOOP marks the source
// strings with, so those marked strings are the ones looked up.
QString text(const char *source) { return QCoreApplication::translate("calccommand", source); }

// Appends the newline before converting, so each call writes exactly one line; qPrintable goes
// through the local 8-bit encoding.
void print(FILE *to, const QString &line) { std::fputs(qPrintable(line + QLatin1Char('\n')), to); }

QString usage()
{
    return text(QT_TRANSLATE_NOOP("calccommand",
                                  "Uso: zefirante calc FORM [INGRESSO=VALORE]... [--sweep INGRESSO=DA:A:PUNTI[:log]] [--json] "
                                  "[--language it|en]\n"
                                  "     zefirante calc FORM [INGRESSO=VALORE]... [--netlist | --response DA:A:PUNTI] "
                                  "[--series E6|E12|E24|E48|E96] [--coil-q Q]\n"
                                  "     zefirante calc --list [--language it|en]\n"
                                  "Esegue il calcolo della finestra FORM senza aprirla e scrive i risultati, uno per "
                                  "riga, come la finestra li mostra.\n"
                                  "  INGRESSO=VALORE  un campo per nome (txtros=1.5, il punto o la virgola decimale "
                                  "delle impostazioni regionali), un gruppo di opzioni con l'indice dell'opzione "
                                  "(Option1=2), un elenco con il testo di una voce (cmbvalvole=\"EL 84\"), un disegno che si sceglie con un clic con 1 "
                                  "(Image2=1)\n"
                                  "  --json           un oggetto: per ogni risultato, per nome, "
                                  "{\"value\": numero, \"unit\": \"…\", \"text\": \"…\"}\n"
                                  "  --sweep INGRESSO=DA:A:PUNTI[:log]  fa variare un campo da DA ad A in PUNTI punti (in "
                                  "scala logaritmica con :log) e scrive la tabella: un'intestazione di nomi e unità, poi una "
                                  "riga per punto, separata da tabulazioni, col punto decimale; dove la finestra rifiuta il "
                                  "punto, celle vuote e il suo messaggio nella colonna Nota. Con --json, un oggetto con le "
                                  "colonne e le righe\n"
                                  "  --list           ogni finestra con il suo titolo e i suoi ingressi (nome, unità, "
                                  "intervallo)\n"
                                  "  --netlist        la netlist SPICE del circuito progettato dalla finestra\n"
                                  "  --response DA:A:PUNTI  la risposta del circuito in PUNTI frequenze da DA ad A Hz, "
                                  "equidistanti in scala logaritmica: una riga di intestazione, poi frequenza in Hz, "
                                  "|S21| in dB e ROS d'ingresso, separati da tabulazioni, con il punto decimale\n"
                                  "  --series SERIE   i valori normalizzati della serie più vicini a quelli calcolati; "
                                  "da sola, la tabella delle parti: calcolato, normalizzato, differenza in %\n"
                                  "  --coil-q Q       le bobine che non hanno un Q proprio hanno questo Q a ogni "
                                  "frequenza (una resistenza in serie ωL/Q; nella netlist, quella alla frequenza di progetto)\n"
                                  "Stato di uscita: 0 calcolato, 1 finestra, ingresso o valore sconosciuto, 2 calcolo "
                                  "rifiutato (il messaggio della finestra su standard error)."));
}

// Gives an empty column when the range has no bounds at all. An infinite end prints as an
// ellipsis, so a range from 0 to infinity reads as formatGeneral(0) followed by " … …".
QString rangeText(const Range &range)
{
    if (!range.isBounded())
        return {};
    const auto end = [](double x) { return std::isinf(x) ? QStringLiteral("…") : formatGeneral(x); };
    return end(range.from) + QStringLiteral(" … ") + end(range.to);
}

// Prints one line per form, with the form name and caption separated by a tab, then one line per
// input. Each input line starts with an empty column, so inputs indent under their form. Fields
// add prompt, unit symbol and range. Pictures, option groups and lists add the prompt and the
// choices joined by " | ". Only option groups number their choices, counting from firstIndex: with
// firstIndex 1 and choices A and B the column reads "1: A | 2: B", the index an OptionN=INDEX
// assignment expects.
int list()
{
    for (const QString &form : calculatorForms()) {
        Evaluator evaluator(form);
        print(stdout, form + QLatin1Char('\t') + evaluator.caption());
        for (const InputDescription &input : evaluator.inputs()) {
            QStringList columns{QString(), input.name};
            switch (input.kind) {
            case InputDescription::Kind::Field:
                columns << input.prompt << input.unit.symbol() << rangeText(input.range);
                break;
            case InputDescription::Kind::Picture:
            case InputDescription::Kind::Options:
            case InputDescription::Kind::List: {
                QStringList choices;
                for (int i = 0; i < input.choices.size(); ++i)
                    choices << (input.kind == InputDescription::Kind::Options
                                    ? QStringLiteral("%1: %2").arg(input.firstIndex + i).arg(input.choices[i])
                                    : input.choices[i]);
                columns << input.prompt << choices.join(QStringLiteral(" | "));
                break;
            }
            }
            print(stdout, columns.join(QLatin1Char('\t')));
        }
    }
    return 0;
}

// A number for a table a program reads: the point, enough digits.
QString plain(double value) { return QString::number(value, 'g', 8); }

// asked() is true when any of netlist, response or series was given, and printCircuit serves them
// in that priority order. coilQuality on its own never makes a request.
struct CircuitRequest {
    bool netlist = false;
    QString response;  // FROM:TO:POINTS
    std::optional<ESeries> series;
    double coilQuality = 0;  // 0: coils without a Q of their own stay lossless
    bool asked() const { return netlist || !response.isEmpty() || series; }
};

int printCircuit(const Evaluator &evaluator, const QString &form, const CircuitRequest &request)
{
    // With no circuit for these inputs the status is 1 and nothing goes to standard output.
    std::vector<NamedCircuit> circuits = evaluator.circuits();
    if (circuits.empty()) {
        print(stderr, text(QT_TRANSLATE_NOOP("calccommand", "zefirante calc: %1 non progetta un circuito con questi "
                                                            "ingressi")).arg(form));
        return 1;
    }
    // Coil losses go into every circuit before the copy is taken, so the computed values and the
    // standard ones share the same coil Q and differ only by the series rounding.
    for (NamedCircuit &c : circuits)
        c.circuit = withCoilQuality(c.circuit, request.coilQuality);
    // Keeps the values as calculated. The parts table reads them back by the same circuit index i
    // and part index p as the rounded circuits.
    std::vector<NamedCircuit> computed = circuits;
    if (request.series)
        for (NamedCircuit &c : circuits)
            c.circuit = withStandardValues(c.circuit, *request.series);
    QString title = evaluator.circuitTitle();
    if (request.series)
        title += QStringLiteral(" (") + seriesName(*request.series) + QLatin1Char(')');
    // The netlist takes precedence: when --response is also given, only the netlist prints.
    if (request.netlist) {
        std::fputs(qPrintable(spiceNetlist(title, circuits)), stdout);
        return 0;
    }
    if (!request.response.isEmpty()) {
        // For example "1e6:30e6:101" gives from 1e6, to 3e7 and 101 points. A different count of
        // fields, a non-number, from ≤ 0 (NaN included, through the negated comparison), to ≤
        // from, or fewer than 2 points ends with status 1.
        const QStringList sweep = request.response.split(QLatin1Char(':'));
        bool ok[3] = {false, false, false};
        const double from = sweep.value(0).toDouble(&ok[0]), to = sweep.value(1).toDouble(&ok[1]);
        const int points = sweep.value(2).toInt(&ok[2]);
        if (sweep.size() != 3 || !ok[0] || !ok[1] || !ok[2] || !(from > 0) || !(to > from) || points < 2) {
            print(stderr, text(QT_TRANSLATE_NOOP("calccommand", "zefirante calc: --response vuole DA:A:PUNTI, "
                                                                "0 < DA < A, almeno 2 punti: %1")).arg(request.response));
            return 1;
        }
        const std::vector<double> f = logarithmicSweep(from, to, points);
        // Adds one column pair per circuit. A named circuit suffixes its columns, so the name "lp"
        // gives S21_dB_lp and SWR_lp, and several circuits share one table.
        QStringList header{QStringLiteral("frequency_Hz")};
        std::vector<std::vector<ResponsePoint>> responses;
        for (const NamedCircuit &c : circuits) {
            const QString suffix = c.name.isEmpty() ? QString() : QStringLiteral("_") + c.name;
            header << QStringLiteral("S21_dB") + suffix << QStringLiteral("SWR") + suffix;
            responses.push_back(circuitResponse(c.circuit, f));
        }
        print(stdout, header.join(QLatin1Char('\t')));
        // Each response vector is indexed like f, so row k holds the frequency and every circuit's
        // |S21| and SWR at that frequency.
        for (std::size_t k = 0; k < f.size(); ++k) {
            QStringList row{plain(f[k])};
            for (const auto &r : responses)
                row << plain(r[k].s21dB()) << plain(r[k].swr());
            print(stdout, row.join(QLatin1Char('\t')));
        }
        return 0;
    }
    // The parts, computed and standard.
    print(stdout, QStringLiteral("part\tunit\tcomputed\t%1\tdifference_%").arg(seriesName(*request.series)));
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const QString suffix = circuits[i].name.isEmpty() ? QString() : QStringLiteral("_") + circuits[i].name;
        for (std::size_t p = 0; p < circuits[i].circuit.parts.size(); ++p) {
            const CircuitPart &standard = circuits[i].circuit.parts[p];
            const double value = computed[i].circuit.parts[p].value;
            // Any part that is neither an inductor nor a capacitor is listed in ohms.
            const QString unit = standard.kind == CircuitPart::Kind::Inductor    ? QStringLiteral("H")
                                 : standard.kind == CircuitPart::Kind::Capacitor ? QStringLiteral("F")
                                                                                 : QStringLiteral("Ω");
            // The difference is given in percent of the computed value, with two decimals:
            // computed 1.0e-6 and standard 1.2e-6 give 20.00.
            print(stdout, QStringList{standard.name + suffix, unit, plain(value), plain(standard.value),
                                      QString::number(100 * (standard.value - value) / value, 'f', 2)}
                              .join(QLatin1Char('\t')));
        }
    }
    return 0;
}

// JSON has no NaN or infinity, so a missing value and a non-finite one both become null.
QJsonValue number(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Describes a column by name, prompt and unit symbol. It is used both for the swept input and for
// each result.
QJsonObject columnObject(const SweepColumn &column)
{
    return {{QStringLiteral("name"), column.name},
            {QStringLiteral("prompt"), column.prompt},
            {QStringLiteral("unit"), column.unit.symbol()}};
}

int printSweep(Evaluator &evaluator, const SweepRange &range, bool json)
{
    // Only a numeric Field can be swept. The loop checks every input without stopping, and the
    // flag stays true once any input matches the name.
    bool isField = false;
    for (const InputDescription &input : evaluator.inputs())
        isField = isField || (input.name == range.input && input.kind == InputDescription::Kind::Field && input.numeric);
    if (!isField) {
        print(stderr, text(QT_TRANSLATE_NOOP("calccommand", "zefirante calc: %1 non è un campo numerico della finestra"))
                          .arg(range.input));
        return 1;
    }
    const SweepTable table = sweep(evaluator, range);
    // Without --json, the table's own text form is printed unchanged.
    if (!json) {
        std::fputs(qPrintable(tableAsText(table)), stdout);
        return 0;
    }
    QJsonArray results, rows;
    for (const SweepColumn &c : table.results)
        results.append(columnObject(c));
    for (const SweepRow &row : table.rows) {
        // Each row keys the swept value by the input's name and each result by its own name. A row
        // with a reason also carries a "note" key.
        QJsonObject values{{table.input.name, row.x}};
        for (std::size_t i = 0; i < table.results.size(); ++i)
            values.insert(table.results[i].name, number(row.values[i]));
        if (!row.reason.isEmpty())
            values.insert(QStringLiteral("note"), row.reason);
        rows.append(values);
    }
    const QJsonObject document{{QStringLiteral("input"), columnObject(table.input)},
                               {QStringLiteral("results"), results},
                               {QStringLiteral("rows"), rows}};
    // Writes one indented JSON document holding the input column, the result columns and the rows.
    std::fputs(QJsonDocument(document).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

} // namespace

int runCalcCommand(const QStringList &arguments)
{
    bool json = false, listing = false;
    CircuitRequest circuit;
    QString form;
    QStringList assignments;
    std::optional<SweepRange> sweepRange;
    // Starts at index 2, since main sends here only when arguments[1] is "calc" and arguments[0]
    // is the program.
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--sweep") || a.startsWith(QLatin1String("--sweep="))) {
            // Accepts both --sweep=RANGE, cutting off the eight characters of "--sweep=", and
            // --sweep RANGE. With nothing after --sweep, an empty string reaches parseSweep, and
            // its error message is printed with status 1.
            const QString range = a.startsWith(QLatin1String("--sweep=")) ? a.mid(8)
                                  : ++i < arguments.size()               ? arguments[i]
                                                                         : QString();
            QString error;
            sweepRange = parseSweep(range, &error);
            if (!sweepRange) {
                print(stderr, QStringLiteral("zefirante calc: ") + error);
                return 1;
            }
        } else if (a == QLatin1String("--list")) {
            listing = true;
        } else if (a == QLatin1String("--netlist")) {
            circuit.netlist = true;
        } else if (a == QLatin1String("--response") && i + 1 < arguments.size()) {
            circuit.response = arguments[++i];
        } else if (a == QLatin1String("--series") && i + 1 < arguments.size()) {
            circuit.series = parseSeries(arguments[++i]);
            if (!circuit.series) {
                print(stderr, text(QT_TRANSLATE_NOOP("calccommand", "zefirante calc: serie sconosciuta: %1 "
                                                                    "(E6, E12, E24, E48 o E96)")).arg(arguments[i]));
                return 1;
            }
        } else if (a == QLatin1String("--coil-q") && i + 1 < arguments.size()) {
            bool ok = false;
            circuit.coilQuality = arguments[++i].toDouble(&ok);
            if (!ok || !(circuit.coilQuality > 0) || !std::isfinite(circuit.coilQuality)) {
                print(stderr, text(QT_TRANSLATE_NOOP("calccommand", "zefirante calc: --coil-q vuole un numero "
                                                                    "positivo: %1")).arg(arguments[i]));
                return 1;
            }
        } else if (a == QLatin1String("--language")) {
            // main already applied the language before the application existed; here only its
            // value is stepped over, and the --language=xx form is passed by the next, empty
            // branch.
            ++i;  // read before the application was made
        } else if (a.startsWith(QLatin1String("--language="))) {
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            print(stdout, usage());
            return 0;
        } else if (a.startsWith(QLatin1Char('-'))) {
            print(stderr, text(QT_TRANSLATE_NOOP("calccommand", "zefirante calc: opzione sconosciuta: %1")).arg(a));
            print(stderr, usage());
            return 1;
        } else if (form.isEmpty()) {
            form = a;
        } else {
            assignments << a;
        }
    }
    // --list wins over everything else, including a form name given with it.
    if (listing)
        return list();
    if (form.isEmpty()) {
        print(stderr, usage());
        return 1;
    }
    Evaluator evaluator(form);
    if (!evaluator.error().isEmpty()) {
        print(stderr, QStringLiteral("zefirante calc: ") + evaluator.error());
        return 1;
    }
    for (const QString &assignment : assignments) {
        // Splits at the first '=', so a value may itself contain '='. A missing '=' (-1) or an
        // empty name such as "=5" (0) is refused.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            print(stderr, text(QT_TRANSLATE_NOOP("calccommand", "zefirante calc: %1 non è INGRESSO=VALORE")).arg(assignment));
            return 1;
        }
        // Applies the assignments in command-line order. A nonempty answer names the unknown input
        // or value and ends the run with status 1.
        const QString wrong = evaluator.set(assignment.left(equals), assignment.mid(equals + 1));
        if (!wrong.isEmpty()) {
            print(stderr, QStringLiteral("zefirante calc: ") + wrong);
            return 1;
        }
    }
    // A sweep replaces the single evaluation, so a refused point shows up in its rows rather than
    // in the exit status.
    if (sweepRange)
        return printSweep(evaluator, *sweepRange, json);
    const Evaluation evaluation = evaluator.evaluate();
    // Every message goes to standard error whether or not the calculation was refused; only a
    // refusal turns the status into 2.
    for (const Message &m : evaluation.messages)
        print(stderr, m.prompt);
    if (evaluation.refused())
        return 2;
    // A missing circuit module is reported as CircuitModuleMissing; its text is printed and the
    // status is 1.
    if (circuit.asked()) {
        try {
            return printCircuit(evaluator, form, circuit);
        } catch (const CircuitModuleMissing &missing) {
            print(stderr, QStringLiteral("zefirante calc: ") + QString::fromStdString(missing.what()));
            return 1;
        }
    }
    // Results are keyed by name, so a later result with a repeated name replaces the earlier one
    // in JSON. Plain output prints each result's text in order.
    if (json) {
        QJsonObject results;
        for (const EvaluatedResult &r : evaluation.results)
            results.insert(r.name, QJsonObject{{QStringLiteral("value"), number(r.value)},
                                               {QStringLiteral("unit"), r.unit.symbol()},
                                               {QStringLiteral("text"), r.text}});
        std::fputs(QJsonDocument(results).toJson(QJsonDocument::Indented).constData(), stdout);
    } else {
        for (const EvaluatedResult &r : evaluation.results)
            print(stdout, r.text);
    }
    return 0;
}

} // namespace zf
