#pragma once

#include "match3/views/CoverView.h"

namespace hearthside {

/// A bubble cover over a cell. Its sprites are its levels, from 1.
class PaoPao : public CoverView {};

}  // namespace hearthside
