/*
 * Declares each legend through the window's chosen member, with an empty tip, then places it on
 * the drawing.
 */
#include "calc/legends.h"

#include "calc/drawing.h"

namespace zf {

QLabel *Legends::operator()(Id name, const QString &caption, const QRectF &at, Qt::Alignment alignment) const
{
    QLabel *legend = (m_window->*m_declare)(std::move(name), Caption(caption), Tip(), m_drawing);
    m_drawing->place(legend, at.toRect(), alignment);
    return legend;
}

} // namespace zf
