#pragma once

#include "match3/views/CoverView.h"

namespace hearthside {

/// A sand floor beneath a cell. Its sprites are its layers, from 1.
class Floor : public CoverView {};

}  // namespace hearthside
