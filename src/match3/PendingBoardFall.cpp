// Stand-ins for operations that other parts of the board bring, until they arrive.

#include "match3/views/BaseBox.h"

namespace hearthside {

void BaseBox::OnDestroy() {}

}  // namespace hearthside
