#pragma once

#include <QString>

namespace zf {

// The notes that the LM317/LM337 windows share.
QString lm317Ratings();
QString lm337Polarity();

} // namespace zf
