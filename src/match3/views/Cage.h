#pragma once

#include "match3/views/CoverView.h"

namespace hearthside {

/// A cage that holds the piece of its cell. Its sprites are its levels, from 1.
class Cage : public CoverView {};

}  // namespace hearthside
