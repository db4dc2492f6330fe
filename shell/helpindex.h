#pragma once

#include <QString>

namespace zf {

// The help's index in Markdown: every calculator under its menu, with the
// first line of its page and a link to it; for a query, the calculators the
// finder finds for it, best first.
QString helpIndex(const QString &query);

} // namespace zf
