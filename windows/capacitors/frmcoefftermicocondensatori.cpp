#include "windows/capacitors/frmcoefftermicocondensatori.h"

#include "calc/fittedlabel.h"
#include "calc/grouping.h"
#include "calc/layout.h"
#include "calc/windowregistry.h"
#include "windows/capacitors/sheettable.h"

#include <QLabel>
#include <QFont>
#include <QPainter>
#include <QPushButton>

#include <iterator>

namespace zf {

namespace {

// Code and coefficient, the texts as the sheet prints them (blanks included).
const char *const kCodes[][2] = {
    {" P 100", "+100"},  {" P 033", "+  33"}, {" NP  0", "     0"}, {" N 033", "-  33"},
    {" N 047", "-  47"}, {" N 075", "-  75"}, {" N 150", "- 150"},  {" N 220", "- 220"},
    {" N 330", "- 330"}, {" N 470", "- 470"}, {" N 750", "- 750"},  {" N 1500", "-1500"},
};

// A coefficient with its sign in a column of its own on the left and its
// digits on the right: the blanks written between them line the column up
// only in the font they were counted for. The text stays as written.
class CoefficientCell : public FittedLabel
{
public:
    using FittedLabel::FittedLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QString digits = text();
        QString sign;
        if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) {
            sign = digits.left(1);
            digits.remove(0, 1);
        }
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        const QRect r = contentsRect();
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, sign);
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, digits.trimmed());
    }
};

} // namespace

frmcoefftermicocondensatori::frmcoefftermicocondensatori()
    : CalculatorWindow(Kind::Reference, tr("COEFFICIENTE TERMICO CONDENSATORI"), {4000, 6000})
{
    QGridLayout *cells = ruledTable("tabella");
    QWidget *table = cells->parentWidget();
    auto addCell = [&](const QString &name, const QString &caption, int r, int c, bool heading) {
        const bool coefficient = !heading && c == 1;
        QLabel *cell = coefficient ? declare(new CoefficientCell(caption, table), Id(name))
                                   : label(Id(name), caption, {}, table);
        cell->setTextFormat(Qt::PlainText);
        // The codes carry their own blanks: a fixed-pitch face keeps them
        // lined up as printed, and the coefficients take the same face so
        // that the rows keep one height.
        if (!heading) {
            QFont f = cell->font();
            f.setFamily(QStringLiteral("monospace"));
            f.setStyleHint(QFont::TypeWriter);
            cell->setFont(f);
        }
        const Qt::Alignment across = heading ? Qt::AlignHCenter : c == 0 ? Qt::AlignLeft : Qt::AlignRight;
        styleTableCell(cell, heading, across | Qt::AlignVCenter);
        cells->addWidget(cell, r, c);
    };
    addCell(QStringLiteral("lbltipo"), tr("T I P O"), 0, 0, true);
    addCell(QStringLiteral("lblcoeff"), tr("COEFF"), 0, 1, true);
    for (int r = 0; r < int(std::size(kCodes)); ++r) {
        addCell(QStringLiteral("lbltipo(%1)").arg(r), QString::fromUtf8(kCodes[r][0]), r + 1, 0, false);
        addCell(QStringLiteral("lblcoeff(%1)").arg(r), inRegionalFormat(QString::fromUtf8(kCodes[r][1])), r + 1, 1, false);
    }
    cells->setColumnStretch(0, 1);
    cells->setColumnStretch(1, 1);

    QPushButton *cmdesci = button("cmdesci", tr("E X I T"));
    exitButton(cmdesci);
    setBody(row({nullptr, table, nullptr}), {nullptr, {cmdesci}});
}

} // namespace zf

ZF_REGISTER_WINDOW(frmcoefftermicocondensatori)
